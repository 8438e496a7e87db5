#pragma once
#include "app/ListBoxNSScroll.h"

#include <QMainWindow>

class QLabel;
class QStackedWidget;
class QTimer;

// The application's single main window, reached through MainWindow::instance().
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static MainWindow *instance();     // made on first use
    static bool exists();              // without making it

    ListBoxNSScroll *BatchListBox = nullptr;    // the batch list control

    // Outer pages: 0 the batch page, 1 the drop zone, 2 the first-run page.
    QStackedWidget *PagePanel1 = nullptr;
    QWidget *frontscreenCanvas1 = nullptr;   // drop square, page 1
    QWidget *frontscreenCanvas11 = nullptr;  // first-run picture, page 2
    QWidget *frontscreenCanvas21 = nullptr;  // first-run instructions, page 2
    QTimer *TimerFader = nullptr;            // one shot: shows Properties::changetoPage

    // Batch page: status line and the settings pane of the selected item.
    QLabel *filecountLabel = nullptr;
    ListBoxNSScroll *SettingsListbox = nullptr;
    qint64 ClickedRow = -1;                  // selected batch row, -1 for none
    QWidget *AddButtonSettings1 = nullptr;   // add video
    QWidget *AddButtonSettings2 = nullptr;   // add audio
    QWidget *AddButtonSettings3 = nullptr;   // add subtitle
    QWidget *AddButtonSettings4 = nullptr;   // add filter
    QWidget *AddButtonSettings5 = nullptr;   // add metadata
    QWidget *AddButtonSettings6 = nullptr;   // add trimming
    QWidget *AddButtonSettings7 = nullptr;   // add chapters
    QWidget *Canvas2 = nullptr;              // save as user preset
    QWidget *Canvas4 = nullptr;              // terminal window
    QWidget *Canvas5 = nullptr;              // preview
    QWidget *Canvas6 = nullptr;              // media information
    QWidget *Canvas7 = nullptr;              // reveal the source
    QWidget *Canvas8 = nullptr;              // choose the output file

private:
    MainWindow();
    void TimerFader_Action();
};
