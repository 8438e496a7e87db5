#include "command/BuildInputs.h"
#include "engine/EngineHooks.h"
#include "engine/FFmpegEngine.h"
#include "engine/JobStarters.h"
#include "engine/MainEngine.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/SpecialFolders.h"
#include "TestItems.h"
#include "TestMedia.h"
#include "TestWait.h"
#include "tools/PreviewHooks.h"
#include "tools/TimeCore.h"
#include "tools/TimeSelector.h"
#include "tools/TimeSlide.h"
#include "tools/ThumbnailRuns.h"
#include "tools/TimeSlidePreview.h"
#include "tools/WindowPreview.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <iostream>

#include <gtest/gtest.h>

namespace {

// Processes named `name` that this test program started and that still run.
int runningChildren(const char *name)
{
    int count = 0;
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QString head = QStringLiteral("Name:\t") + QLatin1String(name) + u'\n';
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromLatin1(status.readAll());
        if (text.startsWith(head) && text.contains(QStringLiteral("\nPPid:\t") + self + u'\n')
            && !text.contains(QLatin1String("\nState:\tZ")))
            ++count;
    }
    return count;
}

// The process environment for one test, put back afterwards.
struct EnvScope
{
    QList<std::pair<QByteArray, QByteArray>> saved;
    void set(const char *name, const QByteArray &value)
    {
        saved.append({name, qgetenv(name)});
        qputenv(name, value);
    }
    ~EnvScope()
    {
        for (const auto &[name, value] : saved)
            value.isNull() ? qunsetenv(name.constData()) : qputenv(name.constData(), value);
    }
};

// An executable stand-in script at `path`.
void standIn(const QString &path, const QByteArray &body = "#!/bin/sh\nexec sleep 60\n")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(body);
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The window as the program wires it: the control asks it for thumbnails and Scrub Mode.
class PreviewWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreviewHooks::PreviewUpdate = [] { WindowPreview::instance()->PreviewUpdate(); };
        PreviewHooks::scrubMode = [] { return WindowPreview::instance()->CheckBoxRealTime->isChecked(); };
        JobStarters::hooks().showMessage = [this](const QString &text) { messages << text; };
    }
    void TearDown() override
    {
        if (WindowPreview::exists())
            delete WindowPreview::instance();
        PreviewHooks::PreviewUpdate = nullptr;
        PreviewHooks::scrubMode = nullptr;
        JobStarters::hooks() = {};
        engineHooks() = EngineHooks{};
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::FFmpegPath.set(FileRef());
    }

    std::shared_ptr<batchObject> clipItem(const QString &name, double seconds)
    {
        const QString clip = dir.filePath(name);
        EXPECT_TRUE(TestMedia::makeClip(clip, seconds, true, false));
        Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
        auto item = TestItems::append(TestItems::listItem(clip), true);
        item->PlayTime = QStringLiteral("00:00:0%1.00").arg(int(seconds));
        return item;
    }

    // A clip item set to H.264/AAC in MP4, its output in the test folder.
    std::shared_ptr<batchObject> previewItem(double seconds)
    {
        auto item = clipItem(QStringLiteral("prev.mp4"), seconds);
        item->destinationPath = makeFileRef(dir.path());
        item->EncodeFileExtension = QStringLiteral(".mp4");
        item->EncodeContainer = QStringLiteral("MP4");
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264, yuv420p, 320x240, 25 fps");
        TestItems::describeClip(*item, seconds);
        TestItems::addH264Aac(*item);
        item->EncodeAudioStreamsObjects.clear(); // the clip has no audio to map
        return item;
    }

    // The window with the job's ends wired to it.
    static WindowPreview *previewWindow()
    {
        WindowPreview *w = WindowPreview::instance();
        engineHooks().previewPlaying = [w] { w->previewPlaying(); };
        engineHooks().previewEnded = [w](const QString &m) { w->previewEnded(m); };
        return w;
    }

    // A 2 s H.264 clip at 1920x1080, selected, with ffmpeg set.
    std::shared_ptr<batchObject> fullHDItem()
    {
        const QString clip = dir.filePath(QStringLiteral("full hd.mp4"));
        EXPECT_EQ(TestMedia::run(TestMedia::ffmpeg(), {"-nostdin", "-y", "-v", "error", "-f", "lavfi", "-i",
                                                       "testsrc2=size=1920x1080:rate=25", "-t", "2", "-c:v", "libx264",
                                                       "-preset", "ultrafast", "-pix_fmt", "yuv420p", clip}),
                  0);
        Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
        auto item = TestItems::append(TestItems::listItem(clip), true);
        item->PlayTime = QStringLiteral("00:00:02.00");
        return item;
    }

    QTemporaryDir dir;
    QStringList messages;
};

} // namespace

