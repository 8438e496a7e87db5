#pragma once
#include <QtGlobal>

#include <span>

// One row per control of the settings window. The window builds every control
// from these rows, in creation order, with one routine (WindowSettings.cpp):
// the order is also the stacking order, so a field backdrop listed before its
// field lies under it.
//
// Rows are written with designated initialisers; a member left out takes the
// default below, which is the most common value of the control's kind.
namespace SettingsLayout {

enum class Kind : quint8 {
    PagePanel,        // QStackedWidget; `panels` pages, `value` the page shown
    Label,            // QLabel
    TextField,        // QLineEdit
    PopupMenu,        // plain popup (PopupMenu); all of them are field backdrops
    PopupMenuAdv,     // app/StyledControls.h
    myPopupMenu,      // app/StyledControls.h
    ComboBox,         // editable QComboBox
    CheckBox,         // QCheckBox
    myChechbox,       // app/StyledControls.h
    RadioButton,      // QRadioButton
    PushButton,       // QPushButton
    BevelButton,      // QPushButton
    Rectangle,        // RectangleControl: colour-well frame
    Canvas,           // Canvas: drawn by its Paint handler
    HUDLine,          // app/StyledControls.h
    SliderHUD,        // app/SliderHUD.h
    SliderHUDCenter,  // app/SliderHUD.h
    ListBox,          // ListBoxNSScroll
};

enum class Font : quint8 {
    KindDefault,  // SmallSystem for labels and check boxes, Arial for the own popups
                  // and combo boxes, System for the rest
    System,
    SmallSystem,
    Arial,
};

// Non-default states. Everything starts enabled, visible, unchecked and in
// the keyboard order unless a flag says otherwise.
enum Flag : quint32 {
    Disabled = 1u << 0,
    NoTabStop = 1u << 1,      // the tab key skips it (a click still focuses)
    ReadOnly = 1u << 2,       // text fields
    NoAutoComplete = 1u << 3, // combo boxes
    Multiline = 1u << 4,      // labels
    HasHeading = 1u << 5,     // list box
};

inline constexpr int kOnWindow = -1;  // `page` of a control that lies on the window itself
inline constexpr qint64 kKindColour = -1;
inline constexpr int kKindAlign = -1;

struct LayoutRow {
    int n = 0;                 // creation number, 1-based, unique
    const char *name = "";     // unique; the name every other part uses
    Kind kind = Kind::Label;
    int page = 0;              // page of `parent`; kOnWindow with parent ""
    int left = 0, top = 0, width = 0, height = 0;  // relative to the window's content
    int tabIndex = 0;          // keyboard order among the controls of one page
    // Caption, label or field text, or the popup/list rows; rows and tooltip
    // lines are separated by carriage returns.
    const char *text = "";
    // Translations getters (blank-separated) whose texts come first: one row
    // each for popups, the whole text for labels. Composed when the window is
    // built, in the language current then.
    const char *textKeys = "";
    const char *help = "";     // tooltip
    // Events the window handles, blank-separated ("Open Action"). Each is
    // routed to the handler registered as <name>_<event> (SettingsHandlers.h).
    const char *events = "";
    quint32 flags = 0;
    qint64 value = 0;          // ListIndex, checked state, slider value, page shown
    Font font = Font::KindDefault;
    int textSize = 0;          // 0: the font's own size
    int align = kKindAlign;    // labels: 0 left, 1 centre, 2 right (default);
                               // fields: 0/1 left, 2 centre (default), 3 right
    qint64 textColor = kKindColour;  // 0x00RRGGBB; labels white, fields black
    const char *parent = "PagePanel1";
    qint64 minimum = 0, maximum = 0;  // sliders
    int deler = 0;             // sliders' display setting
    int panels = 0;            // page panels: number of pages
    const char *mask = "";     // text fields: "#" a digit, "&" any character
    const char *cue = "";      // text fields: placeholder
    const char *columns = "";  // list box: column widths, "*" takes the rest
    int rowHeight = 0;         // list box: height of every row
};

// One table file per group of pages (LayoutRows1.cpp, ...); the builder
// merges them by creation number. A new table is added to allTables().
std::span<const LayoutRow> layoutRows1();
std::span<const LayoutRow> layoutRows2();
std::span<const LayoutRow> layoutRows3();
std::span<const LayoutRow> layoutRowsAdvanced();  // the Advanced panel's pages
std::span<const LayoutRow> layoutRows5();  // the Advanced panel's last controls
std::span<const LayoutRow> layoutRows6();  // main-page shares and the later filter pages
std::span<const LayoutRow> layoutRows7();  // controls 961 to 1,115

// Every table, in no particular order.
std::span<const std::span<const LayoutRow>> allTables();

} // namespace SettingsLayout
