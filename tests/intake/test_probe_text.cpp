#include "Printers.h"
#include "intake/MediaProbe.h"
#include "intake/ProbeText.h"

#include <gtest/gtest.h>

using namespace Functions;

namespace {
const QString kVideo = QStringLiteral(
    "    Stream #0:0(und): Video: h264 (High), yuv420p(tv, bt709), 1920x1080 [SAR 1:1 DAR 16:9], 4998 kb/s, 25 fps, "
    "25 tbr, 12800 tbn (default)");
const QString kAudio =
    QStringLiteral("    Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s (default)");

const QString kWorkedExample = QStringLiteral(
    "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'clip.mov':\n"
    "  Metadata:\n"
    "    major_brand     : qt\n"
    "    creation_time   : 2016-05-01T10:20:30.000000Z\n"
    "  Duration: 00:01:23.45, start: 0.000000, bitrate: 5000 kb/s\n"
    "    Chapter #0:0: start 0.000000, end 60.000000\n"
    "    Chapter #0:1: start 60.000000, end 83.450000\n"
    "    Stream #0:0(und): Video: h264 (High), yuv420p(tv, bt709), 1920x1080 [SAR 1:1 DAR 16:9], 4998 kb/s, 25 fps, "
    "25 tbr, 12800 tbn (default)\n"
    "    Metadata:\n"
    "      rotate          : 90\n"
    "      creation_time   : 2016-05-01T10:20:31.000000Z\n"
    "    Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s (default)\n"
    "    Stream #0:2(ger): Audio: ac3, 48000 Hz, 5.1(side), fltp, 448 kb/s\n"
    "    Stream #0:3(eng): Subtitle: mov_text (tx3g)\n"
    "At least one output file must be specified\n");
} // namespace

TEST(ProbeText, VideoLineParsedInChainOrder)
{
    QString line = kVideo;
    EXPECT_EQ(getFFmpegVideoStreamID(line), "0:0(und)");
    EXPECT_EQ(getFFmpegVideoCodec(line), "h264 (High)");
    EXPECT_EQ(getFFmpegVideoPixelFormat(line), " yuv420p(tv, bt709)");
    // The frame size is only found once the codec is out of the line.
    const ProbeValues v = MediaProbe::readProbeReport(kVideo + "\n", {});
    EXPECT_EQ(v.frameSize, "1920x1080");
    EXPECT_EQ(v.aspect, "SAR 1:1 DAR 16:9");
    EXPECT_EQ(v.videoBitrate, "4998 kb/s");
    EXPECT_EQ(v.fps, "25 fps");
}

