#pragma once
#include "codecs/CodecLists.h"

// The WebM and OGG video and audio lists, as data on the setter engine of CodecSetter.h.
namespace setCodecWindows {

const ListSetter &webmVideo();
std::span<const AudioCase> webmAudio();
bool SetWEBMSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetWEBMSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target);
bool SetWEBMSettingsAudio(const QString &videoCodec);
bool SetWEBMSettingsAudio(const QString &videoCodec, ControlTarget &target);

const ListSetter &oggVideo();
std::span<const AudioCase> oggAudio();
bool SetOGGSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetOGGSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target);
bool SetOGGSettingsAudio(const QString &videoCodec);
bool SetOGGSettingsAudio(const QString &videoCodec, ControlTarget &target);

} // namespace setCodecWindows
