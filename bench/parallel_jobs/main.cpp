// Eight conversions at once: items made by the intake from a made 20 s clip,
// started with the toolbar's Convert control while the preferences allow eight
// jobs, against the same eight ffmpeg argument lists started directly at once.
// Prints both wall times and their ratio (median of the rounds), how late each
// ffmpeg process appeared after the start, and the largest gap from a job
// worker's end to the job's completion.
//   bench_parallel_jobs [rounds]   (default 3)
#include "app/Morvane.h"
#include "app/NSToolbarMain.h"
#include "engine/EngineHooks.h"
#include "engine/FFmpegEngine.h"
#include "engine/MainEngine.h"
#include "intake/DropRouting.h"
#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/QueueQueries.h"
#include "model/batchObject.h"
#include "platform/ShellPath.h"
#include "prefs/WindowPreferences.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kJobs = 8;
using Clock = std::chrono::steady_clock;

// CPU time of this process's own threads (children not included), in ms.
double ownCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double msSince(Clock::time_point t0, Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - t0).count();
}

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Runs the event loop until `done` holds, sleeping between looks (a spinning
// main thread would take a core from the jobs being timed).
bool waitFor(const std::function<bool()> &done, int ms)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    look.start(2);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// Watches /proc on a thread of its own and notes when each child process that
// runs `program` with `needle` in its command line is first seen.
class ProcessWatch
{
public:
    ProcessWatch(QByteArray program, QByteArray needle)
        : m_program(std::move(program))
        , m_needle(std::move(needle))
    {
        m_thread = std::thread([this] { loop(); });
    }
    ~ProcessWatch()
    {
        m_stop = true;
        m_thread.join();
    }
    std::vector<Clock::time_point> firstSeen() const
    {
        std::lock_guard lock(m_mutex);
        std::vector<Clock::time_point> times;
        for (const auto &[pid, t] : m_seen)
            times.push_back(t);
        std::sort(times.begin(), times.end());
        return times;
    }

private:
    // Our own children only, found through each of our threads' child lists, so
    // a scan reads a handful of files and costs the machine next to nothing.
    void loop()
    {
        // Only the starts are timed: the watch ends once all eight are seen.
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(10);
        while (!m_stop && Clock::now() < giveUp) {
            {
                std::lock_guard lock(m_mutex);
                if (m_seen.size() >= kJobs)
                    return;
            }
            const Clock::time_point now = Clock::now();
            for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                QFile children(QStringLiteral("/proc/self/task/%1/children").arg(task));
                if (!children.open(QIODevice::ReadOnly))
                    continue;
                for (const QByteArray &pid : children.readAll().split(' ')) {
                    const qint64 id = pid.trimmed().toLongLong();
                    if (id <= 0)
                        continue;
                    {
                        std::lock_guard lock(m_mutex);
                        if (m_seen.count(id))
                            continue;
                    }
                    QFile f(QStringLiteral("/proc/%1/cmdline").arg(id));
                    if (!f.open(QIODevice::ReadOnly))
                        continue;
                    // A child between fork and exec still shows our own command line.
                    const QByteArray line = f.readAll();
                    if (line.startsWith(m_program) && line.contains(m_needle)) {
                        std::lock_guard lock(m_mutex);
                        m_seen.emplace(id, now);
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    const QByteArray m_program;
    const QByteArray m_needle;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::map<qint64, Clock::time_point> m_seen;
};

struct Round
{
    double wallMs = 0;
    double lastProcessMs = -1;  // the eighth ffmpeg seen, after the start
    int processes = 0;
    double worstEndGapMs = -1;  // engine only: worker end to job completion
    double ownCpuMs = 0;        // this process's CPU time during the round, the watcher's included
    bool ok = false;
};

// The job timings, filled from the worker and controller signals.
struct JobTimes
{
    std::mutex mutex;
    std::vector<Clock::time_point> workerEnd = std::vector<Clock::time_point>(kJobs);
    std::vector<Clock::time_point> completed = std::vector<Clock::time_point>(kJobs);
    std::vector<bool> done = std::vector<bool>(kJobs);
    std::vector<bool> workerDone = std::vector<bool>(kJobs);
};

bool allTrue(const std::vector<bool> &flags)
{
    return std::all_of(flags.begin(), flags.end(), [](bool f) { return f; });
}

void removeOutputs(const QString &folder)
{
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files))
        QFile::remove(QDir(folder).filePath(name));
}

Round engineRound(const QString &outputs, const QByteArray &ffmpegName, JobTimes &times)
{
    removeOutputs(outputs);
    {
        std::lock_guard lock(times.mutex);
        std::fill(times.done.begin(), times.done.end(), false);
        std::fill(times.workerDone.begin(), times.workerDone.end(), false);
    }
    Round r;
    ProcessWatch watch(ffmpegName, outputs.toUtf8());
    const double cpu0 = ownCpuMs();
    const Clock::time_point t0 = Clock::now();
    MainToolbar()->BtEditor->segmentButton(0)->click();
    const bool ended = waitFor(
        [&] {
            std::lock_guard lock(times.mutex);
            // A job may complete on a tick that sees its result just before its worker has ended.
            return allTrue(times.done) && allTrue(times.workerDone);
        },
        600000);
    Clock::time_point last = t0;
    {
        std::lock_guard lock(times.mutex);
        for (int i = 0; i < kJobs; ++i) {
            last = std::max(last, times.completed[i]);
            r.worstEndGapMs = std::max(r.worstEndGapMs, msSince(times.workerEnd[i], times.completed[i]));
        }
    }
    r.wallMs = msSince(t0, last);
    r.ownCpuMs = ownCpuMs() - cpu0;
    const auto seen = watch.firstSeen();
    r.processes = int(seen.size());
    if (!seen.empty())
        r.lastProcessMs = msSince(t0, seen.back());
    r.ok = ended;
    for (const auto &item : std::as_const(Properties::batchList))
        r.ok = r.ok && item->IsConverted;
    return r;
}

Round directRound(const QString &outputs, const QByteArray &ffmpegName, const QList<QStringList> &argLists)
{
    removeOutputs(outputs);
    Round r;
    ProcessWatch watch(ffmpegName, outputs.toUtf8());
    std::vector<std::unique_ptr<QProcess>> processes;
    const double cpu0 = ownCpuMs();
    const Clock::time_point t0 = Clock::now();
    Clock::time_point last = t0;
    for (const QStringList &args : argLists) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(p.get(), &QProcess::finished, p.get(), [&last] { last = std::max(last, Clock::now()); });
        // Read as the engine does, so a full pipe never stalls ffmpeg.
        QObject::connect(p.get(), &QProcess::readyRead, p.get(), [raw = p.get()] { raw->readAll(); });
        p->start(QString::fromUtf8(ffmpegName), args);
        processes.push_back(std::move(p));
    }
    r.ok = waitFor(
        [&] {
            return std::all_of(processes.begin(), processes.end(),
                               [](const auto &p) { return p->state() == QProcess::NotRunning; });
        },
        600000);
    r.wallMs = msSince(t0, last);
    r.ownCpuMs = ownCpuMs() - cpu0;
    for (const auto &p : processes)
        r.ok = r.ok && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
    const auto seen = watch.firstSeen();
    r.processes = int(seen.size());
    if (!seen.empty())
        r.lastProcessMs = msSince(t0, seen.back());
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private home: the user's preferences and folders stay out of it.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.filePath("runtime").toUtf8());
    QDir().mkpath(home.filePath("runtime"));
    QFile::setPermissions(home.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;

    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty() || !home.isValid()) {
        std::fprintf(stderr, "needs ffmpeg on PATH and a temporary folder\n");
        return 1;
    }
    const QString dataFolder = home.filePath("data/Morvane6");
    const QString outputs = home.filePath("Videos");
    QDir().mkpath(dataFolder);
    QDir().mkpath(outputs);
    // The user's ffmpeg as the program keeps it, in its data folder.
    QFile::link(ffmpeg, QDir(dataFolder).filePath("FFmpeg"));
    const QByteArray ffmpegName = QDir(dataFolder).filePath("FFmpeg").toUtf8();

    const QString sources = home.filePath("sources");
    QDir().mkpath(sources);
    const QString seed = QDir(sources).filePath("seed.mkv");
    if (!run(ffmpeg, {"-v", "error", "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=20", "-f", "lavfi",
                      "-i", "sine=frequency=440:duration=20", "-c:v", "libx264", "-preset", "ultrafast", "-c:a",
                      "aac", "-y", seed})) {
        std::fprintf(stderr, "could not make the clip\n");
        return 1;
    }
    QList<FileRef> clips;
    for (int i = 0; i < kJobs; ++i) {
        const QString clip = QDir(sources).filePath(QStringLiteral("clip %1.mkv").arg(i + 1));
        QFile::copy(seed, clip);
        clips << makeFileRef(clip);
    }

    // No update check over the network; any message box is answered at once.
    Neighbours::CheckUpdate = [](bool) {};
    QTimer boxCloser;
    QObject::connect(&boxCloser, &QTimer::timeout, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                std::fprintf(stderr, "message: %s\n", qPrintable(box->text()));
                box->done(QMessageBox::Ok);
            }
    });
    boxCloser.start(50);

    Morvane program;
    program.start({"morvane"});
    engineHooks().revealFile = [](const FileRef &) {};  // no file manager from a benchmark
    WindowPreferences::instance()->PrefMaxBatchThreads->setCurrentIndex(kJobs - 1);

    Functions::ProccesDragItem(clips);
    if (!waitFor([] { return Properties::batchList.size() == kJobs; }, 60000)) {
        std::fprintf(stderr, "the intake made %lld items\n", static_cast<long long>(Properties::batchList.size()));
        return 1;
    }

    // The program's own job start, with the worker's end and the job's
    // completion noted on the way.
    JobTimes times;
    const auto startJob = Neighbours::startJob;
    Neighbours::startJob = [&times, startJob](qint64 index) {
        startJob(index);
        const std::shared_ptr<MainEngine> engine = Properties::batchList.at(index)->Engine;
        if (!engine || !engine->ffmpeg || index >= kJobs)
            return;
        QObject::connect(
            engine->ffmpeg.get(), &QThread::finished, engine.get(),
            [&times, index] {
                std::lock_guard lock(times.mutex);
                times.workerEnd[index] = Clock::now();
                times.workerDone[index] = true;
            },
            Qt::DirectConnection);
        QObject::connect(engine.get(), &MainEngine::jobCompleted, engine.get(), [&times, index] {
            std::lock_guard lock(times.mutex);
            times.completed[index] = Clock::now();
            times.done[index] = true;
        });
    };

    std::vector<Round> engineRounds, directRounds;
    QList<QStringList> argLists;
    for (int r = 0; r < rounds; ++r) {
        // Every other round runs the direct starts first, so neither side always
        // meets a warmer cache or a quieter machine.
        const bool directFirst = r % 2 == 1;
        if (directFirst)
            directRounds.push_back(directRound(outputs, ffmpegName, argLists));
        engineRounds.push_back(engineRound(outputs, ffmpegName, times));
        if (argLists.isEmpty()) {
            // The argument lists the Convert control built, as the worker runs them.
            for (const auto &item : std::as_const(Properties::batchList)) {
                const CommandWords words = splitCommandWords(item->encode_FFmpegCommandLine.get());
                argLists << words.words;
            }
        }
        waitFor([] { return !Functions::checkIfEncoding(); }, 10000);
        if (!directFirst)
            directRounds.push_back(directRound(outputs, ffmpegName, argLists));
        const Round &e = engineRounds.back(), &d = directRounds.back();
        std::printf("round %d: engine %.0f ms, direct %.0f ms, ratio %.3f; eighth ffmpeg after %.1f ms "
                    "(direct %.1f ms), %d processes; worst worker end to completion %.1f ms; "
                    "own CPU %.0f ms (direct %.0f ms)%s\n",
                    r + 1, e.wallMs, d.wallMs, e.wallMs / d.wallMs, e.lastProcessMs, d.lastProcessMs, e.processes,
                    e.worstEndGapMs, e.ownCpuMs, d.ownCpuMs, e.ok && d.ok ? "" : "  [a job failed]");
        std::fflush(stdout);
    }

    std::vector<double> ew, dw, starts, gaps;
    bool ok = true;
    for (int r = 0; r < rounds; ++r) {
        ew.push_back(engineRounds[r].wallMs);
        dw.push_back(directRounds[r].wallMs);
        starts.push_back(engineRounds[r].lastProcessMs);
        gaps.push_back(engineRounds[r].worstEndGapMs);
        ok = ok && engineRounds[r].ok && directRounds[r].ok && engineRounds[r].processes == kJobs;
    }
    std::printf("median of %d rounds: engine %.0f ms, direct %.0f ms, ratio %.3f\n", rounds, median(ew), median(dw),
                median(ew) / median(dw));
    std::printf("all %d ffmpeg processes running after at most %.1f ms (worst round)\n", kJobs,
                *std::max_element(starts.begin(), starts.end()));
    std::printf("largest gap from a worker's end to its job's completion: %.1f ms\n",
                *std::max_element(gaps.begin(), gaps.end()));
    Neighbours::startJob = startJob;
    return ok ? 0 : 2;
}
