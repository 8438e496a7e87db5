// A change in a watched tree of 20,000 files in 2,000 folders: the longest
// main-thread step (gap between event-loop ticks) while the change is handled
// and the next scans run.
#include "model/Properties.h"
#include "platform/SpecialFolders.h"
#include "watch/WindowWatchFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data, tree;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QApplication app(argc, argv);
    SpecialFolders::ensureAppFolder();
    for (int d = 0; d < 2000; ++d) {
        const QString folder = tree.path() + QStringLiteral("/f%1/g%2").arg(d % 50).arg(d);
        QDir().mkpath(folder);
        for (int f = 0; f < 10; ++f) {
            QFile file(folder + QStringLiteral("/clip%1.mp4").arg(f));
            file.open(QIODevice::WriteOnly);
        }
    }
    Properties::volumetoWatch = makeFileRef(tree.path());
    WindowWatchFolder::switchWatch(true);
    WindowWatchFolder *w = WindowWatchFolder::instance();
    QElapsedTimer setup;
    setup.start();
    while (w->walking())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::printf("set-up walk: %lld ms\n", static_cast<long long>(setup.elapsed()));

    qint64 worst = 0;
    QElapsedTimer tick;
    tick.start();
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        worst = std::max(worst, tick.restart());
    });
    probe.start(1);
    QFile(tree.path() + QStringLiteral("/new.mov")).open(QIODevice::WriteOnly);
    QElapsedTimer handled;
    handled.start();
    while (w->fileListbox.size() < 20001 && handled.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 listed = handled.elapsed();
    // Two more scans over the 20,001 rows.
    const qint64 until = handled.elapsed() + 2 * WindowWatchFolder::scanIntervalMs + 500;
    while (handled.elapsed() < until)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("rows: %lld, listed after %lld ms, longest main-thread step %lld ms (limit 50)\n",
                static_cast<long long>(w->fileListbox.size()), static_cast<long long>(listed),
                static_cast<long long>(worst));
    WindowWatchFolder::switchWatch(false);
    return worst < 50 ? 0 : 1;
}
