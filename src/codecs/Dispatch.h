#pragma once
#include <QString>

// Makes the settings window follow the selected item's container: that
// container's list setters, then the settings list and the page loaders.
namespace setCodecWindows {

// Mode 0: a container or preset was just chosen, the audio list follows the
// container's default codec; any other mode: the item's own video codec.
// Always false. Nothing runs when no item is selected, or when the edits the
// window holds for its previous item could not be kept (leaveShownItem).
bool setWindow(const QString &container, qint64 mode);

// The audio half of setWindow, for an item that has just been given its
// first audio stream: the container's audio setter, the settings list and the
// Audio page loader on stream 0. Always false.
bool setAudio(const QString &container, qint64 mode);

// The settings list and all page loaders, each on the selected item (its
// first audio, subtitle and filter entry), under the load guard.
void reloadPanes();

// Before the window follows another selection: the shown item's waiting
// edits are committed, then the window is bound to the selected item. False,
// with the window left on its item, when the commit failed.
bool leaveShownItem();

} // namespace setCodecWindows
