#include "codecs/CodecSetter.h"

// The MOV container's video list: its two extensions, 28 codec rows and one
// entry of defaults per codec the Video page offers for it.
namespace setCodecWindows {

namespace {

constexpr const char *kFps5 = "@Resolution_Original|20fps|23.976fps NTSC|25fps PAL|29.97fps NTSC";
constexpr const char *kFps8 = "@Resolution_Original|20fps|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps|24fps";

// Most entries open alike: the standard sizes on "Original", a bitrate row,
// a frame-rate list on its first row, constant quality off (-1) or `crf`.
Steps opening(int bitrateRow, const char *fps, int crf = -1)
{
    return {rows("VideoResolution", "=sizes"), select("VideoResolution", 0),
            rows("VideoBitrateManual", "=bitrates"), select("VideoBitrateManual", bitrateRow),
            rows("VideoFPS", fps), select("VideoFPS", 0), value("VideoCRF", crf)};
}

// ...and the intra-frame ones close alike, `pixel` < 0 leaving the pixel format.
Steps closing(int pixel)
{
    Steps s{check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0)};
    if (pixel >= 0)
        s.push_back(select("Convert_VideoPixFormat", pixel));
    s.insert(s.end(), {select("VideoMotionEstimation", 0), select("VideoBFrames", 0),
                       select("VideoBitRatePreset", 5), text("VideoFOURCC", "")});
    return s;
}

CodecEntry plain(const char *codec, int pixel, const char *fps = "=framerates")
{
    return {codec, join({opening(3, fps), closing(pixel)})};
}

// The three codecs of fixed sizes and rates, whose bitrate is their own.
Steps fixedFormat(const char *sizes, int sizeRow)
{
    return {rows("VideoResolution", sizes), select("VideoResolution", sizeRow), value("VideoCRF", -1),
            select("VideoBitRatePreset", 0)};
}

ListSetter make()
{
    ListSetter s;
    s.rebuild = {
        rows("Convert_FileExtension", ".mov|.dv"),
        rows("Convert_VideoCodec",
             "PassThru|H264|H265|MPEG1VIDEO|MPEG2VIDEO|MPEG4|DVVIDEO|PRORES|DNxHD|AVRP|R10K|V210|V308|V408|V410|"
             "Y41P|AYUV|YUV4|HUFFYUV|MJPEG|JPEG2000|QUICKTIME RLE|SVQ1|FFV1|UTVIDEO|RAWVIDEO|AVUI|HAP"),
    };
    const Steps mpegVideo = {check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                             check("Convert_AdvancedCopyTimestamp", true), select("VideoMotionEstimation", 0),
                             select("VideoBFrames", 0), select("VideoBitRatePreset", 5), text("VideoFOURCC", "")};
    const Steps dvLike = {rowsNone("VideoBitrateManual"), rows("VideoFPS", "25fps PAL"), select("VideoFPS", 0),
                          check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                          select("VideoMotionEstimation", 0), select("VideoBFrames", 0)};
    s.entries = {
        {"H264", join({opening(3, "=framerates", 20),
                       {select("Convert_AdvancedTrellis", 1), text("VideoGOPSize", "Auto"), value("VideoKeyintMin", 0),
                        value("Convert_AdvancedQcompress", 50), check("Convert_AdvancedGOPAutoSet", true),
                        text("VideoRCLookAhead", "40"), select("VideoMotionEstimation", 7),
                        select("Convert_VideoPixFormat", 3), select("VideoBitRatePreset", 5),
                        text("VideoFOURCC", "")}})},
        {"H265", join({opening(3, "=framerates", 25),
                       {select("Convert_AdvancedTrellis", 1), text("VideoGOPSize", "Auto"), value("VideoKeyintMin", 0),
                        check("Convert_AdvancedGOPAutoSet", true), text("VideoRCLookAhead", "40"),
                        value("Convert_AdvancedQcompress", 60), select("VideoMotionEstimation", 7),
                        select("Convert_VideoPixFormat", 3), check("Convert_AdvancedLoop", false),
                        select("VideoBitRatePreset", 5), value("VideoX265EMRange", 57), select("VideoX265ME", 1),
                        select("VideoX265SUBME", 2), text("VideoFOURCC", "hvc1")}})},
        {"MPEG2VIDEO",
         join({opening(4, "@Resolution_Original|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps"), mpegVideo})},
        {"MPEG1VIDEO",
         join({opening(3, "@Resolution_Original|20fps|23.976fps NTSC|25fps PAL|29.97fps NTSC|50fps|59.94fps"),
               mpegVideo})},
        {"QUICKTIME RLE", join({opening(3, kFps5), {select("Convert_VideoPixFormat", 10)}, closing(-1)})},
        {"MPEG4", join({opening(3, kFps8),
                        {check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                         select("VideoMotionEstimation", 0), select("VideoBFrames", 0),
                         select("VideoBitRatePreset", 5), select("VideoDirectPrediction", 0),
                         text("VideoFOURCC", "")}})},
        {"SVQ1", join({{rows("VideoResolution", "=sizes"), select("VideoResolution", 0), value("VideoCRF", -1),
                        select("VideoBitRatePreset", 0), rows("VideoBitrateManual", "2700"),
                        select("VideoBitrateManual", 0), rows("VideoFPS", kFps5), select("VideoFPS", 0)},
                       closing(-1)})},
        plain("FFV1", -1, kFps5),
        {"PRORES",
         {rows("VideoResolution", "=sizes"), select("VideoResolution", 0), value("VideoCRF", -1),
          select("VideoBitRatePreset", 0), text("VideoBitrateManual", ""), rowsNone("VideoBitrateManual"),
          enabled("VideoBitrateManual", false), select("VideoBitRatePreset", 5),
          rows("VideoFPS", "@Resolution_Original|23.976fps NTSC|25fps PAL|29.97fps NTSC|59.94fps|60fps"),
          select("VideoFPS", 0), select("Convert_AdvancedTrellis", 0), text("VideoGOPSize", "240"),
          value("VideoKeyintMin", 23), text("VideoRCLookAhead", "40"), select("VideoMotionEstimation", 0),
          select("VideoBFrames", 0), select("VideoBitRatePreset", 5), check("Convert_AdvancedLoop", false),
          select("Convert_VideoPixFormat", 6), text("VideoFOURCC", "")}},
        {"DNxHD", join({fixedFormat("1280x720 (HD720)|1920x1080 (HD1080)", 1),
                        {rows("VideoBitrateManual", "36000|60000|90000|120000|185000"),
                         select("VideoBitrateManual", 3),
                         rows("VideoFPS", "23.976fps NTSC|24fps|25fps PAL|29.97fps NTSC|50fps|59.94fps"),
                         select("VideoFPS", 0), select("Convert_VideoPixFormat", 5),
                         check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                         select("VideoMotionEstimation", 0), select("VideoBFrames", 0), text("VideoFOURCC", "")}})},
        plain("V210", 6),
        plain("V308", 8),
        plain("V410", 9),
        {"DVVIDEO", join({fixedFormat("720x480 (NTSC)|720x576 (PAL)", 1), dvLike})},
        plain("AVRP", 12),
        plain("R10K", 12),
        {"MJPEG", join({opening(3, kFps5),
                        {check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                         select("VideoBFrames", 0), select("VideoMotionEstimation", 0), select("VideoBFrames", 0),
                         select("VideoBitRatePreset", 5), text("VideoFOURCC", "")}})},
        plain("JPEG2000", 12, kFps5),
        plain("Y41P", 2),
        plain("YUV4", 2),
        plain("RAWVIDEO", -1, kFps8),
        plain("HUFFYUV", 5),
        plain("V408", 9),
        plain("UTVIDEO", 5),
        {"AVUI", join({fixedFormat("720x480 (NTSC)|720x576 (PAL)", 1), dvLike,
                       {select("Convert_VideoPixFormat", 20), text("VideoFOURCC", "")}})},
        {"HAP", join({opening(3, "=framerates"), closing(5)})},
    };
    // HAP then moves on to RGBA and clears direct prediction before its FOURCC.
    Steps &hap = s.entries.back().steps;
    hap.insert(hap.end() - 1, {select("Convert_VideoPixFormat", 23), select("VideoDirectPrediction", 0)});
    return s;
}

} // namespace

const ListSetter &movVideo()
{
    static const ListSetter setter = make();
    return setter;
}

} // namespace setCodecWindows
