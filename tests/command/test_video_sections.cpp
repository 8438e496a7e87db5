#include "test_scratch_items.h"

#include <gtest/gtest.h>

#include <functional>

using namespace SectionItems;
using EncodeFunctions::compileVideoOptions;

namespace {

class VideoSection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        item = addItem();
    }
    QString build() { return compileVideoOptions(indexOf(item)); }
    VideoObject &video(const QString &codec) { return addVideo(*item, codec); }

    std::shared_ptr<batchObject> item;
};

TEST_F(VideoSection, NoVideoRecordOrNoSourceVideoGivesVn)
{
    EXPECT_EQ(build(), " -vn");
    EXPECT_TRUE(item->StatusVideoText.isEmpty());

    video("H264");
    item->VideoStreams.clear();
    EXPECT_EQ(build(), " -vn");
    EXPECT_TRUE(item->StatusVideoText.isEmpty());
}

struct EncoderCase
{
    const char *codec;
    bool xvid;
    qint64 prores;
    const char *expected;
};

TEST_F(VideoSection, EncoderTable)
{
    const EncoderCase cases[] = {
        {"PassThru", false, 0, " -c:v copy"},
        {"XVID", true, 0, " -c:v libxvid"},
        {"XVID", false, 0, " -c:v mpeg4"},
        {"DX50", true, 0, " -c:v mpeg4"},
        {"h264", false, 0, " -c:v libx264"},
        {"H265", false, 0, " -c:v libx265"},
        {"THEORA", false, 0, " -c:v libtheora"},
        {"JPEG2000", false, 0, " -c:v jpeg2000"},
        {"QUICKTIME RLE", false, 0, " -c:v qtrle"},
        {"VP8", false, 0, " -c:v libvpx"},
        {"VP9", false, 0, " -c:v libvpx-vp9"},
        {"AVS", false, 0, " -c:v libxavs"},
        {"SORENSON", false, 0, " -c:v flv"},
        {"Screen Video", false, 0, " -c:v flashsv"},
        {"SCREEN VIDEO 2", false, 0, " -c:v flashsv2"},
        {"HAP", false, 0, " -c:v hap"},
        {"AMV", false, 0, " -strict -1 -c:v amv"},
        {"AVUI", false, 0, " -strict -2 -c:v avui"},
        {"GIF", false, 0, " -c:v gif"},
        {"PRORES", false, 0, " -c:v prores"},
        {"Prores", false, 1, " -c:v prores_ks"},
        {"Prores", false, 2, " -c:v prores_aw"},
        {"Prores", false, 7, " -c:v prores"},
        {"MPEG2VIDEO", false, 0, " -c:v mpeg2video"},
        {"DNxHD", false, 0, " -c:v dnxhd"},
        // An unknown codec text stays one word: it can name no other option.
        {"x -f null", false, 0, " -c:v x\\ -f\\ null"},
    };
    for (const EncoderCase &c : cases) {
        SetUp();
        Properties::LibXvidAvailable = c.xvid;
        item->EncodeAdvancedObject[0]->EncodeOption_ProresEncoder = c.prores;
        VideoObject &v = video(c.codec);
        v.FPSMode = 1; // keep the section to the encoder part
        item->VideoResolution.clear();
        const QString section = build();
        EXPECT_TRUE(section.startsWith(QLatin1String(c.expected)) || section == c.expected)
            << c.codec << " gave " << section.toStdString();
    }
}

TEST_F(VideoSection, PassThruCopiesWithoutRateFrameRateOrSize)
{
    VideoObject &v = video("PassThru");
    v.aspectratio = 10;
    v.PixelFormat = "yuv420p";
    v.VSync = 2;
    v.VideoRotation = 2;
    item->EncodeContainer = "OGG";
    item->EncodeGeneralObject[0]->EncodeOption_TargetType = "PAL-DVD";
    EXPECT_EQ(build(), " -c:v copy -target pal-dvd -aspect 16:9 -pix_fmt yuv420p -vsync 1 -f ogg"
                       " -metadata:s:v:0 rotate=90");
    EXPECT_TRUE(EncodeFunctions::isVideoPassthru);
    EXPECT_FALSE(EncodeFunctions::useCRF);
    EXPECT_TRUE(EncodeFunctions::ScreenSizeBuffer.isEmpty());
    EXPECT_EQ(item->StatusVideoText, "copy  yuv420p");
}

