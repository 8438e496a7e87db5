#include "watch/WatchWiring.h"

#include "app/AppHooks.h"
#include "engine/EngineHooks.h"
#include "model/Properties.h"
#include "prefs/WindowPreferences.h"
#include "watch/WindowExtractSubtitles.h"
#include "watch/WindowWatchFolder.h"

#include <QCheckBox>

namespace Watch {

namespace {
template <typename F, typename G>
void fillOnce(F &entry, G &&routine)
{
    if (!entry)
        entry = std::forward<G>(routine);
}
} // namespace

void installWatchHooks()
{
    fillOnce(WindowPreferences::watchFolderSwitched, [](bool on) { WindowWatchFolder::switchWatch(on); });
    fillOnce(engineHooks().appendWatchFolderLog, [](const QString &text) { WindowWatchFolder::instance()->appendLog(text); });
    fillOnce(engineHooks().saveWatchFolder, [] { WindowWatchFolder::instance()->saveWatchFolder(); });
    fillOnce(AppHooks::extractSubtitles, [] { WindowExtractSubtitles::toolbarClick(); });
    fillOnce(AppHooks::watchFolder, [] {
        if (!Properties::FFmpegPath.get()) {
            AppHooks::call(AppHooks::showNoFFmpegWindow);
            return;
        }
        if (WindowPreferences::instance()->PrefEnableWatchFolder->isChecked()) {
            WindowWatchFolder *w = WindowWatchFolder::instance();
            w->show();
            w->raise();
            return;
        }
        // Where a folder is chosen and watching switched on.
        AppHooks::call(AppHooks::showWindowPreferences);
    });
}

} // namespace Watch
