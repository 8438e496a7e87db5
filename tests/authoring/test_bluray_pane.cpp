#include "authoring/ContainerControlMakeBLURAY.h"
#include "authoring/PaneControls.h"
#include "app/AppHooks.h"
#include "app/StyledControls.h"
#include "command/EncodeFunctions.h"
#include "engine/EngineHooks.h"
#include "engine/JobStarters.h"
#include "engine/MainEngine.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "PaneJobTest.h"
#include "TestItems.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class BlurayPane : public PaneJobTest
{
protected:
    void TearDown() override
    {
        PaneDialogs::confirm = nullptr;
        EncodeFunctions::dvdisoFileName = nullptr;
        PaneJobTest::TearDown();
    }
    QString text(const char *name)
    {
        QWidget *w = pane.control(name);
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->text();
        return qobject_cast<QComboBox *>(w)->currentText();
    }
    bool hidden(const char *name) { return pane.control(name)->isHidden(); }

    ContainerControlMakeBLURAY pane;
};

} // namespace

TEST_F(BlurayPane, ControlsAsDesigned)
{
    const struct
    {
        const char *name;
        QRect at;
        const char *text;
        bool onPane;
    } rows[] = {{"mergeFilesLabel1", {400, 20, 204, 22}, "FIles to merge :", false},
                {"StartText3911121", {255, 20, 134, 22}, "FIles to add", false},
                {"StartText391115", {223, 104, 165, 22}, "Frames Per Second (FPS)", false},
                {"mergeAudioCodecLabel1", {400, 131, 244, 22}, "Resolution :", false},
                {"VideoBlurayWriting", {398, 310, 280, 20}, "Burn .iso file to Blu-ray", false},
                {"VideoBLURAYRESOLUTION", {400, 161, 186, 20}, "1920x1080", false},
                {"VideoBlurayPALNTSC", {399, 189, 186, 20}, "25fps PAL", false},
                {"VideoBluraySARForce", {399, 217, 186, 20}, "16:9", false},
                {"VideoBlurayBorders", {399, 247, 186, 20}, "Auto Padding", false},
                {"VideoBlurayChapters", {399, 278, 186, 20}, "None", false},
                {"StartText", {211, 159, 176, 22}, "Resolution", false},
                {"HUDButtonCancelMakeISO1", {436, 392, 120, 20}, "Cancel", false},
                {"HUDButtonStartMakeISO1", {568, 392, 120, 20}, "Start", false},
                {"HUDButtonStopMakeISO1", {568, 364, 120, 20}, "Stop", true},
                {"LabelFileSize1", {104, 381, 366, 20}, "", true},
                {"LabelTimeElapsed1", {20, 354, 66, 20}, "", true}};
    for (const auto &r : rows) {
        QWidget *w = pane.control(r.name);
        ASSERT_NE(w, nullptr) << r.name;
        EXPECT_EQ(QRect(w->mapTo(&pane, QPoint(0, 0)), w->size()), r.at) << r.name;
        EXPECT_EQ(text(r.name), QLatin1String(r.text)) << r.name;
        EXPECT_EQ(w->parentWidget() == &pane, r.onPane) << r.name;
    }
    // 29 controls, each once.
    const QList<QWidget *> all = pane.findChildren<QWidget *>();
    QSet<QString> names;
    for (QWidget *w : all)
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            names.insert(w->objectName());
    EXPECT_EQ(names.size(), 29);

    // The dark panels' own popup and check box classes carry the look.
    for (const char *popup : {"VideoBLURAYRESOLUTION", "VideoBlurayPALNTSC", "VideoBluraySARForce",
                              "VideoBlurayBorders", "VideoBlurayChapters"})
        EXPECT_NE(qobject_cast<myPopupMenu *>(pane.control(popup)), nullptr) << popup;
    EXPECT_NE(qobject_cast<myChechbox *>(pane.control("VideoBlurayWriting")), nullptr);
    EXPECT_FALSE(pane.control<myChechbox>("VideoBlurayWriting")->isChecked());
    EXPECT_EQ(pane.control<QComboBox>("VideoBluraySARForce")->itemText(3), QStringLiteral("Panavision 2.35:1"));
    EXPECT_EQ(pane.control<QComboBox>("VideoBlurayChapters")->count(), 5);
    EXPECT_TRUE(pane.control<QLabel>("StartText3911121")->alignment() & Qt::AlignRight);
    EXPECT_TRUE(pane.control<QLabel>("mergeFilesLabel1")->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(pane.control<QLabel>("mergeFilesLabel1")->styleSheet().contains(QStringLiteral("#E6E6E6")));
    EXPECT_TRUE(pane.control<QPushButton>("HUDButtonStartMakeISO1")->isDefault());
    EXPECT_FALSE(pane.control<QPushButton>("HUDButtonCancelMakeISO1")->isDefault());
    auto *bar = pane.control<QProgressBar>("MakeIsoProgressBar");
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);

    // The monitor's figures land on this pane's own bar and labels.
    PaneControls::showDiscProgress(&pane, 100, 30, QStringLiteral("00:01"), QStringLiteral("00:02"),
                                   QStringLiteral("1 MB"));
    EXPECT_EQ(bar->value(), 30);
    EXPECT_EQ(text("LabelFileSize1"), QStringLiteral("1 MB"));
}

