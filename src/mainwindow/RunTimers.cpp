// The timers that start queued items, repaint progress and carry deferred work.
#include "mainwindow/MainWindow.h"
#include "mainwindow/WindowCalls.h"
#include "platform/LauncherProgress.h"

#include <QThread>

#include <cmath>

namespace {

bool g_dockShown = false;

void resetDockIcon()
{
    if (!g_dockShown)
        return;
    g_dockShown = false;
    LauncherProgress::reset();
}

void drawDockProgress(qint64 progress, qint64 active, qint64 items)
{
    g_dockShown = true;
    if (Neighbours::DrawDockProgress) {
        Neighbours::DrawDockProgress(progress, active, items);
        return;
    }
    const qint64 pct = active == 0 ? 0 : std::clamp<qint64>(qint64(std::trunc(double(progress) / double(active))), 0, 99);
    LauncherProgress::show(double(pct) / 100.0, items > 1 ? int(active) : 0);
}

void repeating(QTimer *t)
{
    t->setSingleShot(false);
    t->start();
}

} // namespace

void MainWindow::BatchHandlerTimer_Action()
{
    // A row's slide only delays drawing; queued jobs start whatever animates.
    BatchHandlerTimer->setInterval(1000);
    BatchHandlerTimer->stop();

    // Every free slot is filled in this one pass, in list order.
    qint64 active = 0;
    for (qsizetype i = 0; i < Properties::batchList.size(); ++i) {
        const std::shared_ptr<batchObject> item = Properties::batchList.at(i);
        // An item whose job already runs (a preview or merge started it) is never started twice.
        if (item->status.load() == 1 && !item->IsConverting.load() && Neighbours::startJob
            && Properties::BatchThreadCounter.load() <= WindowCalls::maxBatchThreadsRow()) {
            Properties::BatchThreadCounter += 1;
            Neighbours::startJob(i);
            WindowCalls::updateStatusDisplay();
        }
        const qint64 status = item->status.load();
        if (status == 1 || status == 2)
            ++active;
        // No yield per item: the jobs run on threads of their own, and on a busy
        // machine each yield can hold the main thread, and every job's end, for
        // a whole time slice.
    }

    if (active > 0) {
        if (!ProgressUpdateTimer->isActive())
            repeating(ProgressUpdateTimer);
    } else {
        ProgressUpdateTimer->stop();
        resetDockIcon();
    }
    updateKeepAwake();
    repeating(BatchHandlerTimer);
}

void MainWindow::dispatchNow()
{
    // Queued: the caller is a job's completion, which should end before new jobs start.
    QMetaObject::invokeMethod(this, &MainWindow::BatchHandlerTimer_Action, Qt::QueuedConnection);
}

void MainWindow::ProgressUpdateTimer_Action()
{
    if (Properties::isAnimating)
        return;
    ProgressUpdateTimer->stop();
    if (Properties::batchList.isEmpty()) {
        repeating(ProgressUpdateTimer);
        return;
    }
    BatchListBox->InvalidateRect(QRect(int(Properties::inspring), 0, 400, BatchListBox->viewport()->height()));
    if (!WindowCalls::showDockIconProgress()) {
        repeating(ProgressUpdateTimer);
        return;
    }
    qint64 active = 0, progress = 0;
    for (qsizetype i = 0; i < Properties::batchList.size(); ++i) {
        const std::shared_ptr<batchObject> item = Properties::batchList.at(i);
        if (item->status.load() == 1)
            ++active;
        if (item->IsConverting.load()) {
            ++active;
            double p = item->Encoding_Progress.load();
            if (!std::isfinite(p))
                p = 99;  // an unknown total shows as nearly done, as the row does
            progress = qint64(std::trunc(double(progress) + p));
        }
    }
    drawDockProgress(progress, active, Properties::batchList.size());
    repeating(ProgressUpdateTimer);
}

void MainWindow::StartEncodingTimer_Action()
{
    StartEncodingTimer->stop();
    WindowCalls::startEncoding(Properties::selectedBatch);
}

void MainWindow::StartProcesDroppedFiles_Action()
{
    StartProcesDroppedFiles->stop();
    if (Neighbours::ProcesDroppedFiles)
        Neighbours::ProcesDroppedFiles();
}

void MainWindow::OpenDocumentTimer_Action()
{
    OpenDocumentTimer->stop();
    Properties::bestanden.clear();
    // Without an ffmpeg the files are kept for when one is installed, unless
    // they offer one themselves.
    const auto offersFFmpeg = [] {
        for (const FileRef &file : std::as_const(Properties::globalFolderItem))
            if (Neighbours::looksLikeFFmpeg && Neighbours::looksLikeFFmpeg(file))
                return true;
        return false;
    };
    if (!Properties::FFmpegPath.get() && !offersFFmpeg()) {
        WindowCalls::showNoFFmpegWindow();
        return;
    }
    for (qsizetype i = 0; i < Properties::globalFolderItem.size(); ++i) {
        if (Properties::globalFolderItem.at(i))
            Properties::bestanden.append(Properties::globalFolderItem.at(i));
        QThread::yieldCurrentThread();
    }
    Properties::globalFolderItem.clear();
    if (Neighbours::ProcesDroppedFiles)
        Neighbours::ProcesDroppedFiles();
}
