#include "codecs/CodecListsTS.h"

#include "codecs/ListSteps.h"

// The lists of MPEG TS (".ts") and AVCHD (".m2ts", ".mts").
namespace setCodecWindows {

namespace {

constexpr auto lists = [](int bitrateRow, const char *fps, int crf) { return listSteps::standardLists(bitrateRow, fps, crf); };


// MPEG-1, MPEG-2 and MPEG-4 share one shape; the MPEG ones clear the
// bitstream box, MPEG-1 also copies timestamps.
Steps mpegCase(int bitrateRow, const char *fps, bool copyTimestamps, bool clearBitstream)
{
    Steps s = join({lists(bitrateRow, fps, -1),
                    {check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0)}});
    if (copyTimestamps)
        s.push_back(check("Convert_AdvancedCopyTimestamp", true));
    s.push_back(select("VideoMotionEstimation", 0));
    if (clearBitstream)
        s.push_back(check("Convert_H264Bitstream", false));
    s.insert(s.end(), {select("VideoBFrames", 0), select("VideoBitRatePreset", 5)});
    return s;
}

ListSetter make()
{
    constexpr const char *kFps6 = "@Resolution_Original|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps";
    constexpr const char *kFps8 =
        "@Resolution_Original|20fps|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps|24fps";
    ListSetter s;
    s.rebuild = {rows("Convert_FileExtension", ".ts"),
                 rows("Convert_VideoCodec", "PassThru|MPEG1VIDEO|MPEG2VIDEO|MPEG4|H264|H265")};
    s.entries = {
        // Spelled "Passthru": the case-blind match takes the row "PassThru".
        {"Passthru", {check("Convert_H264Bitstream", true)}},
        {"MPEG2VIDEO", mpegCase(4, kFps6, false, true)},
        {"MPEG1VIDEO", mpegCase(3, kFps6, true, true)},
        {"H264", join({lists(3, "=framerates", 20),
                       {select("Convert_AdvancedTrellis", 1), text("VideoGOPSize", "Auto"), value("VideoKeyintMin", 0),
                        value("Convert_AdvancedQcompress", 50), check("Convert_AdvancedGOPAutoSet", true),
                        text("VideoRCLookAhead", "40"), select("VideoMotionEstimation", 7),
                        select("VideoBitRatePreset", 5), check("Videox264ForceConstantFPS", true)}})},
        {"MPEG4", mpegCase(3, kFps8, false, false)},
        {"H265", join({lists(3, "=framerates", 25),
                       {select("Convert_AdvancedTrellis", 1), text("VideoGOPSize", "Auto"), value("VideoKeyintMin", 0),
                        check("Convert_AdvancedGOPAutoSet", true), text("VideoRCLookAhead", "40"),
                        value("Convert_AdvancedQcompress", 60), select("VideoMotionEstimation", 7),
                        select("Convert_VideoPixFormat", 3), check("Convert_AdvancedLoop", false),
                        select("VideoBitRatePreset", 5), value("VideoX265EMRange", 57), select("VideoX265ME", 1),
                        select("VideoX265SUBME", 2)}})},
    };
    return s;
}

ListSetter makeAvchd()
{
    constexpr const char *kFps7 = "@Resolution_Original|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps|24fps";
    ListSetter s;
    s.rebuild = {rows("Convert_FileExtension", ".m2ts|.mts"), rows("Convert_VideoCodec", "PassThru|H264|MPEG2VIDEO")};
    s.entries = {
        {"MPEG2VIDEO", join({lists(4, kFps7, -1),
                             {check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                              select("VideoMotionEstimation", 0), select("VideoBFrames", 0),
                              select("VideoBitRatePreset", 5)}})},
        {"H264", join({lists(3, "=framerates", 20),
                       {select("Convert_AdvancedTrellis", 1), text("VideoGOPSize", "Auto"),
                        value("Convert_AdvancedQcompress", 50), value("VideoKeyintMin", 0),
                        check("Convert_AdvancedGOPAutoSet", true), text("VideoRCLookAhead", "40"),
                        select("VideoMotionEstimation", 7), select("Convert_VideoPixFormat", 3),
                        select("VideoBitRatePreset", 5)}})},
    };
    return s;
}

constexpr AudioReset N = AudioReset::None;
constexpr const char *kTsA = "PassThru|AC3|AAC|MP3|MP2|SMPTE 302M";
constexpr const char *kTsC = "PassThru|AAC|AC3|EAC3|PCM_S16LE|PCM_S24LE|PCM_S32LE|DTS";

const AudioCase kTsAudio[] = {
    {"PassThru", N, kTsA, 1, "=samplerates96", 0, "=audiobitrates", 0, true, "=channels", 0},
    {"MPEG2VIDEO", N, kTsA, 1, "=samplerates96", 0, "=audiobitrates", 0, true, "=channels", 0},
    {"MPEG1VIDEO", N, "PassThru|AAC|MP3|MP2|SMPTE 302M", 1, "=samplerates48", 0, "=audiobitrates", 0, true,
     "Mono|Stereo", 1},
    {"H264", AudioReset::LoopOff, kTsC, 1, "=samplerates96", 0, "=audiobitrates", 0, false, "=channels", 0},
    {"MPEG4", AudioReset::MotionEstimation, "PassThru|AAC|MP3|SMPTE 302M", 1, "=samplerates96", 0, "=audiobitrates",
     0, true, "=channels", 0},
    {"H265", AudioReset::LoopOff, kTsC, 1, "=samplerates96", 0, "=audiobitrates", 0, true, "=channels", 0},
};

constexpr const char *kAvchd = "PassThru|AC3|PCM_S16LE";

const AudioCase kAvchdAudio[] = {
    {"PassThru", N, kAvchd, 1, "=samplerates", 0, "=audiobitrates", 0, true, "=channels", 0},
    {"MPEG2VIDEO", N, kAvchd, 1, "=samplerates", 0, "=audiobitrates", 0, true, "=channels", 0},
    {"H264", AudioReset::LoopOff, kAvchd, 1, "=samplerates", 0, "=audiobitrates", 0, false, "=channels", 0},
};

} // namespace

