#include "test_scratch_items.h"
#include "platform/ShellPath.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace SectionItems;
using EncodeFunctions::compileMetadataOptions;

namespace {

class MetadataSection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        item = addItem();
    }
    MetadataObject &record()
    {
        item->EncodeMetadataObjects.append(std::make_shared<MetadataObject>());
        return *item->EncodeMetadataObjects.last();
    }
    QString build() { return compileMetadataOptions(indexOf(item)); }

    std::shared_ptr<batchObject> item;
};

TEST_F(MetadataSection, NoRecordOrEmptyRecordGivesNothing)
{
    item->EncodeGeneralObject[0]->EncodeOption_AlwaysSetEncodeandTagDate = 1;
    EXPECT_EQ(build(), "");
    item->EncodeGeneralObject[0]->EncodeOption_AlwaysSetEncodeandTagDate = 0;
    record();
    EXPECT_EQ(build(), "");
}

TEST_F(MetadataSection, FlagsTagsInTableOrderAndKeys)
{
    MetadataObject &m = record();
    m.Remove = true;
    m.Copy = true;
    m.EpisodeID = "S01E02";
    m.Tracknumber = "3";
    m.ServiceProvider = "Prov";
    m.ServiceName = "Chan";
    m.Genre = "Drama";
    m.Title = "Pilot";
    m.TitleKeyName = "MyTitle";
    m.Comment = "   ";
    m.DateKeyName = "";  // emptied: the default name is written, ffmpeg drops an empty key
    m.Date = "2020";
    EXPECT_EQ(build(), " -map_metadata -1 -map_metadata 0"
                       " -metadata mytitle=\"Pilot\" -metadata genre=\"Drama\" -metadata comment=\"   \""
                       " -metadata date=\"2020\" -metadata track=\"3\" -metadata episode_id=\"S01E02\""
                       " -metadata service_name=\"Chan\" -metadata service_provider=\"Prov\"");
}

TEST_F(MetadataSection, CreationTime)
{
    struct Case
    {
        qint64 date;
        const char *original;
        const char *section;
    };
    const Case cases[] = {
        {0, "2020-01-01T10:00:00.000000Z", ""},
        {1, "", " -metadata creation_time=now"},
        {2, "2020-01-01T10:00:00.000000Z", " -metadata creation_time=\"2020-01-01T10:00:00.000000Z\""},
        {2, "", ""},
        {3, "x", ""},
    };
    for (const Case &c : cases) {
        SetUp();
        record();
        item->EncodeGeneralObject[0]->EncodeOption_AlwaysSetEncodeandTagDate = c.date;
        item->OriginalCreationDate = c.original;
        EXPECT_EQ(build(), c.section) << c.date;
    }
}

// Every value reaches ffmpeg exactly as stored, and a key stays one word: the
// command splitter must give back "-metadata", "key=value" and nothing more.
TEST_F(MetadataSection, ValuesAndKeysSurviveTheCommandSplitter)
{
    const QString values[] = {
        "say \"hi\"", "$HOME and $(id)", "`id`", "back\\slash", "a; rm -rf / | cat > x", "'single'",
        "two  blanks ", "tab\there", "line\nbreak", "ünïcödé",
    };
    for (const QString &value : values) {
        SetUp();
        MetadataObject &m = record();
        m.Title = value;
        m.TitleKeyName = "Ti tle;x";
        const CommandWords words = splitCommandWords("ffmpeg" + build());
        ASSERT_TRUE(words.ok) << value.toStdString() << ": " << words.error.toStdString();
        EXPECT_EQ(words.words, QStringList({"ffmpeg", "-metadata", "ti tle;x=" + value})) << value.toStdString();
    }
}

TEST_F(MetadataSection, ChapterInput)
{
    using EncodeFunctions::compileChapter;
    const qint64 i = indexOf(item);
    EXPECT_EQ(compileChapter(i), "");

    item->sourcePath = makeFileRef("/Users/a/My Film.mp4");
    item->EncodeChaptersObjects.append(std::make_shared<ChaptersObject>());
    ChaptersObject &c = *item->EncodeChaptersObjects[0];
    EXPECT_EQ(compileChapter(i), "");

    c.ChaptersCreateChapterMarkers = true;
    const QString file = EncodeFunctions::chapterMetadataFile(*item)->nativePath();
    EXPECT_TRUE(file.endsWith("/My Film_chaptermetadata.txt"));
    EXPECT_EQ(compileChapter(i), " -i " + shellPath(file));
    EXPECT_TRUE(compileChapter(i).contains("My\\ Film_chaptermetadata.txt"));

    c.ChaptersNotCopyChapters = true;
    EXPECT_EQ(compileChapter(i), "");

    // Each item has its own chapter file, even for one source.
    const auto fileOf = [](const batchObject &b) { return EncodeFunctions::chapterMetadataFile(b)->nativePath(); };
    batchObject x, y;
    x.sourcePath = makeFileRef("/x/clip.mov");
    y.sourcePath = makeFileRef("/x/clip.mov");
    EXPECT_NE(fileOf(x), fileOf(y));
    EXPECT_EQ(fileOf(x), fileOf(x));
    EXPECT_TRUE(fileOf(y).endsWith("/clip_chaptermetadata.txt"));
    EXPECT_TRUE(QFileInfo(fileOf(y)).dir().exists());
}

TEST(SecondsToTime, WholeSecondsNoWrap)
{
    const std::pair<double, const char *> cases[] = {
        {0, "00:00:00"},      {59.999, "00:00:59"}, {3600, "01:00:00"}, {3661.5, "01:01:01"},
        {90061, "25:01:01"}, {360000, "100:00:00"}, {12.9, "00:00:12"}, {75.2 - 12.9, "00:01:02"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(EncodeFunctions::SecondsToTime(seconds), text) << seconds;
}

} // namespace
