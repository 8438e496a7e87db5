#include "PageFixture.h"

#include "app/AppHooks.h"
#include "authoring/ContainerControlMakeBLURAY.h"
#include "codecs/CodecListsMP4.h"
#include "codecs/CodecSetter.h"
#include "model/Records.h"

#include <QCheckBox>

namespace {

// The Blu-ray pane's frame size and TV standard reach the records only through
// the settings window's own controls and change handlers.
struct BluraySettings : PageTest::Fixture
{
    ContainerControlMakeBLURAY pane;
    std::unique_ptr<setCodecWindows::WindowTarget> target;

    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
        target = std::make_unique<setCodecWindows::WindowTarget>(*w);
        // The H.264 lists, as the MP4 setter fills them for the selected item.
        ASSERT_TRUE(setCodecWindows::SetMP4SettingsVideo(QStringLiteral("H264"), true, *target));
        AppHooks::setSettingsControl = [this](const setCodecWindows::Step &step) {
            return setCodecWindows::runStep(step, *target);
        };
    }
    void TearDown() override
    {
        AppHooks::setSettingsControl = nullptr;
        PageTest::Fixture::TearDown();
    }
    void pick(const char *popupName, int row)
    {
        auto *popup = pane.control<QComboBox>(popupName);
        QSignalBlocker quiet(popup);
        popup->setCurrentIndex(-1);
        quiet.unblock();
        popup->setCurrentIndex(row);
    }
    void size(int row) { pick("VideoBLURAYRESOLUTION", row); }
    void standard(int row) { pick("VideoBlurayPALNTSC", row); }
    AdvancedObject &advanced() { return *item->EncodeAdvancedObject.first(); }
    int keyintMin() { return w->control<SliderHUDBase>(QStringLiteral("VideoKeyintMin"))->value(); }
};

} // namespace

TEST_F(BluraySettings, FrameSizeMakesTheElevenSteps)
{
    const QString fps = video().fps;
    size(1);  // "1280x720"
    EXPECT_EQ(video().resolution, QStringLiteral("1280x720 (HD720)"));
    EXPECT_EQ(video().resolutionX, QStringLiteral("1280"));
    EXPECT_EQ(video().resolutionY, QStringLiteral("720"));
    EXPECT_EQ(video().bufsize, QStringLiteral("30000"));
    EXPECT_EQ(video().Maxrate, QStringLiteral("40000"));
    EXPECT_EQ(video().fps, fps);
    EXPECT_EQ(general().EncodeOption_TargetType, QStringLiteral("Disable"));
    EXPECT_EQ(advanced().EncodeOption_264Tune, 1);
    EXPECT_EQ(advanced().EncodeOption_264Level, QStringLiteral("4.1"));
    EXPECT_EQ(advanced().EncodeOption_KeyintMin, 25);
    EXPECT_TRUE(advanced().EncodeOption_264ForceBluray);
    EXPECT_EQ(advanced().EncodeOption_ColorPrimaries, 1);
    EXPECT_EQ(advanced().EncodeOption_ColorTransfert, 1);
    EXPECT_EQ(advanced().EncodeOption_ColorSpace, 2);

    const std::pair<int, const char *> sizes[] = {
        {0, "1920x1080 (HD1080)"}, {2, "852x480 (HD480)"}, {3, "720x576 (PAL)"}};
    for (const auto &[row, text] : sizes) {
        size(row);
        EXPECT_EQ(c("VideoResolution")->currentText(), QLatin1String(text)) << row;
        EXPECT_EQ(video().resolution, QLatin1String(text)) << row;
        EXPECT_EQ(advanced().EncodeOption_264Level, QStringLiteral("4.1")) << row;
    }
    // The window is driven, never shown.
    EXPECT_FALSE(w->isVisible());
}

