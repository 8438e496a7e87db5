#include "TestItems.h"
#include "Printers.h"
#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/SpecialFolders.h"
#include "services/Conversions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Functions;

TEST(Conversions, TimeToSecondsReadsDurationTexts)
{
    const struct { const char *text; qint64 seconds; } cases[] = {
        {"01:02:03.45", 3723},
        {"00:00:59.99", 59},       // truncated, never rounded
        {"100:00:00.00", 360000},  // hours of any width
        {"1:02:03.5", 3720},       // last five characters ":03.5" hold no number
        {"abc", 0},
        {"", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TimeToSeconds(QString::fromLatin1(c.text)), c.seconds) << c.text;
}

TEST(Conversions, TimeToSecondsZonderFrameUsesFixedPositions)
{
    const struct { const char *text; qint64 seconds; } cases[] = {
        {"01:02:03", 3723},
        {"01:02:03:12", 3723},     // frame field ignored
        {"01:02:03.999", 3723},
        {"  01:02:03  ", 3723},    // blanks removed first
        {"1:32:03", 3723},         // one-digit hour shifts the fields: 1 h 2 min 3 s
        {"", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TimeToSecondsZONDERFRAME(QString::fromLatin1(c.text)), c.seconds) << c.text;
}

TEST(Conversions, SecondstoTimeCutDropsTheFraction)
{
    EXPECT_EQ(SecondstoTimeCut(3725.9), "01:02:05");
    EXPECT_EQ(SecondstoTimeCut(59.999), "00:00:59");
    EXPECT_EQ(SecondstoTimeCut(360000), "100:00:00");
    EXPECT_EQ(SecondstoTimeCut(0), "00:00:00");
    EXPECT_EQ(SecondstoTimeCut(1e300), SecondstoTimeCut(2147483647.0)); // clamped, no overflow
}

TEST(Conversions, ChapterTicksToTime)
{
    const struct { qint64 ticks; const char *timebase; const char *text; } cases[] = {
        {62500, "1/1000", "00:01:02.500"},
        {625002, "1/10000", "00:01:02.500"},
        {10, "1/1", "00:00:10.000"},
        {5, "1/10000", "00:00:00.000"},
        {56, "1/44100", "00:00:00.001"},
        {62500, "1000", "00:01:02.500"},  // no slash: the whole text is the denominator
        {3725500, "1/1000", "01:02:05.500"},
        {123, "1/0", "00:00:00.000"},     // zero denominator does not fail
        {123, "", "00:00:00.000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SecondsToTimeChapters(c.ticks, QString::fromLatin1(c.timebase)), c.text)
            << c.ticks << " " << c.timebase;
}

TEST(Conversions, ChapterTimeToTicks)
{
    const struct { const char *text; const char *timebase; const char *ticks; } cases[] = {
        {"00:01:02.500", "1/1000", "62500"},
        {"00:01:02.500", "1/10000", "625002"},
        {"00:01:02.500", "1/1", "62"},       // milliseconds lost at whole seconds
        {"00:00:00.000", "1/10000", "2"},
        {"00:00:00.001", "1/44100", "56"},
        {"00:00:00.000", "1/90000", "25"},
        {"00:00:00.000", "1/1000000000", "277777"},
        {"00:00:01.5", "1/1000", "1005"},    // ".5" reads as 5 ms
        {"01:02:03.004", "1/1000", "3723004"},
        {"00:01:02.500", "1/0", "0"},        // zero denominator gives 0
        {"", "1/1000", "0"},
        {"00:00:50.500", "1/1", "50"},
        {"123:04:05.678", "1/1000", "443045678"},  // three hour digits
    };
    for (const auto &c : cases)
        EXPECT_EQ(TimeToSecondsChapters(QString::fromLatin1(c.text), QString::fromLatin1(c.timebase)),
                  c.ticks)
            << c.text << " " << c.timebase;
}

TEST(Conversions, ChapterTimeSurvivesTheRoundTrip)
{
    for (const char *timebase : {"1/1000", "1/10000", "1/44100", "1/90000", "1/48000"}) {
        for (const char *text : {"00:00:00.001", "00:12:34.567", "01:59:59.999", "100:00:00.250"}) {
            const QString ticks = TimeToSecondsChapters(QString::fromLatin1(text), QString::fromLatin1(timebase));
            EXPECT_EQ(SecondsToTimeChapters(ticks.toLongLong(), QString::fromLatin1(timebase)), text)
                << text << " " << timebase;
        }
    }
}

TEST(Conversions, BitrateFromBitsPerPixel)
{
    EXPECT_DOUBLE_EQ(setBitratewithBPP("1920x1080", "25", 4), 8294.4);
    EXPECT_DOUBLE_EQ(setBitratewithBPP("1280x720", "29.97", 5), 9354.24); // 29.97 counts as 29
    EXPECT_DOUBLE_EQ(setBitratewithBPP("1920x1080", "23.976", 7), 1920.0 * 1080 * 23 / 1000);
    EXPECT_DOUBLE_EQ(setBitratewithBPP("640x480", "25", 2), 307.2);
    EXPECT_DOUBLE_EQ(setBitratewithBPP("640x480", "25", 3), 614.4);
    EXPECT_DOUBLE_EQ(setBitratewithBPP("640x480", "25", 6), 3840);
    for (qint64 level : {0, 1, 8, -1})
        EXPECT_EQ(setBitratewithBPP("1920x1080", "25", level), 0) << level;
    EXPECT_EQ(setBitratewithBPP("1920x1080", "abc", 4), 0);
    EXPECT_EQ(setBitratewithBPP("1920", "25", 4), 0); // no "x": width 0
}

TEST(Conversions, RemoveChapterTempFileRemovesTheItemsOwnFile)
{
    const QString temporary = SpecialFolders::privateTemporary();
    ASSERT_FALSE(temporary.isEmpty());
    QTemporaryDir sources;
    auto add = [&](const QString &name) {
        TestItems::append(TestItems::item(sources.filePath(name)));
        return Properties::batchList.size() - 1;
    };
    const qint64 mkv = add(QStringLiteral("holiday.trip.mkv"));
    const qint64 mp4 = add(QStringLiteral("holiday.trip.mp4"));
    const auto fileOf = [](qint64 i) {
        return EncodeFunctions::chapterMetadataFile(*Properties::batchList.at(i))->nativePath();
    };
    EXPECT_TRUE(fileOf(mkv).startsWith(temporary + u'/'));
    EXPECT_TRUE(fileOf(mkv).endsWith(QStringLiteral("/holiday.trip_chaptermetadata.txt")));

    removeChapterTempFile(mkv); // no file: nothing happens
    EXPECT_FALSE(QFile::exists(fileOf(mkv)));

    for (qint64 i : {mkv, mp4}) {
        QFile file(fileOf(i));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(";FFMETADATA1\n");
    }
    removeChapterTempFile(mp4);
    EXPECT_FALSE(QFile::exists(fileOf(mp4)));
    EXPECT_TRUE(QFile::exists(fileOf(mkv)));  // another source's list stays
    removeChapterTempFile(mkv);
    // The item's own folder goes with its file.
    EXPECT_FALSE(QDir(EncodeFunctions::chapterMetadataFolder(*Properties::batchList.at(mkv))).exists());
    EXPECT_FALSE(QFile::exists(fileOf(mkv)));

    removeChapterTempFile(99);  // outside the list: nothing
    removeChapterTempFile(-1);
    Properties::batchList.clear();
}
