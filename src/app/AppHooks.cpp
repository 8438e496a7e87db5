#include "app/AppHooks.h"

namespace AppHooks {

void reset()
{
    showWindowAbout = {};
    showWindowPreferences = {};
    showNoFFmpegWindow = {};
    showFFmpegInfoSheet = {};
    showWindowMTI = {};
    AddFiles = {};
    GetFFmpegInfo = {};
    armOpenDocumentTimer = {};
    closeTerminalWindow = {};
    setWindow = {};
    checkContainerSettings = {};
    ScannenBatchfiles = {};
    createDVDISO = {};
    showSettingsListPage = {};
    readyMergePane = {};
    initialiseIMT = {};
    ChangePanel = {};
    extractSubtitles = {};
    watchFolder = {};
}

} // namespace AppHooks
