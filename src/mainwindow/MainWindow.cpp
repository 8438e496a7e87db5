#include "mainwindow/MainWindow.h"

#include <QPointer>

namespace {
QPointer<MainWindow> g_window;
}

MainWindow *MainWindow::instance()
{
    if (!g_window)
        g_window = new MainWindow();
    return g_window;
}

bool MainWindow::exists() { return !g_window.isNull(); }

MainWindow::MainWindow()
{
    setWindowTitle(QStringLiteral("Morvane"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 640);
    BatchListBox = new QWidget(this);
    setCentralWidget(BatchListBox);
}
