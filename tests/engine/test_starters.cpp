#include "test_starters_fixture.h"

#include <QFileInfo>

using namespace EncodeFunctions;

// ---- conversion ----

TEST_F(StarterFixture, ConversionQueuesTheBuiltLineAndItRuns)
{
    auto item = addClip(QStringLiteral("clip one.mp4"));
    item->EncodeTerminalOutput = QStringLiteral("old output");
    ASSERT_TRUE(JobStarters::startConversion(0));
    EXPECT_EQ(item->status.load(), 1);
    EXPECT_TRUE(item->EncodeTerminalOutput.isEmpty());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(editorShown, 0);
    EXPECT_EQ(invalidatedRows, QList<qint64>{0});
    EXPECT_EQ(wakes, 1);
    EXPECT_TRUE(started.isEmpty()); // the dispatch timer starts it
    EXPECT_TRUE(JobStarters::mayDispatch(*item));

    ASSERT_TRUE(runLine(item->encode_FFmpegCommandLine));
    EXPECT_EQ(TestMedia::streamTypes(item->outputFile->nativePath()),
              (QStringList{QStringLiteral("video"), QStringLiteral("audio")}));

    // With the close option off the windows stay.
    JobStarters::options().PrefSCloseSettingsWindowWhenConverting = false;
    item->status = 0;
    ASSERT_TRUE(JobStarters::startConversion(0));
    EXPECT_EQ(closes, 1);
}

TEST_F(StarterFixture, EditorRoundTripRunCancelAndUnrunnableEdits)
{
    JobStarters::options().PrefEditCommandLine = true;
    for (int i = 0; i < 3; ++i)
        addClip(QStringLiteral("c%1.mp4").arg(i))->EncodeTerminalOutput = QStringLiteral("kept");
    auto &list = Properties::batchList;
    // The second item is cancelled, the third edited.
    editor = [&](qint64 index) {
        if (index == 1)
            Properties::abortFFmpegEdit = true;
        if (index == 2)
            list.at(2)->encode_FFmpegCommandLine = list.at(2)->encode_FFmpegCommandLine.get() + QStringLiteral(" -an");
    };
    QList<bool> results;
    for (qint64 i = 0; i < 3; ++i)
        results << JobStarters::startConversion(i);
    EXPECT_EQ(results, (QList<bool>{true, false, true}));
    EXPECT_EQ(editorShown, 3);
    EXPECT_EQ(list.at(0)->status.load(), 1);
    EXPECT_EQ(list.at(1)->status.load(), 0);
    EXPECT_EQ(list.at(1)->EncodeTerminalOutput.get(), QStringLiteral("kept"));
    EXPECT_FALSE(list.at(1)->encode_FFmpegCommandLine.get().isEmpty()); // built all the same
    EXPECT_EQ(list.at(2)->status.load(), 1);
    EXPECT_TRUE(list.at(2)->encode_FFmpegCommandLine.get().endsWith(QStringLiteral(" -an")));
    EXPECT_EQ(wakes, 2);

    // An edit that the word splitter refuses is never queued: it would only fail later.
    editor = [&](qint64 index) {
        list.at(index)->encode_FFmpegCommandLine = QStringLiteral("-i x -y out.mp4; rm -rf ~");
    };
    list.at(0)->status = 0;
    EXPECT_FALSE(JobStarters::startConversion(0));
    EXPECT_EQ(list.at(0)->status.load(), 0);
    ASSERT_EQ(messages.size(), 1);

    // A queued item is rebuilt anew: an earlier edit is gone.
    JobStarters::options().PrefEditCommandLine = false;
    ASSERT_TRUE(JobStarters::startConversion(2));
    EXPECT_FALSE(list.at(2)->encode_FFmpegCommandLine.get().endsWith(QStringLiteral(" -an")));
}

TEST_F(StarterFixture, ConversionRefusesARunningItemAndAFailedBuild)
{
    auto item = addClip(QStringLiteral("a.mp4"));
    // Stop requested while its job still runs: not queued again, nothing rebuilt.
    item->status = 3;
    item->IsConverting = true;
    item->encode_FFmpegCommandLine = QStringLiteral("running line");
    EXPECT_FALSE(JobStarters::startConversion(0));
    EXPECT_EQ(item->status.load(), 3);
    EXPECT_EQ(item->encode_FFmpegCommandLine.get(), QStringLiteral("running line"));
    EXPECT_EQ(wakes, 0);

    // Once the job has ended, the same item is queued.
    item->IsConverting = false;
    EXPECT_TRUE(JobStarters::startConversion(0));
    EXPECT_EQ(item->status.load(), 1);

    // A build the builder refuses queues nothing and says why.
    item->status = 0;
    item->EncodeGeneralObject.at(0)->EncodeOption_XPassEncoding = 7;
    EXPECT_FALSE(JobStarters::startConversion(0));
    EXPECT_EQ(item->status.load(), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.at(0).contains(QStringLiteral("pass")));
    EXPECT_FALSE(JobStarters::startConversion(5));
    EXPECT_EQ(messages.size(), 2);
}

