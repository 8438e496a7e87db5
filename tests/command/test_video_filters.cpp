#include "command/FilterCatalogue.h"
#include "platform/ShellPath.h"
#include "test_print.h"
#include "test_scratch_items.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace SectionItems;
using EncodeFunctions::compileVideoFilterOptions;

namespace {

class VideoFilters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        EncodeFunctions::addLaterText.clear();
        item = addItem();
        item->PlayTime = "00:01:00.00";
        video = &addVideo(*item, "H264");
    }

    FilterObject &add(const QString &kind)
    {
        auto f = std::make_shared<FilterObject>();
        f->filterType = kind;
        item->EncodeFilterObjects << f;
        return *f;
    }

    // The section, and the chain as ffmpeg receives it (the shell form undone).
    // As the builder does, the status text and a refusal start empty.
    QString section()
    {
        item->StatusFilterText.clear();
        EncodeFunctions::buildRefusal.clear();
        return compileVideoFilterOptions(indexOf(item));
    }
    QString chain()
    {
        const QString s = section();
        if (s.isEmpty())
            return {};
        EXPECT_TRUE(s.startsWith(" -vf ")) << s.toStdString();
        const CommandWords w = splitCommandWords("ffmpeg" + s);
        EXPECT_TRUE(w.ok) << s.toStdString();
        EXPECT_EQ(w.words.size(), 3) << s.toStdString();
        return w.words.value(2);
    }

    std::shared_ptr<batchObject> item;
    VideoObject *video = nullptr;
};

struct Case
{
    const char *kind;
    std::function<void(FilterObject &)> set;
    const char *chain;
    const char *status;
};

