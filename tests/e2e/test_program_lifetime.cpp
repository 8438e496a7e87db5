// The program's end from outside: quit by the system's signals, killed, and
// started and quit many times at once. Each run is a real program in a private
// home, offscreen, converting with Debian's ffmpeg.
#include "TestMedia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

namespace {

// A private home the way the program keeps it: its ffmpeg in the data folder,
// a runtime folder for the single-instance socket, and stand-in players on
// PATH ("ffplay", "vlc": both run "sleep") so a preview's player is a process
// of its own that shows no window.
class ProgramHome
{
public:
    ProgramHome()
    {
        QDir().mkpath(dataFolder());
        QDir().mkpath(outputFolder());
        QDir().mkpath(m_dir.filePath("runtime"));
        QFile(m_dir.filePath("runtime")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::link(TestMedia::ffmpeg(), QDir(dataFolder()).filePath("FFmpeg"));
        QDir().mkpath(m_dir.filePath("bin"));
        for (const char *player : {"ffplay", "vlc"}) {
            QFile stand(m_dir.filePath(QStringLiteral("bin/") + QLatin1String(player)));
            if (stand.open(QIODevice::WriteOnly)) {
                stand.write("#!/bin/sh\nexec sleep 600\n");
                stand.close();
                stand.setPermissions(stand.permissions() | QFileDevice::ExeOwner);
            }
        }
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString dataFolder() const { return m_dir.filePath("data/Morvane6"); }
    QString outputFolder() const { return m_dir.filePath("Videos"); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_dir.path());
        env.insert("XDG_DATA_HOME", m_dir.filePath("data"));
        env.insert("XDG_CONFIG_HOME", m_dir.filePath("config"));
        env.insert("XDG_CACHE_HOME", m_dir.filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", m_dir.filePath("runtime"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("PATH", m_dir.filePath("bin") + u':' + env.value("PATH"));
        return env;
    }

    // Starts a program in this home and waits until its event loop answers on
    // the single-instance socket, i.e. its start-up is over.
    bool startServing(QProcess &program, const QString &exe, const QStringList &args = {},
                      const QProcessEnvironment &extra = {}) const
    {
        QProcessEnvironment env = environment();
        for (const QString &key : extra.keys())
            env.insert(key, extra.value(key));
        program.setProcessEnvironment(env);
        program.start(exe, args);
        if (!program.waitForStarted(10000))
            return false;
        const QString socket = m_dir.filePath("runtime/morvane.socket");
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000 && program.state() == QProcess::Running) {
            QLocalSocket peer;
            peer.connectToServer(socket);
            if (peer.waitForConnected(200)) {
                peer.write("\n");  // hands over no file
                if (peer.waitForBytesWritten(2000) && peer.waitForReadyRead(10000) && peer.readAll() == "ok\n")
                    return true;
            }
            QThread::msleep(20);
        }
        return false;
    }

private:
    QTemporaryDir m_dir;
};

// Signals the program itself, never a group: a program that has already
// ended has no id, and kill(0) would reach this test's own group.
void signalProgram(const QProcess &program, int signal)
{
    if (const qint64 pid = program.processId(); pid > 0)
        ::kill(pid_t(pid), signal);
}

// What a sanitizer or Qt says when something goes wrong at the end.
::testing::AssertionResult cleanEnd(QProcess &program)
{
    if (!program.waitForFinished(60000))
        return ::testing::AssertionFailure() << "did not end:\n" << program.readAllStandardError().right(4000).toStdString();
    const QByteArray err = program.readAllStandardError();
    for (const char *bad : {"invalid nullptr parameter", "Destroyed while thread", "Sanitizer", "runtime error:",
                            "QObject::", "QThread:", "QSocketNotifier:", "QTimer"}) {
        if (err.contains(bad))
            return ::testing::AssertionFailure() << "says \"" << bad << "\":\n" << err.right(4000).toStdString();
    }
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return ::testing::AssertionFailure() << "ended with " << program.exitCode() << " (status "
                                             << int(program.exitStatus()) << "):\n" << err.right(4000).toStdString();
    return ::testing::AssertionSuccess();
}

struct Ready
{
    QList<qint64> children;
    QStringList outputs;
};

// Waits for the helper's READY and OUTPUT lines.
bool waitReady(QProcess &helper, Ready &ready, int ms)
{
    QElapsedTimer clock;
    clock.start();
    QByteArray text;
    while (clock.elapsed() < ms && helper.state() == QProcess::Running) {
        helper.waitForReadyRead(100);
        text += helper.readAllStandardOutput();
        const qsizetype at = text.indexOf("READY");
        if (at < 0 || !text.endsWith('\n'))
            continue;
        const QList<QByteArray> lines = text.mid(at).trimmed().split('\n');
        for (const QByteArray &pid : lines.first().split(' ').mid(1))
            ready.children << pid.toLongLong();
        for (const QByteArray &line : lines.mid(1))
            if (line.startsWith("OUTPUT "))
                ready.outputs << QString::fromLocal8Bit(line.mid(7));
        return true;
    }
    return false;
}

bool alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

// Waits up to ms for every one of the processes to end; true when they have.
bool allEnd(const QList<qint64> &pids, int ms)
{
    const auto anyAlive = [&] {
        return std::any_of(pids.begin(), pids.end(), alive);
    };
    QElapsedTimer clock;
    clock.start();
    while (anyAlive() && clock.elapsed() < ms)
        QThread::msleep(20);
    return !anyAlive();
}

// A source that takes a conversion some seconds.
QString makeLongClip(const ProgramHome &home, const QString &name)
{
    const QString clip = home.path(name);
    const int code = TestMedia::run(TestMedia::ffmpeg(),
                                    {"-v", "error", "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=40",
                                     "-f", "lavfi", "-i", "sine=duration=40", "-c:v", "mpeg4", "-q:v", "10", "-c:a",
                                     "aac", clip});
    return code == 0 ? clip : QString();
}

} // namespace

// Many starts and quits at once, the way a desktop session ends and a busy
// machine schedules: every one ends cleanly, with nothing said on its way out.
TEST(ProgramLifetime, StartAndQuitTwoHundredTimesInParallel)
{
    constexpr int kRuns = 200;
    constexpr int kWorkers = 16;
    std::atomic<int> next{0};
    std::atomic<int> clean{0};
    std::mutex failuresMutex;
    QStringList failures;
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&] {
            while (next.fetch_add(1) < kRuns) {
                ProgramHome home;
                QProcess program;
                const bool serving = home.startServing(program, QStringLiteral(MORVANE_EXE));
                signalProgram(program, SIGTERM);
                const ::testing::AssertionResult end = cleanEnd(program);
                if (serving && end) {
                    ++clean;
                } else {
                    std::lock_guard lock(failuresMutex);
                    failures << (serving ? QString::fromStdString(end.message()) : QStringLiteral("never served"));
                }
            }
        });
    }
    for (auto &t : workers)
        t.join();
    EXPECT_EQ(clean.load(), kRuns) << failures.mid(0, 3).join(QStringLiteral("\n----\n")).toStdString();
}

