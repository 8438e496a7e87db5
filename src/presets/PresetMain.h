#pragma once
#include "model/batchObject.h"

#include <variant>
#include <vector>

// The main section of a preset, in file order: the item's own keys, the general
// record's keys (found through the general field table by key name), the four
// menu positions the writer always stores as constants, and the place of the
// metadata count.
namespace PresetTables {

using ItemMember = std::variant<QString batchObject::*, qint64 batchObject::*, bool batchObject::*>;

struct MainRow
{
    enum class Source { Item, General, Fixed, MetadataCount };
    const char *name;
    Source source;
    ItemMember member{};   // Item and Fixed: the item's field
    qint64 fixedValue = 0; // Fixed: what the writer stores
};

const std::vector<MainRow> &mainRows();

} // namespace PresetTables
