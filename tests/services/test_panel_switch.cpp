#include "mainwindow/FadeModule.h"
#include "mainwindow/MainWindow.h"
#include "model/Properties.h"
#include "services/PanelSwitch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QStyle>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

static void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

namespace {

void sizeWindow(int width, int height)
{
    MainWindow *w = MainWindow::instance();
    w->resize(width, height);
    ASSERT_EQ(w->width(), width);
    ASSERT_EQ(w->height(), height);
}

void waitForFader()
{
    QTimer *timer = MainWindow::instance()->TimerFader;
    QElapsedTimer clock;
    clock.start();
    while (timer->isActive() && clock.elapsed() < 5000)
        waitMs(20);
}

} // namespace

TEST(PanelSwitch, DropSquareIsCentredOnItsEarlierSize)
{
    MainWindow *w = MainWindow::instance();
    QWidget *drop = w->frontscreenCanvas1;

    sizeWindow(1000, 600);
    drop->resize(300, 300);
    Functions::updateHomeScreen();
    EXPECT_EQ(drop->geometry(), QRect(350, 170, 300, 300));

    sizeWindow(1200, 800);
    drop->resize(300, 300);
    Functions::updateHomeScreen();
    EXPECT_EQ(drop->geometry(), QRect(450, 270, 400, 400));
    Functions::updateHomeScreen(); // now centred on the new size
    EXPECT_EQ(drop->geometry(), QRect(400, 220, 400, 400));

    sizeWindow(1001, 600);
    drop->resize(300, 300);
    Functions::updateHomeScreen();
    EXPECT_EQ(drop->x(), 350); // 350.5 cut toward zero
}

TEST(PanelSwitch, FirstRunCanvases)
{
    MainWindow *w = MainWindow::instance();
    sizeWindow(1000, 800);
    Functions::updateHomeScreen();
    EXPECT_EQ(w->frontscreenCanvas11->x(), 166); // 166.67
    EXPECT_EQ(w->frontscreenCanvas11->size(), QSize(400, 400));
    EXPECT_EQ(w->frontscreenCanvas21->pos(), QPoint(666, 240));

    sizeWindow(1000, 301);
    Functions::updateHomeScreen();
    EXPECT_EQ(w->frontscreenCanvas21->y(), -9); // -9.5 cut toward zero, not -10
}

TEST(PanelSwitch, FadeShowsTheLastStoredPage)
{
    MainWindow *w = MainWindow::instance();
    w->PagePanel1->setCurrentIndex(1);

    Functions::FadeAndChangePanel(0);
    EXPECT_EQ(FadeModule::opacity(w->PagePanel1), 0.0);
    EXPECT_EQ(w->PagePanel1->currentIndex(), 1); // not before the timer fires
    Functions::FadeAndChangePanel(2);            // within 500 ms: the later page wins
    EXPECT_EQ(Properties::changetoPage, 2);
    waitForFader();
    EXPECT_EQ(w->PagePanel1->currentIndex(), 2);
    EXPECT_EQ(FadeModule::opacity(w->PagePanel1), 1.0);

    // The page already shown still fades out and in again.
    Functions::FadeAndChangePanel(2);
    EXPECT_EQ(FadeModule::opacity(w->PagePanel1), 0.0);
    EXPECT_TRUE(w->TimerFader->isActive());
    waitForFader();
    EXPECT_EQ(w->PagePanel1->currentIndex(), 2);
    EXPECT_EQ(FadeModule::opacity(w->PagePanel1), 1.0);
}

TEST(PanelSwitch, ScrollBarsAlwaysUnlessTheStyleOverlaysThem)
{
    EXPECT_EQ(Functions::checkScrollbarsAllways(),
              !QApplication::style()->styleHint(QStyle::SH_ScrollBar_Transient));
}
