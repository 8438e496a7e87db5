#include "IntakeTestSupport.h"
#include "intake/AddFiles.h"
#include "intake/DropRouting.h"
#include "intake/FileFeed.h"
#include "intake/ProbeLookAhead.h"
#include "platform/SpecialFolders.h"
#include "mainwindow/MainWindow.h"
#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

// What a run made: the items in order and what the user was shown.
struct Outcome {
    QStringList sources, streams;
    QList<QImage> pictures;
    QStringList alerts;
    int questions = 0;
};

// What the batch list and the user's eyes hold now.
Outcome outcomeOf(IntakeEnv &env)
{
    Outcome o;
    for (const auto &item : Properties::batchList) {
        o.sources << item->sourcePath->nativePath();
        o.streams << item->VideoStreams + item->AudioStreams + item->SubtitlesStreams;
        o.pictures << item->screenshot.convertToFormat(QImage::Format_ARGB32);
    }
    o.alerts = env.ui->alerts;
    o.questions = int(env.ui->questions.size());
    return o;
}

Outcome runOf(IntakeEnv &env, const QList<FileRef> &files)
{
    Properties::batchList.clear();
    env.ui->alerts.clear();
    env.ui->questions.clear();
    Properties::bestanden = files;
    Functions::ProcesDroppedFiles();
    return outcomeOf(env);
}

// A run of its own for each file, answering each question with `answer`.
Outcome oneAtATime(IntakeEnv &env, const QList<FileRef> &files, IntakeUi::Button answer)
{
    Outcome alone;
    for (const FileRef &f : files) {
        env.ui->answers = {answer};
        const Outcome one = runOf(env, {f});
        alone.sources += one.sources;
        alone.streams += one.streams;
        alone.pictures += one.pictures;
        alone.alerts += one.alerts;
        alone.questions += one.questions;
    }
    return alone;
}

// ffmpeg processes this test process started and that still run.
int childFFmpegs()
{
    int count = 0;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        const QList<QByteArray> rest = text.mid(close + 2).split(' ');
        if (text.contains("(ffmpeg)") && rest.size() > 1 && rest[1].toLongLong() == getpid())
            ++count;
    }
    return count;
}

int thumbnailFiles()
{
    return int(QDir(SpecialFolders::privateTemporary()).entryList({QStringLiteral("thumbnail-*")}).size());
}

// Tells the test each time a file is done (its recent-items entry), on the
// main thread.
class WatchingUi : public RecordingUi
{
public:
    std::function<void()> onDone;
    void addToRecentMenu(const QString &path) override
    {
        RecordingUi::addToRecentMenu(path);
        if (onDone)
            onDone();
    }
};

bool writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// `count` copies of one made clip, "clip 00.mp4" on.
QList<FileRef> copiesOf(const QTemporaryDir &dir, double seconds, int count)
{
    const QString seed = dir.filePath(QStringLiteral("seed.mp4"));
    QList<FileRef> files;
    if (!TestMedia::makeClip(seed, seconds))
        return files;
    for (int i = 0; i < count; ++i) {
        const QString p = dir.filePath(QStringLiteral("clip %1.mp4").arg(i, 2, 10, QLatin1Char('0')));
        if (!QFile::copy(seed, p))
            return {};
        files << makeFileRef(p);
    }
    return files;
}

