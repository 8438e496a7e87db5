#include "engine/EngineHooks.h"
#include "engine/JobOptions.h"

EngineHooks &engineHooks()
{
    static EngineHooks hooks;
    return hooks;
}

Hooks::Table engineHookTable()
{
    EngineHooks &h = engineHooks();
    return Hooks::structTable<EngineHooks>(
        QStringLiteral("EngineHooks"),
        std::array{MORVANE_HOOK(h.redrawBatchList), MORVANE_HOOK(h.redrawSettingsList),
                   MORVANE_HOOK(h.updateStatusDisplay), MORVANE_HOOK(h.jobSlotFreed),
                   MORVANE_HOOK(h.setConvertControlRunning),
                   MORVANE_HOOK(h.closeSummaryPopover), MORVANE_HOOK(h.terminalJobStarted),
                   MORVANE_HOOK(h.terminalVisible), MORVANE_HOOK(h.setTerminalText), MORVANE_HOOK(h.showErrorWindow),
                   MORVANE_HOOK(h.notify), MORVANE_HOOK(h.revealFile), MORVANE_HOOK(h.requestAttention),
                   MORVANE_HOOK(h.resetDockIcon), MORVANE_HOOK(h.quitApplication), MORVANE_HOOK(h.shutDown),
                   MORVANE_HOOK(h.goToSleep), MORVANE_HOOK(h.addToMusicLibrary), MORVANE_HOOK(h.appendWatchFolderLog),
                   MORVANE_HOOK(h.saveWatchFolder), MORVANE_HOOK(h.mergePanelProgress), MORVANE_HOOK(h.mergeReset),
                   MORVANE_HOOK(h.discPanelProgress), MORVANE_HOOK(h.imagesPanelProgress), MORVANE_HOOK(h.imageSourceEnd), MORVANE_HOOK(h.discPanelLeft), MORVANE_HOOK(h.burnOffer), MORVANE_HOOK(h.imagesPanelEnded),
                   MORVANE_HOOK(h.previewPlaying), MORVANE_HOOK(h.previewEnded)});
}

JobOptions &jobOptions()
{
    static JobOptions options;
    return options;
}
