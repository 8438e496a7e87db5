#pragma once
#include <QList>
#include <QtGlobal>

// The ffmpeg processes this program started and that are running now. Pause and
// resume act on these ids only, never on processes found by name.
//
// Whoever starts such a process registers its id right after the start
// (Shell::Pid()) and unregisters it once the process has ended. Thread-safe.
namespace ChildProcesses {

void add(qint64 pid);
void remove(qint64 pid);
QList<qint64> all();

// Sends `signal` (SIGSTOP, SIGCONT) to every registered id that is still a
// child of this program; an id that has since been reused by another program's
// process is skipped. Returns how many processes were signalled.
int signalAll(int signal);

// Continues one registered process (a no-op for ids that are not ours).
bool resume(qint64 pid);

// Pausing: stops every registered process and starts counting paused time.
// Resuming continues them and adds the pause to pausedMilliseconds().
void pauseAll();
void resumeAll();
bool paused();

// Ends every registered process still ours (continued first when paused):
// SIGTERM, up to waitMs for them to end, then SIGKILL. For the program's exit:
// no ffmpeg of ours outlives it. Returns how many were still running.
int endAll(int waitMs = 3000);

// Total time spent paused so far in this run, the current pause included.
// A job's clock subtracts the growth of this value over the job's run.
qint64 pausedMilliseconds();

} // namespace ChildProcesses
