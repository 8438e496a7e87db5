#include "authoring/ContainerControlMakeISO.h"
#include "authoring/PaneControls.h"
#include "engine/JobStarters.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "TestItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(DvdPane, ControlsAsDesignedStopAndCancel)
{
    ContainerControlMakeISO pane;
    EXPECT_GE(pane.findChildren<QWidget *>().size(), 28);
    const struct
    {
        const char *name;
        QRect at;
        const char *text;
        bool hidden;
    } rows[] = {{"VideoDVDRemoveVOBfiles", {398, 313, 303, 21}, "Remove VOB files after creating .iso file", false},
                {"VideoDVDWriting", {398, 288, 300, 20}, "Burn .iso file to DVD", false},
                {"HUDButtonCancelMakeISO1", {438, 392, 120, 20}, "Cancel", false},
                {"HUDButtonStartMakeISO1", {568, 392, 120, 20}, "Start", false},
                {"HUDButtonStopMakeISO1", {568, 364, 120, 20}, "Stop", true},
                {"StartText391115", {211, 104, 177, 22}, "Frames Per Second (FPS)", false},
                {"mergeFilesLabel1", {400, 20, 204, 22}, "FIles to merge :", false}};
    for (const auto &r : rows) {
        QWidget *w = pane.control(r.name);
        ASSERT_NE(w, nullptr) << r.name;
        EXPECT_EQ(QRect(w->mapTo(&pane, QPoint(0, 0)), w->size()), r.at) << r.name;
        EXPECT_EQ(w->isHidden(), r.hidden) << r.name;
        const QString text = qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text()
                                                       : qobject_cast<QAbstractButton *>(w)->text();
        EXPECT_EQ(text, QLatin1String(r.text)) << r.name;
    }
    EXPECT_TRUE(pane.control("MakeIsoProgressBar")->isHidden());
    const std::pair<const char *, const char *> popups[] = {{"VideoDVDPALNTSC", "25fps PAL"},
                                                            {"VideoDVDSARForce", "16:9"},
                                                            {"VideoDVDBorders", "Auto Padding"},
                                                            {"VideoDVDChapters", "None"}};
    for (const auto &[name, shown] : popups)
        EXPECT_EQ(pane.control<QComboBox>(name)->currentText(), QLatin1String(shown)) << name;

    pane.control<QComboBox>("VideoDVDSARForce")->setCurrentIndex(2);
    pane.control<QComboBox>("VideoDVDChapters")->setCurrentIndex(1);
    pane.control<QCheckBox>("VideoDVDRemoveVOBfiles")->setChecked(false);
    const ContainerControlMakeISO::Choices c = pane.choices();
    EXPECT_FALSE(c.removeVOBFiles);
    EXPECT_EQ(c.palNtscRow, 0);
    EXPECT_EQ(c.aspectRow, 2);
    EXPECT_EQ(c.chaptersRow, 1);

    auto item = TestItems::append(TestItems::item());
    pane.HUDButtonStopMakeISO1_Action();
    EXPECT_EQ(item->status.load(), 3);

    int enables = 0;
    JobStarters::hooks().enableToolbarItems = [&] { ++enables; };
    Properties::isMakeISOorMerging = true;
    PaneControls::showDiscProgress(&pane, 100, 30, QStringLiteral("00:01"), QStringLiteral("00:02"), QStringLiteral("1 MB"));
    pane.control<QPushButton>("HUDButtonCancelMakeISO1")->click();
    EXPECT_FALSE(Properties::isMakeISOorMerging);
    EXPECT_EQ(enables, 1);
    EXPECT_EQ(pane.control<QProgressBar>("MakeIsoProgressBar")->value(), 0);
    EXPECT_EQ(pane.control<QLabel>("LabelTimeElapsed1")->text(), QStringLiteral("00:01"));
    JobStarters::hooks() = {};
    Properties::batchList.clear();
}

#include "authoring/PaneTable.h"
#include "command/EncodeFunctions.h"

#include <QFile>
#include <QTemporaryDir>

TEST(DvdPane, StartChoosesTheImageOnce)
{
    QTemporaryDir dir;
    auto item = TestItems::append(TestItems::listItem(dir.filePath(QStringLiteral("Trip.mov"))));
    ContainerControlMakeISO pane;
    int started = 0;
    JobStarters::hooks().startJob = [&](const std::shared_ptr<batchObject> &, const JobStarters::JobRequest &) {
        ++started;
    };
    QString suggested, answer;
    PaneDialogs::saveFile = [&](const QString &, const QString &, const QString &s, const QString &) {
        suggested = s;
        return answer;
    };
    QStringList questions;
    bool replace = false;
    PaneDialogs::confirm = [&](const QString &q) {
        questions << q;
        return replace;
    };
    EncodeFunctions::dvdisoFileName = nullptr;

    pane.HUDButtonStartMakeISO1_Action();  // cancelled
    EXPECT_EQ(suggested, QStringLiteral("Trip-DVD"));
    EXPECT_FALSE(EncodeFunctions::dvdisoFileName);
    EXPECT_FALSE(pane.control("HUDButtonStartMakeISO1")->isHidden());

    // An existing image is replaced only after a question.
    answer = dir.filePath(QStringLiteral("Trip-DVD.iso"));
    QFile old(answer);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    pane.HUDButtonStartMakeISO1_Action();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_FALSE(EncodeFunctions::dvdisoFileName);
    EXPECT_EQ(started, 0);

    replace = true;
    pane.HUDButtonStartMakeISO1_Action();
    ASSERT_TRUE(EncodeFunctions::dvdisoFileName);
    EXPECT_EQ(EncodeFunctions::dvdisoFileName->nativePath(), answer);  // no second ".iso"
    EXPECT_TRUE(pane.control("HUDButtonStartMakeISO1")->isHidden());
    EXPECT_FALSE(pane.control("HUDButtonStopMakeISO1")->isHidden());
    EXPECT_FALSE(pane.control("MakeIsoProgressBar")->isHidden());
    EXPECT_FALSE(pane.control("VideoDVDPALNTSC")->isEnabled());
    EXPECT_FALSE(pane.control("VideoDVDRemoveVOBfiles")->isEnabled());

    PaneDialogs::saveFile = nullptr;
    PaneDialogs::confirm = nullptr;
    JobStarters::hooks() = {};
    EncodeFunctions::dvdisoFileName = nullptr;
    Properties::batchList.clear();
}
