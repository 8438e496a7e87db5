#pragma once
#include "codecs/CodecSetter.h"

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

// The audio lists of the same containers, per video codec. An audio list is
// a ListSetter without rebuild, run only for an item with an audio stream.
const ListSetter &flvAudio();
const ListSetter &mxfAudio();
const ListSetter &gxfAudio();
const ListSetter &asfAudio();
const ListSetter &rmAudio();
const ListSetter &avsAudio();

// Whether the selected item has an output audio stream.
bool selectedHasAudio();
// False when the selected item has no audio stream (nothing changes).
bool runAudioList(const ListSetter &setter, const QString &videoCodec, ControlTarget &target);

bool SetFLVSettingsAudio(const QString &videoCodec);
bool SetMXFSettingsAudio(const QString &videoCodec);
bool SetGXFSettingsAudio(const QString &videoCodec);
bool SetASFSettingsAudio(const QString &videoCodec);
bool SetRMSettingsAudio(const QString &videoCodec);
bool SetAVSSettingsAudio(const QString &videoCodec);

} // namespace setCodecWindows
