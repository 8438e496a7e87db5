#pragma once
#include <QString>
#include <QVariant>

#include <span>

class QWidget;

// Controls that write one field of a setting record, one row each. One routine
// (store) serves every row: it runs the row's pre-guard step, then, outside a
// load, reads the control, converts the value and assigns it to the field of
// the selected record. The loaders read the same rows backwards (show).
namespace ValueBindings {

// Which record of the selected item a row writes.
enum class Record : quint8 {
    Filter,    // EncodeFilterObjects(Properties::selectedFilterStream)
    Advanced,  // EncodeAdvancedObject(0)
};

// What the control gives and how it becomes the field's value.
enum class Conversion : quint8 {
    RowIndex,      // popup: the chosen row's index (-1, no row, is never stored)
    RowText,       // popup: the chosen row's text
    Value,         // slider: its Integer value
    ValueLess100,  // slider: its value minus 100
    ValueLess12,   // centre slider: its value minus 12
    ValueLess16,   // centre slider: its value minus 16
    Hundredths,    // slider: its value divided by 100, as a Double
    Checked,       // check box: its state
    Text,          // text field or combo box: the text as it stands
    TextInteger,   // text field or combo box: Val(text) truncated toward zero
    TextDouble,    // combo box: Val(text)
    FillColour,    // colour well: its fill colour as 0xRRGGBB
};

inline constexpr int kNoOff = -1000000;

// Item data of a popup row that shows more than the value it stands for
// ("Arial (not installed)" for "Arial"): reading and showing use the value.
inline constexpr int kRowValueRole = 0x0100 + 41;  // a Qt::UserRole

struct Binding {
    const char *control;  // layout name
    const char *event;    // "Change", "valueChanged", "Action", "TextChange" or "MouseUp"
    Record record;
    const char *field;    // field name in the record's field list
    Conversion conversion;
    // Caption divisor a slider gets before the guard test, on every event,
    // also while a loader fills the window; 0 leaves the slider's own.
    int divisor = 0;
    // Slider value at which it shows "OFF" in place of its number, set before
    // the guard test like the divisor; kNoOff leaves the caption alone.
    int offAt = kNoOff;
};

// Rows by group of pages; a new group adds its table to allTables().
std::span<const Binding> filterPageBindings();  // FilterPageBindings.cpp
std::span<const Binding> advancedPageBindings();  // AdvancedPageBindings.cpp
std::span<const std::span<const Binding>> allTables();

// The row of a control, or null.
const Binding *find(const QString &control);

// The handler name a row is registered under: "<control>_<event>".
QString method(const Binding &row);

// The control's value in the field's terms; invalid when the control gives
// none (a popup without a chosen row) or is not of the row's kind.
QVariant read(const Binding &row, const QWidget *control);

// The store rule: pre-guard step, then, unless Properties::dontChange is set,
// a slider is opening, or there is no selected item or record, the converted
// value goes into the row's field. True when something was stored.
bool store(const Binding &row, QWidget *control);

// The control's store under its row, for handlers that do more first: as
// store(), and nothing when the control has no row.
bool storeControl(QWidget *control);

// Loader direction: shows `value` (the field's value) on the control, the
// conversion undone; a row text or font row is chosen by its text. Raises the
// control's events like any set from code.
void show(const Binding &row, QWidget *control, const QVariant &value);

// The field's value in the selected record, invalid without a selection.
QVariant selectedValue(const Binding &row);

// Sets a field of the selected record by name, outside the guard (file
// buttons store whatever the guard says); false without a selection.
bool assignSelected(Record record, const char *field, const QVariant &value);

} // namespace ValueBindings
