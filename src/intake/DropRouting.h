#pragma once
#include "platform/FolderItem.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class FileFeed;

namespace Functions {

// Routes one drop of files and folders (in drag order) on the main window or
// the batch list: an ffmpeg executable is installed, a subtitle file dropped on
// a batch row is attached to that row's item, and otherwise the media files
// (those inside dropped folders too) are queued and a run is armed.
void ProccesDragItem(const QList<FileRef> &items);

} // namespace Functions

namespace Intake {

// The accepted extensions, each with its leading ".", joined; it begins and
// ends with ".".
const QString &joinedExtensionList();

// A dropped file: "." + extension occurs anywhere in the list. A file inside a
// dropped folder: "." + extension + "." occurs (a whole entry).
bool acceptsDroppedFile(const QString &fileName);
bool acceptsFolderFile(const QString &fileName);

// The text after the last "." of a name; empty without one.
QString nameExtension(const QString &fileName);

// Names in natural order: letter case aside, runs of digits compare as
// numbers ("clip2" before "clip10").
bool naturalLess(const QString &a, const QString &b);

// Hands `found` the files of a dropped folder the way a drop queues them
// (depth first, a folder's entries in natural name order), until the walk ends or
// `stop` is set. Touches no window: drops run it on a thread of their own.
void walkFolder(const FileRef &folder, const std::function<void(const FileRef &)> &found,
                const std::atomic<bool> &stop);

// The action of the main window's one-shot StartProcesDroppedFiles timer and
// of every other hand-over: the files waiting in Properties::bestanden (put
// there by Add, the command line, a second instance or a watch folder) join
// the queue after the drops routed before them, and every queued hand-over
// becomes its own run, in the order it came. A drop whose folders are still
// being walked is added as its files arrive.
void startProcesDroppedFiles();

// The hand-overs waiting for a run, oldest first; a drop's may still be
// growing.
QList<std::shared_ptr<FileFeed>> droppedFeeds();

// The batch row under a drag, as the batch list reports it (-1 for none). It
// is checked against the list when used and cleared when a drag leaves the
// list or a drop has been handled.
void setDragRow(qint64 row);
void resetDragRow();

// The open dialog's file-type filter.
QString openDialogFilter();

} // namespace Intake
