#include "TestMedia.h"
#include "TestWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

// A user of its own: home, data, config and runtime folder (the single-instance
// socket lives there), so other test runs on this machine never meet ours.
class PrivateUser
{
public:
    QTemporaryDir home;

    PrivateUser()
    {
        QDir().mkpath(runtime());
        QFile::setPermissions(runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir().mkpath(appFolder());
    }
    QString runtime() const { return home.filePath("run"); }
    QString appFolder() const { return home.filePath("data/Morvane6"); }

    QProcessEnvironment environment() const
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", home.path());
        env.insert("XDG_RUNTIME_DIR", runtime());
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        return env;
    }

    void start(QProcess &p, const QStringList &args = {}) const
    {
        p.setProcessEnvironment(environment());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(MORVANE_EXE), args);
    }
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void quit(QProcess &p)
{
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().constData();
}

} // namespace

// The real executable opens its window offscreen and quits cleanly when asked.
TEST(ApplicationStart, StartsOffscreenAndQuitsWithStatusZero)
{
    PrivateUser user;
    QProcess p;
    user.start(p);
    ASSERT_TRUE(p.waitForStarted(10000));
    // Still running after a moment: the window opened and the event loop runs.
    EXPECT_FALSE(p.waitForFinished(1500)) << p.readAll().constData();
    quit(p);
}

// One instance per user: a second start hands its file to the running one and
// ends; the first adds it, finds the installed "ffmpeg", and keeps it in the
// preferences it writes when it quits.
TEST(ApplicationStart, SecondStartHandsItsFileToTheRunningOne)
{
    PrivateUser user;
    ASSERT_TRUE(QFile::link(TestMedia::ffmpeg(), QDir(user.appFolder()).filePath("ffmpeg")));
    const QString clip = user.home.filePath("holiday.mkv");
    ASSERT_TRUE(TestMedia::makeClip(clip));

    QProcess first;
    user.start(first);
    ASSERT_TRUE(first.waitForStarted(10000));
    const QString socket = QDir(user.runtime()).filePath("morvane.socket");
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(socket); }, 10000)) << first.readAll().constData();

    QProcess second;
    QDir::setCurrent(user.home.path());
    user.start(second, {QStringLiteral("holiday.mkv")}); // relative: the running one gets the full path
    ASSERT_TRUE(second.waitForFinished(10000)) << "the second start keeps running";
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().constData();

    const QString recent = QDir(user.appFolder()).filePath("RecentDocuments.json");
    EXPECT_TRUE(waitFor([&] { return readAll(recent).contains(clip.toUtf8()); }, 15000))
        << "the first instance never added the file: " << first.readAll().constData();

    quit(first);
    const QByteArray prefs = readAll(QDir(user.appFolder()).filePath("com.nordeva.morvane6.plist"));
    EXPECT_TRUE(prefs.contains(QDir(user.appFolder()).filePath("ffmpeg").toUtf8())) << prefs.constData();
    EXPECT_FALSE(QFileInfo::exists(socket));
}
