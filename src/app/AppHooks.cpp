#include "app/AppHooks.h"

namespace AppHooks {

Hooks::Table table()
{
    return {QStringLiteral("AppHooks"),
            {MORVANE_HOOK(showWindowAbout), MORVANE_HOOK(showWindowPreferences), MORVANE_HOOK(showFFmpegInfoSheet),
             MORVANE_HOOK(showWindowMTI), MORVANE_HOOK(GetFFmpegInfo), MORVANE_HOOK(armOpenDocumentTimer),
             MORVANE_HOOK(closeTerminalWindow), MORVANE_HOOK(checkContainerSettings), MORVANE_HOOK(ScannenBatchfiles),
             MORVANE_HOOK(createDVDISO), MORVANE_HOOK(showSettingsListPage), MORVANE_HOOK(readyMergePane),
             MORVANE_HOOK(initialiseIMT), MORVANE_HOOK(ChangePanel), MORVANE_HOOK(selectSettingsRow),
             MORVANE_HOOK(setSettingsControl), MORVANE_HOOK(extractSubtitles),
             MORVANE_HOOK(watchFolder)}};
}

void reset() { Hooks::clear(table()); }

} // namespace AppHooks
