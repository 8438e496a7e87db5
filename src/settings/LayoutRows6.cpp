#include "settings/LayoutRowMakers.h"

// Controls 743 to 960 on the page panel: the Metadata page's value fields,
// shares of the main pages, the filter pages from Color Curves to HQ
// magnification/scaling, and the separators of a few earlier filter pages.
namespace SettingsLayout {

namespace {

using K = Kind;

// Every popup here stores its row number, so rows keep their places.
constexpr const char *kCurvesPresets =
    "None\rColor_negative\rCross_process\rDarker\rIncrease_contrast\rLighter\r"
    "Linear_contrast\rMedium_contrast\rNegative\rStrong_contrast\rVintage";

constexpr const char *kFramePackFormats =
    "Views are next to each other\rViews are on top of each other\rViews are packed by line\r"
    "Views are packed by column\rViews are temporally interleaved";

constexpr const char *kStereoInputs =
    "Side by side parallel (left eye left, right eye right)\r"
    "Side by side crosseye (right eye left, left eye right)\r"
    "Side by side parallel with half width resolution (left eye left, right eye right)\r"
    "Side by side crosseye with half width resolution (right eye left, left eye right)\r"
    "Above-below (left eye above, right eye below)\r"
    "Above-below (right eye above, left eye below)\r"
    "Above-below with half height resolution (left eye above, right eye below)\r"
    "Above-below with half height resolution (right eye above, left eye below)\r"
    "Alternating frames (left eye first, right eye second)\r"
    "Alternating frames (right eye first, left eye second)";

constexpr const char *kStereoOutputs =
    "Anaglyph red/blue gray (red filter on left eye, blue filter on right eye)\r"
    "Anaglyph red/green gray (red filter on left eye, green filter on right eye)\r"
    "Anaglyph red/cyan gray (red filter on left eye, cyan filter on right eye)\r"
    "Anaglyph red/cyan half colored (red filter on left eye, cyan filter on right eye)\r"
    "Anaglyph red/cyan color (red filter on left eye, cyan filter on right eye)\r"
    "Anaglyph red/cyan color optimized with the least squares projection of dubois (red filter "
    "on left eye, cyan filter on right eye)\r"
    "Anaglyph green/magenta gray (green filter on left eye, magenta filter on right eye)\r"
    "Anaglyph green/magenta half colored (green filter on left eye, magenta filter on right eye)\r"
    "Anaglyph green/magenta colored (green filter on left eye, magenta filter on right eye)\r"
    "Anaglyph green/magenta color optimized with the least squares projection of dubois (green "
    "filter on left eye, magenta filter on right eye)\r"
    "Anaglyph yellow/blue gray (yellow filter on left eye, blue filter on right eye)\r"
    "Anaglyph yellow/blue half colored (yellow filter on left eye, blue filter on right eye)\r"
    "Anaglyph yellow/blue colored (yellow filter on left eye, blue filter on right eye)\r"
    "Anaglyph yellow/blue color optimized with the least squares projection of dubois (yellow "
    "filter on left eye, blue filter on right eye)\r"
    "Interleaved rows (left eye has top row, right eye starts on next row)\r"
    "Interleaved rows (right eye has top row, left eye starts on next row)\r"
    "Mono output (left eye only)\rMono output (right eye only)";

constexpr const char *kDitherMethods =
    "Default\rRectangular Dither\rTriangular Dither\rTriangular Dither with high pass\r"
    "Lipshitz noise shaping dither\rShibata noise shaping dither\rLow Shibata noise shaping dither\r"
    "High Shibata noise shaping dither\rF-Weighted noise shaping dither\r"
    "Modified-e-weighted noise shaping dither\rImproved-e-weighted noise shaping dither";

// The combo box stores the text as it reads; typed rates are kept too.
constexpr const char *kResampleAsync =
    "0 (no compensation is applied)\r1 (enable filling and trimming)\r11025Hz\r22050Hz\r"
    "32000Hz\r44100Hz\r48000Hz\r96000Hz";

constexpr const char *kDrawTextSources =
    "Custom\rFilename\rCurrent Date\rFrame number\r"
    "Timestamps as a decimal number with microsecond accuracy\rTimestamps formatted HH:MM:SS.mmm";

constexpr const char *kScaleDithers =
    "Auto\rNo Dithering\rBayer Dither\rError Diffusion Dither\rArithmetic Dither\r"
    "Arithmetic Dither, based using XOR";

// Metadata value field: left-aligned, on a backdrop made with controls 17 to 30.
constexpr LayoutRow tagField(int n, const char *name, int top, int tabIndex)
{
    return aligned(field(n, name, 38, 146, top, 270, 22, tabIndex, "Open TextChange"), 1);
}

// The clickable caption of a subtitle page's radio button, which has none of its own.
constexpr LayoutRow radioCaption(int n, const char *name, int page, int left, int top, int tabIndex,
                                 const char *text)
{
    return withEvents(aligned(label(n, name, page, left, top, 363, 20, tabIndex, text), 0),
                      "MouseUp MouseDown");
}

constexpr LayoutRow button(int n, const char *name, int page, int left, int top, int width,
                           int height, int tabIndex, const char *caption, const char *events)
{
    return withText(control(n, name, K::PushButton, page, left, top, width, height, tabIndex, events),
                    "", caption);
}

constexpr LayoutRow kRows[] = {
    // Color Curves (the file field lies on backdrop 31)
    choice(743, "Convert_FilterCurvesPreset", K::PopupMenuAdv, 34, 153, 16, 210, 20, 1, kCurvesPresets),
    label(744, "Label90", 34, 20, 16, 121, 20, 2, "Preset"),
    field(745, "Convert_FilterCurvesASVFile", 34, 159, 60, 270, 22, 3, "Open"),
    button(746, "PushButton6", 34, 20, 65, 122, 20, 5, "Add .asv File", "Action Open"),

    // Color Histogram EQ
    slider(747, "Convert_FilterHisteqStrength", 35, 200, 16, 220, 19, 45, 0, 100, 0),
    slider(748, "Convert_FilterHisteqIntensity", 35, 200, 52, 220, 19, 45, 0, 100, 0),
    choice(749, "Convert_FilterHisteqAntibanding", K::PopupMenuAdv, 35, 200, 86, 220, 20, 46,
           "None\rWeak\rStrong"),
    label(750, "Label91", 35, 13, 16, 175, 20, 47, "Strength"),
    label(751, "Label92", 35, 20, 50, 168, 20, 48, "Intensity"),
    label(752, "Label93", 35, 13, 86, 175, 20, 49, "Antibanding"),

    // W3F Deinterlacing Filter
    choice(753, "Convert_Filterw3fdifFilter", K::PopupMenuAdv, 36, 200, 16, 220, 20, 1, "Complex\rSimple"),
    label(754, "Label94", 36, 27, 16, 167, 20, 2, "Set Interlacing Filter"),
    choice(755, "Convert_Filterw3fdifDeint", K::PopupMenuAdv, 36, 200, 58, 220, 20, 3, "All\rInterlaced"),
    label(756, "Label95", 36, 27, 58, 167, 20, 4, "Specify Frames to Deinterlace"),

    // Vignette
    slider(757, "Convert_FilterVignetteAngle", 37, 200, 19, 220, 19, 45, 0, 628, 0),
    choice(758, "Convert_FilterVignetteMode", K::PopupMenuAdv, 37, 200, 55, 220, 20, 46, "Forward\rBackward"),
    choice(759, "Convert_FilterVignetteEval", K::PopupMenuAdv, 37, 200, 93, 220, 20, 47, "Init\rFrame"),
    checked(check(760, "Convert_FilterVignetteDither", K::myChechbox, 37, 30, 169, 331, 18, 48,
                  "Set Dithering to reduce Circular Banding Effects")),
    choice(761, "Convert_FilterVignetteAspect", K::PopupMenuAdv, 37, 200, 131, 220, 20, 49,
           "1:1\r3:2\r16:9\r4:3"),
    label(762, "Label96", 37, 21, 18, 167, 20, 50, "Angle"),
    label(763, "Label97", 37, 20, 55, 167, 20, 51, "Mode"),
    label(764, "Label98", 37, 20, 93, 167, 20, 52, "Eval"),
    label(765, "Label99", 37, 20, 131, 167, 20, 53, "Aspect Ratio"),

    // Metadata: the value column; keyboard order is not the order on screen
    backdrop(766, "PopupMenuBack141122", 38, 141, 63, 280, 19, 1, false),
    tagField(767, "Convert_MetadataTitle", 64, 2),
    tagField(768, "Convert_MetadataAlbum", 93, 3),
    tagField(769, "Convert_MetadataAuthor", 123, 5),
    tagField(770, "Convert_MetadataComposer", 154, 7),
    tagField(771, "Convert_MetadataDate", 184, 8),
    tagField(772, "Convert_MetadataGenre", 214, 9),
    tagField(773, "Convert_MetadataDescription", 308, 13),
    tagField(774, "Convert_MetadataLanguage", 245, 14),
    tagField(775, "Convert_MetadataCopyright", 277, 15),
    tagField(776, "Convert_MetadataShow", 401, 19),
    tagField(777, "Convert_MetadataComment", 339, 20),
    tagField(778, "Convert_MetadataTracknumber", 370, 21),
    tagField(779, "Convert_MetadataEpisodeID", 432, 25),
    tagField(780, "Convert_MetadataServiceProvider", 511, 26),
    tagField(781, "Convert_MetadataServiceName", 480, 27),
    check(782, "Convert_MetadataCopy", K::myChechbox, 38, 30, 11, 319, 20, 31, "Copy Metadata from source"),
    check(783, "Convert_MetadataRemove", K::myChechbox, 38, 30, 36, 319, 20, 32,
          "Discard all metadata from source"),
    label(801, "Label117", 38, 20, 477, 109, 20, 46, "Service Name"),
    label(802, "Label118", 38, 20, 508, 109, 20, 47, "Service Provider"),
    hudLine(803, "HUDLine21", 38, 20, 460, 418, 48),

    // General: probe size, H.264 bitstream, major brand, chapter markers
    hudLine(792, "HUDLine20", 1, 16, 509, 418, 33),
    backdrop(793, "PopupMenuBack1415", 1, 199, 477, 77, 20, 34, false),
    field(794, "VideoProbeSize", 1, 201, 479, 69, 22, 35, "Open TextChange"),
    label(795, "FileSizeText112", 1, 7, 479, 176, 18, 36, "Probe Size (M)"),
    withHelp(check(839, "Convert_H264Bitstream", K::myChechbox, 1, 30, 231, 400, 18, 37,
                   "Convert H.264 bitstream from length to start code prefixed mode"),
             "Convert a H.264 bitstream from length prefixed mode to start code prefixed mode (as "
             "defined in the Annex B of the ITU-T H.264 specification).\rSome streaming formats "
             "need this, typically the MPEG-2 transport stream format."),
    backdrop(885, "PopupMenuBack22", 1, 200, 358, 77, 20, 38, false),
    field(886, "VideoBrand", 1, 202, 360, 69, 22, 39, "Open TextChange"),
    label(887, "StartText", 1, 7, 361, 177, 18, 40, "Set Major Brand"),
    withRows(choice(888, "VideobrandSelector", K::myPopupMenu, 1, 287, 360, 146, 20, 41),
             "Option_Disable OptionQt_Manual", "MP42 (MP4 v2 ISO 14496-14)\rMP43\rISOM\rQT", 0),
    withHelp(check(889, "Convert_Disable_chpl", K::myChechbox, 1, 30, 127, 393, 18, 42,
                   "Disable Nero chapter markers (chpl atom)"),
             "Disable Nero chapter markers (chpl atom).\rNormally both Nero chapters and a "
             "QuickTime chapter track are written; with this set, only the QuickTime chapter "
             "track is.\rNero chapters can make some tagging programs fail when the file is "
             "processed again."),

    // Video: the frame-rate box gets its rows from the container
    hudLine(835, "HUDLine24", 3, 16, 236, 410, 35),
    backdrop(914, "PopupMenuBack25", 3, 155, 79, 170, 20, 36, true),
    control(915, "VideoFPS", K::ComboBox, 3, 163, 77, 161, 22, 4, "Open Change"),

    // Audio: the channel popup gets its rows from the stream's layout
    button(784, "PushButton7", 4, 410, 27, 32, 16, 27, "C", "Action"),
    check(791, "Convert_AudioSaveSeperate", K::myChechbox, 4, 155, 370, 278, 18, 22,
          "Save Audio to separate file"),
    backdrop(804, "PopupMenuBack1413111", 4, 155, 50, 64, 20, 23, false),
    // Captions that run past their design frames in our font reach further
    // left (or right, for headings), still short of their controls; the
    // Resample page's dithering bits caption also takes a smaller size.
    label(805, "VideoFieldOrderText1131", 4, 0, 52, 150, 18, 24, "Time Offset (milliseconds) :"),
    masked(withText(field(806, "Convert_Audioitoffset", 4, 159, 50, 57, 22, 25, "Open TextChange"),
                    "", "0"),
           "&#####"),
    withHelp(choice(836, "Convert_AudioNormalisationTreshold", K::myPopupMenu, 4, 362, 473, 66, 20, 28,
                    "0 dB\r-1 dB\r-2 dB\r-3 dB\r-4 dB\r-5 dB"),
             "\rEnabling this can resolve audio sync issues."),
    choice(840, "Convert_AudioMapChannelMapping", K::myPopupMenu, 4, 155, 135, 270, 20, 29),
    label(841, "Label136", 4, 12, 134, 130, 20, 30, "Channel Specifier"),

    // Chapters: the chapter popup gets its rows from the item
    hudLine(956, "HUDLine30", 5, 20, 103, 410, 6),
    check(957, "Convert_ChaptersEncodeSelectedChapter", K::myChechbox, 5, 20, 40, 410, 18, 7,
          "Only Encode Selected Chapter"),
    choice(958, "Convert_ChapterSelector", K::PopupMenuAdv, 5, 182, 68, 248, 20, 8),
    label(959, "Label135", 5, 35, 67, 135, 20, 9, "Encode Chapter"),
    hudLine(960, "HUDLine29", 5, 20, 438, 410, 10),

    // Subtitle (Soft) and (Hard): captions of the radio buttons, separators
    hudLine(785, "HUDLine14", 6, 20, 77, 410, 14),
    radioCaption(797, "Label100", 6, 58, 14, 15, "Copy Embeded Subtitle stream"),
    radioCaption(798, "Label101", 6, 55, 106, 16, "Add External Subtile File"),
    hudLine(786, "HUDLine15", 7, 20, 129, 410, 11),
    check(796, "Convert_HardburningScaler", K::myChechbox, 7, 199, 236, 240, 18, 13,
          "Scale dvd_ and dvb_subtitles"),
    radioCaption(799, "Label102", 7, 58, 15, 14, "Use External Subtitle file"),
    radioCaption(800, "Label103", 7, 58, 155, 15, "Use Embedded Subtitle stream"),

    // Separators of the Cropping, Padding and Color Balance pages
    hudLine(787, "HUDLine16", 8, 20, 166, 410, 15),
    hudLine(788, "HUDLine17", 9, 20, 145, 410, 15),
    hudLine(789, "HUDLine18", 18, 20, 120, 410, 55),
    hudLine(790, "HUDLine19", 18, 20, 240, 410, 56),

    // (Un)Sharpen: the effect strengths count from the middle
    slider(807, "Convert_FilterUnsharpenlumamsizex", 39, 200, 17, 220, 19, 0, 3, 63, 5),
    label(808, "Label119", 39, 19, 16, 171, 20, 1, "Luma Matrix Horizontal Size"),
    slider(809, "Convert_FilterUnsharpenlumamsizey", 39, 200, 49, 220, 19, 2, 3, 63, 5),
    label(810, "Label120", 39, 18, 48, 172, 20, 3, "Luma Matrix Vertical Size"),
    centred(slider(811, "Convert_FilterUnsharpenLumaAmount", 39, 200, 80, 220, 19, 4, 0, 100, 25), 1),
    label(812, "Label121", 39, 18, 80, 172, 20, 5, "Luma Effect Strength"),
    centred(slider(813, "Convert_FilterUnsharpenChromaAmount", 39, 200, 174, 220, 19, 6, 0, 100, 25), 1),
    slider(814, "Convert_FilterUnsharpenChromamsizex", 39, 200, 111, 220, 19, 7, 3, 63, 5),
    slider(815, "Convert_FilterUnsharpenChromamsizey", 39, 200, 143, 220, 19, 8, 3, 63, 5),
    label(816, "Label122", 39, 7, 111, 181, 20, 9, "Chroma Matrix Horizontal Size"),
    label(817, "Label123", 39, 7, 143, 181, 20, 10, "Chroma Matrix Vertical Size"),
    label(818, "Label124", 39, 18, 175, 170, 20, 11, "Chroma Effect Strength"),

    // 3D Denoise
    slider(819, "Convert_Filterhqdn3dLumaSpatial", 40, 200, 15, 220, 19, 0, 0, 20, 4),
    label(820, "Label125", 40, 18, 14, 175, 20, 1, "Spatial Luma Strength"),
    slider(821, "Convert_Filterhqdn3dChromaspatial", 40, 200, 46, 220, 19, 2, 0, 20, 4),
    label(822, "Label126", 40, 18, 45, 175, 20, 3, "Spatial Chroma Strength"),
    slider(823, "Convert_Filterhqdn3dLumatmp", 40, 200, 77, 220, 19, 4, 0, 20, 4),
    label(824, "Label127", 40, 18, 76, 175, 20, 5, "Luma Temporal Strength"),
    slider(825, "Convert_Filterhqdn3dchromatmp", 40, 200, 109, 220, 19, 6, 0, 20, 4),
    label(826, "Label128", 40, 18, 108, 175, 20, 7, "Chroma Temporal Strength"),

    // Overcompl.Wavelet Denoiser
    slider(827, "Convert_FilterOwDenoiseLumaStrength", 41, 200, 47, 220, 19, 0, 0, 1000, 1),
    slider(828, "Convert_FilterOwDenoiseDepth", 41, 200, 16, 220, 19, 1, 8, 16, 8),
    slider(829, "Convert_FilterOwDenoiseChromaStrength", 41, 200, 78, 220, 19, 2, 0, 1000, 1),
    label(830, "Label129", 41, 20, 18, 168, 15, 3, "Depth"),
    label(831, "Label130", 41, 25, 46, 163, 20, 4, "Luma Strength"),
    label(832, "Label131", 41, 20, 78, 168, 20, 5, "Chroma Strength"),

    // Set PTS: the expression box (1066) lies on this backdrop
    label(833, "Label132", 42, 20, 17, 168, 20, 1, "PTS Expression"),
    backdrop(834, "PopupMenuBack17", 42, 200, 18, 221, 20, 2, false),

    // Fieldorder
    choice(837, "Convert_FilterFieldOrder", K::PopupMenuAdv, 43, 200, 16, 220, 20, 0,
           "Top Field First\rBottom Field First"),
    label(838, "Label134", 43, 20, 16, 167, 20, 1, "Field Order"),

    // FramePack (3D): the path field lies on backdrop 16 and is set by the buttons only
    withFlags(field(842, "Convert_FramePackExternalFileDisplay", 44, 155, 16, 240, 22, 0, "Open"),
              ReadOnly),
    button(843, "PushButton8", 44, 17, 22, 122, 20, 2, "Add 2nd Video", "Action Open"),
    button(844, "PushButton9", 44, 407, 31, 32, 16, 3, "C", "Action"),
    choice(845, "Convert_FilterVideoFramePackFormat", K::PopupMenuAdv, 44, 152, 56, 244, 20, 4,
           kFramePackFormats),
    label(846, "Label137", 44, 20, 55, 120, 20, 5, "Format"),

    // Convert Stereo 3D
    choice(847, "Convert_Filterstereo3dInputFormat", K::PopupMenuAdv, 45, 200, 15, 220, 20, 0, kStereoInputs),
    label(848, "Label138", 45, 11, 14, 177, 20, 1, "Stereoscopic format Input"),
    choice(849, "Convert_Filterstereo3dOutputFormat", K::PopupMenuAdv, 45, 200, 57, 220, 20, 2,
           kStereoOutputs),
    label(850, "Label139", 45, 11, 57, 177, 20, 3, "Stereoscopic format Output"),

    // Delogo: free-text fields on their backdrops; the band row is kept for presets
    withRows(choice(851, "Convert_FilterDelogoBand", K::PopupMenuAdv, 46, 186, 123, 83, 20, 0), "",
             "2\r4\r6\r8\r10\r12\r14\r16\r18\r20", 1),
    check(852, "Convert_FilterDelogoShow", K::myChechbox, 46, 24, 160, 319, 20, 1, "Show green rectangle"),
    backdrop(853, "PopupMenuBack18", 46, 185, 13, 49, 20, 2, false),
    marginField(854, "Convert_FilterDelogoTop", 46, 190, 15, 3, 40),
    backdrop(855, "PopupMenuBack19", 46, 185, 49, 49, 20, 4, false),
    marginField(856, "Convert_FilterDelogoLeft", 46, 190, 51, 5, 40),
    backdrop(857, "PopupMenuBack20", 46, 185, 86, 49, 20, 6, false),
    marginField(858, "Convert_FilterDelogoWidth", 46, 190, 88, 7, 40),
    backdrop(859, "PopupMenuBack21", 46, 267, 88, 49, 20, 8, false),
    marginField(860, "Convert_FilterDelogoHeight", 46, 272, 90, 9, 40),
    label(861, "Label140", 46, 11, 14, 167, 20, 10, "Top Position"),
    label(862, "Label141", 46, 11, 49, 167, 20, 11, "Left Position"),
    label(863, "Label142", 46, 24, 87, 154, 20, 12, "Logo Size"),
    label(864, "Label143", 46, 24, 122, 154, 20, 13, "Thickness of the edge"),

    // Color EQ Adjustment: the handlers set the divisors
    centred(slider(865, "Convert_FilterEQContrast", 47, 200, 14, 220, 19, 0, 0, 400, 300), 0),
    label(866, "Label144", 47, 31, 13, 157, 20, 1, "Contrast"),
    centred(slider(867, "Convert_FilterEQBrightness", 47, 200, 46, 220, 19, 2, 0, 200, 100), 0),
    label(868, "Label145", 47, 31, 45, 157, 20, 3, "Brightness"),
    slider(869, "Convert_FilterEQSaturation", 47, 200, 78, 220, 19, 4, 0, 300, 100),
    label(870, "Label146", 47, 31, 77, 157, 20, 5, "Saturation"),
    slider(871, "Convert_FilterEQGamma", 47, 200, 110, 220, 19, 6, 0, 1000, 10),
    label(872, "Label147", 47, 31, 109, 157, 20, 7, "Gamma"),

    // Smart Blur
    centred(slider(873, "Convert_FilterSmartBlurLumaStrength", 48, 200, 46, 220, 19, 0, 0, 200, 100), 0),
    slider(874, "Convert_FilterSmartBlurLumaRadius", 48, 200, 14, 220, 19, 1, 10, 500, 100),
    label(875, "Label148", 48, 43, 46, 145, 20, 2, "Luma Strength"),
    label(876, "Label149", 48, 43, 17, 145, 14, 3, "Luma Radius"),
    centred(slider(877, "Convert_FilterSmartBlurLumaThreshold", 48, 200, 78, 220, 19, 4, 0, 600, 300), 0),
    label(878, "Label151", 48, 43, 78, 145, 20, 7, "Luma Threshold"),
    slider(879, "Convert_FilterSmartBlurChromaRadius", 48, 200, 126, 220, 19, 8, 10, 500, 100),
    centred(slider(880, "Convert_FilterSmartBlurChromaStrength", 48, 200, 158, 220, 19, 9, 0, 200, 100), 0),
    centred(slider(881, "Convert_FilterSmartBlurChromaThreshold", 48, 200, 190, 220, 19, 10, 0, 600, 300), 0),
    label(882, "Label152", 48, 43, 157, 145, 20, 11, "Chroma Strength"),
    label(883, "Label150", 48, 43, 125, 145, 20, 12, "Chroma Radius"),
    label(884, "Label153", 48, 43, 190, 145, 20, 13, "Chrome Threshiold"),

    // Resample (the sync box lies on backdrop 4)
    choice(890, "Convert_FilterAResampleDitherMethod", K::PopupMenuAdv, 49, 200, 14, 220, 20, 0, kDitherMethods),
    label(891, "Label154", 49, 32, 14, 156, 20, 1, "Dither Method"),
    slider(892, "Convert_FilterAResampleDitherScale", 49, 200, 46, 220, 19, 2, 1, 100, 1),
    label(893, "Label155", 49, 32, 46, 156, 20, 3, "Dither Scale"),
    slider(894, "Convert_FilterAResampleFilterScale", 49, 200, 115, 220, 19, 4, 8, 1024, 32),
    label(895, "Label156", 49, 32, 114, 156, 20, 5, "Filter Size"),
    slider(896, "Convert_FilterAResamplePhaseShift", 49, 200, 180, 220, 19, 6, 0, 30, 10),
    label(897, "Label157", 49, 32, 179, 156, 20, 7, "Phase Shift"),
    check(898, "Convert_FilterAResampleLinInterpolation", K::myChechbox, 49, 32, 283, 388, 20, 8,
          "Use Linear Interpolation"),
    slider(899, "Convert_FilterAResampleCutoff", 49, 200, 212, 220, 19, 9, 0, 100, 97),
    label(900, "Label158", 49, 32, 211, 156, 20, 10, "Cutoff Frequency"),
    withFont(withText(control(901, "Convert_FilterAResampleAsync", K::ComboBox, 49, 207, 241, 213, 24, 11,
                              "Open Change"),
                      "", kResampleAsync),
             Font::KindDefault, 13),
    label(902, "Label159", 49, 32, 245, 156, 20, 12, "Audio Sync to Timestamps"),
    label(903, "Label160", 49, 32, 84, 156, 20, 14, "Filter Type"),
    choice(904, "Convert_FilterAResampleFilterType", K::PopupMenuAdv, 49, 200, 83, 220, 20, 15,
           "Default\rCubic\rBlackman Nuttall Windowed Sinc\rKaiser Windowed Sinc"),
    choice(905, "Convert_FilterAResampleDitherSamples", K::PopupMenuAdv, 49, 200, 147, 220, 20, 16,
           "Disable\r8bit\r16bit\r24bit\r32bit\r64bit"),
    withFont(label(906, "Label161", 49, 0, 147, 188, 20, 17, "Number of  sample bits for dithering"),
             Font::SmallSystem, 10),

    // Draw Text: what text is drawn, preset positions, separators
    hudLine(907, "HUDLine25", 33, 20, 445, 418, 55),
    hudLine(908, "HUDLine26", 33, 20, 367, 418, 56),
    label(909, "Label162", 33, 20, 47, 65, 20, 58, "Text :"),
    choice(910, "Convert_FilterDrawTextSetText", K::PopupMenuAdv, 33, 97, 14, 333, 20, 59, kDrawTextSources),
    hudLine(911, "HUDLine27", 33, 20, 79, 418, 60),
    choice(912, "Convert_FilterDrawTextPosXSet", K::PopupMenuAdv, 33, 320, 466, 93, 20, 61,
           "Custom\rLeft\rCenter\rRight"),
    choice(913, "Convert_FilterDrawTextPosYSet", K::PopupMenuAdv, 33, 320, 495, 93, 20, 62,
           "Custom\rTop\rCenter\rBottom"),

    // Scale and Render Timecode
    choice(916, "Convert_FilterScaleforceDither", K::PopupMenuAdv, 16, 198, 126, 220, 20, 22, kScaleDithers),
    label(917, "VideoFieldOrderText", 16, 20, 126, 166, 18, 23, "Dithering Algorithm"),
    slider(954, "Convert_FilterRenderTimecodeOpacity", 17, 201, 186, 219, 19, 9, 0, 100, 0),
    label(955, "VideoFieldOrderText1142", 17, 20, 186, 169, 18, 10, "Opacity"),

    // Video Stabilization: pass one above the separator, pass two below
    withHelp(slider(918, "Convert_FilterVidStabShakiness", 50, 220, 51, 200, 19, 0, 1, 10, 5),
             "Set how shaky the video is and how quick the camera is. It accepts an integer in the "
             "range 1- 10, a value of 1 means little shakiness, a value of 10 means strong "
             "shakiness."),
    label(919, "Label165", 50, 26, 51, 175, 20, 1, "Shakiness"),
    aligned(label(920, "Label166", 50, 20, 14, 330, 20, 2,
                  "Pass One - Analyze video stabilization/deshaking options"),
            0),
    slider(921, "Convert_FilterVidStabAccuracy", 50, 220, 79, 200, 19, 3, 1, 15, 15),
    label(922, "Label167", 50, 10, 79, 191, 20, 4, "Set accuracy of detection process"),
    slider(923, "Convert_FilterVidStabStepsize", 50, 220, 106, 200, 19, 5, 1, 50, 6),
    label(924, "Label168", 50, 12, 106, 189, 20, 6, "Set stepsize of the search process"),
    slider(925, "Convert_FilterVidStabMincontrast", 50, 220, 133, 200, 19, 7, 1, 100, 30),
    label(926, "Label169", 50, 26, 133, 175, 20, 8, "Set Minimum Contrast"),
    slider(927, "Convert_FilterVidStabTripod", 50, 220, 160, 200, 19, 9, 0, 10, 0),
    label(928, "Label170", 50, 0, 159, 214, 20, 10, "Set reference frame number for tripod"),
    hudLine(929, "HUDLine28", 50, 16, 189, 418, 11),
    aligned(label(930, "Label171", 50, 20, 200, 298, 20, 12,
                  "Pass Two - Video stabilization/deshaking options"),
            0),
    slider(931, "Convert_FilterVidStabSmoothing", 50, 220, 231, 200, 19, 13, 1, 50, 10),
    label(932, "Label172", 50, 26, 229, 175, 20, 14, "Smoothing"),
    withHelp(choice(933, "Convert_FilterVidStabOptalgo", K::PopupMenuAdv, 50, 220, 314, 200, 20, 15,
                    "Gaussian kernel low-pass filter on camera motion\rAveraging on transformations"),
             "Set the camera path optimization algorithm."),
    label(934, "Label173", 50, 20, 314, 181, 20, 16, "Camera Path Optimization"),
    slider(935, "Convert_FilterVidStabMaxshift", 50, 220, 258, 200, 19, 17, -1, 50, -1),
    label(936, "Label174", 50, 26, 256, 181, 20, 18, "Pixels to Translate Frames"),
    withHelp(slider(937, "Convert_FilterVidStabMaxangle", 50, 220, 285, 200, 19, 19, -1, 360, -1),
             "Set maximal angle in radians (degree*PI/180) to rotate frames."),
    label(938, "Label175", 50, 26, 284, 181, 20, 20, "Max Angle to Rotate Frames"),
    withHelp(choice(939, "Convert_FilterVidStabCrop", K::PopupMenuAdv, 50, 220, 344, 200, 20, 21,
                    "Keep image information from previous frame\rFill the border black"),
             "Specify how to deal with borders that may be visible due to movement compensation."),
    label(940, "Label176", 50, 26, 344, 181, 20, 22, "How to deal with borders"),
    check(941, "Convert_FilterVidStabInvert", K::myChechbox, 50, 30, 484, 388, 20, 23, "Invert transforms"),
    check(942, "Convert_FilterVidStabRelative", K::myChechbox, 50, 30, 511, 388, 20, 24,
          "Consider transforms as relative to previous frame"),
    centred(slider(943, "Convert_FilterVidStabZoom", 50, 220, 374, 200, 19, 25, 0, 200, 100), 0),
    label(944, "Label177", 50, 12, 373, 195, 20, 26, "Set percentage to zoom"),
    withHelp(withRows(choice(945, "Convert_FilterVidStabOptZoom", K::PopupMenuAdv, 50, 220, 429, 200, 20, 27),
                      "",
                      "Disabled\rOptimal static zoom value is determined\r"
                      "Optimal adaptive zoom value is determined",
                      1),
             "Set optimal zooming to avoid borders."),
    label(946, "Label178", 50, 12, 429, 195, 20, 28, "Optimal zooming to avoid borders"),
    slider(947, "Convert_FilterVidStabZoomspeed", 50, 220, 402, 200, 19, 29, 0, 500, 25),
    label(948, "Label179", 50, 4, 401, 203, 20, 30, "Percent zoom maximally each frame"),
    withHelp(withRows(choice(949, "Convert_FilterVidStabInterpol", K::PopupMenuAdv, 50, 220, 459, 200, 20, 31),
                      "",
                      "No Interpolation\rLinear only horizontal\rLinear in both directions "
                      "(default)\rCubic in both directions (slow)",
                      2),
             "Specify type of interpolation."),
    label(950, "Label180", 50, 12, 459, 195, 20, 32, "Specify type of interpolation"),
    check(951, "Convert_FilterVidStabVirtualTripod", K::myChechbox, 50, 30, 538, 388, 20, 33,
          "Enable virtual tripod mode"),

    // HQ magnification/scaling
    withRows(choice(952, "Convert_FilterhqxScale", K::PopupMenuAdv, 51, 200, 16, 220, 20, 0), "",
             "Scale HQ 2x\rScale HQ 3x\rScale HQ 4x", 1),
    label(953, "Label181", 51, 28, 16, 160, 20, 1, "Scale"),
};

} // namespace

std::span<const LayoutRow> layoutRows6()
{
    return kRows;
}

} // namespace SettingsLayout