TEST_F(VideoFilters, EachKindWritesItsFilter)
{
    const Case cases[] = {
        {"HQ magnification/scaling", [](FilterObject &f) { f.hqxScale = 1; }, "hqx=3", "HQ magnification/scaling"},
        {"Set SAR", [](FilterObject &f) { f.SetSAR = "16:9"; }, "setsar=16\\\\:9", ""},
        {"set dar", [](FilterObject &f) { f.SetDAR = "2.35:1"; }, "setdar=2.35\\\\:1", ""},
        {"Video Reverse", [](FilterObject &f) { f.VideoReverse = true; }, "reverse", ""},
        {"Scale",
         [](FilterObject &f) {
             f.ScaleWidth = 1280;
             f.ScaleHeight = -1;
             f.ScaleInterlacingMode = 1;
             f.ScaleOutColorMatrix = 1;
             f.ScaleOutRange = 4;
             f.ScaleDither = 3;
             f.ScaleInRange = 6; // no row: nothing
         },
         "scale=w=1280:h=-1:interl=1:out_color_matrix=bt709:out_range=tv:sws_dither=ed", "Scale"},
        {"Rotate",
         [](FilterObject &f) {
             f.RotateFlipHorizontal = f.RotateFlipVertical = true;
             f.RotateAngle = 45;
             f.RotateTurn = 3;
         },
         "hflip,vflip,rotate=45*PI/180:bilinear=0,transpose=0", "Rotate"},
        {"Rotate", [](FilterObject &f) { f.RotateBilinearInterpolation = true; }, "", "Rotate"},
        {"Padding",
         [](FilterObject &f) {
             f.PadCustom = true;
             f.PadLeft = f.PadRight = 20;
             f.PadTop = f.PadBottom = 10;
         },
         "pad=in_w+40:in_h+20:20:10", "Padding"},
        {"Padding",
         [](FilterObject &f) {
             f.PadCustom = f.PadRescaleResolution = true;
         },
         "pad=in_w+0:in_h+0:0:0,scale=1920:1080", "Padding"},
        {"Cropping",
         [](FilterObject &f) {
             f.CropCustom = f.CropKeepAspectRatio = f.CropRescaleResolution = true;
             f.CropLeft = f.CropRight = 8;
             f.CropTop = f.CropBottom = 60;
         },
         "crop=in_w-16:in_h-120:8:60:1", "Cropping"},
        {"Cropping",
         [](FilterObject &f) { f.CropAutoto196 = f.CropAutoDetect = true; },
         "scale=iw*sar:ih,crop=min(iw\\,ih*(16/9)):ow/(16/9),***detectedcropsize***", "Cropping to 16:9,Auto Cropping"},
        {"Telecine", [](FilterObject &f) { f.TelecineDecimate = true; }, "fieldmatch=order=auto:mode=pc,decimate", "Telecine"},
        {"Telecine", [](FilterObject &f) { f.TelecineMode = 1; }, "fieldmatch=order=auto", "Telecine"},
        {"Detelecine", [](FilterObject &f) { f.DeTelecinePatern = "23"; }, "detelecine=first_field=0:pattern=23:start_frame=0", ""},
        {"Dejudder", [](FilterObject &f) { f.Dejudder = 2; }, "dejudder=20", "Dejudder"},
        {"Fieldorder", [](FilterObject &f) { f.FieldOrder = 7; }, "fieldorder=bff", "Fieldorder"},
        {"Yadif", [](FilterObject &) {}, "yadif=mode=0:parity=-1:deint=0", "Yadif"},
        {"Kernel Deinterlacing",
         [](FilterObject &f) {
             f.Kerndeintthres = 255;
             f.Kerndeintmap = f.Kerndeintorder = f.Kerndeintsharp = f.Kerndeinttwosharp = true;
         },
         "kerndeint=thresh=255:map=1:order=1:sharp=1:twoway=1", "Kerndeinterlace"},
        {"Motion-compensation Deinterlacing",
         [](FilterObject &f) {
             f.MCDeintMode = 3;
             f.MCDeintParity = 1;
             f.MCDeintQP = 20;
         },
         "mcdeint=mode=extra_slow:parity=bff:qp=20", "Motion-compensation Deinterlacing"},
        {"W3F Deinterlacing Filter", [](FilterObject &) {}, "w3fdif=filter=complex:deint=all", "W3F Deinterlacing Filter"},
        {"Temporal Field Interlacing",
         [](FilterObject &f) {
             f.TInterlacedMode = 6;
             f.TInterlacedLowPass = true;
         },
         "tinterlace=6:low_pass_filter", "Tinterlace"},
        {"(De)interleave Fields",
         [](FilterObject &f) {
             f.ILluma_mode = 1;
             f.ILChroma_mode = 2;
             f.ILChroma_swap = true;
         },
         "il=luma_mode=deinterleave:chroma_mode=interleave:alpha_mode=none:chroma_swap=1", "(De)Interleave Fields"},
        {"Denoise Frames (2D DCT)", [](FilterObject &f) { f.dctdnoizOverlap = 15; }, "dctdnoiz=0", "DTCDNoiz"},
        {"Denoise Frames (2D DCT)", [](FilterObject &f) { f.dctdnoizOverlap = 9; }, "dctdnoiz=0:overlap=9:n=4", "DTCDNoiz"},
        {"3D Denoise", [](FilterObject &) {}, "hqdn3d=luma_spatial=0:chroma_spatial=0:luma_tmp=0:chroma_tmp=0", "3D Denoise"},
        {"Overcompl.Wavelet Denoiser",
         [](FilterObject &f) {
             f.OwDenoiseDepth = 8;
             f.OwDenoiseLumaStrength = f.OwDenoiseChromaStrength = 1;
         },
         "owdenoise=depth=8:luma_strength=1:chroma_strength=1", "Overcompl.Wavelet Denoiser"},
        {"Ad.Temp.Averaging Denoiser",
         [](FilterObject &f) {
             f.atadenoiseA1 = f.atadenoiseA2 = f.atadenoiseA3 = 2;
             f.atadenoiseB1 = f.atadenoiseB2 = f.atadenoiseB3 = 500;
             f.atadenoiseS = 33;
         },
         "atadenoise=0a=0.02:0b=5:1a=0.02:1b=5:2a=0.02:2b=5:s=33", "Ad.Temp.Averaging Denoiser"},
        {"Boxblur",
         [](FilterObject &f) {
             f.BoxBlurLumaRadius = f.BoxBlurLumaPower = 2;
             f.BoxBlurChromaPower = 4;
             f.BoxBlurAlphaRadius = 3;
         },
         "boxblur=luma_radius=2:luma_power=2:alpha_radius=3:alpha_power=0", "Boxblur"},
        {"(Un)Sharpen",
         [](FilterObject &f) {
             f.Unsharpenlumamsizex = f.Unsharpenlumamsizey = 5;
             f.UnsharpenChromamsizex = 4;  // even: next odd
             f.UnsharpenChromamsizey = 63; // above 23, and the pair too large
             f.UnsharpenLumaAmount = 60;
             f.UnsharpenChromaAmount = 15; // kept
         },
         "unsharp=luma_msize_x=5:luma_msize_y=5:luma_amount=1:chroma_msize_x=5:chroma_msize_y=21:chroma_amount=-2",
         "(Un)Sharpen"},
        {"Smart Blur", [](FilterObject &) {}, "smartblur=lr=1:ls=0:lt=-2:cr=1:cs=0:ct=-2", "Smart Blur"},
        {"Gradfun",
         [](FilterObject &f) {
             f.GradfunStrength = 120;
             f.GradfunRadius = 1650;
         },
         "gradfun=1.2:16.5", "Gradfun"},
        {"Gradfun", [](FilterObject &f) { f.GradfunStrength = 1; }, "gradfun=0.51:4", "Gradfun"},
        {"Edge Detect",
         [](FilterObject &f) {
             f.EdgeDetectLow = 7;
             f.EdgeDetectHigh = 100;
         },
         "edgedetect=low=0.07:high=1:mode=0", "Edge Detect"},
        {"Enhanced LBG", [](FilterObject &f) { f.elbgSeed = -1; }, "elbg=codebook_length=1:nb_steps=1:seed=-1", "Enhanced LBG"},
        {"Color Balance",
         [](FilterObject &f) {
             f.ColorBalanceBH = 100;
             f.ColorBalanceRS = -100;
             f.ColorBalanceGM = -5;
         },
         "colorbalance=rs=-1,colorbalance=gm=-0.05,colorbalance=bh=1", "Color Balance"},
        {"Color Balance", [](FilterObject &) {}, "", "Color Balance"},
        {"Color EQ Adjustment", [](FilterObject &f) { f.EQContrast = 200; }, "", "Color EQ Adjustment"},
        {"Color EQ Adjustment",
         [](FilterObject &f) {
             f.EQContrast = 200;
             f.EQBrightness = -100;
             f.EQGamma = 50;
         },
         "eq=brightness=-1:gamma=1.5", "Color EQ Adjustment"},
        {"Color Histogram EQ",
         [](FilterObject &f) {
             f.HisteqStrength = 20;
             f.HisteqIntensity = 21;
         },
         "histeq=strength=0.2:intensity=0.21:antibanding=none", "Color Histogram EQ"},
        {"Color Curves", [](FilterObject &f) { f.CurvesPreset = 10; }, "curves=vintage", "Color Curves"},
        {"Color Curves", [](FilterObject &) {}, "", "Color Curves"},
        {"LUT 3D", [](FilterObject &) {}, "", ""},
        {"Convert Color Matrix", [](FilterObject &f) { f.ColorMatrixDestination = 3; }, "colormatrix=bt709:fcc", "Convert Color Matrix"},
        {"Convert Color Matrix", [](FilterObject &) {}, "", "Convert Color Matrix"},
        {"Vignette",
         [](FilterObject &f) {
             f.VignetteAngle = 70;
             f.VignetteAspect = 2;
         },
         "vignette=angle=0.7:mode=forward:eval=init:dither=0:aspect=16/9", "Vignette"},
        // The box asks for dithering: ticked turns it on.
        {"Vignette", [](FilterObject &f) { f.VignetteDither = true; },
         "vignette=angle=0:mode=forward:eval=init:dither=1:aspect=1/1", "Vignette"},
        {"Convert Stereo 3D",
         [](FilterObject &f) {
             f.Stereo3dInputFormat = 9;
             f.Stereo3dOutputFormat = 17;
         },
         "stereo3d=ar:mr", "Convert Stereo 3D"},
        {"Set PTS", [](FilterObject &f) { f.SetPTSValue = "2.0*PTS  [Slow down x2]"; }, "setpts=2.0*PTS", "Set PTS"},
        {"Set PTS", [](FilterObject &) {}, "", ""},
        {"Frame Rate (by Interpolating)",
         [](FilterObject &f) {
             f.FramerateFPS = "25fps PAL";
             f.FramerateInterpStart = 15;
             f.FramerateInterpEnd = 240;
             f.FramerateScene = 7;
         },
         "framerate=fps=25:interp_start=15:interp_end=240:scene=7", "Frame Rate (by Interpolating)"},
        {"Framestep", [](FilterObject &f) { f.FramestepStep = "1000"; }, "framestep=1000", "Framestep"},
        {"Framestep", [](FilterObject &f) { f.FramestepStep = ""; }, "framestep=1", "Framestep"},
        {"Delogo",
         [](FilterObject &f) {
             f.DelogoLeft = f.DelogoTop = "0";
             f.DelogoWidth = f.DelogoHeight = "100";
             f.DelogoShow = true;
             f.DelogoBand = 9;
         },
         "delogo=x=1:y=1:w=100:h=100:show=1", "Delogo"},
        {"Deshake", [](FilterObject &) {}, "deshake=x=-1:y=-1:w=-1:h=-1:edge=3:blocksize=8:contrast=125:search=0", "Deshake"},
        {"Deshake",
         [](FilterObject &f) {
             f.DeShakeLeft = "10px";
             f.DeShakeTop = "5";
             f.DeShakeWidth = "-1";
             f.DeShakeHeight = "-1";
             f.DeShakeBlockSize = 16;
             f.DeShakeContrast = 100;
         },
         "deshake=x=10:y=5:w=-1:h=-1:edge=0:blocksize=16:contrast=100:search=0", "Deshake"},
        {"Time Cutter", [](FilterObject &f) { f.CutTimerStart = "0"; f.CutTimerEnd = "0"; }, "", "Time Cutter"},
        {"Watermark", [](FilterObject &) {}, "", ""},
        {"FramePack (3D)", [](FilterObject &) {}, "", ""},
        {"Audio Tempo", [](FilterObject &) {}, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        item->EncodeFilterObjects.clear();
        c.set(add(c.kind));
        EXPECT_EQ(chain(), c.chain);
        EXPECT_EQ(item->StatusFilterText, c.status);
        EXPECT_TRUE(EncodeFunctions::buildRefusal.isEmpty()) << EncodeFunctions::buildRefusal.toStdString();
    }
}

TEST_F(VideoFilters, ChainJoinsRecordsInOrderWithoutStrayCommas)
{
    add("Audio Tempo");
    add("HQ magnification/scaling");
    add("Video Reverse").VideoReverse = true;
    EXPECT_EQ(section(), " -vf hqx=2,reverse");
    EXPECT_EQ(item->StatusFilterText, "HQ magnification/scaling");

    item->EncodeFilterObjects[2]->VideoReverse = false;
    add("padding").PadAutoto196 = true; // letter case ignored
    EXPECT_EQ(chain(), "hqx=2,scale=iw*1:ih,pad=max(iw\\,ih*(16/9)):ow/(16/9):(ow-iw)/2:(oh-ih)/2");
    EXPECT_EQ(EncodeFunctions::addLaterText, " -aspect 16:9");
    EXPECT_EQ(item->StatusFilterText, "HQ magnification/scaling,Padding");

    // Built again: the side texts describe this build only.
    EXPECT_EQ(chain(), "hqx=2,scale=iw*1:ih,pad=max(iw\\,ih*(16/9)):ow/(16/9):(ow-iw)/2:(oh-ih)/2");
    EXPECT_EQ(EncodeFunctions::addLaterText, " -aspect 16:9");
}

TEST_F(VideoFilters, PaddingWindowFollowsTheSourceSampleAspect)
{
    const struct
    {
        const char *sarDar;
        const char *chain;
    } cases[] = {
        {"SAR 1:1 DAR 16:9", "scale=iw*1:ih,pad=max(iw\\,ih*(16/9)):ow/(16/9):(ow-iw)/2:(oh-ih)/2,"
                             "scale=iw*sar:ih,pad=max(iw\\,ih*(4/3))+1:ow/(4/3):(ow-iw)/2:(oh-ih)/2"},
        // 0.98 is in both windows: the wide form squares it, so the 4:3 form takes its outside text.
        {"SAR 49:50 DAR 4:3", "scale=iw*1:ih,pad=max(iw\\,ih*(16/9)):ow/(16/9):(ow-iw)/2:(oh-ih)/2,"
                              "scale=iw*sar:ih,pad=max(iw\\,ih*(4/3))+1:ow/(4/3):(ow-iw)/2:(oh-ih)/2"},
        {"SAR 109:100 DAR 16:9", "scale=iw*sar:ih,pad=max(iw\\,ih*(16/9))+1:ow/(16/9):(ow-iw)/2:(oh-ih)/2,"
                                 "scale=iw*sar:ih,pad=max(iw\\,ih*(4/3))+1:ow/(4/3):(ow-iw)/2:(oh-ih)/2"},
        {"SAR 1:1", "scale=iw*sar:ih,pad=max(iw\\,ih*(16/9))+1:ow/(16/9):(ow-iw)/2:(oh-ih)/2,"
                    "scale=iw*sar:ih,pad=max(iw\\,ih*(4/3))+1:ow/(4/3):(ow-iw)/2:(oh-ih)/2"},
    };
    FilterObject &f = add("Padding");
    f.PadAutoto196 = f.PadAutoto43 = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sarDar);
        item->VideoSARDAR = c.sarDar;
        EXPECT_EQ(chain(), c.chain);
        EXPECT_EQ(EncodeFunctions::addLaterText, " -aspect 16:9 -aspect 4:3");
    }
}

