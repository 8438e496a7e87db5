#pragma once
#include <QtGlobal>

// The main window's outer frame: the faded page switch, the home-screen layout
// and the system's scroll-bar setting.
namespace Functions {

// Fades the outer page panel out and shows the page 500 ms later, fading in.
void FadeAndChangePanel(qint64 page);

// Places the drop square and the first-run canvases on the window's size.
void updateHomeScreen();

// True when the system shows scroll bars always (not as transient overlays).
bool checkScrollbarsAllways();

} // namespace Functions
