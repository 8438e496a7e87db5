#include "command/BuildInputs.h"
#include "tools/PreviewHooks.h"
#include "tools/TimeSelector.h"
#include "tools/TimeSlidePreview.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class PreviewControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreviewHooks::PreviewUpdate = [this] { ++updates; };
        PreviewHooks::scrubMode = [this] { return scrub; };
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    }
    void TearDown() override { Hooks::clear(PreviewHooks::table()); }

    QString start() const { return control.TextFieldStartTime->curDate().text(); }

    int updates = 0;
    bool scrub = false;
    TimeSlidePreview control;
};

} // namespace

TEST_F(PreviewControl, DragsGiveStartTimes)
{
    control.Initialise(QStringLiteral("00:10:00.00"));
    EXPECT_EQ(control.slide.breedte, 427);
    EXPECT_EQ(control.slide.totalPlayTimeSeconds, 600);
    EXPECT_EQ(updates, 1);
    QWidget *canvas = control.SliderCanvas;
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(2, 30));
    for (auto [x, time] : {std::pair{1, "00:00:01"}, {213, "00:04:59"}, {426, "00:09:58"}, {427, "00:10:00"}}) {
        QTest::mouseMove(canvas, QPoint(x, 30));
        EXPECT_EQ(start(), QString::fromLatin1(time)) << x;
    }
    EXPECT_EQ(updates, 1);  // Scrub Mode off: no pictures while dragging
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(427, 30));
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(EncodeFunctions::previewParameters.startMinute, 10);
    EXPECT_EQ(EncodeFunctions::previewParameters.startHour, 0);
}

TEST_F(PreviewControl, ClickThatMovesNothingKeepsTheStart)
{
    control.Initialise(QStringLiteral("00:00:03.00"));
    control.TextFieldStartTime->setCurDate(TimeValue{1});
    control.updateSlider();
    QTest::mouseClick(control.SliderCanvas, Qt::LeftButton, {}, QPoint(300, 30));
    EXPECT_EQ(start(), QStringLiteral("00:00:01"));
    EXPECT_EQ(EncodeFunctions::previewParameters.startSecond, 1);
}

TEST_F(PreviewControl, LengthArrowsStayWithinOneToFiftyNine)
{
    control.Initialise(QStringLiteral("01:02:03.99"));
    EXPECT_EQ(control.slide.totalPlayTimeSeconds, 3723);
    QToolButton *up = control.UpDownArrows3->up;
    QToolButton *down = control.UpDownArrows3->down;
    control.TextFieldLength->setText(QStringLiteral("03"));
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(control.TextFieldLength->text(), QStringLiteral("04"));
    EXPECT_EQ(EncodeFunctions::previewParameters.lengthText, QStringLiteral("04"));
    control.TextFieldLength->setText(QStringLiteral("59"));
    const int before = updates;
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(control.TextFieldLength->text(), QStringLiteral("59"));
    EXPECT_EQ(updates, before);
    control.TextFieldLength->setText(QStringLiteral("01"));
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(control.TextFieldLength->text(), QStringLiteral("01"));
    // A second Initialise keeps the length.
    control.TextFieldLength->setText(QStringLiteral("07"));
    control.Initialise(QStringLiteral("00:00:30.00"));
    EXPECT_EQ(control.TextFieldLength->text(), QStringLiteral("07"));
    EXPECT_EQ(control.slide.stopPunt, 427);
}

TEST_F(PreviewControl, ScrubModeUpdatesOnEveryDragEvent)
{
    scrub = true;
    control.Initialise(QStringLiteral("00:01:00.00"));
    QWidget *canvas = control.SliderCanvas;
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(2, 30));
    for (int x = 10; x <= 50; x += 10)
        QTest::mouseMove(canvas, QPoint(x, 30));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_EQ(updates, 1 + 5 + 1);  // opening, each drag event, the release's updateTimers
}
