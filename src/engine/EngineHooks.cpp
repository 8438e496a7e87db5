#include "engine/EngineHooks.h"
#include "engine/JobOptions.h"

#include <array>

EngineHooks &engineHooks()
{
    static EngineHooks hooks;
    return hooks;
}

Hooks::Table engineHookTable()
{
    EngineHooks &h = engineHooks();
    const std::array entries{MORVANE_HOOK(h.redrawBatchList), MORVANE_HOOK(h.redrawSettingsList),
                            MORVANE_HOOK(h.updateStatusDisplay), MORVANE_HOOK(h.setConvertControlRunning),
                            MORVANE_HOOK(h.closeSummaryPopover), MORVANE_HOOK(h.terminalJobStarted),
                            MORVANE_HOOK(h.terminalVisible), MORVANE_HOOK(h.setTerminalText),
                            MORVANE_HOOK(h.showErrorWindow), MORVANE_HOOK(h.notify), MORVANE_HOOK(h.revealFile),
                            MORVANE_HOOK(h.requestAttention), MORVANE_HOOK(h.resetDockIcon),
                            MORVANE_HOOK(h.quitApplication), MORVANE_HOOK(h.shutDown), MORVANE_HOOK(h.goToSleep),
                            MORVANE_HOOK(h.addToMusicLibrary), MORVANE_HOOK(h.appendWatchFolderLog),
                            MORVANE_HOOK(h.saveWatchFolder), MORVANE_HOOK(h.mergePanelProgress),
                            MORVANE_HOOK(h.mergeReset), MORVANE_HOOK(h.discPanelProgress),
                            MORVANE_HOOK(h.imagesPanelProgress), MORVANE_HOOK(h.previewPlaying),
                            MORVANE_HOOK(h.previewEnded)};
    static_assert(std::tuple_size_v<decltype(entries)> * sizeof(std::function<void()>) == sizeof(EngineHooks),
                  "every entry of EngineHooks is listed");
    return {QStringLiteral("EngineHooks"), {entries.begin(), entries.end()}};
}

JobOptions &jobOptions()
{
    static JobOptions options;
    return options;
}
