#include "codecs/CodecLists.h"
#include "../settings/PageFixture.h"
#include "ClipRun.h"

#include "TestItems.h"
#include "TestMedia.h"
#include "command/EncodeFunctions.h"
#include "model/AdvancedDefaults.h"
#include "RunCommands.h"
#include "platform/ShellPath.h"

#include <QDir>
#include <QTemporaryDir>


// The MKV and AVI video rows and the MOV, MKV and AVI audio rows at their
// entries' defaults, built by the real builder and run by the real ffmpeg.
namespace {

using namespace setCodecWindows;

struct Container {
    const char *name, *extension, *defaultVideo, *format;
    const ListSetter *video; // nullptr: MOV, whose video list runs through its own setter
    bool (*audio)(const QString &, ControlTarget &);
};

const Container kMov = {"MOV", ".mov", "H264", "mov,mp4,m4a,3gp,3g2,mj2", nullptr, SetMOVSettingsAudio};
const Container kMkv = {"MKV", ".mkv", "H264", "matroska,webm", &mkvVideo(), SetMKVSettingsAudio};
const Container kAvi = {"AVI", ".avi", "MSMPEG4", "avi", &aviVideo(), SetAVISettingsAudio};

// ffprobe's codec_name where it is not the row in lower case.
QString probedName(const QString &row, const QString &source)
{
    static const QHash<QString, QString> names = {
        {"H265", "hevc"},   {"QUICKTIME RLE", "qtrle"}, {"XVID", "mpeg4"},  {"DX50", "mpeg4"},
        {"MSMPEG4", "msmpeg4v3"}, {"OGG", "vorbis"},    {"PassThru", source},
    };
    return names.value(row, row.toLower());
}

class ListRun : public PageTest::Fixture
{
protected:
    QTemporaryDir dir;
    QString source, sourceVideo;
    std::unique_ptr<WindowTarget> target;

    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        if (TestMedia::ffmpeg().isEmpty())
            GTEST_SKIP() << "ffmpeg is not installed";
        source = dir.filePath("list 'source' $x.mkv");
        item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
        Properties::selectedAudioStream = 0;
        const QString probe = prepareClipItem(*item, source, true);
        ASSERT_FALSE(probe.isEmpty());
        item->AudioStreams = streamLine(probe, ": Audio:");
        sourceVideo = probe.section(": Video: ", 1).section(u' ', 0, 0).remove(u',');
        target = std::make_unique<WindowTarget>(*w);
        // Debian's ffmpeg has libvorbis, as the start-up probe finds.
        Properties::LibVorbisAvailable = true;
    }
    void TearDown() override
    {
        Properties::LibVorbisAvailable = false;
        PageTest::Fixture::TearDown();
    }

    // The setters' defaults for `videoCodec` in fresh records; `audioCodec`
    // then stored as picking it on the Audio page does.
    void choose(const Container &k, const QString &videoCodec, const QString &audioCodec, const QString &extension,
                const QString &folder)
    {
        c<QLineEdit>("VideoResolutionX")->clear();
        c<QLineEdit>("VideoResolutionY")->clear();
        item->EncodeContainer = QString::fromLatin1(k.name);
        // Fresh records; the constant quality that entries leave alone stays
        // what the item started with, and no FOURCC of an earlier row stays.
        video() = VideoObject();
        video().codec = videoCodec;
        video().CRF = 20;
        c<QLineEdit>("VideoFOURCC")->clear();
        general() = GeneralObject();
        *item->EncodeAudioStreamsObjects.first() = AudioObject();
        EncodeFunctions::clearScratchState();
        if (k.video)
            ASSERT_TRUE(runListSetter(*k.video, videoCodec, true, *target));
        else
            ASSERT_TRUE(SetMOVSettingsVideo(videoCodec, true, *target));
        ASSERT_TRUE(k.audio(videoCodec, *target));
        if (!audioCodec.isEmpty())
            item->EncodeAudioStreamsObjects.first()->codec = audioCodec;
        item->EncodeFileExtension = extension;
        QDir().mkpath(folder);
        item->destinationPath = makeFileRef(folder);
        item->outputFile = nullptr;
    }

    static QString probe(const QString &file, const char *streams, const char *entries)
    {
        QString out;
        QStringList args = {"-v", "quiet", "-show_entries", entries, "-of", "default=nw=1:nk=1", file};
        if (*streams)
            args.prepend(streams), args.prepend("-select_streams");
        TestMedia::run(TestMedia::ffprobe(), args, &out);
        return out.trimmed();
    }
};

