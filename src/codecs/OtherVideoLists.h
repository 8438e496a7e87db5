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
