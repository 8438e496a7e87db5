#include "platform/DiscBurner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// A stand-in xorriso in `dir`: "--devices" answers with `devices`; when
// `held`, only once the file "release" exists (writing "released" to
// lookup.txt) or after ten seconds without it. A burn writes its arguments to
// args.txt, one a line.
void standInXorriso(const QTemporaryDir &dir, const QString &devices, bool held)
{
    QFile script(dir.filePath("xorriso"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    const QString hold = held ? QStringLiteral("n=0; while [ ! -e '%1' ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done\n"
                                               "[ -e '%1' ] && echo released > '%2'\n")
                                    .arg(dir.filePath("release"), dir.filePath("lookup.txt"))
                              : QString();
    script.write(QStringLiteral("#!/bin/sh\nif [ \"$1\" = --devices ]; then\n%1%2exit 0; fi\n"
                                "for a in \"$@\"; do echo \"$a\" >> '%3'; done\n")
                     .arg(hold, devices.isEmpty() ? QString() : QStringLiteral("echo \"%1\"\n").arg(devices),
                          dir.filePath("args.txt"))
                     .toLocal8Bit());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

// The writer lookup runs off the main thread: the event loop runs on
// meanwhile, and the burn set-up choices reach xorriso's arguments.
TEST(DiscBurner, BurnsTheImageOnTheChosenWriterWithXorriso)
{
    QTemporaryDir dir;
    standInXorriso(dir, "0  -dev '/dev/sr9' rwrw-- :  'MAKER' 'WRITER'", true);
    PathScope path(dir.path() + ":/usr/bin:/bin");

    const struct
    {
        bool test, appendable;
        QStringList extra;
    } cases[] = {{true, false, {"-dummy"}}, {false, true, {"-multi"}}, {false, false, {}}};
    std::vector<qint64> longestTurns;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.extra.join(' ').toStdString());
        QFile::remove(dir.filePath("args.txt"));
        QFile::remove(dir.filePath("release"));
        QFile::remove(dir.filePath("lookup.txt"));
        QStringList offered;
        DiscBurner::chooseWriter = [&](const QStringList &writers, DiscBurner::Choice &choice) {
            offered = writers;
            choice.writer = writers.value(0);
            choice.testBurn = c.test;
            choice.appendable = c.appendable;
            return true;
        };
        QString said;
        DiscBurner::message = [&](const QString &t) { said = t; };
        DiscBurner::offer(dir.filePath("my disc.iso"));
        // The lookup is held until twenty turns of the event loop have passed:
        // a turn that waited for the lookup would wait out its ten seconds, and
        // the lookup would answer unreleased.
        int turns = 0;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] {
            if (++turns == 20) {
                QFile release(dir.filePath("release"));
                release.open(QIODevice::WriteOnly);
            }
        });
        beat.start(10);
        QElapsedTimer t;
        t.start();
        qint64 longest = 0;
        while (said.isEmpty() && t.elapsed() < 30000) {
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (offered.isEmpty()) // the turn that offers goes on to burn: not counted
                longest = std::max(longest, turn.elapsed());
        }
        longestTurns.push_back(longest);
        QFile lookup(dir.filePath("lookup.txt"));
        EXPECT_TRUE(lookup.open(QIODevice::ReadOnly) && lookup.readAll() == "released\n");
        EXPECT_EQ(offered, QStringList{"/dev/sr9"});
        EXPECT_EQ(said, QStringLiteral("my disc.iso was burnt."));
        QFile args(dir.filePath("args.txt"));
        ASSERT_TRUE(args.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromLocal8Bit(args.readAll()).split('\n', Qt::SkipEmptyParts),
                  QStringList({"-as", "cdrecord", "-v", "dev=/dev/sr9"}) + c.extra + QStringList{dir.filePath("my disc.iso")});
    }
    // Scheduler noise on a loaded machine can stretch one turn; it cannot stretch
    // every case's, while a blocking lookup would.
    EXPECT_LT(*std::min_element(longestTurns.begin(), longestTurns.end()), 50);
}

// A missing xorriso and a missing writer are told apart; neither asks the user.
TEST(DiscBurner, MissingToolAndMissingWriterEachHaveTheirMessage)
{
    const struct
    {
        bool xorriso;
        QString expected;
    } cases[] = {{false, DiscBurner::noXorrisoText("disc.iso")}, {true, DiscBurner::noWriterText("disc.iso")}};
    EXPECT_NE(cases[0].expected, cases[1].expected);
    for (const auto &c : cases) {
        QTemporaryDir dir;
        if (c.xorriso)
            standInXorriso(dir, QString(), false);
        PathScope path(dir.path() + (c.xorriso ? ":/usr/bin:/bin" : ""));
        QStringList said;
        bool asked = false;
        DiscBurner::chooseWriter = [&](const QStringList &, DiscBurner::Choice &) { return asked = true; };
        DiscBurner::message = [&](const QString &t) { said.append(t); };
        DiscBurner::offer("/tmp/x/disc.iso");
        QElapsedTimer t;
        t.start();
        while (said.isEmpty() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(asked);
        EXPECT_EQ(said, QStringList{c.expected});
    }
}
