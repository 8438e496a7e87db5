#include "codecs/CodecListsTS.h"

#include "codecs/ListSteps.h"

// The video list of MPEG TS (".ts").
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

} // namespace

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
