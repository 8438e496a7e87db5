#include "test_subtitle_fixture.h"

#include "TestMedia.h"
#include "command/SubtitleOptions.h"
#include "platform/ShellPath.h"
#include "platform/SpecialFolders.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace EncodeFunctions;

TEST(SubtitleExtractionText, SpecifierNameAndCommand)
{
    const struct { const char *line, *specifier; } cases[] = {
        {"Stream #0:3(eng): Subtitle: subrip (default)", "0:3"},
        {"Stream #0:3[0x4](eng): Subtitle: mov_text", "0:3"},
        {"Stream #0:3: Subtitle: ass", "0:3"},
        {"Stream #0:12(jpn): Subtitle: ass", "0:12"},
        {"Stream #1:0: Subtitle: subrip", "1:0"},
        {"Stream #0:2[0x3](eng): Subtitle: mov_text", "0:2"},
        {"", ""},
        {"no stream here", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(subtitleStreamSpecifier(QString::fromLatin1(c.line)), QString::fromLatin1(c.specifier)) << c.line;

    EXPECT_EQ(hexText(QStringLiteral("movie")), QStringLiteral("6D6F766965"));
    EXPECT_EQ(hexText(QStringLiteral("My Film")), QStringLiteral("4D792046696C6D"));
    EXPECT_EQ(hexText(QStringLiteral("é")), QStringLiteral("C3A9"));

    batchObject item;
    item.outputFile = makeFileRef(QStringLiteral("/out/My Film.mkv"));
    const QString file = subtitleExtractionFile(item);
    EXPECT_TRUE(file.endsWith(QStringLiteral("/4D792046696C6Dsubtitlestream.ass")));
    EXPECT_TRUE(file.startsWith(SpecialFolders::privateTemporary() + u'/'));
    // Another output of the same name elsewhere gets its own file.
    item.outputFile = makeFileRef(QStringLiteral("/elsewhere/My Film.mkv"));
    EXPECT_NE(subtitleExtractionFile(item), file);
    item.outputFile = nullptr;
    EXPECT_THROW(subtitleExtractionFile(item), std::runtime_error);

    EXPECT_EQ(subtitleExtractionCommand(QStringLiteral("/usr/bin/ffmpeg"), QStringLiteral("/a\\ b.mkv"), QStringLiteral("0:3"),
                                        QStringLiteral("/tmp/x y/414243subtitlestream.ass")),
              QStringLiteral("/usr/bin/ffmpeg -i /a\\ b.mkv -map 0:3 -y \"/tmp/x y/414243subtitlestream.ass\""));
}

namespace {

class ExtractionRun : public SubtitleTest
{
protected:
    QTemporaryDir out;

    void SetUp() override
    {
        SubtitleTest::SetUp();
        ASSERT_TRUE(subtitleMedia().ok);
        Properties::FFmpegPath = makeFileRef(TestMedia::ffmpeg());
        item->sourcePath = makeFileRef(subtitleMedia().withSubs);
        item->outputFile = makeFileRef(out.path() + QStringLiteral("/Ünïcode name.mkv"));
        item->SubtitlesStreams = subtitleMedia().probeLines;
    }
    QString source() const { return item->sourcePath->shellPath(); }
};

} // namespace

TEST_F(ExtractionRun, WritesTheChosenStream)
{
    hardStream(0);
    ASSERT_TRUE(extraxtSubtitleStream(source(), 0, 0));
    QFile file(subtitleExtractionFile(*item));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Hello world"));
}

TEST_F(ExtractionRun, AnOlderFileNeverDecidesTheResult)
{
    hardStream(0);
    const QString target = subtitleExtractionFile(*item);
    for (const QString &probe : {QStringLiteral("Stream #0:9: Subtitle: subrip\n"), QString()}) {
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile stale(target);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("left by an earlier run");
        stale.close();
        item->SubtitlesStreams = probe;
        EXPECT_EQ(runSubtitleExtraction(source(), 0, 0), ExtractionOutcome::Failed) << probe.toStdString();
        EXPECT_FALSE(QFileInfo::exists(target));
    }
}

TEST_F(ExtractionRun, BadIndexesAndMissingFfmpegAreErrors)
{
    hardStream(0);
    EXPECT_THROW(runSubtitleExtraction(source(), 1, 0), std::out_of_range);
    EXPECT_THROW(runSubtitleExtraction(source(), 0, 1), std::out_of_range);
    Properties::FFmpegPath = nullptr;
    EXPECT_THROW(runSubtitleExtraction(source(), 0, 0), std::runtime_error);
}

// A source that never delivers a byte keeps ffmpeg waiting: the run must end
// by cancel or time-out all the same, and the compile reports it.
TEST_F(ExtractionRun, CancelAndTimeOutAreReported)
{
    const QString fifo = out.path() + QStringLiteral("/never written");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    item->sourcePath = makeFileRef(fifo);
    hardStream(0);

    int polls = 0;
    extractionWaitFactory = [&polls] { return [&polls](qint64) { return ++polls < 4; }; };
    QElapsedTimer clock;
    clock.start();
    compile();
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(polls, 4);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0].contains(QStringLiteral("canceled")));
    EXPECT_TRUE(SubtitleHardBurningFilterText.isEmpty());
    EXPECT_TRUE(item->EncodeNeedsFONTCONFIGPATH);

    alerts.clear();
    extractionWaitFactory = nullptr; // the default wait, offscreen
    extractionTimeoutMs = 300;
    clock.restart();
    EXPECT_EQ(runSubtitleExtraction(item->sourcePath->shellPath(), 0, 0), ExtractionOutcome::TimedOut);
    EXPECT_LT(clock.elapsed(), 10000);
}
