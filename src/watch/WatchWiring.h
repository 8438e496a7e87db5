#pragma once

namespace Watch {
// Fills the entries the watch folder and the extraction sheet own: the
// preferences switch, the job controller's log, the two toolbar buttons.
void installWatchHooks();
} // namespace Watch
