#include "app/ProgramWiring.h"

#include "app/AppHooks.h"
#include "app/NSToolbarMain.h"
#include "authoring/BatchScan.h"
#include "authoring/ContainerChoice.h"
#include "authoring/DvdPreparation.h"
#include "authoring/MTIJob.h"
#include "authoring/PaneControls.h"
#include "codecs/AudioOnly.h"
#include "codecs/CodecSetter.h"
#include "codecs/ContainerTable.h"
#include "codecs/Dispatch.h"
#include "command/EncodeFunctions.h"
#include "engine/EngineHooks.h"
#include "engine/FFmpegEngine.h"
#include "engine/JobOptions.h"
#include "engine/JobStarters.h"
#include "engine/MainEngine.h"
#include "engine/UnfinishedOutputs.h"
#include "intake/DropRouting.h"
#include "intake/IntakeUi.h"
#include "mainwindow/CodecMenu.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "mainwindow/SummaryPopover.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/ChildProcesses.h"
#include "platform/DesktopServices.h"
#include "platform/DiscBurner.h"
#include "platform/ProgramEnd.h"
#include "prefs/Preferences.h"
#include "prefs/PrefsWiring.h"
#include "prefs/WindowPreferences.h"
#include "presets/Presets.h"
#include "services/ListDisplay.h"
#include "services/SystemActions.h"
#include "settings/WindowSettings.h"
#include "tools/NoFFmpegWindow.h"
#include "tools/PreviewHooks.h"
#include "tools/WindowFFMPGLineEdit.h"
#include "tools/WindowMTI.h"
#include "tools/TerminalWindow.h"
#include "tools/WindowPreview.h"
#include "authoring/ContainerControlIMT.h"
#include "authoring/ContainerControlMakeBLURAY.h"
#include "authoring/ContainerControlMakeISO.h"
#include "authoring/ContainerControlMerging.h"
#include "tools/WindowTrimming.h"
#include "tools/WindowProtection.h"
#include "watch/WatchWiring.h"
#include "update/WindowPellion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

namespace {

using Hooks::fill;

MainWindow *window() { return MainWindow::exists() ? MainWindow::instance() : nullptr; }

void redrawBatchList()
{
    if (MainWindow *w = window())
        w->BatchListBox->Invalidate(true);
}

WindowPreferences *prefs() { return WindowPreferences::instance(); }


// Adding files, with the preferences window, the job starter, the terminal
// windows and the main window's timers behind it.
class ProgramIntakeUi : public IntakeUi
{
public:
    void alert(const QString &text) override { ProgramWiring::showMessage(text); }

    void armStartProcesDroppedFiles() override
    {
        if (MainWindow *w = window())
            w->StartProcesDroppedFiles->start();
        else
            IntakeUi::armStartProcesDroppedFiles();
    }
    void armTimerBugBypass() override
    {
        if (MainWindow *w = window())
            w->TimerBugBypass->start();
    }
    void setOverDropSquare(bool over) override
    {
        if (MainWindow *w = window()) {
            w->overDropSquare = over;
            w->frontscreenCanvas1->Invalidate(true);
        }
    }

