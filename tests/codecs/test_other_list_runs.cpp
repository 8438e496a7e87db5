#include "codecs/OtherVideoLists.h"
#include "ClipRun.h"
#include "RunCommands.h"
#include "platform/ShellPath.h"

// Every video codec row of FLV, GIF, MXF, GXF, ASF and RealMedia at its
// entry's defaults, built by the real builder and run by the real ffmpeg.
namespace {

using Setter = const setCodecWindows::ListSetter &(*)();

struct Row {
    const char *container;
    Setter setter;
    const char *codec, *extension;
    const char *probed; // ffprobe's codec_name
    const char *size;   // ffprobe's width x height
};

const Row kRows[] = {
    {"FLV", setCodecWindows::flvVideo, "H264", ".flv", "h264", "320x240"},
    {"FLV", setCodecWindows::flvVideo, "SORENSON", ".flv", "flv1", "320x240"},
    {"FLV", setCodecWindows::flvVideo, "SCREEN VIDEO", ".flv", "flashsv", "320x240"},
    {"FLV", setCodecWindows::flvVideo, "SCREEN VIDEO 2", ".flv", "flashsv2", "320x240"},
    {"GIF", setCodecWindows::gifVideo, "GIF", ".gif", "gif", "320x200"},
    {"MXF", setCodecWindows::mxfVideo, "MPEG2VIDEO", ".mxf", "mpeg2video", "320x240"},
    {"MXF", setCodecWindows::mxfVideo, "DNxHD", ".mxf", "dnxhd", "1920x1080"},
    {"GXF", setCodecWindows::gxfVideo, "MPEG2VIDEO", ".gxf", "mpeg2video", "720x576"},
    {"GXF", setCodecWindows::gxfVideo, "DVVIDEO", ".gxf", "dvvideo", "720x576"},
    {"ASF", setCodecWindows::asfVideo, "WMV2", ".wmv", "wmv2", "320x240"},
    {"ASF", setCodecWindows::asfVideo, "WMV1", ".asf", "wmv1", "320x240"},
    {"ASF", setCodecWindows::asfVideo, "MPEG2VIDEO", ".dvr-ms", "mpeg2video", "720x576"},
    {"RealMedia", setCodecWindows::rmVideo, "RV20", ".rm", "rv20", "720x576"},
    {"RealMedia", setCodecWindows::rmVideo, "RV10", ".rm", "rv10", "720x576"},
};

class SmallListRun : public ClipRun
{
protected:
    void choose(const Row &row, const QString &folder)
    {
        item->EncodeContainer = QString::fromLatin1(row.container);
        ClipRun::choose(row.setter(), QString::fromLatin1(row.codec), QString::fromLatin1(row.extension), folder);
    }
};

} // namespace

TEST_F(SmallListRun, EveryCodecRowEncodesAtItsDefaults)
{
    struct Job {
        Row row;
        QString command, output;
        QString log = {};
        bool ok = false;
    };
    std::vector<Job> jobs;
    for (const Row &row : kRows) {
        choose(row, dir.filePath(QString::number(jobs.size())));
        QString why;
        ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString(), &why)) << row.codec << ": " << why.toStdString();
        jobs.push_back({row, shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine,
                        item->outputFile->nativePath()});
    }
    runCommands(jobs);
    for (const Job &job : jobs) {
        SCOPED_TRACE(std::string(job.row.container) + " " + job.row.codec + ": " + job.command.toStdString());
        EXPECT_TRUE(job.ok) << job.log.right(1500).toStdString();
        EXPECT_TRUE(job.output.endsWith(QLatin1String(job.row.extension)));
        EXPECT_EQ(probe(job.output, "stream=codec_name").toStdString(), job.row.probed);
        EXPECT_EQ(probe(job.output, "stream=width,height").toStdString(), job.row.size);
    }
}

TEST_F(SmallListRun, WhatThisFfmpegCannotWriteIsRefused)
{
    struct Case {
        const Row &row;
        const char *audioCodec;  // nullptr: no audio stream
        const char *says;        // nullptr: built
    };
    const Row avs = {"AVS", setCodecWindows::avsVideo, "AVS", ".cavs", "", ""};
    const Case cases[] = {
        {avs, nullptr, "AVS"},
        {kRows[1], "AC3", "FLV"},
        {kRows[1], "PCM_S24LE", "FLV"},
        {kRows[1], "AAC", nullptr},
        {kRows[5], "AC3", "MXF"},
        {kRows[5], "PCM_S16LE", nullptr},
        {kRows[8], "PCM_S24LE", "GXF"},
        {kRows[8], "PCM_S16LE", nullptr},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.row.container) + " " + (k.audioCodec ? k.audioCodec : "-"));
        choose(k.row, dir.filePath("refused"));
        item->EncodeAudioStreamsObjects.clear();
        if (k.audioCodec) {
            auto audio = std::make_shared<AudioObject>();
            audio->codec = QString::fromLatin1(k.audioCodec);
            item->EncodeAudioStreamsObjects << audio;
            item->AudioStreams = QStringLiteral("Stream #0:1: Audio: pcm_s16le, 48000 Hz, mono, s16, 768 kb/s");
        }
        QString why;
        const bool built = EncodeFunctions::createCommandLine(0, QString(), &why);
        EXPECT_EQ(built, k.says == nullptr) << why.toStdString();
        if (k.says) {
            EXPECT_TRUE(why.contains(QLatin1String(k.says))) << why.toStdString();
            EXPECT_TRUE(item->encode_FFmpegCommandLine.get().isEmpty());
        }
    }
}
