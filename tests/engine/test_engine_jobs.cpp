#include <QTime>
#include "EngineFixture.h"
#include "NoPreviewPlayer.h"
#include "engine/EngineText.h"

#include <QProcess>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString sp(const QString &p) { return shellPath(p); }

QString hexName(const QString &name) { return QString::fromLatin1(name.toUtf8().toHex().toUpper()); }

bool rises(const std::vector<double> &samples)
{
    bool between = false;
    for (double p : samples)
        between = between || (p > 0 && p < 100);
    return between;
}

} // namespace

TEST_F(EngineJobs, OnePassSucceedsWithRisingProgress)
{
    // The name holds an error text of the list: only ffmpeg's own output counts.
    const QString out = path("Conversion failed.mp4");
    auto item = addItem("lavfi", "00:00:02.00", out,
                        " -re -f lavfi -i testsrc=size=160x120:rate=25:duration=2 -c:v mpeg4 -y " + sp(out));
    QString terminalTitle;
    engineHooks().terminalJobStarted = [&](batchObject &, qint64, const QString &t) { terminalTitle = t; };
    bool controlRunning = false;
    engineHooks().setConvertControlRunning = [&](bool r) { controlRunning = r; };

    const Run run = runJob(item);
    ASSERT_EQ(run.outcome, MainEngine::Outcome::Success) << item->EncodeTerminalOutput.get().toStdString();
    EXPECT_TRUE(rises(run.progress));
    EXPECT_DOUBLE_EQ(item->Encoding_Progress.load(), 100.0);
    EXPECT_TRUE(QFileInfo(out).size() > 0);
    EXPECT_TRUE(item->IsConverted);
    EXPECT_FALSE(item->IsConverting);
    EXPECT_EQ(item->status.load(), 0);
    EXPECT_EQ(Properties::BatchThreadCounter.load(), 0);
    EXPECT_EQ(terminalTitle, QStringLiteral("Conversion failed.mp4"));
    EXPECT_FALSE(controlRunning);
    EXPECT_TRUE(item->EncodeTerminalOutput.get().startsWith(sp(TestMedia::ffmpeg()) + "  -re "));
    EXPECT_FALSE(item->EncodedFileSize.get().isEmpty());
    EXPECT_EQ(item->StatusText.get(), QStringLiteral("Encoding.."));
}

class MultiPass : public EngineJobs, public ::testing::WithParamInterface<int>
{
};

