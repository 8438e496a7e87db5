#include "codecs/CodecListsMPEG.h"

#include "settings/WindowSettings.h"

// The lists of MPEG (".mpg", ".mpeg", ".m2v").
namespace setCodecWindows {

namespace {

constexpr const char *kFps4 = "@Resolution_Original|23.976fps NTSC|25fps PAL|29.97fps NTSC";

Steps lists(int bitrateRow)
{
    return {rows("VideoResolution", "=sizes"), select("VideoResolution", 0),
            rows("VideoBitrateManual", "=bitrates"), select("VideoBitrateManual", bitrateRow),
            rows("VideoFPS", kFps4), select("VideoFPS", 0)};
}

const Steps kMpegDefaults = {value("VideoCRF", -1), check("Convert_AdvancedLoop", false),
                             select("Convert_AdvancedTrellis", 0), check("Convert_AdvancedCopyTimestamp", true),
                             select("VideoMotionEstimation", 0)};

Steps join(std::initializer_list<Steps> parts)
{
    Steps all;
    for (const Steps &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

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

constexpr AudioReset N = AudioReset::None;
constexpr const char *kFull = "PassThru|MP3|MP2|AC3|PCM_S16LE";

const AudioCase kAudio[] = {
    {"PassThru", N, kFull, 1, "=samplerates", 0, "=audiobitrates", 0, true, "=channels", 0},
    {"MPEG2VIDEO", N, kFull, 1, "=samplerates", 0, "=audiobitrates", 0, true, "=channels", 0},
    {"MPEG1VIDEO", N, "PassThru|MP3|MP2|AC3", 1, "=samplerates48", 0, "=audiobitrates", 0, true, "Mono|Stereo", 1},
};

} // namespace

const ListSetter &mpegVideo()
{
    static const ListSetter setter = make();
    return setter;
}

std::span<const AudioCase> mpegAudio() { return kAudio; }

bool SetMPEGSettingsVideo(const QString &videoCodec, bool rebuild)
{
    WindowTarget target(*WindowSettings::instance());
    return SetMPEGSettingsVideo(videoCodec, rebuild, target);
}

bool SetMPEGSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target)
{
    return runListSetter(mpegVideo(), videoCodec, rebuild, target);
}

bool SetMPEGSettingsAudio(const QString &videoCodec)
{
    WindowTarget target(*WindowSettings::instance());
    return runAudioCases(kAudio, videoCodec, target);
}

bool SetMPEGSettingsAudio(const QString &videoCodec, ControlTarget &target)
{
    return runAudioCases(kAudio, videoCodec, target);
}

} // namespace setCodecWindows
