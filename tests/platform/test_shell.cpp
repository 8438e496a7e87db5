#include "platform/Shell.h"
#include "platform/ShellPath.h"
#include "TestMedia.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace {
QString lavfiCommand(const QString &extra = {})
{
    return shellPath(TestMedia::ffmpeg()) + " -hide_banner -f lavfi -i testsrc=duration=0.5 -f null -" + extra;
}

bool alive(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) == 0; }
} // namespace

TEST(Shell, ExecuteRunsFfmpegToTheEnd)
{
    Shell sh;
    ASSERT_TRUE(sh.Execute(lavfiCommand(" 2>&1"), 60000)) << sh.ErrorText().toStdString();
    EXPECT_TRUE(sh.Finished());
    EXPECT_EQ(sh.ExitCode(), 0);
    EXPECT_EQ(sh.ErrorCode(), 0);
    EXPECT_TRUE(sh.Result().contains("testsrc")) << sh.Result().toStdString(); // stderr arrives merged
    EXPECT_EQ(sh.Pid(), 0);
}

TEST(Shell, StartAndPollRunsFfmpegAsynchronously)
{
    Shell sh;
    ASSERT_TRUE(sh.Start(lavfiCommand())) << sh.ErrorText().toStdString();
    QString seen;
    while (sh.IsRunning()) {
        EXPECT_GT(sh.Pid(), 0);
        sh.WaitForOutput(100);
        seen += sh.ReadAll();
    }
    seen += sh.ReadAll();
    EXPECT_EQ(sh.ErrorCode(), 0) << sh.ErrorText().toStdString();
    EXPECT_EQ(seen, sh.Result());
    EXPECT_TRUE(seen.contains("frame=")) << seen.toStdString();
}

TEST(Shell, FailuresAreNeverSuccess)
{
    Shell sh;
    EXPECT_FALSE(sh.Execute(shellPath(TestMedia::ffmpeg()) + " -v error -i /no/such/input.mov -f null -", 60000));
    EXPECT_TRUE(sh.Finished());
    EXPECT_GT(sh.ExitCode(), 0);
    EXPECT_EQ(sh.ErrorCode(), sh.ExitCode());
    EXPECT_FALSE(sh.ErrorText().isEmpty());

    Shell refused;
    EXPECT_FALSE(refused.Execute(lavfiCommand(" ; touch /tmp/x")));
    EXPECT_EQ(refused.ErrorCode(), Shell::kRefused);
    EXPECT_TRUE(refused.ErrorText().contains(";")) << refused.ErrorText().toStdString();

    Shell missing;
    EXPECT_FALSE(missing.Start("/no/such/program -x"));
    EXPECT_EQ(missing.ErrorCode(), Shell::kFailedToStart);
    EXPECT_FALSE(missing.ErrorText().isEmpty());
    EXPECT_FALSE(missing.IsRunning());

    Shell slow;
    EXPECT_FALSE(slow.Execute("sleep 30", 300));
    EXPECT_EQ(slow.ErrorCode(), Shell::kTimedOut);
}

TEST(Shell, NoShellIsInvolved)
{
    QTemporaryDir dir;
    const QString marker = dir.filePath("marker");
    // Operators inside quotes are plain argument text for the program.
    Shell sh;
    ASSERT_TRUE(sh.Execute("echo " + shellPath("a; touch " + marker) + " '$(touch " + marker + ")'", 10000));
    EXPECT_EQ(sh.Result(), "a; touch " + marker + " $(touch " + marker + ")\n");
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(Shell, EnvironmentInputAndArgumentLists)
{
    Shell env;
    ASSERT_TRUE(env.Execute("export MORVANE_T='x y' && printenv MORVANE_T", 10000)) << env.ErrorText().toStdString();
    EXPECT_EQ(env.Result(), "x y\n");

    Shell cat;
    ASSERT_TRUE(cat.Start("cat", {}));
    EXPECT_TRUE(cat.Write(QString::fromUtf8("héllo\n")));
    cat.CloseInput();
    EXPECT_TRUE(cat.WaitForFinished(10000));
    EXPECT_EQ(cat.Result(), QString::fromUtf8("héllo\n"));

    Shell args;
    ASSERT_TRUE(args.Execute("printf", {"%s|", "a b", "it's", ""}, 10000));
    EXPECT_EQ(args.Result(), "a b|it's||");
}

TEST(Shell, KillEndsOnlyItsOwnChild)
{
    Shell a, b;
    ASSERT_TRUE(a.Start("sleep 30"));
    ASSERT_TRUE(b.Start("sleep 30"));
    const qint64 pa = a.Pid(), pb = b.Pid();
    ASSERT_GT(pa, 0);
    ASSERT_NE(pa, pb);
    a.Kill();
    EXPECT_TRUE(a.WaitForFinished(5000));
    EXPECT_EQ(a.ErrorCode(), Shell::kCrashed);
    EXPECT_EQ(a.Pid(), 0);
    EXPECT_TRUE(b.IsRunning());
    EXPECT_TRUE(alive(pb));
    b.Close();
    EXPECT_FALSE(b.IsRunning());
    EXPECT_FALSE(alive(pb));
}

TEST(Shell, WorksOnAThreadWithoutEventLoop)
{
    bool ok = false;
    int code = -1;
    QString out;
    std::thread worker([&] {
        Shell sh;
        ok = sh.Start(lavfiCommand());
        while (sh.IsRunning())
            sh.WaitForOutput(50);
        code = sh.ErrorCode();
        out = sh.Result();
    });
    worker.join();
    EXPECT_TRUE(ok);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(out.contains("frame="));
}

TEST(Shell, KillFromAnotherThreadStopsAWorkersRun)
{
    Shell sh; // driven by the worker, stopped from here
    std::atomic<bool> started{false};
    int code = 0;
    std::thread worker([&] {
        started = sh.Start("sleep 30");
        while (sh.IsRunning())
            sh.WaitForOutput(20);
        code = sh.ErrorCode();
    });
    qint64 child = 0;
    for (int i = 0; i < 1000 && (child = sh.Pid()) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GT(child, 0);
    sh.Kill();
    worker.join();
    EXPECT_TRUE(started);
    EXPECT_EQ(code, Shell::kCrashed);
    EXPECT_FALSE(alive(child));
    EXPECT_EQ(sh.Pid(), 0);
}