TEST_P(MultiPass, PassesRunInOrderAndTheirLogsAreRemoved)
{
    const int setting = GetParam(); // 1: two passes, 2: three passes
    const QString out = path("out.mp4");
    QDir().mkpath(path("logs"));
    const QString prefix = path("logs/morvane_" + hexName("out.mp4"));
    // Files the job must leave alone: another output's statistics and notes.
    for (const QString &decoy : {path("logs/morvane_" + hexName("out.mp4x") + "-0.log"), path("logs/notes.log"),
                                 path("logs/other.mbtree")}) {
        QFile f(decoy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString in = " -f lavfi -i testsrc=size=160x120:rate=25:duration=1 -c:v libx264 -b:v 100k";
    auto item = addItem("lavfi", "00:00:01.00", out, in + " -pass 2 -passlogfile " + sp(prefix) + " -y " + sp(out));
    item->encode_FFmpegCommandLinePass1 = in + " -pass 1 -passlogfile " + sp(prefix) + " -an -f null -";
    item->encode_FFmpegCommandLinePass3 = in + " -pass 3 -passlogfile " + sp(prefix) + " -an -f null -";
    item->EncodeGeneralObject.first()->EncodeOption_XPassEncoding = setting;

    QStringList statusTexts;
    const Run run = runJob(item, {}, [&](Run &) {
        const QString s = item->StatusText.get();
        if (statusTexts.isEmpty() || statusTexts.last() != s)
            statusTexts << s;
    });
    const QString terminal = item->EncodeTerminalOutput.get();
    ASSERT_EQ(run.outcome, MainEngine::Outcome::Success) << terminal.toStdString();
    EXPECT_DOUBLE_EQ(item->Encoding_Progress.load(), 100.0);
    EXPECT_GT(QFileInfo(out).size(), 0);
    EXPECT_EQ(terminal.count(sp(TestMedia::ffmpeg()) + " "), setting + 1);
    EXPECT_LT(terminal.indexOf("-pass 1"), terminal.indexOf("-pass 2"));
    EXPECT_EQ(terminal.contains("-pass 3"), setting == 2);
    EXPECT_TRUE(statusTexts.contains("Encoding Final Pass.."));
    EXPECT_EQ(statusTexts.contains("Encoding Pass two.."), setting == 2);

    const QStringList left = QDir(path("logs")).entryList(QDir::Files);
    EXPECT_EQ(left.size(), 3) << left.join(", ").toStdString();
    EXPECT_TRUE(left.contains("notes.log"));
    EXPECT_TRUE(left.contains("other.mbtree"));
}

INSTANTIATE_TEST_SUITE_P(TwoAndThree, MultiPass, ::testing::Values(1, 2));

TEST_F(EngineJobs, FirstPassErrorStopsTheLaterPasses)
{
    const QString out = path("out.mp4");
    const QString in = " -f lavfi -i testsrc=size=160x120:rate=25:duration=1";
    auto item = addItem("lavfi", "00:00:01.00", out, in + " -c:v mpeg4 -y " + sp(out));
    item->encode_FFmpegCommandLinePass1 = in + " -c:v nosuchcodec -f null -";
    item->EncodeGeneralObject.first()->EncodeOption_XPassEncoding = 1;
    const Run run = runJob(item);
    EXPECT_EQ(run.outcome, MainEngine::Outcome::Error);
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_EQ(item->EncodeTerminalOutput.get().count(sp(TestMedia::ffmpeg()) + " "), 1);
}

class Cancel : public EngineJobs, public ::testing::WithParamInterface<bool>
{
};

TEST_P(Cancel, StopMidRunKillsTheChildAndHonoursTheOption)
{
    const bool removeOutput = GetParam();
    jobOptions().PrefDeleteTargetFile = removeOutput;
    jobOptions().PrefNotifications = 1;
    const QString out = path(removeOutput ? "cancel-remove.mkv" : "cancel-keep.mkv");
    auto item = addItem("lavfi", "00:00:30.00", out,
                        " -re -f lavfi -i testsrc=size=160x120:rate=25:duration=30 -c:v mpeg4 -y " + sp(out));
    QString notified;
    engineHooks().notify = [&](const QString &title, const FileRef &) { notified = title; };
    bool asked = false;
    const Run run = runJob(item, {}, [&](Run &r) {
        if (!asked && r.progress.back() > 0) {
            asked = true;
            item->status = 3;
        }
    });
    ASSERT_TRUE(asked);
    EXPECT_EQ(run.outcome, MainEngine::Outcome::Cancel);
    EXPECT_EQ(processesNaming(out), 0);
    EXPECT_EQ(QFileInfo::exists(out), !removeOutput);
    EXPECT_EQ(item->status.load(), 0);
    EXPECT_FALSE(item->IsConverted);
    EXPECT_FALSE(run.engine->ffmpeg); // released once it ended
    EXPECT_EQ(notified, QStringLiteral("Canceled"));
    EXPECT_LT(item->Encoding_Progress.load(), 100.0);
}

INSTANTIATE_TEST_SUITE_P(RemoveOrKeep, Cancel, ::testing::Bool());

TEST_F(EngineJobs, BadCodecEndsAsErrorWithFfmpegsText)
{
    const QString out = path("bad.mp4");
    auto item = addItem("lavfi", "00:00:01.00", out,
                        " -f lavfi -i testsrc=duration=1 -c:v nosuchcodec -y " + sp(out));
    QString errorWindow;
    engineHooks().showErrorWindow = [&](const QString &text) { errorWindow = text; };
    QStringList log;
    jobOptions().PrefEnableWatchFolder = true;
    engineHooks().appendWatchFolderLog = [&](const QString &t) { log << t; };
    const Run run = runJob(item);
    EXPECT_EQ(run.outcome, MainEngine::Outcome::Error);
    EXPECT_TRUE(errorWindow.contains("Unknown encoder"));
    EXPECT_FALSE(item->IsConverted);
    EXPECT_EQ(item->status.load(), 0);
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log.at(1), QStringLiteral("Error encoding.\n\n"));
}

TEST_F(EngineJobs, NonZeroExitWithoutKnownTextIsAnError)
{
    const QString out = path("x.mp4");
    auto item = addItem("lavfi", "00:00:01.00", out, " -f lavfi -i testsrc=duration=1 -ss abc -y " + sp(out));
    const Run run = runJob(item);
    const QString terminal = item->EncodeTerminalOutput.get();
    EXPECT_FALSE(EngineText::hasErrorText(terminal, true));
    EXPECT_EQ(run.outcome, MainEngine::Outcome::Error) << terminal.toStdString();
    EXPECT_TRUE(terminal.contains("exit status 1"));
}

TEST_F(EngineJobs, CropDetectionFillsInWhatFfmpegProposes)
{
    const QString src = path("bars.mp4");
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(),
                             {"-v", "error", "-f", "lavfi", "-i",
                              "testsrc=size=320x240:rate=25:duration=2,pad=320:320:0:40", "-pix_fmt", "yuv420p", src}),
              0);
    QString direct;
    TestMedia::run(TestMedia::ffmpeg(), {"-i", src, "-vf", "cropdetect", "-f", "null", "-"}, &direct);
    const QString expected = EngineText::lastCropFilter(direct);
    ASSERT_EQ(expected, QStringLiteral("crop=320:240:0:40"));

    const QString out = path("cropped.mp4");
    auto item = addItem(src, "00:00:02.00", out, " -i " + sp(src) + " -vf ***detectedcropsize*** -c:v mpeg4 -y " + sp(out));
    item->checkCropDetectSize = true;
    item->VideoFPS = "25";
    item->VideoResolution = "320x320";
    const Run run = runJob(item);
    ASSERT_EQ(run.outcome, MainEngine::Outcome::Success) << item->EncodeTerminalOutput.get().toStdString();
    EXPECT_TRUE(item->encode_FFmpegCommandLine.get().contains(" -vf " + expected + " "));
    QString probe;
    TestMedia::run(TestMedia::ffprobe(),
                   {"-v", "error", "-show_entries", "stream=width,height", "-of", "csv=p=0", out}, &probe);
    EXPECT_EQ(probe.trimmed(), QStringLiteral("320,240"));
    EXPECT_FALSE(QFileInfo::exists(run.engine->jobFolder() + "/NUL.mp4"));
}

