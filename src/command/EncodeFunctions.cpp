#include "command/EncodeFunctions.h"

namespace EncodeFunctions {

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
