#include "tools/TimeCore.h"

#include <gtest/gtest.h>

namespace {

QString shown(const SelectorCore &s)
{
    return s.fields[0] + u':' + s.fields[1] + u':' + s.fields[2] + u'.' + s.fields[3];
}

SelectorCore at(qint64 h, qint64 m, qint64 sec, qint64 lo, qint64 hi, qint64 box)
{
    SelectorCore s;
    s.minDate = {lo};
    s.maxDate = {hi};
    s.setCurDate(TimeValue::of(h, m, sec));
    s.updateData();
    s.SelectedBox = box;
    return s;
}

} // namespace

TEST(TimeValue, CarriesAndCompares)
{
    EXPECT_EQ(TimeValue::of(24, 59, 59).seconds, kOpeningMaximum);
    EXPECT_EQ(TimeValue{kOpeningMaximum}.hour(), 0);
    EXPECT_EQ(TimeValue::of(0, 0, -1).second(), 59);
    EXPECT_EQ(TimeValue::of(1, 2, 3).text(), QStringLiteral("01:02:03"));
    EXPECT_LT(TimeValue::of(23, 59, 59), TimeValue::of(24, 0, 0));
}

TEST(SelectorCore, OpensAtMidnightWithTheWholeDay)
{
    SelectorCore s;
    EXPECT_EQ(shown(s), QStringLiteral("00:00:00.00"));
    EXPECT_EQ(s.curDate().seconds, 0);
    EXPECT_EQ(s.maxDate.seconds, kOpeningMaximum);
    EXPECT_EQ(s.SelectedBox, 0);
}

TEST(SelectorCore, StepsHoldTheLimitsAndWrap)
{
    struct Case
    {
        qint64 h, m, sec, lo, hi, box;
        int delta;
        const char *after;
    };
    const Case cases[] = {
        {1, 59, 30, 0, 9000, 2, +1, "01:00:30.00"},    // minute wraps, hour stays
        {2, 10, 0, 0, 9000, 1, +1, "02:10:00.00"},     // hour refused at the limit's hour
        {2, 29, 59, 0, 9000, 3, +1, "02:29:00.00"},    // equal to the limit: its second
        {23, 10, 0, 0, kOpeningMaximum, 1, +1, "00:10:00.00"},  // hour 24 is the next day
        {0, 10, 0, 0, kOpeningMaximum, 1, -1, "00:10:00.00"},   // below the minimum
        {0, 0, 5, 0, 600, 4, -1, "00:00:05.00"},       // frames never go below 00
    };
    for (const Case &c : cases) {
        SelectorCore s = at(c.h, c.m, c.sec, c.lo, c.hi, c.box);
        EXPECT_TRUE(s.step(c.delta));
        EXPECT_EQ(shown(s), QString::fromLatin1(c.after)) << c.h << ':' << c.m << ':' << c.sec;
    }
    SelectorCore next = at(23, 10, 0, 0, kOpeningMaximum, 1);
    next.step(+1);
    EXPECT_EQ(next.curDate().seconds, 87000);  // the following day, still within the limit
}

TEST(SelectorCore, NoChosenFieldStepsNothing)
{
    SelectorCore s = at(0, 1, 0, 0, 600, 0);
    EXPECT_FALSE(s.step(+1));
    EXPECT_EQ(shown(s), QStringLiteral("00:01:00.00"));
}

TEST(SelectorCore, FramesRule)
{
    SelectorCore s;
    s.write(SelectorCore::Frames, QStringLiteral("100"));
    EXPECT_EQ(s.fields[3], QStringLiteral("00"));
    s.write(SelectorCore::Frames, QStringLiteral("7"));
    EXPECT_EQ(s.fields[3], QStringLiteral("07"));
    s.SelectedBox = 4;
    s.write(SelectorCore::Frames, QStringLiteral("99"));
    s.step(+1);
    EXPECT_EQ(s.fields[3], QStringLiteral("00"));
    s.setFrame(5);
    s.step(+1);
    EXPECT_EQ(s.Frame(), 5);  // stepping changes the text only
}

TEST(SelectorCore, EqualToALimitFailsItsCheck)
{
    SelectorCore s = at(0, 10, 0, 600, 900, 0);
    EXPECT_FALSE(s.checkMinDateLimits());
    s.setCurDate(TimeValue{900});
    EXPECT_FALSE(s.checkMaxDateLimits());
    EXPECT_TRUE(at(0, 12, 0, 600, 900, 0).checkMaxDateLimits());
}

