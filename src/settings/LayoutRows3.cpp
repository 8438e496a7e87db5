#include "settings/LayoutRowMakers.h"

// Controls 91 to 360 on the filter pages: Cropping and Padding (their
// remaining controls), Telecine, Yadif and the filter pages up to Draw Text.
namespace SettingsLayout {

namespace {

using K = Kind;

// Every popup here stores its row number, so rows keep their places, the
// misspelt and the empty ones included.
constexpr const char *kTelecineModes =
    "2-way Matching (p/c)\r"
    "2-way Matching and trying 3rd match if still combed (p/c + n)\r"
    "2-way Matching and trying 3rd match (same order) if still combed (p/c + u)\r"
    "2-way Matching, trying 3rd match if still combed, and trying 4th/5th matches if still "
    "combed (p/c + n + u/b)\r"
    "3-way matching (p/c/n)\r"
    "3-way Matching and trying 4th/5th matches if all 3 of the original matches are detected as "
    "combed (p/c/n + u/b)";

// From the third row on each row is "<width>x<height> (<name>)"; the Scale
// handlers read the size out of the text.
constexpr const char *kScalePresets =
    "Original\rManual\r128x96 (SQCIF)\r160x120 (QQVGA)\r"
    "176x144 (QCIF)\r320x200 (CGA)\r320x240 (QVGA)\r352x240 (QNTSC)\r"
    "352x288 (QPAL)\r640x350 (EGA)\r640x480 (VGA)\r720x480 (NTSC)\r"
    "720x576 (PAL)\r768x576 (SPAL)\r800x600 (SVGA)\r852x480 (HD480)\r"
    "1024x768 (XGA)\r1280x720 (HD720)\r1280x1024 (SXGA)\r1366x768 (WXGA)\r"
    "1600x1024 (WSXGA)\r1600x1200 (UXGA)\r1920x1080 (HD1080)\r1920x1200 (WUXGA)\r"
    "2048x858 (2kSCOPE)\r1998x1080 (2kFLAT)\r2048x1080 (2k)\r2048x1536 (QXGA)\r"
    "2560x2048 (QSXGA)\r5120x4096 (HSXGA)";

// Row i is i pixels; the stored list ends in an empty seventeenth row, which
// is the one shown at first.
constexpr const char *kOverlapPixels =
    "0 Pixels\r1 Pixel\r2 Pixels\r3 Pixels\r4 Pixels\r5 Pixels\r"
    "6 Pixels\r7 Pixels\r8 Pixels\r9 Pixels\r10 Pixels\r11 Pixels\r"
    "12 Pixels\r13 Pixels\r14 Pixels\r15 Pixels";

constexpr const char *kTimecodeFontSizes =
    "6\r7\r8\r9\r10\r12\r14\r16\r18\r20\r22\r24\r26\r"
    "28\r30\r32\r34\r36\r38\r40\r42\r44\r46\r48\r50\r52\r"
    "54\r56\r58\r60\r62\r64\r66\r68\r70\r72\r74\r76\r78\r"
    "80\r84\r88\r90\r94\r98\r100\r104\r108\r110\r114\r118\r120";

constexpr LayoutRow kRows[] = {
    // Cropping
    control(159, "Canvas20", K::Canvas, 8, 201, 243, 48, 42, 14, "Paint"),

    // Padding
    marginField(91, "Convert_FilterPadTop", 9, 202, 194, 8),
    backdrop(92, "PopupMenuBack11112", 9, 257, 228, 57, 20, 9, false),
    marginField(93, "Convert_FilterPadRight", 9, 262, 230, 10),
    backdrop(94, "PopupMenuBack11113", 9, 197, 266, 57, 20, 11, false),
    marginField(95, "Convert_FilterPadBottom", 9, 202, 268, 12),
    control(160, "Canvas5", K::Canvas, 9, 201, 219, 48, 42, 14, "Paint"),

    // Telecine
    choice(164, "Convert_FilterTelecineOrder", K::PopupMenuAdv, 10, 200, 18, 220, 20, 1,
           "Auto\rBottom Field First\rTop Field First"),
    label(165, "VideoFieldOrderText114", 10, 20, 19, 168, 18, 2, "Specify Assumed Field Order"),
    withRows(choice(166, "Convert_FilterTelecineMode", K::PopupMenuAdv, 10, 200, 58, 220, 20, 3),
             "", kTelecineModes, 0),
    label(167, "VideoFieldOrderText1141", 10, 14, 59, 174, 18, 4, "Set Matching Mode or Strategy"),
    choice(168, "Convert_FilterTelecineField", K::PopupMenuAdv, 10, 200, 100, 220, 20, 5,
           "Auto\rMatch from the bottom field\rMatch from the top field"),
    label(169, "VideoFieldOrderText11411", 10, 14, 101, 174, 18, 6, "Set Field to Match From"),
    choice(170, "Convert_FilterTelecineCombMatch", K::PopupMenuAdv, 10, 200, 142, 220, 20, 7,
           "None\rCombed scores are only used when a scene change is detected\rUse combed scores "
           "all the time"),
    label(171, "VideoFieldOrderText114111", 10, 14, 143, 174, 18, 8, "Match Combed Scores"),
    choice(172, "Convert_FilterTelecineCombdbg", K::PopupMenuAdv, 10, 200, 185, 220, 20, 9,
           "No forced calculation\rForce p/c/n calculations\rForce p/c/n/u/b calculations"),
    label(173, "VideoFieldOrderText1141111", 10, 14, 186, 174, 18, 10, "Force Fieldmatch"),
    checked(withEvents(check(174, "Convert_FilterTelecineDecimate", K::CheckBox, 10, 25, 226, 377,
                             18, 12, "Drop duplicated frames at regular intervals"),
                       "Open Action")),

    // Yadif
    choice(175, "Convert_FilterYadifMode", K::PopupMenuAdv, 11, 200, 18, 220, 20, 0,
           "1 frame for each frame\r1 frame for each field\r1 frame for each frame skips spatial "
           "interlacing check\r1 frame for each field skips spatial interlacing check"),
    label(176, "VideoFieldOrderText1", 11, 20, 19, 164, 18, 1, "Yadif mode"),
    choice(177, "Convert_FilterYadifparity", K::PopupMenuAdv, 11, 200, 56, 220, 20, 2,
           "Automatic detection\rAssume top field first\rAssume bottom field first"),
    label(178, "VideoFieldOrderText2", 11, 20, 56, 164, 18, 3, "Yadif parity"),
    choice(179, "Convert_FilterYadifAuto", K::PopupMenuAdv, 11, 200, 97, 220, 20, 4,
           "Deinterlace all frames\rOnly marked as interlaced frames"),
    label(180, "VideoFieldOrderText3", 11, 20, 98, 164, 18, 5, "Yadif auto"),

    // Kernel Deinterlacing
    check(181, "Convert_FilterKerndeintmap", K::myChechbox, 12, 30, 60, 377, 18, 1,
          "Paint pixels exceeding the threshold value to white"),
    label(182, "VideoFieldOrderText32", 12, 20, 19, 165, 18, 2, "Set the threshold"),
    check(183, "Convert_FilterKerndeintorder", K::myChechbox, 12, 30, 92, 377, 18, 3,
          "Set the fields order to swap fields"),
    check(184, "Convert_FilterKerndeintsharp", K::myChechbox, 12, 30, 124, 377, 18, 4,
          "Enable additional sharpening"),
    check(185, "Convert_FilterKerndeinttwosharp", K::myChechbox, 12, 30, 156, 377, 18, 5,
          "Enable twoway sharpening"),
    slider(186, "Convert_FilterKerndeintthres", 12, 200, 20, 220, 19, 45, 0, 255, 10),

    // Temporal Field Interlacing
    choice(187, "Convert_FilterTInterlacedMode", K::PopupMenuAdv, 13, 200, 17, 220, 20, 1,
           "Merge\rDrop Odd\rDrop Even\rPad\rInterleave Top\rInterleave Bottom\rInterlacex2"),
    label(188, "VideoFieldOrderText31", 13, 30, 18, 151, 18, 2, "Mode"),
    check(189, "Convert_FilterTInterlacedLowPass", K::myChechbox, 13, 30, 60, 377, 18, 3,
          "Enable vertical low-pass filtering in the filter"),

    // (De)interleave Fields
    choice(190, "Convert_FilterILluma_mode", K::PopupMenuAdv, 14, 200, 17, 220, 20, 1,
           "None\rDeinterleave Fiels\rInterleave Fields"),
    label(191, "VideoFieldOrderText311", 14, 30, 18, 158, 18, 2, "Luma Mode"),
    choice(192, "Convert_FilterILChroma_mode", K::PopupMenuAdv, 14, 200, 57, 220, 20, 3,
           "None\rDeinterleave Fiels\rInterleave Fields"),
    choice(193, "Convert_FilterILAlpha_mode", K::PopupMenuAdv, 14, 200, 99, 220, 20, 4,
           "None\rDeinterleave Fiels\rInterleave Fields"),
    label(194, "VideoFieldOrderText3111", 14, 30, 58, 158, 18, 5, "Chroma Mode"),
    label(195, "VideoFieldOrderText31111", 14, 30, 100, 158, 18, 6, "Alpha Mode"),
    check(196, "Convert_FilterILluma_swap", K::myChechbox, 14, 30, 134, 377, 18, 7,
          "Swap Luma Fields"),
    check(197, "Convert_FilterILChroma_swap", K::myChechbox, 14, 30, 166, 377, 18, 8,
          "Swap Chroma Fields"),
    check(198, "Convert_FilterILAlpha_swap", K::myChechbox, 14, 30, 198, 377, 18, 9,
          "Swap Alpha Fields"),

    // Denoise Frames (2D DCT)
    slider(200, "Convert_FilterdctdnoizSigma", 15, 201, 19, 219, 19, 45, 0, 100, 0),
    label(201, "VideoFieldOrderText31112", 15, 20, 18, 161, 18, 46, "Noise Sigma Constant"),
    withRows(
        choice(202, "Convert_FilterdctdnoizOverlap", K::PopupMenuAdv, 15, 200, 55, 220, 20, 47), "",
        kOverlapPixels, 16),
    label(203, "VideoFieldOrderText311121", 15, 8, 56, 173, 18, 48,
          "Overlapping Pixels (16x16 block)"),

    // Scale
    sizeCross(204, "Label47", 16, 259, 71, 1),
    backdrop(205, "PopupMenuBack113", 16, 198, 56, 49, 20, 2, false),
    withFlags(withColour(
                  field(206, "Convert_FilterScaleWidth", 16, 203, 58, 40, 22, 3, "Open TextChange"),
                  0xE6E6E6),
              NoTabStop),
    withFlags(withColour(field(207, "Convert_FilterScaleHeight", 16, 287, 58, 40, 22, 4,
                               "Open TextChange"),
                         0xE6E6E6),
              NoTabStop),
    withRows(choice(208, "Convert_FilterScalePreset", K::PopupMenuAdv, 16, 200, 16, 220, 20, 6), "",
             kScalePresets, 0),
    choice(209, "Convert_FilterScaleInterlacingMode", K::PopupMenuAdv, 16, 198, 166, 220, 20, 8,
           "Do not apply interlaced scaling\rForce interlaced aware scaling\rSelect interlaced "
           "aware scaling"),
    choice(210, "Convert_FilterScaleInColorMatrix", K::PopupMenuAdv, 16, 198, 206, 220, 20, 9,
           "Auto\rBT709\rFCC\rBT601\rSMPTE240m"),
    choice(211, "Convert_FilterScaleOutColorMatrix", K::PopupMenuAdv, 16, 198, 246, 220, 20, 10,
           "Auto\rBT709\rFCC\rBT601\rSMPTE240m"),
    label(212, "VideoFieldOrderText311122", 16, 18, 17, 168, 18, 11, "Presets"),
    label(213, "VideoFieldOrderText3111221", 16, 18, 166, 168, 18, 12, "Interlacing Mode"),
    label(214, "VideoFieldOrderText31112211", 16, 11, 206, 175, 18, 13,
          "In YCbCr color space type"),
    label(215, "VideoFieldOrderText311122111", 16, 16, 247, 170, 18, 14,
          "Out YCbCr color space type"),
    choice(216, "Convert_FilterScaleInRange", K::PopupMenuAdv, 16, 198, 286, 220, 20, 15,
           "Auto\rFull (0-255 in case of 8-bit luma)\rMPEG (16-235 in case of 8-bit "
           "luma)\rJPEG\rTV\rPC"),
    choice(217, "Convert_FilterScaleOutRange", K::PopupMenuAdv, 16, 198, 325, 220, 20, 16,
           "Auto\rFull (0-255 in case of 8-bit luma)\rMPEG (16-235 in case of 8-bit "
           "luma)\rJPEG\rTV\rPC"),
    label(218, "VideoFieldOrderText311122112", 16, 11, 288, 175, 18, 17,
          "Input YCbCr sample range"),
    label(219, "VideoFieldOrderText3111221121", 16, 11, 327, 175, 18, 18,
          "Output YCbCr sample range"),
    choice(220, "Convert_FilterScaleforceOriginalAspectRatio", K::PopupMenuAdv, 16, 198, 364, 220,
           20, 19, "Disable\rDecrease\rIncrease"),
    label(221, "VideoFieldOrderText31112211211", 16, 11, 366, 175, 18, 20,
          "De/Increasing output video"),
    check(222, "Convert_FilterScaleKeepAspectRatio", K::myChechbox, 16, 198, 92, 225, 18, 21,
          "Keep Aspect Ratio"),

    // Render Timecode
    choice(223, "Convert_FilterRenderTimecodeType", K::PopupMenuAdv, 17, 200, 15, 220, 20, 0,
           "25fps non drop frame\r30fps drop frame\r23.976fps non drop frame\r24fps non drop "
           "frame\r29.97fps drop frame"),
    label(224, "VideoFieldOrderText11", 17, 19, 16, 169, 18, 1, "Timecode Type"),
    withFlags(withColour(field(225, "Convert_FilterRenderTimeCodeStart", 17, 206, 57, 208, 22, 2,
                               "Open TextChange"),
                         0xE6E6E6),
              NoTabStop),
    label(226, "VideoFieldOrderText112", 17, 20, 56, 169, 18, 4, "Start Time"),
    choice(
        227, "Convert_FilterRenderTimecodePos", K::PopupMenuAdv, 17, 200, 99, 220, 20, 5,
        "Top Left\rTop Center\rTop Right\rMiddle Center\rBottom Left\rBottom Center\rBottom Right"),
    withText(label(228, "VideoFieldOrderText111", 17, 28, 100, 161, 18, 6, ""), "Label_Position",
             ""),
    withRows(choice(229, "Convert_FilterRenderTimecodeFontSize", K::PopupMenuAdv, 17, 200, 143, 220,
                    20, 7),
             "", kTimecodeFontSizes, 9),
    label(230, "VideoFieldOrderText1111", 17, 20, 144, 169, 18, 8, "Font Size"),

    // Color Balance
    centreSlider(231, "Convert_FilterColorBalanceRS", 18, 200, 16, 219, 19, 45),
    label(232, "AudioFiltertext11", 18, 20, 16, 171, 18, 46, "Adjust Red (darkest pixels)"),
    centreSlider(233, "Convert_FilterColorBalanceGS", 18, 200, 51, 219, 19, 45),
    label(234, "AudioFiltertext111", 18, 20, 51, 171, 18, 47, "Adjust Green (darkest pixels)"),
    centreSlider(235, "Convert_FilterColorBalanceBS", 18, 200, 87, 219, 19, 45),
    label(236, "AudioFiltertext1111", 18, 20, 87, 171, 18, 48, "Adjust Blue (darkest pixels)"),
    centreSlider(237, "Convert_FilterColorBalanceRM", 18, 200, 142, 219, 19, 45),
    label(238, "AudioFiltertext1112", 18, 20, 142, 171, 18, 49, "Adjust Red (medium pixels)"),
    centreSlider(239, "Convert_FilterColorBalanceGM", 18, 200, 173, 219, 19, 45),
    label(240, "AudioFiltertext1113", 18, 20, 173, 171, 18, 50, "Adjust Green (medium pixels)"),
    centreSlider(241, "Convert_FilterColorBalanceBM", 18, 200, 207, 219, 19, 45),
    label(242, "AudioFiltertext11111", 18, 20, 207, 171, 18, 51, "Adjust Blue (medium pixels)"),
    centreSlider(243, "Convert_FilterColorBalanceBH", 18, 200, 322, 219, 19, 45),
    centreSlider(244, "Convert_FilterColorBalanceGH", 18, 200, 291, 219, 19, 45),
    centreSlider(245, "Convert_FilterColorBalanceRH", 18, 200, 260, 219, 19, 45),
    label(246, "AudioFiltertext11121", 18, 20, 260, 171, 18, 52, "Adjust Red (brightest pixels)"),
    label(247, "AudioFiltertext11131", 18, 20, 291, 171, 18, 53, "Adjust Green (brightest pixels)"),
    label(248, "AudioFiltertext111111", 18, 6, 322, 186, 18, 54, "Adjust Blue (brightest pixels)"),

    // Convert Color Matrix
    choice(249, "Convert_FilterColorMatrixSource", K::PopupMenuAdv, 19, 200, 16, 220, 20, 0,
           "BT.709\rBT.601\rSMPTE-240M\rFCC"),
    choice(250, "Convert_FilterColorMatrixDestination", K::PopupMenuAdv, 19, 200, 57, 220, 20, 2,
           "BT.709\rBT.601\rSMPTE-240M\rFCC"),
    label(251, "AudioFiltertext1114", 19, 21, 17, 171, 18, 3, "Source Color Matrix"),
    label(252, "AudioFiltertext11141", 19, 14, 58, 175, 18, 4, "Destination Color Matrix"),

    // Dejudder
    choice(253, "Convert_FilterDejudder", K::PopupMenuAdv, 20, 200, 18, 220, 20, 1,
           "If the original was telecined from 24 to 30 fps (Film to NTSC).\rIf the original was "
           "telecined from 25 to 30 fps (PAL to NTSC).\rIf a mixture of the two."),
    label(254, "AudioFiltertext11142", 20, 20, 19, 168, 18, 2, "Specify Length"),

    // Audio Tempo
    centreSlider(255, "Convert_FilterATempo", 21, 200, 18, 219, 19, 45),
    label(256, "AudioFiltertext111421", 21, 33, 17, 155, 18, 46, "Adjust Audio Tempo"),

    // Earwax
    check(257, "Convert_FilterEarwax", K::myChechbox, 22, 30, 16, 344, 18, 1,
          "Make audio easier to listen to on headphones"),

    // Watermark
    withText(control(258, "PushButton5", K::PushButton, 23, 16, 20, 122, 20, 1, "Action Open"), "",
             "Load WaterMark"),
    withFlags(
        aligned(field(259, "Convert_FilterWatermarkFileDisplay", 23, 153, 13, 270, 22, 2, "Open"),
                0),
        ReadOnly),
    withRows(
        choice(260, "Convert_FilterWatermarkPosition", K::PopupMenuAdv, 23, 147, 54, 180, 20, 4),
        "Option_PositionTL Option_PositionTR Option_PositionMM Option_PositionBL Option_PositionBR",
        "", 0),
    withText(label(261, "Label50", 23, 20, 54, 121, 20, 5, ""), "Label_Position", ""),

    // Video Fade-In/Out
    backdrop(263, "PopupMenuBack16", 24, 197, 17, 82, 20, 2, false),
    label(264, "Label51", 24, 44, 19, 141, 20, 3, "Video Fade In"),
    label(265, "Label52", 24, 68, 59, 117, 20, 4, "Video Fade Out"),
    withText(
        control(266, "Convert_FilterFadeIn", K::ComboBox, 24, 201, 8, 80, 28, 1, "Open Change"), "",
        kFadeSeconds),
    withText(
        control(267, "Convert_FilterFadeOut", K::ComboBox, 24, 201, 49, 80, 28, 5, "Open Change"),
        "", kFadeSeconds),
    slider(268, "VideoFilterFadeAlpha", 24, 196, 101, 148, 19, 45, 0, 100, 0),
    label(269, "Label53", 24, 59, 99, 126, 20, 46, "Video Fade Alpha"),

    // Audio Fade-In Fade-Out
    withText(control(270, "Convert_FilterAudioFadeIn", K::ComboBox, 25, 214, 5, 80, 28, 0,
                     "Open Change"),
             "", kFadeSeconds),
    withText(control(271, "Convert_FilterAudioFadeOut", K::ComboBox, 25, 214, 42, 80, 28, 1,
                     "Open Change"),
             "", kFadeSeconds),
    label(272, "Label54", 25, 69, 16, 124, 20, 2, "Audio Fade In"),
    label(273, "Label55", 25, 89, 53, 104, 20, 3, "Audio Fade Out"),

    // Boxblur
    slider(274, "Convert_FilterBoxBlurLumaRadius", 26, 200, 17, 210, 19, 45, 0, 20, 2),
    slider(275, "Convert_FilterBoxBlurChromaRadius", 26, 200, 91, 210, 19, 45, 0, 20, 2),
    slider(276, "Convert_FilterBoxBlurAlphaRadius", 26, 200, 165, 210, 19, 45, 0, 20, 2),
    slider(277, "Convert_FilterBoxBlurLumaPower", 26, 200, 53, 210, 19, 45, 0, 10, 0),
    slider(278, "Convert_FilterBoxBlurChromaPower", 26, 200, 127, 210, 19, 45, 0, 10, 0),
    slider(279, "Convert_FilterBoxBlurAlphaPower", 26, 200, 201, 210, 19, 45, 0, 10, 0),
    label(280, "Label56", 26, 20, 15, 168, 20, 46, "Luma Radius"),
    label(281, "Label57", 26, 30, 51, 158, 20, 47, "Luma Power"),
    label(282, "Label58", 26, 20, 90, 168, 20, 48, "Chroma Radius"),
    label(283, "Label59", 26, 30, 126, 158, 20, 49, "Chroma Power"),
    label(284, "Label60", 26, 30, 163, 158, 20, 50, "Alpha Radius"),
    label(285, "Label61", 26, 40, 199, 148, 20, 51, "Alpha Power"),

    // Rotate
    withText(control(286, "Convert_FilterRotateAngle", K::ComboBox, 27, 207, 102, 75, 20, 0,
                     "Open Change"),
             "", "0\r45\r90\r180\r270"),
    label(287, "Label62", 27, 38, 103, 152, 20, 1, "Rotate Angle"),
    check(288, "Convert_FilterRotateFlipHorizontal", K::myChechbox, 27, 30, 16, 344, 18, 2,
          "Flip Horizontal"),
    check(289, "Convert_FilterRotateFlipVertical", K::myChechbox, 27, 30, 43, 344, 18, 3,
          "Flip Vertical"),
    checked(check(290, "Convert_FilterRotateBilinearInterpolation", K::myChechbox, 27, 30, 139, 344,
                  18, 4, "Enable bilinear interpolation")),
    choice(291, "Convert_FilterRotateTurn", K::PopupMenuAdv, 27, 202, 69, 210, 20, 6,
           "Do not apply\rRotate by 90 degrees clockwise\rRotate by 90 degrees "
           "counterclockwise\rRotate by 90 degrees counterclockwise and vertically flip\rRotate by "
           "90 degrees clockwise and vertically flip"),
    label(292, "Label63", 27, 38, 69, 152, 20, 7, "Turn"),

    // Adjust Volume
    checked(check(293, "Convert_FilterVolumeClipping", K::myChechbox, 28, 30, 53, 344, 18, 1,
                  "Prevent clipping by limiting the gain applied")),
    centreSlider(294, "Convert_FilterVolume", 28, 200, 19, 219, 19, 45),
    label(295, "Label64", 28, 20, 18, 168, 20, 46, "Adjust Volume (dB)"),

    // Motion-compensation Deinterlacing
    choice(296, "Convert_FilterMCDeintMode", K::PopupMenuAdv, 29, 200, 15, 220, 20, 1,
           "Fast\rMedium\rSlow\rExtra slow"),
    label(297, "Label65", 29, 20, 15, 168, 20, 2, "Deinterlacing Mode"),
    choice(298, "Convert_FilterMCDeintParity", K::PopupMenuAdv, 29, 200, 51, 220, 20, 3,
           "Assume Top Field First\rAssume Bottom Field First"),
    label(299, "Label66", 29, 20, 51, 168, 20, 4, "Field Parity For Input Video"),
    slider(300, "Convert_FilterMCDeintQP", 29, 200, 89, 219, 19, 45, 0, 20, 1),
    label(301, "Label67", 29, 20, 88, 168, 20, 46, "Per-block Quantization"),

    // Bauer stereo to binaural
    choice(302, "Convert_Filterbs2bProfile", K::PopupMenuAdv, 30, 200, 14, 220, 20, 1,
           "Default (fcut=700, feed=50)\rChu Moy circuit (fcut=700, feed=60)\rJan Meier circuit "
           "(fcut=650, feed=95)\rUser Defined"),
    slider(303, "Convert_Filterbs2bFcut", 30, 200, 59, 219, 19, 45, 0, 1000, 100),
    slider(304, "Convert_Filterbs2bFeed", 30, 200, 102, 219, 19, 45, 0, 100, 20),
    label(305, "Label68", 30, 39, 14, 149, 20, 46, "Profile"),
    label(306, "Label69", 30, 41, 58, 149, 20, 47, "Cut frequency (in Hz)"),
    label(307, "Label70", 30, 41, 101, 149, 20, 48, "Feed level (in Hz)"),

    // Enhanced LBG
    slider(308, "Convert_FilterelbgLength", 31, 200, 15, 220, 19, 45, 0, 1000, 256),
    label(309, "Label71", 31, 27, 14, 161, 20, 46, "Codebook Length"),
    slider(310, "Convert_Filterelbgsteps", 31, 200, 50, 220, 19, 45, 0, 20, 1),
    label(311, "Label72", 31, 27, 48, 161, 20, 47, "Max iterations for mapping"),
    slider(312, "Convert_FilterelbgSeed", 31, 200, 86, 220, 19, 45, -1, 20, -1),
    label(313, "Label73", 31, 27, 84, 161, 20, 48, "Random Seed"),

    // Edge Detect
    slider(314, "Convert_FilterEdgeDetectLow", 32, 200, 17, 220, 19, 45, 0, 100, 0),
    slider(315, "Convert_FilterEdgeDetectHigh", 32, 200, 51, 220, 19, 45, 0, 100, 0),
    choice(316, "Convert_FilterEdgeDetectMode", K::PopupMenuAdv, 32, 200, 84, 220, 20, 46,
           "Wires\rColormix"),
    label(317, "Label74", 32, 24, 16, 165, 20, 47, "Low Threshold"),
    label(318, "Label75", 32, 53, 48, 136, 20, 48, "High Threshold"),
    label(319, "Label76", 32, 53, 84, 136, 20, 49, "Mode"),

    // Draw Text
    backdrop(320, "PopupMenuBack14112", 33, 97, 45, 334, 19, 1, false),
    aligned(field(321, "Convert_FilterDrawTextText", 33, 102, 46, 321, 22, 2, "Open TextChange"),
            0),
    withText(control(322, "Convert_FilterDrawTextFont", K::PopupMenuAdv, 33, 200, 133, 210, 20, 3,
                     "Change MouseDown"),
             "", "Arial"),
    withRows(choice(323, "Convert_FilterDrawTextSize", K::PopupMenuAdv, 33, 200, 165, 210, 20, 4),
             "", kEvenSizes, 0),
    control(324, "Convert_FilterDrawTextColor", K::Rectangle, 33, 200, 204, 59, 20, 6,
            "MouseDown MouseUp"),
    backdrop(325, "PopupMenuBack141121", 33, 200, 464, 97, 19, 8, false),
    aligned(field(326, "Convert_FilterDrawTextPosX", 33, 208, 465, 82, 22, 7, "Open TextChange"),
            0),
    backdrop(327, "PopupMenuBack1411211", 33, 200, 495, 97, 19, 10, false),
    aligned(field(328, "Convert_FilterDrawTextPosY", 33, 209, 496, 82, 22, 9, "Open TextChange"),
            0),
    label(329, "Label77", 33, 22, 133, 168, 20, 11, "Font"),
    label(330, "Label78", 33, 22, 165, 168, 20, 12, "Size"),
    label(331, "Label79", 33, 22, 204, 167, 20, 13, "Color"),
    label(332, "Label80", 33, 22, 466, 168, 20, 14, "Position X"),
    label(333, "Label81", 33, 22, 495, 168, 20, 15, "Position Y"),
    slider(334, "Convert_FilterDrawTextAlpha", 33, 200, 103, 210, 19, 45, 0, 100, 0),
    label(335, "Label82", 33, 22, 102, 167, 20, 46, "Transparency"),
    slider(336, "Convert_FilterDrawTextShadowX", 33, 200, 271, 210, 19, 45, 0, 10, 0),
    slider(337, "Convert_FilterDrawTextShadowY", 33, 200, 302, 210, 19, 45, 0, 10, 0),
    control(338, "Convert_FilterDrawTextShadowColor", K::Rectangle, 33, 200, 334, 59, 20, 47,
            "MouseDown MouseUp"),
    label(339, "Label83", 33, 22, 269, 168, 20, 48, "Shadow Position X"),
    label(340, "Label84", 33, 22, 300, 168, 20, 49, "Shadow Position Y"),
    label(341, "Label85", 33, 22, 334, 167, 20, 50, "Shadow Color"),
    checked(check(342, "Convert_FilterDrawTextBox", K::myChechbox, 33, 202, 383, 193, 18, 51,
                  "Draw a box around tex")),
    control(343, "Convert_FilterDrawTextBoxColor", K::Rectangle, 33, 200, 412, 59, 20, 52,
            "MouseDown MouseUp"),
    slider(344, "Convert_FilterDrawTextBoxBorderW", 33, 200, 238, 210, 19, 45, 0, 10, 0),
    label(345, "Label86", 33, 22, 412, 168, 20, 53, "Box Color"),
    label(346, "Label87", 33, 12, 236, 178, 20, 54, "Border Width"),
};

} // namespace

std::span<const LayoutRow> layoutRows3() {
    return kRows;
}

} // namespace SettingsLayout