TEST_F(VideoSection, TargetType)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Disable", ""},
        {"", ""},
        {"NTSC-DV50", " -target ntsc-dv50"},
        {"pal-vcd", " -target pal-vcd"},
        // Only ffmpeg's own targets: a stored text cannot smuggle options in.
        {"pal-dvd -f null", ""},
        {"my-target", ""},
    };
    for (const auto &[target, expected] : cases) {
        SetUp();
        VideoObject &v = video("PassThru");
        v.aspectratio = 12;
        item->EncodeGeneralObject[0]->EncodeOption_TargetType = target;
        EXPECT_EQ(build(), QStringLiteral(" -c:v copy") + expected) << target;
    }
}

// Bitrate mode: the rate text, where " -b:v " goes, and the status piece.
struct BitrateCase
{
    const char *name;
    std::function<void(batchObject &, VideoObject &)> setup;
    const char *section; // the part after " -c:v <encoder>" up to the frame rate
    const char *status;  // the rate piece of the status text, or "" for none
};

TEST_F(VideoSection, BitrateSources)
{
    const BitrateCase cases[] = {
        {"manual", [](batchObject &, VideoObject &v) { v.bitrateManual = "2500"; },
         " -b:v 2500k -maxrate 5000k -bufsize 5000k", "  2500kb/s"},
        {"manual empty writes no -b:v", [](batchObject &, VideoObject &) {},
         " -maxrate 0k -bufsize 0k", ""},
        {"manual typed text is read as a number",
         [](batchObject &, VideoObject &v) { v.bitrateManual = "900 -vf hflip"; },
         " -b:v 900k -maxrate 1800k -bufsize 1800k", "  900kb/s"},
        {"vob cap", [](batchObject &i, VideoObject &v) { i.EncodeContainer = "VOB"; v.bitrateManual = "9000"; },
         " -b:v 7500k -maxrate 15000k -bufsize 15000k", "  7500kb/s"},
        {"vob below cap", [](batchObject &i, VideoObject &v) { i.EncodeContainer = "VOB"; v.bitrateManual = "6000"; },
         " -b:v 6000k -maxrate 12000k -bufsize 12000k", "  6000kb/s"},
        {"vob quality preset writes no -b:v",
         [](batchObject &i, VideoObject &v) {
             i.EncodeContainer = "VOB";
             v.bitratePreset = 4;
             v.resolution = "1280x720";
             v.resolutionX = "1280";
             v.resolutionY = "720";
             v.fps = "29.97fps NTSC";
         },
         " -maxrate 8552.448k -bufsize 8552.448k", "  4276.224kb/s"},
        {"high quality from the source size and rate",
         [](batchObject &, VideoObject &v) { v.bitratePreset = 5; },
         " -b:v 18144k -maxrate 36288k -bufsize 36288k", "  18144kb/s"},
        {"same as source video bitrate",
         [](batchObject &i, VideoObject &v) { v.bitratePreset = 1; i.VideoBitrate = "1205"; },
         " -b:v 1205k -maxrate 2410k -bufsize 2410k", "  1205kb/s"},
        {"same as source from total minus audio",
         [](batchObject &i, VideoObject &v) {
             v.bitratePreset = 1;
             i.VideoBitrate = "N/A";
             i.TotalBitRate = "1500";
         },
         " -b:v 1372k -maxrate 2744k -bufsize 2744k", "  1372kb/s"},
        {"target size with an audio stream",
         [](batchObject &i, VideoObject &v) {
             v.bitratePreset = 5;
             i.EncodeGeneralObject[0]->EncodeOption_TargetFileSize = "100";
             addAudio(i, "AAC");
         },
         " -b:v 1237k -maxrate 2474k -bufsize 2474k", "  1237kb/s"},
        {"target size without audio", [](batchObject &i, VideoObject &) {
             i.EncodeGeneralObject[0]->EncodeOption_TargetFileSize = "100";
         },
         " -b:v 1365k -maxrate 2730k -bufsize 2730k", "  1365kb/s"},
        {"target size with a high audio rate counts 200",
         [](batchObject &i, VideoObject &) {
             i.EncodeGeneralObject[0]->EncodeOption_TargetFileSize = "700";
             i.PlayTime = "01:02:03.50";
             i.AudioBitrate = "1411";
             addAudio(i, "AAC");
         },
         " -b:v 1340k -maxrate 2680k -bufsize 2680k", "  1340kb/s"},
        {"tiny target floors at 5",
         [](batchObject &i, VideoObject &) { i.EncodeGeneralObject[0]->EncodeOption_TargetFileSize = "0.001"; },
         " -b:v 5k -maxrate 10k -bufsize 10k", "  5kb/s"},
        {"target size without a play time keeps the row's rate",
         [](batchObject &i, VideoObject &v) {
             v.bitrateManual = "3000";
             i.PlayTime.clear();
             i.EncodeGeneralObject[0]->EncodeOption_TargetFileSize = "100";
         },
         " -b:v 3000k -maxrate 6000k -bufsize 6000k", "  3000kb/s"},
        {"constant bitrate mode", [](batchObject &, VideoObject &v) {
             v.bitrateManual = "4423.68";
             v.CBRMode = true;
         },
         " -b:v 4423.68k -minrate 4423.68k -maxrate 4423.68k -bufsize 1105.92k", "  4423.68kb/s"},
        {"typed limits are numbers", [](batchObject &, VideoObject &v) {
             v.bitrateManual = "4000";
             v.Maxrate = "6000";
             v.bufsize = "auto";
         },
         " -b:v 4000k -maxrate 6000k -bufsize 8000k", "  4000kb/s"},
        {"typed limit text cannot add an option", [](batchObject &, VideoObject &v) {
             v.bitrateManual = "4000";
             v.Maxrate = "6000 -y";
             v.bufsize = "abc";
         },
         " -b:v 4000k -maxrate 6000k -bufsize 0k", "  4000kb/s"},
    };
    for (const BitrateCase &c : cases) {
        SetUp();
        VideoObject &v = video("MPEG4");
        v.FPSMode = 1;
        c.setup(*item, v);
        const QString section = build();
        const QString rate = section.mid(QStringLiteral(" -c:v mpeg4").size());
        EXPECT_TRUE(rate.startsWith(QLatin1String(c.section))) << c.name << ": " << section.toStdString();
        const QString status = QStringLiteral("MPEG4") + c.status;
        EXPECT_EQ(item->StatusVideoText.left(status.size()), status) << c.name;
        if (!*c.status) {
            EXPECT_FALSE(item->StatusVideoText.contains("kb/s")) << c.name;
        }
        EXPECT_FALSE(EncodeFunctions::useCRF) << c.name;
    }
}

