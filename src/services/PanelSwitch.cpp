#include "services/PanelSwitch.h"

#include "mainwindow/FadeModule.h"
#include "mainwindow/MainWindow.h"
#include "model/Properties.h"

#include <QApplication>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>

namespace {
// Halves and sixths are cut toward zero.
int cut(double value) { return int(value); }
} // namespace

namespace Functions {

void FadeAndChangePanel(qint64 page)
{
    MainWindow *w = MainWindow::instance();
    FadeModule::FadeOut(w->PagePanel1);
    Properties::changetoPage = page;
    w->TimerFader->start(); // a later call before it fires only changes the page
}

void updateHomeScreen()
{
    MainWindow *w = MainWindow::instance();
    QWidget *drop = w->frontscreenCanvas1;
    QWidget *picture = w->frontscreenCanvas11;
    QWidget *instructions = w->frontscreenCanvas21;

    // Each step reads the sizes as they are at that moment, so centring uses
    // the size the canvas had before this call.
    drop->move(cut(w->width() * 0.5 - drop->width() * 0.5), drop->y());
    drop->move(drop->x(), cut(w->height() * 0.5 - drop->height() * 0.5 + 20));
    drop->resize(cut(w->height() * 0.5), drop->height());
    drop->resize(drop->width(), drop->width());

    picture->move(cut(w->width() / 6.0), picture->y());
    picture->move(picture->x(), cut(w->height() * 0.5 - picture->height() * 0.5));
    picture->resize(cut(w->height() * 0.5), picture->height());
    picture->resize(picture->width(), picture->width());

    instructions->move(instructions->x(), cut(w->height() * 0.5 - 160));
    instructions->move(picture->x() + picture->width() + 100, instructions->y());
    w->keepFirstRunPageInside();
}

bool checkScrollbarsAllways()
{
    // Styles with overlay scroll bars report them as transient.
    return !QApplication::style()->styleHint(QStyle::SH_ScrollBar_Transient);
}

} // namespace Functions
