#include "test_builder_fixture.h"

using namespace EncodeFunctions;

class Trimming : public BatchFixture
{
protected:
    std::shared_ptr<batchObject> item;
    void SetUp() override
    {
        BatchFixture::SetUp();
        item = addItem(QStringLiteral("clip.mkv"));
        item->ChaptersStreams = QStringLiteral("Chapter #0:0: start 0.000000, end 95.500000\n"
                                               "Chapter #0:1: start 95.500000, end 190.040000\n"
                                               "Chapter #0:2: start 59.999000, end 120.000000");
        item->EncodeTrimmingStart = QStringLiteral("00:00:10");
        item->EncodeTrimmingStartFrame = QStringLiteral("12");
        item->EncodeTrimmingLength = QStringLiteral("00:01:00");
        item->EncodeTrimmingStopFrame = QStringLiteral("05");
        item->EncodeTrimmingStop = QStringLiteral("09:09:09");
    }
    void chooseChapter(qint64 row, bool on = true)
    {
        auto c = std::make_shared<ChaptersObject>();
        c->ChaptersEncodeSelectedChapter = on;
        c->ChaptersSelected = row;
        item->EncodeChaptersObjects << c;
    }
};

TEST_F(Trimming, ChosenChapterWinsOverTrimRangeAndIsWrittenBack)
{
    item->EncodeTrimming = true;
    chooseChapter(1);
    EXPECT_TRUE(compileTrimming(0));
    EXPECT_EQ(TrimSSValue, QStringLiteral(" -ss 00:01:35"));
    EXPECT_EQ(TrimTValue, QStringLiteral(" -t 00:01:34"));
    EXPECT_EQ(item->EncodeTrimmingStart, QStringLiteral("00:01:35"));
    EXPECT_EQ(item->EncodeTrimmingLength, QStringLiteral("00:01:34"));
    EXPECT_TRUE(item->EncodeTrimming);
}

TEST_F(Trimming, LengthIsTakenBeforeTruncation)
{
    chooseChapter(2);
    compileTrimming(0);
    EXPECT_EQ(TrimSSValue, QStringLiteral(" -ss 00:00:59"));
    EXPECT_EQ(TrimTValue, QStringLiteral(" -t 00:01:00"));
}

TEST_F(Trimming, ChapterPastTheLastLineReadsAsZero)
{
    chooseChapter(7);
    compileTrimming(0);
    EXPECT_EQ(TrimSSValue, QStringLiteral(" -ss 00:00:00"));
    EXPECT_EQ(TrimTValue, QStringLiteral(" -t 00:00:00"));
}

TEST_F(Trimming, TrimRangeUsesStartFrameAndStopFrame)
{
    item->EncodeTrimming = true;
    chooseChapter(1, false); // box off: the chapter is left out
    EXPECT_TRUE(compileTrimming(0));
    EXPECT_EQ(TrimSSValue, QStringLiteral(" -ss 00:00:10.12"));
    EXPECT_EQ(TrimTValue, QStringLiteral(" -t 00:01:00.05"));
    EXPECT_EQ(item->EncodeTrimmingStart, QStringLiteral("00:00:10"));

    item->EncodeChaptersObjects.clear();
    item->EncodeTrimmingStartFrame.clear();
    compileTrimming(0);
    EXPECT_EQ(TrimSSValue, QStringLiteral(" -ss 00:00:10."));
}

TEST_F(Trimming, NeitherLeavesBothEmpty)
{
    EXPECT_TRUE(compileTrimming(0));
    EXPECT_EQ(TrimSSValue, QString());
    EXPECT_EQ(TrimTValue, QString());
}

TEST_F(Trimming, PresetBorneTimesStayOneWord)
{
    item->EncodeTrimming = true;
    item->EncodeTrimmingStart = QStringLiteral("00:00:01 -f null");
    compileTrimming(0);
    EXPECT_EQ(TrimSSValue, QStringLiteral(" -ss 00:00:01\\ -f\\ null.12"));
}
