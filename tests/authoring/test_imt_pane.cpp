#include "authoring/ContainerControlIMT.h"
#include "authoring/PaneControls.h"
#include "model/AdvancedDefaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(ImtPane, ControlsAsDesigned)
{
    ContainerControlIMT pane;
    EXPECT_TRUE(pane.InputFileForITM.isEmpty());
    const struct
    {
        const char *name;
        QRect at;
        int rows;          // combo boxes: rows, then the chosen text
        const char *shown;
    } combos[] = {{"ImageSourceLength", {402, 250, 130, 20}, 11, "Disabled"},
                  {"ImageSourceFPS", {402, 157, 130, 20}, 30, "25"},
                  {"ImageSourceCounterFormat", {402, 58, 130, 20}, 20, "%01d"},
                  {"ImageSourceFrameDuration", {402, 188, 130, 20}, 7, "Disabled"}};
    for (const auto &c : combos) {
        auto *box = pane.control<QComboBox>(c.name);
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_EQ(QRect(box->mapTo(&pane, QPoint(0, 0)), box->size()), c.at) << c.name;
        EXPECT_EQ(box->count(), c.rows) << c.name;
        EXPECT_EQ(box->currentText(), QLatin1String(c.shown)) << c.name;
        EXPECT_TRUE(box->isEditable()) << c.name;
    }
    EXPECT_EQ(pane.control<QComboBox>("ImageSourceCounterFormat")->itemText(19), QStringLiteral("%20d"));
    EXPECT_EQ(pane.control<QComboBox>("ImageSourceLength")->itemText(10), QStringLiteral("60 seconds"));
    EXPECT_EQ(pane.control<QPushButton>("imageStartButton1")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(pane.control<QPushButton>("imageStartButton")->text(), QStringLiteral("Start"));
    EXPECT_TRUE(pane.control<QPushButton>("imageStartButton")->isDefault());
    EXPECT_FALSE(pane.control<QCheckBox>("ImageSourceLoop")->isChecked());
    EXPECT_EQ(pane.control<QLabel>("Label6")->text(), QStringLiteral("Frames Per Second"));
    EXPECT_TRUE(pane.control<QLabel>("Label6")->alignment() & Qt::AlignRight);
    auto *bar = pane.control<QProgressBar>("ITMProgressBar");
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(bar->parentWidget(), &pane);  // on the pane, not in the group box
    EXPECT_EQ(bar->geometry(), QRect(113, 323, 482, 20));

    // The job monitor finds the pane's own controls by name.
    pane.control<QLineEdit>("ImageSourceEnd")->setText(QStringLiteral("250"));
    EXPECT_EQ(PaneControls::imageSourceEnd(&pane), QStringLiteral("250"));
    PaneControls::showImagesProgress(&pane, 250, 100);
    EXPECT_EQ(bar->value(), 100);
}

#include "authoring/PaneTable.h"
#include "command/BuildInputs.h"
#include "engine/EngineHooks.h"
#include "engine/JobStarters.h"
#include "engine/MainEngine.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "model/Records.h"
#include "PaneJobTest.h"
#include "TestItems.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

TEST(ImtPane, TrailingDigitRun)
{
    const struct
    {
        const char *name, *value;
        qsizetype length, prefix;
    } runs[] = {{"shot_0250", "250", 4, 5}, {"0001", "1", 4, 0}, {"img10", "10", 2, 3},
                {"title", "0", 0, 5},       {"", "0", 0, 0},     {"a00", "0", 2, 1},
                {"x\u0663", "0", 0, 2}};  // a non-ASCII digit is no digit
    for (const auto &r : runs) {
        const auto run = ContainerControlIMT::trailingDigitRun(QString::fromUtf8(r.name));
        EXPECT_EQ(run.value, QLatin1String(r.value)) << r.name;
        EXPECT_EQ(run.length, r.length) << r.name;
        EXPECT_EQ(run.prefix, r.prefix) << r.name;
    }
}

namespace {

class ImtStart : public PaneJobTest
{
protected:
    // Items 0 and 1 for the first and last image; item 0 with a video record.
    std::shared_ptr<batchObject> images(const QString &folder, const QString &first, const QString &last,
                                        const QString &fps = QStringLiteral("30"))
    {
        auto item = TestItems::append(TestItems::listItem(folder + u'/' + first));
        TestItems::append(TestItems::listItem(folder + u'/' + last));
        item->EncodeFileExtension = QStringLiteral(".mp4");
        item->EncodeContainer = QStringLiteral("MP4");
        TestItems::addH264Aac(*item);
        item->EncodeVideoStreamsObjects.at(0)->fps = fps;
        return item;
    }
    // Frames of a lavfi source written as numbered images from 1 (pattern in dir).
    bool writeImages(const QString &source, int frames, const QString &pattern)
    {
        return TestMedia::run(TestMedia::ffmpeg(),
                              {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                               QStringLiteral("-i"), source, QStringLiteral("-frames:v"), QString::number(frames),
                               QStringLiteral("-start_number"), QStringLiteral("1"), dir.filePath(pattern)})
               == 0;
    }
    // Item 0 as probed from a 160x120 image, no audio, output in dir.
    static void describeImages(batchObject &item, const char *pixFmt)
    {
        item.EncodeAudioStreamsObjects.clear();
        item.VideoStreams = QStringLiteral("Stream #0:0: Video: png, %1(pc), 160x120, 25 fps").arg(QLatin1String(pixFmt));
        TestItems::describeClip(item);
        item.VideoResolution = QStringLiteral("160x120");
    }
};

} // namespace

TEST_F(ImtStart, InitialiseFromFirstAndLastImage)
{
    const struct
    {
        const char *folder, *first, *last, *fps;
        const char *start, *end, *counter, *rate, *pattern;
    } cases[] = {
        {"/m", "shot_0001.png", "shot_0250.png", "30", "1", "250", "%04d", "30", "/m/shot_%04d.png"},
        {"/m", "0001.png", "0120.png", "29.97", "1", "120", "%04d", "29.97", "/m/%04d.png"},
        {"/m", "img9.jpg", "img10.jpg", "Original", "9", "10", "%02d", "25", "/m/img%02d.jpg"},
        {"/m", "Frame-0010.PNG", "Frame-0099.PNG", "", "10", "99", "%04d", "25", "/m/Frame-%04d.PNG"},
        {"/m", "title.png", "title12.png", "24", "0", "12", "%02d", "24", "/m/title%02d.png"},
        {"/a\"b$c", "s1.png", "s9.png", "24", "1", "9", "%01d", "24", "/a\"b$c/s%01d.png"},
        {"/50%", "p%1.png", "p%9.png", "24", "1", "9", "%01d", "24", "/50%%/p%%%01d.png"},
    };
    for (const auto &c : cases) {
        images(QString::fromUtf8(c.folder), QString::fromUtf8(c.first), QString::fromUtf8(c.last),
               QString::fromUtf8(c.fps));
        ContainerControlIMT pane;
        pane.control("imageStartButton")->hide();
        pane.control("ITMProgressBar")->show();
        pane.initialise();
        EXPECT_EQ(Properties::selectedBatch, 0);
        EXPECT_EQ(pane.control<QLineEdit>("ImageSourceStart")->text(), QLatin1String(c.start)) << c.first;
        EXPECT_EQ(pane.control<QLineEdit>("ImageSourceEnd")->text(), QLatin1String(c.end)) << c.first;
        EXPECT_EQ(pane.control<QComboBox>("ImageSourceCounterFormat")->currentText(), QLatin1String(c.counter));
        EXPECT_EQ(pane.control<QComboBox>("ImageSourceFPS")->currentText(), QLatin1String(c.rate)) << c.first;
        const QString pattern = QString::fromUtf8(c.pattern);
        EXPECT_EQ(EncodeFunctions::imagesToMovieParameters.imageSequencePath, pattern);
        QString quoted = pattern;
        quoted.replace(u'"', QStringLiteral("\\\"")).replace(u'$', QStringLiteral("\\$"));
        EXPECT_EQ(pane.InputFileForITM, u'"' + quoted + u'"');
        EXPECT_FALSE(pane.control("imageStartButton")->isHidden());
        EXPECT_FALSE(pane.control("imageStartButton1")->isHidden());
        EXPECT_TRUE(pane.control("ITMProgressBar")->isHidden());
        Properties::batchList.clear();
    }
}

TEST_F(ImtStart, FrameRateGoesToItemZero)
{
    auto item = images(QStringLiteral("/m"), QStringLiteral("a1.png"), QStringLiteral("a5.png"));
    ContainerControlIMT pane;
    auto *fps = pane.control<QComboBox>("ImageSourceFPS");
    fps->setCurrentText(QStringLiteral("24"));
    EXPECT_EQ(item->EncodeVideoStreamsObjects.at(0)->fps, QStringLiteral("24"));
    fps->setCurrentText(QStringLiteral("fast"));
    EXPECT_EQ(item->EncodeVideoStreamsObjects.at(0)->fps, QStringLiteral("0"));
    item->EncodeVideoStreamsObjects.clear();
    fps->setCurrentText(QStringLiteral("12"));  // no video record: nothing to write, no crash
}

TEST_F(ImtStart, RefusalsAndChosenName)
{
    int started = 0;
    JobStarters::hooks().startJob = [&](const std::shared_ptr<batchObject> &, const JobStarters::JobRequest &) {
        ++started;
    };
    QStringList messages;
    JobStarters::hooks().showMessage = [&](const QString &m) { messages << m; };
    int dialogs = 0;
    QString suggested, answer;
    PaneDialogs::saveFile = [&](const QString &title, const QString &, const QString &s, const QString &) {
        EXPECT_EQ(title, QStringLiteral("Image to Movie"));
        ++dialogs;
        suggested = s;
        return answer;
    };
    ContainerControlIMT pane;
    auto item = TestItems::append(TestItems::listItem(dir.filePath(QStringLiteral("a.b.c1.png"))));
    pane.imageStartButton_Action();  // one item: nothing
    EXPECT_EQ(dialogs, 0);
    Properties::batchList.clear();

    item = images(dir.path(), QStringLiteral("a.b.c1.png"), QStringLiteral("a.b.c9.png"));
    pane.initialise();
    pane.imageStartButton_Action();  // dialog cancelled
    EXPECT_EQ(suggested, QStringLiteral("a.b.c1-movie"));
    EXPECT_FALSE(item->outputFile && item->outputFile->name().startsWith(u"holiday"));

    // Ranges ffmpeg refuses, and names that are not one sequence.
    pane.control<QLineEdit>("ImageSourceEnd")->setText(QStringLiteral("1"));
    pane.imageStartButton_Action();
    pane.control<QLineEdit>("ImageSourceEnd")->setText(QStringLiteral("9"));
    pane.control<QComboBox>("ImageSourceFPS")->setCurrentText(QStringLiteral("0"));
    pane.imageStartButton_Action();
    pane.control<QComboBox>("ImageSourceFPS")->setCurrentText(QStringLiteral("25"));
    Properties::batchList.at(1)->sourcePath = makeFileRef(dir.filePath(QStringLiteral("other9.png")));
    pane.initialise();
    pane.imageStartButton_Action();
    EXPECT_EQ(messages.size(), 3);
    EXPECT_EQ(dialogs, 1);

    Properties::batchList.at(1)->sourcePath = makeFileRef(dir.filePath(QStringLiteral("a.b.c9.png")));
    pane.initialise();
    // The extension is added only when the typed name lacks it.
    for (const auto &[typed, kept] : {std::pair{"holiday.mp4", "holiday.mp4"}, std::pair{"holiday.MP4", "holiday.mp4"},
                                      std::pair{"holiday", "holiday.mp4"}, std::pair{"holiday.mkv", "holiday.mkv.mp4"}}) {
        answer = dir.filePath(QLatin1String(typed));
        pane.imageStartButton_Action();
        ASSERT_TRUE(item->outputFile);
        EXPECT_EQ(item->outputFile->name(), QLatin1String(kept));
    }
    EXPECT_EQ(messages.size(), 3);
}

TEST_F(ImtStart, PngSequenceBecomesAMovie)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
    ASSERT_TRUE(writeImages(QStringLiteral("testsrc=size=160x120:rate=20"), 20, QStringLiteral("Shot_%04d.PNG")));
    auto item = images(dir.path(), QStringLiteral("Shot_0001.PNG"), QStringLiteral("Shot_0020.PNG"));
    describeImages(*item, "rgb24");
    item->destinationPath = makeFileRef(dir.path());
    ContainerControlIMT pane;
    pane.initialise();
    pane.control<QComboBox>("ImageSourceFPS")->setCurrentText(QStringLiteral("10"));
    PaneDialogs::saveFile = [&](const QString &, const QString &, const QString &, const QString &) {
        return dir.filePath(QStringLiteral("movie"));
    };
    bool running = false;
    JobStarters::hooks().imagesPanelStarted = [&] {
        running = true;
        pane.showRunning();
    };
    pane.control<QPushButton>("imageStartButton")->click();
    ASSERT_TRUE(running);
    EXPECT_TRUE(pane.control("imageStartButton")->isHidden());
    EXPECT_FALSE(pane.control("ITMProgressBar")->isHidden());
    ASSERT_TRUE(item->Engine);
    ASSERT_TRUE(waitFor([&] { return !item->Engine || item->Engine->outcome() != MainEngine::Outcome::Running; }, 60000));
    const QString movie = dir.filePath(QStringLiteral("movie.mp4"));
    QString frames;
    TestMedia::run(TestMedia::ffprobe(),
                   {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                    QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                    QStringLiteral("stream=nb_read_frames"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), movie},
                   &frames);
    EXPECT_EQ(frames.trimmed(), QStringLiteral("20")) << item->encode_FFmpegCommandLine.get().toStdString() << "\n"
                                                      << item->EncodeTerminalOutput.get().toStdString();
}