TEST_F(BlurayPane, ChoicesReachTheStarterAsRows)
{
    JobStarters::DiscPanelChoices c = pane.choices();
    EXPECT_EQ(c.palNtscRow, 0);
    EXPECT_EQ(c.aspectRow, 0);
    EXPECT_EQ(c.chaptersRow, 0);
    pane.control<QComboBox>("VideoBlurayPALNTSC")->setCurrentIndex(2);
    pane.control<QComboBox>("VideoBluraySARForce")->setCurrentIndex(3);
    pane.control<QComboBox>("VideoBlurayChapters")->setCurrentIndex(4);
    c = pane.choices();
    EXPECT_EQ(c.palNtscRow, 2);
    EXPECT_EQ(c.aspectRow, 3);
    EXPECT_EQ(c.chaptersRow, 4);
}

TEST_F(BlurayPane, StartStopCancelAndTheLooks)
{
    const auto idle = [this] {
        return !hidden("HUDButtonStartMakeISO1") && !hidden("HUDButtonCancelMakeISO1") && hidden("HUDButtonStopMakeISO1");
    };
    EXPECT_TRUE(idle());
    int started = 0;
    JobStarters::hooks().startJob = [&](const std::shared_ptr<batchObject> &, const JobStarters::JobRequest &) {
        ++started;
    };
    QString suggested, answer;
    int dialogs = 0;
    PaneDialogs::saveFile = [&](const QString &title, const QString &prompt, const QString &s, const QString &) {
        ++dialogs;
        EXPECT_EQ(title, QStringLiteral("Create Bluray ISO File"));
        EXPECT_EQ(prompt, QStringLiteral("Choose an .iso filename."));
        suggested = s;
        return answer;
    };

    pane.HUDButtonStartMakeISO1_Action();  // no batch: nothing, not even the dialog
    EXPECT_EQ(dialogs, 0);

    auto item = TestItems::append(TestItems::listItem(dir.filePath(QStringLiteral("Holiday.Trip.mov"))));
    auto other = TestItems::append(TestItems::listItem(dir.filePath(QStringLiteral("b.mov"))));
    pane.HUDButtonStartMakeISO1_Action();  // cancelled
    EXPECT_EQ(suggested, QStringLiteral("Holiday.Trip-Bluray"));
    EXPECT_FALSE(EncodeFunctions::dvdisoFileName);
    EXPECT_TRUE(idle());

    answer = dir.filePath(QStringLiteral("Disc.iso"));  // no second ".iso"
    pane.control<QPushButton>("HUDButtonStartMakeISO1")->click();
    ASSERT_TRUE(EncodeFunctions::dvdisoFileName);
    EXPECT_EQ(EncodeFunctions::dvdisoFileName->nativePath(), answer);
    for (const char *name : {"HUDButtonStartMakeISO1", "HUDButtonCancelMakeISO1"})
        EXPECT_TRUE(hidden(name)) << name;
    for (const char *name :
         {"HUDButtonStopMakeISO1", "MakeIsoProgressBar", "LabelTimeElapsed1", "LabelTimeLeft1", "LabelFileSize1"})
        EXPECT_FALSE(hidden(name)) << name;
    EXPECT_TRUE(pane.control("VideoBlurayPALNTSC")->isEnabled());

    // Stop asks item 0 only.
    pane.control<QPushButton>("HUDButtonStopMakeISO1")->click();
    EXPECT_EQ(item->status.load(), 3);
    EXPECT_EQ(other->status.load(), 0);

    pane.ready();
    EXPECT_TRUE(idle());
    for (const char *name : {"MakeIsoProgressBar", "LabelTimeElapsed1", "LabelTimeLeft1", "LabelFileSize1"})
        EXPECT_TRUE(hidden(name)) << name;

    // Cancel: the bar back to 0, the toolbar usable, the batch list shown; no item touched.
    int enables = 0;
    qint64 page = -1;
    JobStarters::hooks().enableToolbarItems = [&] { ++enables; };
    AppHooks::ChangePanel = [&](qint64 p) { page = p; };
    Properties::isMakeISOorMerging = true;
    pane.control<QProgressBar>("MakeIsoProgressBar")->setValue(40);
    item->status = 0;
    pane.control<QPushButton>("HUDButtonCancelMakeISO1")->click();
    AppHooks::ChangePanel = nullptr;
    EXPECT_FALSE(Properties::isMakeISOorMerging);
    EXPECT_EQ(enables, 1);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(pane.control<QProgressBar>("MakeIsoProgressBar")->value(), 0);
    EXPECT_EQ(item->status.load(), 0);
    EXPECT_TRUE(idle());
}

