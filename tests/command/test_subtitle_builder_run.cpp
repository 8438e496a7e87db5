// Whole command lines with subtitles, built by createCommandLine and run by
// Debian's ffmpeg the way jobs run them.
#include "TestItems.h"
#include "test_builder_fixture.h"
#include "test_subtitle_fixture.h"

#include "TestMedia.h"
#include "command/FontConfig.h"
#include "command/SubtitleOptions.h"
#include "platform/ShellPath.h"

using namespace EncodeFunctions;

namespace {

class SubtitleBuild : public BatchFixture
{
protected:
    std::shared_ptr<batchObject> item;
    QStringList alerts;

    void SetUp() override
    {
        BatchFixture::SetUp();
        ASSERT_TRUE(subtitleMedia().ok);
        alertHook = [this](const QString &text) { alerts << text; };
        Properties::FFmpegPath = makeFileRef(TestMedia::ffmpeg());
        item = addItem(QStringLiteral("with subs.mkv"), QStringLiteral(".mkv"));
        ASSERT_TRUE(QFile::copy(subtitleMedia().withSubs, item->sourcePath->nativePath()));
        item->EncodeContainer = QStringLiteral("MKV");
        QString probe;
        TestMedia::run(TestMedia::ffmpeg(), {"-hide_banner", "-i", item->sourcePath->nativePath()}, &probe);
        for (const QString &line : probe.split(u'\n')) {
            QString *target = line.contains(QLatin1String(": Video:"))      ? &item->VideoStreams
                            : line.contains(QLatin1String(": Audio:"))      ? &item->AudioStreams
                            : line.contains(QLatin1String(": Subtitle:"))   ? &item->SubtitlesStreams
                                                                             : nullptr;
            if (target)
                *target += line.trimmed() + u'\n';
        }
        TestItems::describeClip(*item, 1.0);
        TestItems::addH264Aac(*item, 23, QStringLiteral("128kbit/s"));
    }
    void TearDown() override
    {
        alertHook = nullptr;
        BatchFixture::TearDown();
    }

    SubtitleRef add(const QString &type)
    {
        auto entry = std::make_shared<SubtitleObject>();
        entry->Type = type;
        item->EncodeSubtitleObjects << entry;
        return entry;
    }
    SubtitleRef softFile(const QString &nativePath)
    {
        auto entry = add(QStringLiteral("Soft"));
        entry->SoftUseExternalFile = true;
        entry->ExternalSoftSubtitleFile = makeFileRef(nativePath);
        return entry;
    }
    QString awkwardSrt(const QString &name)
    {
        const QString p = path(name);
        EXPECT_TRUE(QFile::copy(subtitleMedia().srt, p));
        return p;
    }

    // Builds and runs the item's command line as a job does (FONTCONFIG_PATH set).
    QStringList buildAndRun()
    {
        EXPECT_TRUE(createCommandLine(0, QString()));
        QString log;
        const bool ok = runCommand(shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine, &log);
        EXPECT_TRUE(ok) << QString(item->encode_FFmpegCommandLine).toStdString() << "\n" << log.toStdString();
        return ok ? streamCodecs(item->outputFile->nativePath()) : QStringList();
    }
};

} // namespace

TEST_F(SubtitleBuild, ExternalAndCopiedSoftSubtitlesIntoMkv)
{
    softFile(awkwardSrt(QStringLiteral("a [b]: c, 'd'.srt")))->StreamLangauge = QStringLiteral("French [fre]");
    add(QStringLiteral("Soft"))->StreamCopy = 1;
    const QStringList streams = buildAndRun();
    const QStringList subtitles = streams.filter(QStringLiteral(":subtitle"));
    ASSERT_EQ(subtitles.size(), 2);
    EXPECT_EQ(subtitles[0], QStringLiteral("subrip:subtitle:fre"));
    EXPECT_TRUE(subtitles[1].startsWith(QStringLiteral("subrip:subtitle")));
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(SubtitleBuild, EntryWithoutFileLeavesTheInputNumbersIntact)
{
    item->EncodeContainer = QStringLiteral("MP4");
    item->EncodeFileExtension = QStringLiteral(".mp4");
    softFile(QString())->ExternalSoftSubtitleFile = nullptr;
    softFile(awkwardSrt(QStringLiteral("second.srt")));
    EXPECT_EQ(buildAndRun().filter(QStringLiteral(":subtitle")), QStringList{QStringLiteral("mov_text:subtitle:und")});
    EXPECT_EQ(alerts, QStringList{QStringLiteral("No Subtitle file selected.")});
}

TEST_F(SubtitleBuild, RefusedSubtitlesLeaveAConsistentCommand)
{
    item->EncodeContainer = QStringLiteral("MOV");
    item->EncodeFileExtension = QStringLiteral(".mov");
    softFile(awkwardSrt(QStringLiteral("first.srt")));
    softFile(path(QStringLiteral("pictures.mks")));
    add(QStringLiteral("Soft"))->StreamCopy = 1;
    const QStringList streams = buildAndRun();
    EXPECT_FALSE(streams.isEmpty());
    EXPECT_TRUE(streams.filter(QStringLiteral(":subtitle")).isEmpty());
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_FALSE(QString(item->encode_FFmpegCommandLine).contains(QStringLiteral("first.srt")));
}

TEST_F(SubtitleBuild, BurnedInExternalAndEmbeddedText)
{
    auto hard = add(QStringLiteral("Hard"));
    hard->HardburningUseExternalFile = true;
    hard->ExternalHardburningSubtitleFile = makeFileRef(awkwardSrt(QStringLiteral("burn; it's [x], y: z.srt")));
    hard->HardburnForceStyle = true;
    EXPECT_EQ(buildAndRun().filter(QStringLiteral(":subtitle")), QStringList());
    EXPECT_TRUE(item->EncodeNeedsFONTCONFIGPATH);

    hard->HardburningUseExternalFile = false; // the source's own subrip stream
    EXPECT_EQ(buildAndRun().filter(QStringLiteral(":subtitle")), QStringList());
    EXPECT_TRUE(alerts.isEmpty()) << alerts.value(0).toStdString();
    EXPECT_TRUE(item->StatusSubtitlesText.startsWith(QStringLiteral("Hardburn Embedded Subtitles ")));
}