TEST_F(BluraySettings, StandardSetsGopAndRateOnly)
{
    const struct
    {
        int row, keyintMin;
        const char *fps;
    } cases[] = {{2, 30, "29.97fps NTSC"}, {1, 24, "23.976fps NTSC"}, {0, 25, "25fps PAL"}};
    for (const auto &cs : cases) {
        standard(cs.row);
        EXPECT_EQ(advanced().EncodeOption_KeyintMin, cs.keyintMin) << cs.row;
        EXPECT_EQ(video().fps, QLatin1String(cs.fps)) << cs.row;
        EXPECT_EQ(c("VideoFPS")->currentText(), QLatin1String(cs.fps)) << cs.row;
    }
    EXPECT_TRUE(video().bufsize.isEmpty() || video().bufsize == u"Auto");
    EXPECT_FALSE(advanced().EncodeOption_264ForceBluray);

    // A frame size afterwards puts the GOP back to 25; the rate stays.
    standard(2);
    size(1);
    EXPECT_EQ(advanced().EncodeOption_KeyintMin, 25);
    EXPECT_EQ(video().fps, QStringLiteral("29.97fps NTSC"));
}

TEST_F(BluraySettings, LoadGuardShowsButStoresNothing)
{
    const QString resolution = video().resolution, fps = video().fps;
    Properties::dontChange = true;
    size(1);
    standard(2);
    EXPECT_EQ(c("VideoResolution")->currentText(), QStringLiteral("1280x720 (HD720)"));
    EXPECT_EQ(c("VideoFPS")->currentText(), QStringLiteral("29.97fps NTSC"));
    EXPECT_EQ(keyintMin(), 30);
    EXPECT_TRUE(w->control<QCheckBox>(QStringLiteral("Videox264ForceBluray"))->isChecked());
    EXPECT_EQ(field("VideoBufsize")->text(), QStringLiteral("30000"));
    EXPECT_EQ(video().resolution, resolution);
    EXPECT_EQ(video().fps, fps);
    EXPECT_EQ(advanced().EncodeOption_KeyintMin, 0);
    EXPECT_FALSE(advanced().EncodeOption_264ForceBluray);
    EXPECT_EQ(advanced().EncodeOption_ColorSpace, 0);
}

TEST_F(BluraySettings, OnlyTheSelectedItemAndOnlyRowsTheListsHave)
{
    // Another item selected: it takes the values, item 0 keeps its own.
    auto other = std::make_shared<batchObject>();
    other->EncodeGeneralObject << std::make_shared<GeneralObject>();
    auto otherVideo = std::make_shared<VideoObject>();
    otherVideo->codec = QStringLiteral("H264");
    other->EncodeVideoStreamsObjects << otherVideo;
    other->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
    Properties::batchList << other;
    Properties::selectedBatch = 1;
    const QString resolution = video().resolution;
    size(2);
    EXPECT_EQ(otherVideo->resolution, QStringLiteral("852x480 (HD480)"));
    EXPECT_TRUE(other->EncodeAdvancedObject.first()->EncodeOption_264ForceBluray);
    EXPECT_EQ(video().resolution, resolution);
    EXPECT_FALSE(advanced().EncodeOption_264ForceBluray);

    // No selection, or a selected item without video: nothing moves.
    const auto untouched = [this] {
        return c("VideoResolution")->currentText() == u"852x480 (HD480)" && keyintMin() == 25;
    };
    Properties::selectedBatch = -1;
    size(0);
    standard(2);
    EXPECT_TRUE(untouched());
    Properties::selectedBatch = 1;
    other->EncodeVideoStreamsObjects.clear();
    size(0);
    EXPECT_TRUE(untouched());
    Properties::batchList.clear();
    size(1);
    EXPECT_TRUE(untouched());

    // A short size list (the DVD's): that row is left out, the other steps made.
    Properties::batchList = {item};
    Properties::selectedBatch = 0;
    PageTest::setRows(c("VideoResolution"), setCodecWindows::sharedRows(QStringLiteral("dvdsizes")));
    size(0);
    EXPECT_EQ(c("VideoResolution")->currentIndex(), -1);
    EXPECT_EQ(video().resolution, resolution);
    EXPECT_EQ(advanced().EncodeOption_264Level, QStringLiteral("4.1"));
    EXPECT_EQ(advanced().EncodeOption_ColorSpace, 2);
}