TEST_F(VideoSection, ProresAndDvGetNoBitrateDnxhdNoLimits)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Prores", " -c:v prores -s 1920x1080 -vsync 0"},
        {"DVVIDEO", " -c:v dvvideo -s 1920x1080 -vsync 0"},
        {"DNxHD", " -c:v dnxhd -b:v 2500k -s 1920x1080 -vsync 0"},
    };
    for (const auto &[codec, expected] : cases) {
        SetUp();
        VideoObject &v = video(codec);
        v.FPSMode = 1;
        v.bitrateManual = "2500";
        EXPECT_EQ(build(), expected) << codec;
        EXPECT_EQ(item->StatusVideoText, QStringLiteral("%1  2500kb/s  1920x1080").arg(codec));
    }
}

struct CrfCase
{
    const char *codec;
    qint64 crf;
    const char *maxrate;
    const char *bufsize;
    const char *section; // between the encoder and the frame rate
    bool crfMode;
};

TEST_F(VideoSection, ConstantRateFactorAndLimits)
{
    const CrfCase cases[] = {
        {"H264", 23, "Auto", "", " -crf 23", true},
        {"h264", 0, "", "", " -crf 0", true},
        {"VP9", 31, "", "", " -crf 31 -b:v 0k", true},
        {"VP8", 10, "", "", " -crf 10 -b:v 0k", true},
        {"H265", 28, "", "", "", true},
        {"H265", 28, "3000", "", " -maxrate 3000k", true},
        {"H264", 20, "8000", "16000", " -crf 20 -maxrate 8000k -bufsize 16000k", true},
        {"H264", -1, "", "", " -maxrate 0k -bufsize 0k", false},
        {"MPEG4", 20, "", "", " -maxrate 0k -bufsize 0k", false},
    };
    for (const CrfCase &c : cases) {
        SetUp();
        VideoObject &v = video(c.codec);
        v.CRF = c.crf;
        v.Maxrate = c.maxrate;
        v.bufsize = c.bufsize;
        v.FPSMode = 1;
        item->VideoResolution.clear();
        const QString section = build();
        const QString encoderPart = section.left(section.indexOf(' ', 6));
        EXPECT_EQ(section.mid(encoderPart.size()), QString(c.section) + " -vsync 0") << c.codec << " " << c.crf;
        EXPECT_EQ(EncodeFunctions::useCRF, c.crfMode) << c.codec;
        if (c.crfMode) {
            EXPECT_TRUE(item->StatusVideoText.endsWith(QStringLiteral("  CRF %1").arg(c.crf)));
        }
    }
}

