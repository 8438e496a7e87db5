#include "codecs/PictureFormats.h"
#include "CodecTestHelpers.h"
#include "../settings/PageFixture.h"

#include "app/SliderHUD.h"
#include "model/AdvancedDefaults.h"

#include <QAbstractButton>

using namespace setCodecWindows;
using CodecTest::rowsOf;

namespace {

// The MOV lists of DNxHD or DVVIDEO on the fixture's window; the size and
// rate changes then run through the Video page's real handlers.
struct PictureFormats : PageTest::Fixture {
    std::unique_ptr<WindowTarget> target;

    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        auto advanced = std::make_shared<AdvancedObject>();
        AdvancedDefaults::apply(*advanced);
        item->EncodeAdvancedObject << advanced;
        item->EncodeContainer = QStringLiteral("MOV");
        target = std::make_unique<WindowTarget>(*w);
    }
    void use(const char *codec)
    {
        video().codec = QString::fromLatin1(codec);
        ASSERT_TRUE(SetMOVSettingsVideo(video().codec, true, *target));
    }
    // As the user picks a row: the control's handler runs.
    void pick(const char *control, int row) { ASSERT_TRUE(runStep(select(control, row), *target)); }
    bool ildct() { return c<QAbstractButton>("Convert_AdvancedILDCT")->isChecked(); }
    AdvancedObject &advanced() { return *item->EncodeAdvancedObject.first(); }
};

} // namespace

TEST_F(PictureFormats, DnxhdCellsFollowTheSizeAndRateRows)
{
    use("DNxHD");
    const struct {
        int size, rate;
        QStringList bitrates;
        bool ildct;
    } cells[] = {
        {1, 0, {"36000", "115000", "175000"}, false}, {1, 1, {"36000", "115000", "175000"}, false},
        {1, 2, {"36000", "120000", "185000"}, false}, {1, 3, {"145000", "220000"}, true},
        {1, 4, {"120000", "185000"}, false},          {1, 5, {"145000", "220000"}, false},
        {0, 0, {"60000", "90000"}, false},            {0, 1, {"36000", "115000", "175000"}, false},
        {0, 2, {"60000"}, false},                     {0, 3, {"75000", "110000"}, false},
        {0, 4, {"115000", "175000"}, false},          {0, 5, {"145000", "220000"}, false},
    };
    for (const auto &cell : cells) {
        SCOPED_TRACE(testing::Message() << "size " << cell.size << " rate " << cell.rate);
        // Each cell is reached from the ILDCT cell, so a change always shows.
        pick("VideoResolution", 1);
        pick("VideoFPS", 3);
        ASSERT_TRUE(ildct());
        c<SliderHUDBase>("VideoCRF")->setValue(20);
        pick("VideoBitRatePreset", 5);
        pick("VideoResolution", cell.size);
        pick("VideoFPS", cell.rate);
        EXPECT_EQ(rowsOf(c("VideoBitrateManual")), cell.bitrates);
        EXPECT_EQ(c("VideoBitrateManual")->currentText(), cell.bitrates.first());
        EXPECT_EQ(ildct(), cell.ildct);
        EXPECT_EQ(c<SliderHUDBase>("VideoCRF")->value(), -1);
        EXPECT_EQ(c("VideoBitRatePreset")->currentIndex(), 0);
        // The handlers stored what the adjustment chose.
        EXPECT_EQ(video().bitrateManual, cell.bitrates.first());
        EXPECT_EQ(advanced().EncodeOption_ILDCT, cell.ildct);
        EXPECT_EQ(video().CRF, -1);
    }
}

TEST_F(PictureFormats, DnxhdOutsideTheTableOnlyTurnsQualityOffAndLeavesRatesAndFormat)
{
    use("DNxHD");
    pick("VideoResolution", 1);
    pick("VideoFPS", 3);
    const QStringList rates = rowsOf(c("VideoFPS"));
    const int pixel = c("Convert_VideoPixFormat")->currentIndex();
    for (const char *which : {"size", "rate"}) {
        SCOPED_TRACE(which);
        QComboBox *popup = c(which == std::string("size") ? "VideoResolution" : "VideoFPS");
        PageTest::setRows(popup, rowsOf(popup));  // no row selected
        c<SliderHUDBase>("VideoCRF")->setValue(20);
        c("VideoBitRatePreset")->setCurrentIndex(5);
        EXPECT_TRUE(setDNxHDOptions(*target));
        EXPECT_EQ(c<SliderHUDBase>("VideoCRF")->value(), -1);
        EXPECT_EQ(c("VideoBitRatePreset")->currentIndex(), 0);
        EXPECT_EQ(rowsOf(c("VideoBitrateManual")), QStringList({"145000", "220000"}));
        EXPECT_TRUE(ildct());
        popup->setCurrentIndex(popup == c("VideoFPS") ? 3 : 1);
    }
    EXPECT_EQ(rowsOf(c("VideoFPS")), rates);
    EXPECT_EQ(c("Convert_VideoPixFormat")->currentIndex(), pixel);
}

TEST_F(PictureFormats, DvRatesAndPixelFormatFollowPalOrNtsc)
{
    use("DVVIDEO");
    c<SliderHUDBase>("VideoCRF")->setValue(20);
    pick("VideoResolution", 0);
    EXPECT_EQ(rowsOf(c("VideoFPS")), QStringList({"23.976fps NTSC", "29.97fps NTSC"}));
    EXPECT_EQ(c("VideoFPS")->currentIndex(), 1);
    EXPECT_EQ(c("Convert_VideoPixFormat")->currentText(), "YUV411p");
    EXPECT_EQ(video().fps, "29.97fps NTSC");

    pick("VideoResolution", 1);
    EXPECT_EQ(rowsOf(c("VideoFPS")), QStringList({"25fps PAL"}));
    EXPECT_EQ(c("Convert_VideoPixFormat")->currentText(), "YUV420p");
    EXPECT_EQ(video().PixelFormat, "YUV420p");
    // DV leaves the quality, bitrate list and preset alone.
    EXPECT_EQ(c<SliderHUDBase>("VideoCRF")->value(), 20);

    // Another codec's size: nothing changes, and a DV rate change runs no DNxHD cell.
    PageTest::setRows(c("VideoResolution"), {"640x480 (VGA)"});
    c("VideoResolution")->setCurrentIndex(0);
    EXPECT_TRUE(setDVVIDEOSettings(*target));
    EXPECT_EQ(rowsOf(c("VideoFPS")), QStringList({"25fps PAL"}));
    PageTest::setRows(c("VideoBitrateManual"), {"1"});
    pick("VideoFPS", 0);
    EXPECT_EQ(rowsOf(c("VideoBitrateManual")), QStringList({"1"}));
}

TEST_F(PictureFormats, OtherCodecsRunNeitherAdjustment)
{
    use("H264");
    PageTest::setRows(c("VideoBitrateManual"), {"1"});
    const QStringList rates = rowsOf(c("VideoFPS"));
    pick("VideoResolution", 12);  // "720x576 (PAL)"
    pick("VideoFPS", 2);
    EXPECT_EQ(rowsOf(c("VideoBitrateManual")), QStringList({"1"}));
    EXPECT_EQ(rowsOf(c("VideoFPS")), rates);
}
