#pragma once
#include "codecs/CodecLists.h"

// The MPEG video and audio lists, as data on the setter engine of CodecSetter.h.
namespace setCodecWindows {

const ListSetter &mpegVideo();
std::span<const AudioCase> mpegAudio();

bool SetMPEGSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetMPEGSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target);
bool SetMPEGSettingsAudio(const QString &videoCodec);
bool SetMPEGSettingsAudio(const QString &videoCodec, ControlTarget &target);

} // namespace setCodecWindows