struct FpsCase
{
    qint64 mode;
    const char *fps;
    const char *source;
    bool force;
    const char *section;
    const char *status;
};

TEST_F(VideoSection, FrameRate)
{
    const FpsCase cases[] = {
        {0, "12fps", "25", false, " -r 12", "  12FPS"},
        {0, "23.97fps NTSC", "25", false, " -r 24000/1001", "  23.97FPS"},
        {0, "23.976fps NTSC", "25", false, " -r 24000/1001", "  23.976FPS"},
        {0, "24fps", "25", false, " -r 24", "  24FPS"},
        {0, "25fps PAL", "30", false, " -r 25", "  25FPS"},
        {0, "29.97fps NTSC", "25", false, " -r 30000/1001", "  29.97FPS"},
        {0, "59.94fps", "25", false, " -r 59.94", "  59.94FPS"},
        {0, "Original", "29.97", false, " -r 30000/1001", "  29.97fps"},
        {0, "Original", "25", false, " -r 25", "  25fps"},
        {0, "30000/1001", "25", false, " -r 30000", "  30000FPS"},
        {0, "-5", "25", false, " -r 25", "  25fps"},
        {0, "Original", "", false, " -r 0", "  0fps"},
        {0, "29,97", "25", false, " -r 29", "  29FPS"},
        {0, "23.95", "25", false, " -r 23.95", "  23.95FPS"},
        {0, "23.9760239760", "25", false, " -r 24000/1001", "  23.97602FPS"},
        {0, "25fps PAL", "25", true, " -r 25 -force_fps", "  25FPS"},
        {1, "25fps PAL", "25", true, " -force_fps", ""},
    };
    for (const FpsCase &c : cases) {
        SetUp();
        VideoObject &v = video("MJPEG");
        v.bitrateManual = "1000";
        v.FPSMode = c.mode;
        v.fps = c.fps;
        v.ForceFrameRate = c.force;
        item->VideoFPS = c.source;
        item->VideoResolution.clear();
        const QString section = build();
        const QString prefix = " -c:v mjpeg -b:v 1000k -maxrate 2000k -bufsize 2000k";
        // Variable frame rate: the sync step adds " -vsync 0" behind.
        EXPECT_EQ(section.mid(prefix.size()), QString(c.section) + (c.mode == 1 ? " -vsync 0" : ""))
            << c.fps;
        EXPECT_EQ(item->StatusVideoText, QStringLiteral("MJPEG  1000kb/s") + c.status) << c.fps;
    }
}

