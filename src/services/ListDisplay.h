#pragma once

// The main window's batch list, status line and settings list follow the model
// through these explicit refills; nothing is patched in place.
namespace Functions {

// Rebuilds the selected item's settings rows (an empty row when no batch row is
// selected). Column 1 holds the row label, column 2 the row code. True when
// rows were built from an item.
bool populateSettingsListbox();

// One empty row per batch item, then the status line. Always false.
bool populateBatchListbox();

// "n Files     q Queued     e Encoding" and a redraw of the settings pane.
void updateStatusDisplay();

} // namespace Functions
