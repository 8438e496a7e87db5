#include "mainwindow/Neighbours.h"

namespace Neighbours {

Hooks::Table table()
{
    return {QStringLiteral("Neighbours"),
            {MORVANE_HOOK(startJob), MORVANE_HOOK(AddFiles), MORVANE_HOOK(ProcesDroppedFiles),
             MORVANE_HOOK(ProccesDragItem), MORVANE_HOOK(populateBatchListbox), MORVANE_HOOK(populateSettingsListbox),
             MORVANE_HOOK(updateStatusDisplay), MORVANE_HOOK(FadeAndChangePanel), MORVANE_HOOK(updateHomeScreen),
             MORVANE_HOOK(RevealInFinder), MORVANE_HOOK(RevealNotification), MORVANE_HOOK(DrawDockProgress),
             MORVANE_HOOK(CheckUpdate), MORVANE_HOOK(Preferences_Load), MORVANE_HOOK(settingsWindowVisible),
             MORVANE_HOOK(hideSettingsWindow), MORVANE_HOOK(closeSettingsWindow), MORVANE_HOOK(advancedPageRow),
             MORVANE_HOOK(setWindow), MORVANE_HOOK(setWindowAudioOnly), MORVANE_HOOK(setAudio),
             MORVANE_HOOK(Show_Codec_Menu), MORVANE_HOOK(UserPresets_Load),
             MORVANE_HOOK(runVideoSetter), MORVANE_HOOK(runAudioSetter), MORVANE_HOOK(runAudioOnly), MORVANE_HOOK(PrefMaxBatchThreads),
             MORVANE_HOOK(PrefShowDockIconProgress), MORVANE_HOOK(PrefStartEncodingSystemsleeps),
             MORVANE_HOOK(setPrefOutputFolder), MORVANE_HOOK(AddFFmpegBinary), MORVANE_HOOK(looksLikeFFmpeg), MORVANE_HOOK(showInstallGuide),
             MORVANE_HOOK(previewVisible), MORVANE_HOOK(trimmingVisible), MORVANE_HOOK(raisePreviewAndTrimming), MORVANE_HOOK(showNoFFmpegWindow),
             MORVANE_HOOK(showUpgradeOffer), MORVANE_HOOK(installToolbar), MORVANE_HOOK(makePane),
             MORVANE_HOOK(paintSettingsButton), MORVANE_HOOK(settingsButtonAction),
             MORVANE_HOOK(showPreview), MORVANE_HOOK(showSaveUserPreset), MORVANE_HOOK(showMenuSubtitles),
             MORVANE_HOOK(showFilterMenu), MORVANE_HOOK(initialiseTrimming), MORVANE_HOOK(showTrimming)}};
}

void reset() { Hooks::clear(table()); }

} // namespace Neighbours
