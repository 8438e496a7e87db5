#pragma once
#include <QString>

namespace Functions {
// Reads the preset file name + ".prf" (loadMethod 0: the user preset folder;
// 1: the built-in presets) into the selected item and makes it the current
// preset.
bool UserPresets_Load(const QString &name, qint64 loadMethod);
}