TEST_F(EngineJobs, LoudnessScanGivesTheGainForTheTarget)
{
    const QString src = path("tone.wav");
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(),
                             {"-v", "error", "-f", "lavfi", "-i", "aevalsrc=0.5*sin(2*PI*440*t):s=48000:d=2", src}),
              0);
    QString direct;
    TestMedia::run(TestMedia::ffmpeg(), {"-i", src, "-af", "volumedetect", "-f", "null", "-"}, &direct);
    const double headroom = EngineText::headroomFromVolumeDetect(direct);
    ASSERT_NEAR(headroom, 6.0, 0.05);

    const QString out = path("louder.wav");
    auto item = addItem(src, "00:00:02.00", out, " -i " + sp(src) + " ***detectedaudionormalisation*** -y " + sp(out));
    item->EncodeAudioNormalisation = true;
    item->EncodeAudioNormalisationTreshold = 1; // -1 dB
    const Run run = runJob(item);
    ASSERT_EQ(run.outcome, MainEngine::Outcome::Success) << item->EncodeTerminalOutput.get().toStdString();
    EXPECT_TRUE(item->encode_FFmpegCommandLine.get().contains(EngineText::normalisationFilter(headroom, 1)));
    QString after;
    TestMedia::run(TestMedia::ffmpeg(), {"-i", out, "-af", "volumedetect", "-f", "null", "-"}, &after);
    EXPECT_NEAR(EngineText::headroomFromVolumeDetect(after), 1.0, 0.1);
}

TEST_F(EngineJobs, StabilisationFirstPassWritesTheFileTheEncodeReads)
{
    const QString src = path("shaky.mp4");
    ASSERT_TRUE(TestMedia::makeClip(src, 1.0, true, false));
    const QString trf = path("stab/VidStabPassOne.trf");
    QDir().mkpath(path("stab"));
    const QString out = path("steady.mp4");
    auto item = addItem(src, "00:00:01.00", out,
                        " -i " + sp(src) + " -vf vidstabtransform=input=\"" + trf + "\" -c:v mpeg4 -y " + sp(out));
    auto filter = std::make_shared<FilterObject>();
    filter->filterType = "video stabilization";
    filter->VidStabShakiness = 5;
    filter->VidStabAccuracy = 15;
    filter->VidStabStepsize = 6;
    filter->VidStabMincontrast = 30;
    item->EncodeFilterObjects = {std::make_shared<FilterObject>(), filter};
    const Run run = runJob(item);
    ASSERT_EQ(run.outcome, MainEngine::Outcome::Success) << item->EncodeTerminalOutput.get().toStdString();
    EXPECT_EQ(run.engine->transformsFile(), trf);
    EXPECT_FALSE(QFileInfo::exists(trf)); // deleted with the job
    EXPECT_GT(QFileInfo(out).size(), 0);
}

