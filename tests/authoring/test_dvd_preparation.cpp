#include "app/AppHooks.h"
#include "app/NSToolbarMain.h"
#include "authoring/ContainerControlMakeISO.h"
#include "authoring/DvdPreparation.h"
#include "engine/JobStarters.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "prefs/WindowPreferences.h"
#include "TestItems.h"
#include "TestMedia.h"
#include "TestWait.h"
#include "authoring/PaneTable.h"
#include "codecs/CodecSetter.h"
#include "codecs/Dispatch.h"
#include "engine/MainEngine.h"
#include "settings/WindowSettings.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <gtest/gtest.h>

TEST(DvdPreparation, StandardByRegionAndSharedFrameRate)
{
    const struct
    {
        qint64 region;
        const char *fps;
        int current, row;
    } cases[] = {
        {1, "29.97 fps", 2, 0},    {2, "25 fps", 0, 2},      {0, "25 fps", 2, 0},   {0, "25 FPS", 1, 0},
        {0, "23.976 fps", 0, 1},   {0, "23.98 fps", 2, 1},   {0, "29.97 fps", 0, 2}, {0, "25.00 fps", 2, 2},
        {0, "24 fps", 1, 1},       {0, "59.94 fps", 0, 0},   {0, "Different Framerates Found.", 1, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DvdPreparation::standardRow(c.region, QString::fromLatin1(c.fps), c.current), c.row)
            << c.region << ' ' << c.fps;
}

TEST(DvdPreparation, BorderFilterByBordersAndAspect)
{
    const struct
    {
        int borders, aspect;
        const char *kind;
        bool wide, narrow;
    } cases[] = {
        {1, 0, "Padding", true, false},  {1, 1, "Padding", false, true},  {1, 2, "Padding", false, false},
        {1, 3, "Padding", false, false}, {2, 0, "Cropping", true, false}, {2, 1, "Cropping", false, true},
        {2, 2, "Cropping", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.borders).arg(c.aspect).toStdString());
        auto item = TestItems::listItem();
        auto other = std::make_shared<FilterObject>();
        other->filterType = QStringLiteral("Deinterlace");
        item->EncodeFilterObjects.append(other);
        ASSERT_TRUE(DvdPreparation::ensureBorderFilter(*item, c.borders, c.aspect));
        ASSERT_EQ(item->EncodeFilterObjects.size(), 2);
        const FilterRef f = item->EncodeFilterObjects.last();
        EXPECT_EQ(f->filterType, QString::fromLatin1(c.kind));
        const bool padding = c.borders == 1;
        EXPECT_EQ(padding ? f->PadAutoto196 : f->CropAutoto196, c.wide);
        EXPECT_EQ(padding ? f->PadAutoto43 : f->CropAutoto43, c.narrow);
        EXPECT_FALSE(padding ? f->CropAutoto196 || f->CropAutoto43 : f->PadAutoto196 || f->PadAutoto43);
        // Again with the other aspect: the same filter, flags turned round.
        ASSERT_TRUE(DvdPreparation::ensureBorderFilter(*item, c.borders, 1 - (c.aspect & 1)));
        EXPECT_EQ(item->EncodeFilterObjects.size(), 2);
    }
    // An existing padding filter anywhere in the chain is the one used.
    auto item = TestItems::listItem();
    auto pad = std::make_shared<FilterObject>();
    pad->filterType = QStringLiteral("Padding");
    pad->PadAutoto196 = true;
    item->EncodeFilterObjects.append(pad);
    item->EncodeFilterObjects.append(std::make_shared<FilterObject>());
    ASSERT_TRUE(DvdPreparation::ensureBorderFilter(*item, 1, 1));
    EXPECT_EQ(item->EncodeFilterObjects.size(), 2);
    EXPECT_TRUE(pad->PadAutoto43);
    EXPECT_FALSE(pad->PadAutoto196);
    EXPECT_FALSE(DvdPreparation::ensureBorderFilter(*item, 0, 0));
    EXPECT_EQ(item->EncodeFilterObjects.size(), 2);
}

