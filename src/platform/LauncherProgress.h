#pragma once

// The progress shown on the application's launcher entry (the dock icon) where a
// desktop listens for com.canonical.Unity.LauncherEntry; elsewhere nothing.
namespace LauncherProgress {
void show(double fraction, int count);  // fraction 0..1, count shown when above 0
void reset();                           // back to the plain icon
}
