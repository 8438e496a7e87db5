#pragma once
#include "intake/MediaProbe.h"
#include "platform/FolderItem.h"

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

class batchObject;
class FileFeed;

namespace Functions {

// Turns the files waiting in Properties::bestanden into batch items, after the
// hand-overs queued before them (Intake::startProcesDroppedFiles). The run
// takes the files out of the queue when it is called; a run asked for while
// another is under way (a drop during a probe) follows it with its own files.
void ProcesDroppedFiles();

// The open-file dialog: queues the chosen files and adds them at once.
void AddFiles();

} // namespace Functions

namespace Intake {

// True while a run of added files is under way.
bool runActive();

// Turns the entries of the feed into batch items as they arrive, as
// Functions::ProcesDroppedFiles does with its queue; after a run under way.
void addFiles(const std::shared_ptr<FileFeed> &feed);

// The application was asked to quit (and its window agreed) while files were
// being added: the run stops and the runs waiting behind it are dropped.
bool quitRequested();

// A new item's preset identity (the current preset) and its one general and
// one advanced record, whichever way its source was read.
void startNewItemSettings(batchObject &item);

// Side files and other names a run passes over without a message.
bool isPassedOver(const QString &fileName);

// The batch item for a probed source, complete but not yet in the batch list;
// its picture is `thumbnail` when given, else made now.
std::shared_ptr<batchObject> makeProbedItem(const FileRef &file, const ProbeValues &values,
                                            const QImage *thumbnail = nullptr);

// The associated subtitle file of a source: base name + ".srt", else + ".ass",
// in the source's folder; null when neither exists.
FileRef associatedSubtitle(const FileRef &source);

// Puts the subtitle file on the item as its one "Hard" or "Soft" entry.
void setAssociatedSubtitle(batchObject &item, const FileRef &subtitle, bool hard,
                           const QString &charset);

// The message of a file that ffmpeg could not read.
QString notMediaMessage(const QString &fileName);

} // namespace Intake