// "Image Time": every image stays on screen for the chosen time, at the chosen
// frame rate, whatever the item's rate was.
TEST_F(ImtStart, ImageTimeSetsEachImagesDuration)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
    ASSERT_TRUE(writeImages(QStringLiteral("testsrc=size=64x48:rate=20"), 20, QStringLiteral("still_%02d.png")));
    auto item = images(dir.path(), QStringLiteral("still_01.png"), QStringLiteral("still_20.png"), QStringLiteral("25"));
    describeImages(*item, "rgb24");
    item->VideoResolution = QStringLiteral("64x48");
    item->destinationPath = makeFileRef(dir.path());
    ContainerControlIMT pane;
    pane.initialise();
    pane.control<QComboBox>("ImageSourceFPS")->setCurrentText(QStringLiteral("5"));
    pane.control<QComboBox>("ImageSourceFrameDuration")->setCurrentText(QStringLiteral("2 seconds"));
    PaneDialogs::saveFile = [&](const QString &, const QString &, const QString &, const QString &) {
        return dir.filePath(QStringLiteral("slides"));
    };
    pane.control<QPushButton>("imageStartButton")->click();
    const std::shared_ptr<MainEngine> engine = item->Engine;
    ASSERT_TRUE(engine);
    ASSERT_TRUE(waitFor([&] { return engine->outcome() != MainEngine::Outcome::Running; }, 120000));
    QString out;
    TestMedia::run(TestMedia::ffprobe(),
                   {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                    QStringLiteral("-show_entries"), QStringLiteral("stream=r_frame_rate:format=duration"),
                    QStringLiteral("-of"), QStringLiteral("default=nw=1"), dir.filePath(QStringLiteral("slides.mp4"))},
                   &out);
    const QString log = item->encode_FFmpegCommandLine.get() + u'\n' + item->EncodeTerminalOutput.get();
    EXPECT_TRUE(out.contains(QStringLiteral("r_frame_rate=5/1"))) << out.toStdString() << log.toStdString();
    const QRegularExpression duration(QStringLiteral("duration=([0-9.]+)"));
    EXPECT_NEAR(duration.match(out).captured(1).toDouble(), 40.0, 0.25) << out.toStdString() << log.toStdString();
}