    int subsAutoAddingRow() const override { return prefs()->PrefSubsAutoAdding->currentIndex(); }
    QString subsCharsetEncoding() const override { return prefs()->PrefSubsCharsetEncoding->currentText(); }
    bool showMetadataRotateMessage() const override { return prefs()->PrefEditMessageMetadataRotate->isChecked(); }
    bool scaleWindow() const override { return prefs()->PrefScaleWindow->isChecked(); }
    bool startEncodingAfterAddingFiles() const override
    {
        return prefs()->PrefStartEncodingAfterAddingFiles->isChecked();
    }
    void addActiveFFmpegBinary(const QString &name, const QString &plainPath) override
    {
        prefs()->activateExecutable(name, plainPath);
        // "No FFmpeg binary found!" is no longer true.
        if (NoFFmpegWindow::exists())
            NoFFmpegWindow::instance()->close();
    }
};

void installEngineHooks()
{
    EngineHooks &h = engineHooks();
    fill(h.redrawBatchList, redrawBatchList);
    fill(h.redrawSettingsList, [] {
        if (MainWindow *w = window())
            w->SettingsListbox->Invalidate(true);
    });
    fill(h.updateStatusDisplay, [] { Functions::updateStatusDisplay(); });
    fill(h.setConvertControlRunning, [](bool running) {
        NSToolbarConvertSegment *control = MainToolbar()->BtEditor;
        if (running) {
            control->setSegmentPicture(1, QStringLiteral("Pausedark.pdf"), {18, 16});
            control->setSegmentPicture(0, QStringLiteral("stop.png"), {16, 16});
        } else {
            control->setSegmentPicture(0, QStringLiteral("Playdark.pdf"), {20, 20});
            control->clearPausedWhenIdle();
        }
    });
    fill(h.closeSummaryPopover, [] {
        if (MainWindow *w = window(); w && w->popup)
            w->popup->close();
    });

    // An item's terminal window is made when first opened; until then the
    // item keeps the title and the text it shows.
    fill(h.terminalJobStarted, [](batchObject &item, qint64 index, const QString &title) {
        item.TerminalTitle = title;
        if (TerminalWindow *t = item.newTerminalWindows.data()) {
            t->setWindowTitle(title);
            t->TerminalBatchNumber = index;
        }
    });
    fill(h.terminalVisible, [](batchObject &item) {
        return !item.newTerminalWindows.isNull() && item.newTerminalWindows->isVisible();
    });
    fill(h.setTerminalText, [](batchObject &item, const QString &text) {
        if (TerminalWindow *t = item.newTerminalWindows.data())
            t->setText(text);
    });
    fill(h.showErrorWindow, [](const QString &output) { WindowProtection::showOutput(output); });

    fill(h.notify, [](const QString &title, const FileRef &file) {
        if (MainWindow *w = window())
            w->deliver(w->Create(file, title));
    });
    fill(h.revealFile, [](const FileRef &file) { Functions::RevealInFinder(file); });
    fill(h.requestAttention, [] {
        if (MainWindow *w = window())
            QApplication::alert(w);
    });
    fill(h.resetDockIcon, [] { DesktopServices::clearLauncherProgress(); });
    // Two seconds later, through the main window's close (which refuses while
    // anything encodes), so the job's own completion ends first.
    fill(h.quitApplication, [] {
        if (MainWindow *w = window())
            w->QuitFFmpeg->start();
    });
    fill(h.shutDown, [] { Functions::Go_Shut_Down(); });
    fill(h.goToSleep, [] { Functions::Go_To_Sleep(); });
}

void installStarterHooks()
{
    JobStarters::StarterHooks &h = JobStarters::hooks();
    fill(h.closeSettingsAndTrimming, [] {
        if (WindowSettings::exists())
            WindowSettings::instance()->hide();
        if (WindowTrimming::exists())
            WindowTrimming::instance()->hide();
    });
    // The opener clears abortFFmpegEdit and reads it after the modal editor.
    fill(h.showCommandLineEditor, [](qint64 index) {
        WindowFFMPGLineEdit editor(window());
        if (editor.load(index))
            editor.exec();
    });
    fill(h.enableToolbarItems, [] { MainToolbar()->setAuthoringItemsEnabled(true); });
    fill(h.showMessage, ProgramWiring::showMessage);
    fill(EncodeFunctions::startEncoding, [](qint64 index) { JobStarters::startConversion(index); });
}

void installShellHooks()
{
    installIntakeAppHooks();
    fill(AppHooks::showWindowPreferences, [] {
        WindowPreferences *w = WindowPreferences::instance();
        w->show();
        w->raise();
        w->activateWindow();
    });
    fill(AppHooks::armOpenDocumentTimer, [] {
        if (MainWindow *w = window())
            w->OpenDocumentTimer->start();
    });
    fill(AppHooks::ScannenBatchfiles, Functions::ScannenBatchfiles);
    fill(AppHooks::checkContainerSettings, Functions::checkContainerSettings);
    fill(AppHooks::createDVDISO, Functions::createDVDISO);
    EngineHooks &e = engineHooks();
    fill(e.discPanelProgress, [](bool bluRay, qint64 maximum, qint64 value, const QString &elapsed,
                                 const QString &left, const QString &size) {
        MainWindow *w = MainWindow::instance();
        PaneControls::showDiscProgress(bluRay ? w->ContainerControlMakeBLURAY1 : w->ContainerControlMakeISO1, maximum,
                                       value, elapsed, left, size);
    });
    fill(e.imagesPanelProgress, [](qint64 maximum, qint64 frames) {
        PaneControls::showImagesProgress(MainWindow::instance()->ContainerControlIMT1, maximum, frames);
    });
    fill(e.discPanelLeft, [](bool bluRay) {
        MainWindow *w = MainWindow::instance();
        w->PagePanelListboxMergingISO->setValue(0);
        PaneControls::leaveDiscPane(bluRay ? w->ContainerControlMakeBLURAY1 : w->ContainerControlMakeISO1);
        MainToolbar()->setAuthoringItemsEnabled(true);
    });
    fill(e.imagesPanelEnded, [](JobOutcome outcome) {
        MainWindow *w = MainWindow::instance();
        w->PagePanelListboxMergingISO->setValue(0);
        MainToolbar()->setAuthoringItemsEnabled(true);
        PaneControls::leaveImagesPane(w->ContainerControlIMT1, outcome);
    });
    fill(e.burnOffer, [](const FileRef &image) {
        if (PaneControls::checkBox(MainWindow::instance()->ContainerControlMakeISO1, QStringLiteral("VideoDVDWriting"), 11)
                ->isChecked())
            DiscBurner::offer(image->nativePath());
    });
    fill(e.imageSourceEnd, [] { return PaneControls::imageSourceEnd(MainWindow::instance()->ContainerControlIMT1); });
    fill(AppHooks::closeTerminalWindow, [](batchObject &item) {
        if (!item.newTerminalWindows.isNull())
            item.newTerminalWindows->deleteLater();
    });
}

void installWindowNeighbours()
{
    fill(Neighbours::settingsWindowVisible, [] { return WindowSettings::exists() && WindowSettings::instance()->isVisible(); });
    fill(Neighbours::hideSettingsWindow, [] {
        if (WindowSettings::exists())
            WindowSettings::instance()->hide();
    });
    fill(Neighbours::closeSettingsWindow, [] {
        if (WindowSettings::exists())
            WindowSettings::instance()->close();
    });
    fill(Neighbours::showUpgradeOffer, [] { WindowPellion::instance()->exec(); });
    fill(Neighbours::advancedPageRow, []() -> qint64 {
        if (!WindowSettings::exists())
            return -1;
        auto *selector = qobject_cast<QComboBox *>(WindowSettings::instance()->find(QStringLiteral("AdvancedPageSelector")));
        return selector ? selector->currentIndex() : -1;
    });
    fill(AppHooks::selectSettingsRow,
         [](const QString &name, qint64 row) { WindowSettings::instance()->selectRow(name, row); });
    fill(AppHooks::setSettingsControl, [](const setCodecWindows::Step &step) {
        setCodecWindows::WindowTarget target(*WindowSettings::instance());
        return setCodecWindows::runStep(step, target);
    });
    fill(Neighbours::showNoFFmpegWindow, [] { NoFFmpegWindow::showWindow(); });
    fill(AppHooks::showFFmpegInfoSheet, [](const QString &text) { FFmpegInfoSheet::present(text, window()); });
    fill(AppHooks::showWindowMTI, [] { WindowMTI::showOn(window()); });
    WindowMTI::installJobHooks();
    MTIHooks &mti = MTIEncodeFunctions::hooks();
    fill(mti.failed, [](const QString &output) { WindowProtection::showOutput(output); });
    fill(mti.redrawBatchList, redrawBatchList);
    fill(mti.showMessage, ProgramWiring::showMessage);
    fill(Neighbours::trimmingVisible, [] { return WindowTrimming::exists() && WindowTrimming::instance()->isVisible(); });
    fill(Neighbours::initialiseTrimming, [](const QString &playTime) { WindowTrimming::instance()->initialise(playTime); });
    fill(Neighbours::previewVisible, [] { return WindowPreview::exists() && WindowPreview::instance()->isVisible(); });
    fill(Neighbours::raisePreviewAndTrimming, [] {
        for (QWidget *w : {WindowPreview::exists() ? static_cast<QWidget *>(WindowPreview::instance()) : nullptr,
                           WindowTrimming::exists() ? static_cast<QWidget *>(WindowTrimming::instance()) : nullptr})
            if (w && w->isVisible()) {
                w->raise();
                w->activateWindow();
            }
    });
    fill(Neighbours::showPreview,
         [](qint64 item, const QString &playTime) { WindowPreview::instance()->open(item, playTime); });
    fill(PreviewHooks::PreviewUpdate, [] { WindowPreview::instance()->PreviewUpdate(); });
    fill(PreviewHooks::scrubMode, [] { return WindowPreview::instance()->CheckBoxRealTime->isChecked(); });
    fill(engineHooks().previewPlaying, [] { WindowPreview::instance()->previewPlaying(); });
    fill(engineHooks().previewEnded, [](const QString &message) { WindowPreview::instance()->previewEnded(message); });
    fill(Neighbours::makePane, [](const QString &kind, QWidget *parent) -> QWidget * {
        if (kind == u"ContainerControlMerging")
            return new ContainerControlMerging(parent);
        if (kind == u"ContainerControlMakeISO")
            return new ContainerControlMakeISO(parent);
        if (kind == u"ContainerControlIMT")
            return new ContainerControlIMT(parent);
        if (kind == u"ContainerControlMakeBLURAY")
            return new ContainerControlMakeBLURAY(parent);
        return nullptr;
    });
    const auto dvdPane = []() -> ContainerControlMakeISO * {
        MainWindow *w = window();
        return w ? qobject_cast<ContainerControlMakeISO *>(w->ContainerControlMakeISO1) : nullptr;
    };
    fill(JobStarters::hooks().discPanelChoices, [dvdPane](bool bluRay) {
        JobStarters::DiscPanelChoices c;
        if (bluRay) {
            MainWindow *w = window();
            if (auto *p = w ? qobject_cast<ContainerControlMakeBLURAY *>(w->ContainerControlMakeBLURAY1) : nullptr)
                c = p->choices();
        } else if (ContainerControlMakeISO *p = dvdPane()) {
            const ContainerControlMakeISO::Choices d = p->choices();
            c = {d.removeVOBFiles, d.palNtscRow, d.aspectRow, d.chaptersRow};
        }
        return c;
    });
    fill(JobStarters::hooks().resetDiscProgress, [](bool bluRay) {
        if (MainWindow *w = window())
            PaneControls::leaveDiscPane(bluRay ? w->ContainerControlMakeBLURAY1 : w->ContainerControlMakeISO1);
    });
    // The batch page's panes (merge, DVD image, images to movie) come and go through this.
    fill(AppHooks::ChangePanel, [](qint64 page) {
        if (MainWindow *w = window())
            w->ChangePanel(page);
    });
    const auto mergePane = []() -> ContainerControlMerging * {
        MainWindow *w = window();
        return w ? qobject_cast<ContainerControlMerging *>(w->ContainerControlMerging1) : nullptr;
    };
    const auto imagesPane = []() -> ContainerControlIMT * {
        MainWindow *w = window();
        return w ? qobject_cast<ContainerControlIMT *>(w->ContainerControlIMT1) : nullptr;
    };
    fill(AppHooks::initialiseIMT, [imagesPane] {
        if (ContainerControlIMT *p = imagesPane())
            p->initialise();
    });
    fill(JobStarters::hooks().imagesPanelStarted, [imagesPane] {
        if (ContainerControlIMT *p = imagesPane())
            p->showRunning();
    });
    fill(AppHooks::readyMergePane, [mergePane] {
        if (ContainerControlMerging *p = mergePane())
            p->ready();
    });
    fill(engineHooks().mergePanelProgress, [mergePane](qint64 maximum, qint64 value, const QString &elapsed,
                                                        const QString &left, const QString &size) {
        if (ContainerControlMerging *p = mergePane())
            p->showProgress(maximum, value, elapsed, left, size);
    });
    fill(engineHooks().mergeReset, [mergePane] {
        if (ContainerControlMerging *p = mergePane())
            p->reset();
        AppHooks::call(AppHooks::ChangePanel, qint64(0));
        MainToolbar()->setAuthoringItemsEnabled(true);
    });
    fill(Neighbours::showTrimming, [](qint64, const QString &start, const QString &stop) {
        WindowTrimming::instance()->showRange(start, stop);
    });
    fill(Neighbours::setWindow, setCodecWindows::setWindow);
    fill(Neighbours::setWindowAudioOnly, setCodecWindows::setWindowAudioOnly);
    fill(Neighbours::setAudio, setCodecWindows::setAudio);
    fill(Neighbours::Show_Codec_Menu, Functions::Show_Codec_Menu);
    fill(Neighbours::UserPresets_Load, Functions::UserPresets_Load);
    fill(Neighbours::runVideoSetter, [](const QString &container, const QString &codec, bool rebuild) {
        return setCodecWindows::runVideoSetter(container, codec, rebuild);
    });
    fill(Neighbours::runAudioSetter, [](const QString &container, const QString &codec) {
        return setCodecWindows::runAudioSetter(container, codec);
    });
    fill(Neighbours::runAudioOnly, [](const QString &format) { return setCodecWindows::runAudioOnly(format); });
}

} // namespace