struct SizeCase
{
    const char *x;
    const char *y;
    bool noScaleUp;
    const char *source;
    const char *size; // "" when nothing is written
};

TEST_F(VideoSection, FrameSize)
{
    const SizeCase cases[] = {
        {"1280", "720", false, "1920x1080", "1280x720"},
        {"721", "405", false, "1920x1080", "722x406"},
        {"1279", "719", false, "1920x1080", "1280x720"},
        {"", "", false, "1920x1080", "1920x1080"},
        {"", "", true, "853x480", "853x480"},
        {"3840", "2160", true, "1920x1080", "1920x1080"},
        {"1281", "720", true, "1280x720", "1280x720"},
        {"1280", "1440", true, "1920x1080", "1280x1440"},
        {"1920", "", false, "1920x1080", ""},
        {"0.4", "300", false, "1920x1080", ""},
        {"1280.9", "720", false, "1920x1080", "1280x720"},
        {"", "", false, "0x0", ""},
        {"", "", false, "", ""},
        {"640 -vf hflip", "480", false, "1920x1080", "640x480"},
    };
    for (const SizeCase &c : cases) {
        SetUp();
        VideoObject &v = video("MJPEG");
        v.FPSMode = 1;
        v.bitrateManual = "1000";
        v.resolutionX = c.x;
        v.resolutionY = c.y;
        v.DoNotScaleUpResolution = c.noScaleUp;
        item->VideoResolution = c.source;
        const QString section = build();
        const QString expected = *c.size ? QStringLiteral(" -s ") + c.size : QString();
        EXPECT_TRUE(section.endsWith(expected + " -vsync 0")) << c.x << "x" << c.y << ": " << section.toStdString();
        EXPECT_EQ(EncodeFunctions::ScreenSizeBuffer, expected) << c.x;
        EXPECT_EQ(item->StatusVideoText.endsWith(QStringLiteral("  ") + c.size), *c.size != 0) << c.x;
    }
}

struct AspectCase
{
    qint64 row;
    const char *x;
    const char *y;
    const char *sardar;
    const char *source;
    const char *piece; // after " -aspect ", "" for no piece
    const char *vob;
};

TEST_F(VideoSection, AspectRatio)
{
    const AspectCase cases[] = {
        {0, "", "", "", "1920x1080", "1920:1080", "1920:1080"},
        // A new frame size keeps the source's display aspect (DV and DVD sizes from 16:9).
        {0, "1280", "720", "", "1920x1080", "1920:1080", "1920:1080"},
        {0, "720", "576", "SAR 1:1 DAR 16:9", "1920x1080", "16:9", "16:9"},
        {0, "720", "480", "SAR 1:1 DAR 4:3", "640x480", "4:3", "4:3"},
        // Nothing known of the source: the frame size's own ratio.
        {0, "0", "720", "", "", "0:720", "0:720"},
        {0, "1281", "721", "", "", "1281:721", "1281:721"},
        {1, "", "", "SAR 1:1 DAR 16:9", "1920x1080", "16:9", "16:9"},
        {1, "", "", "DAR: 16:9", "1920x1080", "16:9", "16:9"},
        {1, "", "", "", "720x576", "720:576", "720:576"},
        {1, "", "", "SAR 1:1", "720x576", "720:576", "720:576"},
        // A probe text that is no ratio falls back to the frame size.
        {1, "", "", "DAR 16:9 -y", "720x576", "720:576", "720:576"},
        {0, "", "", "", "", "", ""},
        {2, "", "", "", "", "1:1", ""},
        {3, "", "", "", "", "3:2", ""},
        {4, "", "", "", "", "2.20", ""},
        {5, "", "", "", "", "1.37", ""},
        {6, "", "", "", "", "2.35", ""},
        {7, "", "", "", "", "2.40", ""},
        {8, "", "", "", "", "1.78", ""},
        {9, "", "", "", "", "1.85", ""},
        {10, "", "", "", "", "16:9", ""},
        {11, "", "", "", "", "4:3", ""},
        {12, "", "", "", "1920x1080", "", ""},
        {-1, "", "", "", "1920x1080", "", ""},
    };
    for (const AspectCase &c : cases) {
        SetUp();
        Properties::VOBAspectratio = QStringLiteral("stale");
        VideoObject &v = video("PassThru");
        v.aspectratio = c.row;
        v.resolutionX = c.x;
        v.resolutionY = c.y;
        item->VideoSARDAR = c.sardar;
        item->VideoResolution = c.source;
        const QString piece = *c.piece ? QStringLiteral(" -aspect ") + c.piece : QString();
        EXPECT_EQ(build(), " -c:v copy" + piece) << c.row << " " << c.sardar;
        EXPECT_EQ(EncodeFunctions::ScreenAspectRatioBuffer, piece) << c.row;
        EXPECT_EQ(QString(Properties::VOBAspectratio), QString(c.vob)) << c.row;
    }
}

