#include "codecs/OtherVideoLists.h"
#include "ClipRun.h"
#include "text/Translations.h"

// The audio limits and frame sizes of FLV, MXF, GXF and RealMedia: an
// "Original" choice is built as the value this ffmpeg takes and runs; an
// explicit choice it does not take is refused before anything starts.
namespace {

using Setter = const setCodecWindows::ListSetter &(*)();

struct Case {
    const char *container;
    Setter setter;
    const char *videoCodec, *extension;
    const char *audioCodec;
    const char *rate;      // nullptr: "Original"
    const char *channels;  // nullptr: "Original"
    int streams;           // audio streams, all alike
    const char *expected;  // "rate/channels" of each probed audio stream, or a word of the refusal
    bool refused;
};

const Case kCases[] = {
    {"FLV", setCodecWindows::flvVideo, "SORENSON", ".flv", "PCM_S16LE", nullptr, nullptr, 1, "44100/2", false},
    {"FLV", setCodecWindows::flvVideo, "SORENSON", ".flv", "PCM_S16LE", "22050Hz", nullptr, 1, "22050/2", false},
    {"FLV", setCodecWindows::flvVideo, "SORENSON", ".flv", "PCM_S16LE", "32000Hz", nullptr, 1, "44100, 22050", true},
    {"FLV", setCodecWindows::flvVideo, "SORENSON", ".flv", "ADPCM_SWF", nullptr, "Mono", 1, "44100/1", false},
    {"FLV", setCodecWindows::flvVideo, "SORENSON", ".flv", "ADPCM_SWF", "48000Hz", nullptr, 1, "11025", true},
    {"FLV", setCodecWindows::flvVideo, "SORENSON", ".flv", "SPEEX", nullptr, nullptr, 1, "16000/1", false},
    {"FLV", setCodecWindows::flvVideo, "SORENSON", ".flv", "SPEEX", nullptr, "Stereo", 1, "SPEEX", true},
    {"FLV", setCodecWindows::flvVideo, "SORENSON", ".flv", "SPEEX", "22050Hz", nullptr, 1, "16000 Hz", true},
    {"MXF", setCodecWindows::mxfVideo, "MPEG2VIDEO", ".mxf", "PCM_S16LE", nullptr, nullptr, 2, "48000/2", false},
    {"MXF", setCodecWindows::mxfVideo, "MPEG2VIDEO", ".mxf", "PCM_S24LE", "44100Hz", nullptr, 1, "48000 Hz", true},
    {"GXF", setCodecWindows::gxfVideo, "MPEG2VIDEO", ".gxf", "PCM_S16LE", nullptr, nullptr, 1, "48000/1", false},
    {"GXF", setCodecWindows::gxfVideo, "DVVIDEO", ".gxf", "PCM_S16LE", nullptr, nullptr, 1, "48000/1", false},
    {"GXF", setCodecWindows::gxfVideo, "MPEG2VIDEO", ".gxf", "PCM_S16LE", "48000Hz", "Mono", 1, "48000/1", false},
    {"GXF", setCodecWindows::gxfVideo, "MPEG2VIDEO", ".gxf", "PCM_S16LE", "44100Hz", nullptr, 1, "mono", true},
    {"GXF", setCodecWindows::gxfVideo, "MPEG2VIDEO", ".gxf", "PCM_S16LE", nullptr, "Stereo", 1, "mono", true},
    {"RealMedia", setCodecWindows::rmVideo, "RV20", ".rm", "RA_144", nullptr, nullptr, 1, "8000/1", false},
    {"RealMedia", setCodecWindows::rmVideo, "RV20", ".rm", "RA_144", nullptr, "Mono", 1, "8000/1", false},
    {"RealMedia", setCodecWindows::rmVideo, "RV20", ".rm", "RA_144", "44100Hz", nullptr, 1, "8000 Hz", true},
    {"RealMedia", setCodecWindows::rmVideo, "RV20", ".rm", "RA_144", nullptr, "Stereo", 1, "RA_144", true},
};

// The clip with stereo audio at 32000 Hz, a rate none of these containers takes.
class RuleRun : public ClipRun
{
protected:
    void SetUp() override
    {
        ClipRun::SetUp();
        if (IsSkipped())
            return;
        source = dir.filePath("clip 'with' $audio.mkv");
        ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(),
                                 {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:d=0.3", "-f",
                                  "lavfi", "-i", "sine=f=440:r=32000:d=0.3,aformat=channel_layouts=stereo", "-pix_fmt",
                                  "yuv420p", "-c:v", "mpeg4", "-c:a", "pcm_s16le", source}),
                  0);
        item->sourcePath = makeFileRef(source);
        item->AudioStreams = QStringLiteral("Stream #0:1: Audio: pcm_s16le, 32000 Hz, stereo, s16, 1024 kb/s");
        item->AudioSampleRate = QStringLiteral("32000 HZ");
        item->AudioChannels = QStringLiteral("stereo");
    }

    void choose(const Case &k, const QString &folder)
    {
        item->EncodeContainer = QString::fromLatin1(k.container);
        ClipRun::choose(k.setter(), QString::fromLatin1(k.videoCodec), QString::fromLatin1(k.extension), folder);
        item->EncodeAudioStreamsObjects.clear();
        const QString original = Translations::Resolution_Original();
        for (int n = 0; n < k.streams; ++n) {
            auto audio = std::make_shared<AudioObject>();
            audio->codec = QString::fromLatin1(k.audioCodec);
            audio->sampelrate = k.rate ? QString::fromLatin1(k.rate) : original;
            audio->channels = k.channels ? QString::fromLatin1(k.channels) : original;
            item->EncodeAudioStreamsObjects << audio;
        }
    }

    // "rate/channels" of every audio stream, one line each.
    static QString audioOf(const QString &file)
    {
        QString out;
        TestMedia::run(TestMedia::ffprobe(), {"-v", "error", "-select_streams", "a", "-show_entries",
                                              "stream=sample_rate,channels", "-of", "csv=p=0", file},
                       &out);
        return out.trimmed().replace(u',', u'/');
    }

    bool build(QString *why)
    {
        item->encode_FFmpegCommandLine = QString();
        return EncodeFunctions::createCommandLine(0, QString(), why);
    }
};

} // namespace