namespace {

// Every job's worker, the images extraction's included.
template <class Each>
void forEachWorker(Each each)
{
    for (const auto &item : std::as_const(Properties::batchList)) {
        if (!item)
            continue;
        if (item->Engine && item->Engine->ffmpeg)
            each(static_cast<FFmpegEngine &>(*item->Engine->ffmpeg));
        if (item->MTIEngine && item->MTIEngine->ffmpeg)
            each(static_cast<FFmpegEngine &>(*item->MTIEngine->ffmpeg));
    }
}

// The jobs hold worker threads, timers and windows: they go while the
// application object is still there. A worker's destructor ends its program
// and waits for the thread.
void releaseJobs()
{
    for (const auto &item : std::as_const(Properties::batchList)) {
        if (!item)
            continue;
        if (item->Engine)
            item->Engine->ffmpeg.reset();
        if (item->MTIEngine)
            item->MTIEngine->ffmpeg.reset();
        item->Engine.reset();
        item->MTIEngine.reset();
    }
    Properties::batchList.clear();
}

// The windows own network requests, timers and watchers: they go while the
// application object is still there, and a request still under way with them.
void closeWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows << w;
    for (const QPointer<QWidget> &w : std::as_const(windows))
        delete w.data();
}

} // namespace

namespace ProgramWiring {

QList<Hooks::Table> hookTables()
{
    return {AppHooks::table(), Neighbours::table(), engineHookTable(),
            JobStarters::hookTable(), ModelHooks::table(), EncodeFunctions::hookTable(),
            WindowPreferences::hookTable(), PreviewHooks::table(), MTIEncodeFunctions::hookTable()};
}

void showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Morvane"), text, QMessageBox::Ok, window());
    box.setObjectName(QStringLiteral("ProgramMessage"));
    if (box.parentWidget())
        box.setWindowModality(Qt::WindowModal);
    box.exec();
}

