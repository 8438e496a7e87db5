// Drops folders of made media files on the running program's window, the way a
// user does, and prints:
//  - for 1,000 files: the peak resident memory once every item is in the batch
//    list, and the longest gap between two turns of the event loop from the
//    drop to the end of the run (the longest the window stays frozen);
//  - for 200 files: items/s of one drop against files/s of a plain sequential
//    ffprobe loop over the same files, measured one after the other, and their
//    ratio.
// From the source folder, after `cmake --build build`:
//   build/bench/bench_intake_probe [ratio files, default 200] [memory files, default 1000]
#include "app/Morvane.h"
#include "intake/AddFiles.h"
#include "intake/DropRouting.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "settings/WindowSettings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2) : QString();
}

// A folder of `count` copies of the seed clip.
QStringList makeFolder(const QString &folder, const QString &seed, int count)
{
    QDir().mkpath(folder);
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("clip %1.mp4").arg(i, 4, 10, QLatin1Char('0')));
        QFile::copy(seed, path);
        files << path;
    }
    return files;
}

// The resident memory now.
double residentMB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().split(' ').value(1).toDouble() * 4096 / (1024.0 * 1024.0);
}

struct Drop {
    qsizetype items = 0;
    double seconds = 0;
    qint64 longestGapMs = 0;
};

// Drops the folder on the window and lets the event loop run until the run of
// added files has ended.
Drop dropFolder(const QString &folder, qsizetype expected)
{
    const qsizetype before = Properties::batchList.size();
    QEventLoop loop;
    Drop d;
    QElapsedTimer clock;
    QElapsedTimer tick;
    QTimer gap;
    gap.setTimerType(Qt::PreciseTimer);
    QObject::connect(&gap, &QTimer::timeout, [&] { d.longestGapMs = std::max(d.longestGapMs, tick.restart()); });
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, [&] {
        if (Properties::batchList.size() - before >= expected && !Intake::runActive()) {
            d.seconds = clock.nsecsElapsed() / 1e9;
            loop.quit();
        }
    });
    QTimer::singleShot(30 * 60 * 1000, &loop, &QEventLoop::quit);
    clock.start();
    tick.start();
    gap.start(1);
    done.start(5);
    Functions::ProccesDragItem({makeFileRef(folder)});
    loop.exec();
    gap.stop();
    d.items = Properties::batchList.size() - before;
    if (d.seconds == 0)
        d.seconds = clock.nsecsElapsed() / 1e9;
    return d;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program in a home of its own, as a new user starts it.
    QTemporaryDir home;
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.filePath(QString::fromLatin1(name)).toUtf8());
    for (const char *name : {"XDG_DATA_HOME/Morvane6", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "HOME/Videos"})
        QDir().mkpath(home.filePath(QString::fromLatin1(name)));
    QDir().mkpath(home.filePath(QStringLiteral("XDG_RUNTIME_DIR")));
    QFile::setPermissions(home.filePath(QStringLiteral("XDG_RUNTIME_DIR")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QApplication app(argc, argv);
    const int ratioCount = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    const int memoryCount = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffmpeg.isEmpty() || ffprobe.isEmpty() || ratioCount < 1 || memoryCount < 1) {
        std::fprintf(stderr, "needs ffmpeg and ffprobe on PATH\n");
        return 1;
    }
    std::printf("load average at the start: %s\n", qPrintable(loadAverage()));

    QTemporaryDir media;
    const QString seed = media.filePath(QStringLiteral("seed.mp4"));
    if (!run(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:d=12", "-f", "lavfi",
                      "-i", "sine=d=12", "-pix_fmt", "yuv420p", "-shortest", seed})) {
        std::fprintf(stderr, "could not make the media\n");
        return 1;
    }
    makeFolder(media.filePath(QStringLiteral("big drop")), seed, memoryCount);
    const QStringList ratioFiles = makeFolder(media.filePath(QStringLiteral("drop")), seed, ratioCount);

    // The user's ffmpeg as the program keeps it, no update check, and any
    // message box counted and closed (none is expected).
    QFile::link(ffmpeg, home.filePath(QStringLiteral("XDG_DATA_HOME/Morvane6/FFmpeg")));
    Neighbours::CheckUpdate = [](bool) {};
    int boxes = 0;
    QTimer boxCloser;
    QObject::connect(&boxCloser, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                std::fprintf(stderr, "message: %s\n", qPrintable(box->text()));
                ++boxes;
                box->done(QMessageBox::Ok);
            }
    });
    boxCloser.start(100);
    Morvane program;
    program.start({QStringLiteral("morvane")});
    QApplication::processEvents();

    const double residentBefore = residentMB();
    const bool settingsWindowBefore = WindowSettings::exists();
    const Drop big = dropFolder(media.filePath(QStringLiteral("big drop")), memoryCount);
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const double peakMB = usage.ru_maxrss / 1024.0;
    const double residentAfter = residentMB();
    Properties::batchList.clear();
    MainWindow::instance()->populateBatchListbox();
    QApplication::processEvents();

    const Drop small = dropFolder(media.filePath(QStringLiteral("drop")), ratioCount);
    QElapsedTimer clock;
    clock.start();
    int probed = 0;
    for (const QString &path : ratioFiles)
        probed += run(ffprobe, {"-v", "error", "-show_streams", "-show_format", path}) ? 1 : 0;
    const double probeSeconds = clock.nsecsElapsed() / 1e9;
    const double dropRate = small.items / small.seconds;
    const double loopRate = probed / probeSeconds;

    std::printf("drop of %d files: %lld items in %.2f s = %.1f items/s\n", ratioCount,
                static_cast<long long>(small.items), small.seconds, dropRate);
    std::printf("plain ffprobe loop: %d files in %.2f s = %.1f files/s\n", probed, probeSeconds, loopRate);
    std::printf("ratio drop / loop: %.2f (target at least 2.0)\n", dropRate / loopRate);
    std::printf("drop of %d files: %lld items in %.2f s = %.1f items/s\n", memoryCount,
                static_cast<long long>(big.items), big.seconds, big.items / big.seconds);
    std::printf("peak resident memory with %lld items: %.0f MB (target under 200 MB for 1,000); %.0f MB before "
                "the drop, %.0f MB after it\n",
                static_cast<long long>(big.items), peakMB, residentBefore, residentAfter);
    std::printf("longest event-loop gap during the %d-file drop: %lld ms (target at most 50); %d-file drop: %lld ms\n",
                memoryCount, static_cast<long long>(big.longestGapMs), ratioCount,
                static_cast<long long>(small.longestGapMs));
    // The program builds the settings window once the main window is up; say so if a drop did.
    if (!settingsWindowBefore && WindowSettings::exists())
        std::printf("  (the %d-file drop, the session's first, built the settings window in one step of %.0f ms)\n",
                    memoryCount, WindowSettings::instance()->buildNanoseconds() / 1e6);
    std::printf("load average at the end: %s\n", qPrintable(loadAverage()));
    Properties::batchList.clear();
    const bool complete = big.items == memoryCount && small.items == ratioCount && boxes == 0;
    return complete ? 0 : 2;
}
