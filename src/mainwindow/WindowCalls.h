#pragma once
#include "engine/JobStarters.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

// The window's calls into its neighbours: the installed routine when there is
// one, else the window's plain version.
namespace WindowCalls {

// A drag that brings local files (the drop router sorts out what they are).
inline bool carriesFile(const QMimeData *drag)
{
    if (!drag || !drag->hasUrls())
        return false;
    const QList<QUrl> urls = drag->urls();
    return !urls.isEmpty() && urls.first().isLocalFile();
}

inline bool populateBatchListbox()
{
    return Neighbours::populateBatchListbox ? Neighbours::populateBatchListbox()
                                            : MainWindow::instance()->populateBatchListbox();
}

inline bool populateSettingsListbox()
{
    if (Neighbours::populateSettingsListbox)
        return Neighbours::populateSettingsListbox();
    MainWindow::instance()->SettingsListbox->Invalidate();
    return false;
}

inline void updateStatusDisplay()
{
    if (Neighbours::updateStatusDisplay)
        Neighbours::updateStatusDisplay();
    else
        MainWindow::instance()->updateStatusDisplay();
}

inline void FadeAndChangePanel(qint64 page)
{
    if (Neighbours::FadeAndChangePanel)
        Neighbours::FadeAndChangePanel(page);
    else
        MainWindow::instance()->FadeAndChangePanel(page);
}

inline void updateHomeScreen()
{
    if (Neighbours::updateHomeScreen)
        Neighbours::updateHomeScreen();
    else
        MainWindow::instance()->updateHomeScreen();
}

inline void RevealInFinder(const FileRef &file)
{
    if (Neighbours::RevealInFinder) {
        Neighbours::RevealInFinder(file);
        return;
    }
    if (file && file->exists())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file->nativePath()).absolutePath()));
}

inline qint64 maxBatchThreadsRow()
{
    return Neighbours::PrefMaxBatchThreads ? Neighbours::PrefMaxBatchThreads() : 0;
}

inline bool showDockIconProgress()
{
    return Neighbours::PrefShowDockIconProgress ? Neighbours::PrefShowDockIconProgress() : true;
}

inline bool previewOrTrimmingVisible()
{
    return (Neighbours::previewVisible && Neighbours::previewVisible())
        || (Neighbours::trimmingVisible && Neighbours::trimmingVisible());
}

inline bool settingsWindowVisible()
{
    return Neighbours::settingsWindowVisible && Neighbours::settingsWindowVisible();
}

inline void hideSettingsWindow()
{
    if (Neighbours::hideSettingsWindow)
        Neighbours::hideSettingsWindow();
}

inline void closeSettingsWindow()
{
    if (Neighbours::closeSettingsWindow)
        Neighbours::closeSettingsWindow();
    else
        hideSettingsWindow();
}

inline void showNoFFmpegWindow()
{
    if (Neighbours::showNoFFmpegWindow)
        Neighbours::showNoFFmpegWindow();
}

// The conversion starter; without one the item is queued (status 1) and the
// dispatch timer armed at 10 ms.
inline void startEncoding(qint64 index)
{
    if (EncodeFunctions::startEncoding) {
        EncodeFunctions::startEncoding(index);
        return;
    }
    if (index < 0 || index >= Properties::batchList.size())
        return;
    auto &item = Properties::batchList[index];
    item->status = 1;
    item->EncodeTerminalOutput.clear();
    updateStatusDisplay();
    MainWindow *w = MainWindow::instance();
    w->BatchListBox->InvalidateCell(int(index), 0);
    w->BatchHandlerTimer->setInterval(10);
    w->BatchHandlerTimer->setSingleShot(false);
    w->BatchHandlerTimer->start();
}

} // namespace WindowCalls
