#include "codecs/CodecLists.h"

#include "settings/WindowSettings.h"

// The MKV and AVI containers' video lists: extensions, codec rows and one
// entry of defaults per codec the Video page offers for them.
namespace setCodecWindows {

namespace {

// The three lists nearly every entry opens with: the standard sizes on
// "Original", a bitrate row, a frame-rate list on its first row.
Steps opening(int bitrateRow, const char *fps)
{
    return {rows("VideoResolution", "=sizes"), select("VideoResolution", 0),
            rows("VideoBitrateManual", "=bitrates"), select("VideoBitrateManual", bitrateRow),
            rows("VideoFPS", fps), select("VideoFPS", 0)};
}

const Step kCrfOff = value("VideoCRF", -1);
const Step kHighQuality = select("VideoBitRatePreset", 5);

// The tail of the intra-frame and simple entries.
const Steps kPlainTail = {check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                          select("VideoMotionEstimation", 0), select("VideoBFrames", 0), kHighQuality};

Steps h265(int crf)
{
    return {value("VideoCRF", crf), select("Convert_AdvancedTrellis", 1), text("VideoGOPSize", "Auto"),
            value("VideoKeyintMin", 0), check("Convert_AdvancedGOPAutoSet", true), text("VideoRCLookAhead", "40"),
            value("Convert_AdvancedQcompress", 60), select("VideoMotionEstimation", 7),
            select("Convert_VideoPixFormat", 3), check("Convert_AdvancedLoop", false), kHighQuality,
            value("VideoX265EMRange", 57), select("VideoX265ME", 1), select("VideoX265SUBME", 2)};
}

ListSetter makeMkv()
{
    ListSetter s;
    s.rebuild = {rows("Convert_FileExtension", ".mkv"),
                 rows("Convert_VideoCodec", "PassThru|H264|H265|MPEG1VIDEO|MPEG2VIDEO|MPEG4|VP8|VP9|THEORA|XVID|"
                                            "HUFFYUV|PRORES|QUICKTIME RLE|RAWVIDEO|FFV1")};
    const Steps mpegTail = {kCrfOff, check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                            check("Convert_AdvancedCopyTimestamp", true)};
    s.entries = {
        {"H264", join({opening(3, "=framerates"),
                       {value("VideoCRF", 20), select("Convert_AdvancedTrellis", 1), text("VideoGOPSize", "Auto"),
                        value("VideoKeyintMin", 0), value("Convert_AdvancedQcompress", 50),
                        check("Convert_AdvancedGOPAutoSet", true), text("VideoRCLookAhead", "40"),
                        select("VideoMotionEstimation", 7), select("Convert_VideoPixFormat", 3), kHighQuality}})},
        {"H265", join({opening(3, "=framerates"), h265(25)})},
        {"MPEG2VIDEO",
         join({opening(4, "=framerates6"), mpegTail, {select("VideoBFrames", 0), kHighQuality}})},
        {"MPEG1VIDEO", join({opening(3, "=framerates8"), mpegTail,
                             {select("VideoMotionEstimation", 0), select("VideoBFrames", 0), kHighQuality}})},
        {"MPEG4", join({opening(3, "=framerates8"),
                        {kCrfOff, check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                         select("VideoBFrames", 0), kHighQuality, select("VideoDirectPrediction", 0)}})},
        {"THEORA", join({opening(3, "=framerates8"), kPlainTail})},
        {"XVID", join({opening(3, "=framerates8"),
                       {check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                        select("VideoMBD", 2), select("VideoBFrames", 0), text("VideoGOPSize", "200"),
                        select("VideoMotionEstimation", 0), select("VideoBFrames", 0), kHighQuality}})},
        {"VP8", join({opening(3, "=framerates8"), kPlainTail})},
        {"VP9", join({opening(3, "=framerates8"), kPlainTail})},
        {"HUFFYUV", join({opening(3, "=framerates"),
                          {kCrfOff, check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                           select("Convert_VideoPixFormat", 5), select("VideoMotionEstimation", 0),
                           select("VideoBFrames", 0), kHighQuality}})},
        {"PRORES",
         {rows("VideoResolution", "=sizes"), select("VideoResolution", 0), kCrfOff, select("VideoBitRatePreset", 0),
          text("VideoBitrateManual", ""), rowsNone("VideoBitrateManual"), enabled("VideoBitrateManual", false),
          kHighQuality, rows("VideoFPS", "=proresrates"), select("VideoFPS", 0), select("Convert_AdvancedTrellis", 0),
          text("VideoGOPSize", "240"), value("VideoKeyintMin", 23), text("VideoRCLookAhead", "40"),
          select("VideoMotionEstimation", 0), select("VideoBFrames", 0), kHighQuality,
          check("Convert_AdvancedLoop", false), select("Convert_VideoPixFormat", 6)}},
        {"QUICKTIME RLE",
         join({opening(3, "=framerates5"), {kCrfOff, select("Convert_VideoPixFormat", 10)}, kPlainTail})},
        {"RAWVIDEO", join({opening(3, "=framerates8"), {kCrfOff}, kPlainTail})},
        {"FFV1", join({opening(3, "=framerates8"), {kCrfOff}, kPlainTail})},
    };
    return s;
}

ListSetter makeAvi()
{
    ListSetter s;
    s.rebuild = {rows("Convert_FileExtension", ".avi|.amv|.mtv"),
                 rows("Convert_VideoCodec", "PassThru|MSMPEG4|MPEG4|H264|H265|XVID|DX50|MJPEG|HUFFYUV|UTVIDEO|"
                                            "DVVIDEO|RAWVIDEO|AMV|FFV1")};
    const Steps raw = join({opening(3, "=framerates7"),
                            {kCrfOff, check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                             select("VideoMotionEstimation", 0), text("VideoFOURCC", ""), select("VideoBFrames", 0),
                             kHighQuality}});
    s.entries = {
        {"H264", join({opening(3, "=framerates"),
                       {kHighQuality, text("VideoGOPSize", "Auto"), value("Convert_AdvancedQcompress", 50),
                        value("VideoKeyintMin", 0), check("Convert_AdvancedGOPAutoSet", true)}})},
        {"H265", join({opening(3, "=framerates"), h265(20)})},
        {"MSMPEG4", join({opening(4, "=framerates6"), {kCrfOff, kHighQuality}})},
        {"MPEG4", join({opening(3, "=framerates7"), {kCrfOff, kHighQuality}})},
        {"XVID", join({opening(3, "=framerates7"), {kHighQuality}})},
        {"DX50", join({opening(3, "=framerates7"), {kHighQuality, text("VideoFOURCC", "DX50")}})},
        {"DVVIDEO",
         {rows("VideoResolution", "720x480 (NTSC)|720x576 (PAL)"), select("VideoResolution", 1), kCrfOff,
          select("VideoBitRatePreset", 0), rowsNone("VideoBitrateManual"), rows("VideoFPS", "25fps PAL"),
          select("VideoFPS", 0), kHighQuality}},
        {"MJPEG", join({opening(3, "=framerates5"), {kCrfOff, kHighQuality}})},
        {"HUFFYUV", join({opening(3, "=framerates9"), {kCrfOff, kHighQuality}})},
        {"UTVIDEO", join({opening(3, "=framerates9"),
                          {kCrfOff, check("Convert_AdvancedLoop", false), select("Convert_AdvancedTrellis", 0),
                           select("Convert_VideoPixFormat", 5), select("VideoMotionEstimation", 0),
                           text("VideoFOURCC", ""), select("VideoBFrames", 0), kHighQuality}})},
        {"RAWVIDEO", raw},
        {"AMV", raw},
        {"FFV1", join({opening(3, "=framerates8"), {kCrfOff}, kPlainTail})},
    };
    return s;
}

} // namespace

const ListSetter &mkvVideo()
{
    static const ListSetter setter = makeMkv();
    return setter;
}

const ListSetter &aviVideo()
{
    static const ListSetter setter = makeAvi();
    return setter;
}

bool SetMKVSettingsVideo(const QString &codec, bool rebuild)
{
    WindowTarget target(*WindowSettings::instance());
    return runListSetter(mkvVideo(), codec, rebuild, target);
}

bool SetMKVSettingsVideo(const QString &codec, bool rebuild, ControlTarget &target)
{
    return runListSetter(mkvVideo(), codec, rebuild, target);
}

bool SetAVISettingsVideo(const QString &codec, bool rebuild)
{
    WindowTarget target(*WindowSettings::instance());
    return runListSetter(aviVideo(), codec, rebuild, target);
}

bool SetAVISettingsVideo(const QString &codec, bool rebuild, ControlTarget &target)
{
    return runListSetter(aviVideo(), codec, rebuild, target);
}

} // namespace setCodecWindows
