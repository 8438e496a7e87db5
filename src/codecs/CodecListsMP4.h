#pragma once
#include "codecs/CodecLists.h"

// The MP4 and 3GP video and audio lists, as data on the setter engine of CodecSetter.h.
namespace setCodecWindows {

const ListSetter &mp4Video();
const ListSetter &threeGPVideo();

bool SetMP4SettingsVideo(const QString &videoCodec, bool rebuild);
bool SetMP4SettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target);
bool Set3GPSettingsVideo(const QString &videoCodec, bool rebuild);
bool Set3GPSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target);

std::span<const AudioCase> mp4Audio();
std::span<const AudioCase> threeGPAudio();
bool SetMP4SettingsAudio(const QString &videoCodec);
bool SetMP4SettingsAudio(const QString &videoCodec, ControlTarget &target);
bool Set3GPSettingsAudio(const QString &videoCodec);
bool Set3GPSettingsAudio(const QString &videoCodec, ControlTarget &target);

} // namespace setCodecWindows