namespace {

class DvdPrepare : public ::testing::Test
{
protected:
    void SetUp() override
    {
        JobStarters::hooks().showMessage = [this](const QString &text) { messages << text; };
        Neighbours::setWindow = [this](const QString &container, qint64) {
            calls << QStringLiteral("setWindow ") + container;
            return true;
        };
        AppHooks::ChangePanel = [this](qint64 page) { calls << QStringLiteral("ChangePanel %1").arg(page); };
        WindowPreferences::instance()->PrefDVDRegion->setCurrentIndex(0);
    }
    void TearDown() override
    {
        JobStarters::hooks() = {};
        Neighbours::setWindow = nullptr;
        AppHooks::ChangePanel = nullptr;
        AppHooks::selectSettingsRow = nullptr;
        AppHooks::setSettingsControl = nullptr;
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::isMakeISOorMerging = false;
        MainToolbar()->setAuthoringItemsEnabled(true);
    }

    std::shared_ptr<batchObject> videoItem(const QString &fps)
    {
        auto item = TestItems::append(TestItems::listItem(QStringLiteral("/m/clip.mp4")));
        TestItems::addH264Aac(*item);
        item->VideoFPS = fps;
        item->VideoResolution = QStringLiteral("320x240");
        return item;
    }

    ContainerControlMakeISO pane;
    QStringList calls, messages;
};

} // namespace

TEST_F(DvdPrepare, GuardsChangeNothing)
{
    EXPECT_FALSE(DvdPreparation::prepare(&pane));
    videoItem(QStringLiteral("25 fps"));
    auto noVideo = TestItems::append(TestItems::listItem(QStringLiteral("/m/song.mp3")));
    Properties::selectedBatch = 1;
    EXPECT_FALSE(DvdPreparation::prepare(&pane));
    EXPECT_EQ(messages, QStringList{QStringLiteral(
                            "No video stream found in the batch files.\n\nPlease add a file with video and audio streams.")});
    EXPECT_EQ(Properties::selectedBatch, 1);
    EXPECT_TRUE(calls.isEmpty());
    noVideo->IsConverting = true;
    noVideo->EncodeVideoStreamsObjects = Properties::batchList.first()->EncodeVideoStreamsObjects;
    messages.clear();
    EXPECT_FALSE(DvdPreparation::prepare(&pane));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(Properties::isMakeISOorMerging);
}

TEST_F(DvdPrepare, ItemZeroGetsTheDiscSettingsAndThePaneIsReady)
{
    auto item = videoItem(QStringLiteral("23.976 fps"));
    videoItem(QStringLiteral("23.976 fps"));
    Properties::selectedBatch = 1;
    // Values the controls may already show still land in the item.
    item->EncodeVideoStreamsObjects.first()->bitratePreset = 5;
    pane.control<QComboBox>("VideoDVDPALNTSC")->setCurrentIndex(0);
    pane.control("HUDButtonStopMakeISO1")->show();
    for (const char *name : {"VideoDVDPALNTSC", "VideoDVDBorders"})
        pane.control(name)->setEnabled(false);
    ASSERT_TRUE(DvdPreparation::prepare(&pane));
    EXPECT_EQ(Properties::selectedBatch, 0);
    EXPECT_TRUE(Properties::isMakeISOorMerging);
    EXPECT_EQ(item->EncodeContainer, QStringLiteral("VOB"));
    EXPECT_EQ(item->EncodeVideoStreamsObjects.first()->bitratePreset, 0);
    EXPECT_EQ(item->EncodeGeneralObject.first()->EncodeOption_TargetFileSize, QStringLiteral("4500"));
    EXPECT_EQ(pane.control<QComboBox>("VideoDVDPALNTSC")->currentIndex(), 1);
    EXPECT_EQ(item->EncodeGeneralObject.first()->EncodeOption_TargetType, QStringLiteral("NTSC-DVD"));
    // Borders start on "Auto Padding", aspect on "16:9".
    ASSERT_FALSE(item->EncodeFilterObjects.isEmpty());
    EXPECT_EQ(item->EncodeFilterObjects.last()->filterType, QStringLiteral("Padding"));
    EXPECT_TRUE(item->EncodeFilterObjects.last()->PadAutoto196);
    EXPECT_EQ(pane.control("HUDButtonStopMakeISO1")->pos(), pane.control("HUDButtonStartMakeISO1")->pos());
    EXPECT_TRUE(pane.control("HUDButtonStopMakeISO1")->isHidden());
    EXPECT_FALSE(pane.control("HUDButtonStartMakeISO1")->isHidden());
    EXPECT_TRUE(pane.control("MakeIsoProgressBar")->isHidden());
    EXPECT_TRUE(pane.control("VideoDVDBorders")->isEnabled());
    EXPECT_FALSE(MainToolbar()->BtMakeISO->isEnabled());
    EXPECT_EQ(calls, (QStringList{QStringLiteral("setWindow VOB"), QStringLiteral("ChangePanel 2")}));
}

