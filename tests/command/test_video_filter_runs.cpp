#include "TestItems.h"
#include "TestMedia.h"
#include "command/FilterCatalogue.h"
#include "engine/EngineText.h"
#include "intake/FFmpegCheck.h"
#include "model/Properties.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"
#include "test_builder_fixture.h"
#include "test_print.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <functional>
#include <thread>
#include <future>

using namespace EncodeFunctions;

namespace {

FilterObject &add(batchObject &item, const QString &kind)
{
    auto f = std::make_shared<FilterObject>();
    f->filterType = kind;
    item.EncodeFilterObjects << f;
    return *f;
}

// One item per catalogue row, built by the real builder and run by Debian's
// ffmpeg on a 1 s 320x240 25 fps clip, all rows at once; ffprobe checks what
// the kind changes.
class FilterRun : public BatchFixture
{
protected:
    QString clip, second, picture, acv, cube;
    QString videoLine, audioLine;

    void SetUp() override
    {
        BatchFixture::SetUp();
        ASSERT_FALSE(TestMedia::ffmpeg().isEmpty());
        clip = path("clip.mkv");
        ASSERT_TRUE(TestMedia::makeClip(clip, 1.0));
        // The stream lines as the probe keeps them.
        QString streams;
        TestMedia::run(TestMedia::ffmpeg(), {"-hide_banner", "-i", clip}, &streams);
        for (const QString &line : streams.split(u'\n'))
            if (line.contains(QLatin1String("Stream #")))
                (line.contains(QLatin1String(": Video:")) ? videoLine : audioLine) = line.trimmed();
        ASSERT_FALSE(videoLine.isEmpty());
        ASSERT_FALSE(audioLine.isEmpty());
        second = path("second view's clip.mkv");
        ASSERT_TRUE(QFile::copy(clip, second));
        // Data files whose names hold what ffmpeg's graph syntax reserves.
        picture = path("logo, [x]; it's $5 %d.png");
        ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(), {"-v", "error", "-f", "lavfi", "-i", "color=red:s=32x24",
                                                      "-frames:v", "1", "-y", picture}),
                  0);
        acv = path("curve: a,b;c.acv");
        QFile a(acv);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        // Version 4, one curve of two points (output, input): 0,0 and 255,255.
        a.write(QByteArray::fromHex("0004000100020000000000ff00ff"));
        a.close();
        cube = path("look [1]:'warm'\nline \"two\".cube");
        QFile c(cube);
        ASSERT_TRUE(c.open(QIODevice::WriteOnly));
        c.write("LUT_3D_SIZE 2\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n");
        c.close();
        Properties::FFmpegPath = makeFileRef(TestMedia::ffmpeg());
    }
    void TearDown() override
    {
        Properties::FFmpegPath = FileRef();
        BatchFixture::TearDown();
    }

    std::shared_ptr<batchObject> rowItem(int row)
    {
        const QString name = QStringLiteral("row %1.mkv").arg(row);
        auto item = addItem(name);
        QFile::copy(clip, item->sourcePath->nativePath());
        item->VideoStreams = videoLine;
        item->AudioStreams = audioLine;
        TestItems::describeClip(*item, 1.0);
        item->VideoSARDAR = QStringLiteral("SAR 1:1 DAR 4:3");
        TestItems::addH264Aac(*item, 30, QStringLiteral("64kbit/s"));
        // No forced frame rate: the rows that change it show it.
        item->EncodeVideoStreamsObjects.first()->FPSMode = 1;
        return item;
    }

    static QString runLine(const QString &line)
    {
        Shell shell;
        if (shell.Execute(shellPath(TestMedia::ffmpeg()) + QStringLiteral(" -v error ") + line, 300000))
            return {};
        return line + u'\n' + shell.ErrorText() + u'\n' + shell.Result();
    }

    // Runs the lines of the built items that were built, eight at a time (the
    // machine is shared); the failure text of each, empty when it ran.
    template <class Built>
    static std::vector<QString> runAll(const std::vector<Built> &built)
    {
        std::vector<QString> failures(built.size());
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> workers;
        for (int w = 0; w < 8; ++w)
            workers.emplace_back([&] {
                for (std::size_t n = next++; n < built.size(); n = next++)
                    if (built[n].ok)
                        failures[n] = runLine(built[n].line);
            });
        for (std::thread &w : workers)
            w.join();
        return failures;
    }

    static QStringList probe(const QString &file)
    {
        QString out;
        TestMedia::run(TestMedia::ffprobe(),
                       {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                        "stream=width,height,nb_read_frames,sample_aspect_ratio", "-of", "csv=p=0", file},
                       &out);
        return out.trimmed().split(u',');
    }
};

