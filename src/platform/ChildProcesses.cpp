#include "platform/ChildProcesses.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <sys/prctl.h>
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

namespace {

pid_t g_watchdog = 0;

// The watchdog: a fork that does nothing but wait for the end of its read side
// of a pipe whose only write side this program holds (close-on-exec, so no
// child inherits it). Only async-signal-safe calls here: the fork may come
// from any thread of a threaded program.
[[noreturn]] void watchdogMain(int readFd)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
        ::sigaction(sig, &ignore, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Nothing of the program's stays open here: a pipe end kept alive by the
    // watchdog would keep another reader from its end of file.
    if (readFd > 3)
        ::close_range(3, unsigned(readFd) - 1, 0);
    ::close_range(unsigned(readFd) + 1, ~0U, 0);
    // Only a group of its own is ever signalled: never the one it came from.
    if (::setpgid(0, 0) != 0 || ::getpgid(0) != ::getpid())
        ::_exit(0);
    char buffer[16];
    for (;;) {
        const ssize_t n = ::read(readFd, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EINTR))
            break;
    }
    // The program is gone: its children first politely, then for good.
    ::kill(0, SIGCONT);
    ::kill(0, SIGTERM);
    const timespec pause{0, 500 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
    ::kill(0, SIGKILL);
    ::_exit(0);
}

pid_t startWatchdog()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return 0;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[1]);
        watchdogMain(fds[0]);
    }
    ::close(fds[0]);
    if (pid < 0) {
        ::close(fds[1]);
        return 0;
    }
    // Also from this side, so no child can try to join before the group exists.
    ::setpgid(pid, pid);
    // fds[1] stays open for the rest of the program's life, on purpose.
    return pid;
}

pid_t watchdog()
{
    static std::once_flag once;
    std::call_once(once, [] { g_watchdog = startWatchdog(); });
    return g_watchdog;
}

} // namespace

namespace ChildProcesses {

void tieToProgram(QProcess &process)
{
    const pid_t group = watchdog();
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([group, parent] {
        // In the child, between fork and exec: async-signal-safe calls only.
        if (group > 0 && ::setpgid(0, group) == 0)
            return;
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
    });
}

qint64 watchdogPid() { return watchdog(); }

} // namespace ChildProcesses
