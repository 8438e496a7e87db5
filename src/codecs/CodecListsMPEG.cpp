#include "codecs/CodecListsMPEG.h"

#include "codecs/ListSteps.h"

// The lists of MPEG (".mpg", ".mpeg", ".m2v") MPEG PS (".ps", ".m2p") and VOB (".vob").
namespace setCodecWindows {

namespace {


constexpr const char *kFps4 = "@Resolution_Original|23.976fps NTSC|25fps PAL|29.97fps NTSC";

Steps lists(int bitrateRow, const char *fps = kFps4) { return listSteps::standardLists(bitrateRow, fps); }

const Steps kMpegDefaults = {value("VideoCRF", -1), check("Convert_AdvancedLoop", false),
                             select("Convert_AdvancedTrellis", 0), check("Convert_AdvancedCopyTimestamp", true),
                             select("VideoMotionEstimation", 0)};

ListSetter make()
{
    ListSetter s;
    s.rebuild = {rows("Convert_FileExtension", ".mpg|.mpeg|.m2v"),
                 rows("Convert_VideoCodec", "PassThru|MPEG2VIDEO|MPEG1VIDEO")};
    const Steps closing = {select("VideoBitRatePreset", 5), select("VideoBFrames", 0)};
    s.entries = {
        // MPEG-2 sets its defaults before the lists, MPEG-1 after them.
        {"MPEG2VIDEO", join({kMpegDefaults, lists(4), closing})},
        {"MPEG1VIDEO", join({lists(3), kMpegDefaults, closing})},
    };
    return s;
}

ListSetter makePS()
{
    constexpr const char *kFps7 = "@Resolution_Original|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps|24fps";
    constexpr const char *kFps8 =
        "@Resolution_Original|20fps|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps|24fps";
    ListSetter s;
    s.rebuild = {rows("Convert_FileExtension", ".ps|.m2p"),
                 rows("Convert_VideoCodec", "PassThru|MPEG1VIDEO|MPEG2VIDEO|MPEG4|H264|H265")};
    const Steps plain = {value("VideoCRF", -1), check("Convert_AdvancedLoop", false),
                         select("Convert_AdvancedTrellis", 0)};
    const Steps h26x = {value("VideoCRF", 20), select("Convert_AdvancedTrellis", 1), text("VideoGOPSize", "Auto"),
                        value("VideoKeyintMin", 0)};
    s.entries = {
        {"MPEG2VIDEO", join({lists(4, kFps7), plain,
                             {select("VideoMotionEstimation", 0), check("Convert_H264Bitstream", true),
                              select("VideoBitRatePreset", 5)}})},
        {"MPEG1VIDEO", join({lists(3, kFps7), plain,
                             {check("Convert_AdvancedCopyTimestamp", true), select("VideoMotionEstimation", 0),
                              check("Convert_H264Bitstream", true), select("VideoBitRatePreset", 5)}})},
        {"H264", join({lists(3, "=framerates"), h26x,
                       {value("Convert_AdvancedQcompress", 50), check("Convert_AdvancedGOPAutoSet", true),
                        text("VideoRCLookAhead", "40"), select("VideoMotionEstimation", 7),
                        select("VideoBitRatePreset", 5)}})},
        {"MPEG4", join({lists(3, kFps8), plain,
                        {select("VideoMotionEstimation", 0), select("VideoBitRatePreset", 5),
                         value("Convert_AdvancedQDiff", 60), text("VideoGOPSize", "Auto"), value("VideoKeyintMin", 0),
                         check("Convert_AdvancedGOPAutoSet", true)}})},
        // H265 keeps the H264 quality and compression values here.
        {"H265", join({lists(3, "=framerates"), h26x,
                       {check("Convert_AdvancedGOPAutoSet", true), text("VideoRCLookAhead", "40"),
                        value("Convert_AdvancedQcompress", 50), select("VideoMotionEstimation", 7),
                        select("Convert_VideoPixFormat", 3), check("Convert_AdvancedLoop", false),
                        select("VideoBitRatePreset", 5), value("VideoX265EMRange", 57), select("VideoX265ME", 1),
                        select("VideoX265SUBME", 2)}})},
    };
    return s;
}

// VOB: DVD sizes, bitrates and rates; MPEG-1 sets the pixel format before the preset.
ListSetter makeVob()
{
    ListSetter s;
    s.rebuild = {rows("Convert_FileExtension", ".vob"), rows("Convert_VideoCodec", "PassThru|MPEG1VIDEO|MPEG2VIDEO")};
    const Steps common = {rows("VideoResolution", "=dvdsizes"), select("VideoResolution", 5),
                          rows("VideoBitrateManual", "=dvdbitrates"), select("VideoBitrateManual", 5),
                          rows("VideoFPS", "=dvdframerates"), select("VideoFPS", 2),
                          value("VideoCRF", -1), check("Convert_AdvancedLoop", false),
                          select("Convert_AdvancedTrellis", 0), check("Convert_AdvancedCopyTimestamp", true),
                          select("VideoMotionEstimation", 0)};
    const Step preset = select("VideoBitRatePreset", 5);
    const Step pixel = select("Convert_VideoPixFormat", 3);
    s.entries = {{"MPEG2VIDEO", join({common, {preset, pixel}})}, {"MPEG1VIDEO", join({common, {pixel, preset}})}};
    return s;
}

constexpr AudioReset N = AudioReset::None;
constexpr const char *kFull = "PassThru|MP3|MP2|AC3|PCM_S16LE";

const AudioCase kAudio[] = {
    {"PassThru", N, kFull, 1, "=samplerates", 0, "=audiobitrates", 0, true, "=channels", 0},
    {"MPEG2VIDEO", N, kFull, 1, "=samplerates", 0, "=audiobitrates", 0, true, "=channels", 0},
    {"MPEG1VIDEO", N, "PassThru|MP3|MP2|AC3", 1, "=samplerates48", 0, "=audiobitrates", 0, true, "Mono|Stereo", 1},
};

constexpr const char *kPsAc3 = "PassThru|AC3|AAC|MP3|MP2|SMPTE 302M";
constexpr const char *kPsH26x = "PassThru|AAC|AC3|EAC3|PCM_S16LE|PCM_S24LE|PCM_S32LE|DTS";

const AudioCase kPsAudio[] = {
    {"PassThru", N, kPsAc3, 1, "=samplerates96", 0, "=audiobitrates", 0, true, "=channels", 0},
    {"MPEG2VIDEO", N, kPsAc3, 1, "=samplerates96", 0, "=audiobitrates", 0, true, "=channels", 0},
    {"MPEG1VIDEO", N, "PassThru|AAC|MP3|MP2|SMPTE 302M", 1, "=samplerates48", 0, "=audiobitrates", 0, true,
     "Mono|Stereo", 1},
    {"H264", AudioReset::LoopOff, kPsH26x, 1, "=samplerates", 0, "=audiobitrates", 0, false, "=channels", 0},
    {"MPEG4", AudioReset::MotionEstimation, "PassThru|AAC|MP3|SMPTE 302M", 1, "=samplerates96", 0, "=audiobitrates",
     0, true, "=channels", 0},
    {"H265", AudioReset::LoopOff, kPsH26x, 1, "=samplerates", 0, "=audiobitrates", 0, true, "=channels", 0},
};

constexpr const char *kVob = "PassThru|PCM_S16LE|AC3|DTS|MP2";

const AudioCase kVobAudio[] = {
    {"PassThru", N, kVob, 1, "=samplerates96", 0, "=audiobitrates", 0, true, "=channels", 0},
    {"MPEG2VIDEO", N, kVob, 1, "=samplerates96", 0, "=audiobitrates", 0, true, "=channels", 0},
    {"MPEG1VIDEO", N, kVob, 1, "=samplerates48", 0, "=audiobitrates", 0, true, "=channels", 1},
};

} // namespace

const ListSetter &vobVideo()
{
    static const ListSetter setter = makeVob();
    return setter;
}

std::span<const AudioCase> vobAudio() { return kVobAudio; }

bool SetVOBSettingsVideo(const QString &videoCodec, bool rebuild)
{
    return listSteps::videoOnWindow(vobVideo(), videoCodec, rebuild);
}

bool SetVOBSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target)
{
    return runListSetter(vobVideo(), videoCodec, rebuild, target);
}

