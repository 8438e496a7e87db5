#pragma once
#include "settings/SettingsPages.h"

#include <QString>

namespace Functions {

// The filter page a settings row's text asks for: the page of the last filter
// kind, in the selector's search order, whose name the text contains (letter
// case ignored, so " Detelecine" ends on Detelecine, not Telecine); null when
// it names none.
const SettingsPages::Page *filterPageFor(const QString &rowText);

// Turns the settings window to the page of the settings list's filter row,
// at width 450 and the page's height, titled with the row's text. A row
// naming no kind, or no such row, leaves the window as it was. True when the
// row exists.
bool showWindowFilter(qint64 row);

} // namespace Functions
