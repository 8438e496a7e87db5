#include "codecs/CodecLists.h"
#include "codecs/OtherVideoLists.h"

#include "model/Properties.h"
#include "model/batchObject.h"
#include "settings/WindowSettings.h"

// The Audio page's lists per video codec of FLV, MXF, GXF, ASF, RealMedia and AVS.
namespace setCodecWindows {

namespace {

constexpr AudioReset N = AudioReset::None;
constexpr AudioReset Loop = AudioReset::LoopOff;

constexpr const char *kRates = "=samplerates";
constexpr const char *kRates96 = "=samplerates96";
constexpr const char *kBitrates = "=audiobitrates";
constexpr const char *kChannels = "=channels";

constexpr const char *kFlvFull = "PassThru|AAC|AC3|EAC3|PCM_S16LE|PCM_S24LE|DTS";
constexpr const char *kFlvScreen = "PassThru|AAC|MP3";
constexpr const char *kFlvSorenson = "PassThru|AAC|MP3|PCM_S16LE|ADPCM_SWF|SPEEX";
constexpr const char *kMxfFull = "PassThru|AC3|PCM_S16LE|PCM_S24LE|PCM_S32LE";
constexpr const char *kGxf = "PassThru|PCM_S16LE|PCM_S24LE";
constexpr const char *kMonoOnly = "@Resolution_Original|Mono";
constexpr const char *kWma = "PassThru|WMAV2|WMAV1";
constexpr const char *kWmaBitrates =
    "@Resolution_Original|64kbit/s|96kbit/s|128kbit/s|160kbit/s|192kbit/s|256kbit/s|320kbit/s|384kbit/s|448kbit/s|"
    "512kbit/s";
constexpr const char *kWmaChannels = "@Resolution_Original|Mono|Stereo";
constexpr const char *kAacAc3 = "PassThru|AAC|AC3";
constexpr const char *kReal = "PassThru|AC3|RA_144";

bool onWindow(std::span<const AudioCase> cases, const QString &codec)
{
    WindowTarget target(*WindowSettings::instance());
    return runAudioCases(cases, codec, target);
}

} // namespace

#define MORVANE_AUDIO_LIST(getter, setterName, ...)                                                               \
    std::span<const AudioCase> getter()                                                                            \
    {                                                                                                              \
        static const AudioCase cases[] = {__VA_ARGS__};                                                            \
        return cases;                                                                                              \
    }                                                                                                              \
    bool setterName(const QString &videoCodec) { return onWindow(getter(), videoCodec); }

MORVANE_AUDIO_LIST(flvAudio, SetFLVSettingsAudio,
                   {"PassThru", Loop, kFlvFull, 1, kRates, 0, kBitrates, 0, false, kChannels, 0},
                   {"H264", Loop, kFlvFull, 1, kRates, 0, kBitrates, 0, false, kChannels, 0},
                   {"SCREEN VIDEO", Loop, kFlvScreen, 1, kRates96, 0, kBitrates, 0, false, kChannels, 0},
                   {"SCREEN VIDEO 2", Loop, kFlvScreen, 1, kRates96, 0, kBitrates, 0, false, kChannels, 0},
                   {"SORENSON", Loop, kFlvSorenson, 1, kRates, 0, kBitrates, 0, false, kChannels, 0})
MORVANE_AUDIO_LIST(mxfAudio, SetMXFSettingsAudio,
                   {"PassThru", Loop, kMxfFull, 2, kRates, 4, kBitrates, 0, false, kChannels, 0},
                   {"MPEG2VIDEO", N, "PassThru|AC3|PCM_S16LE|PCM_S24LE", 2, kRates, 4, kBitrates, 0, true, kChannels, 0},
                   {"DNxHD", Loop, kMxfFull, 2, kRates, 4, kBitrates, 0, false, kChannels, 0})
MORVANE_AUDIO_LIST(gxfAudio, SetGXFSettingsAudio,
                   {"PassThru", N, kGxf, 1, kRates, 4, kBitrates, 0, true, kMonoOnly, 1},
                   {"MPEG2VIDEO", N, kGxf, 1, kRates, 4, kBitrates, 0, true, kMonoOnly, 1},
                   {"DVVIDEO", Loop, kGxf, 1, kRates, 4, kBitrates, 0, false, kMonoOnly, 0})
MORVANE_AUDIO_LIST(asfAudio, SetASFSettingsAudio,
                   {"PassThru", N, kWma, 1, kRates96, 0, kWmaBitrates, 0, false, kWmaChannels, 2},
                   {"WMV2", N, kWma, 1, kRates96, 0, kWmaBitrates, 0, false, kWmaChannels, 2},
                   {"WMV1", N, kWma, 2, kRates96, 0, kWmaBitrates, 0, false, kWmaChannels, 2},
                   {"MPEG2VIDEO", N, "PassThru|PCM_S16LE|AC3|DTS|MP2", 2, kRates, 0, kBitrates, 0, true, kChannels, 0})
MORVANE_AUDIO_LIST(rmAudio, SetRMSettingsAudio,
                   {"RV20", N, kReal, 1, kRates96, 0, kBitrates, 0, true, kChannels, 0},
                   {"RV10", N, kReal, 1, kRates96, 0, kBitrates, 0, true, kChannels, 0})
MORVANE_AUDIO_LIST(avsAudio, SetAVSSettingsAudio,
                   {"PassThru", N, kAacAc3, 1, kRates96, 0, kBitrates, 0, true, kChannels, 0},
                   {"AVS", N, kAacAc3, 1, kRates96, 0, kBitrates, 0, true, kChannels, 0})

#undef MORVANE_AUDIO_LIST

} // namespace setCodecWindows