TEST_F(PreviewWindow, ControlsAndIdleLook)
{
    WindowPreview *w = WindowPreview::instance();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Preview"));
    EXPECT_EQ(w->size(), QSize(483, 336));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_TRUE(w->windowFlags() & Qt::Tool);
    const struct
    {
        const char *name;
        QRect at;
        bool hidden;
    } rows[] = {{"CheckBoxMuteAudio", {20, 297, 149, 20}, false}, {"PushButton2", {354, 281, 102, 31}, true},
                {"PreviewCanvas1", {20, 1, 200, 150}, false},      {"PreviewCanvas2", {261, 1, 200, 150}, false},
                {"PushButton1", {354, 297, 102, 20}, false},       {"CheckBoxRealTime", {181, 297, 161, 20}, false},
                {"ProgressBar1", {356, 277, 95, 20}, true}};
    for (const auto &row : rows) {
        auto *c = w->findChild<QWidget *>(QLatin1String(row.name));
        ASSERT_NE(c, nullptr) << row.name;
        EXPECT_EQ(c->geometry(), row.at) << row.name;
        EXPECT_EQ(c->isHidden(), row.hidden) << row.name;
    }
    EXPECT_EQ(w->findChild<QWidget *>(QStringLiteral("TimeSlidePreview"))->pos(), QPoint(20, 164));
    EXPECT_EQ(w->PushButton1->text(), QStringLiteral("Preview"));
    EXPECT_EQ(w->PushButton2->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(w->CheckBoxMuteAudio->isChecked());
    EXPECT_FALSE(w->CheckBoxRealTime->isChecked());
    EXPECT_FALSE(w->ProgressBar1->isEnabled());
    EXPECT_EQ(w->ProgressBar1->maximum(), 0);
    EXPECT_TRUE(EncodeFunctions::previewParameters.muteAudio);
    w->CheckBoxMuteAudio->setChecked(false);
    EXPECT_FALSE(EncodeFunctions::previewParameters.muteAudio);

    // Closing only hides; the boxes keep their state, the start returns to 00:00:00.
    w->CheckBoxRealTime->setChecked(true);
    w->open(3, QStringLiteral("00:02:00.00"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->previewBatchnumber, 3);
    w->Slide->TextFieldStartTime->setCurDate(TimeValue{40});
    w->close();
    EXPECT_TRUE(WindowPreview::exists());
    EXPECT_FALSE(w->isVisible());
    w->open(3, QStringLiteral("00:02:00.00"));
    EXPECT_TRUE(w->CheckBoxRealTime->isChecked());
    EXPECT_FALSE(w->CheckBoxMuteAudio->isChecked());
    EXPECT_EQ(w->Slide->TextFieldStartTime->curDate().seconds, 0);
}

TEST_F(PreviewWindow, ThumbnailSeeks)
{
    const struct
    {
        qint64 start;
        const char *length;
        const char *first;
        const char *second;
    } rows[] = {{75, "03", "00:01:15", "78"},
                {0, "03", "00:00:00", "3"},
                {3723, "10", "01:02:03", "3733"},
                {5, "", "00:00:05", "5"},
                {5, "x2", "00:00:05", "5"}};
    for (const auto &row : rows)
        EXPECT_EQ(WindowPreview::thumbnailSeeks(row.start, QLatin1String(row.length)),
                  (QStringList{QLatin1String(row.first), QLatin1String(row.second)}))
            << row.start << ' ' << row.length;
}

TEST_F(PreviewWindow, StartWithoutSelectionOrOnAConvertingItemIsRefused)
{
    WindowPreview *w = WindowPreview::instance();
    w->PushButton1_Action();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0), QStringLiteral("No batch file selected to preview\n\nPlease select a batchfile."));
    EXPECT_FALSE(w->PushButton1->isHidden());
    EXPECT_TRUE(w->PushButton2->isHidden());
    EXPECT_TRUE(w->ProgressBar1->isHidden());

    auto item = TestItems::append(TestItems::inState(1, true), true);
    w->PushButton1_Action();
    EXPECT_EQ(messages.size(), 2);
    EXPECT_FALSE(item->Engine);
    EXPECT_TRUE(w->PushButton2->isHidden());
}

