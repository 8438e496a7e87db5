#pragma once
#include "codecs/CodecSetter.h"

// Video page adjustments for the two codecs whose valid settings follow the
// picture format. The Video page's size and rate handlers run them first.
namespace setCodecWindows {

// DNxHD: constant quality off, the "Manual" bitrate preset, then the bitrate
// rows and interlaced DCT of the selected size and rate rows (HD720, HD1080 by
// index); a size or rate index outside the table leaves those two alone. True.
bool setDNxHDOptions();
bool setDNxHDOptions(ControlTarget &target);

// DV: the frame rates and pixel format of the selected "720x576 (PAL)" or
// "720x480 (NTSC)" size; any other size changes nothing. True.
bool setDVVIDEOSettings();
bool setDVVIDEOSettings(ControlTarget &target);

} // namespace setCodecWindows