TEST_F(BlurayPane, SuggestedNames)
{
    const std::pair<const char *, const char *> cases[] = {{"Holiday.Trip.mov", "Holiday.Trip-Bluray"},
                                                           {"Interview", "Interview"},
                                                           {".mov", "-Bluray"},
                                                           {"A/ B.mp4", "AB-Bluray"},
                                                           {"A/B.mp4", "A/B-Bluray"}};
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(PaneDialogs::suggestedName(QString::fromUtf8(name), QStringLiteral("-Bluray")),
                  QString::fromUtf8(expected))
            << name;
}

// Nothing authors a Blu-ray image here: a started job ends as a failure with
// the engine's message and leaves no image behind.
TEST_F(BlurayPane, StartedJobEndsInFailure)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
    const QString source = dir.filePath(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(TestMedia::makeClip(source, 1.0));
    auto item = TestItems::probedClip(source, dir.path());
    const QString image = dir.filePath(QStringLiteral("disc.iso"));
    PaneDialogs::saveFile = [&](const QString &, const QString &, const QString &, const QString &) { return image; };
    int left = 0;
    engineHooks().discPanelLeft = [&](bool bluRay) {
        EXPECT_TRUE(bluRay);
        PaneControls::leaveDiscPane(&pane);
        ++left;
    };
    pane.control<QComboBox>("VideoBlurayPALNTSC")->setCurrentIndex(1);
    JobStarters::hooks().discPanelChoices = [this](bool) { return pane.choices(); };
    pane.HUDButtonStartMakeISO1_Action();
    const std::shared_ptr<MainEngine> engine = item->Engine;
    ASSERT_TRUE(engine);
    EXPECT_TRUE(engine->makeBLURAY);
    EXPECT_EQ(engine->DVDPALNTSC, QStringLiteral("ntsc"));
    pane.show();  // brought up while the job runs: still the running look
    EXPECT_FALSE(hidden("HUDButtonStopMakeISO1"));
    pane.hide();
    ASSERT_TRUE(waitFor([&] { return engine->outcome() != MainEngine::Outcome::Running; }, 60000));
    EXPECT_EQ(engine->outcome(), MainEngine::Outcome::Error);
    EXPECT_TRUE(item->EncodeTerminalOutput.get().contains(QStringLiteral("Blu-ray")))
        << item->EncodeTerminalOutput.get().toStdString();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(QFile::exists(image));
    // The pane keeps its running look until it is brought up again.
    EXPECT_FALSE(hidden("HUDButtonStopMakeISO1"));
    EXPECT_EQ(pane.control<QProgressBar>("MakeIsoProgressBar")->value(), 0);
    pane.show();
    EXPECT_TRUE(hidden("HUDButtonStopMakeISO1"));
    EXPECT_FALSE(hidden("HUDButtonStartMakeISO1"));
}
