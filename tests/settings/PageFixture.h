#pragma once
#include "app/SliderHUD.h"
#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "settings/LayoutRow.h"
#include "settings/WindowSettings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

// A settings window with the General and Video page controls the handlers
// reach; rows the landed layout lacks yet are added here, so the tests keep
// working once the layout has them.
namespace PageTest {

using SettingsLayout::Kind;
using SettingsLayout::LayoutRow;

// The rows of `wanted` whose names the landed layout lacks.
inline std::vector<LayoutRow> missingRows(std::span<const LayoutRow> wanted)
{
    std::set<QString> landed;
    for (std::span<const LayoutRow> table : SettingsLayout::allTables())
        for (const LayoutRow &row : table)
            landed.insert(QString::fromLatin1(row.name));
    std::vector<LayoutRow> missing;
    for (const LayoutRow &row : wanted)
        if (!landed.count(QString::fromLatin1(row.name)))
            missing.push_back(row);
    return missing;
}

inline const std::vector<LayoutRow> &extraRows()
{
    static const std::vector<LayoutRow> rows = [] {
        const LayoutRow wanted[] = {
            {.n = 3001, .name = "VideoFPS", .kind = Kind::ComboBox, .page = 3, .left = 163, .top = 77, .width = 161, .height = 22, .events = "Change"},
            {.n = 3002, .name = "VideoResolutionX", .kind = Kind::TextField, .page = 3, .left = 335, .top = 48, .width = 40, .height = 22, .events = "TextChange KeyUp"},
            {.n = 3003, .name = "VideoResolutionY", .kind = Kind::TextField, .page = 3, .left = 395, .top = 48, .width = 40, .height = 22, .events = "TextChange KeyUp"},
            {.n = 3004, .name = "VideoMaxrate", .kind = Kind::TextField, .page = 3, .left = 157, .top = 348, .width = 164, .height = 22, .events = "TextChange"},
            {.n = 3005, .name = "VideoBrand", .kind = Kind::TextField, .page = 1, .left = 202, .top = 360, .width = 69, .height = 22, .events = "TextChange"},
            {.n = 3006, .name = "VideoProbeSize", .kind = Kind::TextField, .page = 1, .left = 201, .top = 479, .width = 69, .height = 22, .events = "TextChange"},
            {.n = 3007, .name = "VideobrandSelector", .kind = Kind::myPopupMenu, .page = 1, .left = 287, .top = 358, .width = 146, .height = 20,
             .text = "Disable\rManual\rMP42 (MP4 v2 ISO 14496-14)\rMP43\rISOM\rQT", .events = "Change"},
            {.n = 3008, .name = "Convert_SetEncodeandTagedDate", .kind = Kind::PopupMenuAdv, .page = 1, .left = 30, .top = 300, .width = 140, .height = 20,
             .text = "Disabled\rCurrent Time\rOriginal Time", .events = "Change"},
            {.n = 3009, .name = "Convert_H264Bitstream", .kind = Kind::myChechbox, .page = 1, .left = 30, .top = 230, .width = 300, .height = 18, .events = "Action"},
            {.n = 3010, .name = "Convert_Disable_chpl", .kind = Kind::myChechbox, .page = 1, .left = 30, .top = 130, .width = 300, .height = 18, .events = "Action"},
            {.n = 3011, .name = "VideoRotation", .kind = Kind::myPopupMenu, .page = 3, .left = 155, .top = 420, .width = 170, .height = 20,
             .text = "Disable\rRotate 0°\rRotate 90°\rRotate 180°\rRotate 270°", .events = "Change"},
            {.n = 3012, .name = "VideoFPSMode", .kind = Kind::myPopupMenu, .page = 3, .left = 155, .top = 450, .width = 170, .height = 20,
             .text = "Constant Frame Rate\rVariable Frame Rate", .events = "Change"},
            {.n = 3013, .name = "Convert_DisableMetadataRotating", .kind = Kind::myChechbox, .page = 3, .left = 155, .top = 480, .width = 260, .height = 18, .events = "Action"},
        };
        return missingRows(wanted);
    }();
    return rows;
}

// A window with the landed rows, the rows above and `more` (rows a test needs
// that the landed layout may lack: pass them through missingRows).
inline std::unique_ptr<WindowSettings> makeWindow(std::span<const LayoutRow> more = {})
{
    std::vector<std::span<const LayoutRow>> tables(SettingsLayout::allTables().begin(),
                                                   SettingsLayout::allTables().end());
    tables.push_back(extraRows());
    tables.push_back(more);
    return std::make_unique<WindowSettings>(std::span<const std::span<const LayoutRow>>(tables));
}

// Rows set without raising anything, as the codec lists refill them.
inline void setRows(QComboBox *popup, const QStringList &rows)
{
    QSignalBlocker quiet(popup);
    popup->clear();
    popup->addItems(rows);
    popup->setCurrentIndex(-1);
}

struct Fixture : ::testing::Test {
    std::unique_ptr<WindowSettings> w;
    std::shared_ptr<batchObject> item;
    int listRebuilds = 0;

    void SetUp() override
    {
        w = makeWindow();
        item = std::make_shared<batchObject>();
        item->EncodeContainer = QStringLiteral("MP4");
        item->EncodeGeneralObject << std::make_shared<GeneralObject>();
        auto video = std::make_shared<VideoObject>();
        video->codec = QStringLiteral("H264");
        video->CRF = 20;
        item->EncodeVideoStreamsObjects << video;
        Properties::batchList = {item};
        Properties::selectedBatch = 0;
        Properties::dontChange = false;
        Neighbours::populateSettingsListbox = [this] { ++listRebuilds; return true; };
    }
    void TearDown() override
    {
        Neighbours::populateSettingsListbox = nullptr;
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::dontChange = false;
    }
    VideoObject &video() { return *item->EncodeVideoStreamsObjects.first(); }
    GeneralObject &general() { return *item->EncodeGeneralObject.first(); }
    template <class T = QComboBox> T *c(const char *name) { return w->control<T>(QString::fromLatin1(name)); }
    QLineEdit *field(const char *name) { return c<QLineEdit>(name); }
};

} // namespace PageTest
