#include "authoring/BatchScan.h"
#include "authoring/PaneControls.h"
#include "engine/EngineHooks.h"
#include "engine/MainEngine.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

using BatchScan::Probe;

namespace {

struct ScanCase
{
    const char *name;
    QList<Probe> items;
    QString resolution, fps, video, audio, files;
    int row;
};

const QString kHd = QStringLiteral("1920x1080");

} // namespace

TEST(BatchScan, TableOfBatches)
{
    const QString diffRes = "Different Resolutions Found.", diffFps = "Different Framerates Found.",
                  diffV = "Different Video Codecs Found.", diffA = "Different Audio Codecs Found.";
    const Probe a{kHd, "h264 (High) (avc1)", "aac (LC)", "25 fps", "16:9"};
    const std::vector<ScanCase> cases{
        {"all agree", {a, a}, kHd + " (16:9)", "25 fps", "h264", "aac", "2", 0},
        {"aspect differs", {a, {kHd, "h264", "aac", "25 fps", "4:3"}},
         kHd + " (Different Aspect Ratios)", "25 fps", "h264", "aac", "2", 1},
        {"resolution differs", {a, {"1280x720", "h264", "aac", "25 fps", "4:3"}}, diffRes, "25 fps", "h264", "aac", "2", 1},
        {"codec details differ, names agree; case ignored, reference's case shown",
         {a, {kHd, "H264 (Main)", "AAC", "25 FPS", "16:9"}}, kHd + " (16:9)", "25 fps", "h264", "aac", "2", 0},
        {"codec names differ", {a, {kHd, "hevc (Main)", "mp3", "30 fps", "16:9"}}, kHd + " (16:9)", diffFps, diffV, diffA, "2", 1},
        {"no parenthesis or leading one: whole text trimmed",
         {{kHd, " mpeg4 ", "(x) ac3", "25", "1:1"}, {kHd, "mpeg4", "(x) ac3", "25", "1:1"}}, kHd + " (1:1)", "25", "mpeg4", "(x) ac3", "2", 0},
        {"empty first value waits for the reference", {{"", "h264", "aac", "25", "1:1"}, {kHd, "h264", "aac", "25", "1:1"}},
         kHd + " (1:1)", "25", "h264", "aac", "2", 0},
        {"empty later value differs", {{kHd, "h264", "aac", "25", "1:1"}, {"", "h264", "aac", "25", "1:1"}}, diffRes, "25", "h264", "aac", "2", 1},
        {"no aspect text", {{kHd, "h264", "aac", "25", ""}}, kHd + " ()", "25", "h264", "aac", "1", 0},
        {"empty batch", {}, diffRes, diffFps, diffV, diffA, "0", 1},
    };
    for (const ScanCase &c : cases) {
        SCOPED_TRACE(c.name);
        const BatchScan::Result r = BatchScan::scan(c.items);
        EXPECT_EQ(r.resolution, c.resolution);
        EXPECT_EQ(r.fps, c.fps);
        EXPECT_EQ(r.videoCodec, c.video);
        EXPECT_EQ(r.audioCodec, c.audio);
        EXPECT_EQ(r.files, c.files);
        EXPECT_EQ(r.mergeRow, c.row);
    }
}

TEST(BatchScan, WritesAllThreePanesAndTheMergeMethod)
{
    QWidget merge, iso, bluRay;
    const BatchScan::Result differs = BatchScan::scan({{kHd, "h264", "aac", "25", "16:9"}, {kHd, "h264", "aac", "25", "4:3"}});
    BatchScan::write(differs, &merge, &iso, &bluRay);
    // A second scan writes the same controls again, never new ones.
    BatchScan::write(BatchScan::scan({{kHd, "h264", "aac", "25", "16:9"}}), &merge, &iso, &bluRay);
    EXPECT_EQ(merge.findChildren<QLabel *>().size(), 5);
    const auto text = [](QWidget &pane, const char *name) { return pane.findChild<QLabel *>(name)->text(); };
    EXPECT_EQ(text(merge, "mergerresolutionLabel"), kHd + " (16:9)");
    EXPECT_EQ(text(iso, "mergeFPSLabel1"), "25");
    EXPECT_EQ(text(bluRay, "mergeVideoCodecLabel1"), "h264");
    EXPECT_EQ(text(iso, "mergeAudioCodecLabel1"), "aac");
    EXPECT_EQ(text(bluRay, "mergeFilesLabel1"), "1");
    auto *mode = merge.findChild<QComboBox *>("MergeModeOptions");
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->currentIndex(), 0);
    BatchScan::write(differs, &merge, &iso, &bluRay);
    EXPECT_EQ(mode->currentIndex(), 1);
    EXPECT_EQ(mode->currentText(), "Re-encode (Complex Filter)");
    EXPECT_EQ(text(iso, "mergerresolutionLabel1"), kHd + " (Different Aspect Ratios)");
}

TEST(PaneTick, ImagesMaximumIsTheLeadingNumberOfTheLastImageField)
{
    QWidget pane;
    engineHooks().imageSourceEnd = [&] { return PaneControls::imageSourceEnd(&pane); };
    QLineEdit *end = PaneControls::lineEdit(&pane, "ImageSourceEnd", 1);
    for (const auto &[text, max] : std::vector<std::pair<QString, qint64>>{{"120", 120}, {"99.9", 99}, {"", 0}, {"x5", 0}}) {
        end->setText(text);
        EXPECT_EQ(MainEngine::imagesMaximum(), max) << text.toStdString();
    }
    engineHooks() = EngineHooks{};
    PaneControls::showImagesProgress(&pane, 99, 57);
    EXPECT_EQ(pane.findChild<QProgressBar *>("ITMProgressBar")->maximum(), 99);
    EXPECT_EQ(pane.findChild<QProgressBar *>("ITMProgressBar")->value(), 57);
    PaneControls::showDiscProgress(&pane, 100, 57, "00:01", "00:02", "3 MB");
    EXPECT_EQ(pane.findChild<QLabel *>("LabelTimeLeft1")->text(), "00:02");
    EXPECT_EQ(pane.findChild<QLabel *>("LabelFileSize1")->text(), "3 MB");
    EXPECT_EQ(pane.findChild<QProgressBar *>("MakeIsoProgressBar")->value(), 57);
}

TEST(PaneTick, LeavingKeepsTheLabelsAndTheImagesBarByOutcome)
{
    QWidget disc, images;
    PaneControls::showDiscProgress(&disc, 100, 57, "00:01", "00:02", "3 MB");
    PaneControls::leaveDiscPane(&disc);
    EXPECT_EQ(disc.findChild<QProgressBar *>("MakeIsoProgressBar")->value(), 0);
    EXPECT_EQ(disc.findChild<QLabel *>("LabelFileSize1")->text(), "3 MB");
    const struct
    {
        JobOutcome outcome;
        int value;
        bool hidden;
    } cases[] = {{JobOutcome::Success, 0, false}, {JobOutcome::Cancel, 0, true}, {JobOutcome::Error, 10, false}};
    for (const auto &c : cases) {
        PaneControls::showImagesProgress(&images, 20, 10);
        QProgressBar *bar = images.findChild<QProgressBar *>("ITMProgressBar");
        bar->show();
        PaneControls::pushButton(&images, "imageStartButton1", 8)->hide();
        PaneControls::leaveImagesPane(&images, c.outcome);
        EXPECT_EQ(bar->value(), c.value);
        EXPECT_EQ(bar->isHidden(), c.hidden);
        EXPECT_FALSE(images.findChild<QPushButton *>("imageStartButton1")->isHidden());
    }
}