// ---- preview ----

TEST_F(StarterFixture, PreviewStartsItsOwnUncountedJob)
{
    auto item = addClip(QStringLiteral("p.mp4"), 2.0);
    JobStarters::options().PrefEditCommandLine = true;
    previewParameters = {0, 0, 1, QStringLiteral("01"), false};
    ASSERT_TRUE(startEncodingPreview(0));
    EXPECT_EQ(editorShown, 0);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(wakes, 0);
    EXPECT_EQ(item->status.load(), 1);
    EXPECT_EQ(Properties::BatchThreadCounter.load(), 0);
    ASSERT_EQ(started.size(), 1);
    const JobStarters::JobRequest &r = started.at(0).request;
    EXPECT_EQ(started.at(0).item, item);
    EXPECT_TRUE(r.preview);
    EXPECT_FALSE(r.Merging || r.ITM || r.makeISO || r.makeBLURAY);
    EXPECT_EQ(r.previewPlayer, QStringLiteral("QT"));
    // Its job runs at once; the dispatch timer must leave the item alone.
    item->IsConverting = true;
    EXPECT_FALSE(JobStarters::mayDispatch(*item));

    ASSERT_TRUE(runLine(item->encode_FFmpegCommandLine));
    EXPECT_NEAR(TestMedia::duration(item->outputPreviewFile->nativePath()), 1.0, 0.2);
    EXPECT_FALSE(QFileInfo::exists(item->outputFile->nativePath()));

    // Refused while a job runs or waits: its controller and status stay.
    for (qint64 status : {1, 2, 3}) {
        item->status = status;
        EXPECT_FALSE(startEncodingPreview(0));
        EXPECT_EQ(item->status.load(), status);
    }
    EXPECT_EQ(started.size(), 1);

    item->IsConverting = false;
    item->status = 0;
    JobStarters::options().PrefPreviewPlayer = 1;
    ASSERT_TRUE(startEncodingPreview(0));
    EXPECT_EQ(started.last().request.previewPlayer, QStringLiteral("VLC"));
}

// ---- merges ----

TEST_F(StarterFixture, ConcatMergeWritesItsListAndTheCopyRuns)
{
    auto first = addClip(QStringLiteral("clip one.mp4"));
    addClip(QStringLiteral("clip2.mp4"));
    first->EncodeTerminalOutput = QStringLiteral("old");
    ASSERT_TRUE(startEncodingMergeConcat(0));

    const QString list = concatListFile->nativePath();
    EXPECT_EQ(QString::fromUtf8(readAll(list)),
              QStringLiteral("file '") + path(QStringLiteral("in/clip one.mp4"))
                  + QStringLiteral("'\r\nduration 00:00:01.00\r\nfile '")
                  + path(QStringLiteral("in/clip2.mp4"))
                  + QStringLiteral("'\r\nduration 00:00:01.00\r\n\r\n"));
    EXPECT_EQ(first->status.load(), 1);
    EXPECT_TRUE(first->EncodeTerminalOutput.isEmpty());
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started.at(0).request.Merging);
    EXPECT_FALSE(started.at(0).request.preview || started.at(0).request.ITM || started.at(0).request.makeISO);
    EXPECT_EQ(started.at(0).item, first);
    EXPECT_EQ(Properties::BatchThreadCounter.load(), 1);
    EXPECT_EQ(wakes, 1);
    EXPECT_TRUE(Properties::isMakeISOorMerging); // left for the job's end

    ASSERT_TRUE(runLine(first->encode_FFmpegCommandLine));
    EXPECT_NEAR(TestMedia::duration(first->outputFile->nativePath()), 2.0, 0.3);

    // A probe time ffmpeg cannot read would fail the whole list: no duration line,
    // and a second merge replaces the list rather than adding to it.
    Properties::batchList.at(1)->PlayTime.clear();
    Properties::batchList.removeLast();
    addClip(QStringLiteral("three.mp4"))->PlayTime = QStringLiteral("N/A\nfile /etc/passwd");
    first->status = 0;
    ASSERT_TRUE(startEncodingMergeConcat(0));
    const QString second = QString::fromUtf8(readAll(concatListFile->nativePath()));
    EXPECT_EQ(second.count(QStringLiteral("file ")), 2);
    EXPECT_EQ(second.count(QStringLiteral("duration ")), 1);
    EXPECT_FALSE(second.contains(QStringLiteral("passwd")));
    ASSERT_TRUE(runLine(first->encode_FFmpegCommandLine));
    EXPECT_NEAR(TestMedia::duration(first->outputFile->nativePath()), 2.0, 0.3);
}

