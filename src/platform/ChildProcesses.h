#pragma once
#include <QList>
#include <QtGlobal>

class QProcess;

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

// Ties a process about to start to this program's life: it joins the process
// group of a small watchdog that ends the whole group (SIGTERM, then SIGKILL
// half a second later) as soon as this program's process ends, however it ends:
// a crash or SIGKILL included. Call before process.start(); any thread.
void tieToProgram(QProcess &process);
// The watchdog's process id (its group holds every tied process); 0 when none
// could be started, in which case a tied child asks the kernel for SIGKILL on
// its parent's end instead.
qint64 watchdogPid();

} // namespace ChildProcesses
