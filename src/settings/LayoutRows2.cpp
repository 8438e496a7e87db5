#include "settings/LayoutRowMakers.h"

// Controls 91 to 360 on the main pages: the rest of the General, Video, Audio
// and subtitle pages, and the Advanced page with its page panel and the first
// controls of the panel's pages.
namespace SettingsLayout {

namespace {

using K = Kind;

// Order is stored meaning: the selector's row picks the panel page through
// SettingsPages::advancedPages().
constexpr const char *kAdvancedGroups =
    "General Options\rGeneric Options\rMPEG Options\rGOP and TS Options\rMotion Estimation Options\r"
    "Quantizer Options\rX264 Options Part 1\rX264 Options Part 2\rX265 Options Part 1\r"
    "X265 Options Part 2\rX265 Options Part 3\rWebM Options\rMPEGTS Options\r"
    "Prores + DNxHD Options + FFV\rAnimated GIF Options\rDecoding Options\rAudio Options\r"
    "Color Options\rSegment Options";

constexpr LayoutRow kRows[] = {
    // Advanced: the group selector, its separator and the panel of the groups
    withRows({.n = 142, .name = "AdvancedPageSelector", .kind = K::myPopupMenu, .page = 2, .left = 20,
              .top = 6, .width = 410, .height = 20, .tabIndex = 3, .events = "Change"},
             "", kAdvancedGroups, 0),
    hudLine(144, "HUDLine1", 2, 8, 35, 434, 4),
    {.n = 349, .name = "AdvancedPanel", .kind = K::PagePanel, .page = 2, .left = 0, .top = 40,
     .width = 450, .height = 533, .tabIndex = 1, .panels = 19},
};

} // namespace

std::span<const LayoutRow> layoutRows2()
{
    return kRows;
}

} // namespace SettingsLayout