struct Job {
    const Container *container = nullptr;
    QString video, audio; // the rows; audio empty: the case's default
    QString expectVideo, expectAudio;
    QString command, output, log;
    bool ok = false;
};

} // namespace

TEST_F(ListRun, EveryRowEncodesAtItsDefaults)
{
    std::vector<Job> jobs;
    auto add = [&](const Container &k, const QString &videoRow, const QString &audioRow) {
        const QString folder = dir.filePath(QString::number(jobs.size()));
        choose(k, videoRow, audioRow, QString::fromLatin1(k.extension), folder);
        QString why;
        ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString(), &why))
            << k.name << " " << videoRow.toStdString() << "/" << audioRow.toStdString() << ": " << why.toStdString();
        Job j;
        j.container = &k;
        j.video = videoRow;
        j.audio = audioRow;
        j.expectVideo = probedName(videoRow, sourceVideo);
        j.expectAudio = probedName(item->EncodeAudioStreamsObjects.first()->codec, QString());
        j.command = shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine;
        j.output = item->outputFile->nativePath();
        jobs.push_back(j);
    };
    // Every video row with its case's default audio.
    for (const Container *k : {&kMkv, &kAvi}) {
        add(*k, QStringLiteral("PassThru"), QString());
        for (const CodecEntry &e : k->video->entries)
            if (qstrcmp(e.codec, "QUICKTIME RLE"))  // refused in MKV, below
                add(*k, QString::fromLatin1(e.codec), QString());
    }
    // Every audio row with the container's default video ("FLAC" in MOV is refused below).
    const struct {
        const Container *k;
        const char *rows;
    } audioRows[] = {
        {&kMov, "AAC|AC3|EAC3|PCM_S16LE|PCM_S24LE|PCM_S32LE|DTS|MP2|MP3|ALAC|VORBIS"},
        {&kMkv, "AAC|AC3|EAC3|PCM_S16LE|PCM_S24LE|PCM_S32LE|DTS|MP2|MP3|OGG|ALAC|FLAC|VORBIS"},
        {&kAvi, "AAC|AC3|EAC3|PCM_S16LE|PCM_S24LE|PCM_S32LE|DTS|MP3"},
    };
    for (const auto &a : audioRows)
        for (const QString &row : QString::fromLatin1(a.rows).split(u'|'))
            add(*a.k, QString::fromLatin1(a.k->defaultVideo), row);

    runCommands(jobs);
    for (const Job &job : jobs) {
        SCOPED_TRACE(std::string(job.container->name) + " " + job.video.toStdString() + "/" + job.audio.toStdString()
                     + ": " + job.command.toStdString());
        EXPECT_TRUE(job.ok) << job.log.right(1500).toStdString();
        EXPECT_EQ(probe(job.output, "", "format=format_name").toStdString(), job.container->format);
        EXPECT_EQ(probe(job.output, "", "stream=codec_type").split(u'\n'), QStringList({"video", "audio"}));
        EXPECT_EQ(probe(job.output, "v:0", "stream=codec_name"), job.expectVideo);
        EXPECT_EQ(probe(job.output, "a:0", "stream=codec_name"), job.expectAudio);
    }
}

TEST_F(ListRun, RefusedRowsSayWhatFitsAndStartNothing)
{
    const struct {
        const Container *k;
        const char *video, *audio, *extension, *says;
    } cases[] = {
        {&kMov, "PRORES", "FLAC", ".mov", "FLAC"},
        {&kAvi, "AMV", "", ".amv", ".avi"},
        {&kAvi, "MSMPEG4", "", ".mtv", ".avi"},
        {&kMkv, "QUICKTIME RLE", "", ".mkv", "MOV"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(std::string(k.video) + " " + k.audio + k.extension);
        choose(*k.k, QString::fromLatin1(k.video), QString::fromLatin1(k.audio), QString::fromLatin1(k.extension),
               dir.filePath("refused"));
        QString why;
        EXPECT_FALSE(EncodeFunctions::createCommandLine(0, QString(), &why));
        EXPECT_TRUE(why.contains(QLatin1String(k.says))) << why.toStdString();
        EXPECT_TRUE(item->encode_FFmpegCommandLine.get().isEmpty());
    }
    EXPECT_TRUE(QDir(dir.filePath("refused")).isEmpty());
}
