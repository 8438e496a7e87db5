#pragma once
#include "codecs/CodecLists.h"

// The MPEG TS and AVCHD lists, as data on the setter engine of CodecSetter.h.
namespace setCodecWindows {

const ListSetter &mpegTSVideo();
bool SetMPEGTSSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetMPEGTSSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target);
std::span<const AudioCase> mpegTSAudio();
bool SetMPEGTSSettingsAudio(const QString &videoCodec);
bool SetMPEGTSSettingsAudio(const QString &videoCodec, ControlTarget &target);

const ListSetter &avchdVideo();
std::span<const AudioCase> avchdAudio();
bool SetAVCHDSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetAVCHDSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target);
bool SetAVCHDSettingsAudio(const QString &videoCodec);
bool SetAVCHDSettingsAudio(const QString &videoCodec, ControlTarget &target);

} // namespace setCodecWindows
