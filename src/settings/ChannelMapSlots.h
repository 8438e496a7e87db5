#pragma once
#include <QStringList>

class WindowSettings;

// The Channel Mapping page: eight output slots (front, mid and back rows of
// left, centre and right; no back centre), each a popup of the source's
// channels over a label naming the output channel.
namespace ChannelMapSlots {

inline constexpr int kSlots = 8;    // FL FC FR ML MC MR BL BR
inline constexpr int kLayouts = 24; // rows of Convert_FilterChannelMapLayout

// The slot's popup, label and field, in slot order.
const char *slotPopup(int slot);
const char *slotLabel(int slot);

// The caption of a slot in a layout row; null when the layout hides the slot
// (and for a row or slot out of range).
const char *caption(int layout, int slot);

// The source channel names of an audio stream's description line, in the
// stream's channel order: the last layout token found in it decides
// ("Stream #0:1: Audio: aac, 48000 Hz, 5.1, fltp" -> "Front Left", ...).
QStringList sourceChannels(const QString &streamText);

// Refills every slot popup with the channels of the Audio page's stream and
// selects the source's first channel in each, its second in front right.
// Selections raise the slots' handlers like a user's choice.
bool setChannelMappingDropDownMenus(WindowSettings &window);

// Shows the slots of a layout row with their captions (none for a row out of
// range), refills the slot popups and sets each back to its field of the
// selected filter; stores nothing itself.
void showLayout(WindowSettings &window, int layout);

} // namespace ChannelMapSlots
