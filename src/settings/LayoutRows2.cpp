#include "settings/LayoutRowMakers.h"

// Controls 91 to 360 on the main pages: the rest of the General, Video, Audio
// and subtitle pages, and the Advanced page with its page panel and the first
// controls of the panel's pages.
namespace SettingsLayout {

namespace {

using K = Kind;

// The first rows of the three General lists come from Translations; the
// handlers go by row number, so every row keeps its place.
constexpr const char *kFourccCodes =
    "XVID\rDIVX\rDX50\rDV25\rDV50\rFMP4\rMP2T\rMP2V\rMP4T\rMP4V\rMPEG\rMPG4\rMX5N\rMX5P\rXDV9\rhvc1";

constexpr const char *kFileSizeMedia = "CD\rDVD\rDVD-DL\rBLU-RAY\rBLU-RAY DL\rBLU-RAY TL";

constexpr const char *kTargets =
    "PAL-DVD\rNTSC-DVD\rPAL-VCD\rNTSC-VCD\rPAL-SVCD\rNTSC-SVCD\rPAL-DV\rNTSC-DV\rPAL-DV50\rNTSC-DV50";

// Order is stored meaning: the selector's row picks the panel page through
// SettingsPages::advancedPages().
constexpr const char *kAdvancedGroups =
    "General Options\rGeneric Options\rMPEG Options\rGOP and TS Options\r"
    "Motion Estimation Options\rQuantizer Options\rX264 Options Part 1\rX264 Options Part 2\r"
    "X265 Options Part 1\rX265 Options Part 2\rX265 Options Part 3\rWebM Options\r"
    "MPEGTS Options\rProres + DNxHD Options + FFV\rAnimated GIF Options\rDecoding Options\r"
    "Audio Options\rColor Options\rSegment Options";

constexpr const char *kGifLoops =
    "Indefinitely\rNo loop\r2\r3\r4\r5\r6\r7\r8\r9\r10\r11\r12\r13\r14\r15\r16\r17\r18\r19\r20";

constexpr LayoutRow kRows[] = {
    // General
    choice(118, "Convert_FileExtension", K::PopupMenuAdv, 1, 357, 12, 73, 20, 11),
    withRows(choice(119, "VideofourccSelector", K::myPopupMenu, 1, 287, 327, 146, 20, 12),
             "Option_Disable OptionQt_Manual", kFourccCodes, 0),
    backdrop(120, "PopupMenuBack14", 1, 199, 327, 77, 20, 13, false),
    withHelp(field(121, "VideoFOURCC", 1, 201, 329, 69, 22, 14, "Open TextChange"),
             "FFmpeg command: -vtag\r\rFOURCC is short for 'four character code' - an identifier "
             "for a video codec, compression format, color or pixel format used in media files.  "),
    label(122, "StartText39111", 1, 7, 329, 177, 18, 15, "FOURCC"),
    withRows(choice(123, "VideoFileSizePresets", K::myPopupMenu, 1, 287, 389, 146, 20, 16),
             "Option_Disable OptionQt_Manual OptionOriginalFileSize", kFileSizeMedia, 0),
    backdrop(124, "PopupMenuBack141", 1, 199, 387, 77, 20, 17, false),
    withHelp(
        field(125, "VideoFileSize", 1, 201, 389, 69, 22, 18, "Open TextChange KeyDown LostFocus"),
        "This will try to set an optimal video bitrate for achieving the chosen target file "
        "size.\rBecause it is very difficult to get an exact estimation, the result can still "
        "vary. When using 2-pass encoding the result will be almost spot on.  "),
    label(126, "FileSizeText", 1, 10, 390, 174, 18, 19, "Target Filesize (MB)"),
    withHelp(withRows(choice(127, "VideoTargetsType", K::PopupMenuAdv, 1, 199, 426, 146, 20, 20),
                      "Option_Disable", kTargets, 0),
             "FFmpeg command : -target\r\rSets a certain target. This overrules all options and "
             "uses FFmpeg preset settings to make sure it is conform with the selected target."),
    label(128, "FileSizeText1", 1, 7, 426, 176, 18, 21, "Set Target Type"),
    backdrop(130, "PopupMenuBack1411", 1, 165, 526, 265, 19, 22, false),
    aligned(field(131, "VideoUserDecodeOptions", 1, 170, 527, 253, 22, 23, "Open TextChange"), 0),
    backdrop(132, "PopupMenuBack14111", 1, 165, 562, 265, 19, 24, false),
    aligned(field(133, "VideoUserencodeOptions", 1, 170, 564, 254, 22, 25, "Open TextChange"), 0),
    label(134, "FileSizeText11", 1, 20, 526, 138, 18, 26, "Custom Decode options"),
    label(135, "FileSizeText111", 1, 20, 562, 138, 18, 27, "Custom Encode options"),
    hudLine(145, "HUDLine2", 1, 15, 461, 418, 28),
    hudLine(146, "HUDLine3", 1, 15, 281, 418, 29),
    label(158, "StartText391111", 1, 182, 13, 163, 18, 30, "Container Extension"),
    withHelp(choice(199, "Convert_XPassEncodig", K::PopupMenuAdv, 1, 30, 12, 140, 20, 32,
                    "1 Pass Encoding\r2 Pass Encoding\r3 Pass Encoding"),
             "FFmpeg command: -pass\r\rPass 1 writes the stats file, pass 2 reads and uses the "
             "stats file to optimise encoding.\rThis gives better overall quality results."),

    // Advanced
    withRows(choice(142, "AdvancedPageSelector", K::myPopupMenu, 2, 20, 6, 410, 20, 3), "",
             kAdvancedGroups, 0),
    hudLine(144, "HUDLine1", 2, 8, 35, 434, 4),

    // Video
    label(111, "Label15", 3, 28, 79, 115, 20, 19, "Frame Rate (FPS)"),
    withHelp(withRows(choice(113, "VideoVSync", K::myPopupMenu, 3, 155, 396, 170, 20, 20),
                      "Option_Disable", "Each Frame\rDuplicated Frames\rPassed Frames", 0),
             "- Default : Chooses between 1 and 2 depending on muxer capabilities.\r\r- Each frame "
             "is passed with its timestamp from the demuxer to the muxer.\r\r- Frames will be "
             "duplicated and dropped to achieve exactly the requested constant framerate.\r\r- "
             "Frames are passed through with their timestamp or dropped so as to prevent 2 frames "
             "from having the same timestamp.  "),
    label(114, "Label16", 3, 28, 396, 116, 20, 21, "Video Sync"),
    withHelp(check(115, "Convert_VideoForceCBR", K::myChechbox, 3, 155, 515, 264, 18, 22,
                   "Force Constant Bitrate mode"),
             "FFmpeg option: -force_fps\r\rForce the selected framerate, disable the best "
             "supported framerate selection."),
    withHelp(check(116, "Convert_VideoForceFrameRate", K::myChechbox, 3, 155, 539, 259, 18, 23,
                   "Force the Selected Framerate"),
             "FFmpeg command: -force_fps\r\rForce the selected framerate, disable the best "
             "supported framerate selection."),
    check(117, "Convert_VideoDoNotScale", K::myChechbox, 3, 155, 563, 262, 18, 24,
          "Do not scale up resolution"),
    sizeCross(129, "Label19", 3, 379, 50, 25),
    backdrop(136, "PopupMenuBack15", 3, 155, 317, 170, 20, 26, true),
    withFont(field(137, "VideoBufsize", 3, 157, 317, 164, 22, 6, "Open TextChange"), Font::Arial,
             0),
    label(138, "Label20", 3, 28, 255, 113, 20, 28, "Bitrate Preset"),
    label(139, "Label21", 3, 28, 285, 115, 20, 29, "Bitrate"),
    label(140, "Label22", 3, 28, 317, 115, 20, 30, "Buffer Size"),
    label(141, "Label23", 3, 20, 347, 123, 20, 31, "Maximum Rate"),
    label(155, "Label5", 3, 8, 187, 135, 20, 32, "Constant Rate Factor"),
    hudLine(156, "HUDLine10", 3, 16, 172, 410, 33),
    hudLine(157, "HUDLine11", 3, 16, 378, 410, 34),
    withHelp(slider(161, "VideoCRF", 3, 156, 188, 170, 19, 10, -1, 50, 20),
             "FFmpeg command: -crf    Constant quality mode (also known as constant ratefactor). "
             "Bitrate corresponds approximately to that of constant quantizer, but gives better "
             "quality overall at little speed cost. Lower values gives better quality."),
    control(262, "VideoBitrateManual", K::ComboBox, 3, 162, 285, 161, 22, 5, "Open Change"),

    // Audio
    withHelp(check(112, "Convert_AudioSplitChannels", K::myChechbox, 4, 155, 503, 278, 18, 12,
                   "Split Audio Channels into separate files"),
             "Enable this for saving every audio channel into seperate files.\r\rFor example : A "
             "movie with 5.1 audio results in 1 video file, and 6 audio files "
             "(left,mid,right,sideleft,sideright and sub."),
    check(143, "Convert_AudioNormalisation", K::myChechbox, 4, 155, 474, 204, 18, 13,
          "Perform Audio Peak Normalisation"),
    hudLine(149, "HUDLine7", 4, 147, 412, 283, 14),
    aligned(label(150, "Label39", 4, 12, 404, 123, 20, 15, "General Audio Settings"), 0),
    hudLine(151, "HUDLine8", 4, 20, 80, 410, 16),
    backdrop(152, "PopupMenuBack1412", 4, 155, 14, 247, 20, 17, false),
    withFlags(field(153, "Convert_AudioExternalFileDisplay", 4, 158, 16, 240, 22, 18, "Open"),
              ReadOnly),
    hudLine(154, "HUDLine9", 4, 20, 169, 410, 19),
    label(162, "Label12", 4, 20, 103, 123, 20, 20, "Stream"),
    choice(163, "Convert_AudioStream", K::myPopupMenu, 4, 155, 103, 270, 20, 21),

    // Subtitle (Soft)
    choice(96, "Convert_SubtitleStreams", K::myPopupMenu, 6, 147, 45, 276, 20, 1),
    label(97, "Label13", 6, 20, 44, 115, 20, 2, "Copy Subtitle"),
    withText(control(98, "PushButton1", K::PushButton, 6, 20, 154, 110, 19, 4, "Action"), "",
             "Set Subtitle"),
    backdrop(99, "PopupMenuBack13", 6, 144, 146, 276, 20, 5, false),
    withFlags(withFont(field(100, "Convert_SubtitleExternalFile", 6, 151, 147, 262, 22, 6,
                             "Open TextChange"),
                       Font::KindDefault, 12),
              ReadOnly),
    withRows(choice(101, "Convert_SubtitleLanguage", K::PopupMenuAdv, 6, 144, 190, 170, 20, 7),
             "Option_Default", kLanguages, 0),
    label(102, "Label14", 6, 10, 189, 122, 20, 8, "Subtitle Language"),
    withHelp(check(103, "Convert_SubtitleFixDuration", K::myChechbox, 6, 144, 222, 286, 18, 9,
                   "Fix Subtitle Duration"),
             "Fix subtitles durations.\r\rFor each subtitle, wait for the next packet in the same "
             "stream and adjust the duration of the first to avoid overlap.\rThis is necessary "
             "with some subtitles codecs, especially DVB subtitles, because the duration in the "
             "original packet is only a rough estimate and the end is actually marked by an empty "
             "subtitle frame."),
    check(147, "Convert_SubtitleCopyEmbendedSubtitleFile", K::RadioButton, 6, 30, 15, 20, 20, 12,
          ""),
    checked(check(148, "Convert_SubtitleAddExternalSubtitleFile", K::RadioButton, 6, 30, 107, 19,
                  20, 13, "")),

    // Subtitle (Hard)
    choice(104, "Convert_HardburningSubtitleStream", K::myPopupMenu, 7, 200, 194, 226, 20, 1),
    withText(control(105, "PushButton2", K::PushButton, 7, 58, 55, 123, 19, 2, "Action"), "",
             "Set Subtitle"),
    backdrop(106, "PopupMenuBack131", 7, 196, 48, 236, 20, 3, false),
    withFlags(withFont(field(107, "Convert_HardburningSubtitleExternalFile", 7, 202, 49, 223, 22, 4,
                             "Open"),
                       Font::KindDefault, 12),
              ReadOnly),
    withRows(
        choice(108, "Convert_SubtitleCharsetEncoding", K::PopupMenuAdv, 7, 200, 87, 180, 20, 5), "",
        kCharsets, 0),
    checked(
        check(109, "Convert_HardburningUseExternalFile", K::RadioButton, 7, 30, 16, 21, 20, 6, "")),
    check(110, "Convert_HardburningUseEmbedded", K::RadioButton, 7, 30, 156, 21, 20, 7, ""),
    label(347, "Label88", 7, 30, 87, 152, 20, 9, "Charset Encoding"),
    label(348, "Label89", 7, 20, 194, 168, 20, 10, "Subtitle Stream"),

    // Advanced: the panel of the option groups, one page per group
    pages(control(349, "AdvancedPanel", K::PagePanel, 2, 0, 40, 450, 533, 1), 19),

    // Advanced, General Options
    onPanel(
        "AdvancedPanel",
        withHelp(
            choice(354, "Convert_AdvancedCoderType", K::PopupMenuAdv, 0, 200, 52, 220, 20, 0,
                   "None\rNo CABAC\rHuffman\rArithmetic (CABAC)\rRaw\rRun_lenght\rDeflate-based"),
            " FFmpeg command: -coder\r\rABAC is the default entropy encoder used by x264. Though "
            "somewhat slower on both the decoding and encoding end, it offers 10-15% improved "
            "compression on live-action sources and considerably higher improvements on animated "
            "sources, especially at low bitrates. It is also required for the use of trellis "
            "quantization. Disabling CABAC may somewhat improve decoding performance, especially "
            "at high bitrates. CABAC is not allowed in Baseline Profile. Recommended default: "
            "-coder 1 (CABAC enabled)  ")),
    onPanel("AdvancedPanel", label(355, "Label17", 0, 30, 54, 159, 20, 1, "Coder Type")),
    onPanel(
        "AdvancedPanel",
        withHelp(choice(356, "Convert_AdvancedTrellis", K::PopupMenuAdv, 0, 200, 89, 220, 20, 2,
                        "Disabled\rOnly on final encode of a MB\rOn all mode decisions"),
                 "FFmpeg command: -trellis\r\rThe main decision made in quantization is which "
                 "coefficients to round up and which to round down. Trellis chooses the optimal "
                 "rounding choices for the maximum rate-distortion score, to maximize PSNR "
                 "relative to bitrate. This generally increases quality relative to bitrate by "
                 "about 5% for a somewhat small speed cost. It should generally be enabled.  ")),
    onPanel("AdvancedPanel", label(357, "Label18", 0, 30, 88, 158, 20, 3, "Trellis")),
    onPanel("AdvancedPanel",
            label(358, "PsychoVisualText1", 0, 24, 125, 163, 18, 6, "Psycho Visual Trellis")),
    onPanel("AdvancedPanel", withHelp(choice(359, "Convert_AdvancedFieldDominance", K::PopupMenuAdv,
                                             0, 200, 194, 220, 20, 7, "Auto\rTop\rBottom"),
                                      "FFmpeg command: -top")),
    onPanel("AdvancedPanel", label(360, "StaticText30", 0, 33, 195, 154, 18, 8, "Field Dominance")),

    // Advanced, Animated GIF Options
    onPanel("AdvancedPanel", backdrop(351, "PopupMenuBack23", 16, 213, 125, 210, 20, 6, false)),
    onPanel("AdvancedPanel", backdrop(352, "PopupMenuBack24", 16, 213, 158, 210, 20, 7, false)),
    onPanel("AdvancedPanel", withText(control(353, "Convert_GIFLoops", K::ComboBox, 16, 214, 122,
                                              203, 22, 2, "Open Change"),
                                      "", kGifLoops)),

    // Advanced, Segment Options
    onPanel("AdvancedPanel", backdrop(350, "PopupMenuBack29", 17, 185, 159, 210, 20, 13, false)),
};

} // namespace

std::span<const LayoutRow> layoutRows2() {
    return kRows;
}

} // namespace SettingsLayout
