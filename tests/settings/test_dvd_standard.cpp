#include "PageFixture.h"

#include "app/AppHooks.h"
#include "authoring/ContainerControlMakeISO.h"

using PageTest::setRows;

namespace {

// The DVD pane's TV standard reaches the records only through the settings
// window's own change handlers.
struct DvdStandard : PageTest::Fixture
{
    ContainerControlMakeISO pane;

    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        item->EncodeContainer = QStringLiteral("VOB");
        setRows(c("VideoResolution"), {"Original", "Custom", "352x240 (QNTSC)", "352x288 (QPAL)", "720x480 (NTSC)",
                                       "720x576 (PAL)", "768x576 (SPAL)"});
        setRows(c("VideoFPS"), {"Original", "23.97fps NTSC", "25fps PAL", "29.97fps NTSC"});
        AppHooks::selectSettingsRow = [this](const QString &name, qint64 row) { w->selectRow(name, row); };
    }
    void TearDown() override
    {
        AppHooks::selectSettingsRow = nullptr;
        PageTest::Fixture::TearDown();
    }
    void pick(int row)
    {
        auto *popup = pane.control<QComboBox>("VideoDVDPALNTSC");
        QSignalBlocker quiet(popup);
        popup->setCurrentIndex(-1);
        quiet.unblock();
        popup->setCurrentIndex(row);
    }
    QStringList shown()
    {
        return {c("VideoTargetsType")->currentText(), c("VideoResolution")->currentText(), c("VideoFPS")->currentText()};
    }
    QStringList stored() { return {general().EncodeOption_TargetType, video().resolution, video().fps}; }
};

} // namespace

TEST_F(DvdStandard, EachStandardSetsTargetSizeAndRate)
{
    const struct
    {
        int row;
        QStringList expected;
    } cases[] = {{0, {"PAL-DVD", "720x576 (PAL)", "25fps PAL"}},
                 {1, {"NTSC-DVD", "720x480 (NTSC)", "23.97fps NTSC"}},
                 {2, {"NTSC-DVD", "720x480 (NTSC)", "29.97fps NTSC"}}};
    for (const auto &cs : cases) {
        pick(cs.row);
        EXPECT_EQ(shown(), cs.expected) << cs.row;
        EXPECT_EQ(stored(), cs.expected) << cs.row;
    }
}

TEST_F(DvdStandard, OtherContainersMoveOnlyTheRate)
{
    item->EncodeContainer = QStringLiteral("MP4");
    pick(2);
    EXPECT_EQ(c("VideoTargetsType")->currentIndex(), 0);
    EXPECT_EQ(c("VideoResolution")->currentIndex(), -1);
    EXPECT_EQ(video().fps, QStringLiteral("29.97fps NTSC"));

    item->EncodeContainer = QStringLiteral("myvobfile");  // "VOB" anywhere, any case
    pick(0);
    EXPECT_EQ(stored(), QStringList({"PAL-DVD", "720x576 (PAL)", "25fps PAL"}));
}

TEST_F(DvdStandard, GuardSelectionAndShortLists)
{
    // With the load guard on the controls move and no record changes.
    Properties::dontChange = true;
    pick(1);
    EXPECT_EQ(shown(), QStringList({"NTSC-DVD", "720x480 (NTSC)", "23.97fps NTSC"}));
    EXPECT_EQ(video().fps, QString());
    Properties::dontChange = false;

    // Item 0's container decides; the selected item takes the values.
    auto other = std::make_shared<batchObject>();
    other->EncodeContainer = QStringLiteral("MP4");
    other->EncodeGeneralObject << std::make_shared<GeneralObject>();
    other->EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
    Properties::batchList << other;
    Properties::selectedBatch = 1;
    pick(0);
    EXPECT_EQ(other->EncodeGeneralObject.at(0)->EncodeOption_TargetType, QStringLiteral("PAL-DVD"));
    EXPECT_EQ(other->EncodeVideoStreamsObjects.at(0)->fps, QStringLiteral("25fps PAL"));

    // No video record, no item, or lists shorter than the rows: nothing happens.
    other->EncodeVideoStreamsObjects.clear();
    pick(2);
    EXPECT_EQ(c("VideoFPS")->currentText(), QStringLiteral("25fps PAL"));
    Properties::selectedBatch = 0;
    setRows(c("VideoFPS"), {"Original"});
    setRows(c("VideoResolution"), {"Original"});
    pick(2);
    EXPECT_EQ(c("VideoFPS")->currentIndex(), -1);
    Properties::batchList.clear();
    pick(1);
}