TEST_F(PreviewWindow, ThumbnailsAt200WideAndEmptyPastTheEnd)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    auto item = clipItem(QStringLiteral("a clip; $(x).mp4"), 2.0);
    WindowPreview *w = WindowPreview::instance();
    QSignalSpy shown(w, &WindowPreview::thumbnailShown);
    w->open(0, item->PlayTime);  // initialising asks for both thumbnails
    ASSERT_TRUE(waitFor([&] { return w->runningThumbnails() == 0 && shown.count() >= 2; }, 20000));
    EXPECT_EQ(w->PreviewCanvas1->picture.size(), QSize(200, 150));
    EXPECT_TRUE(w->PreviewCanvas2->picture.isNull());  // 0 + 3 s is past a 2 s clip

    w->Slide->TextFieldLength->setText(QStringLiteral("01"));
    const int before = shown.count();
    w->PreviewUpdate();
    ASSERT_TRUE(waitFor([&] { return w->runningThumbnails() == 0 && shown.count() >= before + 2; }, 20000));
    EXPECT_EQ(w->PreviewCanvas2->picture.width(), 200);
    // Each run wrote into its own private file, and none is left.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("thumbnail*")}).isEmpty());
}

// Benchmark: both thumbnails of a full-HD H.264 clip within a second.
TEST_F(PreviewWindow, BothThumbnailsOfA1080pClipWithinASecond)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    auto item = fullHDItem();
    const QString clip = item->sourcePath->nativePath();
    WindowPreview *w = WindowPreview::instance();
    QSignalSpy shown(w, &WindowPreview::thumbnailShown);
    w->open(0, item->PlayTime);
    ASSERT_TRUE(waitFor([&] { return w->runningThumbnails() == 0 && shown.count() >= 2; }, 20000));

    // The same two ffmpeg runs made directly, one after the other: what the
    // machine's load alone makes them cost right now.
    const auto direct = [&] {
        QElapsedTimer clock;
        clock.start();
        for (const char *seek : {"00:00:00", "00:00:01"})
            TestMedia::run(TestMedia::ffmpeg(), thumbnailArguments(QLatin1String(seek), clip,
                                                                   dir.filePath(QStringLiteral("direct.png")), 200));
        return clock.elapsed();
    };

    // 0 s and 1 s: two real frames.
    w->Slide->TextFieldLength->setText(QStringLiteral("01"));
    const qint64 before = direct();
    const int shots = shown.count();
    QElapsedTimer clock;
    clock.start();
    w->PreviewUpdate();
    ASSERT_TRUE(waitFor([&] { return w->runningThumbnails() == 0 && shown.count() >= shots + 2; }, 20000));
    const qint64 ms = clock.elapsed();
    const qint64 plain = std::max(before, direct());
    // Within a second; on a machine so busy that the plain runs alone take
    // longer, within twice what they took (load swings between the timings
    // by half as much again under two parallel test runs).
    EXPECT_LT(ms, std::max<qint64>(1000, plain * 2)) << "plain runs: " << plain << " ms";
    EXPECT_EQ(w->PreviewCanvas1->picture.size(), QSize(200, 113));
    EXPECT_EQ(w->PreviewCanvas2->picture.width(), 200);
    std::printf("both 1080p thumbnails: %lld ms (plain runs %lld ms)\n", static_cast<long long>(ms),
                static_cast<long long>(plain));
}

