// Fills the window's neighbour entries with the program's own routines.
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "mainwindow/FilterMenu.h"
#include "mainwindow/SettingsPane.h"
#include "mainwindow/SubtitleMenu.h"

#include "engine/EngineHooks.h"
#include "engine/JobStarters.h"
#include "intake/AddFiles.h"
#include "intake/DropRouting.h"
#include "intake/FFmpegCheck.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "prefs/Preferences.h"
#include "prefs/WindowPreferences.h"
#include "prefs/WindowSaveUserPreset.h"
#include "services/DockProgress.h"
#include "services/ListDisplay.h"
#include "services/PanelSwitch.h"
#include "services/SystemActions.h"
#include "settings/FilterPageSelector.h"
#include "settings/PageLoaderSlots.h"
#include "settings/PageLoaders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace Neighbours {

using Hooks::fill;

void installProgramRoutines()
{
    fill(startJob, [](qint64 index) {
        if (index < 0 || index >= Properties::batchList.size())
            return;
        JobStarters::JobRequest request;
        request.batchNumber = index;
        JobStarters::startController(Properties::batchList.at(index), request);
    });
    fill(AddFiles, [] { Functions::AddFiles(); });
    // Every routed drop is its own run; a document opened with the program
    // comes through the same entry with Properties::bestanden filled.
    fill(ProcesDroppedFiles, [] { Intake::startProcesDroppedFiles(); });
    fill(ProccesDragItem, [](const QMimeData *drag) {
        QList<FileRef> items;
        for (const QUrl &url : drag->urls())
            if (url.isLocalFile())
                items.append(makeFileRef(url.toLocalFile()));
        Functions::ProccesDragItem(items);
    });
    fill(populateBatchListbox, [] { return Functions::populateBatchListbox(); });
    fill(populateSettingsListbox, [] { return Functions::populateSettingsListbox(); });
    fill(updateStatusDisplay, [] { Functions::updateStatusDisplay(); });
    fill(FadeAndChangePanel, [](qint64 page) { Functions::FadeAndChangePanel(page); });
    fill(RevealInFinder, [](const FileRef &file) { Functions::RevealInFinder(file); });
    fill(RevealNotification, [](const QString &path) { Functions::RevealNotification(path); });
    fill(DrawDockProgress, [](qint64 progress, qint64 active, qint64 items) {
        Functions::DrawDockProgress(progress, 0, 0, active, items);
    });
    fill(CheckUpdate, [](bool manual) {
        // The silent start-up check only when the user wants to be told.
        if (manual || WindowPreferences::instance()->AutoCheckUpdate->isChecked())
            Functions::CheckUpdate(manual);
    });
    fill(Preferences_Load, [] { return Functions::Preferences_Load(); });
    fill(PrefMaxBatchThreads, [] { return qint64(WindowPreferences::instance()->PrefMaxBatchThreads->currentIndex()); });
    fill(PrefShowDockIconProgress, [] { return WindowPreferences::instance()->PrefShowDockIconProgress->isChecked(); });
    fill(PrefStartEncodingSystemsleeps,
         [] { return WindowPreferences::instance()->PrefStartEncodingSystemsleeps->isChecked(); });
    fill(AddFFmpegBinary, [] { Intake::chooseAndInstallFFmpeg(); });
    fill(looksLikeFFmpeg, [](const FileRef &file) { return Intake::looksLikeFFmpeg(file); });
    fill(paintSettingsButton, [](const QString &control, QPainter &p) { SettingsPane::paintButton(control, p); });
    fill(settingsButtonAction, [](const QString &control) { SettingsPane::buttonAction(control); });
    fill(showMenuSubtitles, [](qint64 x, qint64 y) { Functions::showMenuSubtitles(x, y); });
    fill(showFilterMenu, [](qint64 x, qint64 y) { Functions::showMenu(x, y); });
    if (!PageLoaderSlots::showWindowFilter)
        PageLoaderSlots::showWindowFilter = [](qint64 row) { Functions::showWindowFilter(row); };
    if (!PageLoaderSlots::filter)
        PageLoaderSlots::filter = [](qint64 item, qint64 index) { return Functions::Load_WindowFilterOptions(item, index); };
    if (!PageLoaderSlots::advanced)
        PageLoaderSlots::advanced = [](qint64 item, qint64) { return Functions::Load_WindowAdvancedOptions(item); };
    fill(showSaveUserPreset, [](qint64 item) { WindowSaveUserPreset::openFor(item); });
    fill(setPrefOutputFolder, [](const QString &path) { WindowPreferences::instance()->PrefOutputFolder->setText(path); });

    JobStarters::StarterHooks &starters = JobStarters::hooks();
    MainWindow *w = MainWindow::instance();
    fill(starters.wakeBatchHandler, [w] {
        w->BatchHandlerTimer->setInterval(10);
        w->BatchHandlerTimer->setSingleShot(false);
        w->BatchHandlerTimer->start();
    });
    fill(engineHooks().jobSlotFreed, [w] { w->dispatchNow(); });
    fill(starters.invalidateRow, [w](qint64 row) { w->BatchListBox->InvalidateCell(int(row), 0); });
    fill(starters.showBatchPage, [w] { w->PagePanelListboxMergingISO->setValue(0); });
}

} // namespace Neighbours
