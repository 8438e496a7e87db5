#include "authoring/ContainerChoice.h"
#include "authoring/ContainerControlMerging.h"
#include "authoring/PaneTable.h"
#include "command/BuildInputs.h"
#include "engine/EngineHooks.h"
#include "engine/JobStarters.h"
#include "engine/MainEngine.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "PaneJobTest.h"
#include "TestItems.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class MergePanel : public PaneJobTest
{
protected:
    std::shared_ptr<batchObject> clip(const QString &name)
    {
        const QString source = dir.filePath(name);
        EXPECT_TRUE(TestMedia::makeClip(source, 1.0));
        return TestItems::probedClip(source, dir.path());
    }
};

} // namespace

TEST_F(MergePanel, ControlsAsDesigned)
{
    ContainerControlMerging pane;
    EXPECT_GE(pane.findChildren<QWidget *>().size(), 25);
    const struct
    {
        const char *name;
        QRect at;
        const char *text;
        bool enabled;
    } rows[] = {{"HUDButtonStartMakeISO", {564, 386, 120, 20}, "Start", true},
                {"HUDButtonCancelMakeISO", {433, 386, 120, 20}, "Cancel", true},
                {"HUDButtonStopMakeISO", {565, 354, 119, 20}, "Stop", true},
                {"HUDButtonStartMakeISO1111", {409, 226, 153, 20}, "Choose Format", false},
                {"StartText39111", {224, 104, 172, 22}, "Frame Per Second (FPS)", true},
                {"MergingSameFormatAsSource", {409, 194, 290, 20}, "Same Format as Source file", true},
                {"MergingCopyAllStreams", {409, 276, 290, 20}, "Include All Streams", true}};
    for (const auto &r : rows) {
        QWidget *w = pane.control(r.name);
        ASSERT_NE(w, nullptr) << r.name;
        EXPECT_EQ(w->mapTo(&pane, QPoint(0, 0)), r.at.topLeft()) << r.name;
        EXPECT_EQ(w->size(), r.at.size()) << r.name;
        EXPECT_EQ(w->isEnabled(), r.enabled) << r.name;
        const QString text = qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text()
                                                       : qobject_cast<QAbstractButton *>(w)->text();
        EXPECT_EQ(text, QLatin1String(r.text)) << r.name;
    }
    EXPECT_EQ(pane.control<QComboBox>("MergeModeOptions")->count(), 2);
    EXPECT_TRUE(pane.control<QCheckBox>("MergingCopySubtitles")->isChecked());
    EXPECT_TRUE(EncodeFunctions::mergeParameters.MergingCopySubtitles);
    pane.control<QCheckBox>("MergingCopyAllStreams")->setChecked(true);
    EXPECT_TRUE(EncodeFunctions::mergeParameters.MergingCopyAllStreams);

    // Unticking the same-format box offers the format button.
    pane.control<QCheckBox>("MergingSameFormatAsSource")->click();
    EXPECT_TRUE(pane.control("HUDButtonStartMakeISO1111")->isEnabled());
    pane.control<QCheckBox>("MergingSameFormatAsSource")->click();
    EXPECT_FALSE(pane.control("HUDButtonStartMakeISO1111")->isEnabled());
}

// "Choose Format" drops its menu down from the button itself, wherever the
// panel is on screen.
TEST_F(MergePanel, FormatMenuOpensAtItsButton)
{
    clip(QStringLiteral("a.mp4"));
    QList<QPoint> asked;
    const auto saved = Neighbours::Show_Codec_Menu;
    Neighbours::Show_Codec_Menu = [&](qint64 place, qint64 x, qint64 y) {
        EXPECT_EQ(place, 1);
        asked << QPoint(int(x), int(y));
        return false;
    };
    ContainerControlMerging pane;
    for (const QPoint &origin : {QPoint(40, 30), QPoint(300, 210)}) {
        pane.move(origin);
        pane.show();
        QWidget *button = pane.control("HUDButtonStartMakeISO1111");
        button->setEnabled(true);
        static_cast<QPushButton *>(button)->click();
        ASSERT_FALSE(asked.isEmpty());
        EXPECT_EQ(asked.takeLast(), button->mapToGlobal(QPoint(0, button->height())));
    }
    Neighbours::Show_Codec_Menu = saved;
}

TEST_F(MergePanel, SuggestedNames)
{
    const std::pair<const char *, const char *> rows[] = {{"holiday.part2.mov", "holiday.part2-merged"},
                                                          {"clip", "clip"},
                                                          {".hidden", "-merged"},
                                                          {"a/ b/c.mov", "ab/c-merged"}};
    for (const auto &[in, out] : rows)
        EXPECT_EQ(PaneDialogs::suggestedName(QLatin1String(in), QStringLiteral("-merged")), QLatin1String(out)) << in;
}

