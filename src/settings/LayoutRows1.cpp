#include "settings/LayoutRowMakers.h"

// Controls 1 to 90: the page panel, the field backdrops of the filter and
// Metadata pages, the General option boxes, the first controls of the Video
// and Audio pages, the Cropping page and the first controls of the Padding page.
namespace SettingsLayout {

namespace {

using K = Kind;

// Rows are selected and stored by position, so every row keeps its place; all
// of them name formats ffmpeg knows (row 21 included).
constexpr const char *kPixelFormats =
    "YUV410p\rYUV411p\rYUV420p\rYUV420p10le\rYUV422p\rYUV422p10le\rYUV440p \rYUV444p\r"
    "YUV444p10le\rRGB24\rBGR24\rRGB48le\rBGR48le\rGray\rMonow\rMonob\r"
    "YUVJ420p\rYUVJ422p\rYUVJ444p\rUYVY422\rYUV444p12le\rARGB\rRGBA\rABGR\r"
    "BGRA\rYUVA420p\rYUV420p16le\rYUV420p16be\rYUV422p16le\rYUV422p16be\rYUV444p16le\rYUV444p16be\r"
    "YUV420p9be\rYUV420p9le\rYUV422p9be\rYUV422p9le\rYUV444p9be\rYUV444p9le\rYUVA420p9be\rYUVA420p9le\r"
    "YUVA422p9be\rYUVA422p9le\rYUVA444p9be\rYUVA444p9le\rYUVA420p10be\rYUVA420p10le\rYUVA422p10be\rYUVA422p10le\r"
    "YUVA444p10be\rYUVA444p10le\rYUVA420p16be\rYUVA420p16le\rYUVA422p16be\rYUVA422p16le\rYUVA444p16be\rYUVA444p16le\r"
    "RGB565be\rRGB565le\rRGB555be\rRGB555le\rBGR565be\rBGR565le\rBGR555be\rBGR555le\r"
    "RGB444le\rRGB444be\rBGR444le\rBGR444be\rRGBA64be\rRGBA64le\rBGRA64be\rBGRA64le \r"
    "XYZ12le\rXYZ12be";

constexpr LayoutRow kRows[] = {
    {.n = 1, .name = "PagePanel1", .kind = K::PagePanel, .page = kOnWindow, .left = 0, .top = 0,
     .width = 450, .height = 631, .tabIndex = 7, .parent = "", .panels = 67},

    // Backdrops of the filter pages, Video and Audio
    backdrop(2, "PopupMenuBack40", 64, 200, 85, 170, 20, 5, true),
    backdrop(3, "PopupMenuBack39", 61, 200, 22, 170, 20, 2, true),
    backdrop(4, "PopupMenuBack37", 49, 200, 245, 220, 20, 18, true),
    backdrop(5, "PopupMenuBack1417", 57, 169, 20, 260, 20, 2, false),
    backdrop(6, "PopupMenuBack36", 56, 210, 22, 210, 20, 2, true),
    backdrop(7, "PopupMenuBack35", 55, 200, 22, 210, 20, 0, true),
    backdrop(8, "PopupMenuBack34", 54, 296, 91, 49, 20, 9, false),
    backdrop(9, "PopupMenuBack33", 54, 210, 91, 49, 20, 8, false),
    backdrop(10, "PopupMenuBack32", 54, 210, 55, 49, 20, 5, false),
    backdrop(11, "PopupMenuBack31", 54, 210, 19, 49, 20, 4, false),
    backdrop(12, "PopupMenuBack151", 3, 155, 348, 170, 20, 27, true),
    backdrop(13, "PopupMenuBack30", 4, 155, 262, 170, 20, 33, true),
    backdrop(14, "PopupMenuBack27", 52, 200, 58, 210, 20, 5, true),
    backdrop(15, "PopupMenuBack26", 52, 200, 16, 210, 20, 4, true),
    backdrop(16, "PopupMenuBack1416", 44, 152, 14, 247, 20, 1, false),
    // Metadata
    backdrop(17, "PopupMenuBack141122111111", 38, 141, 510, 280, 19, 28, false),
    backdrop(18, "PopupMenuBack14112213111", 38, 141, 479, 280, 19, 30, false),
    backdrop(19, "PopupMenuBack14112212111", 38, 141, 431, 280, 19, 29, false),
    backdrop(20, "PopupMenuBack14112211111", 38, 141, 400, 280, 19, 22, false),
    backdrop(21, "PopupMenuBack1411221311", 38, 141, 369, 280, 19, 24, false),
    backdrop(22, "PopupMenuBack1411221211", 38, 141, 338, 280, 19, 23, false),
    backdrop(23, "PopupMenuBack1411221111", 38, 141, 307, 280, 19, 16, false),
    backdrop(24, "PopupMenuBack141122131", 38, 141, 276, 280, 19, 18, false),
    backdrop(25, "PopupMenuBack141122121", 38, 141, 244, 280, 19, 17, false),
    backdrop(26, "PopupMenuBack141122111", 38, 141, 213, 280, 19, 12, false),
    backdrop(27, "PopupMenuBack14112213", 38, 141, 183, 280, 19, 11, false),
    backdrop(28, "PopupMenuBack14112212", 38, 141, 153, 280, 19, 10, false),
    backdrop(29, "PopupMenuBack14112211", 38, 141, 122, 280, 19, 6, false),
    backdrop(30, "PopupMenuBack1411221", 38, 141, 92, 280, 19, 4, false),
    // Color Curves, Rotate, Audio and Video fades, Watermark, Render Timecode, Scale
    backdrop(31, "PopupMenuBack14122", 34, 153, 58, 283, 20, 4, false),
    backdrop(32, "PopupMenuBack1621", 27, 201, 102, 82, 20, 5, false),
    backdrop(33, "PopupMenuBack1611", 25, 210, 51, 82, 20, 5, false),
    backdrop(34, "PopupMenuBack162", 25, 210, 14, 82, 20, 4, false),
    backdrop(35, "PopupMenuBack161", 24, 197, 58, 84, 20, 6, false),
    backdrop(36, "PopupMenuBack14121", 23, 147, 13, 283, 20, 3, false),
    backdrop(37, "PopupMenuBack1131", 17, 201, 55, 220, 20, 3, false),
    backdrop(38, "PopupMenuBack1113", 16, 282, 56, 49, 20, 5, false),

    // General: option boxes
    generalBox(39, "Convert_AddRTP", 101, 393, 1, "Add RTP hinting tracks to the output file",
               "Add RTP hinting tracks to the output file."),
    generalBox(40, "Convert_AllwayAllStream", 179, 383, 2, "Always encode all available streams",
               "Enabling this will encode all available video, audio, subtitles and data streams "
               "from the source.\r"
               "If you want to include all available subtitles streams, you have to enable 'Copy "
               "Subtitles' too. Note: not all codecs support soft subtitles!"),
    generalBox(41, "Convert_CopyAllDataStreams", 205, 393, 3, "Copy all data streams",
               "FFmpeg command: -c:d copy\r\rCopies all data streams"),
    generalBox(42, "Convert_FinishShortestStream", 256, 400, 4,
               "Finish encoding when the shortest input streams end", ""),
    generalBox(43, "Convert_ForceKeyFramesChapter", 153, 393, 5, "Force Keyframes at every chapter",
               "FFmpeg command: -force_key_frames"),
    generalBox(44, "Convert_WriteMoovAtom", 49, 393, 7,
               "Write Moov Atom at start of file (Optimize video for streaming)",
               "Writes the moov Atom data at the beginning of the stream.\r"
               "Improves streaming movie playback."),
    generalBox(45, "Convert_WriteSeparateMoov", 75, 394, 8, "Write a separate Moov Atom for each track",
               "Write a separate moof (movie fragment) atom for each track. Normally, packets for "
               "all tracks are written in a moof atom (which is slightly more efficient), but with "
               "this option set, the muxer writes one moof/mdat pair for each track, making it "
               "easier to separate tracks.\r\r"
               "This option is implicitly set when writing ismv (Smooth Streaming) files."),

    // Video
    withRows(popup(46, "Convert_ASpectratio", K::PopupMenuAdv, 3, 111, 8), "", kAspectRatios, 1),
    popup(47, "Convert_VideoCodec", K::PopupMenuAdv, 3, 15, 0),
    withRows(popup(48, "Convert_VideoPixFormat", K::PopupMenuAdv, 3, 143, 9), "Option_Default",
             kPixelFormats, 1),
    formLabel(49, "Label1", 3, 20, 15, 123, 12, "Codec"),
    formLabel(50, "Label2", 3, 20, 46, 123, 13, "Video Size"),
    formLabel(51, "Label3", 3, 20, 111, 123, 14, "Aspect Ratio"),
    formLabel(52, "Label4", 3, 20, 143, 123, 15, "Pixel Format"),
    backdrop(53, "PopupMenuBack", 3, 155, 287, 170, 20, 16, false),
    backdrop(54, "PopupMenuBack1", 3, 330, 47, 49, 20, 17, false),
    backdrop(55, "PopupMenuBack11", 3, 390, 47, 49, 20, 18, false),
    withRows(popup(56, "VideoBitRatePreset", K::myPopupMenu, 3, 255, 11), kBitratePresets, "", 0),
    popup(57, "VideoResolution", K::PopupMenuAdv, 3, 47, 1),

    // Audio
    popup(58, "Convert_AudioCodec", K::PopupMenuAdv, 4, 192, 0),
    popup(59, "Convert_AudioChannels", K::PopupMenuAdv, 4, 295, 1),
    popup(60, "Convert_AudioSampleRate", K::PopupMenuAdv, 4, 227, 2),
    withRows(popup(61, "Convert_AudioLanguage", K::PopupMenuAdv, 4, 329, 4), "Option_Default",
             kLanguages, 0),
    withHelp(withRows(popup(62, "Convert_AudioSync", K::myPopupMenu, 4, 437, 5), "Option_Disable",
                      "Only on start\rOnly on first timestamp\rMatch every timestamp", 0),
             "FFmpeg command: -async\r\rEnabling this can resolve audio sync issues."),
    formLabel(63, "Label6", 4, 20, 192, 123, 6, "Codec"),
    formLabel(64, "Label7", 4, 12, 227, 131, 7, "Samplerate"),
    formLabel(65, "Label8", 4, 12, 262, 131, 8, "Bitrate"),
    formLabel(66, "Label9", 4, 12, 295, 131, 9, "Channels"),
    formLabel(67, "Label10", 4, 12, 328, 131, 10, "Language"),
    formLabel(68, "Label11", 4, 12, 437, 131, 11, "Audio Sync"),

    // Cropping
    filterBox(69, "Convert_FilterAutoCrop169", 8, 20, 4, "Auto Cropping to 16:9 format"),
    filterBox(70, "Convert_FilterAutoCrop43", 8, 50, 5, "Auto Cropping to 4:3 format"),
    filterBox(71, "Convert_FilterAutoCrop", 8, 79, 6, "Auto Detect Cropsize"),
    filterBox(72, "Convert_FilterCropForceKeepAspectRatio", 8, 108, 7, "Force to keep Aspect Ratio"),
    filterBox(73, "Convert_FilterCropRescale", 8, 137, 8, "Re-scale resolution after cropping"),
    filterBox(74, "Convert_FilterCustomCropping", 8, 186, 9, "Use Custom Cropping"),
    backdrop(75, "PopupMenuBack12", 8, 132, 251, 57, 20, 10, false),
    marginField(76, "Convert_FilterCropLeft", 8, 137, 253, 1),
    backdrop(77, "PopupMenuBack111", 8, 196, 211, 57, 20, 11, false),
    marginField(78, "Convert_FilterCropTop", 8, 201, 213, 0),
    backdrop(79, "PopupMenuBack1111", 8, 261, 251, 57, 20, 12, false),
    marginField(80, "Convert_FilterCropRight", 8, 266, 253, 2),
    backdrop(81, "PopupMenuBack11111", 8, 196, 292, 57, 20, 13, false),
    marginField(82, "Convert_FilterCropBottom", 8, 201, 294, 3),

    // Padding
    filterBox(83, "Convert_FilterAutoPad169", 9, 20, 0, "Auto Padding to 16:9 format"),
    filterBox(84, "Convert_FilterAutoPad43", 9, 51, 1, "Auto Padding to 4:3 format"),
    filterBox(85, "Convert_FilterCropForceKeepAspectRatio1", 9, 81, 2, "Force to keep Aspect Ratio"),
    filterBox(86, "Convert_FilterCropRescale1", 9, 111, 3, "Re-scale resolution after cropping"),
    filterBox(87, "Convert_FilterCustomPadding", 9, 167, 4, "Use Custom Padding"),
    backdrop(88, "PopupMenuBack112", 9, 133, 228, 57, 20, 5, false),
    marginField(89, "Convert_FilterPadLeft", 9, 138, 230, 6),
    backdrop(90, "PopupMenuBack1112", 9, 197, 192, 57, 20, 7, false),
};

} // namespace

std::span<const LayoutRow> layoutRows1()
{
    return kRows;
}

} // namespace SettingsLayout
