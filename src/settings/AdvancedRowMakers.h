#pragma once
#include "settings/LayoutRowMakers.h"

// Row makers for the pages of the Advanced page's panel "AdvancedPanel". Their
// controls share one set of class defaults (sizes, fonts, bound events), so a
// row states only its place, texts and what differs from those.
namespace SettingsLayout {

inline constexpr const char *kAdvancedPanel = "AdvancedPanel";

// The panel's pages, in panel order (the selector shows them in another).
inline constexpr int kGeneral = 0, kQuantizer = 1, kMpeg = 2, kGop = 3, kMotion = 4, kGeneric = 5,
                     kX264One = 6, kX264Two = 7, kX265One = 8, kX265Two = 9, kProres = 10,
                     kMpegTs = 11, kWebM = 12, kDecoding = 13, kAudio = 14, kColor = 15, kGif = 16,
                     kSegment = 17, kX265Three = 18;

// Deblocking strengths, stored as the row number (row 6 is "0"); the x264 and
// x265 pages show the same list.
inline constexpr const char *kDeblockRows = "-6\r-5\r-4\r-3\r-2\r-1\r0\r1\r2\r3\r4\r5\r6";

constexpr int advancedHeight(Kind kind)
{
    switch (kind) {
    case Kind::TextField:
    case Kind::ComboBox: return 22;
    case Kind::PopupMenu:
    case Kind::PopupMenuAdv:
    case Kind::myPopupMenu: return 20;
    case Kind::SliderHUD:
    case Kind::SliderHUDCenter: return 19;
    case Kind::HUDLine: return 8;
    default: return 18;
    }
}

// The events every control of a kind binds on these pages; text fields that
// fall back to a placeholder when left empty add LostFocus (focusFallback).
constexpr const char *advancedEvents(Kind kind)
{
    switch (kind) {
    case Kind::PopupMenuAdv:
    case Kind::myPopupMenu: return "Change";
    case Kind::CheckBox: return "Open Action";
    case Kind::myChechbox: return "Action";
    case Kind::PopupMenu: return "Open";
    case Kind::TextField: return "Open TextChange";
    case Kind::ComboBox: return "Open Change";
    case Kind::SliderHUD:
    case Kind::SliderHUDCenter: return "valueChanged";
    default: return "";
    }
}

// One control of page `page` of AdvancedPanel, frame on the window. Width 0
// gives a popup its usual 220; backdrops start disabled; a centre slider
// divides its number by 1.
constexpr LayoutRow advanced(int n, const char *name, Kind kind, int page, int left, int top,
                             int width, int tabIndex, const char *text = "", const char *help = "")
{
    LayoutRow row{.n = n, .name = name, .kind = kind, .page = page, .left = left, .top = top,
                  .width = width, .height = advancedHeight(kind), .tabIndex = tabIndex,
                  .text = text, .help = help, .events = advancedEvents(kind),
                  .parent = kAdvancedPanel};
    if (width == 0 && (kind == Kind::PopupMenuAdv || kind == Kind::myPopupMenu))
        row.width = 220;
    if (kind == Kind::PopupMenu)
        row.flags = Disabled;
    if (kind == Kind::SliderHUDCenter)
        row.deler = 1;
    return row;
}

// Caption at the left of its control: small white text, right-aligned.
constexpr LayoutRow advLabel(int n, const char *name, int page, int left, int top, int width,
                             int tabIndex, const char *text)
{
    return advanced(n, name, Kind::Label, page, left, top, width, tabIndex, text);
}

// Popup at x 200, 220 wide, with its design rows.
constexpr LayoutRow advPopup(int n, const char *name, Kind kind, int page, int top, int tabIndex,
                             const char *rows, const char *help = "")
{
    return advanced(n, name, kind, page, 200, top, 0, tabIndex, rows, help);
}

// Check box or own check box (`myChechbox`), unchecked.
constexpr LayoutRow advBox(int n, const char *name, Kind kind, int page, int left, int top,
                           int width, int tabIndex, const char *caption, const char *help = "")
{
    return advanced(n, name, kind, page, left, top, width, tabIndex, caption, help);
}

constexpr LayoutRow advSlider(int n, const char *name, int page, int left, int top, int width,
                              int tabIndex, qint64 minimum, qint64 maximum, qint64 value,
                              const char *help = "", Kind kind = Kind::SliderHUD)
{
    LayoutRow row = advanced(n, name, kind, page, left, top, width, tabIndex, "", help);
    row.minimum = minimum;
    row.maximum = maximum;
    row.value = value;
    return row;
}

// Text field lying on a backdrop; `mask` limits what is typed.
constexpr LayoutRow advField(int n, const char *name, int page, int left, int top, int width,
                             int tabIndex, const char *mask, const char *text = "",
                             const char *help = "")
{
    LayoutRow row = advanced(n, name, Kind::TextField, page, left, top, width, tabIndex, text, help);
    row.mask = mask;
    return row;
}

// A field that puts its placeholder ("Auto", "-") back when left empty.
constexpr LayoutRow focusFallback(LayoutRow row)
{
    return withEvents(row, "Open TextChange LostFocus");
}

// The full-width own check boxes of the x264, x265, MPEGTS, WebM and decoding pages.
constexpr LayoutRow wideBox(int n, const char *name, int page, int top, int tabIndex,
                            const char *caption, const char *help = "")
{
    return advBox(n, name, Kind::myChechbox, page, 30, top, 400, tabIndex, caption, help);
}

constexpr LayoutRow advLine(int n, const char *name, int page, int left, int top, int width,
                            int tabIndex)
{
    return onPanel(kAdvancedPanel, hudLine(n, name, page, left, top, width, tabIndex));
}

// Field backdrop of these pages: disabled, styled when it opens.
constexpr LayoutRow advBackdrop(int n, const char *name, int page, int left, int top, int width,
                                int tabIndex)
{
    return advanced(n, name, Kind::PopupMenu, page, left, top, width, tabIndex);
}

constexpr LayoutRow withWidth(LayoutRow row, int width)
{
    row.width = width;
    return row;
}

constexpr LayoutRow withHeight(LayoutRow row, int height)
{
    row.height = height;
    return row;
}

} // namespace SettingsLayout