TEST(SlideCore, PositionsToSeconds)
{
    SlideCore s;
    s.breedte = 595;
    s.totalPlayTimeSeconds = 60;
    EXPECT_EQ(s.secondsAt(102), 10);
    EXPECT_EQ(s.secondsAt(207), 20);
    EXPECT_EQ(qRound64(s.secondsExact(207) - s.secondsExact(102)), 11);
    EXPECT_EQ(s.secondsAt(595), 60);
    EXPECT_EQ(s.secondsAt(-20), 0);
    EXPECT_EQ(s.secondsAt(700), 60);
    // A handle placed from a whole second reads back as that second.
    s.totalPlayTimeSeconds = 605;
    for (qint64 sec : {10, 99, 301, 604})
        EXPECT_EQ(s.secondsAt(s.positionOf(sec)), sec) << sec;
    SlideCore empty;
    EXPECT_EQ(empty.secondsAt(100), 0);  // nothing set up: no NaN
    EXPECT_EQ(empty.positionOf(5), 0);
}

TEST(SlideCore, HitTestsAndDragClamps)
{
    SlideCore s;
    s.breedte = 595;
    s.stopPunt = 595;
    s.startPunt = 100;
    EXPECT_EQ(s.hitTest(100), SlideCore::None);
    EXPECT_EQ(s.hitTest(101), SlideCore::Start);
    EXPECT_EQ(s.hitTest(104), SlideCore::Start);
    EXPECT_EQ(s.hitTest(105), SlideCore::None);
    EXPECT_EQ(s.hitTest(590), SlideCore::None);
    EXPECT_EQ(s.hitTest(591), SlideCore::Stop);
    EXPECT_EQ(s.hitTest(595), SlideCore::None);

    s.press(102);
    ASSERT_TRUE(s.isDraggingStart);
    EXPECT_EQ(s.LeftOrRight, 0);
    s.drag(-30);
    EXPECT_EQ(s.startPunt, 0);
    s.drag(590);
    EXPECT_EQ(s.startPunt, 585);  // ten pixels before the stop
    s.release();
    s.startPunt = 100;
    s.press(593);
    ASSERT_TRUE(s.isDraggingStop);
    EXPECT_EQ(s.LeftOrRight, 1);
    s.drag(900);
    EXPECT_EQ(s.stopPunt, 595);
    s.drag(50);
    EXPECT_EQ(s.stopPunt, 110);
    // Near the start the gap gives way rather than leave the track.
    s.release();
    s.stopPunt = 4;
    s.startPunt = 0;
    s.isDraggingStart = true;
    s.drag(2);
    EXPECT_GE(s.startPunt, 0);
    EXPECT_LE(s.startPunt, s.stopPunt);
}

TEST(SlideCore, PaintSteps)
{
    SlideCore s;
    s.breedte = 595;
    s.stopPunt = 595;
    const QList<PaintStep> steps = slidePaintSteps(s, 596, 60);
    ASSERT_EQ(steps.size(), 6);
    EXPECT_EQ(steps[0].rect, QRect(0, 0, 596, 60));
    EXPECT_EQ(steps[1].rect, QRect(0, 0, 595, 60));  // the range ends at column 594
    EXPECT_EQ(steps[2].rgb, 0xFAFAFFu);
    EXPECT_EQ(steps[4].rect, QRect(590, 0, 5, 60));
    EXPECT_EQ(steps[5].rect, QRect(591, 28, 3, 3));
}

TEST(TrimSeek, TextsForBothSides)
{
    EXPECT_EQ(startSeek(QStringLiteral("00:01:05"), QStringLiteral("12")), QStringLiteral("00:01:05.12"));
    EXPECT_EQ(endSeek(QStringLiteral("00:01:05"), QStringLiteral("00:00:30"), QStringLiteral("07")),
              QStringLiteral("95.07"));
    EXPECT_EQ(startSeek(QStringLiteral("00:00:01"), QStringLiteral("5")), QStringLiteral("00:00:01.5"));
    EXPECT_EQ(startSeek(QStringLiteral("00:00:01"), QString()), QStringLiteral("00:00:01."));
    // Junk in a stored field never becomes an option.
    EXPECT_EQ(startSeek(QStringLiteral("-i /etc"), QStringLiteral("1 -y")), QStringLiteral("00:00:00.1"));
    const QStringList args = thumbnailArguments(QStringLiteral("1.00"), QStringLiteral("/a b.mov"), QStringLiteral("/t.jpg"));
    EXPECT_EQ(args.join(u' '), QStringLiteral("-ss 1.00 -i /a b.mov -r 1 -q:v 12 -vf scale=280:-1 -vframes 1 -f image2 -an -y /t.jpg"));
}