// Fifty half-transparent PNGs: an MP4 keeps every frame, a WebM with the
// transparency box keeps the alpha too (libvpx decodes it into RGBA).
TEST_F(ImtStart, FiftyPngsToMp4AndTransparentWebm)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
    ASSERT_TRUE(writeImages(QStringLiteral("testsrc=size=160x120:rate=25,format=rgba,colorchannelmixer=aa=0.5"), 50,
                            QStringLiteral("img%03d.png")));
    const auto probe = [](const QStringList &args) {
        QString out;
        TestMedia::run(TestMedia::ffprobe(),
                       QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-of"),
                                   QStringLiteral("csv=p=0")} + args,
                       &out);
        return out.trimmed();
    };
    const struct
    {
        const char *extension, *container, *codec;
        bool transparent;
    } cases[] = {{".mp4", "MP4", "H264", false}, {".webm", "WebM", "VP9", true}};
    for (const auto &cs : cases) {
        SCOPED_TRACE(cs.extension);
        Properties::batchList.clear();
        auto item = images(dir.path(), QStringLiteral("img001.png"), QStringLiteral("img050.png"));
        item->EncodeFileExtension = QLatin1String(cs.extension);
        item->EncodeContainer = QLatin1String(cs.container);
        item->EncodeVideoStreamsObjects.at(0)->codec = QLatin1String(cs.codec);
        AdvancedDefaults::apply(*item->EncodeAdvancedObject.at(0));
        describeImages(*item, "rgba");
        item->destinationPath = makeFileRef(dir.path());
        ContainerControlIMT pane;
        pane.initialise();
        EXPECT_EQ(pane.control<QLineEdit>("ImageSourceEnd")->text(), QStringLiteral("50"));
        pane.control<QComboBox>("ImageSourceFPS")->setCurrentText(QStringLiteral("25"));
        pane.control<QCheckBox>("ImageSourceTransparancy")->setChecked(cs.transparent);
        const QString base = dir.filePath(QStringLiteral("movie-") + QLatin1String(cs.container));
        PaneDialogs::saveFile = [&](const QString &, const QString &, const QString &, const QString &) {
            return base;
        };
        pane.control<QPushButton>("imageStartButton")->click();
        const std::shared_ptr<MainEngine> engine = item->Engine;
        ASSERT_TRUE(engine);
        ASSERT_TRUE(waitFor([&] { return engine->outcome() != MainEngine::Outcome::Running; }, 120000));
        const QString movie = base + QLatin1String(cs.extension);
        EXPECT_EQ(probe({QStringLiteral("-count_frames"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                         QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_frames"), movie})
                      .toStdString(),
                  "50")
            << item->encode_FFmpegCommandLine.get().toStdString() << "\n"
            << item->EncodeTerminalOutput.get().toStdString();
        if (!cs.transparent)
            continue;
        EXPECT_EQ(probe({QStringLiteral("-show_entries"), QStringLiteral("stream_tags=alpha_mode"), movie}).toStdString(),
                  "1");
        // ffprobe cannot pick a decoder: ffmpeg decodes a frame through libvpx.
        const QString frame = dir.filePath(QStringLiteral("decoded.png"));
        ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(),
                                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-c:v"),
                                  QStringLiteral("libvpx-vp9"), QStringLiteral("-i"), movie, QStringLiteral("-frames:v"),
                                  QStringLiteral("1"), QStringLiteral("-y"), frame}),
                  0);
        EXPECT_EQ(probe({QStringLiteral("-show_entries"), QStringLiteral("stream=pix_fmt"), frame}).toStdString(),
                  "rgba");
    }
}

