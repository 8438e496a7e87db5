#pragma once
#include "engine/JobKind.h"
#include "platform/FolderItem.h"
#include "platform/Hooks.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class batchObject;

// The entry points that turn a user's request into a job: they build the
// item's argument strings for one kind of job, let the user edit the final one
// when the preferences ask for it, and then queue the item for the dispatch
// timer (a conversion) or start its job controller at once (everything else).
// Main thread only. Each returns true when the item was queued or the job was
// started; false when the user cancelled the editor or the start was refused
// (a failed build, an item whose job still runs, an unwritable merge list).
namespace JobStarters {
// The conversion starter: builds, offers the editor, queues, wakes the dispatch.
bool startConversion(qint64 index);
}

namespace EncodeFunctions {

// The conversion starter as its callers (toolbar, batch rows, file intake)
// reach it: JobStarters::startConversion, filled at start-up; their tests put
// a stand-in here. Empty: the batch rows queue the item themselves.
inline std::function<void(qint64 index)> startEncoding;

bool startEncodingPreview(qint64 index);
bool startEncodingMergeConcat(qint64 index);
bool startEncodingMergeComplexFilter(qint64 index);
bool startEncodingMakeISO(qint64 index);
bool startEncodingMakeBlurayISO(qint64 index);
bool startEncodingITM(qint64 index);

} // namespace EncodeFunctions

namespace JobStarters {

// What a new job controller (MainEngine) gets from its starter: the fields
// set on it before Initialize, with a new controller's defaults.
// The kind of job a starter asks the controller for.
using JobRequest = JobKind;

// The choices of a disc pane, by selected row (-1: no row selected).
struct DiscPanelChoices
{
    bool removeVOBFiles = true;  // the DVD pane's check box; the Blu-ray starter ignores it
    int palNtscRow = 0;
    int aspectRow = 0;
    int chaptersRow = 0;
};

// What the starters need of windows that are made elsewhere. Whoever owns the
// thing fills its hook in when it is made; an empty hook does nothing.
struct StarterHooks
{
    // Closes (hides) the settings window, then the trimming window.
    std::function<void()> closeSettingsAndTrimming;
    // The command-line editor: shows the item's encode_FFmpegCommandLine
    // modally with its batchnumber set to index; "Run" stores the edited text
    // in the item, "Cancel" sets Properties::abortFFmpegEdit. Empty: no editor,
    // the line goes on as built.
    std::function<void(qint64 index)> showCommandLineEditor;
    // Starts the job: empty, a new MainEngine goes into item->Engine (releasing
    // the one held before), takes the request and is initialised (startJob()).
    std::function<void(const std::shared_ptr<batchObject> &item, const JobRequest &request)> startJob;
    // MainWindow.BatchHandlerTimer: period 10 ms, then repeating.
    std::function<void()> wakeBatchHandler;
    // Redraws the batch row of an item.
    std::function<void(qint64 row)> invalidateRow;
    // The eight main-toolbar items that the merge and disc flows disable.
    std::function<void()> enableToolbarItems;
    // MainWindow.PagePanelListboxMergingISO to page 0, without the fade.
    std::function<void()> showBatchPage;
    // The disc panes.
    std::function<DiscPanelChoices(bool bluRay)> discPanelChoices;
    std::function<void(bool bluRay)> resetDiscProgress;
    // Images-to-movie pane: progress bar shown, start and cancel buttons hidden.
    std::function<void()> imagesPanelStarted;
    // A start was refused; the text says why. Empty: a warning box.
    std::function<void(const QString &message)> showMessage;
};

StarterHooks &hooks();
// The entries of hooks() and EncodeFunctions::startEncoding, for the start-up check.
Hooks::Table hookTable();

// A new MainEngine in item->Engine with the request's fields, initialised.
void startController(const std::shared_ptr<batchObject> &item, const JobRequest &request);

// The preferences the starters read at every start, with their design values.
// The preferences window keeps them current.
struct StarterOptions
{
    bool PrefSCloseSettingsWindowWhenConverting = true;
    bool PrefEditCommandLine = false;
    qint64 PrefPreviewPlayer = 0;  // row 0 "QT", any other row "VLC"
};

StarterOptions &options();

// The dispatch timer starts a queued item only when this holds: queued and no
// job of its own running (a preview or merge job sets status 1 and runs at once).
bool mayDispatch(const batchObject &item);

// A job runs for the item, or its last job has not yet ended.
bool jobRunning(const batchObject &item);

// The DVD and Blu-ray panes' popup rows as the job controller takes them.
QString discStandard(int row);                 // "pal" / "ntsc" / ""
QString discAspect(int row);                   // "16:9", ... / ""
QString discChapters(int row, bool bluRay);    // DVD "1","2"; Blu-ray "1","5","10","15"; else ""

// The concat list text of the batch: per item a "file " line with the
// source's path in the concat demuxer's quoting and a "duration " line with its
// PlayTime (left out when PlayTime is no time ffmpeg can read), CR LF ends.
QString concatListText();
// A path in the concat demuxer's quoting: '/a/it'\''s.mp4'.
QString concatListPath(const QString &path);
// The demuxer reads its list line by line and has no escape for a line
// break: the message refusing a batch whose source path holds CR or LF, or "".
QString concatListRefusal();

} // namespace JobStarters
