#pragma once
#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QComboBox;

// What the filter pages ask of the user and of the system, behind one table a
// test can answer. Each entry starts as the real thing.
namespace FilterDialogs {

struct FileRequest {
    QString title;   // "Select a PNG file"
    QString folder;  // where the dialog opens
    QString filter;  // Qt name filter, "image/png (*.png *.PNG)"
};

struct Hooks {
    // A modal open-file dialog for one file: its path, empty when cancelled.
    std::function<QString(const FileRequest &)> openFile;
    // The modal colour chooser started on `start`: the colour chosen, none
    // when cancelled.
    std::function<std::optional<QColor>(const QColor &start, const QString &prompt)> chooseColour;
    // The rows of the Draw Text font menu.
    std::function<QStringList()> fontNames;
};

Hooks &hooks();

// Fills the Draw Text font menu from fontNames() while it holds one row or
// none; the shown font stays when the rows hold it. Given the record's font
// (`stored` not null), a font the rows lack gets a row of its own, marked
// "(not installed)" and standing for that name (ValueBindings::kRowValueRole),
// in place of an earlier such row. Raises nothing.
void fillFontMenu(QComboBox &popup, const QString &stored = QString());

} // namespace FilterDialogs
