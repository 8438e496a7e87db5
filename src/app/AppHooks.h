#pragma once
#include "platform/Hooks.h"

#include <QString>

#include <functional>

class batchObject;
namespace setCodecWindows {
struct Step;
}

// What the application shell calls in the rest of the program. Each entry names
// the routine it stands for; the part of the program that owns that routine
// installs it at start-up. An empty entry does nothing (tests install fakes).
namespace AppHooks {

// Windows opened by the menu and toolbar commands.
inline std::function<void()> showWindowAbout;        // WindowAbout, plain show
inline std::function<void()> showWindowPreferences;  // WindowPreferences, plain show
inline std::function<void(const QString &text)> showFFmpegInfoSheet;  // FFmpegInfoSheet, sheet of MainWindow
inline std::function<void()> showWindowMTI;          // WindowMTI within MainWindow

// Adding files (the missing-ffmpeg window, AddFiles and setWindow are the main
// window's neighbours: Neighbours.h).
inline std::function<QString(bool check)> GetFFmpegInfo;  // Functions::GetFFmpegInfo
// MainWindow.OpenDocumentTimer: armed for one firing; its action adds
// Properties::globalFolderItem to the batch.
inline std::function<void()> armOpenDocumentTimer;

// A removed item's terminal window (batchObject::newTerminalWindows) closes.
inline std::function<void(batchObject &item)> closeTerminalWindow;

// Settings window and authoring panes.
inline std::function<bool()> checkContainerSettings;  // Functions::checkContainerSettings
inline std::function<bool()> ScannenBatchfiles;       // Functions::ScannenBatchfiles
inline std::function<void()> createDVDISO;            // Functions::createDVDISO
inline std::function<void()> showSettingsListPage;    // MainWindow.PagePanel2 to page 0
inline std::function<void()> readyMergePane;          // MainWindow.ContainerControlMerging1 in its ready state
inline std::function<void()> initialiseIMT;           // MainWindow.ContainerControlIMT1.initialise
inline std::function<void(qint64 page)> ChangePanel;  // MainWindow.ChangePanel
// Selects a row of a WindowSettings popup or combo box (its change handler runs);
// a row the list does not have selects nothing.
inline std::function<void(const QString &control, qint64 row)> selectSettingsRow;
// Makes one step (row, text, value or check) on a WindowSettings control, whose
// handler then runs; false, with nothing changed, when the control cannot take
// it (a row the list does not have).
inline std::function<bool(const setCodecWindows::Step &step)> setSettingsControl;

// The two toolbar items whose commands live with the watch folders.
inline std::function<void()> extractSubtitles;        // NSToolbarExtractSubsButton click
inline std::function<void()> watchFolder;             // NSToolbarWatchButton click

// Every entry, for the start-up check.
Hooks::Table table();
// Clears every entry (tests).
void reset();

using Hooks::call;

} // namespace AppHooks
