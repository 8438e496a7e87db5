#pragma once
#include "codecs/CodecSetter.h"

// The MP4 and 3GP video lists, as data on the setter engine of CodecSetter.h.
namespace setCodecWindows {

const ListSetter &mp4Video();
const ListSetter &threeGPVideo();

bool SetMP4SettingsVideo(const QString &videoCodec, bool rebuild);
bool SetMP4SettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target);
bool Set3GPSettingsVideo(const QString &videoCodec, bool rebuild);
bool Set3GPSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target);

} // namespace setCodecWindows
