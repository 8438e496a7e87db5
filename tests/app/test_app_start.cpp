#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <csignal>

// The real executable opens its window offscreen and quits cleanly when asked.
TEST(ApplicationStart, StartsOffscreenAndQuitsWithStatusZero)
{
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(MORVANE_EXE), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    // Still running after a moment: the window opened and the event loop runs.
    EXPECT_FALSE(p.waitForFinished(1500)) << p.readAll().constData();
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().constData();
}
