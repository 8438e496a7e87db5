#include "test_starters_fixture.h"
#include "NoPreviewPlayer.h"

#include "engine/EngineHooks.h"
#include "engine/EngineText.h"
#include "engine/MainEngine.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

using namespace EncodeFunctions;

// The starters' jobs run to their end under the real job controller and
// Debian's ffmpeg.
class StarterJobs : public StarterFixture
{
protected:
    void SetUp() override
    {
        StarterFixture::SetUp();
        JobStarters::hooks().startJob = nullptr; // the starters make the controller themselves
        Properties::FFmpegPath = makeFileRef(TestMedia::ffmpeg());
        Properties::isAnimating = false;
        engineHooks() = EngineHooks{};
    }

    void TearDown() override
    {
        engineHooks() = EngineHooks{};
        StarterFixture::TearDown();
    }

    static MainEngine::Outcome waitForJob(const std::shared_ptr<batchObject> &item)
    {
        const auto engine = item->Engine;
        if (!engine)
            return MainEngine::Outcome::Running;
        if (engine->outcome() == MainEngine::Outcome::Running) {
            QEventLoop loop;
            QObject::connect(engine.get(), &MainEngine::jobCompleted, &loop, &QEventLoop::quit);
            QTimer::singleShot(90000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return engine->outcome();
    }
};

TEST_F(StarterJobs, ConversionRunsWhenDispatched)
{
    auto item = addClip(QStringLiteral("conv.mp4"));
    ASSERT_TRUE(JobStarters::startConversion(0));
    // What the dispatch timer does with a queued item.
    ASSERT_TRUE(JobStarters::mayDispatch(*item));
    ++Properties::BatchThreadCounter;
    JobStarters::JobRequest request;
    JobStarters::startController(item, request);
    EXPECT_FALSE(JobStarters::mayDispatch(*item));
    ASSERT_EQ(waitForJob(item), MainEngine::Outcome::Success) << item->EncodeTerminalOutput.get().toStdString();
    EXPECT_EQ(TestMedia::streamTypes(item->outputFile->nativePath()),
              (QStringList{QStringLiteral("video"), QStringLiteral("audio")}));
    EXPECT_EQ(Properties::BatchThreadCounter.load(), 0);
    EXPECT_EQ(item->status.load(), 0);
}

TEST_F(StarterJobs, TwoPassJobOfALongNameLeavesNoStatistics)
{
    // 58 three-byte characters and "xy.mp4": an output name of 180 bytes.
    const QString name = QString(58, QChar(0x65E5)) + QStringLiteral("xy.mp4");
    ASSERT_EQ(name.toUtf8().size(), 180);
    auto item = addClip(name);
    auto general = item->EncodeGeneralObject.at(0);
    general->EncodeOption_XPassEncoding = 1;
    // The encoder named here too, so the first pass writes its statistics.
    general->EncodeOption_CustomEncodeoptions = QStringLiteral("-c:v libx264 -b:v 200k");
    ASSERT_TRUE(JobStarters::startConversion(0));
    ASSERT_EQ(item->outputFile->name().toUtf8().size(), 180);
    const QString prefix = EngineText::passLogPrefixInLine(item->encode_FFmpegCommandLinePass1.get());
    ASSERT_FALSE(prefix.isEmpty());
    const QDir logs = QFileInfo(prefix).absoluteDir();

    ++Properties::BatchThreadCounter;
    JobStarters::startController(item, JobStarters::JobRequest{});
    ASSERT_EQ(waitForJob(item), MainEngine::Outcome::Success) << item->EncodeTerminalOutput.get().toStdString();
    EXPECT_EQ(TestMedia::streamTypes(item->outputFile->nativePath()),
              (QStringList{QStringLiteral("video"), QStringLiteral("audio")}));
    EXPECT_TRUE(item->EncodeTerminalOutput.get().contains(QStringLiteral("-pass 1")));
    const QStringList left = logs.entryList(QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
}

TEST_F(StarterJobs, PreviewEncodesItsCutAndHandsItToThePlayer)
{
    const NoPreviewPlayer noPlayer;
    auto item = addClip(QStringLiteral("prev.mp4"), 2.0);
    previewParameters = {0, 0, 0, QStringLiteral("01"), false};
    QString playerMessage;
    engineHooks().previewEnded = [&](const QString &text) { playerMessage = text; };
    ASSERT_TRUE(startEncodingPreview(0));
    ASSERT_EQ(waitForJob(item), MainEngine::Outcome::PreviewEnded) << item->EncodeTerminalOutput.get().toStdString();
    // No player on this system: the encoded cut stays and the user is told.
    EXPECT_NEAR(TestMedia::duration(item->outputPreviewFile->nativePath()), 1.0, 0.2);
    EXPECT_FALSE(playerMessage.isEmpty());
    EXPECT_EQ(item->status.load(), 0);
    EXPECT_EQ(Properties::BatchThreadCounter.load(), 0);
}

// A preview started the moment a conversion of the same item completes, while
// the row still slides out, runs to its end; so does the next conversion.
TEST_F(StarterJobs, PreviewRightAfterAJobOnTheSameItemFinishes)
{
    const NoPreviewPlayer noPlayer;
    auto item = addClip(QStringLiteral("again.mp4"));
    item->AnimInitialise();
    previewParameters = {0, 0, 0, QStringLiteral("01"), false};

    ASSERT_TRUE(JobStarters::startConversion(0));
    ++Properties::BatchThreadCounter;
    JobStarters::startController(item, JobStarters::JobRequest{});
    const std::shared_ptr<MainEngine> conversion = item->Engine;
    bool previewStarted = false;
    QObject::connect(conversion.get(), &MainEngine::jobCompleted, [&] {
        EXPECT_TRUE(item->mTimerProgressAnim1->isActive()); // the slide-out runs
        previewStarted = startEncodingPreview(0);
    });
    ASSERT_EQ(waitForJob(item), MainEngine::Outcome::Success) << item->EncodeTerminalOutput.get().toStdString();
    ASSERT_TRUE(previewStarted) << messages.join(" | ").toStdString();
    ASSERT_NE(item->Engine, conversion);
    ASSERT_EQ(waitForJob(item), MainEngine::Outcome::PreviewEnded) << item->EncodeTerminalOutput.get().toStdString();

    // And a conversion right after the preview: its slide-in replaces any slide.
    ASSERT_TRUE(JobStarters::startConversion(0));
    ++Properties::BatchThreadCounter;
    JobStarters::startController(item, JobStarters::JobRequest{});
    ASSERT_EQ(waitForJob(item), MainEngine::Outcome::Success) << item->EncodeTerminalOutput.get().toStdString();
    QElapsedTimer clock;
    clock.start();
    while ((item->mTimerProgressAnim->isActive() || item->mTimerProgressAnim1->isActive() || item->Engine)
           && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(item->mTimerProgressAnim->isActive());
    EXPECT_FALSE(item->mTimerProgressAnim1->isActive());
    EXPECT_FALSE(Properties::isAnimating);
    EXPECT_FALSE(item->Engine);
    EXPECT_EQ(item->status.load(), 0);
    EXPECT_EQ(Properties::BatchThreadCounter.load(), 0);
}

TEST_F(StarterJobs, BothMergesProduceOneFileOfBothSources)
{
    auto first = addClip(QStringLiteral("m one.mp4"));
    addClip(QStringLiteral("m two.mp4"));
    for (bool concat : {true, false}) {
        SCOPED_TRACE(concat ? "concat" : "complex filter");
        ASSERT_TRUE(concat ? startEncodingMergeConcat(0) : startEncodingMergeComplexFilter(0));
        EXPECT_EQ(Properties::BatchThreadCounter.load(), 1);
        ASSERT_EQ(waitForJob(first), MainEngine::Outcome::Success) << first->EncodeTerminalOutput.get().toStdString();
        const QString output = first->outputFile->nativePath();
        EXPECT_EQ(TestMedia::streamTypes(output), (QStringList{QStringLiteral("video"), QStringLiteral("audio")}));
        EXPECT_NEAR(TestMedia::duration(output), 2.0, 0.3);
        EXPECT_EQ(Properties::BatchThreadCounter.load(), 0);
        EXPECT_FALSE(Properties::isMakeISOorMerging);
    }
}

TEST_F(StarterJobs, ImagesToMovieFromANumberedPngSequence)
{
    auto first = addClip(QStringLiteral("x.mp4"));
    addClip(QStringLiteral("y.mp4"));
    const QString images = path(QStringLiteral("seq"));
    ASSERT_TRUE(QDir().mkpath(images));
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(), {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25",
                                                   "-frames:v", "50", "-start_number", "1",
                                                   images + QStringLiteral("/frame_%03d.png")}),
              0);
    first->sourcePath = makeFileRef(images + QStringLiteral("/frame_001.png"));
    first->AudioStreams.clear();
    first->EncodeAudioStreamsObjects.clear();
    imagesToMovieParameters.imageSequencePath = images + QStringLiteral("/frame_%03d.png");
    imagesToMovieParameters.ImageSourceStart = QStringLiteral("1");
    imagesToMovieParameters.ImageSourceEnd = QStringLiteral("50");
    ASSERT_TRUE(startEncodingITM(0));
    ASSERT_EQ(waitForJob(first), MainEngine::Outcome::Success) << first->EncodeTerminalOutput.get().toStdString();
    const QString movie = first->outputFile->nativePath();
    EXPECT_EQ(TestMedia::streamTypes(movie), QStringList{QStringLiteral("video")});
    EXPECT_NEAR(TestMedia::duration(movie), 2.0, 0.2);
    EXPECT_EQ(Properties::BatchThreadCounter.load(), 0);
}

TEST_F(StarterJobs, ConcatMergeHoldsExactlyTheChosenClipsWhateverTheirNames)
{
    // A quote and a backslash go through the list's own quoting.
    auto first = addClip(QStringLiteral("it's a \\ clip.mp4"));
    addClip(QStringLiteral("two.mp4"));
    ASSERT_TRUE(startEncodingMergeConcat(0));
    ASSERT_EQ(waitForJob(first), MainEngine::Outcome::Success) << first->EncodeTerminalOutput.get().toStdString();
    EXPECT_NEAR(TestMedia::duration(first->outputFile->nativePath()), 2.0, 0.3);

    // A name whose line break would add a file the user never chose: refused
    // before anything runs; the re-encoding merge takes it as it stands.
    const QString stranger = path(QStringLiteral("in/stranger.mp4"));
    ASSERT_TRUE(TestMedia::makeClip(stranger, 3.0));
    for (const QString &breakChar : {QStringLiteral("\n"), QStringLiteral("\r")}) {
        SCOPED_TRACE(breakChar == u"\n" ? "LF" : "CR");
        while (Properties::batchList.size() > 2)
            Properties::batchList.removeLast();
        // The break sits in folder names, so the list line can name a whole path.
        const QString folders = QStringLiteral("x") + breakChar + QStringLiteral("file '") + stranger
            + QStringLiteral("'") + breakChar;
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("in/") + folders)));
        addClip(folders + QStringLiteral("/y.mp4"));
        messages.clear();
        Properties::isMakeISOorMerging = true;
        EXPECT_FALSE(startEncodingMergeConcat(0));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.at(0).contains(QStringLiteral("line break"))) << messages.at(0).toStdString();
        EXPECT_FALSE(Properties::isMakeISOorMerging);
        EXPECT_EQ(first->status.load(), 0);
        EXPECT_EQ(Properties::BatchThreadCounter.load(), 0);
    }
    ASSERT_TRUE(startEncodingMergeComplexFilter(0));
    ASSERT_EQ(waitForJob(first), MainEngine::Outcome::Success) << first->EncodeTerminalOutput.get().toStdString();
    EXPECT_NEAR(TestMedia::duration(first->outputFile->nativePath()), 3.0, 0.3);
}
