#include "window_fixture.h"

#include "engine/EngineHooks.h"
#include "engine/JobStarters.h"
#include "engine/MainEngine.h"
#include "platform/ShellPath.h"
#include "platform/SleepInhibitor.h"

#include <QTemporaryDir>

namespace {

class RunTimers : public WindowTest
{
protected:
    void queueAll()
    {
        for (auto &item : Properties::batchList)
            item->status = 1;
    }
    // What the job controller does when a job ends.
    void endJob(qint64 index)
    {
        Properties::batchList[index]->status = 0;
        Properties::batchList[index]->IsConverting = false;
        Properties::BatchThreadCounter -= 1;
    }
};

TEST_F(RunTimers, OnePassFillsEveryFreeSlotInListOrder)
{
    addItems(4);
    queueAll();
    Neighbours::PrefMaxBatchThreads = [] { return qint64(1); };  // row "2": two jobs at once

    w->BatchHandlerTimer_Action();
    EXPECT_EQ(started, (std::vector<qint64>{0, 1}));
    EXPECT_EQ(Properties::BatchThreadCounter.load(), 2);
    w->BatchHandlerTimer_Action();
    EXPECT_EQ(started.size(), 2u) << "no third job while two run";
    EXPECT_TRUE(w->ProgressUpdateTimer->isActive());

    endJob(0);
    w->BatchHandlerTimer_Action();
    EXPECT_EQ(started, (std::vector<qint64>{0, 1, 2}));

    // The pass leaves its timer repeating at one second.
    EXPECT_TRUE(w->BatchHandlerTimer->isActive());
    EXPECT_FALSE(w->BatchHandlerTimer->isSingleShot());
    EXPECT_EQ(w->BatchHandlerTimer->interval(), 1000);
}

TEST_F(RunTimers, EightQueuedItemsWithEightSlotsStartInOnePass)
{
    addItems(10);
    queueAll();
    Properties::batchList[3]->status = 0;  // idle items are passed over
    Neighbours::PrefMaxBatchThreads = [] { return qint64(7); };  // row "8"
    w->BatchHandlerTimer_Action();
    EXPECT_EQ(started, (std::vector<qint64>{0, 1, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Properties::BatchThreadCounter.load(), 8);
    EXPECT_EQ(Properties::batchList[9]->status.load(), 1);
}

TEST_F(RunTimers, QueuedItemsStartInListOrderAndIdleOnesAreSkipped)
{
    addItems(3);
    Properties::batchList[2]->status = 1;
    w->BatchHandlerTimer_Action();
    EXPECT_EQ(started, (std::vector<qint64>{2}));
}

TEST_F(RunTimers, AnItemWhoseJobAlreadyRunsIsNotStartedAgain)
{
    addItems(2);
    // A preview starter marked item 0 queued and running before its worker began.
    Properties::batchList[0]->status = 1;
    Properties::batchList[0]->IsConverting = true;
    Properties::batchList[1]->status = 1;
    w->BatchHandlerTimer_Action();
    EXPECT_EQ(started, (std::vector<qint64>{1}));
}

TEST_F(RunTimers, ARowSlideDelaysNoJobAndAnIdleListStopsTheProgressTimer)
{
    addItems(1);
    queueAll();
    Properties::isAnimating = Properties::isAnimating1 = true;
    w->BatchHandlerTimer_Action();
    EXPECT_EQ(started, (std::vector<qint64>{0}));
    Properties::isAnimating = Properties::isAnimating1 = false;

    endJob(0);
    w->ProgressUpdateTimer->start();
    w->BatchHandlerTimer_Action();
    EXPECT_FALSE(w->ProgressUpdateTimer->isActive());
    EXPECT_TRUE(w->BatchHandlerTimer->isActive()) << "the dispatch timer never stays off";
}

// With the real job controller and the window's own wiring: a job's end
// starts the next queued item at once, not on the dispatch timer's next tick.
TEST_F(RunTimers, AFreedSlotIsRefilledWhenAJobEnds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    addItems(2);
    for (qsizetype i = 0; i < 2; ++i) {
        batchObject &item = *Properties::batchList[i];
        const QString out = dir.filePath(QStringLiteral("out %1.mp4").arg(i));
        item.outputFile = makeFileRef(out);
        item.PlayTime = QStringLiteral("00:00:00.20");
        item.EncodeGeneralObject.append(std::make_shared<GeneralObject>());
        item.encode_FFmpegCommandLine = " -f lavfi -i testsrc=duration=0.2 -c:v mpeg4 -y " + shellPath(out);
        item.status = 1;
    }
    QElapsedTimer clock;
    clock.start();
    qint64 firstEnded = -1, secondStarted = -1;
    Neighbours::startJob = [&](qint64 index) {
        started.push_back(index);
        if (index == 1)
            secondStarted = clock.elapsed();
        JobStarters::JobRequest request;
        request.batchNumber = index;
        JobStarters::startController(Properties::batchList[index], request);
        if (index == 0)
            QObject::connect(Properties::batchList[0]->Engine.get(), &MainEngine::jobCompleted,
                             [&] { firstEnded = clock.elapsed(); });
    };
    Neighbours::PrefMaxBatchThreads = [] { return qint64(0); };  // one job at a time
    Neighbours::installProgramRoutines();

    w->BatchHandlerTimer_Action();
    EXPECT_EQ(started, (std::vector<qint64>{0}));
    while (Properties::batchList[1]->IsConverted == false && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    engineHooks().jobSlotFreed = nullptr;
    ASSERT_EQ(started, (std::vector<qint64>{0, 1}));
    ASSERT_GE(firstEnded, 0);
    // The dispatch tick would come a second after the first start.
    EXPECT_LT(secondStarted - firstEnded, 200);
    EXPECT_TRUE(Properties::batchList[1]->IsConverted) << Properties::batchList[1]->EncodeTerminalOutput.get().toStdString();
    EXPECT_EQ(Properties::BatchThreadCounter.load(), 0);
}

TEST_F(RunTimers, StartButtonQueuesThroughTheRealTimers)
{
    addItems(2);
    Properties::selectedBatch = 1;
    w->StartEncodingTimer->setSingleShot(true);
    w->StartEncodingTimer->start();
    spin(200);  // 25 ms to queue, 10 ms to the first pass
    EXPECT_EQ(started, (std::vector<qint64>{1}));
    EXPECT_EQ(w->BatchHandlerTimer->interval(), 1000);
}

TEST_F(RunTimers, DockProgressIsTheMeanOfActiveItems)
{
    addItems(3);
    qint64 got[3] = {-1, -1, -1};
    Neighbours::DrawDockProgress = [&](qint64 p, qint64 a, qint64 n) { got[0] = p; got[1] = a; got[2] = n; };
    Properties::batchList[0]->IsConverting = true;
    Properties::batchList[0]->status = 2;
    Properties::batchList[0]->Encoding_Progress = 50.7;
    Properties::batchList[1]->status = 1;
    w->ProgressUpdateTimer_Action();
    EXPECT_EQ(got[0], 50);
    EXPECT_EQ(got[1], 2);
    EXPECT_EQ(got[2], 3);
    EXPECT_TRUE(w->ProgressUpdateTimer->isActive());

    // An unknown total counts as nearly done and is not written back.
    Properties::batchList[0]->Encoding_Progress = std::numeric_limits<double>::infinity();
    w->ProgressUpdateTimer_Action();
    EXPECT_EQ(got[0], 99);
    EXPECT_TRUE(std::isinf(Properties::batchList[0]->Encoding_Progress.load()));
}

TEST_F(RunTimers, OpenedDocumentsWaitForAnFFmpegExecutable)
{
    int shown = 0, processed = 0;
    Neighbours::showNoFFmpegWindow = [&] { ++shown; };
    Neighbours::ProcesDroppedFiles = [&] { processed = int(Properties::bestanden.size()); };
    Properties::globalFolderItem = {makeFileRef(QStringLiteral("/tmp/a.mov")), makeFileRef(QStringLiteral("/tmp/b.mov"))};
    Properties::FFmpegPath = FileRef();
    w->OpenDocumentTimer_Action();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Properties::globalFolderItem.size(), 2);
    Properties::FFmpegPath = makeFileRef(QStringLiteral("/usr/bin/ffmpeg"));
    w->OpenDocumentTimer_Action();
    EXPECT_EQ(processed, 2);
    EXPECT_TRUE(Properties::globalFolderItem.isEmpty());
}

TEST_F(RunTimers, MachineIsKeptAwakeOnlyWhileAJobRuns)
{
    Properties::ProcessInfo = ProcessInfoObject::processInfo();
    addItems(1);
    queueAll();
    w->BatchHandlerTimer_Action();
    EXPECT_TRUE(Properties::Token != nullptr);
    endJob(0);
    w->BatchHandlerTimer_Action();
    EXPECT_TRUE(Properties::Token == nullptr);
    Properties::ProcessInfo.reset();
}

} // namespace
