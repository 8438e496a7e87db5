#pragma once
#include <QString>
#include <QStringList>

// The output files of the jobs running now, from a job's start to its ending.
// While a record file is set, the list is kept in it as well, so a start after
// a crash or a kill can remove what that run left half written. Only files
// named here are ever removed, and only when written since their job started.
// Main thread.
namespace UnfinishedOutputs {

// The record file; empty keeps the list in memory only (tests, tools).
void setRecordFile(const QString &path);
QString recordFile();

void add(const QString &path);
void remove(const QString &path);
QStringList all();

// At quit, after the jobs' programs have ended: deletes the outputs of the
// jobs that were still running when `deleteThem`, and empties the list.
// Returns the files deleted.
QStringList endAll(bool deleteThem);

// At start: the outputs a previous run recorded and never finished (it was
// killed or crashed), read from `path`. Removes them when `deleteThem`, each
// only when it was modified at or after its job's start, and empties the
// record. Returns the files removed.
QStringList removeLeftovers(const QString &path, bool deleteThem);

} // namespace UnfinishedOutputs
