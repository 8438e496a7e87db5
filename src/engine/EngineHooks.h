#pragma once
#include "engine/JobOutcome.h"
#include "platform/FolderItem.h"
#include "platform/Hooks.h"

#include <QString>

#include <functional>
#include <memory>

class batchObject;

// What the job controller asks of windows and desktop services. The windows
// and the services layer fill these in when they are made; an empty hook does
// nothing, so jobs also run headless (tests, before the windows exist).
struct EngineHooks
{
    // Batch list, settings list, status line.
    std::function<void()> redrawBatchList;
    std::function<void()> redrawSettingsList;
    std::function<void()> updateStatusDisplay;
    // A conversion or merge ended and freed its slot: the main window's dispatch
    // pass runs at once instead of on its next tick. Empty: the next tick refills.
    std::function<void()> jobSlotFreed;
    // Convert control: pause/stop pictures while jobs run, play picture when none does.
    std::function<void(bool running)> setConvertControlRunning;
    std::function<void()> closeSummaryPopover;

    // The item's terminal window: title and item index at job start; its text.
    std::function<void(batchObject &item, qint64 index, const QString &title)> terminalJobStarted;
    std::function<bool(batchObject &item)> terminalVisible;
    std::function<void(batchObject &item, const QString &text)> setTerminalText;
    // A new, non-modal ffmpeg error window holding the job's output.
    std::function<void(const QString &output)> showErrorWindow;

    // Desktop services: notification with the output's name, reveal, attention,
    // dock/launcher progress reset, power actions, quitting after the last job.
    std::function<void(const QString &title, const FileRef &file)> notify;
    std::function<void(const FileRef &file)> revealFile;
    std::function<void()> requestAttention;
    std::function<void()> resetDockIcon;
    std::function<void()> quitApplication;
    std::function<void()> shutDown;
    std::function<void()> goToSleep;
    // Adding a file to a music library; empty: reported as not available.
    std::function<void(const FileRef &file)> addToMusicLibrary;

    // Watch-folder window: append to its log, then save the watch files.
    std::function<void(const QString &text)> appendWatchFolderLog;
    std::function<void()> saveWatchFolder;

    // Panels of the special jobs.
    std::function<void(qint64 maximum, qint64 value, const QString &elapsed, const QString &left,
                       const QString &size)> mergePanelProgress;
    std::function<void()> mergeReset; // batch page back, bar 0, toolbar items enabled
    std::function<void(bool bluRay, qint64 maximum, qint64 value, const QString &elapsed, const QString &left,
                       const QString &size)> discPanelProgress;
    // The images-to-movie panel: its last image's number as typed, and its bar.
    std::function<QString()> imageSourceEnd;
    std::function<void(qint64 maximum, qint64 frames)> imagesPanelProgress;
    // A disc job ended: the batch list back at once, the pane's bar at 0, the
    // toolbar enabled.
    std::function<void(bool bluRay)> discPanelLeft;
    // A DVD image was made: offer to burn it when the pane asks for that.
    std::function<void(const FileRef &image)> burnOffer;
    // An images-to-movie job ended: the batch list back, the toolbar enabled,
    // the pane's cancel button shown; its bar at 0 after a success, at 0 and
    // hidden after a cancel, as it stands after an error.
    std::function<void(JobOutcome outcome)> imagesPanelEnded;

    // Preview window: the player has the preview (hide the bar); the preview
    // ended (buttons and bar back to idle), with a message when nothing could play.
    std::function<void()> previewPlaying;
    std::function<void(const QString &message)> previewEnded;
};

EngineHooks &engineHooks();
// The entries of engineHooks(), for the start-up check.
Hooks::Table engineHookTable();
