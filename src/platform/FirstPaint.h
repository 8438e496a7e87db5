#pragma once
#include <functional>

class QWidget;

// Runs `work` once, from the event loop, right after `window` has first been
// painted: what the first screen does not show waits until it is on screen.
// A window that is not painted within `latestMs` (hidden behind a first-run
// guide, say) does not hold the work back longer than that.
void afterFirstPaint(QWidget *window, std::function<void()> work, int latestMs = 2000);