TEST_F(VideoFilters, SizeAndAspectLeaveTheVideoSection)
{
    EncodeFunctions::videoSection = " -c:v libx264 -s 640x360 -aspect 16:9 -s 640x360";
    EncodeFunctions::ScreenSizeBuffer = " -s 640x360";
    EncodeFunctions::ScreenAspectRatioBuffer = " -aspect 16:9";
    video->aspectratio = 2;
    add("Scale").ScaleWidth = 320;
    section();
    EXPECT_EQ(EncodeFunctions::videoSection, " -c:v libx264 -aspect 16:9 -s 640x360");

    video->aspectratio = 1;
    section();
    EXPECT_EQ(EncodeFunctions::videoSection, " -c:v libx264");

    // Without a video record the aspect half is skipped.
    EncodeFunctions::videoSection = " -s 640x360 -aspect 16:9";
    item->EncodeVideoStreamsObjects.clear();
    section();
    EXPECT_EQ(EncodeFunctions::videoSection, " -aspect 16:9");

    // Background Blur removes both too (its picture turns), once per record.
    EncodeFunctions::videoSection = " -s 640x360 -aspect 16:9 -aspect 16:9 -s 640x360 -s 640x360";
    item->EncodeFilterObjects.clear();
    add("Background Blur");
    add("Background Blur").BlurBackgroundOrientation = 1;
    const QString graph = section();
    EXPECT_EQ(EncodeFunctions::videoSection, " -s 640x360");
    const CommandWords w = splitCommandWords("ffmpeg" + graph);
    ASSERT_EQ(w.words.size(), 3);
    EXPECT_EQ(w.words[1], "-filter_complex");
    EXPECT_EQ(w.words[2], "[0:v]scale=ih*16/9:-1,boxblur=luma_radius=min(h\\,w)/40:luma_power=1:"
                          "chroma_radius=min(cw\\,ch)/20:chroma_power=1[bg];[bg][0:v]overlay=(W-w)/2:(H-h)/2,"
                          "crop=h=iw*9/16");
    EXPECT_EQ(item->StatusFilterText, "Background Blur,Background Blur");
}