// Stands in for a long folder walk: hands the feed one file at a time, the
// first at once and the others only once the run has made its first item,
// then closes it; it ends early when the feed is stopped.
class SlowWalk
{
public:
    // holdAfter: after handing that file on, wait until the run ends the walk
    // (a busy machine can take longer over a file than the whole walk takes).
    SlowWalk(std::shared_ptr<FileFeed> feed, QList<FileRef> files, qsizetype holdAfter = -1)
        : m_feed(std::move(feed)), m_holdAfter(holdAfter), m_thread([this, files] { walk(files); })
    {
    }
    ~SlowWalk() { join(); }
    void firstItemShown() { m_firstShown = true; }
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    bool stoppedEarly() const { return m_stoppedEarly; }

private:
    void walk(const QList<FileRef> &files)
    {
        using namespace std::chrono_literals;
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (m_feed->finished()) {  // the run stopped the walk
                m_stoppedEarly = true;
                return;
            }
            m_feed->append(files.at(i));
            for (int waited = 0; i == 0 && !m_firstShown && waited < 600; ++waited)
                std::this_thread::sleep_for(50ms);
            for (int waited = 0; i == m_holdAfter && !m_feed->finished() && waited < 600; ++waited)
                std::this_thread::sleep_for(50ms);
            std::this_thread::sleep_for(20ms);
        }
        m_feed->close();
    }

    std::shared_ptr<FileFeed> m_feed;
    const qsizetype m_holdAfter;
    std::atomic<bool> m_firstShown{false};
    std::atomic<bool> m_stoppedEarly{false};
    std::thread m_thread;
};

} // namespace