TEST_F(EngineJobs, DvdImageFromTwoSources)
{
    const QString a = path("a.mp4"), b = path("b b.mp4");
    ASSERT_TRUE(TestMedia::makeClip(a, 1.0));
    ASSERT_TRUE(TestMedia::makeClip(b, 1.0));
    const QString iso = path("my disc.iso");
    QString workerAspect;
    auto first = addItem(a, "00:00:01.00", path("unused.mpg"), "***inputfileString*** -target pal-dvd -y ");
    addItem(b, "00:00:01.00", path("unused2.mpg"), QString());
    const Run run = runJob(first, [&](MainEngine &e) {
        e.makeISO = true;
        e.DVDPALNTSC = "pal";
        e.DVDSARForce = "4:3";
        e.DVDChapters = "2";
        e.dvdisoFileName = makeFileRef(iso);
        Properties::VOBAspectratio = QStringLiteral("-v later+build");
        // The worker is let go after the job; read its copy on completion.
        QObject::connect(&e, &MainEngine::jobCompleted, [&] { workerAspect = e.ffmpeg->VOBAspectratio; });
    });
    ASSERT_EQ(run.outcome, MainEngine::Outcome::Success) << first->EncodeTerminalOutput.get().toStdString();
    EXPECT_GT(QFileInfo(iso).size(), 100000);
    // The job authored with its own aspect text; the global a later build writes is not the job's.
    EXPECT_EQ(workerAspect, QStringLiteral("-v pal+4:3"));
    EXPECT_EQ(Properties::VOBAspectratio.get(), QStringLiteral("-v later+build"));
    // The job's own folder is left empty: no DVD folder, no VOB files.
    EXPECT_TRUE(QDir(run.engine->jobFolder()).isEmpty()) << QDir(run.engine->jobFolder()).entryList().join(",").toStdString();
    // The terminal holds the last source's line.
    EXPECT_TRUE(first->EncodeTerminalOutput.get().contains(" -i " + sp(b)));
}

TEST_F(EngineJobs, BluRayImageIsNeverReportedAsDone)
{
    const QString a = path("a.mp4");
    ASSERT_TRUE(TestMedia::makeClip(a, 0.5));
    auto item = addItem(a, "00:00:00.50", path("unused.m2ts"), QString());
    QString errorWindow;
    engineHooks().showErrorWindow = [&](const QString &text) { errorWindow = text; };
    const Run run = runJob(item, [](MainEngine &e) { e.makeBLURAY = true; });
    EXPECT_EQ(run.outcome, MainEngine::Outcome::Error);
    EXPECT_TRUE(errorWindow.contains("Blu-ray"));
}

TEST_F(EngineJobs, ImagesToMovieCountsFrames)
{
    QDir().mkpath(path("img"));
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(), {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10",
                                                   "-frames:v", "20", path("img/img%03d.png")}),
              0);
    const QString out = path("movie.mp4");
    auto item = addItem(path("img/img001.png"), QString(), out,
                        " -framerate 10 -i " + sp(path("img")) + "/img%03d.png -c:v mpeg4 -y " + sp(out));
    // Its sources stay with Trash on, and its pane is left once.
    jobOptions().PrefSendtoTrash = true;
    int ended = 0;
    engineHooks().imagesPanelEnded = [&](JobOutcome outcome) { ended += outcome == JobOutcome::Success ? 1 : 100; };
    qint64 shown = -1, maximum = -1;
    engineHooks().imageSourceEnd = [] { return QStringLiteral("99.9"); };
    engineHooks().imagesPanelProgress = [&](qint64 max, qint64 frames) {
        maximum = max;
        shown = frames;
    };
    const Run run = runJob(item, [](MainEngine &e) { e.ITM = true; });
    ASSERT_EQ(run.outcome, MainEngine::Outcome::Success) << item->EncodeTerminalOutput.get().toStdString();
    EXPECT_GT(QFileInfo(out).size(), 0);
    EXPECT_GE(shown, 0);
    EXPECT_EQ(maximum, 99);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(QFileInfo::exists(path("img/img001.png")));
    EXPECT_FALSE(item->IsConverted);
    EXPECT_EQ(item->StatusText.get(), QString()); // not written by this runner
}