struct RunRow
{
    const char *kind;
    std::function<void(batchObject &)> records;
    int width = 0; // 0: not checked
    int height = 0;
    int frames = -1;
    double duration = -1;
    const char *sar = nullptr;
    const char *refusal = nullptr;
};

TEST_F(FilterRun, EveryCatalogueRowRunsOnRealFfmpeg)
{
    const QString pictureFile = picture, acvFile = acv, cubeFile = cube, secondFile = second;
    std::vector<RunRow> rows = {
        {"Padding", [](batchObject &i) {
             FilterObject &c = add(i, "Padding");
             c.PadCustom = true;
             c.PadLeft = c.PadRight = 20;
             c.PadTop = c.PadBottom = 10;
             add(i, "Padding").PadAutoto43 = true;
         }, 360, 270},
        {"Padding 16:9", [](batchObject &i) {
             i.VideoResolution.clear(); // no output size of the video settings
             add(i, "Padding").PadAutoto196 = true;
         }, 426, 240},
        {"Cropping", [](batchObject &i) {
             FilterObject &c = add(i, "Cropping");
             c.CropCustom = true;
             c.CropLeft = c.CropRight = 8;
             c.CropTop = c.CropBottom = 60;
             add(i, "Cropping").CropAutoto43 = true;
             FilterObject &k = add(i, "Cropping");
             k.CropCustom = k.CropKeepAspectRatio = true;
             FilterObject &r = add(i, "Cropping");
             r.CropCustom = r.CropRescaleResolution = true;
         }, 320, 240},
        {"Scale", [](batchObject &i) {
             for (int k = 0; k < 6; ++k) {
                 FilterObject &s = add(i, "Scale");
                 s.ScaleWidth = k == 5 ? 160 : 320;
                 s.ScaleHeight = k == 5 ? -1 : 240;
                 s.ScaleInterlacingMode = k % 3;
                 s.ScaleInColorMatrix = k % 5;
                 s.ScaleOutColorMatrix = (k + 1) % 5;
                 s.ScaleInRange = k;
                 s.ScaleOutRange = (k + 2) % 6;
                 s.ScaleforceOriginalAspectRatio = k % 3;
                 s.ScaleDither = k;
             }
         }, 160, 120},
        {"Rotate", [](batchObject &i) {
             FilterObject &a = add(i, "Rotate");
             a.RotateFlipHorizontal = a.RotateFlipVertical = a.RotateBilinearInterpolation = true;
             a.RotateAngle = 90;
             add(i, "Rotate").RotateAngle = 45;
             for (int turn = 1; turn <= 4; ++turn)
                 add(i, "Rotate").RotateTurn = turn;
         }, 320, 240, 25},
        {"FramePack (3D)", [secondFile](batchObject &i) { add(i, "FramePack (3D)").FramePackExternalFile = shellPath(secondFile); },
         320, 240},
        {"Background Blur", [](batchObject &i) { add(i, "Background Blur").BlurBackgroundBlurStrength = 40; }, 320, 758},
        {"Video Fade-In/Out", [](batchObject &i) {
             FilterObject &f = add(i, "Video Fade-In/Out");
             f.FadeIn = 0.25;
             f.FadeOut = 10; // longer than the clip
             f.FadeAlpha = 100;
         }, 320, 240, 25},
        {"Time Cutter", [](batchObject &i) {
             FilterObject &f = add(i, "Time Cutter");
             f.CutTimerStart = "0.4";
             f.CutTimerEnd = "0";
         }, 0, 0, -1, 0.6},
        {"Set PTS", [](batchObject &i) { add(i, "Set PTS").SetPTSValue = "2.0*PTS  [Slow down x2]"; }, 0, 0, -1, 2.0},
        {"Frame Rate (by Interpolating)", [](batchObject &i) {
             FilterObject &f = add(i, "Frame Rate (by Interpolating)");
             f.FramerateFPS = "12fps";
             f.FramerateInterpStart = 0;
             f.FramerateInterpEnd = 255;
             f.FramerateScene = 100;
         }, 320, 240, 12},
        {"Framestep", [](batchObject &i) { add(i, "Framestep").FramestepStep = "5"; }, 320, 240, 5},
        {"Telecine", [](batchObject &i) {
             add(i, "Telecine").TelecineDecimate = true;
             FilterObject &t = add(i, "Telecine");
             t.TelecineOrder = 2;
             t.TelecineMode = 5;
             t.TelecineField = 2;
             t.TelecineCombMatch = 2;
             t.TelecineCombdbg = 2;
         }, 320, 240},
        {"Detelecine", [](batchObject &i) {
             FilterObject &d = add(i, "Detelecine");
             d.DeTelecinePatern = "23";
             d.DeTelecineFirstField = 1;
             d.DeTelecineStartFrame = 1;
         }, 320, 240},
        {"Dejudder", [](batchObject &i) {
             for (int row = 0; row < 3; ++row)
                 add(i, "Dejudder").Dejudder = row;
         }, 320, 240},
        {"Fieldorder", [](batchObject &i) {
             add(i, "Fieldorder");
             add(i, "Fieldorder").FieldOrder = 1;
         }, 320, 240, 25},
        {"Yadif", [](batchObject &i) {
             add(i, "Yadif");
             FilterObject &y = add(i, "Yadif");
             y.YadifMode = 2;
             y.Yadifparity = 1;
             y.YadifAuto = 1;
             add(i, "Yadif").Yadifparity = 2;
         }, 320, 240, 25},
        {"Kernel Deinterlacing", [](batchObject &i) {
             add(i, "Kernel Deinterlacing");
             FilterObject &k = add(i, "Kernel Deinterlacing");
             k.Kerndeintthres = 255;
             k.Kerndeintmap = k.Kerndeintorder = k.Kerndeintsharp = k.Kerndeinttwosharp = true;
         }, 320, 240, 25},
        {"Motion-compensation Deinterlacing", [](batchObject &i) { add(i, "Motion-compensation Deinterlacing").MCDeintQP = 1; },
         0, 0, -1, -1, nullptr, "This ffmpeg has no mcdeint filter; choose another deinterlacer."},
        {"W3F Deinterlacing Filter", [](batchObject &i) {
             add(i, "W3F Deinterlacing Filter");
             FilterObject &w = add(i, "W3F Deinterlacing Filter");
             w.w3fdifFilter = w.w3fdifDeint = 1;
         }, 320, 240},
        {"Temporal Field Interlacing", [](batchObject &i) {
             FilterObject &t = add(i, "Temporal Field Interlacing");
             t.TInterlacedMode = 4;
             t.TInterlacedLowPass = true;
         }, 320, 240},
        {"(De)interleave Fields", [](batchObject &i) {
             add(i, "(De)interleave Fields");
             FilterObject &a = add(i, "(De)interleave Fields");
             a.ILluma_mode = a.ILChroma_mode = a.ILAlpha_mode = 1;
             a.ILluma_swap = a.ILChroma_swap = a.ILAlpha_swap = true;
             FilterObject &b = add(i, "(De)interleave Fields");
             b.ILluma_mode = b.ILChroma_mode = b.ILAlpha_mode = 2;
         }, 320, 240, 25},
        {"Denoise Frames (2D DCT)", [](batchObject &i) {
             FilterObject &a = add(i, "Denoise Frames (2D DCT)");
             a.dctdnoizSigma = 100;
             a.dctdnoizOverlap = 14;
             add(i, "Denoise Frames (2D DCT)").dctdnoizOverlap = 15;
         }, 320, 240, 25},
        {"3D Denoise", [](batchObject &i) {
             add(i, "3D Denoise");
             FilterObject &d = add(i, "3D Denoise");
             d.hqdn3dLumaSpatial = d.hqdn3dChromaSpatial = d.hqdn3dLumatmp = d.hqdn3dchromatmp = 20;
         }, 320, 240, 25},
        {"Overcompl.Wavelet Denoiser", [](batchObject &i) {
             FilterObject &a = add(i, "Overcompl.Wavelet Denoiser");
             a.OwDenoiseDepth = 8;
             FilterObject &b = add(i, "Overcompl.Wavelet Denoiser");
             b.OwDenoiseDepth = 16;
             b.OwDenoiseLumaStrength = b.OwDenoiseChromaStrength = 1000;
         }, 320, 240, 25},
        {"Ad.Temp.Averaging Denoiser", [](batchObject &i) {
             FilterObject &a = add(i, "Ad.Temp.Averaging Denoiser");
             a.atadenoiseA1 = a.atadenoiseA2 = a.atadenoiseA3 = 30;
             a.atadenoiseB1 = a.atadenoiseB2 = a.atadenoiseB3 = 500;
             a.atadenoiseS = 129; // more than the clip's frames
             add(i, "Ad.Temp.Averaging Denoiser").atadenoiseS = 5;
         }, 320, 240, 25},
        {"Boxblur", [](batchObject &i) {
             add(i, "Boxblur");
             FilterObject &b = add(i, "Boxblur");
             b.BoxBlurLumaRadius = b.BoxBlurChromaRadius = b.BoxBlurAlphaRadius = 20;
             b.BoxBlurLumaPower = b.BoxBlurChromaPower = b.BoxBlurAlphaPower = 10;
         }, 320, 240, 25},
        {"(Un)Sharpen", [](batchObject &i) {
             FilterObject &a = add(i, "(Un)Sharpen");
             a.Unsharpenlumamsizex = a.Unsharpenlumamsizey = a.UnsharpenChromamsizex = a.UnsharpenChromamsizey = 3;
             a.UnsharpenLumaAmount = 0;
             a.UnsharpenChromaAmount = 100;
             FilterObject &b = add(i, "(Un)Sharpen");
             b.Unsharpenlumamsizex = b.Unsharpenlumamsizey = b.UnsharpenChromamsizex = b.UnsharpenChromamsizey = 63;
             b.UnsharpenLumaAmount = 100;
             b.UnsharpenChromaAmount = 15;
         }, 320, 240, 25},
        {"Smart Blur", [](batchObject &i) {
             FilterObject &a = add(i, "Smart Blur");
             a.SmartblurLumaRadius = a.SmartblurChromaRadius = -90;
             a.SmartblurLumaStrength = a.SmartblurChromaStrength = -100;
             a.SmartblurLumaThreshold = a.SmartblurChromaThreshold = -100;
             FilterObject &b = add(i, "Smart Blur");
             b.SmartblurLumaRadius = b.SmartblurChromaRadius = 400;
             b.SmartblurLumaStrength = b.SmartblurChromaStrength = 100;
             b.SmartblurLumaThreshold = b.SmartblurChromaThreshold = 500;
         }, 320, 240, 25},
        {"Gradfun", [](batchObject &i) {
             FilterObject &a = add(i, "Gradfun");
             a.GradfunStrength = 1;
             FilterObject &b = add(i, "Gradfun");
             b.GradfunStrength = 6400;
             b.GradfunRadius = 3200;
         }, 320, 240, 25},
        {"Edge Detect", [](batchObject &i) {
             FilterObject &a = add(i, "Edge Detect");
             a.EdgeDetectHigh = 100;
             FilterObject &b = add(i, "Edge Detect");
             b.EdgeDetectLow = 7;
             b.EdgeDetectHigh = 19;
             b.EdgeDetectMode = 1;
         }, 320, 240, 25},
        {"Enhanced LBG", [](batchObject &i) {
             FilterObject &a = add(i, "Enhanced LBG");
             a.elbgSeed = 20; // codebook at 0, the slider's low end
             a.elbgSteps = 20;
             add(i, "Enhanced LBG").elbgLength = 1000; // steps at 0
             FilterObject &b = add(i, "Enhanced LBG");
             b.elbgLength = 256;
             b.elbgSteps = 1;
             b.elbgSeed = -1;
         }, 320, 240, 25},
        {"Color Balance", [](batchObject &i) {
             FilterObject &a = add(i, "Color Balance");
             a.ColorBalanceRS = a.ColorBalanceGM = a.ColorBalanceBH = -100;
             a.ColorBalanceGS = a.ColorBalanceBM = a.ColorBalanceRH = 100;
         }, 320, 240, 25},
        {"Color EQ Adjustment", [](batchObject &i) {
             FilterObject &a = add(i, "Color EQ Adjustment");
             a.EQContrast = 0;
             a.EQBrightness = -100;
             a.EQSaturation = 100;
             a.EQGamma = 100;
         }, 320, 240, 25},
        {"Color Histogram EQ", [](batchObject &i) {
             for (int row = 0; row < 3; ++row) {
                 FilterObject &h = add(i, "Color Histogram EQ");
                 h.HisteqStrength = h.HisteqIntensity = row * 50;
                 h.HisteqAntibanding = row;
             }
         }, 320, 240, 25},
        {"Color Curves", [acvFile](batchObject &i) {
             for (int row = 1; row <= 10; ++row)
                 add(i, "Color Curves").CurvesPreset = row;
             add(i, "Color Curves").CurvesASVFile = makeFileRef(acvFile);
         }, 320, 240, 25},
        {"LUT 3D", [cubeFile](batchObject &i) {
             for (int row = 0; row < 3; ++row) {
                 FilterObject &l = add(i, "LUT 3D");
                 l.LUT3DFile = makeFileRef(cubeFile);
                 l.LUT3DMode = row;
             }
         }, 320, 240, 25},
        {"Convert Color Matrix", [](batchObject &i) {
             for (int row = 0; row < 4; ++row) {
                 FilterObject &m = add(i, "Convert Color Matrix");
                 m.ColorMatrixSource = row;
                 m.ColorMatrixDestination = (row + 1) % 4;
             }
             add(i, "Convert Color Matrix"); // equal pair: nothing
         }, 320, 240, 25},
        {"Vignette", [](batchObject &i) {
             add(i, "Vignette").VignetteAngle = 70;
             FilterObject &v = add(i, "Vignette");
             v.VignetteAngle = 628;
             v.VignetteMode = v.VignetteEval = 1;
             v.VignetteDither = true;
             v.VignetteAspect = 3;
         }, 320, 240, 25},
        {"Convert Stereo 3D", [](batchObject &i) {
             i.VideoResolution.clear();
             add(i, "Convert Stereo 3D");
             FilterObject &s = add(i, "Convert Stereo 3D");
             s.Stereo3dInputFormat = 4;
             s.Stereo3dOutputFormat = 16;
         }, 160, 120},
        {"Render Timecode", [](batchObject &i) {
             for (int pos = 0; pos < 7; ++pos) {
                 FilterObject &t = add(i, "Render Timecode");
                 t.RenderTimecodeType = pos % 5;
                 t.RenderTimecodePos = pos;
                 t.RenderTimeCodeStart = "09:57:00:00";
                 t.RenderTimecodeFontSize = pos % 2 ? "6" : "120";
                 t.RenderTimecodeOpacity = pos % 2 ? 0 : 100;
             }
         }, 320, 240, 25},
        {"Watermark", [pictureFile](batchObject &i) {
             add(i, "Set SAR").SetSAR = "1:1";
             for (int pos = 0; pos < 5; ++pos) {
                 FilterObject &w = add(i, "Watermark");
                 w.WatermarkFile = makeFileRef(pictureFile);
                 w.WatermarkPosition = pos;
             }
         }, 320, 240, 25},
        {"Draw Text", [](batchObject &i) {
             for (int row = 0; row < 6; ++row) {
                 FilterObject &t = add(i, "Draw Text");
                 t.DrawTextFont = "Arial";
                 t.DrawTextSize = "22";
                 t.DrawTextText = "50% of a b'c:d,e;f[g]h\\i\"j$k\nsecond line";
                 t.DrawTextAlpha = 35;
                 t.DrawTextsetText = row;
                 t.DrawTextPosXSet = row % 4;
                 t.DrawTextPosYSet = (row + 1) % 4;
                 t.DrawTextPosX = "main_w/3";
                 t.DrawTextPosY = "10";
                 t.DrawTextShadowX = t.DrawTextShadowY = 10;
                 t.DrawTextBox = row % 2;
                 t.DrawTextBoxBorderW = 10;
             }
         }, 320, 240, 25},
        {"Delogo", [](batchObject &i) {
             FilterObject &d = add(i, "Delogo");
             d.DelogoLeft = d.DelogoTop = "0";
             d.DelogoWidth = d.DelogoHeight = "100";
             d.DelogoShow = true;
             FilterObject &e = add(i, "Delogo");
             e.DelogoLeft = "200";
             e.DelogoTop = "100";
             e.DelogoWidth = e.DelogoHeight = "50";
             e.DelogoBand = 9;
         }, 320, 240, 25},
        {"Deshake", [](batchObject &i) {
             add(i, "Deshake"); // as a preset makes it
             FilterObject &d = add(i, "Deshake");
             d.DeShakeLeft = d.DeShakeTop = d.DeShakeWidth = d.DeShakeHeight = "-1";
             d.DeShakeEdge = 3;
             d.DeShakeBlockSize = 128;
             d.DeShakeContrast = 255;
             d.DeShakeSearch = 1;
         }, 320, 240, 25},
        {"HQ magnification/scaling", [](batchObject &i) {
             i.VideoResolution.clear();
             add(i, "HQ magnification/scaling");
         }, 640, 480, 25},
        {"Set SAR", [](batchObject &i) {
             i.EncodeVideoStreamsObjects.first()->aspectratio = 12; // no aspect option
             add(i, "Set SAR").SetSAR = "16:9";
         }, 320, 240, 25, -1, "16:9"},
        {"Set DAR", [](batchObject &i) {
             i.EncodeVideoStreamsObjects.first()->aspectratio = 12;
             add(i, "Set DAR").SetDAR = "16:9";
         }, 320, 240, 25, -1, "4:3"},
        {"Video Reverse", [](batchObject &i) { add(i, "Video Reverse").VideoReverse = true; }, 320, 240, 25},
    };

    // Popup rows that change the frame's size or count run one to an item.
    for (int row = 0; row < 18; ++row)
        rows.push_back({"Convert Stereo 3D rows", [row](batchObject &i) {
                            FilterObject &s = add(i, "Convert Stereo 3D");
                            s.Stereo3dInputFormat = row % 10;
                            s.Stereo3dOutputFormat = row;
                        }});
    for (int row = 1; row < 5; ++row)
        rows.push_back({"FramePack (3D) rows", [row, secondFile](batchObject &i) {
                            FilterObject &f = add(i, "FramePack (3D)");
                            f.FramePackExternalFile = shellPath(secondFile);
                            f.FramePackFormat = row;
                        }});
    for (int row = 1; row < 3; ++row)
        rows.push_back({"HQ magnification/scaling rows", [row](batchObject &i) {
                            i.VideoResolution.clear();
                            add(i, "HQ magnification/scaling").hqxScale = row;
                        }, 320 * (row + 2), 240 * (row + 2)});
    for (int row = 0; row < 7; ++row)
        rows.push_back({"Temporal Field Interlacing rows", [row](batchObject &i) {
                            add(i, "Temporal Field Interlacing").TInterlacedMode = row;
                        }});
    rows.push_back({"Popup rows in one chain", [](batchObject &i) {
                        for (int row = 1; row < 5; ++row) {
                            FilterObject &t = add(i, "Telecine");
                            t.TelecineOrder = row % 3;
                            t.TelecineMode = row;
                            t.TelecineField = row % 3;
                            t.TelecineCombMatch = row % 3;
                            t.TelecineCombdbg = row % 3;
                        }
                        for (int row = 1; row < 4; row += 2)
                            add(i, "Yadif").YadifMode = row;
                        for (int row = 1; row < 3; ++row)
                            add(i, "Vignette").VignetteAspect = row;
                        add(i, "Detelecine").DeTelecinePatern = "2332";
                        add(i, "Convert Color Matrix").ColorMatrixSource = 3;
                        FilterObject &d = add(i, "Deshake");
                        d.DeShakeLeft = d.DeShakeTop = d.DeShakeWidth = d.DeShakeHeight = "-1";
                        d.DeShakeBlockSize = 4;
                        d.DeShakeContrast = 1;
                        d.DeShakeEdge = 0;
                        d.DeShakeSearch = 0;
                        add(i, "Denoise Frames (2D DCT)").dctdnoizOverlap = 0;
                    }, 320, 240});

    struct Built
    {
        const RunRow *row;
        QString output;
        QString line;
        QString message;
        bool ok = false;
    };
    std::vector<Built> built;
    for (const RunRow &row : rows) {
        auto item = rowItem(int(built.size()));
        row.records(*item);
        Built b{&row, {}, {}, {}, false};
        b.ok = createCommandLine(Properties::batchList.indexOf(item), QString(), &b.message);
        b.line = item->encode_FFmpegCommandLine;
        b.output = item->outputFile ? item->outputFile->nativePath() : QString();
        built.push_back(b);
    }

    const std::vector<QString> failures = runAll(built);
    for (std::size_t n = 0; n < built.size(); ++n) {
        const Built &b = built[n];
        SCOPED_TRACE(b.row->kind);
        const QString &failure = failures[n];
        if (b.row->refusal) {
            EXPECT_FALSE(b.ok);
            EXPECT_EQ(b.message, b.row->refusal);
            continue;
        }
        ASSERT_TRUE(b.ok) << b.message.toStdString();
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        if (!failure.isEmpty())
            continue;
        const QStringList got = probe(b.output); // width, height, sar, frames
        EXPECT_EQ(got.size(), 4) << got.join(u',').toStdString() << "\n" << b.line.toStdString();
        if (got.size() != 4)
            continue;
        if (b.row->width) {
            EXPECT_EQ(got[0].toInt(), b.row->width) << b.line.toStdString();
        }
        if (b.row->height) {
            EXPECT_EQ(got[1].toInt(), b.row->height) << b.line.toStdString();
        }
        if (b.row->sar) {
            EXPECT_EQ(got[2], b.row->sar);
        }
        if (b.row->frames >= 0) {
            EXPECT_EQ(got[3].toInt(), b.row->frames) << b.line.toStdString();
        }
        if (b.row->duration >= 0) {
            EXPECT_NEAR(TestMedia::duration(b.output), b.row->duration, 0.15);
        }
    }
}

} // namespace

