#pragma once
#include "codecs/CodecLists.h"

// The video lists of FLV, GIF, MXF, GXF, ASF, RealMedia and AVS, as data on
// the setter engine of CodecSetter.h.
namespace setCodecWindows {

const ListSetter &flvVideo();
const ListSetter &gifVideo();
const ListSetter &mxfVideo();
const ListSetter &gxfVideo();
const ListSetter &asfVideo();
const ListSetter &rmVideo();
const ListSetter &avsVideo();

bool SetFLVSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetGIFSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetMXFSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetGXFSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetASFSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetRMSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetAVSSettingsVideo(const QString &videoCodec, bool rebuild);

} // namespace setCodecWindows

namespace setCodecWindows {

// The audio lists of the same containers, per video codec (the cases of CodecLists.h).
std::span<const AudioCase> flvAudio();
std::span<const AudioCase> mxfAudio();
std::span<const AudioCase> gxfAudio();
std::span<const AudioCase> asfAudio();
std::span<const AudioCase> rmAudio();
std::span<const AudioCase> avsAudio();

bool SetFLVSettingsAudio(const QString &videoCodec);
bool SetMXFSettingsAudio(const QString &videoCodec);
bool SetGXFSettingsAudio(const QString &videoCodec);
bool SetASFSettingsAudio(const QString &videoCodec);
bool SetRMSettingsAudio(const QString &videoCodec);
bool SetAVSSettingsAudio(const QString &videoCodec);

} // namespace setCodecWindows
