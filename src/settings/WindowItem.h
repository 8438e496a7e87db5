#pragma once
#include <QtGlobal>

#include <memory>

class batchObject;

// The item the settings window shows. Every loader binds the item it reads
// and every page handler writes into that item, so a selection that moved
// without a reload can never make the window edit an item it does not show.
// The binding is weak: an item taken out of the batch list is nobody's.
namespace WindowItem {

// The batch list's item at `index`, bound as the window's item; null (and the
// binding kept) when there is no such item.
std::shared_ptr<batchObject> bindAt(qint64 index);

// The bound item while it is still in the batch list, else null.
std::shared_ptr<batchObject> bound();

// What the handlers write into: the bound item; null once it has left the
// list; the selected item when nothing was ever bound.
std::shared_ptr<batchObject> current();

// Before the window leaves its item (another selection, a close, the quit):
// the shown page's edits that wait for the close go into the bound item. A
// write that fails is shown, unless `quiet`, and gives false; the window's
// values then stay. Nothing happens while the window is hidden.
bool commitPendingEdits(bool quiet = false);

} // namespace WindowItem
