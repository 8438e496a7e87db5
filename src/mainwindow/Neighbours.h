#pragma once
#include "platform/FolderItem.h"
#include "platform/Hooks.h"

#include <QString>

#include <functional>

class QMimeData;
class QWidget;
class QPainter;
class MainWindow;

// What the main window calls in the rest of the program. Each entry names the
// routine it stands for; the part of the program that owns that routine installs
// it at start-up. An entry left empty falls back to the plain behaviour noted,
// so the window also works on its own (and in tests, which install fakes).
namespace Neighbours {

// Job controller: a new MainEngine in the item's Engine with batchNumber = index
// and every kind flag false, then MainEngine::Initialize. Empty: no job starts.
inline std::function<void(qint64 index)> startJob;
// (The conversion starter is EncodeFunctions::startEncoding, JobStarters.h.)

// Adding files and drop routing.
inline std::function<void()> AddFiles;                                // Functions::AddFiles
inline std::function<void()> ProcesDroppedFiles;                      // Functions::ProcesDroppedFiles
inline std::function<void(const QMimeData *drag)> ProccesDragItem;   // Functions::ProccesDragItem

// List display and system services. Empty entries use the window's own plain versions.
inline std::function<bool()> populateBatchListbox;
inline std::function<bool()> populateSettingsListbox;
inline std::function<void()> updateStatusDisplay;
inline std::function<void(qint64 page)> FadeAndChangePanel;
inline std::function<void()> updateHomeScreen;
inline std::function<void(const FileRef &file)> RevealInFinder;
inline std::function<void(const QString &path)> RevealNotification;
inline std::function<void(qint64 progress, qint64 active, qint64 items)> DrawDockProgress;
inline std::function<void(bool manual)> CheckUpdate;                  // empty: no check
inline std::function<bool()> Preferences_Load;                        // empty: nothing read

// Settings window and codec lists.
inline std::function<bool()> settingsWindowVisible;
inline std::function<void()> hideSettingsWindow;      // visibility off, window kept
inline std::function<void()> closeSettingsWindow;     // its close request (it only hides)
inline std::function<qint64()> advancedPageRow;       // WindowSettings.AdvancedPageSelector row, -1 none
inline std::function<bool(const QString &container, qint64 mode)> setWindow;  // setCodecWindows::setWindow
inline std::function<bool(const QString &format)> setWindowAudioOnly;           // setCodecWindows::setWindowAudioOnly
inline std::function<bool(const QString &container, qint64 mode)> setAudio;   // setCodecWindows::setAudio
inline std::function<bool(qint64 place, qint64 x, qint64 y)> Show_Codec_Menu;  // Functions::Show_Codec_Menu
// What the codec menu runs besides the dispatch. Empty: nothing read or set.
inline std::function<bool(const QString &name, qint64 loadMethod)> UserPresets_Load;  // Functions::UserPresets_Load
inline std::function<bool(const QString &container, const QString &codec, bool rebuild)>
    runVideoSetter;                                                                    // setCodecWindows::runVideoSetter
inline std::function<bool(const QString &container, const QString &codec)> runAudioSetter;  // setCodecWindows::runAudioSetter
inline std::function<bool(const QString &format)> runAudioOnly;                             // setCodecWindows::runAudioOnly

// Preferences window controls and dialogs.
inline std::function<qint64()> PrefMaxBatchThreads;            // row index; empty: 0
inline std::function<bool()> PrefShowDockIconProgress;         // empty: true
inline std::function<bool()> PrefStartEncodingSystemsleeps;    // empty: true
inline std::function<void(const QString &)> setPrefOutputFolder;
inline std::function<void()> AddFFmpegBinary;                  // Intake::chooseAndInstallFFmpeg
inline std::function<bool(const FileRef &)> looksLikeFFmpeg;   // Intake::looksLikeFFmpeg; empty: false
inline std::function<void()> showInstallGuide;                 // WindowHowToInstall, modal

// Other windows.
inline std::function<bool()> previewVisible;    // WindowPreview
inline std::function<bool()> trimmingVisible;   // WindowTrimming
// Brings the open preview and trimming windows to the front: the batch list
// ignores clicks while they are open, and this shows why.
inline std::function<void()> raisePreviewAndTrimming;
inline std::function<void()> showNoFFmpegWindow;    // NoFFmpegWindow.Show
inline std::function<void()> showUpgradeOffer;  // WindowPellion, modal

// Toolbar and menu bar of the application shell; called once at opening.
inline std::function<void(MainWindow *)> installToolbar;

// Authoring panes: makes the named pane ("ContainerControlMerging", ...) as a child
// of parent. Empty: a plain transparent widget stands in.
inline std::function<QWidget *(const QString &kind, QWidget *parent)> makePane;

// The settings pane's drawn buttons and list: paint and act for the named control.
inline std::function<void(const QString &control, QPainter &g)> paintSettingsButton;
inline std::function<void(const QString &control)> settingsButtonAction;

// Settings pane: windows its buttons and rows open. Empty: nothing opens.
inline std::function<void(qint64 item, const QString &playTime)> showPreview;   // WindowPreview on the item
inline std::function<void(qint64 item)> showSaveUserPreset;                     // WindowSaveUserPreset sheet
inline std::function<void(qint64 x, qint64 y)> showMenuSubtitles;               // Functions::showMenuSubtitles
inline std::function<void(qint64 x, qint64 y)> showFilterMenu;                  // Functions::showMenu
inline std::function<void(const QString &playTime)> initialiseTrimming;         // TimeSlide1.Initialise, window hidden
// WindowTrimming shown on the item's range, start and stop as "HH:MM:SS".
inline std::function<void(qint64 item, const QString &start, const QString &stop)> showTrimming;

// Every entry, for the start-up check.
Hooks::Table table();
// Clears every entry (tests).
void reset();

// Fills every empty entry with the program's own routine; MainWindow::Open runs it.
void installProgramRoutines();

} // namespace Neighbours
