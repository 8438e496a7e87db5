#include "codecs/CodecLists.h"

#include "model/Properties.h"
#include "model/batchObject.h"
#include "settings/WindowSettings.h"

// The Audio page's lists per video codec of the MOV, MKV and AVI containers.
namespace setCodecWindows {

namespace {

constexpr AudioReset N = AudioReset::None;
constexpr AudioReset Loop = AudioReset::LoopOff;
constexpr AudioReset ME = AudioReset::MotionEstimation;

constexpr const char *kBitrates = "=audiobitrates";
constexpr const char *kChannels = "=channels";
constexpr const char *kRates = "=samplerates";
constexpr const char *kRates96 = "=samplerates96";
constexpr const char *kRates48 = "=samplerates48";

// MOV's audio codec lists.
constexpr const char *kMov1 = "PassThru|AAC|AC3|EAC3|PCM_S16LE|PCM_S24LE|PCM_S32LE|DTS|MP2|MP3";
constexpr const char *kMov2 = "PassThru|AAC|MP3|MP2|AC3|PCM_S16LE";
constexpr const char *kMov3 = "PassThru|AAC|MP3|MP2";
constexpr const char *kMov4 = "PassThru|AAC";
constexpr const char *kMov5 = "PassThru|AAC|MP3";
constexpr const char *kMov6 = "PassThru|ALAC|PCM_S16LE|PCM_S24LE|PCM_S32LE|FLAC|MP3|VORBIS";
constexpr const char *kMov7 = "PassThru|AC3|PCM_S16LE|PCM_S24LE|PCM_S32LE";
constexpr const char *kMov8 = "PassThru|AC3|ALAC|PCM_S16LE|PCM_S24LE|PCM_S32LE";
constexpr const char *kMov9 = "PassThru|AAC|PCM_S16LE|PCM_S24LE|PCM_S32LE";
constexpr const char *kMov10 = "PassThru|AAC|MP3|AC3";
constexpr const char *kMov11 = "PassThru|AAC|MP3|AC3|PCM_S16LE|PCM_S24LE|PCM_S32LE";
constexpr const char *kMov12 = "PassThru|PCM_S16LE|PCM_S24LE|PCM_S32LE";
constexpr const char *kMovRate1 = kRates96;
constexpr const char *kMovRate2 = kRates;
constexpr const char *kMovRate3 = kRates48;
constexpr const char *kDvRate = "48000Hz";
constexpr const char *kMonoStereo = "Mono|Stereo";
constexpr const char *kStereo = "Stereo";

const AudioCase kMov[] = {
    {"PassThru", N, kMov1, 1, kMovRate1, 0, kBitrates, 0, false, kChannels, 0},
    {"H264", Loop, kMov1, 1, kMovRate2, 0, kBitrates, 0, false, kChannels, 0},
    {"H265", Loop, kMov1, 1, kMovRate2, 0, kBitrates, 0, true, kChannels, 0},
    {"MPEG2VIDEO", ME, kMov2, 1, kMovRate2, 0, kBitrates, 0, true, kChannels, 0},
    {"MPEG1VIDEO", N, kMov3, 1, kMovRate3, 0, kBitrates, 0, true, kMonoStereo, 1},
    {"QUICKTIME RLE", N, kMov4, 1, kMovRate1, 0, kBitrates, 0, true, kChannels, 0},
    {"MPEG4", ME, kMov3, 1, kMovRate1, 0, kBitrates, 0, true, kChannels, 0},
    {"SVQ1", N, kMov5, 1, kMovRate1, 0, kBitrates, 0, false, kChannels, 0},
    {"FFV1", N, kMov4, 1, kMovRate1, 0, kBitrates, 0, false, kChannels, 0},
    {"PRORES", N, kMov6, 2, kMovRate2, 0, kBitrates, 0, false, kChannels, 0},
    {"DNxHD", N, kMov7, 2, kMovRate2, 0, kBitrates, 0, false, kChannels, 0},
    {"V210", N, kMov8, 3, kMovRate2, 0, kBitrates, 0, false, kChannels, 0},
    {"V308", N, kMov8, 1, kMovRate2, 0, kBitrates, 0, false, kChannels, 0},
    {"V410", N, kMov8, 3, kMovRate2, 0, kBitrates, 0, false, kChannels, 0},
    {"DVVIDEO", N, kMov9, 2, kDvRate, 0, kBitrates, 0, false, kStereo, 0},
    {"AVRP", N, kMov7, 2, kMovRate2, 0, kBitrates, 0, false, kChannels, 0},
    {"R10K", N, kMov7, 2, kMovRate2, 0, kBitrates, 0, false, kChannels, 0},
    {"MJPEG", N, kMov10, 1, kMovRate1, 0, kBitrates, 0, false, kChannels, 0},
    {"JPEG2000", N, kMov10, 1, kMovRate1, 0, kBitrates, 0, false, kChannels, 0},
    {"Y41P", N, kMov8, 3, kMovRate2, 0, kBitrates, 0, false, kChannels, 0},
    {"YUV4", N, kMov8, 3, kMovRate2, 0, kBitrates, 0, false, kChannels, 0},
    {"RAWVIDEO", N, kMov11, 4, kMovRate2, 0, kBitrates, 0, false, kChannels, 0},
    {"HUFFYUV", N, kMov7, 1, kMovRate2, 0, kBitrates, 0, false, kChannels, 0},
    {"V408", N, kMov8, 3, kMovRate2, 0, kBitrates, 0, false, kChannels, 0},
    {"UTVIDEO", N, kMov12, 1, kMovRate2, 0, kBitrates, 0, false, kChannels, 0},
    {"AVUI", N, kMov7, 2, kMovRate2, 0, kBitrates, 0, false, kChannels, 0},
    {"HAP", N, kMov12, 1, kMovRate2, 0, kBitrates, 0, false, kChannels, 0},
};

constexpr const char *kMkvFull = "PassThru|AAC|AC3|EAC3|PCM_S16LE|PCM_S24LE|DTS|MP2|MP3|OGG";
constexpr const char *kMkvOgg = "PassThru|OGG";
constexpr const char *kMkvOggBitrates = "@Resolution_Original|96kbit/s|128kbit/s|160kbit/s|192kbit/s|256kbit/s|320kbit/s|512kbit/s";
constexpr const char *kMkvRaw = "PassThru|AAC|MP3|AC3|PCM_S16LE|PCM_S24LE|PCM_S32LE";

const AudioCase kMkv[] = {
    {"PassThru", Loop, kMkvFull, 1, kRates, 0, kBitrates, 0, false, kChannels, 0},
    {"H264", Loop, kMkvFull, 1, kRates, 0, kBitrates, 0, false, kChannels, 0},
    {"H265", Loop, kMkvFull, 1, kRates, 0, kBitrates, 0, true, kChannels, 0},
    {"MPEG2VIDEO", ME, "PassThru|AAC|MP3|MP2|AC3|PCM_S16LE|DTS", 1, kRates, 0, kBitrates, 0, true, kChannels, 0},
    {"MPEG1VIDEO", N, kMov3, 1, kRates48, 0, kBitrates, 0, true, kMonoStereo, 1},
    {"MPEG4", ME, kMov3, 1, kRates96, 0, kBitrates, 0, true, kChannels, 0},
    {"THEORA", N, kMkvOgg, 1, kRates48, 0, kMkvOggBitrates, 0, false, kChannels, 0},
    {"XVID", N, "PassThru|MP3|AC3|PCM_S16LE", 2, kRates, 0, kBitrates, 0, false, kChannels, 0},
    {"VP8", N, kMkvOgg, 1, kRates48, 0, kMkvOggBitrates, 0, false, kChannels, 0},
    {"VP9", N, kMkvOgg, 1, kRates48, 0, kMkvOggBitrates, 0, false, kChannels, 0},
    {"HUFFYUV", N, "PassThru|AC3|PCM_S16LE|PCM_S24LE", 1, kRates, 0, kBitrates, 0, false, kChannels, 0},
    {"PRORES", N, kMov6, 2, kRates, 0, kBitrates, 0, false, kChannels, 0},
    {"QUICKTIME RLE", N, kMov4, 1, kRates96, 0, kBitrates, 0, true, kChannels, 0},
    {"RAWVIDEO", N, kMkvRaw, 4, kRates, 0, kBitrates, 0, false, kChannels, 0},
    {"FFV1", N, kMkvRaw, 4, kRates, 0, kBitrates, 0, false, kChannels, 0},
};

constexpr const char *kAviFull = "PassThru|AAC|AC3|EAC3|PCM_S16LE|PCM_S24LE|DTS";
constexpr const char *kAviXvid = "PassThru|MP3|AC3|PCM_S16LE|PCM_S24LE|PCM_S32LE";

const AudioCase kAvi[] = {
    {"PassThru", Loop, kAviFull, 1, kRates, 0, kBitrates, 0, false, kChannels, 0},
    {"H264", Loop, kAviFull, 1, kRates, 0, kBitrates, 0, false, kChannels, 0},
    {"H265", Loop, kAviFull, 1, kRates, 0, kBitrates, 0, true, kChannels, 0},
    {"MSMPEG4", ME, kMkvRaw, 3, kRates96, 0, kBitrates, 0, true, kChannels, 0},
    {"MPEG4", ME, kMkvRaw, 1, kRates96, 0, kBitrates, 0, true, kChannels, 0},
    {"XVID", N, kAviXvid, 2, kRates, 0, kBitrates, 0, false, kChannels, 0},
    {"DX50", N, kAviXvid, 2, kRates, 0, kBitrates, 0, false, kChannels, 0},
    {"DVVIDEO", N, kMov9, 2, kDvRate, 0, kBitrates, 0, false, kStereo, 0},
    {"MJPEG", N, kMov10, 1, kRates, 0, kBitrates, 0, false, kChannels, 0},
    {"HUFFYUV", N, kMov7, 1, kRates, 0, kBitrates, 0, false, kChannels, 0},
    {"UTVIDEO", N, kMov12, 1, kRates, 0, kBitrates, 0, false, kChannels, 0},
    {"RAWVIDEO", N, kMkvRaw, 4, kRates, 0, kBitrates, 0, false, kChannels, 0},
    {"AMV", N, "PassThru|MP3|PCM_S16LE", 1, "@Resolution_Original|22050Hz", 1, kBitrates, 1, false,
     "@Resolution_Original|Mono", 1},
    {"FFV1", N, kMkvRaw, 4, kRates, 0, kBitrates, 0, false, kChannels, 0},
};

} // namespace

bool hasAudio()
{
    const qint64 i = Properties::selectedBatch;
    return i >= 0 && i < Properties::batchList.size() && Properties::batchList.at(i)
           && !Properties::batchList.at(i)->EncodeAudioStreamsObjects.isEmpty();
}

namespace {

} // namespace

Steps audioSteps(const AudioCase &c)
{
    Steps s{select("Convert_AudioSync", 1)};
    if (c.reset == AudioReset::LoopOff)
        s.push_back(check("Convert_AdvancedLoop", false));
    else if (c.reset == AudioReset::MotionEstimation)
        s.push_back(select("VideoMotionEstimation", 0));
    s.insert(s.end(), {rows("Convert_AudioCodec", c.codecs), select("Convert_AudioCodec", c.codecRow),
                       rows("Convert_AudioSampleRate", c.rates), select("Convert_AudioSampleRate", c.rateRow),
                       rows("Convert_AudioBitrate", c.bitrates), select("Convert_AudioBitrate", c.bitrateRow)});
    if (c.enableBitrate)
        s.push_back(enabled("Convert_AudioBitrate", true));
    s.insert(s.end(), {rows("Convert_AudioChannels", c.channels), select("Convert_AudioChannels", c.channelRow)});
    return s;
}

bool runAudioCases(std::span<const AudioCase> cases, const QString &codec, ControlTarget &target)
{
    if (!hasAudio())
        return false;
    for (const AudioCase &c : cases)
        if (codec.compare(QLatin1String(c.codec), Qt::CaseInsensitive) == 0)
            return runSteps(audioSteps(c), target);
    return true;
}

std::span<const AudioCase> movAudio() { return kMov; }
std::span<const AudioCase> mkvAudio() { return kMkv; }
std::span<const AudioCase> aviAudio() { return kAvi; }

namespace {

bool onWindow(std::span<const AudioCase> cases, const QString &codec)
{
    WindowTarget target(*WindowSettings::instance());
    return runAudioCases(cases, codec, target);
}

} // namespace

bool SetMOVSettingsAudio(const QString &c) { return onWindow(kMov, c); }
bool SetMOVSettingsAudio(const QString &c, ControlTarget &t) { return runAudioCases(kMov, c, t); }
bool SetMKVSettingsAudio(const QString &c) { return onWindow(kMkv, c); }
bool SetMKVSettingsAudio(const QString &c, ControlTarget &t) { return runAudioCases(kMkv, c, t); }
bool SetAVISettingsAudio(const QString &c) { return onWindow(kAvi, c); }
bool SetAVISettingsAudio(const QString &c, ControlTarget &t) { return runAudioCases(kAvi, c, t); }

} // namespace setCodecWindows
