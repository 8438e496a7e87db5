#include "authoring/DvdPreparation.h"

#include "app/AppHooks.h"
#include "codecs/CodecSetter.h"
#include "app/NSToolbarMain.h"
#include "authoring/BatchScan.h"
#include "authoring/ContainerControlMakeISO.h"
#include "engine/JobStarters.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "mainwindow/WindowCalls.h"
#include "model/ItemCopies.h"
#include "model/Properties.h"
#include "model/QueueQueries.h"
#include "model/batchObject.h"
#include "platform/FlagScope.h"
#include "platform/Hooks.h"
#include "prefs/WindowPreferences.h"
#include "presets/Presets.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace DvdPreparation {

int standardRow(qint64 region, const QString &sharedFps, int current)
{
    if (region == 1)
        return 0;
    if (region == 2)
        return 2;
    int row = current;
    if (sharedFps.compare(QStringLiteral("25 FPS"), Qt::CaseInsensitive) == 0)
        row = 0;
    if (sharedFps.contains(QStringLiteral("23.9"), Qt::CaseInsensitive))
        row = 1;
    if (sharedFps.contains(QStringLiteral("29.9"), Qt::CaseInsensitive))
        row = 2;
    return row;
}

bool ensureBorderFilter(batchObject &item, int bordersRow, int aspectRow)
{
    if (bordersRow != 1 && bordersRow != 2)
        return false;
    const bool padding = bordersRow == 1;
    const QString kind = padding ? QStringLiteral("Padding") : QStringLiteral("Cropping");
    FilterRef filter;
    for (const FilterRef &f : item.EncodeFilterObjects)
        if (f && f->filterType.compare(kind, Qt::CaseInsensitive) == 0) {
            filter = f;
            break;
        }
    if (!filter) {
        filter = std::make_shared<FilterObject>();
        filter->filterType = kind;
        item.EncodeFilterObjects.append(filter);
    }
    if (aspectRow == 0 || aspectRow == 1) {
        (padding ? filter->PadAutoto196 : filter->CropAutoto196) = aspectRow == 0;
        (padding ? filter->PadAutoto43 : filter->CropAutoto43) = aspectRow == 1;
    }
    return true;
}

namespace {

bool everyItemHasVideo()
{
    for (const auto &item : Properties::batchList)
        if (!item || item->EncodeVideoStreamsObjects.isEmpty())
            return false;
    return true;
}

void selectItemZero(MainWindow *w)
{
    Properties::selectedBatch = 0;
    w->ClickedRow = 0;
    AppHooks::call(AppHooks::showSettingsListPage);
    if (QTreeWidgetItem *row = w->BatchListBox->topLevelItem(0)) {
        w->BatchListBox->clearSelection();
        row->setSelected(true);
        w->BatchListBox->setCurrentItem(row);
    }
}

qint64 dvdRegion()
{
    const QComboBox *region = WindowPreferences::instance()->PrefDVDRegion;
    return region ? region->currentIndex() : 0;
}

} // namespace

bool prepare(ContainerControlMakeISO *pane)
{
    if (!pane || Properties::batchList.isEmpty() || Functions::checkIfEncoding())
        return false;
    // Every item goes into the image, so every item needs a picture.
    if (!everyItemHasVideo()) {
        Hooks::call(JobStarters::hooks().showMessage,
                    QStringLiteral("No video stream found in the batch files.\n\n"
                                   "Please add a file with video and audio streams."));
        return false;
    }
    MainWindow *w = MainWindow::instance();
    Functions::keepPaneSettings(Properties::batchList.first());
    selectItemZero(w);
    {
        const FlagScope loading(Properties::dontChange);
        Hooks::call(Neighbours::setWindow, QStringLiteral("VOB"), qint64(0));
    }
    Functions::UserPresets_Load(QStringLiteral("VOB Container [.vob]"), 1);
    WindowCalls::populateSettingsListbox();
    // Manual bitrate and a single-layer disc's size: shown in the settings
    // window, and written into the item itself, as a control already showing
    // the value signals nothing.
    AppHooks::call(AppHooks::selectSettingsRow, QStringLiteral("VideoBitRatePreset"), qint64(0));
    AppHooks::call(AppHooks::setSettingsControl, setCodecWindows::text("VideoFileSize", "4500"));
    const std::shared_ptr<batchObject> item = Properties::batchList.first();
    if (!item->EncodeVideoStreamsObjects.isEmpty() && item->EncodeVideoStreamsObjects.first())
        item->EncodeVideoStreamsObjects.first()->bitratePreset = 0;
    if (!item->EncodeGeneralObject.isEmpty() && item->EncodeGeneralObject.first())
        item->EncodeGeneralObject.first()->EncodeOption_TargetFileSize = QStringLiteral("4500");
    w->BatchListBox->viewport()->update();
    Properties::isMakeISOorMerging = true;
    Functions::ScannenBatchfiles();

    auto *standard = pane->control<QComboBox>("VideoDVDPALNTSC");
    const auto *fps = w->ContainerControlMerging1->findChild<QLabel *>(QStringLiteral("mergeFPSLabel"));
    {
        // Nothing signals for a row already shown, so the standard is applied here.
        const QSignalBlocker quiet(standard);
        standard->setCurrentIndex(standardRow(dvdRegion(), fps ? fps->text() : QString(), standard->currentIndex()));
    }
    pane->VideoDVDPALNTSC_Change();
    pane->ready();
    MainToolbar()->setAuthoringItemsEnabled(false);
    if (ensureBorderFilter(*item, pane->control<QComboBox>("VideoDVDBorders")->currentIndex(),
                           pane->control<QComboBox>("VideoDVDSARForce")->currentIndex()))
        WindowCalls::populateSettingsListbox();
    AppHooks::call(AppHooks::ChangePanel, qint64(2));
    return true;
}

} // namespace DvdPreparation

void Functions::createDVDISO()
{
    DvdPreparation::prepare(qobject_cast<ContainerControlMakeISO *>(MainWindow::instance()->ContainerControlMakeISO1));
}
