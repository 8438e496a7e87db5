#pragma once

namespace Prefs {

// Fills the entries whose routines live with the dialogs beside the
// preferences window (install guide, About).
void installPrefsHooks();

} // namespace Prefs
