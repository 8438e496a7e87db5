// What the main toolbar's items do when clicked.
#include "platform/FlagScope.h"
#include "app/AppHooks.h"
#include "app/NSToolbarMain.h"
#include "engine/JobStarters.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "model/ItemCopies.h"
#include "model/Properties.h"
#include "model/QueueQueries.h"
#include "model/batchObject.h"
#include "platform/ChildProcesses.h"
#include "services/ListDisplay.h"
#include "services/PanelSwitch.h"

#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

namespace {

bool hasFFmpeg() { return Properties::FFmpegPath.get() != nullptr; }

// Commands that need ffmpeg open the missing-ffmpeg window instead.
bool requireFFmpeg()
{
    if (hasFFmpeg())
        return true;
    Hooks::call(Neighbours::showNoFFmpegWindow);
    return false;
}

void alert(const QString &text)
{
    QMessageBox::warning(MainWindow::instance(), QString(), text);
}

// A pane or window this build does not have: said once, and nothing is
// prepared for it (no lock on the batch, no page turned to an empty pane).
template <class Hook>
bool offered(const Hook &hook, const QString &what)
{
    if (hook)
        return true;
    alert(what + QStringLiteral(" is not available in this version of Morvane."));
    return false;
}

void stopTimer(const TimerPtr &timer)
{
    if (timer)
        timer->stop();
}

void selectBatchRow(qint64 row)
{
    ListBoxNSScroll *list = MainWindow::instance()->BatchListBox;
    if (QTreeWidgetItem *item = list->topLevelItem(int(row))) {
        list->clearSelection();
        item->setSelected(true);
        list->setCurrentItem(item);
    }
}

} // namespace

void NSToolbarAddSegment::Event_Action()
{
    Hooks::call(Neighbours::AddFiles);
}

void NSToolbarRemoveButton::Event_Action()
{
    if (Properties::batchList.isEmpty())
        return;
    if (Functions::checkIfEncoding()) {
        alert(QStringLiteral("Encoding is in progress.\n\n"
                             "You cannot remove batchfiles when encoding is in progress.\n"
                             "Please wait until encoding is finished or cancel converting first."));
        return;
    }
    for (qsizetype i = Properties::batchList.size() - 1; i >= 0; --i) {
        const std::shared_ptr<batchObject> item = Properties::batchList.at(i);
        if (item) {
            // Nothing of a removed item may stay on screen or keep ticking.
            if (!item->newTerminalWindows.isNull())
                AppHooks::call(AppHooks::closeTerminalWindow, *item);
            stopTimer(item->mTimerAnim);
            stopTimer(item->mTimerAnim1);
            stopTimer(item->mTimerProgressAnim);
            stopTimer(item->mTimerProgressAnim1);
        }
        Properties::batchList.removeAt(i);
    }
    MainWindow *w = MainWindow::instance();
    Functions::populateBatchListbox();
    w->BatchListBox->viewport()->update();
    if (w->BatchListBox->ListCount() == 0) {
        Functions::FadeAndChangePanel(1);
        w->ClickedRow = -1;
        Properties::selectedBatch = -1;
    }
    Functions::populateSettingsListbox();
    Functions::updateStatusDisplay();
    w->BatchListBox->setScrollPosition(0);
}

void NSToolbarConvertSegment::Event_Action()
{
    if (!requireFFmpeg())
        return;
    const int segment = selectedSegment();
    if (segment == 0) {
        const bool encoding = Functions::checkIfEncoding();
        if (encoding && Properties::isPaused)
            resume();  // a stopped ffmpeg cannot read the request to quit
        else if (!encoding)
            clearPausedWhenIdle();
        for (qsizetype i = 0; i < Properties::batchList.size(); ++i) {
            const std::shared_ptr<batchObject> item = Properties::batchList.at(i);
            if (!item)
                continue;
            switch (item->status.load()) {
            case 1:
                item->status = 0;
                break;
            case 2:
                item->status = 3;
                break;
            default:
                if (!encoding && EncodeFunctions::startEncoding)
                    EncodeFunctions::startEncoding(i);
                break;
            }
        }
        return;
    }
    if (segment != 1)
        return;
    if (!Functions::checkIfEncoding()) {
        clearPausedWhenIdle();
        return;
    }
    if (!Properties::isPaused) {
        setSegmentPicture(1, QStringLiteral("Playdark.pdf"), {20, 20});
        ChildProcesses::pauseAll();
        Properties::isPaused = true;
    } else {
        resume();
    }
}

