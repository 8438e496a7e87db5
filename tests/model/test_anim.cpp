#include "test_item_fixture.h"

#include "mainwindow/MainWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTimer>

namespace {

// Collects the areas the batch list repaints.
class PaintRecorder : public QObject
{
public:
    QRegion painted;
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(e)->region();
            ++paints;
        }
        return false;
    }
};

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

struct Tick
{
    qint64 pos;
    bool animating;
};

struct SlideCase
{
    const char *name;
    bool slideIn;
    qint64 start;
    std::vector<Tick> ticks; // after each tick; the last one stops the timer
};

void PrintTo(const SlideCase &c, std::ostream *os) { *os << c.name; }

class ProgressSlide : public ModelTest, public ::testing::WithParamInterface<SlideCase>
{
protected:
    void SetUp() override
    {
        MainWindow *w = MainWindow::instance();
        w->show();
        settle();
    }
};

} // namespace

TEST_P(ProgressSlide, TickSequence)
{
    const SlideCase &c = GetParam();
    batchObject item;
    item.AnimInitialise();
    item.AnimationProgressPos = c.start;
    QTimer *timer = c.slideIn ? item.mTimerProgressAnim.get() : item.mTimerProgressAnim1.get();
    timer->start(); // a job controller switches it to repeating
    timer->stop();  // and the test drives the ticks itself
    for (size_t i = 0; i < c.ticks.size(); ++i) {
        timer->start();
        if (c.slideIn)
            item.TimerProgressAnim(timer);
        else
            item.TimerProgressAnim1(timer);
        SCOPED_TRACE(testing::Message() << "tick " << i + 1);
        EXPECT_EQ(item.AnimationProgressPos, c.ticks[i].pos);
        EXPECT_EQ(Properties::isAnimating, c.ticks[i].animating);
        EXPECT_EQ(Properties::isAnimating1, c.ticks[i].animating);
        const bool last = i + 1 == c.ticks.size();
        EXPECT_EQ(timer->isActive(), !last);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Model, ProgressSlide,
    ::testing::Values(
        SlideCase{"InFromZero", true, 0,
                  {{8, true}, {16, true}, {24, true}, {32, true}, {40, true}, {48, true}, {56, true},
                   {64, true}, {60, false}}},
        SlideCase{"OutFromSixty", false, 60,
                  {{52, true}, {44, true}, {36, true}, {28, true}, {20, true}, {12, true}, {4, true},
                   {-4, true}, {0, false}}},
        SlideCase{"InWhenAlreadyInPlace", true, 60, {{60, false}}},
        SlideCase{"OutWhenNeverSlidIn", false, 0, {{-8, true}, {0, false}}}),
    [](const auto &info) { return std::string(info.param.name); });

using ProgressSlideTimers = ModelTest;

TEST_F(ProgressSlideTimers, SlideRunsToItsEndOnTheItemsOwnTimer)
{
    MainWindow::instance()->show();
    batchObject item;
    item.AnimInitialise();
    item.mTimerProgressAnim->start();
    QElapsedTimer clock;
    clock.start();
    while (item.mTimerProgressAnim->isActive() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(item.mTimerProgressAnim->isActive());
    EXPECT_EQ(item.AnimationProgressPos, 60);
    EXPECT_FALSE(Properties::isAnimating);

    item.mTimerProgressAnim1->start();
    clock.restart();
    while (item.mTimerProgressAnim1->isActive() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(item.mTimerProgressAnim1->isActive());
    EXPECT_EQ(item.AnimationProgressPos, 0);
    EXPECT_FALSE(Properties::isAnimating1);
}

// A job started while the row still slides out (or ended while it slides in):
// the new slide takes over, and the animation flags clear at its end.
TEST_F(ProgressSlideTimers, ANewSlideReplacesTheRunningOne)
{
    MainWindow::instance()->show();
    for (const bool inFirst : {false, true}) {
        SCOPED_TRACE(inFirst ? "in, then out" : "out, then in");
        batchObject item;
        item.AnimInitialise();
        item.AnimationProgressPos = inFirst ? 0 : 60;
        inFirst ? item.slideProgressIn() : item.slideProgressOut();
        item.TimerProgressAnim();
        item.TimerProgressAnim1();
        inFirst ? item.slideProgressOut() : item.slideProgressIn();
        QTimer *first = inFirst ? item.mTimerProgressAnim.get() : item.mTimerProgressAnim1.get();
        QTimer *second = inFirst ? item.mTimerProgressAnim1.get() : item.mTimerProgressAnim.get();
        EXPECT_FALSE(first->isActive());
        QElapsedTimer clock;
        clock.start();
        while (second->isActive() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_FALSE(second->isActive());
        EXPECT_EQ(item.AnimationProgressPos, inFirst ? 0 : 60);
        EXPECT_FALSE(Properties::isAnimating);
        EXPECT_FALSE(Properties::isAnimating1);
    }
}

TEST_F(ProgressSlideTimers, EachStepRepaintsOnlyTheProgressBand)
{
    MainWindow *w = MainWindow::instance();
    w->show();
    settle();
    ASSERT_NE(w->BatchListBox, nullptr);
    QWidget *list = w->BatchListBox->viewport(); // where the rows are painted
    PaintRecorder recorder;
    list->installEventFilter(&recorder);

    Properties::inspring = 120;
    batchObject item;
    item.AnimInitialise();
    item.TimerProgressAnim();
    settle();
    list->removeEventFilter(&recorder);

    EXPECT_GE(recorder.paints, 1);
    EXPECT_EQ(recorder.painted.boundingRect(), QRect(120, 0, 400, list->height()));
}

TEST_F(ProgressSlideTimers, ASlideWithoutAWindowMakesNone)
{
    delete MainWindow::instance();
    ASSERT_FALSE(MainWindow::exists());
    batchObject item;
    item.AnimInitialise();
    item.TimerProgressAnim();
    item.TimerProgressAnim1();
    EXPECT_FALSE(MainWindow::exists());
}
