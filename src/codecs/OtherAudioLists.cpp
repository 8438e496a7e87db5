#include "codecs/OtherVideoLists.h"

#include "model/Properties.h"
#include "model/batchObject.h"
#include "settings/WindowSettings.h"

// The Audio page's lists per video codec of FLV, MXF, GXF, ASF, RealMedia and AVS.
namespace setCodecWindows {

namespace {

// One audio case: the lists of the Audio page and their default rows.
struct AudioRow {
    const char *codec;
    bool loopOff;  // the loop filter is cleared after the sync mode
    const char *codecs;
    int codecRow;
    const char *rates;
    int rateRow;
    const char *bitrates;
    bool enableBitrate;
    const char *channels;
    int channelRow;
};

ListSetter make(std::initializer_list<AudioRow> cases)
{
    ListSetter s;
    for (const AudioRow &c : cases) {
        Steps steps{select("Convert_AudioSync", 1)};
        if (c.loopOff)
            steps.push_back(check("Convert_AdvancedLoop", false));
        steps.insert(steps.end(), {rows("Convert_AudioCodec", c.codecs), select("Convert_AudioCodec", c.codecRow),
                                   rows("Convert_AudioSampleRate", c.rates), select("Convert_AudioSampleRate", c.rateRow),
                                   rows("Convert_AudioBitrate", c.bitrates), select("Convert_AudioBitrate", 0)});
        if (c.enableBitrate)
            steps.push_back(enabled("Convert_AudioBitrate", true));
        steps.insert(steps.end(), {rows("Convert_AudioChannels", c.channels), select("Convert_AudioChannels", c.channelRow)});
        s.entries.push_back({c.codec, std::move(steps)});
    }
    return s;
}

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

bool runOnWindow(const ListSetter &setter, const QString &codec)
{
    WindowTarget target(*WindowSettings::instance());
    return runAudioList(setter, codec, target);
}

} // namespace

bool selectedHasAudio()
{
    const qint64 i = Properties::selectedBatch;
    return i >= 0 && i < Properties::batchList.size() && Properties::batchList.at(i)
           && !Properties::batchList.at(i)->EncodeAudioStreamsObjects.isEmpty();
}

bool runAudioList(const ListSetter &setter, const QString &videoCodec, ControlTarget &target)
{
    return selectedHasAudio() && runListSetter(setter, videoCodec, false, target);
}

#define MORVANE_AUDIO_LIST(getter, setterName, ...)                                                               \
    const ListSetter &getter()                                                                                     \
    {                                                                                                              \
        static const ListSetter s = make({__VA_ARGS__});                                                           \
        return s;                                                                                                  \
    }                                                                                                              \
    bool setterName(const QString &videoCodec) { return runOnWindow(getter(), videoCodec); }

MORVANE_AUDIO_LIST(flvAudio, SetFLVSettingsAudio,
                   {"PassThru", true, kFlvFull, 1, kRates, 0, kBitrates, false, kChannels, 0},
                   {"H264", true, kFlvFull, 1, kRates, 0, kBitrates, false, kChannels, 0},
                   {"SCREEN VIDEO", true, kFlvScreen, 1, kRates96, 0, kBitrates, false, kChannels, 0},
                   {"SCREEN VIDEO 2", true, kFlvScreen, 1, kRates96, 0, kBitrates, false, kChannels, 0},
                   {"SORENSON", true, kFlvSorenson, 1, kRates, 0, kBitrates, false, kChannels, 0})
MORVANE_AUDIO_LIST(mxfAudio, SetMXFSettingsAudio,
                   {"PassThru", true, kMxfFull, 2, kRates, 4, kBitrates, false, kChannels, 0},
                   {"MPEG2VIDEO", false, "PassThru|AC3|PCM_S16LE|PCM_S24LE", 2, kRates, 4, kBitrates, true, kChannels, 0},
                   {"DNxHD", true, kMxfFull, 2, kRates, 4, kBitrates, false, kChannels, 0})
MORVANE_AUDIO_LIST(gxfAudio, SetGXFSettingsAudio,
                   {"PassThru", false, kGxf, 1, kRates, 4, kBitrates, true, kMonoOnly, 1},
                   {"MPEG2VIDEO", false, kGxf, 1, kRates, 4, kBitrates, true, kMonoOnly, 1},
                   {"DVVIDEO", true, kGxf, 1, kRates, 4, kBitrates, false, kMonoOnly, 0})
MORVANE_AUDIO_LIST(asfAudio, SetASFSettingsAudio,
                   {"PassThru", false, kWma, 1, kRates96, 0, kWmaBitrates, false, kWmaChannels, 2},
                   {"WMV2", false, kWma, 1, kRates96, 0, kWmaBitrates, false, kWmaChannels, 2},
                   {"WMV1", false, kWma, 2, kRates96, 0, kWmaBitrates, false, kWmaChannels, 2},
                   {"MPEG2VIDEO", false, "PassThru|PCM_S16LE|AC3|DTS|MP2", 2, kRates, 0, kBitrates, true, kChannels, 0})
MORVANE_AUDIO_LIST(rmAudio, SetRMSettingsAudio,
                   {"RV20", false, kReal, 1, kRates96, 0, kBitrates, true, kChannels, 0},
                   {"RV10", false, kReal, 1, kRates96, 0, kBitrates, true, kChannels, 0})
MORVANE_AUDIO_LIST(avsAudio, SetAVSSettingsAudio,
                   {"PassThru", false, kAacAc3, 1, kRates96, 0, kBitrates, true, kChannels, 0},
                   {"AVS", false, kAacAc3, 1, kRates96, 0, kBitrates, true, kChannels, 0})

#undef MORVANE_AUDIO_LIST

} // namespace setCodecWindows
