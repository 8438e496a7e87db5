#pragma once
#include "codecs/CodecSetter.h"

#include <span>

// The MKV and AVI video lists and the audio lists of MOV, MKV and AVI, as
// data on the setter engine of CodecSetter.h.
namespace setCodecWindows {

// What an audio case resets on the advanced pages before its lists.
enum class AudioReset { None, LoopOff, MotionEstimation };

// One line of an audio table: for a video codec, the Audio page's four lists
// and their default rows ("|"-separated rows as in Step::text).
struct AudioCase {
    const char *codec;
    AudioReset reset;
    const char *codecs;
    int codecRow;
    const char *rates;
    int rateRow;
    const char *bitrates;
    int bitrateRow;
    bool enableBitrate;
    const char *channels;
    int channelRow;
};

// Whether the selected item has an output audio stream.
bool hasAudio();

// The steps of one case: audio sync "Only on start", the reset, then codec,
// sample rate, bitrate (enabled when asked) and channels.
Steps audioSteps(const AudioCase &c);

// False when the selected item has no audio stream (nothing changes); else
// the first case whose codec equals `codec` (letter case ignored) runs, and
// True unless a step failed.
bool runAudioCases(std::span<const AudioCase> cases, const QString &codec, ControlTarget &target);

std::span<const AudioCase> movAudio();
std::span<const AudioCase> mkvAudio();
std::span<const AudioCase> aviAudio();
const ListSetter &mkvVideo();
const ListSetter &aviVideo();

bool SetMOVSettingsAudio(const QString &videoCodec);
bool SetMOVSettingsAudio(const QString &videoCodec, ControlTarget &target);
bool SetMKVSettingsAudio(const QString &videoCodec);
bool SetMKVSettingsAudio(const QString &videoCodec, ControlTarget &target);
bool SetAVISettingsAudio(const QString &videoCodec);
bool SetAVISettingsAudio(const QString &videoCodec, ControlTarget &target);
bool SetMKVSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetMKVSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target);
bool SetAVISettingsVideo(const QString &videoCodec, bool rebuild);
bool SetAVISettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target);

} // namespace setCodecWindows