TEST(ProbeText, SingleParsersOnTheirEdgeCases)
{
    struct Case { QString (*fn)(const QString &); QString in; QString out; };
    const Case cases[] = {
        {getFFmpegVideoPixelFormat, "Video: mpeg4, 320x240, 200 kb/s", "No pixelformat"},
        {getFFmpegVideoPixelFormat, "Video: jpeg2000, xyz12le, 320x240", " xyz12le"},
        {getFFmpegVideoPixelFormat, "no comma", ""},
        {getFFmpegVideoSAR, "Video: mpeg4, yuv420p, 352x288, SAR 16:15 DAR 4:3, 25 fps", "SAR 16:15 DAR 4:3"},
        {getFFmpegVideoSAR, "Video: mpeg4, yuv420p, 352x288, 25 fps", ""},
        {getFFmpegVideoBitrate, "Video: x, 320x240, max. 9800 kb/s, 25 fps", "9800 kb/s"},
        {getFFmpegVideoBitrate, "Video: x, 320x240, 900 kb/s", ""},
        {getFFmpegVideoFPS, "Video: x, 320x240, 23.98 fps, 1k tbn", "23.98 fps"},
        {getFFmpegVideoFPS, "Video: x, 320x240, 30 tbr, 1k tbn", "30 fps"},
        {getFFmpegVideoFPS, "Video: x, 320x240, 25 fps", " fps"},
        {getFFmpegVideoFPS, "Video: x", ""},
        {getFFmpegAudioStreamID, kAudio, "Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s (default)"},
        {getFFmpegAudioStreamID, "Audio: aac", "No Codec"},
        {getFFmpegAudioBitrate, kAudio, "128 kb/s (default)"},
        {getFFmpegAudioSampelRate, ", 48000 Hz, stereo, fltp, 128 kb/s", "48000 HZ"},
        {getFFmpegSubtitleLanguages, "    Stream #0:2(eng): Subtitle: subrip", "(eng)"},
        {getFFmpegSubtitleLanguages, "    Stream #0:3: Subtitle: mov_text (tx3g)", "(tx3g)"},
        {getFFmpegSubtitleLanguages, "    Stream #0:3: Subtitle: subrip", "(und)"},
        {getFFmpegSubtitleStream, "    Stream #0:3: Subtitle: subrip", "    Stream #0:3: Subtitle: subrip"},
        {GetFFmpegFileTime, "  Duration: 00:01:23.45, start: 0.000000, bitrate: 5000 kb/s", "00:01:23.45"},
        {GetFFmpegFileTime, "  Duration: N/A, start: 0.000000, bitrate: N/A", "N/A"},
        {GetFFmpegFileTime, "no duration here", ""},
        {GetFFmpegTotalBitrate, "  Duration: 00:01:23.45, start: 0.000000, bitrate: 5000 kb/s", " 5000 kb/s"},
        {GetFFmpegTotalBitrate, "  Duration: N/A, start: 0.000000, bitrate: N/A", ""},
        {getFFmpegChaptersStreamID, "    Chapter #0:1: start 60.000000, end 83.450000  ", "Chapter #0:1: start 60.000000, end 83.450000"},
        {getFFmpegChaptersStreamID, "  chapter #0:0: start 0", "chapter #0:0: start 0"},
        {getFFmpegChaptersStreamID, "", "No Chapters"},
        {getFFmpegChaptersStreamID, "    Stream #0:0: Video: h264", "No Chapters"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.fn(c.in), c.out) << c.in.toStdString();
}

TEST(ProbeText, SizeText)
{
    const std::pair<quint64, const char *> cases[] = {
        {0, "0 Bytes"}, {500, "500.00 Bytes"}, {1023, "1023.00 Bytes"}, {1024, "1.00 KB"}, {1536, "1.50 KB"},
        {1048576, "1.00 MB"}, {1073741824ULL, "1.00 GB"}, {1099511627776ULL, "1.00 TB"},
        {1099511627775ULL, "1024.00 GB"}};
    for (const auto &[n, text] : cases)
        EXPECT_EQ(ConvertToMB(n), QString::fromLatin1(text)) << n;
}

TEST(ProbeReport, WorkedExample)
{
    const ProbeValues v = MediaProbe::readProbeReport(kWorkedExample, QStringLiteral("clip.mov"));
    EXPECT_EQ(v.creationTime, "2016-05-01T10:20:30.000000Z");
    EXPECT_EQ(v.duration, "00:01:23.45");
    EXPECT_EQ(v.totalBitrate, " 5000 kb/s");
    EXPECT_EQ(v.chapterList,
              "Chapter #0:0: start 0.000000, end 60.000000\nChapter #0:1: start 60.000000, end 83.450000\n");
    EXPECT_EQ(v.videoLine, kVideo);
    EXPECT_EQ(v.videoStreamID, "0:0(und)");
    EXPECT_EQ(v.videoCodec, "h264 (High)");
    EXPECT_EQ(v.pixelFormat, " yuv420p(tv, bt709)");
    EXPECT_EQ(v.rotation, " 90");
    EXPECT_EQ(v.audioList, "Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s (default)\n"
                           "Stream #0:2(ger): Audio: ac3, 48000 Hz, 5.1(side), fltp, 448 kb/s\n");
    EXPECT_EQ(v.audioCodec, "aac (LC)");
    EXPECT_EQ(v.sampleRate, "48000 HZ");
    EXPECT_EQ(v.channels, "stereo");
    EXPECT_EQ(v.audioBitrate, "128 kb/s (default)");
    EXPECT_EQ(v.subtitleList, "    Stream #0:3(eng): Subtitle: mov_text (tx3g)\n");
    EXPECT_EQ(v.subtitleLanguages, "(eng)");
    EXPECT_TRUE(v.videoFound && v.audioFound);
}

TEST(ProbeReport, DebianStreamIdsAndTags)
{
    const QString report = QStringLiteral(
        "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'x.mp4':\n"
        "  Duration: 00:00:02.00, start: 0.000000, bitrate: 130 kb/s\n"
        "  Stream #0:0[0x1](und): Video: h264 (High 4:4:4 Predictive) (avc1 / 0x31637661), yuv444p(progressive), "
        "320x240 [SAR 1:1 DAR 4:3], 47 kb/s, 25 fps, 25 tbr, 12800 tbn (default)\n"
        "    Side data:\n"
        "      displaymatrix: rotation of -90.00 degrees\n"
        "  Stream #0:1[0x2](und): Audio: aac (LC) (mp4a / 0x6134706D), 44100 Hz, mono, fltp, 69 kb/s (default)\n");
    const ProbeValues v = MediaProbe::readProbeReport(report, QStringLiteral("x.mp4"));
    EXPECT_EQ(v.videoStreamID, "0:0[0x1](und)");
    EXPECT_EQ(MediaProbe::plainStreamID(v.videoStreamID), "0:0(und)");
    EXPECT_EQ(v.videoCodec, "h264 (High 4:4:4 Predictive) (avc1 / 0x31637661)");
    EXPECT_EQ(v.pixelFormat, " yuv444p(progressive)");
    EXPECT_EQ(v.frameSize, "320x240");
    EXPECT_EQ(v.aspect, "SAR 1:1 DAR 4:3");
    EXPECT_EQ(v.videoBitrate, "47 kb/s");
    EXPECT_EQ(v.fps, "25 fps");
    EXPECT_EQ(v.rotation, " -90");
    EXPECT_EQ(v.audioCodec, "aac (LC) (mp4a / 0x6134706D)");
    EXPECT_EQ(v.sampleRate, "44100 HZ");
    EXPECT_EQ(v.channels, "mono");
    EXPECT_EQ(v.audioBitrate, "69 kb/s (default)");
}

TEST(ProbeReport, NamesAndTagsNeverPoseAsStreams)
{
    // A file name and a metadata value that look like ffmpeg's own lines.
    const QString name = QStringLiteral("/tmp/a\n  Stream #0:1: Audio: aac, 48000 Hz, stereo, rotate : 9.mp4");
    const QString report = QStringLiteral("Input #0, mov, from '") + name + QStringLiteral(
        "':\n"
        "  Metadata:\n"
        "    title           : Stream #0:1: Audio: mp3, 44100 Hz\n"
        "                    : Chapter #0:0: start 0\n"
        "    comment         : Duration: 99:99:99.99\n"
        "  Duration: 00:00:01.00, start: 0.000000, bitrate: 10 kb/s\n"
        "  Stream #0:0: Data: bin_data (text / 0x74786574)\n");
    const ProbeValues v = MediaProbe::readProbeReport(report, name);
    EXPECT_FALSE(v.audioFound);
    EXPECT_FALSE(v.videoFound);
    EXPECT_TRUE(v.rotation.isEmpty());
    EXPECT_EQ(v.chapterList, "No Chapters");
    EXPECT_EQ(v.duration, "00:00:01.00");
}

TEST(ProbeReport, RepeatsAndAbsentValues)
{
    const QString report = QStringLiteral(
        "  Duration: 00:00:01.00, start: 0.000000, bitrate: 10 kb/s\n"
        "  Duration: 00:00:03.00, start: 0.000000, bitrate: N/A\n"
        "  Stream #0:0: Video: png, rgb24, 64x64, 25 tbr\n"
        "  Stream #0:1: Video: mjpeg, yuvj420p, 32x32\n"
        "  Stream #0:2(eng): Subtitle: subrip\n"
        "  Stream #0:3(ger): Subtitle: subrip");  // no final line end
    const ProbeValues v = MediaProbe::readProbeReport(report, {});
    EXPECT_EQ(v.duration, "00:00:03.00");
    EXPECT_EQ(v.totalBitrate, "");
    EXPECT_EQ(v.videoCodec, "png");
    EXPECT_EQ(v.fps, " fps"); // the rate is the line's last field
    EXPECT_EQ(v.subtitleLanguages, "(eng) (ger)");
    EXPECT_EQ(v.subtitleList.count('\n'), 2);
    EXPECT_TRUE(v.creationTime.isEmpty());
    EXPECT_TRUE(MediaProbe::readProbeReport({}, {}).chapterList == "No Chapters");
}
