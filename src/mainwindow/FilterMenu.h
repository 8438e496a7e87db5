#pragma once
#include <QString>

// The settings pane's add-filter menu and the guards other add buttons share.
namespace Functions {

// Pops the menu up below the add-filter button and carries out the choice for
// the selected item. The position arguments are the click's; the menu places
// itself.
void showMenu(qint64 x, qint64 y);

// Carries out the menu item menuText for the selected item: the guards, the
// new filter (or two, after a stabilisation filter) with its starting values
// at the end of the chain, and a rebuilt settings list. False when nothing was
// added (refused, no selection, or not a kind's item).
bool addFilterFromMenu(const QString &menuText);

// True when the selected item already shows name: "Video", "Chapters" and
// "Metadata" are looked up in the item's records, any other name as a
// substring of its settings rows ("Draw Text" is never refused). With
// showMessage, says name + " is already added.".
bool checkIfAlreadyAdded(const QString &name, bool showMessage);

// True, after telling the user, when item's video record copies the video.
// An item without a video record is not passed through.
bool checkPassThruForVideoFilter(qint64 item);

} // namespace Functions
