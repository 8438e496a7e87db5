#include "prefs/PrefsWiring.h"

#include "app/AppHooks.h"
#include "mainwindow/Neighbours.h"
#include "prefs/WindowAbout.h"
#include "prefs/WindowHowToInstall.h"

namespace Prefs {

void installPrefsHooks()
{
    Hooks::fill(Neighbours::showInstallGuide, [] {
        WindowHowToInstall guide;
        guide.exec();
    });
    Hooks::fill(AppHooks::showWindowAbout, [] {
        WindowAbout *w = WindowAbout::instance();
        w->show();
        w->raise();
        w->activateWindow();
    });
}

} // namespace Prefs
