#include "platform/UnixSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_fds[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] auto n = ::write(g_fds[0], &c, 1);
}
} // namespace

void installQuitOnSignals()
{
    if (g_fds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_fds) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        char c;
        [[maybe_unused]] auto n = ::read(g_fds[1], &c, 1);
        // Asked by the system (log-out, kill): leave the loop without asking the
        // windows, which would refuse while jobs run; the quit handlers end them.
        // A window's own loop may be running (a message at start-up): it ends
        // too, and so does every loop entered after it, the main one included.
        auto *again = new QTimer(notifier);
        QObject::connect(again, &QTimer::timeout, [] { QCoreApplication::exit(0); });
        again->start(50);
        QCoreApplication::exit(0);
    });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
}
