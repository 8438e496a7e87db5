#include "command/EncodeFunctions.h"
#include "command/SubtitleExtraction.h"

namespace EncodeFunctions {

Hooks::Table hookTable()
{
    return {QStringLiteral("EncodeFunctions"),
            {MORVANE_HOOK(overwriteExistingAudioFiles), MORVANE_HOOK(alertHook), MORVANE_HOOK(extractionWaitFactory)}};
}

void clearScratchState()
{
    for (QString *text : {&ExtraInputFiles, &preOptionSection, &TrimSSValue, &TrimTValue, &videoSection,
                          &ScreenSizeBuffer, &ScreenAspectRatioBuffer, &SubtitleHardBurningFilterText,
                          &OverlayHardburningSubtitles, &AudioSeperateFileText, &FramePackSecondInputFile, &buildRefusal})
        text->clear();
    isOverlayHardburningSubtitles = false;
    isVideoPassthru = false;
    useCRF = false;
}

void refuseBuild(const QString &why)
{
    if (buildRefusal.isEmpty())
        buildRefusal = why;
}

} // namespace EncodeFunctions