TEST_F(MergePanel, CancelledDialogChangesNothingAndStopAsksItemZero)
{
    auto first = clip(QStringLiteral("a.mp4"));
    clip(QStringLiteral("b.mp4"));
    ContainerControlMerging pane;
    pane.ready();
    PaneDialogs::saveFile = [](const QString &, const QString &, const QString &, const QString &) { return QString(); };
    pane.HUDButtonStartMakeISO_Action();
    EXPECT_FALSE(first->outputFile);
    EXPECT_FALSE(pane.control("HUDButtonStartMakeISO")->isHidden());
    EXPECT_TRUE(pane.control("HUDButtonStopMakeISO")->isHidden());
    EXPECT_EQ(pane.control("HUDButtonStopMakeISO")->pos(), pane.control("HUDButtonStartMakeISO")->pos());
    pane.HUDButtonStopMakeISO_Action();
    EXPECT_EQ(first->status.load(), 3);

    // Cancel: the bar back to 0, the toolbar usable, the rest as it was.
    int enables = 0;
    JobStarters::hooks().enableToolbarItems = [&] { ++enables; };
    Properties::isMakeISOorMerging = true;
    pane.showProgress(100, 40, {}, {}, {});
    pane.control<QPushButton>("HUDButtonCancelMakeISO")->click();
    EXPECT_FALSE(Properties::isMakeISOorMerging);
    EXPECT_EQ(enables, 1);
    EXPECT_EQ(pane.control<QProgressBar>("MergeProgressBar")->value(), 0);
    EXPECT_FALSE(pane.control("HUDButtonCancelMakeISO")->isHidden());
}

TEST_F(MergePanel, ConcatAndComplexMergesOfTwoClips)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
    for (int mode : {0, 1}) {  // concat list, then complex filter graph
        SCOPED_TRACE(mode);
        Properties::batchList.clear();
        auto first = clip(QStringLiteral("one.mp4"));
        clip(QStringLiteral("two.mp4"));
        Properties::isMakeISOorMerging = true;
        ContainerControlMerging pane;
        pane.ready();
        pane.control<QComboBox>("MergeModeOptions")->setCurrentIndex(mode);
        QString suggested;
        const QString joined = dir.filePath(QStringLiteral("joined%1.mp4").arg(mode));
        PaneDialogs::saveFile = [&](const QString &, const QString &, const QString &s, const QString &) {
            suggested = s;
            return joined;  // the extension is not added twice
        };
        pane.HUDButtonStartMakeISO_Action();
        EXPECT_EQ(suggested, QStringLiteral("one-merged"));
        ASSERT_TRUE(first->outputFile);
        EXPECT_EQ(first->outputFile->nativePath(), joined);
        EXPECT_TRUE(pane.control("HUDButtonStartMakeISO")->isHidden());
        EXPECT_FALSE(pane.control("MergeProgressBar")->isHidden());
        EXPECT_FALSE(pane.control("MergeModeOptions")->isEnabled());
        EXPECT_TRUE(pane.control("MergingCopySubtitles")->isEnabled());
        const std::shared_ptr<MainEngine> engine = first->Engine;
        ASSERT_TRUE(engine);
        ASSERT_TRUE(waitFor([&] { return engine->outcome() != MainEngine::Outcome::Running; }, 60000));
        EXPECT_EQ(engine->outcome(), MainEngine::Outcome::Success) << first->EncodeTerminalOutput.get().toStdString();
        EXPECT_EQ(first->encode_FFmpegCommandLine.get().contains(QStringLiteral("filter_complex")), mode == 1)
            << first->encode_FFmpegCommandLine.get().toStdString();
        EXPECT_NEAR(TestMedia::duration(joined), 2.0, 0.3) << first->EncodeTerminalOutput.get().toStdString();
        QString streams;
        TestMedia::run(TestMedia::ffprobe(), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                              QStringLiteral("stream=codec_type"), QStringLiteral("-of"),
                                              QStringLiteral("csv=p=0"), joined},
                       &streams);
        EXPECT_EQ(streams.split(u'\n', Qt::SkipEmptyParts), QStringList({"video", "audio"}));
    }
}

TEST_F(MergePanel, SameFormatMergesKeepTheSourcesContainer)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
    // The window's own pane holds the box the container choice reads.
    QWidget *windowPane = MainWindow::instance()->ContainerControlMerging1;
    auto *box = windowPane->findChild<QCheckBox *>(QStringLiteral("MergingSameFormatAsSource"));
    if (!box) {
        box = new QCheckBox(windowPane);
        box->setObjectName(QStringLiteral("MergingSameFormatAsSource"));
    }
    box->setChecked(true);
    const struct
    {
        const char *extension, *format;
    } cases[] = {{"mkv", "matroska"}, {"ts", "mpegts"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.extension);
        Properties::batchList.clear();
        const QString ext = QString::fromLatin1(c.extension);
        auto first = clip(QStringLiteral("one.") + ext);
        clip(QStringLiteral("two.") + ext);
        Properties::isMakeISOorMerging = true;
        EXPECT_TRUE(Functions::checkContainerSettings());
        EXPECT_EQ(first->EncodeFileExtension, u'.' + ext);
        ContainerControlMerging pane;
        pane.ready();
        const QString joined = dir.filePath(QStringLiteral("joined-") + ext);
        PaneDialogs::saveFile = [&](const QString &, const QString &, const QString &, const QString &) {
            return joined;
        };
        pane.HUDButtonStartMakeISO_Action();
        ASSERT_TRUE(first->Engine);
        ASSERT_TRUE(waitFor([&] { return !first->Engine || first->Engine->outcome() != MainEngine::Outcome::Running; },
                            60000));
        const QString out = joined + u'.' + ext;
        EXPECT_NEAR(TestMedia::duration(out), 2.0, 0.3) << first->EncodeTerminalOutput.get().toStdString();
        QString probe;
        TestMedia::run(TestMedia::ffprobe(), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                              QStringLiteral("format=format_name"), QStringLiteral("-of"),
                                              QStringLiteral("csv=p=0"), out},
                       &probe);
        EXPECT_TRUE(probe.contains(QString::fromLatin1(c.format))) << probe.toStdString();
        first->Engine.reset();
    }
}
