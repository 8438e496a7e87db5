#pragma once
#include "model/batchObject.h"

#include <variant>
#include <vector>

// One of the item fields that pasting settings and the default template carry
// by value.
struct SettingsField
{
    const char *name;
    std::variant<QString batchObject::*, qint64 batchObject::*, bool batchObject::*> member;
};

namespace Functions {

// The settings fields in copy order.
const std::vector<SettingsField> &settingsFields();

// Gives the item at `target` the settings and record copies of the item at
// `source` (both indexes into Properties::batchList; they may be equal).
// Returns false and changes nothing when an index names no item or the target's
// job is running.
bool cloneBatchList(qint64 source, qint64 target);

// Replaces Properties::DefaultBatchSettings with a new template holding copies of
// the item's settings. False, and the old template kept, for a null item.
bool cloneBatchListtoDefaultObject(const std::shared_ptr<batchObject> &item);

// Copies the template's settings onto the item. False, and nothing changed, when
// there is no template or no item.
bool cloneDefaulttoBatchObject(const std::shared_ptr<batchObject> &item);

// The merge and disc-image panes prepare item 0 for their job. Its settings
// and records as they were before are kept here (one item at a time) and put
// back whole when the pane is left without a job; a started job forgets them.
void keepPaneSettings(const std::shared_ptr<batchObject> &item);
void forgetPaneSettings();
// True when an item got its kept settings back (it must exist and not convert).
bool putBackPaneSettings();

} // namespace Functions
