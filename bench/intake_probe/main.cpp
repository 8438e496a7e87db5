// Drops folders of made media files on the running program's window, the way a
// user does, and prints:
//  - for 1,000 files: the peak resident memory once every item is in the batch
//    list (and again once the settings window is open), and the longest gap
//    between two turns of the event loop from the drop to the end of the run
//    (the longest the window stays frozen);
//  - for 100 files: items/s of one drop against files/s of a plain sequential
//    ffprobe loop over the same files, taken in turns (drop, loop, drop, ...)
//    so both meet the same load, with the ratio of each pair and the median;
//  - a stall watch: whenever the main thread misses its heartbeat for more
//    than 50 ms, a watchdog thread interrupts it and prints its stack.
// From the source folder, after `cmake --build build`:
//   build/bench/bench_intake_probe [ratio files, default 100] [memory files, default 1000] [pairs, default 3]
#include "BenchHome.h"
#include "StallWatch.h"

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
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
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

// Longer than this, the main thread counts as stalled.
constexpr qint64 kStallMs = 50;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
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
    Bench::makeProgramHome(home);
    QApplication app(argc, argv);
    const int ratioCount = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    const int memoryCount = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
    const int pairs = argc > 3 ? qMax(1, QString::fromLocal8Bit(argv[3]).toInt()) : 3;
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffmpeg.isEmpty() || ffprobe.isEmpty() || ratioCount < 1 || memoryCount < 1) {
        std::fprintf(stderr, "needs ffmpeg and ffprobe on PATH\n");
        return 1;
    }
    std::printf("load average at the start: %s\n", qPrintable(Bench::loadAverage()));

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

    const double residentBefore = Bench::residentMB();
    const bool settingsWindowBefore = WindowSettings::exists();
    const StallWatch stallWatch(kStallMs);
    const Drop big = dropFolder(media.filePath(QStringLiteral("big drop")), memoryCount);
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const double peakMB = usage.ru_maxrss / 1024.0;
    const double residentAfter = Bench::residentMB();
    // The settings window opened on the last item, as a user would next.
    WindowSettings::instance()->show();
    QApplication::processEvents();
    getrusage(RUSAGE_SELF, &usage);
    const double peakWithSettingsMB = usage.ru_maxrss / 1024.0;
    WindowSettings::instance()->hide();
    const bool settingsBuiltByDrop = !settingsWindowBefore && WindowSettings::exists();
    std::printf("drop of %d files: %lld items in %.2f s = %.1f items/s\n", memoryCount,
                static_cast<long long>(big.items), big.seconds, big.items / big.seconds);
    std::printf("peak resident memory with %lld items: %.0f MB (target under 200 MB for 1,000); %.0f MB before "
                "the drop, %.0f MB after it; %.0f MB once the settings window is open\n",
                static_cast<long long>(big.items), peakMB, residentBefore, residentAfter, peakWithSettingsMB);
    std::printf("longest event-loop gap during the %d-file drop: %lld ms (target at most 50)\n", memoryCount,
                static_cast<long long>(big.longestGapMs));

    // Drop and loop in turns, so each pair meets the same load.
    std::vector<double> ratios;
    qsizetype smallItems = 0;
    qint64 smallGap = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        Properties::batchList.clear();
        MainWindow::instance()->populateBatchListbox();
        QApplication::processEvents();
        const Drop small = dropFolder(media.filePath(QStringLiteral("drop")), ratioCount);
        smallItems = small.items;
        smallGap = std::max(smallGap, small.longestGapMs);
        QElapsedTimer clock;
        clock.start();
        int probed = 0;
        for (const QString &path : ratioFiles)
            probed += run(ffprobe, {"-v", "error", "-show_streams", "-show_format", path}) ? 1 : 0;
        const double probeSeconds = clock.nsecsElapsed() / 1e9;
        const double dropRate = small.items / small.seconds;
        const double loopRate = probed / probeSeconds;
        ratios.push_back(dropRate / loopRate);
        std::printf("pair %d: drop of %d files %.2f s = %.1f items/s; plain ffprobe loop %.2f s = %.1f files/s; "
                    "ratio %.2f (load %s)\n",
                    pair + 1, ratioCount, small.seconds, dropRate, probeSeconds, loopRate, dropRate / loopRate,
                    qPrintable(Bench::loadAverage()));
    }
    std::printf("ratio drop / plain ffprobe loop, median of %d: %.2f (target at least 2.0)\n", pairs,
                median(ratios));
    std::printf("longest event-loop gap during the %d-file drops: %lld ms\n", ratioCount,
                static_cast<long long>(smallGap));
    std::printf("stalls over %lld ms seen by the stall watch: %d\n", static_cast<long long>(kStallMs),
                stallWatch.stalls());
    // The program builds the settings window once the main window is up; say so if a drop did.
    if (settingsBuiltByDrop)
        std::printf("  (the settings window was first built after the %d-file drop, in %.0f ms)\n", memoryCount,
                    WindowSettings::instance()->buildNanoseconds() / 1e6);
    std::printf("load average at the end: %s\n", qPrintable(Bench::loadAverage()));
    Properties::batchList.clear();
    const bool complete = big.items == memoryCount && smallItems == ratioCount && boxes == 0;
    return complete ? 0 : 2;
}