TEST_F(PreviewWindow, ScrubDragKeepsOneRunAndTheLoopFree)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    auto item = clipItem(QStringLiteral("scrub.mp4"), 9.0);
    WindowPreview *w = WindowPreview::instance();
    w->open(0, item->PlayTime);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(waitFor([&] { return w->runningThumbnails() == 0; }, 20000));
    w->CheckBoxRealTime->setChecked(true);
    QWidget *canvas = w->Slide->SliderCanvas;
    int most = 0;
    int shownInsideAMove = 0;
    int movesOverARun = 0;
    QSignalSpy shown(w, &WindowPreview::thumbnailShown);
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(2, 30));
    for (int i = 0; i < 40; ++i) {
        // A run's picture arrives only through the event loop: one that shows
        // while a move is handled was waited for by the handler.
        const qsizetype before = shown.count();
        movesOverARun += w->runningThumbnails() > 0 ? 1 : 0;
        QTest::mouseMove(canvas, QPoint(5 + i * 10, 30));
        shownInsideAMove += int(shown.count() - before);
        QTest::qWait(50);
        most = qMax(most, w->runningThumbnails());
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(395, 30));
    EXPECT_LE(most, 1);
    EXPECT_GT(movesOverARun, 0);  // the drag did meet runs under way
    EXPECT_EQ(shownInsideAMove, 0);
    ASSERT_TRUE(waitFor([&] { return w->runningThumbnails() == 0; }, 20000));
    EXPECT_EQ(w->PreviewCanvas1->picture.width(), 200);
}

TEST_F(PreviewWindow, StartRunsThePreviewAndStopEndsOurPlayer)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    // A stand-in player that plays until it is ended.
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    QFile player(bin + QStringLiteral("/vlc"));
    ASSERT_TRUE(player.open(QIODevice::WriteOnly));
    player.write("#!/bin/sh\nexec sleep 60\n");
    player.close();
    player.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("PATH", bin.toUtf8() + ':' + oldPath);
    qputenv("HOME", dir.path().toUtf8());
    QDir().mkpath(dir.filePath(QStringLiteral("Desktop")));
    JobStarters::options().PrefPreviewPlayer = 1;

    auto item = previewItem(3.0);
    WindowPreview *w = previewWindow();
    w->open(0, item->PlayTime);
    w->PushButton1_Action();
    const bool started = bool(item->Engine);
    if (started) {
        EXPECT_TRUE(w->PushButton1->isHidden());
        EXPECT_FALSE(w->PushButton2->isHidden());
        // The encode ends, the player gets the file, the bar goes.
        EXPECT_TRUE(waitFor([&] { return w->ProgressBar1->isHidden(); }, 30000));
        EXPECT_EQ(item->Engine->outcome(), MainEngine::Outcome::Running);
        EXPECT_NEAR(TestMedia::duration(item->outputPreviewFile->nativePath()), 3.0, 0.3);
        w->PushButton2_Action();
        EXPECT_FALSE(w->PushButton1->isHidden());
        EXPECT_TRUE(waitFor([&] { return item->Engine == nullptr
                                         || item->Engine->outcome() != MainEngine::Outcome::Running; }, 10000));
        EXPECT_EQ(item->status.load(), 0);
        EXPECT_FALSE(item->IsConverting);
    }
    qputenv("PATH", oldPath);
    qputenv("HOME", oldHome);
    ASSERT_TRUE(started) << messages.join(u'|').toStdString();
}