void applicationQuitting()
{
    // Every way out of the event loop passes here (the menu, a closed window,
    // SIGTERM, SIGINT, SIGHUP): the running jobs are cancelled, no ffmpeg of ours
    // outlives the program, and what they half wrote goes as a cancel's would.
    forEachWorker([](FFmpegEngine &worker) { worker.abort(); });
    ChildProcesses::endAll();
    // A worker between two runs may have started one more: wait, then end it.
    forEachWorker([](FFmpegEngine &worker) { worker.wait(5000); });
    ChildProcesses::endAll();
    UnfinishedOutputs::endAll(jobOptions().PrefDeleteTargetFile);
    static bool saved = false;
    if (saved)
        return;
    saved = true;
    WindowPreferences::applicationQuitting = true;
    QString error;
    if (!Functions::Preferences_Save(&error))
        qWarning("Preferences not written at quit: %s", qPrintable(error.isEmpty() ? QStringLiteral("busy") : error));
}

} // namespace ProgramWiring

void installProgramWiring()
{
    installShellHooks();
    installWindowNeighbours();
    installEngineHooks();
    installStarterHooks();
    Watch::installWatchHooks();
    Prefs::installPrefsHooks();
    setIntakeUi(std::make_shared<ProgramIntakeUi>());
    Intake::resetDragRow();
    DesktopServices::setNotificationShowHandler(Functions::RevealNotification);
    Functions::setPresetMessageHook(ProgramWiring::showMessage);
    fill(Functions::curvesFileFieldHook, [](const QString &path) { WindowSettings::instance()->control<QWidget>(QStringLiteral("Convert_FilterCurvesASVFile"))->setProperty("text", path); });
    fill(EncodeFunctions::alertHook, ProgramWiring::showMessage);
    ProgramEnd::add("windows", closeWindows);
    ProgramEnd::add("jobs", releaseJobs);
    static bool connected = false;
    if (!connected)
        connected = bool(QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &ProgramWiring::applicationQuitting));
}
