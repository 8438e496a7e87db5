#include "presets/Presets.h"

// Preset sections whose readers and writers are not part of the program yet: the
// readers leave the item alone and the writers add no line.
namespace Functions {
bool UserPresets_Load_AdvancedOptions(const QString &) { return true; }
bool UserPresets_Load_FiltersOptions(const QString &) { return true; }
QString UserPresets_Save_AdvancedOptions(qint64) { return {}; }
QString UserPresets_Save_FilterOptions(qint64) { return {}; }
} // namespace Functions