// The real settings window ends on manual bitrate and 4500 MB, and item 0
// holds them, also where the controls showed those values before.
TEST_F(DvdPrepare, SettingsWindowShowsManualBitrateAndTheDiscSize)
{
    WindowSettings *w = WindowSettings::instance();
    Neighbours::setWindow = setCodecWindows::setWindow;
    AppHooks::selectSettingsRow = [w](const QString &name, qint64 row) { w->selectRow(name, row); };
    AppHooks::setSettingsControl = [w](const setCodecWindows::Step &step) {
        setCodecWindows::WindowTarget target(*w);
        return setCodecWindows::runStep(step, target);
    };
    auto *preset = w->control<QComboBox>(QStringLiteral("VideoBitRatePreset"));
    auto *size = w->control<QLineEdit>(QStringLiteral("VideoFileSize"));
    for (const bool alreadyShown : {false, true}) {
        SCOPED_TRACE(alreadyShown ? "already shown" : "other values shown");
        Properties::batchList.clear();
        auto item = videoItem(QStringLiteral("25 fps"));
        item->EncodeVideoStreamsObjects.first()->bitratePreset = 5;
        item->EncodeGeneralObject.first()->EncodeOption_TargetFileSize = QStringLiteral("700");
        {
            const QSignalBlocker quietPreset(preset), quietSize(size);
            preset->setCurrentIndex(alreadyShown ? 0 : 5);
            size->setText(alreadyShown ? QStringLiteral("4500") : QString());
        }
        ASSERT_TRUE(DvdPreparation::prepare(&pane));
        EXPECT_EQ(item->EncodeContainer, QStringLiteral("VOB"));
        EXPECT_EQ(preset->currentIndex(), 0);
        EXPECT_EQ(size->text(), QStringLiteral("4500"));
        EXPECT_EQ(item->EncodeVideoStreamsObjects.first()->bitratePreset, 0);
        EXPECT_EQ(item->EncodeGeneralObject.first()->EncodeOption_TargetFileSize, QStringLiteral("4500"));
        MainToolbar()->setAuthoringItemsEnabled(true);
    }
}

TEST_F(DvdPrepare, PreparedBatchAuthorsARealImage)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
    QTemporaryDir dir;
    std::shared_ptr<batchObject> first;
    for (const char *name : {"one.mp4", "two.mp4"}) {
        const QString source = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(TestMedia::makeClip(source, 1.0));
        auto item = TestItems::probedClip(source, dir.path());
        if (!first)
            first = item;
    }
    ASSERT_TRUE(DvdPreparation::prepare(&pane));
    const QString iso = dir.filePath(QStringLiteral("disc.iso"));
    PaneDialogs::saveFile = [&](const QString &, const QString &, const QString &, const QString &) { return iso; };
    pane.HUDButtonStartMakeISO1_Action();
    ASSERT_TRUE(first->Engine);
    ASSERT_TRUE(waitFor(
        [&] { return !first->Engine || first->Engine->outcome() != MainEngine::Outcome::Running; }, 120000));
    EXPECT_GT(QFileInfo(iso).size(), 100000) << first->EncodeTerminalOutput.get().toStdString();
    QString listing;
    TestMedia::run(QStringLiteral("isoinfo"), {QStringLiteral("-l"), QStringLiteral("-i"), iso}, &listing);
    EXPECT_TRUE(listing.contains(QStringLiteral("VIDEO_TS"))) << listing.toStdString();
    first->Engine.reset();
    PaneDialogs::saveFile = nullptr;
    Properties::FFmpegPath.set(FileRef());
}
