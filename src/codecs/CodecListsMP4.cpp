#include "codecs/CodecListsMP4.h"

#include "codecs/ListSteps.h"

// The video and audio lists of MP4 (".mp4", ".m4v", ".h264") and 3GP (".3gp", ".3g2").
namespace setCodecWindows {

namespace {

using namespace listSteps;

// Every case opens with the standard lists, then constant quality (-1: off).
constexpr auto opening = [](int bitrateRow, const char *fps, int crf) { return standardLists(bitrateRow, fps, crf); };

constexpr const char *kFps5 = "@Resolution_Original|20fps|23.976fps NTSC|25fps PAL|29.97fps NTSC";
constexpr const char *kFps6 = "@Resolution_Original|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps";
constexpr const char *kFps7 = "@Resolution_Original|20fps|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps";
constexpr const char *kFps8 = "@Resolution_Original|20fps|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps|24fps";

ListSetter makeMp4()
{
    ListSetter s;
    s.rebuild = {rows("Convert_FileExtension", ".mp4|.m4v|.h264"),
                 rows("Convert_VideoCodec", "PassThru|H264|H265|MPEG2VIDEO|MPEG4|MJPEG")};
    s.entries = {
        {"H264", join({opening(3, "=framerates", 20),
                       {select("Convert_AdvancedTrellis", 1), text("VideoGOPSize", "Auto"), value("VideoKeyintMin", 0),
                        value("Convert_AdvancedQcompress", 50), check("Convert_AdvancedGOPAutoSet", true),
                        select("VideoMotionEstimation", 7), select("Convert_VideoPixFormat", 3),
                        select("VideoBitRatePreset", 5)}})},
        {"H265", join({opening(3, "=framerates", 25),
                       {select("Convert_AdvancedTrellis", 1), text("VideoGOPSize", "Auto"), value("VideoKeyintMin", 0),
                        check("Convert_AdvancedGOPAutoSet", true), text("VideoRCLookAhead", "40"),
                        value("Convert_AdvancedQcompress", 60), select("VideoMotionEstimation", 7),
                        select("Convert_VideoPixFormat", 3), check("Convert_AdvancedLoop", false),
                        select("VideoBitRatePreset", 5), value("VideoX265EMRange", 57), select("VideoX265ME", 1),
                        select("VideoX265SUBME", 2)}})},
        {"MPEG2VIDEO", join({opening(4, kFps6, -1),
                             {check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                              check("Convert_AdvancedCopyTimestamp", true), select("VideoMotionEstimation", 0),
                              select("VideoBFrames", 0), select("VideoBitRatePreset", 5)}})},
        {"MPEG4", join({opening(3, kFps7, -1),
                        {check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                         select("VideoMotionEstimation", 0), select("VideoBFrames", 0),
                         select("VideoBitRatePreset", 5), select("VideoDirectPrediction", 0)}})},
        {"MJPEG", join({opening(3, kFps5, -1),
                        {check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                         select("VideoBFrames", 0), select("VideoMotionEstimation", 0), select("VideoBFrames", 0),
                         select("VideoBitRatePreset", 5)}})},
    };
    return s;
}

ListSetter make3gp()
{
    ListSetter s;
    s.rebuild = {rows("Convert_FileExtension", ".3gp|.3g2"), rows("Convert_VideoCodec", "PassThru|H264|MPEG4")};
    s.entries = {
        {"H264", join({opening(3, "=framerates", 20),
                       {select("Convert_AdvancedTrellis", 1), text("VideoGOPSize", "240"), value("VideoKeyintMin", 23),
                        text("VideoRCLookAhead", "40"), select("VideoMotionEstimation", 7),
                        select("Convert_VideoPixFormat", 3)}})},
        {"MPEG4", join({opening(3, kFps8, -1),
                        {check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                         select("VideoMotionEstimation", 0)}})},
    };
    return s;
}

constexpr AudioReset N = AudioReset::None;
constexpr const char *kRates96 = "=samplerates96";
constexpr const char *kBitrates = "=audiobitrates";
constexpr const char *kChannels = "=channels";

// MP4 selects AAC with every video codec.
const AudioCase kMp4Audio[] = {
    {"PassThru", N, "PassThru|AAC|AC3", 1, kRates96, 0, kBitrates, 0, false, kChannels, 0},
    {"H264", N, "PassThru|AAC|AC3", 1, kRates96, 0, kBitrates, 0, false, kChannels, 0},
    {"H265", N, "PassThru|AAC|AC3", 1, kRates96, 0, kBitrates, 0, true, kChannels, 0},
    {"MPEG2VIDEO", N, "PassThru|AAC|MP3|MP2|AC3|PCM_S16LE", 1, "=samplerates", 0, kBitrates, 0, true, kChannels, 0},
    {"MPEG4", N, "PassThru|AAC|MP3", 1, kRates96, 0, kBitrates, 0, true, kChannels, 0},
    {"MJPEG", N, "PassThru|AAC|MP3|AC3", 1, kRates96, 0, kBitrates, 0, false, kChannels, 0},
};

// 3GP: AAC only; H264 clears the loop filter, MPEG4 resets motion estimation.
const AudioCase k3gpAudio[] = {
    {"H264", AudioReset::LoopOff, "PassThru|AAC", 1, kRates96, 0, kBitrates, 0, false, kChannels, 0},
    {"MPEG4", AudioReset::MotionEstimation, "PassThru|AAC", 1, kRates96, 0, kBitrates, 0, true, kChannels, 0},
};

} // namespace

std::span<const AudioCase> mp4Audio() { return kMp4Audio; }
std::span<const AudioCase> threeGPAudio() { return k3gpAudio; }
bool SetMP4SettingsAudio(const QString &c) { return listSteps::audioOnWindow(kMp4Audio, c); }
bool SetMP4SettingsAudio(const QString &c, ControlTarget &t) { return runAudioCases(kMp4Audio, c, t); }
bool Set3GPSettingsAudio(const QString &c) { return listSteps::audioOnWindow(k3gpAudio, c); }
bool Set3GPSettingsAudio(const QString &c, ControlTarget &t) { return runAudioCases(k3gpAudio, c, t); }

const ListSetter &mp4Video()
{
    static const ListSetter setter = makeMp4();
    return setter;
}

const ListSetter &threeGPVideo()
{
    static const ListSetter setter = make3gp();
    return setter;
}

bool SetMP4SettingsVideo(const QString &videoCodec, bool rebuild)
{
    return listSteps::videoOnWindow(mp4Video(), videoCodec, rebuild);
}

bool SetMP4SettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target)
{
    return runListSetter(mp4Video(), videoCodec, rebuild, target);
}

bool Set3GPSettingsVideo(const QString &videoCodec, bool rebuild)
{
    return listSteps::videoOnWindow(threeGPVideo(), videoCodec, rebuild);
}

bool Set3GPSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target)
{
    return runListSetter(threeGPVideo(), videoCodec, rebuild, target);
}

} // namespace setCodecWindows
