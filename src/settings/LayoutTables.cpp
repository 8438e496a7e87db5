#include "settings/LayoutRow.h"

namespace SettingsLayout {

std::span<const std::span<const LayoutRow>> allTables()
{
    static const std::span<const LayoutRow> tables[] = {
        layoutRows1(),
        layoutRows2(),
        layoutRows3(),
        layoutRowsAdvanced(),
        layoutRows5(),
        layoutRows6(),
        layoutRows7(),
    };
    return tables;
}

} // namespace SettingsLayout
