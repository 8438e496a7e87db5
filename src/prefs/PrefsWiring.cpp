#include "prefs/PrefsWiring.h"

#include "app/AppHooks.h"
#include "mainwindow/Neighbours.h"
#include "prefs/WindowAbout.h"
#include "prefs/WindowHowToInstall.h"

#include <QCoreApplication>
#include <QTimer>

namespace Prefs {

void installPrefsHooks()
{
    Hooks::fill(Neighbours::showInstallGuide, [] {
        WindowHowToInstall guide;
        guide.exec();
        // The guide runs before the main loop: a quit that ended the guide's
        // own loop is asked for again once the main loop runs.
        if (!guide.dismissed())
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    });
    Hooks::fill(AppHooks::showWindowAbout, [] {
        WindowAbout *w = WindowAbout::instance();
        w->show();
        w->raise();
        w->activateWindow();
    });
}

} // namespace Prefs