TEST_F(VideoFilters, FadesFollowRateDurationAndTrimming)
{
    FilterObject &f = add("Video Fade-In/Out");
    f.FadeIn = 2;
    f.FadeOut = 3;
    EXPECT_EQ(chain(), "fade=in:0:50,fade=out:1425:75");
    EXPECT_EQ(item->StatusFilterText, "Fade In,Fade Out");

    item->EncodeTrimmingStart = "00:00:10";
    item->EncodeTrimmingLength = "00:00:30";
    EXPECT_EQ(chain(), "fade=in:0:50,fade=out:675:75");
    item->EncodeTrimmingLength = "00:00:00";
    EXPECT_EQ(chain(), "fade=in:0:50,fade=out:1175:75");

    // Alpha is a switch; counts stay at least one frame, the first frame at least 0.
    f.FadeIn = 0.01;
    f.FadeOut = 100;
    f.FadeAlpha = 50;
    EXPECT_EQ(chain(), "fade=in:0:1:1,fade=out:0:2500:1");
}

TEST_F(VideoFilters, TimeCutterRewritesTrimmingAndRefusesCutsReachingTheEnd)
{
    item->PlayTime = "00:02:00.00";
    FilterObject &cut = add("Time Cutter");
    cut.CutTimerStart = "10";
    cut.CutTimerEnd = "15";
    FilterObject &fade = add("Video Fade-In/Out");
    fade.FadeOut = 1;
    EXPECT_EQ(chain(), "fade=out:2350:25"); // the fade reads the rewritten length (95 s)
    EXPECT_EQ(EncodeFunctions::TrimSSValue, " -ss 10");
    EXPECT_EQ(EncodeFunctions::TrimTValue, " -t 95");
    EXPECT_EQ(item->EncodeTrimmingStart, "00:00:10");
    EXPECT_EQ(item->EncodeTrimmingLength, "00:01:35");

    // Only the start is written as a number.
    cut.CutTimerStart = "2.5;rm";
    cut.CutTimerEnd = "0";
    EncodeFunctions::TrimTValue = " -t 7";
    section();
    EXPECT_EQ(EncodeFunctions::TrimSSValue, " -ss 2.5");
    EXPECT_EQ(EncodeFunctions::TrimTValue, " -t 7");
    EXPECT_EQ(item->EncodeTrimmingStart, "00:00:02");
    EXPECT_TRUE(EncodeFunctions::buildRefusal.isEmpty());

    cut.CutTimerStart = "60";
    cut.CutTimerEnd = "60";
    section();
    EXPECT_FALSE(EncodeFunctions::buildRefusal.isEmpty());
}

