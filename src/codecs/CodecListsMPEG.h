#pragma once
#include "codecs/CodecLists.h"

// The MPEG, MPEG PS and VOB video and audio lists, as data on the setter engine of CodecSetter.h.
namespace setCodecWindows {

const ListSetter &mpegVideo();
std::span<const AudioCase> mpegAudio();

bool SetMPEGSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetMPEGSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target);
bool SetMPEGSettingsAudio(const QString &videoCodec);
bool SetMPEGSettingsAudio(const QString &videoCodec, ControlTarget &target);

const ListSetter &mpegPSVideo();
std::span<const AudioCase> mpegPSAudio();
bool SetMPEGPSSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetMPEGPSSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target);
bool SetMPEGPSSettingsAudio(const QString &videoCodec);
bool SetMPEGPSSettingsAudio(const QString &videoCodec, ControlTarget &target);

const ListSetter &vobVideo();
std::span<const AudioCase> vobAudio();
bool SetVOBSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetVOBSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target);
bool SetVOBSettingsAudio(const QString &videoCodec);
bool SetVOBSettingsAudio(const QString &videoCodec, ControlTarget &target);

} // namespace setCodecWindows
