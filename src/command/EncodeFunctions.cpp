#include "command/EncodeFunctions.h"

namespace EncodeFunctions {

void clearScratchState()
{
    for (QString *text : {&ExtraInputFiles, &preOptionSection, &TrimSSValue, &TrimTValue, &videoSection,
                          &ScreenSizeBuffer, &ScreenAspectRatioBuffer, &SubtitleHardBurningFilterText,
                          &OverlayHardburningSubtitles, &AudioSeperateFileText, &FramePackSecondInputFile})
        text->clear();
    isOverlayHardburningSubtitles = false;
    isVideoPassthru = false;
    useCRF = false;
}

} // namespace EncodeFunctions