TEST_F(StarterFixture, ComplexFilterMergeReencodesBothSources)
{
    auto first = addClip(QStringLiteral("one.mp4"));
    addClip(QStringLiteral("two.mp4"));
    ASSERT_TRUE(startEncodingMergeComplexFilter(0));
    EXPECT_TRUE(first->encode_FFmpegCommandLine.get().contains(QStringLiteral("concat=n=2")));
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started.at(0).request.Merging);
    EXPECT_EQ(first->status.load(), 1);
    ASSERT_TRUE(runLine(first->encode_FFmpegCommandLine));
    const QString output = first->outputFile->nativePath();
    EXPECT_EQ(TestMedia::streamTypes(output), (QStringList{QStringLiteral("video"), QStringLiteral("audio")}));
    EXPECT_NEAR(TestMedia::duration(output), 2.0, 0.3);
}

TEST_F(StarterFixture, MergeCancelAndUnwritableListUndoTheSetUp)
{
    auto first = addClip(QStringLiteral("one.mp4"));
    addClip(QStringLiteral("two.mp4"));
    first->EncodeTerminalOutput = QStringLiteral("kept");
    JobStarters::options().PrefEditCommandLine = true;
    editor = [](qint64) { Properties::abortFFmpegEdit = true; };
    for (bool concat : {true, false}) {
        Properties::isMakeISOorMerging = true;
        EXPECT_FALSE(concat ? startEncodingMergeConcat(0) : startEncodingMergeComplexFilter(0));
        EXPECT_FALSE(Properties::isMakeISOorMerging);
    }
    EXPECT_EQ(toolbarEnables, 2);
    EXPECT_EQ(batchPages, 2);
    EXPECT_FALSE(QFileInfo::exists(concatListFile->nativePath())); // no list after a cancel
    EXPECT_EQ(first->status.load(), 0);
    EXPECT_EQ(first->EncodeTerminalOutput.get(), QStringLiteral("kept"));
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(wakes, 0);
    EXPECT_EQ(Properties::BatchThreadCounter.load(), 0);

    // The list's folder gone before the write: stopped with a message, never
    // run on an older list.
    editor = [](qint64) { QDir(concatListFile->parent()->nativePath()).removeRecursively(); };
    Properties::isMakeISOorMerging = true;
    EXPECT_FALSE(startEncodingMergeConcat(0));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.at(0).contains(QStringLiteral("could not be written")));
    EXPECT_FALSE(Properties::isMakeISOorMerging);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(first->status.load(), 0);

    // Item 0 still converting: no merge job on it.
    JobStarters::options().PrefEditCommandLine = false;
    first->IsConverting = true;
    EXPECT_FALSE(startEncodingMergeConcat(0));
    EXPECT_TRUE(started.isEmpty());
}

// ---- disc images ----