void NSToolbarConvertSegment::resume()
{
    setSegmentPicture(1, QStringLiteral("Pausedark.pdf"), {18, 16});
    ChildProcesses::resumeAll();
    Properties::isPaused = false;
}

void NSToolbarConvertSegment::clearPausedWhenIdle()
{
    if (Properties::isPaused && !Functions::checkIfEncoding())
        resume();
}

void NSToolbarPlayButton::Event_Action()
{
    if (!requireFFmpeg())
        return;
    const QString text = AppHooks::call(AppHooks::GetFFmpegInfo, false);
    AppHooks::call(AppHooks::showFFmpegInfoSheet, text);
}

void NSToolbarMergeButton::Event_Action()
{
    if (!requireFFmpeg())
        return;
    if (Properties::batchList.isEmpty() || Functions::checkIfEncoding())
        return;
    if (Properties::batchList.size() < 2) {
        alert(QStringLiteral("Merging needs at least 2 batch files.\n\nAdd more files and try again."));
        return;
    }
    if (!offered(AppHooks::readyMergePane, QStringLiteral("Merging")))
        return;
    MainWindow *w = MainWindow::instance();
    Functions::keepPaneSettings(Properties::batchList.at(0));
    Properties::isMakeISOorMerging = true;
    Properties::selectedBatch = 0;
    w->ClickedRow = 0;
    AppHooks::call(AppHooks::showSettingsListPage);
    selectBatchRow(0);
    {
        const FlagScope loading(Properties::dontChange);
        const auto &first = Properties::batchList.at(Properties::selectedBatch);
        Hooks::call(Neighbours::setWindow, first ? first->EncodeContainer : QString(), qint64(0));
        Functions::populateBatchListbox();
    }
    // Refilling the list dropped the selection.
    selectBatchRow(Properties::selectedBatch);
    w->ClickedRow = Properties::selectedBatch;
    w->BatchListBox->viewport()->update();
    AppHooks::call(AppHooks::checkContainerSettings);
    AppHooks::call(AppHooks::ScannenBatchfiles);
    AppHooks::call(AppHooks::readyMergePane);
    MainToolbar()->setAuthoringItemsEnabled(false);
    AppHooks::call(AppHooks::ChangePanel, qint64(1));
}

void NSToolbarMakeISOButton::Event_Action()
{
    if (!requireFFmpeg() || !offered(AppHooks::createDVDISO, QStringLiteral("Making a disc image")))
        return;
    AppHooks::call(AppHooks::createDVDISO);
}

void NSToolbarImageButton::Event_Action()
{
    if (!requireFFmpeg())
        return;
    if (Properties::batchList.isEmpty() || Functions::checkIfEncoding())
        return;
    if (!offered(AppHooks::showWindowMTI, QStringLiteral("Exporting to images")))
        return;
    AppHooks::call(AppHooks::showWindowMTI);
}

void NSToolbarImagetoMovButton::Event_Action()
{
    if (Functions::checkIfEncoding())
        return;
    if (!requireFFmpeg())
        return;
    if (Properties::batchList.size() != 2) {
        alert(QStringLiteral("Initialising error.\n\nPlease add the first and last image file."));
        return;
    }
    if (!offered(AppHooks::initialiseIMT, QStringLiteral("Images to movie")))
        return;
    Properties::selectedBatch = 0;
    MainWindow::instance()->ClickedRow = 0;
    selectBatchRow(0);
    AppHooks::call(AppHooks::initialiseIMT);
    AppHooks::call(AppHooks::ChangePanel, qint64(3));
}

void NSToolbarExtractSubsButton::Event_Action()
{
    if (offered(AppHooks::extractSubtitles, QStringLiteral("Extracting subtitles")))
        AppHooks::call(AppHooks::extractSubtitles);
}

void NSToolbarWatchButton::Event_Action()
{
    if (offered(AppHooks::watchFolder, QStringLiteral("Watch folders")))
        AppHooks::call(AppHooks::watchFolder);
}
