#pragma once
#include "platform/Hooks.h"

#include <QList>
#include <QString>

// Connects the parts of the program at start-up: the application shell's,
// the job controller's, the starters' and the adding-files' entries get the
// routines and windows that own them. Morvane::start runs it once, before the
// main window opens (the window then fills what is still empty).
void installProgramWiring();

namespace ProgramWiring {

// Every hook table of the program, for the start-up check (Hooks::check).
QList<Hooks::Table> hookTables();

// The application is quitting: running jobs are cancelled and their programs
// ended, their partial outputs deleted when the preference says so, and the
// preferences file is written, once per run. Connected to the application's
// aboutToQuit by installProgramWiring.
void applicationQuitting();

// A message to the user as a window-modal box on the main window; returns when
// it is closed.
void showMessage(const QString &text);

} // namespace ProgramWiring
