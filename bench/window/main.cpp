// Times what a user feels of the main window: how long it takes to open, and how
// long a batch of 1,000 items takes to fill, repaint and scroll.
#include "mainwindow/MainWindow.h"
#include "mainwindow/EventListBox.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home; // keep the user's own preferences out of it
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    QApplication app(argc, argv);

    QElapsedTimer t;
    t.start();
    MainWindow *w = MainWindow::instance();
    w->Open();
    w->show();
    QApplication::processEvents();
    const double openMs = t.nsecsElapsed() / 1e6;

    for (int i = 0; i < 1000; ++i) {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = makeFileRef(QStringLiteral("/tmp/source %1.mov").arg(i));
        item->EncodePresetName = QStringLiteral("H264 Main Profile [.mp4]");
        item->VideoResolution = QStringLiteral("1920X1080");
        item->PlayTime = QStringLiteral("00:10:00.00");
        item->status = i % 3;
        item->Encoding_Progress = i % 100;
        Properties::batchList.append(item);
    }
    t.restart();
    w->populateBatchListbox();
    QApplication::processEvents();
    const double fillMs = t.nsecsElapsed() / 1e6;

    // One full repaint of the visible rows, then a scroll through the list.
    std::vector<double> repaint;
    for (int i = 0; i < 20; ++i) {
        t.restart();
        w->BatchListBox->grab();
        repaint.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(repaint.begin(), repaint.end());
    double worstStep = 0;
    t.restart();
    QElapsedTimer step;
    for (int row = 0; row < 1000; row += 10) {
        step.restart();
        w->BatchListBox->setScrollPosition(row);
        w->BatchListBox->viewport()->grab(); // renders even while the drop-zone page covers the list
        worstStep = std::max(worstStep, step.nsecsElapsed() / 1e6);
    }
    const double scrollMs = t.nsecsElapsed() / 1e6;

    std::printf("window open: %.1f ms\n", openMs);
    std::printf("fill 1000 items: %.1f ms\n", fillMs);
    std::printf("repaint visible rows: median %.2f ms\n", repaint[repaint.size() / 2]);
    std::printf("scroll through 1000 items in 100 steps: %.1f ms (worst step %.2f ms)\n", scrollMs, worstStep);
    Properties::batchList.clear();
    return 0;
}
