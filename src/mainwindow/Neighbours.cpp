#include "mainwindow/Neighbours.h"

namespace Neighbours {

void reset()
{
    startJob = {};
    startEncoding = {};
    AddFiles = {};
    ProcesDroppedFiles = {};
    ProccesDragItem = {};
    populateBatchListbox = {};
    populateSettingsListbox = {};
    updateStatusDisplay = {};
    FadeAndChangePanel = {};
    updateHomeScreen = {};
    RevealInFinder = {};
    RevealNotification = {};
    DrawDockProgress = {};
    CheckUpdate = {};
    Preferences_Load = {};
    settingsWindowVisible = {};
    hideSettingsWindow = {};
    closeSettingsWindow = {};
    advancedPageRow = {};
    setWindow = {};
    Show_Codec_Menu = {};
    PrefMaxBatchThreads = {};
    PrefShowDockIconProgress = {};
    PrefStartEncodingSystemsleeps = {};
    setPrefOutputFolder = {};
    AddFFmpegBinary = {};
    looksLikeFFmpeg = {};
    showInstallGuide = {};
    previewVisible = {};
    trimmingVisible = {};
    showNoFFmpegWindow = {};
    showUpgradeOffer = {};
    installToolbar = {};
    makePane = {};
    paintSettingsButton = {};
    settingsButtonAction = {};
}

} // namespace Neighbours
