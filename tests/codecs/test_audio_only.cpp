#include "codecs/AudioOnly.h"
#include "CodecTestHelpers.h"
#include "RunCommands.h"
#include "../settings/PageFixture.h"
#include "text/Translations.h"

#include "TestItems.h"
#include "TestMedia.h"
#include "command/EncodeFunctions.h"
#include "model/AdvancedDefaults.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"

#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>


using namespace setCodecWindows;
using CodecTest::rowsOf;

namespace {

struct AudioOnly : PageTest::Fixture {
    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        item->EncodeVideoStreamsObjects.clear();
        item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    }
    bool run(const char *name)
    {
        WindowTarget target(*w);
        return runAudioOnly(*audioOnlyFormat(QString::fromLatin1(name)), target);
    }
};

struct Expected {
    const char *name, *extensions, *codec;
    int codecs, rates, bitrates, channels;
    const char *rate, *channel;
};

const Expected kFormats[] = {
    {"MP3", ".mp3", "MP3", 2, 6, 11, 10, "@", "@"},
    {"AAC", ".m4a|.aac|.m4r", "AAC", 2, 6, 13, 10, "@", "@"},
    {"AC3", ".ac3", "AC3", 2, 6, 13, 10, "@", "@"},
    {"WAV", ".wav|.aiff", "PCM_S16LE", 4, 7, 13, 10, "@", "@"},
    {"OGG", ".ogg|.oga", "OGG", 2, 6, 11, 10, "@", "@"},
    {"FLAC", ".flac", "FLAC", 2, 7, 13, 10, "@", "@"},
    {"ALAC", ".m4a|.caf", "ALAC", 2, 6, 13, 10, "@", "@"},
    {"CAF", ".caf", "PCM_S16LE", 4, 6, 11, 10, "@", "@"},
    {"WMA2", ".wma", "WMA2", 2, 6, 13, 3, "44100Hz", "Stereo"},
};

QString orOriginal(const char *t)
{
    return QLatin1String(t) == QLatin1String("@") ? Translations::Resolution_Original() : QString::fromLatin1(t);
}

} // namespace

TEST_F(AudioOnly, EachFormatFillsItsLists)
{
    ASSERT_EQ(audioOnlyFormats().size(), 9u);
    for (const Expected &e : kFormats) {
        SCOPED_TRACE(e.name);
        c<QCheckBox>("Convert_AdvancedLoop")->setChecked(true);
        for (int twice = 0; twice < 2; ++twice)
            ASSERT_TRUE(run(e.name));
        EXPECT_EQ(rowsOf(c("Convert_FileExtension")), QString::fromLatin1(e.extensions).split(u'|'));
        EXPECT_EQ(c("Convert_FileExtension")->currentIndex(), -1);
        EXPECT_EQ(c("Convert_AudioCodec")->count(), e.codecs);
        EXPECT_EQ(c("Convert_AudioCodec")->currentText(), e.codec);
        EXPECT_EQ(c("Convert_AudioSampleRate")->count(), e.rates);
        EXPECT_EQ(c("Convert_AudioSampleRate")->currentText(), orOriginal(e.rate));
        EXPECT_EQ(c("Convert_AudioBitrate")->count(), e.bitrates);
        EXPECT_EQ(c("Convert_AudioChannels")->count(), e.channels);
        EXPECT_EQ(c("Convert_AudioChannels")->currentText(), orOriginal(e.channel));
        EXPECT_EQ(c("Convert_AudioSync")->currentIndex(), 1);
        EXPECT_EQ(c<QCheckBox>("Convert_AdvancedLoop")->isChecked(), QLatin1String(e.name) != QLatin1String("WAV"));
        // The handlers stored the chosen codec.
        EXPECT_EQ(item->EncodeAudioStreamsObjects.first()->codec, e.codec);
    }
}

TEST_F(AudioOnly, NoAudioStreamOrUnknownNameChangesNothing)
{
    item->EncodeAudioStreamsObjects.clear();
    const QStringList before = rowsOf(c("Convert_FileExtension"));
    EXPECT_FALSE(run("WMA2"));
    EXPECT_EQ(rowsOf(c("Convert_FileExtension")), before);
    EXPECT_EQ(audioOnlyFormat(QStringLiteral("MP4")), nullptr);
    EXPECT_NE(audioOnlyFormat(QStringLiteral("wma2")), nullptr);
    EXPECT_FALSE(setWindowAudioOnly(QStringLiteral("MP4")));
}

// Each format's codec at its defaults, built by the real builder for an item
// without video and run by the real ffmpeg, every extension once.
TEST_F(AudioOnly, EveryFormatEncodes)
{
    if (TestMedia::ffmpeg().isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString source = dir.filePath("audio 'only' $x.wav");
    // Stereo: the builder's OGG encoder (ffmpeg's own vorbis) takes two channels only.
    TestMedia::run(TestMedia::ffmpeg(), {"-v", "error", "-f", "lavfi", "-i", "sine=d=0.3", "-ac", "2", source});
    ASSERT_TRUE(QFile::exists(source));
    item->sourcePath = makeFileRef(source);
    auto advanced = std::make_shared<AdvancedObject>();
    AdvancedDefaults::apply(*advanced);
    item->EncodeAdvancedObject << advanced;
    TestItems::describeClip(*item, 0.3);
    item->EncodeVideoStreamsObjects.clear();
    item->VideoStreams.clear();
    QString probe;
    TestMedia::run(TestMedia::ffmpeg(), {"-hide_banner", "-i", source}, &probe);
    for (const QString &line : probe.split(u'\n'))
        if (line.contains(": Audio:"))
            item->AudioStreams = line.trimmed();

    struct Job {
        QString name, command, output, log = {};
        bool ok = false;
    };
    std::vector<Job> jobs;
    for (const Expected &e : kFormats) {
        for (const QString &extension : QString::fromLatin1(e.extensions).split(u'|')) {
            *item->EncodeAudioStreamsObjects.first() = AudioObject();
            item->EncodeContainer = QString::fromLatin1(e.name);
            ASSERT_TRUE(run(e.name));
            item->EncodeFileExtension = extension;
            const QString folder = dir.filePath(QString::number(jobs.size()));
            QDir().mkpath(folder);
            item->destinationPath = makeFileRef(folder);
            item->outputFile = nullptr;
            EncodeFunctions::clearScratchState();
            QString why;
            ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString(), &why)) << e.name << ": " << why.toStdString();
            jobs.push_back({QString::fromLatin1(e.name) + extension,
                            shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine,
                            item->outputFile->nativePath()});
        }
    }
    runCommands(jobs);
    for (const Job &job : jobs) {
        SCOPED_TRACE(job.name.toStdString() + ": " + job.command.toStdString());
        EXPECT_TRUE(job.ok) << job.log.right(1500).toStdString();
        EXPECT_EQ(TestMedia::streamTypes(job.output), QStringList({"audio"}));
    }
}
