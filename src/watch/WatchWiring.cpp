#include "watch/WatchWiring.h"

#include "app/AppHooks.h"
#include "engine/EngineHooks.h"
#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "platform/Hooks.h"
#include "prefs/WindowPreferences.h"
#include "watch/WindowExtractSubtitles.h"
#include "watch/WindowWatchFolder.h"

#include <QCheckBox>

namespace Watch {

void installWatchHooks()
{
    Hooks::fill(WindowPreferences::watchFolderSwitched, [](bool on) { WindowWatchFolder::switchWatch(on); });
    Hooks::fill(engineHooks().appendWatchFolderLog, [](const QString &text) { WindowWatchFolder::instance()->appendLog(text); });
    Hooks::fill(engineHooks().saveWatchFolder, [] { WindowWatchFolder::instance()->saveWatchFolder(); });
    Hooks::fill(AppHooks::extractSubtitles, [] { WindowExtractSubtitles::toolbarClick(); });
    Hooks::fill(AppHooks::watchFolder, [] {
        if (!Properties::FFmpegPath.get()) {
            Hooks::call(Neighbours::showNoFFmpegWindow);
            return;
        }
        if (WindowPreferences::instance()->PrefEnableWatchFolder->isChecked()) {
            WindowWatchFolder *w = WindowWatchFolder::instance();
            w->show();
            w->raise();
            return;
        }
        // Where a folder is chosen and watching switched on.
        WindowPreferences::instance()->showWatchFolderPage();
    });
}

} // namespace Watch
