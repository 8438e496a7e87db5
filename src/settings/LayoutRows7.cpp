#include "settings/LayoutRowMakers.h"

// Controls 961 to 1,115: the chapter list and the last controls of the main
// pages, the forced subtitle styling, the metadata key fields, the last filter
// pages and the window's focus field.
namespace SettingsLayout {

namespace {

using K = Kind;

constexpr const char *kCutSeconds = "5\r10\r15\r20\r25\r30\r35\r40\r45\r50\r55\r60";

// The last row is four blanks: picking it leaves the box looking empty.
constexpr const char *kInterpolatedRates =
    "12fps\r15fps\r20fps\r23.976fps NTSC\r25fps PAL\r29.97fps NTSC\r50fps\r59.94fps\r24fps\r    ";

constexpr const char *kFramesteps =
    "1\r2\r3\r4\r5\r6\r7\r8\r9\r10\r20\r30\r40\r50\r60\r70\r80\r90\r100\r"
    "200\r300\r400\r500\r600\r700\r800\r900\r1000";

constexpr const char *kRatios = "1:1\r3:2\r4:3\r16:9\r2.20:1\r1.37:1\r2.35:1\r2.40:1\r1.78:1\r1.85:1";

// Stored as the row number: the channel-mapping handler goes by it.
constexpr const char *kChannelLayouts =
    "Mono\rStereo\r2.1\r3.0\r3.0 (back)\r4.0\rQuad\rQuad (side)\r3.1\r5.0\r5.0 (side)\r4.1\r"
    "5.1\r5.1 (side)\r6.0\r6.0 (front)\r6.1\r6.1 (front)\r7.0\r7.0 (front)\r7.1\r7.1 (wide)\r"
    "7.1 (wide-side)\rDown Mix";

constexpr const char *kDynaudnormF =
    "The Dynamic Audio Normalizer processes the input audio in small chunks, referred to as "
    "frames. This is required, because a peak magnitude has no meaning for just a single sample "
    "value. Instead, we need to determine the peak magnitude for a contiguous sequence of sample "
    "values. While a \"standard\" normalizer would simply use the peak magnitude of the complete "
    "file, the Dynamic Audio Normalizer determines the peak magnitude individually for each "
    "frame. The length of a frame is specified in milliseconds. By default, the Dynamic Audio "
    "Normalizer uses a frame length of 500 milliseconds, which has been found to give good "
    "results with most files. Note that the exact frame length, in number of samples, will be "
    "determined automatically, based on the sampling rate of the individual input audio file.";

constexpr const char *kDynaudnormG =
    "Probably the most important parameter of the Dynamic Audio Normalizer is the window size of "
    "the Gaussian smoothing filter. The filter's window size is specified in frames, centered "
    "around the current frame. For the sake of simplicity, this must be an odd number. "
    "Consequently, the default value of 31 takes into account the current frame, as well as the "
    "15 preceding frames and the 15 subsequent frames. Using a larger window results in a "
    "stronger smoothing effect and thus in less gain variation, i.e. slower gain adaptation. "
    "Conversely, using a smaller window results in a weaker smoothing effect and thus in more "
    "gain variation, i.e. faster gain adaptation. In other words, the more you increase this "
    "value, the more the Dynamic Audio Normalizer will behave like a \"traditional\" "
    "normalization filter. On the contrary, the more you decrease this value, the more the "
    "Dynamic Audio Normalizer will behave like a dynamic range compressor.";

constexpr const char *kDynaudnormP =
    "Set the target peak value. This specifies the highest permissible magnitude level for the "
    "normalized audio input. This filter will try to approach the target peak magnitude as "
    "closely as possible, but at the same time it also makes sure that the normalized signal "
    "will never exceed the peak magnitude. A frame's maximum local gain factor is imposed "
    "directly by the target peak magnitude. The default value is 0.95 and thus leaves a headroom "
    "of 5%. It is not recommended to go above this value.";

constexpr const char *kDynaudnormM =
    "Set the maximum gain factor. In range from 1.0 to 100.0. Default is 10.0. The Dynamic Audio "
    "Normalizer determines the maximum possible (local) gain factor for each input frame, i.e. "
    "the maximum gain factor that does not result in clipping or distortion. The maximum gain "
    "factor is determined by the frame's highest magnitude sample. However, the Dynamic Audio "
    "Normalizer additionally bounds the frame's maximum gain factor by a predetermined "
    "(global) maximum gain factor. This is done in order to avoid excessive gain factors in "
    "\"silent\" or almost silent frames. By default, the maximum gain factor is 10.0. For most "
    "inputs the default value should be sufficient and it usually is not recommended to "
    "increase this value. Though, for input with an extremely low overall volume level, it may "
    "be necessary to allow even higher gain factors. Note, however, that the Dynamic Audio "
    "Normalizer does not simply apply a \"hard\" threshold (i.e. cut off values above the "
    "threshold). Instead, a \"sigmoid\" threshold function will be applied. This way, the gain "
    "factors will smoothly approach the threshold value, but never exceed that value.";

constexpr const char *kDynaudnormR =
    "By default, the Dynamic Audio Normalizer performs \"peak\" normalization. This means that "
    "the maximum local gain factor for each frame is defined (only) by the frame's highest "
    "magnitude sample. This way, the samples can be amplified as much as possible without "
    "exceeding the maximum signal level, i.e. without clipping. Optionally, however, the "
    "Dynamic Audio Normalizer can also take into account the frame's root mean square, "
    "abbreviated RMS. In electrical engineering, the RMS is commonly used to determine the power "
    "of a time-varying signal. It is therefore considered that the RMS is a better "
    "approximation of the \"perceived loudness\" than just looking at the signal's peak "
    "magnitude. Consequently, by adjusting all frames to a constant RMS value, a uniform "
    "\"perceived loudness\" can be established. If a target RMS value has been specified, a "
    "frame's local gain factor is defined as the factor that would result in exactly that RMS "
    "value. Note, however, that the maximum local gain factor is still restricted by the "
    "frame's highest magnitude sample, in order to prevent clipping.";

constexpr const char *kDynaudnormS =
    "By default, the Dynamic Audio Normalizer does not apply \"traditional\" compression. This "
    "means that signal peaks will not be pruned and thus the full dynamic range will be "
    "retained within each local neighborhood. However, in some cases it may be desirable to "
    "combine the Dynamic Audio Normalizer's normalization algorithm with a more "
    "\"traditional\" compression. For this purpose, the Dynamic Audio Normalizer provides an "
    "optional compression (thresholding) function. If (and only if) the compression feature is "
    "enabled, all input frames will be processed by a soft knee thresholding function prior to "
    "the actual normalization process. Put simply, the thresholding function is going to prune "
    "all samples whose magnitude exceeds a certain threshold value. However, the Dynamic Audio "
    "Normalizer does not simply apply a fixed threshold value. Instead, the threshold value "
    "will be adjusted for each individual frame. In general, smaller parameters result in "
    "stronger compression, and vice versa. Values below 3.0 are not recommended, because audible "
    "distortion may appear.";

// The Detelecine page's captions are a hair off white.
constexpr qint64 kNearWhite = 0xFEFFFE;

// Key-name field at the left of a Metadata value row: right-aligned small text
// with the key as its text and a cue while empty.
constexpr LayoutRow metadataKey(int n, const char *name, int top, int tabIndex, const char *key)
{
    LayoutRow row = withFont(aligned(field(n, name, 38, 12, top, 117, 22, tabIndex, "Open TextChange"), 3),
                             Font::SmallSystem, 0);
    row.text = key;
    row.cue = "Metadata Key";
    return row;
}

// Caption under a channel slot of the Channel Mapping grid: centred, system font.
constexpr LayoutRow slotCaption(int n, const char *name, int left, int top, int width,
                                int tabIndex, const char *text)
{
    return aligned(withFont(label(n, name, 62, left, top, width, 20, tabIndex, text), Font::System, 0), 1);
}

constexpr LayoutRow channelSlot(int n, const char *name, int left, int top, int tabIndex)
{
    LayoutRow row = choice(n, name, K::PopupMenuAdv, 62, left, top, 130, 20, tabIndex);
    row.value = -1;  // no rows, none selected
    return row;
}

constexpr LayoutRow comboBox(int n, const char *name, int page, int left, int top, int width,
                             int height, int tabIndex, const char *rows)
{
    return withText(control(n, name, K::ComboBox, page, left, top, width, height, tabIndex, "Open Change"),
                    "", rows);
}

constexpr LayoutRow kRows[] = {
    // Chapters
    withText(control(961, "PushButton10", K::PushButton, 5, 101, 466, 248, 20, 11, "Action"), "",
             "Edit Chapters Metadata"),
    check(962, "Convert_NotCopyChapters", K::myChechbox, 5, 20, 14, 400, 18, 12,
          "Do not copy Chapters from Source File"),
    withText(control(963, "BevelButton2", K::BevelButton, 5, 45, 401, 23, 22, 13, "Action Open"), "", "-"),
    withText(control(964, "BevelButton1", K::BevelButton, 5, 20, 401, 23, 22, 14, "Action Open"), "", "+"),
    [] {
        LayoutRow list = control(965, "Convert_ChapterListbox", K::ListBox, 5, 20, 157, 410, 237, 15,
                                 "CellBackgroundPaint CellTextPaint Open");
        list.columns = "20,*,100,100,100";
        list.rowHeight = 20;
        return list;
    }(),
    check(966, "Convert_CreateChapterMarkers", K::myChechbox, 5, 20, 125, 400, 18, 16,
          "Create Chapter Markers"),

    // Audio
    withText(control(967, "PushButton4", K::PushButton, 4, 20, 22, 123, 19, 31, "Action"), "",
             "Add External File"),

    // Time Cutter
    comboBox(968, "Convert_FilterTimeCutterStart", 52, 204, 13, 205, 24, 0, kCutSeconds),
    comboBox(969, "Convert_FilterTimeCutterEnd", 52, 204, 55, 205, 24, 1, kCutSeconds),
    label(970, "Label182", 52, 15, 18, 178, 20, 2, "Cut Start (seconds)"),
    label(971, "Label183", 52, 15, 58, 178, 20, 3, "Cut End (seconds)"),

    // Dynamic Normalizer: S is made after the check boxes, so the tab key
    // reaches it last.
    withHelp(slider(972, "Convert_FilterdynaudnormF", 53, 200, 17, 220, 19, 0, 10, 8000, 500), kDynaudnormF),
    withHelp(slider(973, "Convert_FilterdynaudnormG", 53, 200, 48, 220, 19, 1, 3, 301, 31), kDynaudnormG),
    withHelp(slider(974, "Convert_FilterdynaudnormP", 53, 200, 79, 220, 19, 2, 1, 100, 95), kDynaudnormP),
    withHelp(slider(975, "Convert_FilterdynaudnormM", 53, 200, 110, 220, 19, 3, 1, 100, 10), kDynaudnormM),
    withHelp(slider(976, "Convert_FilterdynaudnormR", 53, 200, 141, 220, 19, 4, 0, 100, 0), kDynaudnormR),
    checked(check(977, "Convert_FilterdynaudnormN", K::myChechbox, 53, 20, 212, 388, 20, 5,
                  "Enable channels coupling")),
    check(978, "Convert_FilterdynaudnormB", K::myChechbox, 53, 20, 241, 388, 20, 6,
          "Enable alternative boundary mode"),
    withHelp(slider(979, "Convert_FilterdynaudnormS", 53, 200, 172, 220, 19, 7, 0, 30, 0), kDynaudnormS),
    label(980, "Label184", 53, 10, 17, 175, 20, 8, "Frame Length in milliseconds"),
    label(981, "Label185", 53, 10, 48, 175, 20, 9, "Gaussian filter window size"),
    label(982, "Label186", 53, 10, 79, 175, 20, 10, "Target peak value"),
    label(983, "Label187", 53, 10, 110, 175, 20, 11, "Maximum gain factor"),
    label(984, "Label188", 53, 10, 141, 175, 20, 12, "Target RMS"),
    label(985, "Label189", 53, 10, 172, 175, 20, 13, "Compress factor"),

    // Chapters: the marker interval
    choice(986, "Convert_ChapterSelector1", K::PopupMenuAdv, 5, 310, 402, 120, 20, 17,
           "None\rEvery minute\rEvery 5 minutes\rEvery 10 minutes\rEvery 15 minutes\rEvery 30 minutes"),
    withFont(label(987, "Label191", 5, 198, 401, 100, 20, 18, "Add Chapter"), Font::System, 0),

    // Subtitle (Hard): forced styling. The tab key reaches these after the
    // page's earlier controls.
    hudLine(988, "HUDLine31", 7, 20, 266, 410, 20),
    check(989, "Convert_HardburningForceStyle", K::myChechbox, 7, 30, 286, 400, 18, 21,
          "Force Font Styling (Only for Text based subtitles)"),
    control(990, "Convert_HardburningFontColor", K::Rectangle, 7, 200, 377, 59, 20, 22,
            "MouseDown MouseUp"),
    withEvents(choice(991, "Convert_HardburningFont", K::PopupMenuAdv, 7, 200, 316, 180, 20, 23, "Arial"),
               "Change MouseDown"),
    withRows(choice(992, "Convert_HardburningFontSize", K::PopupMenuAdv, 7, 200, 346, 180, 20, 24), "",
             kEvenSizes, 8),
    label(993, "Label192", 7, 20, 316, 168, 20, 25, "Font"),
    label(994, "Label193", 7, 20, 346, 168, 20, 26, "Font Size "),
    label(995, "Label194", 7, 20, 377, 167, 20, 27, "Font Color"),

    // Metadata key names, made in this order (Genre before Composer).
    metadataKey(996, "Convert_MetadataTitleName", 64, 50, "Title"),
    metadataKey(997, "Convert_MetadataAlbumName", 92, 51, "Album"),
    metadataKey(998, "Convert_MetadataAuthorName", 122, 52, "Author"),
    metadataKey(999, "Convert_MetadataGenreName", 213, 53, "Genre"),
    metadataKey(1000, "Convert_MetadataComposerName", 153, 54, "Composer"),
    metadataKey(1001, "Convert_MetadataDateName", 183, 55, "Date"),
    metadataKey(1002, "Convert_MetadataLanguageName", 244, 56, "Language"),
    metadataKey(1003, "Convert_MetadataCopyrightName", 276, 57, "Copyright"),
    metadataKey(1004, "Convert_MetadataDescriptionName", 307, 58, "Description"),
    metadataKey(1005, "Convert_MetadataCommentName", 338, 59, "Comment"),
    metadataKey(1006, "Convert_MetadataTrackNumberName", 369, 60, "Track"),
    metadataKey(1007, "Convert_MetadataShowName", 400, 61, "Show"),
    metadataKey(1008, "Convert_MetadataEpisodeIDName", 431, 62, "Episode_ID"),

    // Video
    withRows(choice(1009, "VideoRotation", K::myPopupMenu, 3, 155, 458, 170, 20, 37), "Option_Disable",
             "Rotate 0°\rRotate 90°\rRotate 180°\rRotate 270°", 0),
    label(1010, "Label199", 3, 8, 458, 135, 20, 38, "Metadata Rotation"),
    check(1011, "Convert_DisableMetadataRotating", K::myChechbox, 3, 155, 490, 235, 18, 39,
          "Disable Metadata Rotating"),
    aligned(withFont(label(1012, "Label200", 3, 32, 212, 402, 16, 40,
                           "Only for x264 and x265 codecs   -   Set to OFF to enable bitrate mode"),
                     Font::SmallSystem, 10),
            0),

    // Audio: its rows come from the container's codec lists.
    control(1013, "Convert_AudioBitrate", K::ComboBox, 4, 163, 262, 161, 22, 32, "Open Change"),

    // Video: fields on their backdrops
    withFont(field(1014, "VideoMaxrate", 3, 157, 348, 164, 22, 7, "Open TextChange"), Font::Arial, 0),
    withFlags(field(1015, "VideoResolutionX", 3, 335, 48, 40, 22, 2, "Open TextChange KeyUp"),
              Disabled | NoTabStop),
    withFlags(field(1016, "VideoResolutionY", 3, 395, 48, 40, 22, 3, "Open TextChange KeyUp"),
              Disabled | NoTabStop),

    // Deshake, all but its "X" and separator
    withHelp(marginField(1017, "Convert_FilterDeshakeLeft", 54, 215, 56, 0, 40),
             "Specify a left position for the rectangular area where to limit the search for "
             "motion vectors. (-1 = full frame)"),
    withHelp(marginField(1018, "Convert_FilterDeshakeTop", 54, 216, 20, 1, 40),
             "Specify a top position for the rectangular area where to limit the search for "
             "motion vectors. (-1 = full frame)"),
    label(1019, "Label201", 54, 8, 20, 190, 20, 2, "Rectange Area Top Position"),
    label(1020, "Label202", 54, 18, 55, 180, 20, 3, "Rectange Area Left Position"),
    withHelp(marginField(1021, "Convert_FilterDeshakeHeight", 54, 301, 91, 6, 40),
             "Specify a height for the rectangular area where to limit the search for motion "
             "vectors. (-1 = full frame)"),
    withHelp(marginField(1022, "Convert_FilterDeshakeWidth", 54, 215, 92, 7, 40),
             "Specify a width for the rectangular area where to limit the search for motion "
             "vectors. (-1 = full frame)"),
    label(1023, "Label203", 54, 33, 90, 167, 20, 10, "Rectange Area"),
    withHelp(slider(1024, "Convert_FilterDeshakeBlockSize", 54, 210, 152, 220, 19, 11, 4, 128, 8),
             "Specify the blocksize to use for motion search. Range 4-128 pixels, default 8"),
    label(1025, "Label205", 54, 36, 150, 164, 20, 12, "Block Size"),
    withHelp(withRows(choice(1026, "Convert_FilterDeshakeEdge", K::PopupMenuAdv, 54, 210, 212, 220, 20, 13),
                      "",
                      "Fill zeroes at blank locations\rOriginal image at blank locations\r"
                      "Extruded edge value at blank locations\rMirrored edge at blank locations",
                      1),
             "Specify how to generate pixels to fill blanks at the edge of the frame"),
    withHelp(slider(1027, "Convert_FilterDeshakeContrast", 54, 210, 183, 220, 19, 14, 1, 255, 125),
             "Specify the contrast threshold for blocks. Only blocks with more than the specified "
             "contrast (difference between darkest and lightest pixels) will be considered. Range "
             "1-255, default 125"),
    label(1028, "Label206", 54, 10, 182, 190, 20, 15, "Contrast Threshold for Blocks"),
    label(1029, "Label207", 54, 10, 211, 190, 20, 16, "Edge"),
    withHelp(withRows(choice(1030, "Convert_FilterDeshakeSearchStrategy", K::PopupMenuAdv, 54, 210, 244,
                             220, 20, 17),
                      "", "Set exhaustive search\rSet less exhaustive search.", 1),
             "Specify the search strategy"),
    label(1031, "Label208", 54, 10, 243, 188, 20, 18, "Search Strategy"),

    // Delogo: the "X" between the logo's width and height
    aligned(withFont(label(1032, "Label209", 46, 241, 88, 20, 20, 14, "X"), Font::System, 0), 1),

    // Subtitle (Soft)
    withRows(choice(1033, "Convert_SubtitleExternalCharsetEncoding", K::PopupMenuAdv, 6, 144, 251, 170,
                    20, 17),
             "", kCharsets, 0),
    label(1034, "Label107", 6, 10, 251, 125, 20, 18, "Charset Encoding"),

    // Frame Rate (by Interpolating)
    label(1035, "Label210", 55, 30, 22, 162, 18, 1, "FPS"),
    withHelp(slider(1036, "Convert_FilterFramerateInterpStart", 55, 200, 54, 210, 19, 2, 0, 255, 15),
             "Specify the start of a range where the output frame will be created as a linear "
             "interpolation of two frames."),
    withHelp(slider(1037, "Convert_FilterFramerateInterpEnd", 55, 200, 85, 210, 19, 3, 0, 255, 240),
             "Specify the end of a range where the output frame will be created as a linear "
             "interpolation of two frames."),
    withHelp(slider(1038, "Convert_FilterFramerateScene", 55, 200, 116, 210, 19, 4, 0, 100, 7),
             "Specify the level at which a scene change is detected as a value between 0 and 100 "
             "to indicate a new scene; a low value reflects a low probability for the current "
             "frame to introduce a new scene, while a higher value means the current frame is "
             "more likely to be one."),
    label(1039, "Label211", 55, 5, 53, 187, 18, 5, "Start range Linear Interpolation"),
    label(1040, "Label212", 55, 5, 85, 187, 18, 6, "End range Linear Interpolation"),
    label(1041, "Label213", 55, 5, 116, 187, 18, 7, "Scene Change Level"),
    checked(check(1042, "Convert_FilterFramerateSceneDetect", K::myChechbox, 55, 20, 155, 388, 20, 8,
                  "Enable Scene Change Detection")),
    withFlags(withFont(comboBox(1043, "Convert_FilterFramerateFPS", 55, 203, 20, 206, 22, 9,
                                kInterpolatedRates),
                       Font::Arial, 12),
              NoAutoComplete),

    // Framestep
    withHelp(withFlags(withFont(comboBox(1044, "Convert_FilterFramestepStep", 56, 215, 20, 204, 22, 3,
                                         kFramesteps),
                                Font::Arial, 12),
                       NoAutoComplete),
             "Select one frame every N-th frame"),
    label(1045, "Label216", 56, 8, 21, 195, 20, 4, "Select one frame every N-th frame"),

    // Deshake: made after the Framestep page
    aligned(label(1046, "Label204", 54, 269, 92, 21, 20, 19, "X"), 1),
    hudLine(1047, "HUDLine34", 54, 17, 127, 418, 20),

    // LUT 3D
    withRows(choice(1048, "Convert_FilterLUT3DMode", K::PopupMenuAdv, 57, 172, 57, 190, 20, 3), "",
             "Use values from the nearest defined point.\r"
             "Interpolate values using the 8 points defining a cube.\r"
             "Interpolate values using a tetrahedron.",
             1),
    withColour(withFlags(field(1049, "Convert_FilterLUT3DFIle", 57, 172, 22, 255, 22, 4, "Open"), ReadOnly),
               0x000000),
    withText(control(1050, "PushButton11", K::PushButton, 57, 34, 28, 123, 19, 5, "Action"), "",
             "Add 3D LUT File"),
    label(1051, "Label217", 57, 20, 57, 136, 20, 6, "Interpolation Mode"),

    // Ad.Temp.Averaging Denoiser
    slider(1052, "Convert_FilteratadenoiseB1", 58, 200, 51, 220, 19, 0, 0, 500, 4),
    slider(1053, "Convert_FilteratadenoiseB2", 58, 200, 114, 220, 19, 1, 0, 500, 4),
    slider(1054, "Convert_FilteratadenoiseA1", 58, 200, 20, 220, 19, 2, 0, 30, 3),
    slider(1055, "Convert_FilteratadenoiseA2", 58, 200, 82, 220, 19, 3, 0, 30, 3),
    slider(1056, "Convert_FilteratadenoiseA3", 58, 200, 145, 220, 19, 4, 0, 30, 4),
    slider(1057, "Convert_FilteratadenoiseS", 58, 200, 208, 220, 19, 5, 5, 129, 33),
    slider(1058, "Convert_FilteratadenoiseB3", 58, 200, 176, 220, 19, 6, 0, 500, 4),
    label(1059, "Label218", 58, 20, 20, 168, 20, 7, "Threshold A for 1st plane"),
    label(1060, "Label222", 58, 20, 51, 168, 20, 8, "Threshold B for 1st plane"),
    label(1061, "Label34235", 58, 20, 82, 168, 20, 9, "Threshold A for 2nd plane"),
    label(1062, "Convert_Filteratadenoiselabel", 58, 20, 114, 168, 20, 10, "Threshold B for 2nd plane"),
    label(1063, "Convert_FilteratadenoiseA3label", 58, 20, 145, 168, 20, 11, "Threshold A for 3rd plane"),
    label(1064, "Label22366", 58, 20, 176, 168, 20, 12, "Threshold B for 3rd plane"),
    label(1065, "Label224", 58, 20, 207, 168, 20, 13, "Number frames averaging"),

    // Set PTS
    comboBox(1066, "Convert_FilterSetPTSValue", 42, 206, 13, 214, 24, 2,
             "0.25*PTS  [Time Lapse x4]\r2.0*PTS  [Slow down x2]\rN/(25*TB)  [Fixed rate of 25 FPS]"),

    // Subtitle (Hard): the background group
    label(1067, "Label225", 7, 20, 438, 167, 20, 28, "Background Color"),
    control(1068, "Convert_HardburningOutlineColor", K::Rectangle, 7, 200, 438, 59, 20, 29,
            "MouseDown MouseUp"),
    check(1069, "Convert_HardburningForceBackground", K::myChechbox, 7, 198, 409, 237, 20, 30,
          "Draw Background"),
    slider(1070, "Convert_HardburningTransparency", 7, 200, 470, 180, 19, 31, 0, 255, 200),
    label(1071, "Label226", 7, 20, 469, 167, 20, 32, "Background Transparency"),

    // General
    choice(1072, "Convert_SetEncodeandTagedDate", K::PopupMenuAdv, 1, 199, 295, 146, 20, 43,
           "Disabled\rCurrent Time\rOriginal Time"),
    label(1073, "StartText39112", 1, 7, 297, 177, 18, 44, "Set Encode Date and Taged Date"),

    // Gradfun
    slider(1074, "Convert_FilterGradfunStrength", 59, 200, 20, 220, 19, 0, 1, 6400, 1200),
    slider(1075, "Convert_FilterGradfunRadius", 59, 200, 51, 220, 19, 1, 0, 3200, 1600),
    label(1076, "Label234", 59, 20, 20, 168, 20, 2, "Strength"),
    label(1077, "Label235", 59, 20, 50, 168, 20, 3, "Radius"),

    // Video
    withHelp(choice(1078, "VideoFPSMode", K::myPopupMenu, 3, 155, 427, 170, 20, 41,
                    "Constant Frame Rate\rVariable Frame Rate"),
             "Creating a variable frame rate is only possible when the source also has a variable "
             "frame rate.\rIt is therefore not possible to convert a constant frame rate into a "
             "variable frame rate."),
    label(1079, "Label236", 3, 28, 427, 116, 20, 42, "Frame Rate Mode"),

    // Set SAR and Set DAR: each box lies on the backdrop made before it.
    label(1080, "Label111", 60, 74, 22, 115, 20, 0, "Set SAR"),
    backdrop(1081, "PopupMenuBack38", 60, 200, 22, 170, 20, 1, true),
    comboBox(1082, "Convert_FilterSetSAR", 60, 208, 20, 161, 22, 2, kRatios),
    comboBox(1083, "Convert_FilterSetDAR", 61, 208, 20, 160, 22, 0, kRatios),
    label(1084, "Label112", 61, 57, 22, 131, 20, 1, "Set DAR"),

    // Channel Mapping: the layout row 2 ("2.1") shows first; the slots get
    // their rows only from the layout's handler.
    withRows(choice(1085, "Convert_FilterChannelMapLayout", K::PopupMenuAdv, 62, 200, 20, 218, 20, 0), "",
             kChannelLayouts, 2),
    label(1086, "Label113", 62, 20, 20, 168, 20, 1, "Set Channel Layout"),
    channelSlot(1087, "ChannelMapFrontLeft", 16, 65, 2),
    slotCaption(1088, "LabelFL", 20, 87, 124, 10, "Left"),
    slotCaption(1089, "LabelFC", 158, 87, 134, 11, "Center"),
    channelSlot(1090, "ChannelMapFrontCenter", 160, 65, 3),
    channelSlot(1091, "ChannelMapFrontRight", 304, 65, 4),
    slotCaption(1092, "LabelFR", 302, 87, 130, 12, "Right"),
    channelSlot(1093, "ChannelMapMidCenter", 160, 119, 5),
    channelSlot(1094, "ChannelMapMidLeft", 16, 119, 6),
    slotCaption(1095, "LabelML", 20, 141, 125, 13, "Mid Left"),
    slotCaption(1096, "LabelMC", 158, 141, 134, 14, "Mid Center"),
    slotCaption(1097, "LabelMR", 302, 141, 130, 15, "Mid Right"),
    channelSlot(1098, "ChannelMapMidRight", 304, 119, 7),
    channelSlot(1099, "ChannelMapBackLeft", 16, 173, 8),
    slotCaption(1100, "LabelBL", 20, 195, 125, 16, "Back Left"),
    slotCaption(1101, "LabelBR", 302, 195, 130, 17, "Back Right"),
    channelSlot(1102, "ChannelMapBackRight", 304, 173, 9),

    // Background Blur: the orientation shows row 0 until a filter is loaded.
    choice(1103, "Convert_FilterBlurredBackgroundOrientation", K::PopupMenuAdv, 63, 200, 20, 218, 20, 0,
           "Horizontal 16:9 to Vertical 9:16\rVertical 9:16 to Horizontal 16:9"),
    label(1104, "Label114", 63, 20, 20, 168, 20, 1, "Orientation"),
    slider(1105, "Convert_FilterBlurredBackgroundBlurStrength", 63, 200, 61, 218, 19, 2, 1, 100, 40),
    label(1106, "Label115", 63, 20, 60, 168, 20, 3, "Blur Strength"),

    // Detelecine
    choice(1107, "Convert_FilterDetelecineFirstField", K::PopupMenuAdv, 64, 200, 20, 168, 20, 0,
           "Top Field first\rBottom Field first"),
    withColour(label(1108, "Label237", 64, 30, 19, 158, 20, 1, "First Field"), kNearWhite),
    withHelp(slider(1109, "Convert_FilterDetelecineStartField", 64, 200, 52, 218, 19, 2, 0, 100, 0),
             "A number representing position of the first frame with respect to the telecine "
             "pattern. This is to be used if the stream is cut."),
    withColour(label(1110, "Label238", 64, 30, 50, 158, 20, 3, "Start Frame"), kNearWhite),
    withHelp(comboBox(1111, "Convert_FilterDetelecinePattern", 64, 208, 83, 160, 22, 4, "23"),
             "A string of numbers representing the pulldown pattern you wish to apply. The "
             "default value is 23"),
    withColour(label(1112, "Label239", 64, 30, 84, 158, 20, 6, "Pattern"), kNearWhite),

    // Video Reverse and Audio Reverse
    checked(check(1113, "Convert_FilterVideoReverse", K::myChechbox, 65, 33, 20, 386, 20, 0, "Reverse Video")),
    checked(check(1114, "Convert_FilterAudioReverse", K::myChechbox, 66, 33, 20, 386, 20, 0, "Reverse Audio")),

    // Lies above the window's visible area, on no page: a place for the
    // focus to rest.
    [] {
        LayoutRow focus = aligned(withFont(field(1115, "FocusFixLable", kOnWindow, 370, -62, 80, 22, 8, ""),
                                           Font::System, 0),
                                  0);
        focus.parent = "";
        return focus;
    }(),
};

} // namespace

std::span<const LayoutRow> layoutRows7()
{
    return kRows;
}

} // namespace SettingsLayout
