#pragma once

class QWidget;

// Every other top-level window belongs to the main window: on X11 a window
// without a transient parent is tied to Qt's hidden leader window, and the
// window manager lets the main window cover it after a click.
namespace DesktopWindows {

// Starts the application-wide rules (once): the window rule below, and a
// click on a control that cannot be edited takes the keyboard focus from the
// field that has it, so typing never lands in a field other than the one clicked.
void install();

// The window every other one is shown above (install() included). From then
// on each top-level window without a parent widget (tool
// windows, panels, sheets, message boxes) is, as it is shown, made transient
// for the main window (a plain window becomes a dialog-type one, the only
// types X11 gives a transient parent), put on the main window's screen, and
// moved inside that screen's free area.
void setMainWindow(QWidget *main);
QWidget *mainWindow();

// The move done at show: a window without a position of its own is centred
// over the main window first; then its frame (a title bar allowed for while it
// is not known) is kept inside the free area of the main window's screen.
void placeOnMainScreen(QWidget *w);

} // namespace DesktopWindows
