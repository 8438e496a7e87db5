#include "platform/ChildProcesses.h"

#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

// The program's exit ends every ffmpeg it started: stopped ones and ones that
// ignore the polite request too.
TEST(ChildProcesses, EndAllLeavesNoChildRunning)
{
    QProcess plain, paused, stubborn;
    plain.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    paused.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    stubborn.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("trap '' TERM; sleep 30 & wait")});
    for (QProcess *p : {&plain, &paused, &stubborn}) {
        ASSERT_TRUE(p->waitForStarted(5000));
        ChildProcesses::add(p->processId());
    }
    QThread::msleep(200); // the trap is set
    ::kill(pid_t(paused.processId()), SIGSTOP);

    EXPECT_EQ(ChildProcesses::endAll(500), 3);
    for (QProcess *p : {&plain, &paused, &stubborn}) {
        EXPECT_TRUE(p->waitForFinished(3000)) << p->program().toStdString();
        ChildProcesses::remove(p->processId());
    }
    EXPECT_EQ(ChildProcesses::endAll(500), 0);
}