std::span<const AudioCase> mpegTSAudio() { return kTsAudio; }

bool SetMPEGTSSettingsAudio(const QString &videoCodec)
{
    return listSteps::audioOnWindow(kTsAudio, videoCodec);
}

bool SetMPEGTSSettingsAudio(const QString &videoCodec, ControlTarget &target)
{
    return runAudioCases(kTsAudio, videoCodec, target);
}

const ListSetter &avchdVideo()
{
    static const ListSetter setter = makeAvchd();
    return setter;
}

std::span<const AudioCase> avchdAudio() { return kAvchdAudio; }

// AVCHD's setters answer False on every path; no caller reads it.
bool SetAVCHDSettingsVideo(const QString &videoCodec, bool rebuild)
{
    listSteps::videoOnWindow(avchdVideo(), videoCodec, rebuild);
    return false;
}

bool SetAVCHDSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target)
{
    runListSetter(avchdVideo(), videoCodec, rebuild, target);
    return false;
}

bool SetAVCHDSettingsAudio(const QString &videoCodec)
{
    listSteps::audioOnWindow(kAvchdAudio, videoCodec);
    return false;
}

bool SetAVCHDSettingsAudio(const QString &videoCodec, ControlTarget &target)
{
    runAudioCases(kAvchdAudio, videoCodec, target);
    return false;
}

const ListSetter &mpegTSVideo()
{
    static const ListSetter setter = make();
    return setter;
}

bool SetMPEGTSSettingsVideo(const QString &videoCodec, bool rebuild)
{
    return listSteps::videoOnWindow(mpegTSVideo(), videoCodec, rebuild);
}

bool SetMPEGTSSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target)
{
    return runListSetter(mpegTSVideo(), videoCodec, rebuild, target);
}

} // namespace setCodecWindows