// Which player a preview starts, by preference and by what is installed.
TEST(PreviewPlayerChoice, FfplayNextToFFmpegThenPathThenTheDesktopOpener)
{
    QTemporaryDir dir;
    for (const char *sub : {"own", "bare", "path", "vlc", "opener"})
        QDir(dir.path()).mkpath(QLatin1String(sub));
    const auto at = [&](const char *rel) { return dir.filePath(QLatin1String(rel)); };
    for (const char *file : {"own/ffmpeg", "own/ffplay", "bare/ffmpeg", "path/ffplay", "vlc/vlc", "opener/xdg-open"})
        standIn(at(file));
    const QString clip = dir.filePath(QStringLiteral("preview 1.mp4"));
    const struct
    {
        const char *kind, *ffmpeg, *path, *program;
        bool followed;
    } cases[] = {
        {"QT", "own/ffmpeg", "path:vlc:opener", "own/ffplay", true},
        {"QT", "bare/ffmpeg", "path:vlc:opener", "path/ffplay", true},
        {"QT", "bare/ffmpeg", "vlc:opener", "opener/xdg-open", false},  // the system's player is never VLC
        {"VLC", "own/ffmpeg", "vlc:path", "vlc/vlc", true},
        {"VLC", "own/ffmpeg", "path:opener", "own/ffplay", true},
        {"VLC", "bare/ffmpeg", "opener", "opener/xdg-open", false},
        {"QT", "bare/ffmpeg", "", "", true},
    };
    EnvScope env;
    env.set("PATH", {});
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.ffmpeg + " " + c.path);
        QStringList path;
        for (const QString &part : QString::fromLatin1(c.path).split(u':', Qt::SkipEmptyParts))
            path << dir.filePath(part);
        qputenv("PATH", path.join(u':').toUtf8());
        const auto player = FFmpegEngine::previewPlayerFor(QLatin1String(c.kind), at(c.ffmpeg), clip);
        EXPECT_EQ(player.program, *c.program ? at(c.program) : QString());
        EXPECT_EQ(player.followed, c.followed);
        if (!player.program.isEmpty()) {
            EXPECT_EQ(player.args.last(), clip);
        }
    }
}

// With the system's player chosen, the preview plays in Debian's ffplay,
// which Stop and closing the window both end.
TEST_F(PreviewWindow, SystemPlayerIsFfplayWhichStopAndCloseEnd)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    EnvScope env;
    env.set("HOME", dir.path().toUtf8());
    // ffplay plays without a screen or a sound card here.
    env.set("SDL_VIDEODRIVER", "dummy");
    env.set("SDL_AUDIODRIVER", "dummy");
    QDir().mkpath(dir.filePath(QStringLiteral("Desktop")));
    JobStarters::options().PrefPreviewPlayer = 0;

    auto item = previewItem(2.0);
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("ffplay"),
                                                {QFileInfo(TestMedia::ffmpeg()).absolutePath()})
                     .isEmpty());
    WindowPreview *w = previewWindow();
    for (const bool byClosing : {false, true}) {
        SCOPED_TRACE(byClosing ? "close" : "stop");
        w->open(0, item->PlayTime);
        w->PushButton1_Action();
        ASSERT_TRUE(item->Engine) << messages.join(u'|').toStdString();
        const std::shared_ptr<MainEngine> engine = item->Engine;
        ASSERT_TRUE(waitFor([&] { return runningChildren("ffplay") == 1; }, 30000))
            << item->EncodeTerminalOutput.get().toStdString() << messages.join(u'|').toStdString();
        // It keeps playing until it is ended.
        waitFor([] { return false; }, 500);
        EXPECT_EQ(runningChildren("ffplay"), 1);
        EXPECT_EQ(engine->outcome(), MainEngine::Outcome::Running);
        if (byClosing)
            w->close();
        else
            w->PushButton2->click();
        EXPECT_TRUE(waitFor([&] { return runningChildren("ffplay") == 0; }, 5000));
        EXPECT_TRUE(waitFor([&] { return engine->outcome() != MainEngine::Outcome::Running; }, 5000));
        EXPECT_EQ(item->status.load(), 0);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    }
}

