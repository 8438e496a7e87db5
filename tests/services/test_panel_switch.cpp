#include "mainwindow/FadeModule.h"
#include "mainwindow/Graphics.h"
#include "mainwindow/MainWindow.h"
#include <QPainter>
#include <QPushButton>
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
    QWidget *picture = w->frontscreenCanvas11;
    QWidget *instructions = w->frontscreenCanvas21;
    const QWidget *page = instructions->parentWidget();
    // Before the window is first shown, below its minimum height.
    sizeWindow(1000, 301);
    Functions::updateHomeScreen();
    EXPECT_EQ(instructions->y(), -9); // -9.5 cut toward zero, not -10
    w->show();

    // Wide enough: the designed places, the instructions 100 right of the picture.
    sizeWindow(1600, 800);
    waitMs(20);
    Functions::updateHomeScreen();
    EXPECT_EQ(picture->x(), 266); // 266.67
    EXPECT_EQ(picture->size(), QSize(400, 400));
    EXPECT_EQ(instructions->pos(), QPoint(766, 240));

    // Down to the minimum size nothing is cut or overlaps: the instructions stay
    // inside the page, the picture gives way, the button sits inside its canvas.
    for (const QSize size : {QSize(1200, 800), QSize(1000, 800), QSize(950, 500)}) {
        sizeWindow(size.width(), size.height());
        waitMs(20);
        Functions::updateHomeScreen();
        const QRect text = instructions->geometry();
        EXPECT_GE(text.left(), 0) << size.width();
        EXPECT_LE(text.right(), page->width() - 1) << size.width();
        EXPECT_LE(text.bottom(), page->height() - 1) << size.width();
        EXPECT_LE(picture->geometry().right() + 20, text.left()) << size.width();
        EXPECT_TRUE(instructions->rect().contains(w->ChooseFFmpegPushButton->geometry())) << size.width();
    }

    // The drawn lines fit the canvas: nothing is painted past its right edge.
    QImage wide(instructions->width() + 300, instructions->height(), QImage::Format_ARGB32);
    wide.fill(Qt::transparent);
    {
        QPainter p(&wide);
        Graphics g(p, wide.width(), wide.height());
        w->frontscreenCanvas21_Paint(g);
    }
    int rightmost = -1;
    for (int y = 0; y < wide.height(); ++y)
        for (int x = wide.width() - 1; x > rightmost; --x)
            if (qAlpha(wide.pixel(x, y)) != 0)
                rightmost = x;
    EXPECT_GT(rightmost, 100);
    EXPECT_LT(rightmost, instructions->width());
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