// The system asks the program to end while a conversion runs: it ends at
// once, the job is cancelled and its output deleted (the preference is on by
// default), and the preferences are written whole.
class SignalDuringAJob : public ::testing::TestWithParam<int>
{
};

TEST_P(SignalDuringAJob, EndsTheJobDeletesItsOutputAndSavesThePreferences)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    ProgramHome home;
    const QString clip = makeLongClip(home, QStringLiteral("long clip.mkv"));
    ASSERT_FALSE(clip.isEmpty());
    QProcess helper;
    ASSERT_TRUE(home.startServing(helper, QStringLiteral(MORVANE_PROGRAM_HELPER), {clip}));
    Ready ready;
    ASSERT_TRUE(waitReady(helper, ready, 60000)) << helper.readAllStandardError().toStdString();
    ASSERT_EQ(ready.outputs.size(), 1);
    ASSERT_TRUE(QFileInfo::exists(ready.outputs.first()));

    signalProgram(helper, GetParam());
    EXPECT_TRUE(cleanEnd(helper));
    // The watchdog follows the program within half a second.
    EXPECT_TRUE(allEnd(ready.children, 2000));
    EXPECT_FALSE(QFileInfo::exists(ready.outputs.first()));
    EXPECT_TRUE(QDir(home.outputFolder()).isEmpty());
    const QStringList names = QDir(home.dataFolder()).entryList(QDir::Files);
    QString text;
    for (const QString &name : names) {
        QFile f(QDir(home.dataFolder()).filePath(name));
        if (f.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(f.readAll());
    }
    // The preferences name the ffmpeg in use: the file was written, not cut.
    EXPECT_TRUE(text.contains(QDir(home.dataFolder()).filePath("FFmpeg"))) << names.join(", ").toStdString();
    EXPECT_FALSE(names.contains("unfinished-outputs")) << names.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringAJob, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM"
                                                : info.param == SIGINT ? "SIGINT"
                                                                       : "SIGHUP");
                         });

// Killed outright while two conversions and a preview's player run: nothing
// it started runs two seconds later, and its next start removes the outputs
// the killed run left half written.
TEST(ProgramLifetime, KilledProgramTakesItsChildrenAndTheNextStartRemovesTheirOutputs)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    ProgramHome home;
    const QString first = makeLongClip(home, QStringLiteral("first.mkv"));
    const QString second = home.path(QStringLiteral("second.mkv"));
    const QString third = home.path(QStringLiteral("third.mkv"));
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(QFile::copy(first, second));
    ASSERT_TRUE(TestMedia::makeClip(third, 2.0));
    QProcess helper;
    QProcessEnvironment preview;
    preview.insert("MORVANE_HELPER_PREVIEW", "1");
    ASSERT_TRUE(home.startServing(helper, QStringLiteral(MORVANE_PROGRAM_HELPER), {first, second, third}, preview));
    Ready ready;
    ASSERT_TRUE(waitReady(helper, ready, 60000)) << helper.readAllStandardError().toStdString();
    ASSERT_EQ(ready.outputs.size(), 2);
    // Two ffmpeg runs, the player and the watchdog at least.
    ASSERT_GE(ready.children.size(), 4);

    signalProgram(helper, SIGKILL);
    ASSERT_TRUE(helper.waitForFinished(5000));
    EXPECT_TRUE(allEnd(ready.children, 2000));

    for (const QString &output : ready.outputs)
        ASSERT_TRUE(QFileInfo::exists(output)) << output.toStdString();
    QProcess next;
    ASSERT_TRUE(home.startServing(next, QStringLiteral(MORVANE_EXE)));
    for (const QString &output : ready.outputs)
        EXPECT_FALSE(QFileInfo::exists(output)) << output.toStdString() << " " << QDir(home.dataFolder()).entryList().join(",").toStdString();
    // Only what the killed run recorded: its sources are still there.
    for (const QString &source : {first, second, third})
        EXPECT_TRUE(QFileInfo::exists(source)) << source.toStdString();
    signalProgram(next, SIGTERM);
    EXPECT_TRUE(cleanEnd(next));
}
