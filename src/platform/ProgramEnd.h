#pragma once
#include <functional>

// The one place where the program lets go of what its globals own that needs
// the application object (threads, timers, windows, queued work): run once the
// event loop has ended and before the application object is destroyed, by
// main() and by the test programs' main. Steps run in the reverse order of
// adding, so what was set up last goes first. Main thread.
namespace ProgramEnd {

// Adds a step; a step added under a name already there replaces it, so an
// installer that runs twice adds its step once.
void add(const char *name, std::function<void()> step);
// Runs every step once; later calls do nothing.
void run();

} // namespace ProgramEnd
