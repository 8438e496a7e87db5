#include "platform/DiscBurner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// PATH holds only `dir` while the test runs.
struct PathScope
{
    QByteArray saved = qgetenv("PATH");
    explicit PathScope(const QString &dir) { qputenv("PATH", dir.toLocal8Bit()); }
    ~PathScope()
    {
        qputenv("PATH", saved);
        DiscBurner::chooseWriter = {};
        DiscBurner::message = {};
    }
};

} // namespace

TEST(DiscBurner, BurnsTheImageOnTheChosenWriterWithXorriso)
{
    QTemporaryDir dir;
    const QString log = dir.filePath("args.txt");
    QFile script(dir.filePath("xorriso"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nif [ \"$1\" = --devices ]; then\n"
                                "echo \"0  -dev '/dev/sr9' rwrw-- :  'MAKER' 'WRITER'\"; exit 0; fi\n"
                                "for a in \"$@\"; do echo \"$a\" >> '%1'; done\n").arg(log).toLocal8Bit());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    PathScope path(dir.path() + ":/usr/bin:/bin");

    QStringList offered;
    DiscBurner::chooseWriter = [&](const QStringList &writers, DiscBurner::Choice &c) {
        offered = writers;
        c.writer = writers.value(0);
        c.testBurn = true;
        return true;
    };
    QString said;
    DiscBurner::message = [&](const QString &t) { said = t; };
    DiscBurner::offer(dir.filePath("my disc.iso"));
    QElapsedTimer t;
    t.start();
    while (said.isEmpty() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(offered, QStringList{"/dev/sr9"});
    EXPECT_EQ(said, QStringLiteral("my disc.iso was burnt."));
    QFile args(log);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLocal8Bit(args.readAll()).split('\n', Qt::SkipEmptyParts),
              (QStringList{"-as", "cdrecord", "-v", "dev=/dev/sr9", "-dummy", dir.filePath("my disc.iso")}));
}

TEST(DiscBurner, WithoutXorrisoOneMessageNamesTheImage)
{
    QTemporaryDir dir;
    PathScope path(dir.path());
    QStringList said;
    bool asked = false;
    DiscBurner::chooseWriter = [&](const QStringList &, DiscBurner::Choice &) { return asked = true; };
    DiscBurner::message = [&](const QString &t) { said.append(t); };
    DiscBurner::offer("/tmp/x/disc.iso");
    EXPECT_FALSE(asked);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains("disc.iso"));
}
