#include "platform/ChildProcesses.h"

#include <QElapsedTimer>
#include <QFile>

#include <csignal>
#include <mutex>
#include <sys/types.h>
#include <unistd.h>

namespace {

std::mutex g_mutex;
QList<qint64> g_pids;
bool g_paused = false;
qint64 g_pausedTotal = 0;
QElapsedTimer g_pauseClock;

// Field 4 of /proc/<pid>/stat; the command name in field 2 may hold blanks and
// parentheses, so the fields are counted after its closing parenthesis.
qint64 parentOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : -1;
}

} // namespace

namespace ChildProcesses {

void add(qint64 pid)
{
    if (pid <= 0)
        return;
    std::lock_guard lock(g_mutex);
    if (!g_pids.contains(pid))
        g_pids.append(pid);
}

void remove(qint64 pid)
{
    std::lock_guard lock(g_mutex);
    g_pids.removeAll(pid);
}

QList<qint64> all()
{
    std::lock_guard lock(g_mutex);
    return g_pids;
}

int signalAll(int signal)
{
    std::lock_guard lock(g_mutex);
    const qint64 self = qint64(::getpid());
    int count = 0;
    for (qint64 pid : std::as_const(g_pids)) {
        if (parentOf(pid) == self && ::kill(pid_t(pid), signal) == 0)
            ++count;
    }
    return count;
}

bool resume(qint64 pid)
{
    std::lock_guard lock(g_mutex);
    return g_pids.contains(pid) && parentOf(pid) == qint64(::getpid()) && ::kill(pid_t(pid), SIGCONT) == 0;
}

void pauseAll()
{
    signalAll(SIGSTOP);
    std::lock_guard lock(g_mutex);
    if (!g_paused) {
        g_paused = true;
        g_pauseClock.start();
    }
}

void resumeAll()
{
    signalAll(SIGCONT);
    std::lock_guard lock(g_mutex);
    if (g_paused) {
        g_paused = false;
        g_pausedTotal += g_pauseClock.elapsed();
    }
}

bool paused()
{
    std::lock_guard lock(g_mutex);
    return g_paused;
}

namespace {
// Still ours and not yet ended (a zombie has ended; its reaping is Qt's).
bool running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && line.size() > close + 2 && line.at(close + 2) != 'Z' && parentOf(pid) == qint64(::getpid());
}
} // namespace

int endAll(int waitMs)
{
    QList<qint64> left;
    for (qint64 pid : all())
        if (running(pid))
            left << pid;
    const int count = int(left.size());
    for (qint64 pid : std::as_const(left)) {
        ::kill(pid_t(pid), SIGCONT);
        ::kill(pid_t(pid), SIGTERM);
    }
    QElapsedTimer clock;
    clock.start();
    while (!left.isEmpty()) {
        left.removeIf([](qint64 pid) { return !running(pid); });
        if (left.isEmpty() || clock.elapsed() >= waitMs)
            break;
        ::usleep(20000);
    }
    for (qint64 pid : std::as_const(left))
        ::kill(pid_t(pid), SIGKILL);
    return count;
}

qint64 pausedMilliseconds()
{
    std::lock_guard lock(g_mutex);
    return g_pausedTotal + (g_paused ? g_pauseClock.elapsed() : 0);
}

} // namespace ChildProcesses
