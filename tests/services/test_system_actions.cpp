#include "platform/DesktopServices.h"
#include "services/SystemActions.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

static void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The test environment points both buses at nothing (test_environment.cpp).

TEST(SystemActions, NoBusMeansQuietlyNothingAndNoWait)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(DesktopServices::sessionBusAvailable());
    EXPECT_FALSE(DesktopServices::notify("Ready", "clip.mp4", "/tmp/clip.mp4"));
    EXPECT_FALSE(Functions::Go_Shut_Down());
    EXPECT_FALSE(Functions::Go_To_Sleep());
    DesktopServices::setLauncherProgress(0.5, 2, true);
    DesktopServices::clearLauncherProgress();
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(SystemActions, RevealNeedsAnExistingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("done.mp4");
    EXPECT_FALSE(DesktopServices::showInFileManager(path));
    EXPECT_FALSE(DesktopServices::showInFileManager(QString()));
    Functions::RevealInFinder(nullptr);
    Functions::RevealInFinder(makeFileRef(path)); // deleted since the job: nothing
    Functions::RevealNotification(path);
    Functions::RevealNotification(QString());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(DesktopServices::showInFileManager(path)); // falls back to opening the folder
}

TEST(SystemActions, QuitPlayerEndsOnlyOurOwnPlayers)
{
    const QString sleepTool = QStandardPaths::findExecutable("sleep");
    ASSERT_FALSE(sleepTool.isEmpty());
    QProcess foreign; // a process this program did not start as a player
    foreign.start(sleepTool, {"30"});
    ASSERT_TRUE(foreign.waitForStarted());
    EXPECT_TRUE(Functions::Quit_QTPlayer()); // no player of ours: still true
    EXPECT_EQ(foreign.state(), QProcess::Running);

    qint64 pid = 0;
    ASSERT_TRUE(DesktopServices::startPlayer(sleepTool, {"30"}, &pid));
    EXPECT_GT(pid, 0);
    EXPECT_EQ(DesktopServices::runningPlayerCount(), 1);
    EXPECT_TRUE(Functions::Quit_QTPlayer());

    QElapsedTimer clock;
    clock.start();
    while (QFile::exists(QStringLiteral("/proc/%1/cmdline").arg(pid)) && clock.elapsed() < 5000) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z "))
            break; // ended, waiting to be reaped
        waitMs(20);
    }
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(DesktopServices::runningPlayerCount(), 0);
    EXPECT_TRUE(Functions::Quit_QTPlayer());
    EXPECT_FALSE(foreign.waitForFinished(200));
    foreign.kill();
    foreign.waitForFinished();
}
