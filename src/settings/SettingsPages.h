#pragma once
#include <QtGlobal>

#include <span>

// The pages of the settings window's page panel PagePanel1.
namespace SettingsPages {

struct Page {
    int page;
    const char *section;  // filter pages: the filter kind
    int height;           // window height while shown; 0: set by its own selector
    int controls;         // controls the page holds directly
};

inline constexpr int kPageCount = 67;
inline constexpr int kWindowWidth = 450;

std::span<const Page> pages();  // 0 to 66, in page order
const Page *page(int number);   // null outside 0..66

// The Advanced page's groups, one per row of AdvancedPageSelector: the page of
// AdvancedPanel that the row shows and the window height meanwhile.
struct AdvancedPage {
    int page;
    int height;
};

inline constexpr int kAdvancedPageCount = 19;

std::span<const AdvancedPage> advancedPages();      // by selector row, 0 to 18
const AdvancedPage *advancedPage(qint64 selectorRow);  // null outside 0..18

} // namespace SettingsPages