TEST(LookAhead, AMixedDropGivesTheItemsOfOneAtATimeRuns)
{
    IntakeEnv env;
    QTemporaryDir dir;
    auto path = [&](const char *name) { return dir.filePath(QLatin1String(name)); };
    ASSERT_TRUE(TestMedia::makeClip(path("a first.mp4")));
    {
        QFile broken(path("b broken.mp4"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(4000, 'x'));
    }
    ASSERT_TRUE(TestMedia::makeClip(path("c voice.wav"), 1.0, false, true));
    ASSERT_TRUE(TestMedia::makeClip(path("d film.mkv"), 2.0));
    {
        QFile srt(path("d film.srt"));
        ASSERT_TRUE(srt.open(QIODevice::WriteOnly));
        srt.write("1\n00:00:00,000 --> 00:00:01,000\nHi\n\n");
    }
    ASSERT_TRUE(TestMedia::makeClip(path("e last.mp4"), 3.0));
    const QList<FileRef> files{makeFileRef(path("a first.mp4")), makeFileRef(path("b broken.mp4")),
                               makeFileRef(path("c voice.wav")), makeFileRef(path("d film.mkv")),
                               makeFileRef(path("e last.mp4"))};
    env.ui->subsRow = 1;  // ask about the associated subtitle file

    env.ui->answers = {IntakeUi::Button::Cancel};
    const Outcome together = runOf(env, files);
    const Outcome alone = oneAtATime(env, files, IntakeUi::Button::Cancel);
    EXPECT_EQ(together.sources.size(), 4);
    EXPECT_EQ(together.sources, alone.sources);
    EXPECT_EQ(together.streams, alone.streams);
    EXPECT_EQ(together.pictures, alone.pictures);
    EXPECT_EQ(together.alerts, alone.alerts);
    EXPECT_EQ(together.questions, 1);
    EXPECT_EQ(alone.questions, 1);
    EXPECT_EQ(thumbnailFiles(), 0);
}

TEST(LookAhead, ABigMixedDropDescribedSeveralFilesPerRunGivesTheItemsOfOneAtATimeRuns)
{
    IntakeEnv env;
    QTemporaryDir dir;
    const QString seeds = dir.filePath(QStringLiteral("seeds"));
    ASSERT_TRUE(QDir().mkpath(seeds));
    ASSERT_TRUE(TestMedia::makeClip(seeds + "/clip.mp4"));
    ASSERT_TRUE(writeText(seeds + "/broken.mp4", QByteArray(4000, 'x')));
    ASSERT_TRUE(TestMedia::makeClip(seeds + "/voice.wav", 1.0, false, true));
    ASSERT_TRUE(TestMedia::makeClip(seeds + "/film.mkv", 2.0));
    // Enough files for every probing thread to take several at once.
    QList<FileRef> files;
    for (int round = 0; files.size() < 4 * ProbeLookAhead::poolSize(); ++round)
        for (const QString &seed : QDir(seeds).entryList(QDir::Files, QDir::Name)) {
            const QString copy = dir.filePath(QStringLiteral("%1 %2").arg(round).arg(seed));
            ASSERT_TRUE(QFile::copy(seeds + u'/' + seed, copy));
            files << makeFileRef(copy);
        }

    const Outcome together = runOf(env, files);
    const Outcome alone = oneAtATime(env, files, IntakeUi::Button::None);
    EXPECT_EQ(together.sources.size(), files.size() * 3 / 4);
    EXPECT_EQ(together.sources, alone.sources);
    EXPECT_EQ(together.streams, alone.streams);
    EXPECT_EQ(together.pictures, alone.pictures);
    EXPECT_EQ(together.alerts, alone.alerts);
    EXPECT_EQ(thumbnailFiles(), 0);
}

TEST(LookAhead, CancellingMidRunLeavesNoProcessAndNoPicture)
{
    IntakeEnv env;
    QTemporaryDir dir;
    const QList<FileRef> files = copiesOf(dir, 2.0, 24);
    ASSERT_EQ(files.size(), 24);
    // The second file has a subtitle beside it; Cancel there ends the run.
    QFile srt(dir.filePath(QStringLiteral("clip 01.srt")));
    ASSERT_TRUE(srt.open(QIODevice::WriteOnly));
    srt.write("1\n00:00:00,000 --> 00:00:01,000\nHi\n\n");
    srt.close();
    env.ui->subsRow = 1;
    env.ui->answers = {IntakeUi::Button::Alternate};
    Properties::bestanden = files;
    Functions::ProcesDroppedFiles();
    EXPECT_EQ(Properties::batchList.size(), 2);
    EXPECT_EQ(childFFmpegs(), 0);
    EXPECT_EQ(thumbnailFiles(), 0);
}

TEST(LookAhead, ADroppedFolderGivesTheItemsOfOneAtATimeRuns)
{
    IntakeEnv env;
    QTemporaryDir dir;
    const QString tree = dir.filePath(QStringLiteral("drop"));
    ASSERT_TRUE(QDir().mkpath(tree + "/sub"));
    ASSERT_TRUE(TestMedia::makeClip(tree + "/a first.mp4"));
    ASSERT_TRUE(writeText(tree + "/b broken.mp4", QByteArray(4000, 'x')));
    ASSERT_TRUE(TestMedia::makeClip(tree + "/sub/c voice.wav", 1.0, false, true));
    ASSERT_TRUE(TestMedia::makeClip(tree + "/sub/d film.mkv", 2.0));
    ASSERT_TRUE(writeText(tree + "/sub/d film.srt", "1\n00:00:00,000 --> 00:00:01,000\nHi\n\n"));
    ASSERT_TRUE(TestMedia::makeClip(tree + "/z last.mp4", 3.0));
    // Drops routed by earlier tests whose timer never fired go first.
    Intake::startProcesDroppedFiles();
    Properties::batchList.clear();
    env.ui->alerts.clear();
    env.ui->questions.clear();
    env.ui->subsRow = 1;

    env.ui->answers = {IntakeUi::Button::Cancel};
    Functions::ProccesDragItem({makeFileRef(tree)});
    ASSERT_FALSE(Intake::droppedFeeds().isEmpty());
    const auto feed = Intake::droppedFeeds().last();
    Intake::startProcesDroppedFiles();
    EXPECT_TRUE(Intake::droppedFeeds().isEmpty());
    ASSERT_TRUE(feed->finished());
    const Outcome together = outcomeOf(env);
    const Outcome alone = oneAtATime(env, feed->files(), IntakeUi::Button::Cancel);
    // The walk's order: name order, a folder's files together.
    EXPECT_EQ(together.sources, (QStringList{tree + "/a first.mp4", tree + "/sub/c voice.wav",
                                             tree + "/sub/d film.mkv", tree + "/z last.mp4"}));
    EXPECT_EQ(together.sources, alone.sources);
    EXPECT_EQ(together.streams, alone.streams);
    EXPECT_EQ(together.pictures, alone.pictures);
    EXPECT_EQ(together.alerts, alone.alerts);
    EXPECT_EQ(together.alerts.size(), 1);
    EXPECT_EQ(together.questions, 1);
    EXPECT_EQ(thumbnailFiles(), 0);
}

// A folder "clips" in dir holding copies of one tiny clip under these names,
// written in the order given; empty when it could not be made.
QString folderOfClips(const QTemporaryDir &dir, const QStringList &names)
{
    const QString seed = dir.filePath(QStringLiteral("seed.mp4"));
    const QString folder = dir.filePath(QStringLiteral("clips"));
    if (!TestMedia::makeClip(seed, 1.0) || !QDir().mkpath(folder))
        return {};
    for (const QString &name : names)
        if (!QFile::copy(seed, folder + u'/' + name))
            return {};
    return folder;
}

TEST(LookAhead, AFolderBecomesItemsInNameOrderAndRowsShowAsTheyAreMade)
{
    IntakeEnv env;
    QTemporaryDir dir;
    const QStringList names{"clip1.mp4", "clip2.mp4", "clip10.mp4", "Clip20.mp4", "clip300.mp4"};
    // Written last name first, so the folder's own order is not name order.
    const QString folder = folderOfClips(dir, QStringList(names.crbegin(), names.crend()));
    ASSERT_FALSE(folder.isEmpty());
    Intake::startProcesDroppedFiles(); // nothing left by earlier tests

    Functions::ProccesDragItem({makeFileRef(folder)});
    Intake::startProcesDroppedFiles();
    QStringList made;
    for (const auto &item : Properties::batchList)
        made << item->sourcePath->name();
    EXPECT_EQ(made, names);
    // The first row showed with the first item, long before the run's end.
    ASSERT_FALSE(env.ui->rowsShown.isEmpty());
    EXPECT_EQ(env.ui->rowsShown.first(), 1);
}

TEST(LookAhead, EveryHandOverBecomesOneItemInTheOrderItCame)
{
    IntakeEnv env;
    QTemporaryDir dir;
    const QList<FileRef> files = copiesOf(dir, 1.0, 8);
    ASSERT_EQ(files.size(), 8);
    Intake::startProcesDroppedFiles(); // nothing left by earlier tests

    // Each route hands over the way its caller does.
    const auto queueThenRun = [](const FileRef &f) {
        Properties::bestanden = {f};
        Functions::ProcesDroppedFiles();
    };
    const struct {
        const char *route;
        std::function<void(const FileRef &)> handOver;
    } routes[] = {
        // Command line and second instance: the open-document timer fills the
        // queue and calls the drop timer's routine.
        {"command line",
         [](const FileRef &f) {
             Properties::bestanden = {f};
             Intake::startProcesDroppedFiles();
         }},
        {"Add", queueThenRun},
        {"watch folder", queueThenRun},
        {"another drop", [](const FileRef &f) { Functions::ProccesDragItem({f}); }},
    };
    QStringList expected;
    int next = 0;
    for (const auto &r : routes) {
        SCOPED_TRACE(r.route);
        // A drop waits for its timer when the other route hands over.
        Functions::ProccesDragItem({files.at(next)});
        expected << files.at(next++)->name();
        r.handOver(files.at(next));
        expected << files.at(next++)->name();
        Intake::startProcesDroppedFiles(); // the drop's timer fires late
        QStringList made;
        for (const auto &item : Properties::batchList)
            made << item->sourcePath->name();
        EXPECT_EQ(made, expected);
    }
    EXPECT_TRUE(Intake::droppedFeeds().isEmpty());
}

// A run fed by a slow walk, with a UI that reports each file done.
class WalkedRun : public ::testing::Test
{
protected:
    IntakeEnv env;
    std::shared_ptr<WatchingUi> ui = std::make_shared<WatchingUi>();
    QTemporaryDir dir;
    std::shared_ptr<FileFeed> feed = std::make_shared<FileFeed>();
    void SetUp() override { setIntakeUi(ui); }
};

TEST_F(WalkedRun, ItemsAppearWhileTheWalkStillRuns)
{
    const QList<FileRef> files = copiesOf(dir, 1.0, 6);
    ASSERT_EQ(files.size(), 6);
    SlowWalk walk(feed, files);
    qsizetype itemsWhileWalking = -1;
    ui->onDone = [&] {
        if (itemsWhileWalking < 0 && !feed->finished())
            itemsWhileWalking = Properties::batchList.size();
        walk.firstItemShown();
    };
    Intake::addFiles(feed);
    walk.join();
    EXPECT_EQ(itemsWhileWalking, 1);
    EXPECT_FALSE(walk.stoppedEarly());
    QStringList sources;
    for (const auto &item : Properties::batchList)
        sources << item->sourcePath->nativePath();
    QStringList expected;
    for (const FileRef &f : files)
        expected << f->nativePath();
    EXPECT_EQ(sources, expected);
    // The status counts what the walk has found so far.
    EXPECT_EQ(ui->statuses.first(), QStringLiteral("Scanning Files..1/1"));
    EXPECT_EQ(ui->statuses.last(), QStringLiteral("Scanning Files..6/6"));
}

TEST_F(WalkedRun, CancellingMidWalkStopsItAndLeavesNoProcessAndNoPicture)
{
    const QList<FileRef> files = copiesOf(dir, 2.0, 40);
    ASSERT_EQ(files.size(), 40);
    // The second file has a subtitle beside it; Cancel there ends the run.
    ASSERT_TRUE(writeText(dir.filePath(QStringLiteral("clip 01.srt")), "1\n00:00:00,000 --> 00:00:01,000\nHi\n\n"));
    ui->subsRow = 1;
    ui->answers = {IntakeUi::Button::Alternate};
    SlowWalk walk(feed, files, 2);
    ui->onDone = [&] { walk.firstItemShown(); };
    Intake::addFiles(feed);
    walk.join();
    EXPECT_TRUE(walk.stoppedEarly());
    EXPECT_LT(feed->size(), files.size());
    EXPECT_EQ(Properties::batchList.size(), 2);
    EXPECT_EQ(childFFmpegs(), 0);
    EXPECT_EQ(thumbnailFiles(), 0);
}

TEST(FolderWalk, StopsWhenAsked)
{
    QTemporaryDir dir;
    for (int d = 0; d < 20; ++d) {
        const QString sub = dir.filePath(QStringLiteral("d%1").arg(d));
        ASSERT_TRUE(QDir().mkpath(sub));
        for (int f = 0; f < 20; ++f)
            ASSERT_TRUE(writeText(sub + QStringLiteral("/f%1.mp4").arg(f), "x"));
    }
    std::atomic<bool> stop{false};
    int found = 0;
    Intake::walkFolder(makeFileRef(dir.path()), [&](const FileRef &) { stop = ++found == 30; }, stop);
    EXPECT_EQ(found, 30);
    found = 0;
    stop = false;
    Intake::walkFolder(makeFileRef(dir.path()), [&](const FileRef &) { ++found; }, stop);
    EXPECT_EQ(found, 400);
}

TEST_F(WalkedRun, QuittingStopsTheRunAndTheRunsBehindIt)
{
    const QList<FileRef> files = copiesOf(dir, 1.0, 12);
    ASSERT_EQ(files.size(), 12);
    // The request reaches the run's watch, but not the application, which
    // would leave the test's event loops for good.
    struct Swallow : QObject {
        bool eventFilter(QObject *, QEvent *e) override { return e->type() == QEvent::Quit; }
    } swallow;
    qApp->installEventFilter(&swallow);
    SlowWalk walk(feed, files);
    const auto waiting = std::make_shared<FileFeed>(files.mid(6));
    ui->onDone = [&] {
        if (Properties::batchList.size() == 1) {
            Intake::addFiles(waiting);  // a drop during the run waits behind it
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        }
        walk.firstItemShown();
    };
    Intake::addFiles(feed);
    walk.join();
    qApp->removeEventFilter(&swallow);
    EXPECT_TRUE(Intake::quitRequested());
    EXPECT_TRUE(walk.stoppedEarly());
    EXPECT_EQ(Properties::batchList.size(), 1);
    EXPECT_EQ(childFFmpegs(), 0);
    EXPECT_EQ(thumbnailFiles(), 0);
}

// While a dropped folder is probed, the status line on screen counts the file
// in hand (shown before its item is made, not after), one step per file, in
// order, and ends on the list's own count.
TEST(LookAhead, TheStatusLineCountsTheFolderFilesAsTheyAreProbed)
{
    IntakeEnv env;
    QTemporaryDir dir;
    constexpr int kFiles = 20;
    QStringList names;
    for (int i = 1; i <= kFiles; ++i)
        names << QStringLiteral("clip%1.mp4").arg(i);
    const QString folder = folderOfClips(dir, names);
    ASSERT_FALSE(folder.isEmpty());
    Intake::startProcesDroppedFiles(); // nothing left by earlier tests

    // What the real label painted, each change once.
    struct Painted : QObject
    {
        QLabel *label = nullptr;
        QStringList texts;
        QList<qsizetype> itemsMade; // the list's size at each change
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && (texts.isEmpty() || texts.last() != label->text())) {
                texts << label->text();
                itemsMade << Properties::batchList.size();
            }
            return false;
        }
    } painted;
    MainWindow *w = MainWindow::instance();
    w->show();
    painted.label = w->filecountLabel;
    w->filecountLabel->installEventFilter(&painted);
    setIntakeUi(nullptr); // the real window's status line

    Functions::ProccesDragItem({makeFileRef(folder)});
    Intake::startProcesDroppedFiles();
    QCoreApplication::processEvents();
    w->filecountLabel->removeEventFilter(&painted);
    w->hide();

    ASSERT_EQ(Properties::batchList.size(), kFiles);
    // The position follows the files one by one; the total is what the folder's
    // walk (on its own thread) has found so far, so it may still grow early on.
    static const QRegularExpression scanning(QStringLiteral("^Scanning Files\\.\\.(\\d+)/(\\d+)$"));
    QList<int> positions, expectedPositions;
    int lastTotal = 0;
    QList<qsizetype> madeBefore, expectedMade;
    for (qsizetype k = 0; k < painted.texts.size(); ++k) {
        const auto m = scanning.match(painted.texts.at(k));
        if (!m.hasMatch())
            continue;
        const int position = m.captured(1).toInt(), total = m.captured(2).toInt();
        EXPECT_GE(total, std::max(position, lastTotal)) << painted.texts.at(k).toStdString();
        EXPECT_LE(total, kFiles) << painted.texts.at(k).toStdString();
        lastTotal = total;
        positions << position;
        madeBefore << painted.itemsMade.at(k);
    }
    for (int i = 1; i <= kFiles; ++i)
        expectedPositions << i;
    EXPECT_EQ(positions, expectedPositions);
    EXPECT_EQ(lastTotal, kFiles);
    for (int i = 0; i < kFiles; ++i)
        expectedMade << i;
    EXPECT_EQ(madeBefore, expectedMade);
    ASSERT_FALSE(painted.texts.isEmpty());
    EXPECT_TRUE(painted.texts.last().startsWith(QStringLiteral("%1 Files").arg(kFiles)))
        << painted.texts.last().toStdString();
}
