#pragma once
#include <QList>
#include <QString>

class batchObject;

// The main window's batch list, status line and settings list follow the model
// through these explicit refills; nothing is patched in place.
namespace Functions {

// One row of the settings list: its label (column 1) and code (column 2).
struct SettingsRowText
{
    QString label;
    QString code;
};
// The rows the settings list shows for item, in order.
QList<SettingsRowText> settingsRows(const batchObject &item);

// Rebuilds the selected item's settings rows (an empty row when no batch row is
// selected). Column 1 holds the row label, column 2 the row code. True when
// rows were built from an item.
bool populateSettingsListbox();

// One empty row per batch item, then the status line. Always false.
bool populateBatchListbox();

// "n Files     q Queued     e Encoding" and a redraw of the settings pane.
void updateStatusDisplay();

} // namespace Functions
