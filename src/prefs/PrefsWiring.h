#pragma once

namespace Prefs {

// Fills the entries whose routines live with the preferences window and its
// dialogs (executables, install guide, About, the save-preset sheet).
void installPrefsHooks();

} // namespace Prefs
