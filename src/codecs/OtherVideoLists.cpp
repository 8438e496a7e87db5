#include "codecs/OtherVideoLists.h"

#include "settings/WindowSettings.h"

// Per container: the extension and codec rows of the rebuild, then one entry
// of defaults per codec that has its own.
namespace setCodecWindows {

namespace {

Steps rebuildOf(const char *extensions, const char *codecs)
{
    return {rows("Convert_FileExtension", extensions), rows("Convert_VideoCodec", codecs)};
}

// Size, bitrate and frame-rate lists, each refilled and given its row.
Steps lists(const char *sizes, int size, const char *bitrates, int bitrate, const char *fps, int rate)
{
    return {rows("VideoResolution", sizes), select("VideoResolution", size),
            rows("VideoBitrateManual", bitrates), select("VideoBitrateManual", bitrate),
            rows("VideoFPS", fps), select("VideoFPS", rate)};
}

// FLV's four codecs and GIF share the standard lists and the GOP page.
Steps flvLike(int size, int crf, const char *gop, int keyintMin, bool autoGop, int motion)
{
    Steps s = join({lists("=sizes", size, "=bitrates", 3, "=framerates", 0),
                    {value("VideoCRF", crf), select("Convert_AdvancedTrellis", 1), text("VideoGOPSize", gop),
                     value("VideoKeyintMin", keyintMin)}});
    if (autoGop)
        s.push_back(check("Convert_AdvancedGOPAutoSet", true));
    s.insert(s.end(), {text("VideoRCLookAhead", "40"), select("VideoMotionEstimation", motion)});
    return s;
}

// The DVD-sized codecs of ASF, RealMedia and AVS.
Steps dvdSized()
{
    return join({lists("=dvdsizes", 5, "=dvdbitrates", 5, "=dvdframerates", 2),
                 {value("VideoCRF", -1), check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                  check("Convert_AdvancedCopyTimestamp", true), select("VideoMotionEstimation", 0),
                  select("VideoBitRatePreset", 5), select("Convert_VideoPixFormat", 3)}});
}

// MPEG-2 in MXF and GXF: constant bitrate, default pixel format, high quality.
Steps broadcastMpeg2(Steps lists)
{
    return join({std::move(lists),
                 {value("VideoCRF", -1), check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                  select("VideoMotionEstimation", 0), select("VideoBitRatePreset", 0),
                  check("Convert_VideoForceCBR", true), select("Convert_VideoPixFormat", 0),
                  select("VideoBFrames", 0), select("VideoBitRatePreset", 5)}});
}

ListSetter makeFlv()
{
    ListSetter s;
    s.rebuild = rebuildOf(".flv", "PassThru|H264|SORENSON|SCREEN VIDEO|SCREEN VIDEO 2");
    const Steps screen = join({flvLike(0, -1, "240", 23, false, 0),
                               {select("VideoMBD", 0), select("Convert_VideoPixFormat", 11), select("VideoBFrames", 0)}});
    s.entries = {
        {"H264", join({flvLike(0, 20, "Auto", 0, true, 7), {select("VideoMBD", 0), select("Convert_VideoPixFormat", 3)}})},
        {"SORENSON", join({flvLike(0, -1, "Auto", 0, true, 0),
                           {select("VideoMBD", 0), select("Convert_VideoPixFormat", 3), select("VideoBFrames", 0)}})},
        {"SCREEN VIDEO", screen},
        {"SCREEN VIDEO 2", screen},
    };
    return s;
}

ListSetter makeGif()
{
    ListSetter s;
    s.rebuild = rebuildOf(".gif", "PassThru|GIF");
    s.entries = {{"GIF", join({flvLike(5, 20, "240", 23, false, 7),
                               {select("Convert_VideoPixFormat", 3), select("Convert_GIFLoops", 0)}})}};
    return s;
}

ListSetter makeMxf()
{
    ListSetter s;
    s.rebuild = rebuildOf(".mxf", "PassThru|MPEG2VIDEO|DNxHD");
    s.entries = {
        {"MPEG2VIDEO", broadcastMpeg2(lists("=sizes", 0, "=bitrates", 4,
                                            "@Resolution_Original|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps", 0))},
        {"DNxHD",
         {rows("VideoResolution", "1280x720 (HD720)|1920x1080 (HD1080)"), select("VideoResolution", 1),
          value("VideoCRF", -1), select("VideoBitRatePreset", 0),
          rows("VideoBitrateManual", "36000|60000|90000|120000|185000"), select("VideoBitrateManual", 3),
          rows("VideoFPS", "23.976fps NTSC|24fps|25fps PAL|29.97fps NTSC|50fps|59.94fps"), select("VideoFPS", 0),
          select("Convert_VideoPixFormat", 5), check("Convert_AdvancedLoop", false),
          select("Convert_AdvancedTrellis", 0), select("VideoMotionEstimation", 0), select("VideoBFrames", 0)}},
    };
    return s;
}

ListSetter makeGxf()
{
    ListSetter s;
    s.rebuild = rebuildOf(".gxf", "PassThru|MPEG2VIDEO|DVVIDEO");
    s.entries = {
        {"MPEG2VIDEO",
         broadcastMpeg2(lists("@Resolution_Original|@Resolution_Custom|720x480 (NTSC)|720x576 (PAL)", 3,
                              "36000|50000|90000", 1,
                              "@Resolution_Original|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps|24fps", 0))},
        {"DVVIDEO",
         {rows("VideoResolution", "720x480 (NTSC)|720x576 (PAL)"), select("VideoResolution", 1),
          value("VideoCRF", -1), select("VideoBitRatePreset", 0), rowsNone("VideoBitrateManual"),
          rows("VideoFPS", "25fps PAL"), select("VideoFPS", 0), check("Convert_AdvancedLoop", false),
          select("Convert_AdvancedTrellis", 0), select("VideoMotionEstimation", 0), select("VideoBFrames", 0),
          select("VideoBitRatePreset", 5)}},
    };
    return s;
}

ListSetter makeAsf()
{
    ListSetter s;
    s.rebuild = rebuildOf(".wmv|.asf|.dvr-ms", "PassThru|WMV2|WMV1|MPEG2VIDEO");
    const Steps wmv = join({lists("=sizes", 0, "=bitrates", 3, "=framerates", 0),
                            {value("VideoCRF", -1), check("Convert_AdvancedLoop", false),
                             select("Convert_AdvancedTrellis", 0), select("Convert_VideoPixFormat", 5),
                             select("VideoMotionEstimation", 0), select("VideoBFrames", 0),
                             select("VideoBitRatePreset", 5)}});
    s.entries = {{"WMV2", wmv}, {"WMV1", wmv}, {"MPEG2VIDEO", dvdSized()}};
    return s;
}

ListSetter makeRm()
{
    ListSetter s;
    s.rebuild = rebuildOf(".rm", "PassThru|RV20|RV10");
    s.entries = {{"RV20", dvdSized()}, {"RV10", dvdSized()}};
    return s;
}

ListSetter makeAvs()
{
    ListSetter s;
    s.rebuild = rebuildOf(".cavs", "PassThru|AVS");
    s.entries = {{"AVS", dvdSized()}};
    return s;
}

bool runOnWindow(const ListSetter &setter, const QString &codec, bool rebuild)
{
    WindowTarget target(*WindowSettings::instance());
    return runListSetter(setter, codec, rebuild, target);
}

} // namespace

#define MORVANE_VIDEO_LIST(getter, maker, setterName)                                                             \
    const ListSetter &getter()                                                                                     \
    {                                                                                                              \
        static const ListSetter s = maker();                                                                       \
        return s;                                                                                                  \
    }                                                                                                              \
    bool setterName(const QString &videoCodec, bool rebuild) { return runOnWindow(getter(), videoCodec, rebuild); }

MORVANE_VIDEO_LIST(flvVideo, makeFlv, SetFLVSettingsVideo)
MORVANE_VIDEO_LIST(gifVideo, makeGif, SetGIFSettingsVideo)
MORVANE_VIDEO_LIST(mxfVideo, makeMxf, SetMXFSettingsVideo)
MORVANE_VIDEO_LIST(gxfVideo, makeGxf, SetGXFSettingsVideo)
MORVANE_VIDEO_LIST(asfVideo, makeAsf, SetASFSettingsVideo)
MORVANE_VIDEO_LIST(rmVideo, makeRm, SetRMSettingsVideo)
MORVANE_VIDEO_LIST(avsVideo, makeAvs, SetAVSSettingsVideo)

#undef MORVANE_VIDEO_LIST

} // namespace setCodecWindows
