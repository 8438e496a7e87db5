#pragma once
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

} // namespace SettingsPages