TEST_F(EngineJobs, PreviewWithoutAnyPlayerIsReportedAndEnds)
{
    const NoPreviewPlayer noPlayer;
    QDir().mkpath(path("pv"));
    const QString pv = path("pv/previewtemp.mp4");
    auto item = addItem("lavfi", "00:00:01.00", path("real.mp4"),
                        " -f lavfi -i testsrc=size=160x120:duration=1 -c:v mpeg4 -y " + sp(pv));
    item->outputPreviewFile = makeFileRef(pv);
    QString message;
    engineHooks().previewEnded = [&](const QString &m) { message = m; };
    const Run run = runJob(item, [](MainEngine &e) {
        e.preview = true;
        e.previewPlayer = "VLC";
    });
    EXPECT_EQ(run.outcome, MainEngine::Outcome::PreviewEnded);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(item->status.load(), 0);
    EXPECT_FALSE(item->IsConverting);
    EXPECT_EQ(Properties::BatchThreadCounter.load(), 1); // previews are not counted
}

TEST_F(EngineJobs, RemoveTempFilesTouchesOnlyThisOutputsLogs)
{
    const QString hex = hexName("my file.mp4");
    const QStringList ours{"morvane_" + hex + "-0.log", "morvane_" + hex + "-0.log.mbtree"};
    const QStringList theirs{"morvane_" + hex + "41-0.log", "notes.log", "stats.mbtree", "morvane_x-0.log"};
    for (const QString &n : ours + theirs) {
        QFile f(path(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    MainEngine engine;
    engine.removeTempFiles(makeFileRef(path("my file.mp4")));
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    left.sort();
    QStringList want = theirs;
    want.sort();
    EXPECT_EQ(left, want);
}

// A row's slide delays drawing only: the job completes as soon as its worker
// ends, and its clock goes on counting.
TEST_F(EngineJobs, ARowAnimationDelaysNoCompletion)
{
    const QString out = path("anim.mp4");
    auto item = addItem("lavfi", "00:00:01.50", out,
                        " -re -f lavfi -i testsrc=duration=1.5 -c:v mpeg4 -y " + sp(out));
    Properties::isAnimating = true;
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> workerEnd{-1};
    qint64 completed = -1;
    bool watching = false;
    const Run run = runJob(
        item, [&](MainEngine &e) { QObject::connect(&e, &MainEngine::jobCompleted, [&] { completed = clock.elapsed(); }); },
        [&](Run &r) {
            // The worker exists once Initialize has run.
            if (r.engine->ffmpeg && !watching && !r.engine->ffmpeg->isFinished()) {
                watching = true;
                QObject::connect(r.engine->ffmpeg.get(), &QThread::finished, r.engine.get(),
                                 [&] { workerEnd = clock.elapsed(); }, Qt::DirectConnection);
            }
        });
    ASSERT_EQ(run.outcome, MainEngine::Outcome::Success) << item->EncodeTerminalOutput.get().toStdString();
    // A tick may see the worker's result before its thread has quite ended.
    for (int i = 0; i < 100 && workerEnd.load() < 0; ++i)
        QThread::msleep(20);
    Properties::isAnimating = false;
    ASSERT_GE(workerEnd.load(), 0);
    // Well under the job timer's 500 ms period, on a busy machine too.
    EXPECT_LT(completed - workerEnd.load(), 150);
    EXPECT_FALSE(item->EncodeElapsedTime.isEmpty());
}

// After its job, whatever the outcome, an item holds no controller and the
// controller no worker; removed from the list, the item is freed with its
// picture and texts.
TEST_F(EngineJobs, ItemsAreFreedAfterTheirJobAndRemoval)
{
    struct Case
    {
        const char *name;
        QString line;
        qint64 status;
        MainEngine::Outcome outcome;
    };
    const QString out = path("free.mp4");
    const Case cases[] = {
        {"success", " -f lavfi -i testsrc=duration=0.2 -c:v mpeg4 -y " + sp(out), 1, MainEngine::Outcome::Success},
        {"error", " -i " + sp(path("missing.mp4")) + " -y " + sp(out), 1, MainEngine::Outcome::Error},
        {"cancel", " -f lavfi -i testsrc=duration=1 -c:v mpeg4 -y " + sp(out), 3, MainEngine::Outcome::Cancel},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::weak_ptr<batchObject> item;
        std::weak_ptr<MainEngine> engine;
        {
            auto made = addItem("lavfi", "00:00:01.00", out, c.line);
            made->AnimInitialise();
            made->screenshot = QImage(150, 84, QImage::Format_ARGB32);
            made->status = c.status;
            const Run run = runJob(made);
            EXPECT_EQ(run.outcome, c.outcome);
            item = made;
            engine = run.engine;
        }
        QElapsedTimer clock;
        clock.start();
        while (item.lock()->Engine && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(item.lock()->Engine);
        Properties::batchList.clear();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(item.expired());
        EXPECT_TRUE(engine.expired());
    }
}

TEST_F(EngineJobs, StopBeforeTheRunStartsNoProgram)
{
    const QString out = path("never.mp4");
    auto item = addItem("lavfi", "00:00:01.00", out, " -f lavfi -i testsrc=duration=1 -c:v mpeg4 -y " + sp(out));
    item->status = 3; // a stop that came before the worker took the item
    const Run run = runJob(item);
    EXPECT_EQ(run.outcome, MainEngine::Outcome::Cancel);
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_FALSE(item->EncodeTerminalOutput.get().contains("ffmpeg version"));
}

// Pause reaches the job's own ffmpeg; a cancel while paused still ends the job,
// and the paused seconds are not counted on the job's clock.
TEST_F(EngineJobs, PausedJobIsStoppedAndCancelStillEndsIt)
{
    const QString out = path("long.mp4");
    auto item = addItem("lavfi", "00:01:00.00", out,
                        " -re -f lavfi -i testsrc=size=160x120:rate=25:duration=60 -c:v libx264 -y " + sp(out));
    bool paused = false, stoppedSeen = false, cancelled = false;
    qint64 clockAtPause = -1, clockBeforeCancel = -1;
    QElapsedTimer sincePause;
    const Run run = runJob(item, {}, [&](Run &r) {
        const QList<qint64> pids = ChildProcesses::all();
        if (!paused && !pids.isEmpty() && item->Encoding_Progress.load() > 0) {
            ChildProcesses::pauseAll();
            paused = true;
            clockAtPause = QTime(0, 0).secsTo(QTime::fromString(item->EncodeElapsedTime, "hh:mm:ss"));
            sincePause.start();
        } else if (paused && !cancelled) {
            for (qint64 pid : pids) {
                QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
                if (stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") T "))
                    stoppedSeen = true;
            }
            if (sincePause.elapsed() > 2500) {
                clockBeforeCancel = QTime(0, 0).secsTo(QTime::fromString(item->EncodeElapsedTime, "hh:mm:ss"));
                item->status = 3; // cancel while the child is stopped
                cancelled = true;
            }
        }
    }, 60000);
    ChildProcesses::resumeAll();
    EXPECT_TRUE(stoppedSeen);
    EXPECT_EQ(run.outcome, MainEngine::Outcome::Cancel);
    EXPECT_LE(clockBeforeCancel - clockAtPause, 1); // at most a tick already under way
    EXPECT_TRUE(ChildProcesses::all().isEmpty());
}

// Special jobs make one new file from many sources: with every per-source
// option on, the sources stay, no watch log is written, and the item is not
// marked converted. The notification and reveal name the chosen image.
TEST_F(EngineJobs, DvdImageSuccessTouchesNoSourceAndNamesTheImage)
{
    const QString a = path("a.mp4");
    ASSERT_TRUE(TestMedia::makeClip(a, 1.0));
    const QString iso = path("disc.iso");
    auto item = addItem(a, "00:00:01.00", path("unused.mpg"), "***inputfileString*** -target pal-dvd -y ");
    jobOptions().PrefSendtoTrash = true;
    jobOptions().PrefKeepDate = true;
    jobOptions().PrefEnableWatchFolder = true;
    QString notified, revealed, watchLog;
    engineHooks().notify = [&](const QString &title, const FileRef &f) { notified = title + "|" + (f ? f->name() : ""); };
    engineHooks().revealFile = [&](const FileRef &f) { revealed = f ? f->name() : ""; };
    engineHooks().appendWatchFolderLog = [&](const QString &t) { watchLog += t; };
    QList<bool> left;
    engineHooks().discPanelLeft = [&](bool bluRay) { left.append(bluRay); };
    QString burnt;
    engineHooks().burnOffer = [&](const FileRef &f) { burnt = f->name(); };
    const Run run = runJob(item, [&](MainEngine &e) {
        e.makeISO = true;
        e.DVDPALNTSC = "pal";
        e.DVDSARForce = "4:3";
        e.dvdisoFileName = makeFileRef(iso);
    });
    ASSERT_EQ(run.outcome, MainEngine::Outcome::Success) << item->EncodeTerminalOutput.get().toStdString();
    EXPECT_TRUE(QFileInfo::exists(a));
    EXPECT_FALSE(item->IsConverted);
    EXPECT_EQ(item->status, 0);
    EXPECT_EQ(notified, QStringLiteral("Ready|disc.iso"));
    EXPECT_EQ(revealed, QStringLiteral("disc.iso"));
    EXPECT_TRUE(watchLog.isEmpty());
    EXPECT_EQ(left, QList<bool>{false});
    EXPECT_EQ(burnt, QStringLiteral("disc.iso"));
    if (!QStandardPaths::findExecutable("isoinfo").isEmpty()) {
        QProcess p;
        p.start("isoinfo", {"-l", "-i", iso});
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_TRUE(QString::fromLocal8Bit(p.readAllStandardOutput()).contains("VIDEO_TS"));
    }
}

// A failing or cancelled DVD job deletes only what it wrote: a file at item
// 0's output and an image it never started writing both survive.
TEST_F(EngineJobs, DvdImageFailureDeletesNothingItDidNotWrite)
{
    const QString a = path("a.mp4");
    ASSERT_TRUE(TestMedia::makeClip(a, 0.5));
    const QString planted = path("planted.mpg"), iso = path("old.iso");
    for (const QString &f : {planted, iso}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    auto item = addItem(a, "00:00:00.50", planted, "***inputfileString*** -c:v no_such_codec -y ");
    const Run run = runJob(item, [&](MainEngine &e) {
        e.makeISO = true;
        e.DVDPALNTSC = "pal";
        e.DVDSARForce = "4:3";
        e.dvdisoFileName = makeFileRef(iso);
    });
    EXPECT_EQ(run.outcome, MainEngine::Outcome::Error);
    EXPECT_TRUE(QFileInfo::exists(planted));
    EXPECT_TRUE(QFileInfo::exists(iso));
    EXPECT_FALSE(item->IsConverted);
    EXPECT_TRUE(QDir(run.engine->jobFolder()).isEmpty());
}

TEST_F(EngineJobs, DvdImageCancelKeepsItemOutputAndLeavesNoVob)
{
    const QString a = path("a.mp4");
    ASSERT_TRUE(TestMedia::makeClip(a, 8.0));
    const QString planted = path("planted.mpg"), iso = path("new.iso");
    {
        QFile file(planted);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    auto item = addItem(a, "00:00:08.00", planted, " -re ***inputfileString*** -target pal-dvd -y ");
    bool asked = false;
    qint64 longestTick = 0;
    QElapsedTimer tick;
    const Run run = runJob(
        item,
        [&](MainEngine &e) {
            e.makeISO = true;
            e.DVDPALNTSC = "pal";
            e.DVDSARForce = "4:3";
            e.dvdisoFileName = makeFileRef(iso);
        },
        [&](Run &r) {
            if (asked)
                longestTick = std::max(longestTick, tick.restart());
            if (!asked && r.progress.back() > 0) {
                asked = true;
                item->status = 3;
                tick.start();
            }
        });
    ASSERT_TRUE(asked);
    EXPECT_EQ(run.outcome, MainEngine::Outcome::Cancel);
    EXPECT_TRUE(QFileInfo::exists(planted));
    EXPECT_FALSE(QFileInfo::exists(iso));
    EXPECT_TRUE(QDir(run.engine->jobFolder()).isEmpty()) << QDir(run.engine->jobFolder()).entryList().join(",").toStdString();
    // The window never waits for the encode to finish its clip (seconds); the
    // bound leaves room for a machine busy with parallel tests.
    EXPECT_LT(longestTick, 1000);
}