TEST_F(RuleRun, OriginalIsWrittenAsTheAcceptedValueAndOtherChoicesAreRefused)
{
    struct Job : RunJob {
        const Case *k;
    };
    std::vector<Job> jobs;
    for (const Case &k : kCases) {
        SCOPED_TRACE(std::string(k.container) + " " + k.videoCodec + " " + k.audioCodec + " "
                     + (k.rate ? k.rate : "-") + " " + (k.channels ? k.channels : "-"));
        choose(k, dir.filePath(QString::number(jobs.size())));
        QString why;
        const bool made = build(&why);
        EXPECT_EQ(made, !k.refused) << why.toStdString();
        if (k.refused) {
            EXPECT_TRUE(why.contains(QLatin1String(k.expected))) << why.toStdString();
            EXPECT_TRUE(item->encode_FFmpegCommandLine.get().isEmpty());
            continue;
        }
        jobs.push_back({built(), &k});
    }
    runCommands(jobs);
    for (const Job &job : jobs) {
        SCOPED_TRACE(job.command.toStdString());
        EXPECT_TRUE(job.ok) << job.log.right(1500).toStdString();
        QStringList expected;
        for (int n = 0; n < job.k->streams; ++n)
            expected << QString::fromLatin1(job.k->expected);
        EXPECT_EQ(audioOf(job.output), expected.join(u'\n'));
    }
}

TEST_F(RuleRun, GxfTakesPalOrNtscFramesOnly)
{
    const Case &gxf = kCases[10];
    struct Job : RunJob {
        int sizeRow;
    };
    std::vector<Job> jobs;
    // Rows of the GXF size list: 0 "Original" (the 320x240 source), 2 NTSC, 3 PAL.
    for (const int row : {0, 2, 3}) {
        SCOPED_TRACE(row);
        choose(gxf, dir.filePath(QStringLiteral("size%1").arg(row)));
        ASSERT_TRUE(setCodecWindows::runStep(setCodecWindows::select("VideoResolution", row), *target()));
        QString why;
        if (row == 0) {
            EXPECT_FALSE(build(&why));
            EXPECT_TRUE(why.contains(QLatin1String("PAL or NTSC"))) << why.toStdString();
            EXPECT_TRUE(why.contains(QLatin1String("320x240"))) << why.toStdString();
            EXPECT_TRUE(item->encode_FFmpegCommandLine.get().isEmpty());
            continue;
        }
        ASSERT_TRUE(build(&why)) << why.toStdString();
        jobs.push_back({built(), row});
    }
    runCommands(jobs);
    for (const Job &job : jobs) {
        SCOPED_TRACE(job.command.toStdString());
        EXPECT_TRUE(job.ok) << job.log.right(1500).toStdString();
        EXPECT_EQ(probe(job.output, "stream=width,height"), job.sizeRow == 2 ? "720x480" : "720x576");
    }
}

TEST_F(RuleRun, TheBuildersOwnRateForAnOriginalAbove48kIsReplacedToo)
{
    // The builder writes -ar 48000 itself for a single stream of a source above 48 kHz.
    item->AudioSampleRate = QStringLiteral("96000 HZ");
    choose(kCases[0], dir.filePath("high"));
    QString why;
    ASSERT_TRUE(build(&why)) << why.toStdString();
    const QString line = item->encode_FFmpegCommandLine;
    EXPECT_TRUE(line.contains(QLatin1String("-c:a pcm_s16le -ar 44100"))) << line.toStdString();
    EXPECT_FALSE(line.contains(QLatin1String("48000"))) << line.toStdString();
}