TEST_F(VideoFilters, ValuesNoPageGivesRefuseTheBuild)
{
    const Case cases[] = {
        {"Set SAR", [](FilterObject &f) { f.SetSAR = "1:1,drawtext"; }, "", ""},
        {"Detelecine", [](FilterObject &f) { f.DeTelecinePatern = "2:3"; }, "", ""},
        {"Detelecine", [](FilterObject &f) { f.DeTelecinePatern = "23"; f.DeTelecineFirstField = 2; }, "", ""},
        {"Dejudder", [](FilterObject &f) { f.Dejudder = 3; }, "", ""},
        {"Motion-compensation Deinterlacing", [](FilterObject &f) { f.MCDeintMode = 4; }, "", ""},
        {"W3F Deinterlacing Filter", [](FilterObject &f) { f.w3fdifFilter = 2; }, "", ""},
        {"(De)interleave Fields", [](FilterObject &f) { f.ILluma_mode = 3; }, "", ""},
        {"Convert Color Matrix", [](FilterObject &f) { f.ColorMatrixSource = 4; }, "", ""},
        {"Padding", [](FilterObject &f) { f.PadCustom = true; f.PadLeft = -10; }, "", ""},
        {"Frame Rate (by Interpolating)", [](FilterObject &f) { f.FramerateFPS = "    "; }, "", ""},
        {"Render Timecode", [](FilterObject &f) { f.RenderTimeCodeStart = "09:57:00:00:text=x"; }, "", ""},
        {"FramePack (3D)", [](FilterObject &f) { f.FramePackExternalFile = "/no/such\\ file.mkv"; }, "", ""},
        {"FramePack (3D)", [](FilterObject &f) { f.FramePackExternalFile = "relative.mkv"; }, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        item->EncodeFilterObjects.clear();
        EncodeFunctions::buildRefusal.clear();
        c.set(add(c.kind));
        section();
        EXPECT_FALSE(EncodeFunctions::buildRefusal.isEmpty());
    }
}

TEST_F(VideoFilters, HostileTextsStayOneValue)
{
    const QString hostile = "a b'c:d,e;f[g]h\\i\"j$k%l\nm";
    FilterObject &text = add("Draw Text");
    text.DrawTextText = hostile;
    text.DrawTextFont = "no such font ÿ";
    text.DrawTextPosX = "10,drawbox";
    text.DrawTextPosY = "x:textfile=/etc/passwd"; // from a preset
    text.DrawTextAlpha = 35;
    text.DrawTextColor = 0x0A0B0C;
    add("Set PTS").SetPTSValue = "PTS,reverse [x]";
    const QString got = chain();
    // Whatever the texts hold, ffmpeg sees two filters.
    EXPECT_EQ(FilterCatalogue::filterNamesIn(got), QStringList({"drawtext", "setpts"}));
    EXPECT_TRUE(got.contains(":fontcolor=0x0A0B0C@0.35:")) << got.toStdString();
    EXPECT_TRUE(got.contains(":x=10\\,drawbox:y=x\\\\:textfile\\\\=/etc/passwd:")) << got.toStdString();
    EXPECT_TRUE(got.endsWith(",setpts=PTS\\,reverse")) << got.toStdString();
    EXPECT_TRUE(got.contains("\\%l")) << got.toStdString();
}

TEST_F(VideoFilters, GraphKindsReplaceTheChainButKeepStatusAndSideTexts)
{
    QTemporaryDir dir;
    const QString second = dir.filePath("second view.mkv");
    QFile(second).open(QIODevice::WriteOnly);
    add("Deshake");
    FilterObject &pack = add("FramePack (3D)");
    pack.FramePackExternalFile = shellPath(second);
    pack.FramePackFormat = 4;
    add("Padding").PadAutoto43 = true;
    EXPECT_EQ(section(), " -filter_complex framepack=frameseq");
    EXPECT_EQ(EncodeFunctions::FramePackSecondInputFile, second);
    EXPECT_EQ(EncodeFunctions::addLaterText, " -aspect 4:3");
    EXPECT_EQ(item->StatusFilterText, "Deshake,FramePack,Padding");

    // A format no page gives skips the record.
    EncodeFunctions::FramePackSecondInputFile.clear();
    pack.FramePackFormat = 5;
    EXPECT_TRUE(section().startsWith(" -vf deshake="));
    EXPECT_TRUE(EncodeFunctions::FramePackSecondInputFile.isEmpty());
}

TEST_F(VideoFilters, WatermarkAfterAnotherFilterReadsTheChainsLabel)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("logo, [1]; it's.png");
    add("Watermark").WatermarkFile = makeFileRef(picture);
    EXPECT_EQ(FilterCatalogue::filterNamesIn(chain()), QStringList({"movie", "overlay"}));
    EXPECT_TRUE(chain().startsWith("movie=")) << chain().toStdString();
    EXPECT_TRUE(chain().endsWith("[in][wm1]overlay=10:10")) << chain().toStdString();

    item->EncodeFilterObjects.prepend(std::make_shared<FilterObject>());
    item->EncodeFilterObjects[0]->filterType = "HQ magnification/scaling";
    add("Watermark").WatermarkFile = makeFileRef(picture);
    const QString got = chain();
    EXPECT_TRUE(got.startsWith("hqx=2[wmbase1];movie=")) << got.toStdString();
    EXPECT_TRUE(got.contains("[wmbase1][wm1]overlay=10:10[wmbase2];movie=")) << got.toStdString();
    EXPECT_TRUE(got.endsWith("[wmbase2][wm2]overlay=10:10")) << got.toStdString();
    EXPECT_EQ(item->StatusFilterText, "HQ magnification/scaling,Watermark,Watermark");
}

