#pragma once
#include <QString>
#include <QtGlobal>

#include <array>
#include <span>
#include <variant>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class WindowPreferences;

// One row per control of the preferences window, read by one builder
// (WindowPreferences::CreateControls), in the spirit of settings/LayoutRow.h:
// designated initialisers, the defaults below for what most rows share.
namespace PrefsLayout {

enum class Kind : quint8 {
    Label,      // QLabel, text aligned right
    PopupMenu,  // QComboBox
    CheckBox,   // QCheckBox
    PushButton, // QPushButton
    TextField,  // QLineEdit
    Separator,  // horizontal line
    ListBox,    // QTreeWidget with stripes; `action` runs on Backspace/Delete
};

enum Flag : quint32 {
    ReadOnly = 1u << 0,   // text fields
    ClickOnly = 1u << 1,  // check boxes: `action` runs on user clicks, not on code's changes
};

using Text = QString (*)(const QString &language);
using Handler = void (WindowPreferences::*)();
// The window's member that keeps the control, when it has one.
using Member = std::variant<std::monostate, QComboBox *WindowPreferences::*, QCheckBox *WindowPreferences::*,
                            QLineEdit *WindowPreferences::*, QTreeWidget *WindowPreferences::*>;

struct Row {
    int n = 0;                 // creation number, unique
    const char *name = "";     // unique
    Kind kind = Kind::Label;
    int page = 0;              // page of PagePanel1
    int left = 0, top = 0, width = 0, height = 0;  // on the window's content
    // Localised caption, or the popup's first rows, in this order...
    std::array<Text, 5> texts{};
    // ...then the literal caption or rows, separated by carriage returns;
    // list boxes: the column headings.
    const char *text = "";
    qint64 value = 0;          // popup: row shown; check box: checked
    quint32 flags = 0;
    int textSize = 0;          // points; 0: the system size
    const char *columns = "";  // list box: widths, "*" takes the rest
    Handler action = nullptr;  // buttons: pressed; check boxes: toggled (or clicked)
    Member member{};
};

// A toolbar item and the page it shows at its content size.
struct Page {
    const char *item;
    int page;
    int width, height;
};

std::span<const Row> rows();
std::span<const Page> pages();

// The row texts of a control: localised texts first, then the literal ones.
QStringList rowTexts(const Row &row);

// Makes a one-line label's font smaller until its text fits its box (fixed
// boxes meet fonts wider than the ones they were drawn for).
void shrinkToFit(QLabel *label);

} // namespace PrefsLayout