TEST_F(VideoSection, AspectFollowsRecordZeroForEveryStream)
{
    video("PassThru").aspectratio = 10;
    video("PassThru").aspectratio = 11;
    EXPECT_EQ(build(), " -c:v copy -aspect 16:9 -c:v copy -aspect 16:9");
}

TEST_F(VideoSection, GetVideoAspectRatio)
{
    using EncodeFunctions::GetVideoAspectRatio;
    EXPECT_EQ(GetVideoAspectRatio("SAR 1:1 DAR 16:9"), "16:9");
    EXPECT_EQ(GetVideoAspectRatio("DAR: 16:9"), "16:9");
    EXPECT_EQ(GetVideoAspectRatio("sar 1:1 dar 4:3"), "4:3");
    EXPECT_EQ(GetVideoAspectRatio("SAR 1:1"), "");
    EXPECT_EQ(GetVideoAspectRatio(""), "");
}

struct TailCase
{
    const char *pixfmt;
    qint64 fpsMode;
    qint64 vsync;
    const char *container;
    qint64 rotation;
    const char *section;
    const char *status;
};

TEST_F(VideoSection, PixelFormatSyncContainerRotation)
{
    const TailCase cases[] = {
        {"YUV422p10le", 0, 0, "MP4", 0, " -pix_fmt yuv422p10le", "copy  yuv422p10le"},
        {"YUV420P", 0, 0, "MP4", 0, " -pix_fmt yuv420p", "copy  yuv420p"},
        {"Default", 0, 0, "MP4", 0, "", "copy"},
        {"DEFAULT", 0, 0, "MP4", 0, "", "copy"},
        {"", 0, 0, "MP4", 0, "", "copy"},
        {"Original", 0, 0, "MP4", 0, "", "copy"},
        {"YUV440p ", 0, 0, "MP4", 0, " -pix_fmt yuv440p", "copy  yuv440p "},
        {"yuv420p -f null", 0, 0, "MP4", 0, " -pix_fmt yuv420p\\ -f\\ null", "copy  yuv420p -f null"},
        {"", 1, 3, "MP4", 0, " -vsync 0", "copy"},
        {"", 0, 1, "MP4", 0, " -vsync 0", "copy"},
        {"", 0, 2, "MP4", 0, " -vsync 1", "copy"},
        {"", 0, 3, "MP4", 0, " -vsync 2", "copy"},
        {"", 0, 4, "MP4", 0, "", "copy"},
        {"", 0, 0, "ogg", 0, " -f ogg", "copy"},
        {"", 0, 0, "MP4", 1, " -metadata:s:v:0 rotate=0", "copy"},
        {"", 0, 0, "MP4", 2, " -metadata:s:v:0 rotate=90", "copy"},
        {"", 0, 0, "MP4", 3, " -metadata:s:v:0 rotate=180", "copy"},
        {"", 0, 0, "MP4", 4, " -metadata:s:v:0 rotate=270", "copy"},
        {"", 0, 0, "MP4", 5, "", "copy"},
        {"gray", 1, 0, "OGG", 3, " -pix_fmt gray -vsync 0 -f ogg -metadata:s:v:0 rotate=180", "copy  gray"},
    };
    for (const TailCase &c : cases) {
        SetUp();
        VideoObject &v = video("PassThru");
        v.PixelFormat = c.pixfmt;
        v.FPSMode = c.fpsMode;
        v.VSync = c.vsync;
        v.VideoRotation = c.rotation;
        item->EncodeContainer = c.container;
        EXPECT_EQ(build(), QStringLiteral(" -c:v copy") + c.section) << c.pixfmt << c.vsync << c.rotation;
        EXPECT_EQ(item->StatusVideoText, c.status) << c.pixfmt;
    }
}