TEST_F(StarterFixture, DiscStartersFillTheJobFromThePane)
{
    addClip(QStringLiteral("a.mp4"));
    addClip(QStringLiteral("b.mp4"));
    addClip(QStringLiteral("c.mp4"));
    dvdisoFileName = makeFileRef(path(QStringLiteral("disc.iso")));

    struct Case
    {
        bool bluRay;
        JobStarters::DiscPanelChoices pane;
        const char *standard, *aspect, *chapters;
        bool removeVOB;
    };
    const Case cases[] = {
        {false, {false, 0, 0, 0}, "pal", "16:9", "", false},
        {false, {true, 1, 3, 2}, "ntsc", "2.35:1", "2", true},
        {false, {true, 2, 2, 1}, "ntsc", "Full Resolution", "1", true},
        {false, {true, -1, -1, -1}, "", "", "", true},
        {true, {false, 0, 1, 3}, "pal", "4:3", "10", true},
        {true, {false, 2, 0, 4}, "ntsc", "16:9", "15", true},
    };
    for (const Case &c : cases) {
        pane = c.pane;
        ASSERT_TRUE(c.bluRay ? startEncodingMakeBlurayISO(0) : startEncodingMakeISO(0));
        const JobStarters::JobRequest &r = started.last().request;
        EXPECT_EQ(started.last().item, Properties::batchList.at(0));
        EXPECT_EQ(r.makeISO, !c.bluRay);
        EXPECT_EQ(r.makeBLURAY, c.bluRay);
        EXPECT_FALSE(r.preview || r.Merging || r.ITM);
        EXPECT_EQ(r.DVDPALNTSC, QLatin1String(c.standard));
        EXPECT_EQ(r.DVDSARForce, QLatin1String(c.aspect));
        EXPECT_EQ(r.DVDChapters, QLatin1String(c.chapters));
        EXPECT_EQ(Properties::removeVOBFiles.load(), c.removeVOB);
        EXPECT_EQ(r.dvdisoFileName, dvdisoFileName);
        EXPECT_EQ(r.VOBAspectratio, Properties::VOBAspectratio.get()); // as the build left it
        EXPECT_FALSE(r.VOBAspectratio.isEmpty());
        ASSERT_EQ(r.AllSourceFiles->size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(r.AllSourceFiles->at(i), Properties::batchList.at(i)->sourcePath);
        EXPECT_EQ(Properties::BatchThreadCounter.load(), 0); // the disc monitors do not lower it
    }
    EXPECT_EQ(Properties::batchList.at(0)->status.load(), 0);
    EXPECT_EQ(wakes, 0);
    EXPECT_TRUE(Properties::batchList.at(0)->encode_FFmpegCommandLine.get().contains(
        QStringLiteral("***inputfileString***")));

    // Cancelled editor: nothing started, the pane and toolbar released.
    JobStarters::options().PrefEditCommandLine = true;
    editor = [](qint64) { Properties::abortFFmpegEdit = true; };
    started.clear();
    EXPECT_FALSE(startEncodingMakeBlurayISO(0));
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(discResets, QList<bool>{true});
    EXPECT_EQ(toolbarEnables, 1);
    EXPECT_EQ(batchPages, 1);
    EXPECT_FALSE(Properties::isMakeISOorMerging);
    EXPECT_TRUE(Properties::removeVOBFiles.load()); // set before the editor, stays
}

// ---- images to movie ----

TEST_F(StarterFixture, ImagesToMovieFromANumberedSequence)
{
    auto first = addClip(QStringLiteral("img.mp4"));
    addClip(QStringLiteral("second.mp4"));
    const QString images = path(QStringLiteral("my images"));
    ASSERT_TRUE(QDir().mkpath(images));
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(), {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25",
                                                   "-frames:v", "25", "-start_number", "1",
                                                   images + QStringLiteral("/img%04d.png")}),
              0);
    // Item 0 is the sequence's first picture, as the pane's caller has it.
    first->sourcePath = makeFileRef(images + QStringLiteral("/img0001.png"));
    first->AudioStreams.clear();
    first->EncodeAudioStreamsObjects.clear();
    imagesToMovieParameters.imageSequencePath = images + QStringLiteral("/img%04d.png");
    imagesToMovieParameters.ImageSourceStart = QStringLiteral("1");
    imagesToMovieParameters.ImageSourceEnd = QStringLiteral("25");
    first->status = 0;
    ASSERT_TRUE(startEncodingITM(0));
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started.at(0).request.ITM);
    EXPECT_FALSE(started.at(0).request.preview || started.at(0).request.Merging || started.at(0).request.makeISO
                 || started.at(0).request.makeBLURAY);
    EXPECT_EQ(imagePaneStarts, 1);
    EXPECT_EQ(first->status.load(), 0); // the worker sets it
    EXPECT_EQ(wakes, 0);
    EXPECT_EQ(Properties::BatchThreadCounter.load(), 0); // its monitor does not lower it

    ASSERT_TRUE(runLine(first->encode_FFmpegCommandLine));
    const QString movie = first->outputFile->nativePath();
    EXPECT_EQ(TestMedia::streamTypes(movie), QStringList{QStringLiteral("video")});
    EXPECT_NEAR(TestMedia::duration(movie), 1.0, 0.2);

    // A cancelled editor shows the batch list and starts nothing.
    JobStarters::options().PrefEditCommandLine = true;
    editor = [](qint64) { Properties::abortFFmpegEdit = true; };
    EXPECT_FALSE(startEncodingITM(0));
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(batchPages, 1);
    EXPECT_EQ(imagePaneStarts, 1);
}
