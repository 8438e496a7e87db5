#pragma once
#include <QMainWindow>

// The application's single main window, reached through MainWindow::instance().
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static MainWindow *instance();     // made on first use
    static bool exists();              // without making it

    QWidget *BatchListBox = nullptr;    // the batch list control

private:
    MainWindow();
};