bool SetVOBSettingsAudio(const QString &videoCodec)
{
    return listSteps::audioOnWindow(kVobAudio, videoCodec);
}

bool SetVOBSettingsAudio(const QString &videoCodec, ControlTarget &target)
{
    return runAudioCases(kVobAudio, videoCodec, target);
}

const ListSetter &mpegPSVideo()
{
    static const ListSetter setter = makePS();
    return setter;
}

std::span<const AudioCase> mpegPSAudio() { return kPsAudio; }

bool SetMPEGPSSettingsVideo(const QString &videoCodec, bool rebuild)
{
    return listSteps::videoOnWindow(mpegPSVideo(), videoCodec, rebuild);
}

bool SetMPEGPSSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target)
{
    return runListSetter(mpegPSVideo(), videoCodec, rebuild, target);
}

bool SetMPEGPSSettingsAudio(const QString &videoCodec)
{
    return listSteps::audioOnWindow(kPsAudio, videoCodec);
}

bool SetMPEGPSSettingsAudio(const QString &videoCodec, ControlTarget &target)
{
    return runAudioCases(kPsAudio, videoCodec, target);
}

const ListSetter &mpegVideo()
{
    static const ListSetter setter = make();
    return setter;
}

std::span<const AudioCase> mpegAudio() { return kAudio; }

bool SetMPEGSettingsVideo(const QString &videoCodec, bool rebuild)
{
    return listSteps::videoOnWindow(mpegVideo(), videoCodec, rebuild);
}

bool SetMPEGSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target)
{
    return runListSetter(mpegVideo(), videoCodec, rebuild, target);
}

bool SetMPEGSettingsAudio(const QString &videoCodec)
{
    return listSteps::audioOnWindow(kAudio, videoCodec);
}

bool SetMPEGSettingsAudio(const QString &videoCodec, ControlTarget &target)
{
    return runAudioCases(kAudio, videoCodec, target);
}

} // namespace setCodecWindows