// Scrub Mode on a full-HD source: a drag of 60 moves never has more than two
// ffmpeg runs going, and the frame at the released position shows within a second.
TEST_F(PreviewWindow, ScrubDragOnFullHDKeepsTwoRunsAndShowsTheLastFrameWithinASecond)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    auto item = fullHDItem();
    const QString clip = item->sourcePath->nativePath();
    WindowPreview *w = WindowPreview::instance();
    w->open(0, item->PlayTime);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(waitFor([&] { return w->runningThumbnails() == 0; }, 20000));
    w->CheckBoxRealTime->setChecked(true);

    QElapsedTimer clock;
    clock.start();
    qint64 lastShown = -1;
    QImage lastPicture;
    QObject::connect(w, &WindowPreview::thumbnailShown, w, [&](int shot) {
        if (shot == 0) {
            lastShown = clock.elapsed();
            lastPicture = w->PreviewCanvas1->picture;
        }
    });
    int most = 0;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] { most = qMax(most, runningChildren("ffmpeg")); });
    sampler.start(2);

    QWidget *canvas = w->Slide->SliderCanvas;
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(2, 30));
    for (int i = 1; i <= 60; ++i) {
        QTest::mouseMove(canvas, QPoint(2 + i * 7, 30));
        QTest::qWait(16);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(422, 30));
    const qint64 released = clock.elapsed();
    ASSERT_TRUE(waitFor([&] { return w->runningThumbnails() == 0; }, 20000));
    sampler.stop();

    EXPECT_GE(most, 1);  // the sampler saw the runs
    EXPECT_LE(most, 2);
    ASSERT_GT(lastShown, released);
    EXPECT_EQ(lastPicture.width(), 200);
    // What one such ffmpeg run costs on this machine now: under a full parallel
    // test run it alone can pass a second. The frame must come within a second,
    // or else after no more than that one run and half again (load swings
    // between the two timings; waiting for a stale run costs a whole run more).
    QElapsedTimer one;
    one.start();
    TestMedia::run(TestMedia::ffmpeg(), thumbnailArguments(w->Slide->TextFieldStartTime->curDate().text(), clip,
                                                           dir.filePath(QStringLiteral("one.png")), 200));
    const qint64 oneRun = one.elapsed();
    EXPECT_LE(lastShown - released, qMax<qint64>(1000, oneRun * 3 / 2 + 300)) << "one run alone: " << oneRun << " ms";
    std::cout << "most ffmpeg runs at once: " << most << ", last frame " << (lastShown - released)
              << " ms after release, one run alone " << oneRun << " ms" << std::endl;
}

TEST(ThumbnailLane, ASupersedingRequestDropsTheRunningOne)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(TestMedia::makeClip(clip, 3.0, true, false));
    ThumbnailRuns runs(1, QStringLiteral("superseded"), QStringLiteral("png"), 120);
    QList<std::pair<int, int>> shown;  // shot, width
    QObject::connect(&runs, &ThumbnailRuns::shown,
                     [&](int, int shot, const QImage &picture) { shown.append({shot, picture.width()}); });
    runs.request(0, {TestMedia::ffmpeg(), {QStringLiteral("00:00:01"), QStringLiteral("2")}, clip});
    ASSERT_EQ(runs.running(), 1);
    runs.request(0, {TestMedia::ffmpeg(), {QStringLiteral("00:00:02")}, clip}, true);
    ASSERT_TRUE(waitFor([&] { return runs.running() == 0; }, 20000));
    waitFor([] { return false; }, 300);  // the stopped run's end
    EXPECT_EQ(shown, (QList<std::pair<int, int>>{{0, 120}}));
    EXPECT_TRUE(QDir(SpecialFolders::privateTemporary()).entryList({QStringLiteral("superseded-*")}).isEmpty());
}