TEST_F(VideoFilters, SourceSampleAspectIsParsedOnce)
{
    // Only Padding reads the ratio; its window tells the parse apart.
    const struct
    {
        const char *sarDar;
        bool square;
    } cases[] = {{"SAR 16:15 DAR 4:3", true}, {"SAR 9:10 DAR 4:3", false}, {"", true}, {"DAR 16:9", true},
                 {"SAR 160:99 DAR 16:9", false}};
    add("Padding").PadAutoto196 = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sarDar);
        item->VideoSARDAR = c.sarDar;
        EXPECT_EQ(chain().startsWith("scale=iw*1:ih"), c.square);
    }
}

TEST_F(VideoFilters, CatalogueHasEveryVideoKindOnce)
{
    QSet<QString> names;
    int video = 0;
    for (const FilterCatalogue::FilterKind &row : FilterCatalogue::kinds()) {
        EXPECT_FALSE(names.contains(QString::fromLatin1(row.name).toLower())) << row.name;
        names.insert(QString::fromLatin1(row.name).toLower());
        EXPECT_NE(row.compile, nullptr) << row.name;
        if (row.stream == FilterCatalogue::Stream::Video)
            ++video;
        EXPECT_EQ(FilterCatalogue::find(QString::fromLatin1(row.name).toUpper()), &row);
    }
    EXPECT_EQ(video, 49);
    EXPECT_EQ(FilterCatalogue::find("Nothing"), nullptr);
    EXPECT_EQ(FilterCatalogue::filterNamesIn("[0:v]scale=w=1[a],[a]pad='x,y':z\\,q;setsar=1"),
              QStringList({"scale", "pad", "setsar"}));
}

} // namespace
