#pragma once
#include <QString>

#include <functional>
#include <type_traits>
#include <utility>

class batchObject;

// What the application shell calls in the rest of the program. Each entry names
// the routine it stands for; the part of the program that owns that routine
// installs it at start-up. An empty entry does nothing (tests install fakes).
namespace AppHooks {

// Windows opened by the menu and toolbar commands.
inline std::function<void()> showWindowAbout;        // WindowAbout, plain show
inline std::function<void()> showWindowPreferences;  // WindowPreferences, plain show
inline std::function<void()> showNoFFmpegWindow;     // NoFFmpegWindow.Show
inline std::function<void(const QString &text)> showFFmpegInfoSheet;  // FFmpegInfoSheet, sheet of MainWindow
inline std::function<void()> showWindowMTI;          // WindowMTI within MainWindow

// Adding files.
inline std::function<void()> AddFiles;               // Functions::AddFiles
inline std::function<QString(bool check)> GetFFmpegInfo;  // Functions::GetFFmpegInfo
// MainWindow.OpenDocumentTimer: armed for one firing; its action adds
// Properties::globalFolderItem to the batch.
inline std::function<void()> armOpenDocumentTimer;

// A removed item's terminal window (batchObject::newTerminalWindows) closes.
inline std::function<void(batchObject &item)> closeTerminalWindow;

// Settings window and authoring panes.
inline std::function<bool(const QString &container, qint64 mode)> setWindow;  // setCodecWindows::setWindow
inline std::function<bool()> checkContainerSettings;  // Functions::checkContainerSettings
inline std::function<bool()> ScannenBatchfiles;       // Functions::ScannenBatchfiles
inline std::function<void()> createDVDISO;            // Functions::createDVDISO
inline std::function<void()> showSettingsListPage;    // MainWindow.PagePanel2 to page 0
inline std::function<void()> readyMergePane;          // MainWindow.ContainerControlMerging1 in its ready state
inline std::function<void()> initialiseIMT;           // MainWindow.ContainerControlIMT1.initialise
inline std::function<void(qint64 page)> ChangePanel;  // MainWindow.ChangePanel

// The two toolbar items whose commands live with the watch folders.
inline std::function<void()> extractSubtitles;        // NSToolbarExtractSubsButton click
inline std::function<void()> watchFolder;             // NSToolbarWatchButton click

// Clears every entry (tests).
void reset();

// Calls an entry when it is installed; otherwise gives the result type's empty value.
template <class R, class... Params, class... Args>
R call(const std::function<R(Params...)> &entry, Args &&...args)
{
    if (entry)
        return entry(std::forward<Args>(args)...);
    if constexpr (!std::is_void_v<R>)
        return R{};
}

} // namespace AppHooks
