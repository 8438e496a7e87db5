#pragma once
#include "codecs/CodecLists.h"

// The MPEG TS video list, as data on the setter engine of CodecSetter.h.
namespace setCodecWindows {

const ListSetter &mpegTSVideo();
bool SetMPEGTSSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetMPEGTSSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target);

} // namespace setCodecWindows