namespace {

// Two stabilised items built one after the other and run side by side: each
// names a transforms file of its own, which its first pass writes and its
// command reads.
TEST_F(FilterRun, StabilisedItemsKeepTheirOwnTransformsFile)
{
    struct Job
    {
        QString line, transforms, output;
    };
    std::vector<Job> jobs;
    for (int n = 0; n < 2; ++n) {
        auto item = rowItem(n);
        FilterObject &s = add(*item, "Video Stabilization");
        s.VidStabSmoothing = 30;
        s.VidStabMaxshift = s.VidStabMaxangle = -1;
        s.VidStabZoom = 80;
        s.VidStabZoomspeed = 150;
        s.VidStabOptZoom = 1;
        s.VidStabInterpol = 3;
        s.VidStabVirtualTripod = n == 1;
        QString why;
        ASSERT_TRUE(createCommandLine(Properties::batchList.indexOf(item), QString(), &why)) << why.toStdString();
        EXPECT_EQ(item->StatusFilterText, "Video Stabilizer");
        const QString line = item->encode_FFmpegCommandLine;
        jobs.push_back({line, EngineText::transformsFileInLine(line), item->outputFile->nativePath()});
        EXPECT_TRUE(jobs.back().transforms.endsWith("/VidStabPassOne.trf")) << line.toStdString();
    }
    ASSERT_NE(jobs[0].transforms, jobs[1].transforms);

    std::vector<std::future<QString>> runs;
    for (const Job &job : jobs)
        runs.push_back(std::async(std::launch::async, [job, clip = clip] {
            const QString detect = QStringLiteral("-i ") + shellPath(clip) + QStringLiteral(" -vf vidstabdetect")
                + EngineText::vidStabDetectOptions(5, 15, 6, 30, 0, job.transforms) + QStringLiteral(" -f null -");
            const QString failure = runLine(detect);
            return failure.isEmpty() ? runLine(job.line) : failure;
        }));
    for (std::size_t n = 0; n < jobs.size(); ++n) {
        EXPECT_TRUE(runs[n].get().isEmpty());
        EXPECT_TRUE(QFileInfo(jobs[n].transforms).isFile());
        EXPECT_EQ(probe(jobs[n].output).value(3), "25");
    }
}

// The builder refuses a chain this ffmpeg cannot run, whatever else the item holds.
TEST_F(FilterRun, MissingFilterRefusesTheBuildAndNothingIsWritten)
{
    auto item = rowItem(0);
    add(*item, "Scale").ScaleWidth = 160;
    add(*item, "Motion-compensation Deinterlacing");
    QString why;
    EXPECT_FALSE(createCommandLine(0, QString(), &why));
    EXPECT_EQ(why, "This ffmpeg has no mcdeint filter; choose another deinterlacer.");
    EXPECT_TRUE(item->encode_FFmpegCommandLine.get().isEmpty());

    const QSet<QString> names = Functions::ffmpegFilterNames();
    EXPECT_TRUE(names.contains("scale"));
    EXPECT_TRUE(names.contains("vidstabtransform"));
    EXPECT_FALSE(names.contains("mcdeint"));
    EXPECT_EQ(Functions::filterNamesInListing(" TSC scale             V->V       Scale.\n"
                                              " ... mcdeint           V->V       MC.\n"
                                              "  T.. = Timeline support\n"
                                              " ... abuffer           |->A       Buffer.\n"),
              (QSet<QString>{"scale", "mcdeint", "abuffer"}));
}

} // namespace