TEST_F(VideoSection, TypicalH264Section)
{
    VideoObject &v = video("H264");
    v.CRF = 23;
    v.fps = "25fps PAL";
    v.resolution = "1280x720";
    v.resolutionX = "1280";
    v.resolutionY = "720";
    v.aspectratio = 0;
    v.PixelFormat = "YUV420p";
    item->VideoResolution = "1920x1080";
    EXPECT_EQ(build(), " -c:v libx264 -crf 23 -r 25 -s 1280x720 -aspect 1920:1080 -pix_fmt yuv420p");
    EXPECT_EQ(item->StatusVideoText, "H264  CRF 23  25FPS  1280x720  yuv420p");
    EXPECT_EQ(EncodeFunctions::ScreenSizeBuffer, " -s 1280x720");
    EXPECT_EQ(EncodeFunctions::ScreenAspectRatioBuffer, " -aspect 1920:1080");
}

TEST_F(VideoSection, TwoRecordsGiveBothSectionsAndTheSecondStatus)
{
    VideoObject &a = video("H264");
    a.CRF = 20;
    a.FPSMode = 1;
    a.resolutionX = "640";
    a.resolutionY = "360";
    VideoObject &b = video("MPEG4");
    b.FPSMode = 1;
    b.bitrateManual = "800";
    b.resolutionX = "320";
    b.resolutionY = "240";
    item->EncodeGeneralObject[0]->EncodeOption_TargetType = "PAL-DVD";
    EXPECT_EQ(build(), " -c:v libx264 -target pal-dvd -crf 20 -s 640x360 -vsync 0"
                       " -c:v mpeg4 -target pal-dvd -b:v 800k -maxrate 1600k -bufsize 1600k -s 320x240 -vsync 0");
    EXPECT_EQ(item->StatusVideoText, "MPEG4  800kb/s  320x240");
    EXPECT_EQ(EncodeFunctions::ScreenSizeBuffer, " -s 320x240");
    EXPECT_FALSE(EncodeFunctions::useCRF); // the last record decides
}

TEST_F(VideoSection, TimeToMinutesAndFileSizeRate)
{
    using EncodeFunctions::TimeToMinutes;
    EXPECT_DOUBLE_EQ(TimeToMinutes("00:01:23.45"), 83.45);
    EXPECT_DOUBLE_EQ(TimeToMinutes("01:02:03.50"), 3723.5);
    EXPECT_DOUBLE_EQ(TimeToMinutes(""), 0);
    EXPECT_DOUBLE_EQ(TimeToMinutes("N/A"), 0);

    item->EncodeGeneralObject[0]->EncodeOption_TargetFileSize = "100";
    const qint64 i = indexOf(item);
    EXPECT_EQ(EncodeFunctions::SetBitrateAccordingFileSize(i, 10, 128), 1237);
    EXPECT_EQ(EncodeFunctions::SetBitrateAccordingFileSize(i, 10, 1536), 1165);
    EXPECT_EQ(EncodeFunctions::SetBitrateAccordingFileSize(i, 0, 0), 5);
}

} // namespace
