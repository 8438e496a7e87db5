#include "model/Properties.h"
#include "services/DockProgress.h"

#include <gtest/gtest.h>

TEST(DockProgress, LayoutOfTheFourCases)
{
    const struct
    {
        qint64 sum, active, total;
        qint64 percent;
        int numberX, numberY, signY;
        const char *count;
    } cases[] = {
        {45, 1, 1, 45, 31, 69, 97, ""},     // one item, two digits
        {5, 1, 1, 5, 48, 70, 98, ""},       // one item, one digit
        {91, 2, 5, 45, 31, 78, 106, "2/5"}, // several items
        {7, 1, 3, 7, 48, 78, 106, "1/3"},
        {80, 2, 2, 40, 31, 78, 106, "2/2"}, // a queued item counts as active at 0 %
        {250, 2, 2, 99, 31, 78, 106, "2/2"}, // 100 or more shows 99
        {100, 1, 1, 99, 31, 69, 97, ""},
        {0, 1, 1, 0, 48, 70, 98, ""},
        {50, 0, 1, 0, 48, 70, 98, ""},      // no active item: 0
        {-30, 1, 1, 0, 48, 70, 98, ""},
    };
    for (const auto &c : cases) {
        const DockProgress::Layout l = DockProgress::layout(c.sum, c.active, c.total);
        EXPECT_EQ(l.percent, c.percent) << c.sum << "/" << c.active;
        EXPECT_EQ(l.numberX, c.numberX);
        EXPECT_EQ(l.numberY, c.numberY);
        EXPECT_EQ(l.percentSignX, 56);
        EXPECT_EQ(l.percentSignY, c.signY);
        EXPECT_EQ(l.countText, QString::fromLatin1(c.count));
        EXPECT_EQ(QPoint(l.countX, l.countY), QPoint(46, 34));
    }
}

TEST(DockProgress, DrawsOverABlankCopyEachTime)
{
    Properties::DockIconpic = QImage();
    Properties::IsDrawingDockIcon = false;
    Functions::DrawDockProgress(45, 0, 0, 1, 1);
    ASSERT_EQ(Properties::DockIconpic.size(), QSize(128, 128));
    EXPECT_EQ(Properties::DockIconmask.size(), QSize(128, 128));
    EXPECT_FALSE(Properties::IsDrawingDockIcon);
    const QImage first = Properties::DockIconpic.copy();

    Functions::DrawDockProgress(91, 0, 0, 2, 5);
    EXPECT_NE(Properties::DockIconpic, first);
    Functions::DrawDockProgress(45, 0, 0, 1, 1); // nothing of the last drawing is left
    EXPECT_EQ(Properties::DockIconpic, first);
}

TEST(DockProgress, SecondDrawingWhileOneRunsDoesNothing)
{
    Properties::IsDrawingDockIcon = false;
    Functions::DrawDockProgress(10, 0, 0, 1, 1);
    const QImage before = Properties::DockIconpic.copy();
    Properties::IsDrawingDockIcon = true;
    Functions::DrawDockProgress(77, 0, 0, 1, 1);
    EXPECT_EQ(Properties::DockIconpic, before);
    EXPECT_TRUE(Properties::IsDrawingDockIcon);
    Properties::IsDrawingDockIcon = false;
}