namespace {

// The automatic crop leaves a marker the worker fills with the detected crop;
// with that crop in place, its keep-aspect and rescale tails run.
TEST_F(FilterRun, AutomaticCropRunsOnceTheWorkerFillsTheMarker)
{
    auto item = rowItem(0);
    FilterObject &keep = add(*item, "Cropping");
    keep.CropAutoDetect = keep.CropKeepAspectRatio = true;
    FilterObject &rescale = add(*item, "Cropping");
    rescale.CropAutoDetect = rescale.CropRescaleResolution = true;
    QString why;
    ASSERT_TRUE(createCommandLine(0, QString(), &why)) << why.toStdString();
    EXPECT_TRUE(item->checkCropDetectSize);
    EXPECT_EQ(item->StatusFilterText, "Auto Cropping,Auto Cropping");
    QString line = item->encode_FFmpegCommandLine;
    EXPECT_EQ(line.count("***detectedcropsize***"), 2) << line.toStdString();
    line.replace("***detectedcropsize***", "crop=304:200:8:20");
    EXPECT_TRUE(runLine(line).isEmpty());
    EXPECT_EQ(probe(item->outputFile->nativePath()).mid(0, 2), (QStringList{"320", "240"}));
}

} // namespace

namespace {

// Each kind the add-filter menu offers, as the menu adds it, runs on the clip;
// this ffmpeg has no mcdeint, and a Time Cutter's 60 s cut leaves nothing of a
// 1 s clip, so those two refuse the build. The
// stabilisation kind needs its detection pass first (the test above).
TEST_F(FilterRun, EveryMenuKindRunsWithItsStartingValues)
{
    struct Built
    {
        QString kind, line, message;
        bool ok = false;
    };
    std::vector<Built> built;
    for (const FilterCatalogue::FilterKind &kind : FilterCatalogue::kinds()) {
        if (!kind.menu.text || QLatin1String(kind.name) == QLatin1String("Video Stabilization"))
            continue;
        auto item = rowItem(int(built.size()));
        FilterObject &record = add(*item, kind.name);
        FilterCatalogue::applyStartingValues(kind, *item, record);
        Built b{kind.name, {}, {}, false};
        b.ok = createCommandLine(Properties::batchList.indexOf(item), QString(), &b.message);
        b.line = item->encode_FFmpegCommandLine;
        built.push_back(b);
    }
    ASSERT_EQ(built.size(), 52u);
    const std::vector<QString> failures = runAll(built);
    for (std::size_t n = 0; n < built.size(); ++n) {
        SCOPED_TRACE(built[n].kind.toStdString());
        if (built[n].kind == QLatin1String("Motion-compensation Deinterlacing")
            || built[n].kind == QLatin1String("Time Cutter")) {
            EXPECT_FALSE(built[n].ok);
            continue;
        }
        EXPECT_TRUE(built[n].ok) << built[n].message.toStdString();
        EXPECT_TRUE(failures[n].isEmpty()) << failures[n].toStdString();
    }
}

} // namespace
