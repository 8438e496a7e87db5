#include "codecs/CodecListsWeb.h"

#include "codecs/ListSteps.h"

// The lists of WebM (".webm") and OGG (".ogg", ".ogv", ".ogm").
namespace setCodecWindows {

namespace {

const Step kPixel420 = select("Convert_VideoPixFormat", 3);

// VP8 and VP9 share the lists; VP9 also copies timestamps and sets the pixel
// format before the B-frames.
ListSetter makeWebm()
{
    const Steps common = {rows("VideoResolution", "=sizes"), select("VideoResolution", 0),
                          rows("VideoBitrateManual", "=dvdbitrates"), select("VideoBitrateManual", 5),
                          rows("VideoFPS", "=dvdframerates"), select("VideoFPS", 0),
                          value("VideoCRF", -1), check("Convert_AdvancedLoop", false),
                          select("Convert_AdvancedTrellis", 0)};
    const Step me = select("VideoMotionEstimation", 0);
    const Step bFrames = select("VideoBFrames", 0);
    const Step preset = select("VideoBitRatePreset", 5);
    ListSetter s;
    s.rebuild = {rows("Convert_FileExtension", ".webm"), rows("Convert_VideoCodec", "PassThru|VP8|VP9")};
    s.entries = {
        {"VP8", join({common, {me, bFrames, kPixel420, preset}})},
        {"VP9", join({common, {check("Convert_AdvancedCopyTimestamp", true), me, kPixel420, bFrames, preset}})},
    };
    return s;
}

// Theora and Dirac take the same steps, with 4:2:2 as the pixel format.
ListSetter makeOgg()
{
    const Steps steps = join({listSteps::standardLists(3, "=framerates", -1),
                              {check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                               select("Convert_VideoPixFormat", 5), select("VideoMotionEstimation", 0),
                               select("VideoBFrames", 0), select("VideoBitRatePreset", 5)}});
    ListSetter s;
    s.rebuild = {rows("Convert_FileExtension", ".ogg|.ogv|.ogm"), rows("Convert_VideoCodec", "PassThru|THEORA|DIRAC")};
    s.entries = {{"THEORA", steps}, {"DIRAC", steps}};
    return s;
}

constexpr AudioReset N = AudioReset::None;
constexpr const char *kWebmBitrates = "=webmaudiobitrates";

const AudioCase kWebmAudio[] = {
    {"PassThru", N, "PassThru|OGG", 1, "=samplerates48", 0, kWebmBitrates, 0, true, "=channels", 0},
    {"VP8", N, "PassThru|OGG", 1, "=samplerates48", 0, kWebmBitrates, 0, true, "=channels", 0},
    {"VP9", N, "PassThru|OGG", 1, "=samplerates48", 0, kWebmBitrates, 0, true, "=channels", 1},
};

constexpr const char *kOgg = "PassThru|OGG|FLAC|SPEEX";

const AudioCase kOggAudio[] = {
    {"PassThru", N, kOgg, 1, "=samplerates", 0, "=audiobitrates", 0, false, "=channels", 0},
    {"THEORA", N, kOgg, 1, "=samplerates", 0, "=audiobitrates", 0, false, "=channels", 0},
    {"DIRAC", N, kOgg, 1, "=samplerates", 0, "=audiobitrates", 0, false, "=channels", 0},
};

} // namespace

const ListSetter &webmVideo()
{
    static const ListSetter setter = makeWebm();
    return setter;
}

std::span<const AudioCase> webmAudio() { return kWebmAudio; }

bool SetWEBMSettingsVideo(const QString &videoCodec, bool rebuild)
{
    return listSteps::videoOnWindow(webmVideo(), videoCodec, rebuild);
}

bool SetWEBMSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target)
{
    return runListSetter(webmVideo(), videoCodec, rebuild, target);
}

bool SetWEBMSettingsAudio(const QString &videoCodec)
{
    return listSteps::audioOnWindow(kWebmAudio, videoCodec);
}

bool SetWEBMSettingsAudio(const QString &videoCodec, ControlTarget &target)
{
    return runAudioCases(kWebmAudio, videoCodec, target);
}

const ListSetter &oggVideo()
{
    static const ListSetter setter = makeOgg();
    return setter;
}

std::span<const AudioCase> oggAudio() { return kOggAudio; }

bool SetOGGSettingsVideo(const QString &videoCodec, bool rebuild)
{
    return listSteps::videoOnWindow(oggVideo(), videoCodec, rebuild);
}

bool SetOGGSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target)
{
    return runListSetter(oggVideo(), videoCodec, rebuild, target);
}

bool SetOGGSettingsAudio(const QString &videoCodec)
{
    return listSteps::audioOnWindow(kOggAudio, videoCodec);
}

bool SetOGGSettingsAudio(const QString &videoCodec, ControlTarget &target)
{
    return runAudioCases(kOggAudio, videoCodec, target);
}

} // namespace setCodecWindows
