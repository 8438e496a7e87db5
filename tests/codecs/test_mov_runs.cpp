#include "ClipRun.h"
#include "RunCommands.h"
#include "platform/ShellPath.h"


// Every MOV video codec at its entry's defaults, as the setter carries them
// into the item, built by the real builder and run by the real ffmpeg.
namespace {

struct Expected {
    const char *codec;  // the codec row
    const char *probed; // ffprobe's codec_name
    const char *size;   // ffprobe's width x height
};

const Expected kRows[] = {
    {"H264", "h264", "320x240"},         {"H265", "hevc", "320x240"},
    {"MPEG2VIDEO", "mpeg2video", "320x240"}, {"MPEG1VIDEO", "mpeg1video", "320x240"},
    {"QUICKTIME RLE", "qtrle", "320x240"}, {"MPEG4", "mpeg4", "320x240"},
    {"SVQ1", "svq1", "320x240"},         {"FFV1", "ffv1", "320x240"},
    {"PRORES", "prores", "320x240"},     {"DNxHD", "dnxhd", "1920x1080"},
    {"V210", "v210", "320x240"},         {"V308", "v308", "320x240"},
    {"V410", "v410", "320x240"},         {"DVVIDEO", "dvvideo", "720x576"},
    {"AVRP", "avrp", "320x240"},         {"R10K", "r10k", "320x240"},
    {"MJPEG", "mjpeg", "320x240"},       {"JPEG2000", "jpeg2000", "320x240"},
    {"Y41P", "y41p", "320x240"},         {"YUV4", "yuv4", "320x240"},
    {"RAWVIDEO", "rawvideo", "320x240"}, {"HUFFYUV", "huffyuv", "320x240"},
    {"V408", "v408", "320x240"},         {"UTVIDEO", "utvideo", "320x240"},
    {"AVUI", "avui", "720x576"},         {"HAP", "hap", "320x240"},
};

class MovRun : public ClipRun
{
protected:
    void SetUp() override
    {
        ClipRun::SetUp();
        item->EncodeContainer = QStringLiteral("MOV");
    }
    void choose(const QString &codec, const QString &extension, const QString &folder)
    {
        ClipRun::choose(setCodecWindows::movVideo(), codec, extension, folder);
    }
};

} // namespace

TEST_F(MovRun, EveryCodecRowEncodesAtItsDefaults)
{
    struct Job {
        Expected row;
        QString command, output;
        QString log = {};
        bool ok = false;
    };
    std::vector<Job> jobs;
    for (const Expected &row : kRows) {
        choose(QString::fromLatin1(row.codec), ".mov", dir.filePath(QString::number(jobs.size())));
        QString why;
        ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString(), &why)) << row.codec << ": " << why.toStdString();
        jobs.push_back({row, shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine,
                        item->outputFile->nativePath()});
    }
    // One DV file: DVVIDEO video, no audio.
    choose(QStringLiteral("DVVIDEO"), ".dv", dir.filePath("dv"));
    ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString()));
    jobs.push_back({{"DVVIDEO", "dvvideo", "720x576"}, shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine,
                    item->outputFile->nativePath()});
    EXPECT_TRUE(jobs.back().output.endsWith(".dv"));

    runCommands(jobs, jobs.size());
    for (const Job &job : jobs) {
        SCOPED_TRACE(std::string(job.row.codec) + ": " + job.command.toStdString());
        EXPECT_TRUE(job.ok) << job.log.right(1500).toStdString();

        EXPECT_EQ(probe(job.output, "stream=codec_name").toStdString(), job.row.probed);
        EXPECT_EQ(probe(job.output, "stream=width,height").toStdString(), job.row.size);
    }
}

TEST_F(MovRun, RefusedChoicesSayWhatFitsAndStartNothing)
{
    struct Case {
        const char *codec, *extension;
        int sizeRow;  // -1: the entry's own
        const char *says;
    };
    const Case cases[] = {
        {"AVUI", ".mov", 0, "720x576"},      // "720x480 (NTSC)"
        {"H264", ".dv", -1, "DVVIDEO"},
        {"DVVIDEO", ".dv", -1, nullptr},     // fits
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.codec) + k.extension);
        choose(QString::fromLatin1(k.codec), QString::fromLatin1(k.extension), dir.filePath("refused"));
        if (k.sizeRow >= 0)
            c("VideoResolution")->setCurrentIndex(k.sizeRow);
        QString why;
        const bool built = EncodeFunctions::createCommandLine(0, QString(), &why);
        EXPECT_EQ(built, k.says == nullptr);
        if (k.says) {
            EXPECT_TRUE(why.contains(QLatin1String(k.says))) << why.toStdString();
            EXPECT_TRUE(item->encode_FFmpegCommandLine.get().isEmpty());
        }
    }
    // DV audio: AAC at 44.1 kHz is refused, 16-bit PCM at 48 kHz stereo fits.
    choose(QStringLiteral("DVVIDEO"), ".dv", dir.filePath("refused"));
    auto audio = std::make_shared<AudioObject>();
    audio->codec = QStringLiteral("AAC");
    item->EncodeAudioStreamsObjects << audio;
    item->AudioStreams = QStringLiteral("Stream #0:1: Audio: pcm_s16le, 44100 Hz, mono, s16, 705 kb/s");
    QString why;
    EXPECT_FALSE(EncodeFunctions::createCommandLine(0, QString(), &why));
    EXPECT_TRUE(why.contains("48 kHz")) << why.toStdString();
}