// A real images-to-movie job through the pane to each of its ends: the pane
// shows its cancel button again, its start button stays hidden, and the bar
// is as the outcome leaves it. Stopping an endless loop holds up no event.
TEST_F(ImtStart, EachEndLeavesThePaneAsItsOutcomeSays)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
    const struct
    {
        JobOutcome outcome;
        bool barHidden;
    } cases[] = {{JobOutcome::Success, false}, {JobOutcome::Error, false}, {JobOutcome::Cancel, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.outcome));
        const QString folder = dir.filePath(QStringLiteral("set%1").arg(int(c.outcome)));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(),
                                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                                  QStringLiteral("lavfi"), QStringLiteral("-i"),
                                  QStringLiteral("testsrc=size=160x120:rate=10"), QStringLiteral("-frames:v"),
                                  QStringLiteral("10"), QStringLiteral("-start_number"), QStringLiteral("1"),
                                  folder + QStringLiteral("/Shot_%04d.png")}),
                  0);
        Properties::batchList.clear();
        auto item = images(folder, QStringLiteral("Shot_0001.png"), QStringLiteral("Shot_0010.png"));
        item->EncodeAudioStreamsObjects.clear();
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: png, rgb24(pc), 160x120, 10 fps");
        TestItems::describeClip(*item);
        item->VideoResolution = QStringLiteral("160x120");
        item->destinationPath = makeFileRef(folder);
        ContainerControlIMT pane;
        pane.initialise();
        pane.control<QComboBox>("ImageSourceFPS")->setCurrentText(QStringLiteral("10"));
        if (c.outcome == JobOutcome::Cancel)
            pane.control<QCheckBox>("ImageSourceLoop")->setChecked(true); // with no length: endless
        if (c.outcome == JobOutcome::Error) {
            for (const QString &name : QDir(folder).entryList(QDir::Files))
                ASSERT_TRUE(QFile::remove(folder + u'/' + name));
        }
        PaneDialogs::saveFile = [&](const QString &, const QString &, const QString &, const QString &) {
            return folder + QStringLiteral("/movie");
        };
        JobStarters::hooks().imagesPanelStarted = [&] { pane.showRunning(); };
        QList<JobOutcome> ended;
        engineHooks().imagesPanelEnded = [&](JobOutcome o) {
            ended << o;
            PaneControls::leaveImagesPane(&pane, o);
        };
        pane.control<QPushButton>("imageStartButton")->click();
        ASSERT_TRUE(item->Engine);
        const std::shared_ptr<MainEngine> engine = item->Engine;
        const auto over = [&] { return engine->outcome() != MainEngine::Outcome::Running; };
        if (c.outcome == JobOutcome::Cancel) {
            ASSERT_TRUE(waitFor([&] { return item->Encoding_Progress.load() > 0; }, 30000));
            EXPECT_TRUE(pane.control("imageStartButton1")->isHidden());
            item->status = 3;
            QElapsedTimer gap;
            gap.start();
            qint64 longest = 0;
            while (!over() && gap.elapsed() < 30000) {
                QElapsedTimer one;
                one.start();
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                longest = std::max(longest, one.elapsed());
            }
            // Room for a machine busy with parallel tests.
            EXPECT_LT(longest, 1000);
        }
        ASSERT_TRUE(waitFor(over, 60000));
        EXPECT_EQ(engine->outcome(), c.outcome) << item->EncodeTerminalOutput.get().toStdString();
        EXPECT_EQ(ended, QList<JobOutcome>{c.outcome});
        EXPECT_EQ(pane.control("ITMProgressBar")->isHidden(), c.barHidden);
        if (c.outcome != JobOutcome::Error) {
            EXPECT_EQ(pane.control<QProgressBar>("ITMProgressBar")->value(), 0);
        }
        EXPECT_FALSE(pane.control("imageStartButton1")->isHidden());
        EXPECT_TRUE(pane.control("imageStartButton")->isHidden());
        EXPECT_FALSE(item->IsConverted);
        EXPECT_EQ(item->status.load(), 0);
        // The options' defaults delete what a failed or cancelled job wrote.
        EXPECT_EQ(QFileInfo::exists(folder + QStringLiteral("/movie.mp4")), c.outcome == JobOutcome::Success);
    }
}
