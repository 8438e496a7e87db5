#include "settings/AdvancedRowMakers.h"

// Controls 361 to 660: the codec, muxer and decoder option pages of the
// Advanced page's panel, page by page (a page's rows in creation order).
namespace SettingsLayout {

namespace {

using K = Kind;

// Row lists that two controls show; rows are stored by position.
constexpr const char *kEncoderPresets =
    "Disable\rUtra Fast\rSuper Fast\rVery Fast\rFaster\rFast\rMedium\rSlow\rSlower\rVery Slow\rPlacebo";
constexpr const char *kCompareFunctions =
    "Absolute Diff.\rSquared errors\rHadamard transformed diff.\rAbsolute DCT transformed diff.\r"
    "Squared quantisation errors\rNumber of bits needed for the block\rRate distortion optimal\r"
    "Absolute Vertical Diff.\rSquared Vertical Diff.\rNoise preserving\rChroma\rZero";
constexpr const char *kTransformDepths = "Default\r1\r2\r3\r4";
constexpr const char *kDecodeSkips = "Disable\rNone\rNoref\rBidir\rNokey\rAll";
constexpr const char *kVp8Speeds = "Best\rGood\rRealtime";

// Three tags share their explanation; the option line comes first.
#define DEBLOCK_HELP(option) "FFmpeg command: " option "\r\rH.264 has a built-in deblocking filter " \
    "that smooths the edges between blocks as part of the decoding loop, so the filtered frames " \
    "are also the references of the frames that follow. Raising its strength removes more " \
    "blocking at the cost of fine detail; lowering it keeps detail and grain but can leave blocks " \
    "visible at low bitrates.\r\rDeblocking has two parameters: alpha, the strength, and beta, the " \
    "threshold below which edges are filtered. Loop Filter must be enabled !"

// The MPEG page's switches: check boxes in one column at x 30.
constexpr LayoutRow mpegBox(int n, const char *name, int top, int width, int tabIndex,
                            const char *caption, const char *help)
{
    return advBox(n, name, K::CheckBox, kMpeg, 30, top, width, tabIndex, caption, help);
}

// The MPEGTS number fields: "-" while no value is set.
constexpr LayoutRow tsField(int n, const char *name, int top, int tabIndex, const char *mask)
{
    return focusFallback(advField(n, name, kMpegTs, 225, top, 119, tabIndex, mask, "-"));
}

constexpr LayoutRow kRows[] = {
    // General Options
    advanced(361, "Convert_AdvancedDCTalgorithm", K::PopupMenuAdv, kGeneral, 200, 231, 0, 9,
             "Disable\rAuto\rFast Integer\rAccurate Integer\rFloating point", "FFmpeg command: -dct"),
    advLabel(362, "ErrorConcealmentText1", kGeneral, 10, 231, 177, 10, "DCT algorithm"),
    advBox(363, "Convert_AdvancedILDCT", K::CheckBox, kGeneral, 200, 268, 218, 11, "Interlaced DCT",
           "FFmpeg command: -ildct\r\rUse when encoding Interlaced footage to ensure that FFMPEG "
           "doesn't field merge your DCT. Only affects Interlaced footage.  "),
    advPopup(364, "Convert_AdvancedThreadType", K::PopupMenuAdv, kGeneral, 313, 12,
             "Slices+Frame (Default)\rSlices\rFrame",
             "FFmpeg command: -thread_type\r\rSlices & Frame : Use both if possible. (Default)\r\r"
             "Frame : Decode more than one frame at once\r\r"
             "Slices: Decode more than one part of a single frame at once  "),
    advLabel(365, "SubTitleBitFilterText1", kGeneral, 10, 312, 178, 13, "Multithreading type"),
    withRows(advPopup(366, "Convert_AdvancedThreadSlides", K::PopupMenuAdv, kGeneral, 350, 14, "",
                      "FFmpeg command: -slices\r\rThe number of slices, used in parallelized "
                      "decoding.\r\rThis threading method gives lower quality than the default "
                      "method, in compression as well as in efficiency, but it adds no encoding "
                      "latency.\r  "),
             "Option_Disable",
             "2 slices\r4 slices\r6 slices\r8 slices\r10 slices\r12 slices\r14 slices\r16 slices\r"
             "18 slices\r20 slices\r22 slices\r24 slices\r26 slices\r28 slices\r30 slices",
             0),
    advLabel(367, "SubTitleBitFilterText11", kGeneral, 30, 351, 158, 15, "Number of slices"),
    advPopup(368, "Convert_AdvancedScaler", K::PopupMenuAdv, kGeneral, 399, 16,
             "Fast Bilinear\rBilinear\rBicubic\rExperimental\rNeighbor\rAveraging area\r"
             "Bicublin spline\rGaussian\rSinc\rLanczos\rNatural bicubic spline\rAccurate rounding\r"
             "Error Diffusion Dither\rFull chroma interpolation\rFull chroma input",
             "FFmpeg command: -sws_flags"),
    advLabel(369, "StaticText27", kGeneral, 57, 399, 131, 17, "Scaler"),
    advPopup(370, "Convert_AdvancedScalerDither", K::PopupMenuAdv, kGeneral, 436, 18,
             "Auto\rBayer Dither \rError Diffusion", "FFmpeg command: -sws_dither"),
    advLabel(371, "StaticText271", kGeneral, 10, 436, 179, 19, "Scaler Dithering Algorithm"),

    // Quantizer
    advLabel(372, "MaxQunatizertext", kQuantizer, 12, 96, 187, 4, "Max. Quantizer Scale"),
    advLabel(373, "MinQunatizertext", kQuantizer, 12, 58, 187, 5, "Min. Quantizer Scale"),
    advLabel(374, "KeepQuantizerText", kQuantizer, 12, 133, 187, 8, "Keep Qt between Qmin/Qmax"),
    advLabel(375, "Quantizertext", kQuantizer, 12, 170, 187, 11, "Fixed Quantizer Scale"),
    advLabel(376, "QCompressText", kQuantizer, 12, 207, 187, 14, "Quantizer Scale Compression"),
    advLabel(377, "QBlurText", kQuantizer, 12, 244, 187, 19, "Quantizer Scale Blur"),
    advLabel(378, "QdiffText", kQuantizer, 7, 281, 192, 20, "Max diff.between Quantizer Scale"),
    advBox(379, "Convert_AdvancedNonLinearQuantizer", K::CheckBox, kQuantizer, 30, 352, 355, 21,
           "Non Linear Quantizer", "FFmpeg command: -non_linear_q"),
    advBox(380, "Convert_AdvancedNAQ", K::CheckBox, kQuantizer, 30, 379, 355, 22,
           "Normalize adaptive quantization", "FFmpeg command: -naq"),

    // MPEG
    mpegBox(381, "Convert_AdvancedLightMotionBlur", 50, 395, 0, "Light Motion Blur", "FFmpeg command: -rc_eq"),
    mpegBox(382, "Convert_AdvancedLoop", 75, 303, 1, "Loop Filter", "FFmpeg command: -loop"),
    mpegBox(383, "Convert_AdvancedAllowSpeedTricks", 100, 303, 3, "Allow non spec compliant speedup tricks",
            "FFmpeg command: -fast"),
    mpegBox(384, "Convert_Advancedskipbitstream", 125, 303, 4, "Skip bitstream encoding",
            "FFmpeg command: -noout"),
    mpegBox(385, "Convert_Advancedglobalheader", 175, 377, 6,
            "Place global headers in extradata instead of every keyframe",
            "FFmpeg command: -global_header\r\rPlace global headers in extradata instead of every keyframe"),
    mpegBox(386, "Convert_AdvancedAlwaysTryMB", 200, 377, 7, "Always try a mb with mv=<0,0>",
            "FFmpeg command: -mv0"),
    mpegBox(387, "Convert_AdvancedRateCBP", 225, 377, 9, "Rate distortion optimization for cbp",
            "FFmpeg command: -cbp"),
    mpegBox(388, "Convert_AdvancedRateQP", 250, 377, 10, "Rate distortion optimization for qp selection",
            "FFmpeg command: -qprd"),
    mpegBox(389, "Convert_AdvancedOptimalMB", 275, 377, 11, "RD optimal MB level residual skipping",
            "FFmpeg command: -skiprd"),
    mpegBox(390, "Convert_Advanced4Vector", 299, 377, 14, "Four Motion Vector (MPEG4)",
            "FFmpeg command: -mv4\r\rUse four motion vector by macroblock (MPEG-4 only)."),
    mpegBox(391, "Convert_AdvancedIntraCoding", 323, 377, 15, "Advanced Intra Coding (MPEG4)",
            "FFmpeg command: -aic\r\rh263 advanced intra coding / mpeg4 ac prediction"),
    mpegBox(392, "Convert_AdvancedDataPart", 347, 377, 16, "Data partitioning (MPEG4)",
            "FFmpeg command: -part\r\rUse data partitioning (MPEG-4 only)."),
    mpegBox(393, "Convert_AdvancedAltscantable", 371, 377, 17, "Alternate Scantable (MPEG2/MPEG4)",
            "FFmpeg command: -alt\r\rEnable alternate scantable (mpeg2/mpeg4)"),
    mpegBox(394, "Convert_AdvancedInterlacedMotion", 395, 377, 18, "Interlaced Motion Estimation (MPEG2/MPEG4)",
            "FFmpeg command: -ilme\r\rForce interlacing support in encoder (MPEG-2 and MPEG-4 only)."),
    mpegBox(395, "Convert_AdvancedScanoffset", 419, 377, 19,
            "Reserve space for SVCD scan offset user data. (MPEG1/MPEG2)", "FFmpeg command: -mpeg_quant"),
    mpegBox(396, "Convert_AdvancedIntraVLC", 443, 377, 20, "Intra VLC table (MPEG1/MPEG2)",
            "FFmpeg command: -ivlc"),
    mpegBox(397, "Convert_AdvancedBitExact", 467, 377, 21, "Only Bitexact", "FFmpeg command: -bitexact"),
    mpegBox(398, "Convert_AdvancedUnlVector", 491, 377, 22, "Unlimited Motion Vector", "FFmpeg command: -umv"),

    // GOP and TS
    advBox(399, "Convert_AdvancedClosedGOP", K::CheckBox, kGop, 30, 50, 303, 0, "Closed GOP",
           "FFmpeg command: -cgop\r\rClosed GOP required for multi-angle DVDs"),
    advBox(400, "Convert_AdvancedEnforceGOP", K::CheckBox, kGop, 30, 78, 303, 1, "Strictly Enforce GOP Size",
           "FFmpeg command: -sgop"),
    advBox(401, "Convert_AdvancedGOPAutoSet", K::CheckBox, kGop, 30, 105, 303, 2, "Auto set GOP size and length",
           "Calculates best GOP size and length.\rNot recommended when encoding for Blu-ray"),
    advBackdrop(402, "PopupMenuBack1413", kGop, 239, 160, 175, 3),
    advLabel(403, "GroupText33", kGop, 20, 163, 205, 5, "Group of picture size (GOP)"),
    advLabel(404, "GroupText331", kGop, 20, 195, 205, 8, "Minimum GOP length"),
    advBackdrop(405, "PopupMenuBack14131", kGop, 239, 225, 175, 9),
    focusFallback(advField(406, "VideoRCLookAhead", kGop, 242, 227, 165, 10, "#####", "",
                           "FFmpeg command: -rc_lookahead\r\rThe number of frames used for "
                           "macroblock-tree rate control and for VBV look-ahead. The largest "
                           "allowed value is 250. For the macroblock tree, more frames give "
                           "better results but encode more slowly.")),
    advLabel(407, "PsychoVisualText11", kGop, 20, 228, 205, 11, "Frames to Look Ahead"),
    advBox(408, "Convert_AdvancedAvoidnegativetimestamps", K::CheckBox, kGop, 30, 306, 303, 12,
           "Avoid Negative Timestamps", "FFmpeg command: -avoid_negative_ts"),
    advBox(409, "Convert_AdvancedCopynonkeyframes", K::CheckBox, kGop, 30, 332, 303, 13,
           "Copy initial non-keyframes", "FFmpeg command: -copyinkf"),
    advBox(410, "Convert_AdvancedCopyTimestamp", K::CheckBox, kGop, 30, 358, 303, 14, "Copy timestamps",
           "FFmpeg command: -copyts\r\rCopy timestamps from input to output."),
    advBox(411, "Convert_AdvancedWriteTimeCode", K::CheckBox, kGop, 30, 408, 303, 15, "Write Timecode"),
    advBox(412, "Convert_AdvancedWriteGOPTimeCode", K::CheckBox, kGop, 30, 433, 303, 16,
           "MPEG GOP Timecode (MPEG1 and MPEG2)"),
    advanced(413, "VideoTimecodeType", K::myPopupMenu, kGop, 237, 468, 175, 17,
             "25fps non drop frame\r30fps drop frame"),
    advBackdrop(414, "PopupMenuBack141311", kGop, 237, 502, 175, 18),
    advField(415, "VideoTimeCodeStart", kGop, 241, 504, 165, 19, ""),
    advLabel(416, "VideoFieldOrderText113", kGop, 79, 469, 148, 20, "Timecode Type"),
    advLabel(417, "PsychoVisualText111", kGop, 20, 505, 207, 21, "Initial TimeCode value"),
    advanced(418, "VideoCopyTimeBase", K::myPopupMenu, kGop, 237, 538, 175, 22,
             "Auto\rUse the decoder timebase\rUse the demuxer timebase"),
    advLabel(419, "StaticText121", kGop, 20, 539, 207, 23, "Set timebase when stream copying"),

    // Motion Estimation
    advPopup(420, "VideoMotionEstimation", K::myPopupMenu, kMotion, 52, 0,
             "EPZS motion estimation\rFull motion estimation\rESA motion estimation\r"
             "TESA motion estimation\rDIA motion estimation\rPHODS motion estimation\r"
             "X1 motion estimation\rHEX motion estimation\rUMH motion estimation\r"
             "ITER motion estimation\rZERO motion estimation",
             "  FFmpeg command: -me_method\r\r"
             "This is one of the most important settings for both speed and quality: it chooses "
             "how the encoder searches the previous frames for the motion of each block.\r\r"
             "- DIA / EPZS: the simplest search, a small diamond around the predicted motion "
             "vector. Fast, and good enough for quick encodes and previews.\r\r"
             "- HEX: a hexagon search of a larger area. Noticeably better results at little cost; "
             "a good choice for general use.\r\r"
             "- UMH: the uneven multi-hexagon search. Slower, but finds complex motion that the "
             "simpler searches miss; its radius is set by the motion vector range.\r\r"
             "- FULL: an exhaustive search of every position within the range. Very slow, and the "
             "gain over UMH is rarely worth the time.\r\r"
             "- ZERO: no motion estimation at all. Very fast, but the quality at a given bitrate "
             "is much lower.\r  "),
    advPopup(421, "VideoCMP", K::myPopupMenu, kMotion, 86, 1, kCompareFunctions, "FFmpeg command: -cmp"),
    advPopup(422, "VideoSubCMP", K::myPopupMenu, kMotion, 122, 2, kCompareFunctions,
             "FFmpeg command: -subcmp"),
    advPopup(423, "VideoPreCMP", K::myPopupMenu, kMotion, 158, 3,
             "Absolute Diff.\rSquared Errors\rHadamard transformed diff.\rAbsolute DCT transformed diff.\r"
             "Squared quantisation errors\rNumber of bits needed for the block\rRate distortion optimal\r"
             "Absolute vertical diff.\rSquared vertical diff.\rNoise preserving\rChroma\rZero",
             "FFmpeg command: -precmp"),
    withRows(advPopup(424, "VideoVisMotionVectors", K::myPopupMenu, kMotion, 347, 7, "",
                      "FFmpeg command: -vismv"),
             "Option_None", "P-Frames Forward Predicted\rB-Frames Forward Predicted\rB-Frames Backward Predicted",
             0),
    withRows(advPopup(425, "VideoPredictionMethode", K::myPopupMenu, kMotion, 383, 10, "",
                      "FFmpeg command: -pred"),
             "Option_None", "Left\rPlane\rMedian", 0),
    advLabel(426, "StaticText12", kMotion, 13, 54, 172, 12, "Motion Estimation method"),
    advLabel(427, "StaticText28", kMotion, 13, 87, 172, 13, "Global Motion Estimation"),
    advLabel(428, "StaticText33", kMotion, 13, 123, 172, 14, "Sub Motion Estimation"),
    advLabel(429, "StaticText32", kMotion, 13, 158, 172, 15, "Pre Motion Estimation"),
    advLabel(430, "PsychoVisualText12", kMotion, 13, 307, 172, 17, "Limit motion vectors range"),
    advLabel(431, "VisMotiontext", kMotion, 13, 348, 172, 18, "Visualize Motion Vectors"),
    advLabel(432, "PredictionMethodeText", kMotion, 13, 384, 172, 21, "Prediction method"),

    mpegBox(433, "Convert_AdvancedPlaceGlobalHeaders", 150, 303, 23, "Place global headers at every keyframe",
            "FFmpeg command: -local_header\r\rPlace global headers at every keyframe instead of in extradata"),
    advBox(434, "Convert_AdvancedUseMPEGQuantizer", K::CheckBox, kQuantizer, 30, 404, 377, 23,
           "Use MPEG quantizers instead of H.263"),
    // Quantizer sliders
    advSlider(435, "Convert_AdvancedQmin", kQuantizer, 210, 57, 210, 45, 0, 69, 3,
              "FFmpeg command: -qmin     1 : Very high quality - 51 : Very low quality"),
    advSlider(436, "Convert_AdvancedQmax", kQuantizer, 210, 95, 210, 45, 0, 69, 52,
              "FFmpeg command: -qmax     1 : Very high quality - 51 : Very low quality"),
    advSlider(437, "Convert_AdvancedKeepQuantizerBetween", kQuantizer, 210, 133, 210, 45, 0, 100, 50,
              "FFmpeg command: -qsquish          QP curve compression: 0.0 => CBR, 1.0 => CQP."),
    advSlider(438, "Convert_AdvancedQConstant", kQuantizer, 210, 170, 210, 45, 0, 125, 0,
              "FFmpeg command: -qscale       To have a constant quality (but a variable bitrate).  "
              "The meaning of qscale is codec-dependent"),
    advSlider(439, "Convert_AdvancedQcompress", kQuantizer, 210, 207, 210, 45, 0, 100, 0,
              "FFmpeg command: -qcomp"),
    advSlider(440, "Convert_AdvancedQBlur", kQuantizer, 210, 244, 210, 45, 0, 100, 0, "FFmpeg command: -qblur"),
    advSlider(441, "Convert_AdvancedQDiff", kQuantizer, 210, 281, 210, 45, 0, 100, 0, "FFmpeg command: -qdiff"),
    advSlider(442, "Convert_AdvancedIntraDCprecision", kQuantizer, 210, 317, 210, 46, 0, 16, 0,
              "FFmpeg command: -dc         In MPEG-2 video, the intra DC precision is the number of "
              "bits used for the quantized DC coefficients of intra-coded blocks: 8, 9, 10 or 11 "
              "bits. More bits give a more precise quantization of those coefficients."),
    advLabel(443, "QdiffText1", kQuantizer, 20, 317, 179, 47, "Intra DC Precision"),

    // Generic
    advLabel(444, "QPFactorText", kGeneric, 15, 91, 170, 2, "QP Factor P/I Frames"),

    // X264 Part 1
    advPopup(445, "Videox264Profile", K::myPopupMenu, kX264One, 52, 2,
             "Disable\rBaseline\rMain\rHigh\rHigh10\rHigh422\rHigh444",
             "FFmpeg command: -profile\r\rLimit the profile of the output stream. If you specify a "
             "profile, it overrides all other settings, so if you use it, you will be guaranteed a "
             "compatible stream."),
    advLabel(446, "Label24", kX264One, 20, 53, 168, 3, "Profile"),
    advPopup(447, "Videox264Preset", K::myPopupMenu, kX264One, 86, 4, kEncoderPresets,
             "FFmpeg command: -preset\r\rChange options to trade off compression efficiency against "
             "encoding speed. If you specify a preset, the changes it makes will be applied before "
             "all other parameters are applied."),
    advLabel(448, "Label25", kX264One, 31, 87, 157, 5, "Preset"),
    advPopup(449, "Videox264Tune", K::myPopupMenu, kX264One, 120, 7,
             "Disable\rFilm\rAnimation\rGrain\rPSNR\rSSIM\rFast decode\rZero Latency",
             "FFmpeg command: -tune\r\rTune options to further optimise them for your input "
             "content. If you specify a tuning, the changes will be applied after -preset but "
             "before all other parameters."),
    advLabel(450, "Label26", kX264One, 31, 121, 157, 8, "Tune Options"),
    advPopup(451, "Videox264Level", K::PopupMenuAdv, kX264One, 154, 9,
             "Disable\r1.0\r1.1\r1.2\r1.3\r2.0\r2.1\r2.2\r3.0\r3.1\r3.2\r4.0\r4.1\r4.2\r5.0\r5.1",
             "FFmpeg command: -level\r\rSets the level flag of the output bitstream, as defined by "
             "Annex A of the H.264 standard.\r\rLevel 4.1 is often taken as the highest level that "
             "desktop consumer hardware can be relied on to support.\r\rBlu-ray Discs only "
             "support level 4.1."),
    advLabel(452, "Label27", kX264One, 31, 155, 157, 10, "Level"),
    withRows(advPopup(453, "Videox264WeightedP", K::myPopupMenu, kX264One, 188, 11, "",
                      "FFmpeg command: -wpredp\r\rExplicit weighted prediction improves "
                      "compression in P-frames and the quality of fades. Higher modes are "
                      "slower.\r\rSimple: fade analysis, without duplicating references.\r\r"
                      "Smart: fade analysis, with duplicated references."),
             "Option_Default", "None\rSimple\rSmart", 0),
    advLabel(454, "WeightedPText", kX264One, 11, 189, 178, 12, "Weighted prediction method"),
    withRows(advPopup(455, "Videox264Partitions", K::PopupMenuAdv, kX264One, 222, 13, "",
                      "FFmpeg command: -partitions\r\rH.264 divides each macroblock into "
                      "partitions: P-macroblocks into 16x16, 16x8, 8x16, 8x8, 8x4, 4x8 and 4x4, "
                      "B-macroblocks into 16x16, 16x8, 8x16 and 8x8, I-macroblocks into 16x16, "
                      "8x8 and 4x4. Analysing more partition types costs encoding speed and "
                      "gains quality. All partitions but p4x4 are the usual choice: p4x4 is "
                      "rarely worth its cost. i8x8 only has an effect with the 8x8 transform, "
                      "and so needs the High Profile. p8x8 costs the most time and gives the "
                      "most gain of the partitions."),
             "Option_Default",
             "partp4x4\rpartp8x8\rpartp8x8+partp4x4\rpartp4x4+partp8x8+partb8x8\r"
             "parti4x4+partp8x8+partb8x8\rpartb8x8+partp4x4+partp8x8+parti8x8\r"
             "parti4x4+parti8x8+partp8x8+partb8x8\rparti8x8+partb8x8+partp4x4+partp8x8+parti4x4\r"
             "All\rNone",
             0),
    advLabel(456, "Partitioningtext", kX264One, 18, 223, 170, 14, "Data Partitioning"),
    advPopup(457, "Videox264AQMode", K::myPopupMenu, kX264One, 256, 15, "None\rVariance\rAuto Variance",
             "FFmpeg command: -aq_mode\r\rAdaptive quantization moves bits between macroblocks, "
             "so that flat and dark areas keep their detail instead of showing blocks.\r\r"
             "None: no adaptive quantization.\r\rVariance: redistributes bits across the whole "
             "video and within each frame.\r\rAuto Variance: like Variance, but adapts the "
             "strength to each frame."),
    advLabel(458, "AQModeText", kX264One, 20, 256, 169, 18, "AQ Method"),
    advLabel(459, "AQStrengthText", kX264One, 11, 289, 177, 19, "AQ strength"),
    withRows(advPopup(460, "Videox264DeblockAlpha", K::myPopupMenu, kX264One, 419, 20, "",
                      DEBLOCK_HELP("-deblockalpha")),
             "", kDeblockRows, 6),
    withRows(advPopup(461, "Videox264DeblockBeta", K::myPopupMenu, kX264One, 452, 21, "",
                      DEBLOCK_HELP("-deblockbeta")),
             "", kDeblockRows, 6),
    advLabel(462, "deblocktext", kX264One, 11, 419, 178, 22, "Deblocking Filter Alpha"),
    advLabel(463, "deblocktext1", kX264One, 11, 452, 177, 23, "Deblocking Filter Beta"),
    advPopup(464, "Videox264Nalhrd", K::myPopupMenu, kX264One, 487, 26, "None\rVBR\rCBR",
             "FFmpeg command: -nal-hrd\r\rSignal HRD information (requires vbv-bufsize; cbr not "
             "allowed in .mp4).\r  "),
    advLabel(465, "deblocktext111", kX264One, 12, 487, 177, 27, "Signal HRD information"),

    withRows(advPopup(466, "VideoBFrames", K::myPopupMenu, kGeneric, 52, 3, "",
                      "FFmpeg command: -bf\rx265 option: -bframes\r\rB-frames are the most "
                      "efficient frames of H.264: they predict from frames before and after "
                      "them. Some targets limit how many B-frames may follow each other, so "
                      "check what your player or device supports. With adaptive B-frame "
                      "placement the maximum of 16 rarely does harm, as the encoder only uses "
                      "as many as help. The Baseline profile has no B-frames at all.  "),
             "Option_Default",
             "Auto Depending on the Encoder\rNo B-Frames\r1 Frame\r2 Frames\r3 Frames\r4 Frames\r"
             "5 Frames\r6 Frames\r7 Frames\r8 Frames\r9 Frames\r10 Frames\r11 Frames\r12 Frames\r"
             "13 Frames\r14 Frames\r15 Frames\r16 Frames",
             0),
    advBox(467, "Convert_AdvancedPelMotion", K::myChechbox, kMotion, 30, 417, 377, 23,
           "Use 1/4 pel motion compensation"),
    advBox(468, "Convert_AdvancedGlobalMotionCompensation", K::myChechbox, kMotion, 30, 442, 303, 24,
           "Global Motion Compensation"),
    advLine(469, "HUDLine4", kGop, 8, 261, 434, 27),
    advLine(470, "HUDLine5", kGeneral, 14, 295, 420, 20),
    advLine(471, "HUDLine6", kGeneral, 14, 381, 420, 21),

    // X265 Part 1
    advPopup(472, "Videox265Preset", K::myPopupMenu, kX265One, 86, 0, kEncoderPresets,
             "Sets parameters to preselected values, trading off compression efficiency against "
             "encoding speed."),
    advLabel(473, "Label28", kX265One, 20, 87, 168, 1, "Preset"),
    advPopup(474, "Videox265Tune", K::myPopupMenu, kX265One, 120, 2,
             "Disable\rPSNR\rSSIM\rGrain\rFast decode\rZero latency",
             "Tune the settings for a particular type of source or situation."),
    advLabel(475, "Label29", kX265One, 26, 121, 162, 3, "Tune"),
    advPopup(476, "Videox265CUSize", K::myPopupMenu, kX265One, 188, 4, "Disable\r64\r32\r16",
             "x265 option: --ctu\rThe largest coding unit size. Larger CUs encode flat areas of "
             "the picture far more efficiently and can save much bitrate, at the cost of "
             "parallelism: a picture holds fewer rows of CUs, so less work can run at once within "
             "and across frames."),
    advPopup(477, "Videox265intradepth", K::myPopupMenu, kX265One, 256, 5, kTransformDepths,
             "x265 option: --tu-intra-depth\rThe transform unit (residual) quad-tree starts at the "
             "depth of the coding unit quad-tree and may be split further where that improves "
             "compression. This limits the extra recursion depth tried for intra-coded units."),
    advLabel(478, "Label30", kX265One, 20, 189, 168, 6, "Maximum CU size"),
    advLabel(479, "Label31", kX265One, 8, 256, 180, 7, "Intra CU Recursion Depth Limit"),
    advPopup(480, "Videox265interdepth", K::myPopupMenu, kX265One, 289, 8, kTransformDepths,
             "x265 option: --tu-inter-depth\rThe same limit for inter-coded units: how many levels "
             "below the coding unit depth the residual quad-tree may be split. The encoder's "
             "default is 1, where the residual tree stays at the depth of the CU, unless a "
             "rectangular or asymmetric partition implies one split. Higher values try more "
             "splits, which costs encoding time and can improve compression."),
    advPopup(481, "VideoX265ME", K::myPopupMenu, kX265One, 388, 9, "DIA\rHEX\rUMH\rSTAR\rFULL",
             "x265 option: --me\rThe motion search method, in rising order of effort. DIA, the "
             "diamond search, is the simplest. HEX searches a hexagon. UMH, the uneven "
             "multi-hexagon search, covers complex motion better. STAR is a three-step search "
             "with optional refinements. FULL searches every position of the range exhaustively, "
             "an order of magnitude slower than the others for a small gain."),
    advLabel(482, "Label32", kX265One, 8, 289, 180, 12, "Inter CU Recursion Depth Limit"),
    advLabel(483, "Label33", kX265One, 8, 388, 180, 13, "Motion Search Method"),
    advLabel(484, "Label34", kX265One, 8, 421, 180, 14, "Motion search range"),
    advPopup(485, "VideoX265SUBME", K::myPopupMenu, kX265One, 453, 15, "0\r1\r2\r3\r4\r5\r6\r7",
             "x265 option: --subme\rAmount of subpel refinement to perform. The higher the number "
             "the more subpel iterations and steps are performed. "),
    advPopup(486, "VideoX265maxmerge", K::myPopupMenu, kX265One, 486, 16, "1\r2\r3\r4\r5",
             "x265 option: --max-merge\rThe largest number of neighbouring candidate blocks, "
             "spatial and temporal, that the encoder considers for merging motion predictions. "
             "A candidate that leaves no residual is taken at once as a skip. The number is "
             "signalled in the sequence parameter set."),
    advPopup(487, "VideoX265maxref", K::myPopupMenu, kX265One, 519, 17,
             "1\r2\r3\r4\r5\r6\r7\r8\r9\r10\r11\r12\r13\r14\r15\r16",
             "x265 option: --ref\rThe largest number of L0 references. The motion search work "
             "grows linearly with this number; more references generally improve compression and "
             "lower distortion."),
    advLabel(488, "Label35", kX265One, 8, 454, 180, 19, "Subpel Refinement to perform"),
    advLabel(489, "Label36", kX265One, 8, 487, 180, 20, "Max number of candidate blocks"),
    advLabel(490, "Label37", kX265One, 8, 520, 180, 21, "Max Number of L0 References"),

    focusFallback(advField(491, "VideoGOPSize", kGop, 242, 162, 165, 4, "####", "",
                           "FFmpeg command: -g\r\rThe keyframe interval, also called GOP length: "
                           "the largest distance between two I-frames. Very long GOPs compress "
                           "slightly better, but they make seeking in the video harder and can "
                           "make some players stutter. Blu-ray, broadcast, live streaming and "
                           "other special uses may need a much shorter GOP, often about once the "
                           "frame rate.")),

    // ProRes and DNxHD
    advPopup(492, "VideoProresEncoder", K::myPopupMenu, kProres, 52, 0,
             "Default\rProres_Velmar\rProres_Dunrae"),
    advLabel(493, "Label40", kProres, 20, 55, 168, 1, "ProRes Encoder"),
    advPopup(494, "VideoProresProfile", K::myPopupMenu, kProres, 92, 2,
             "Default\rProxy (acpo)\rLight (apcs)\rStandard (apcn)\rHigh (apch)\r4444"),
    withHeight(advLabel(495, "Label41", kProres, 20, 92, 168, 3, "ProRes Profile"), 20),
    advPopup(496, "VideoProresQuantizer", K::myPopupMenu, kProres, 132, 4,
             "Auto\rProxy (acpo)\rLight (apcs)\rStandard (apcn)\rHigh (apch)\rDefault"),
    withHeight(advLabel(497, "Label42", kProres, 20, 132, 168, 5, "ProRes Quantiser Matrix"), 20),
    advPopup(498, "VideoProresSlice", K::myPopupMenu, kProres, 172, 6, "Default\r1\r2\r3\r4\r5\r6\r7\r8"),
    withHeight(advLabel(499, "Label43", kProres, 20, 172, 168, 7, "ProRes Macroblocks per slice"), 20),
    // 1028, 2056 and 4112 as they were always shown; the row number is stored.
    advPopup(500, "VideoProresBitsMacro", K::myPopupMenu, kProres, 212, 8,
             "Default\r1\r2\r4\r8\r16\r32\r64\r128\r256\r512\r1028\r2056\r4112\r8192"),
    withHeight(advLabel(501, "Label44", kProres, 13, 212, 175, 9, "Desired Bits per Macroblock"), 20),
    advPopup(502, "VideoProressAlphaBits", K::myPopupMenu, kProres, 252, 10,
             "Default\r4 bits\r8 bits\r16 bits"),
    withHeight(advLabel(503, "Label45", kProres, 20, 252, 168, 11, "Bits for Alpha Plane"), 20),
    advBackdrop(504, "PopupMenuBack1414", kProres, 199, 286, 124, 12),
    advField(505, "VideoProresVendor", kProres, 201, 288, 119, 13, ""),
    withHeight(advLabel(506, "Label46", kProres, 13, 288, 176, 14, "Vendor ID"), 20),

    // Generic
    advLabel(507, "Bframestext", kGeneric, 15, 53, 170, 4, "B-Frames"),
    advLabel(508, "QPFactorText1", kGeneric, 15, 133, 170, 7, "QP Offset P/I Frames"),
    withRows(advPopup(509, "VideoStrategy", K::myPopupMenu, kGeneric, 176, 8, "",
                      "  FFmpeg command: -b_strategy\r\rThe encoder decides adaptively how many "
                      "B-frames to use, with a fast look-ahead on reduced frames. The "
                      "recommended default is 1, Very fast.\r\rVery fast: a quick analysis that "
                      "costs almost nothing, even with many B-frames.\r\rFast: a closer analysis "
                      "of each candidate frame; slower, and its cost grows with the maximum "
                      "number of B-frames.\r\rSlow: tries every placement of the B-frames; very "
                      "slow with more than a few B-frames, for a small gain.\r  "),
             "Option_Disabled", "Very fast\rFast\rSlow", 0),
    advLabel(510, "StrategyText", kGeneric, 15, 177, 170, 9, "I/P/B Strategy To Choose"),
    withRows(advPopup(511, "VideoRefs", K::myPopupMenu, kGeneric, 215, 10, "",
                      "  FFmpeg command: -refs\r\rThe number of earlier frames that each P-frame "
                      "may use as references, at most 16. Hardware players limit the decoded "
                      "picture buffer, so the number they accept depends on the resolution and "
                      "the level: check what your device supports. For live action more than 4 "
                      "to 8 references rarely help, while cartoons and animation can gain up to "
                      "16. Every extra reference costs processing time when encoding.  "),
             "Option_Default Option_None", "1\r2\r3\r4\r5\r6\r7\r8\r9\r10\r11\r12\r13\r14\r15", 0),
    advLabel(512, "StrategyText1", kGeneric, 15, 216, 170, 11, "Reference Frames"),
    advLabel(513, "StaticText301", kGeneric, 15, 254, 170, 14, "Scene Change Threshold"),
    withRows(advPopup(514, "VideoMBD", K::myPopupMenu, kGeneric, 291, 17, "", "FFmpeg command: -mbd"),
             "Option_VideoMBD_Simple Option_VideoMBD_Few Option_VideoMBD_Rate", "", 0),
    advLabel(515, "StaticText26", kGeneric, 15, 291, 170, 19, "Macroblock Decision Algorithm"),
    advSlider(516, "VideoPIQFactor", kGeneric, 199, 91, 220, 45, 0, 100, 0,
              "FFmpeg command: -i_qfactor             Qscale difference between I-frames and P-frames."),
    advSlider(517, "VideoPIQOffset", kGeneric, 199, 133, 220, 45, 0, 100, 0,
              "FFmpeg command: i_qoffset        Set QP offset between P and I frames."),
    advSlider(518, "VideoSCThresholdSlider", kGeneric, 199, 255, 220, 45, -1, 500, 0,
              "FFmpeg command: -sc_threshold      Adjusts the sensitivity of x264's scenecut detection."),

    // MPEGTS: each number field on its backdrop, "-" while unset
    advBackdrop(519, "PopupMenuBack14141", kMpegTs, 222, 86, 124, 1),
    tsField(520, "VideoMpegTSPMTStart", 88, 2, "#####"),
    withFlags(advLabel(521, "VideoVP8Qualitylabel1", kMpegTs, 20, 89, 188, 3, "First pid of the PMT (16-7936)"),
              Multiline),
    advBackdrop(522, "PopupMenuBack141411", kMpegTs, 222, 135, 124, 4),
    tsField(523, "VideoMpegTSStart_pid", 137, 5, "#####"),
    advBackdrop(524, "PopupMenuBack1414111", kMpegTs, 222, 181, 124, 6),
    tsField(525, "VideoMpegTSPayloadSize", 183, 7, "##########"),
    advBackdrop(526, "PopupMenuBack14141111", kMpegTs, 222, 226, 124, 8),
    tsField(527, "VideoMpegTSResendHeaders", 228, 9, "##########"),
    advLabel(528, "VideoVP8Qualitylabel11", kMpegTs, 20, 138, 188, 10, "First pid. (256-3840)"),
    advLabel(529, "VideoVP8Qualitylabel112", kMpegTs, 20, 184, 188, 11, "Minimum PES packet payload"),
    advLabel(530, "VideoVP8Qualitylabel1121", kMpegTs, 22, 229, 188, 12, "Reemit PAT/PMT before writing"),
    advBackdrop(531, "PopupMenuBack141411111", kMpegTs, 222, 270, 124, 13),
    tsField(532, "Videompegtsmuxrate", 272, 14, "#########"),
    advLabel(533, "VideoVP8Qualitylabel111", kMpegTs, 32, 273, 181, 15, "Muxrate (kbit/s)"),
    wideBox(534, "VideoMpegTSm2tsMode", kMpegTs, 50, 19, "Enable m2ts mode"),
    wideBox(535, "VideoMpegTSReemitPATPMT", kMpegTs, 315, 20, "Reemit PAT/PMT before writing the next packet"),
    wideBox(536, "VideoMpegTSLATM", kMpegTs, 347, 21, "Use LATM packetization for AAC"),
    wideBox(537, "VideoMpegTSDontoffset", kMpegTs, 379, 22, "Dont offset dts/pts"),

    // WebM
    withRows(advPopup(538, "VideoVP8Quality", K::myPopupMenu, kWebM, 52, 0, ""), "Option_Default",
             kVp8Speeds, 0),
    advLabel(539, "VideoVP8Qualitylabel", kWebM, 20, 54, 168, 1, "Quality"),
    withRows(advPopup(540, "VideoVP8Profile", K::myPopupMenu, kWebM, 89, 2, ""), "Option_Default",
             "1\r2\r3", 0),
    advLabel(541, "Videovp8strengthlabel111", kWebM, 20, 90, 167, 3, "Profile"),
    withRows(advPopup(542, "VideoVP8DeadLine", K::myPopupMenu, kWebM, 127, 4, ""), "Option_Default",
             kVp8Speeds, 0),
    advLabel(543, "Videovp8strengthlabel1111", kWebM, 20, 128, 167, 5, "VP8 Time to spend encoding"),
    // Shows value - 16, so 3 at the design value 19.
    advSlider(544, "VideoVP8SpeedSlider", kWebM, 199, 169, 219, 45, 0, 32, 19, "", K::SliderHUDCenter),
    advLabel(545, "NoiseReductionText1", kWebM, 20, 168, 167, 46, "Speed"),
    advSlider(546, "VideoVP8arnrmaxSlider", kWebM, 199, 205, 219, 45, 0, 15, 0),
    advLabel(547, "Videoarnrmax", kWebM, 9, 204, 178, 47, "Noise Reduction Max Frame"),
    advSlider(548, "VideoVP8strengthSlider", kWebM, 199, 241, 219, 45, 0, 6, 3),
    advLabel(549, "Videovp8strengthlabel", kWebM, 20, 240, 167, 48, "Reduction Filter Strength"),
    advSlider(550, "VideoVP8LagFramesSlider", kWebM, 199, 277, 219, 45, 0, 25, 16),
    advLabel(551, "Videovp8strengthlabel11", kWebM, 9, 276, 178, 49, "Frames to look ahead for alt ref"),
    advSlider(552, "VideoVP8maxintrarate", kWebM, 199, 313, 219, 45, -1, 99, -1),
    advLabel(553, "NoiseReductionText11", kWebM, 9, 312, 178, 50, "Maximum I-frame bitrate"),
    advSlider(554, "VideoVP8ALTREFNRMaxFrames", kWebM, 199, 349, 219, 45, -1, 99, -1),
    // Two captions that run past their design frames in our font: this one starts
    // further left in a smaller size, keeping its right end; the MPEG one below
    // reaches further right, still short of its popup.
    withFont(advLabel(555, "NoiseReductionText111", kWebM, 0, 348, 189, 51,
                      "ALTREF noise reduction max frames"),
             Font::KindDefault, 10),

    advSlider(556, "Convert_AdvancedPsyTrellis", kGeneral, 199, 126, 219, 45, 0, 100, 0,
              "FFmpeg command: -psy_trellis"),
    advSlider(557, "VideoKeyintMin", kGop, 239, 194, 175, 45, 0, 250, 0,
              "FFmpeg command: -keyint_min        Sets the minimum distance in frames between IDR "
              "frames.      Very small ranges can place IDR frames wrongly, for example in a "
              "strobing scene. The setting fixes how many frames must follow an IDR frame before "
              "another one may be placed. The largest allowed value is the GOP size / 2 + 1."),

    withRows(advPopup(558, "VideoVP8ARNR", K::myPopupMenu, kWebM, 391, 52, ""), "Option_None",
             "Backward Blur\rForward Blur\rCenter Blur", 0),
    advLabel(559, "Videovp8strengthlabel1", kWebM, 9, 392, 178, 53, "ALTREF Noise Reduction Filter"),
    withRows(advPopup(560, "VideoVP8Errorresilience2", K::myPopupMenu, kWebM, 429, 54, ""),
             "Option_Default", "Partitions", 0),
    advLabel(561, "Videovp8strengthlabel11111", kWebM, 9, 430, 178, 55, "Error resilience configuration"),
    wideBox(562, "VideoVP8autoaltref", kWebM, 466, 59, "Use Alternate Reference frames (2-pass only)"),
    wideBox(563, "VideoVP8UseALTREF", kWebM, 494, 60, "Alternate Reference Frames"),
    wideBox(564, "VideoVP8Resilience", kWebM, 522, 61, "Error Resilience"),

    advSlider(565, "VideoMERange", kMotion, 199, 308, 219, 45, 0, 64, 0,
              "FFmpeg command: -me_range       This is needed for compatibility with some hardware "
              "players. Mostly 16 is a good value."),

    // Decoding: the error and skip rows
    advPopup(566, "VideoDecodeErrorConcealment", K::myPopupMenu, kDecoding, 104, 0,
             "Disable\rIterative motion vector search (slow)\rStrong deblock filter for damaged MBs"),
    advLabel(567, "ErrorConcealmentText", kDecoding, 13, 106, 176, 1, "Error concealment strategy"),
    advPopup(568, "VideoDecodeErrorDetectionAgressivity", K::myPopupMenu, kDecoding, 134, 2,
             "Disable\rCareful\rCompliant\rAggressive\rVery aggressive"),

    advSlider(569, "Videox264AQStrengthSlider", kX264One, 200, 290, 219, 45, 0, 300, 100,
              "FFmpeg command: -aq_strength         Adjusts the strength of adaptive quantization. "
              "Higher values take more bits away from complex areas and edges and move them towards "
              "simpler, flatter areas to maintain fine detail.  "),
    advanced(570, "Convert_AdvancedSeqDispExt", K::PopupMenuAdv, kMpeg, 272, 519, 118, 24,
             "Auto\rNever\rAlways"),
    advLabel(571, "MinQunatizertext1", kMpeg, 31, 520, 239, 25, "Write Sequence Display Extension (MPEG2)"),

    // X264 Part 2
    wideBox(572, "Convert_AdvancedMacroblockTree", kX264Two, 83, 13, "Disable Macroblock tree ratecontrol",
            "  X264 command: -no-mbtree"),
    wideBox(573, "Videox264ForceBluray", kX264Two, 113, 14, "Force Blu-ray format",
            "  X264 command: -bluray-compat\r\rForces encoding to blu-ray format  "),
    wideBox(574, "Videox264ForceInterlaced", kX264Two, 143, 15, "Force Interlaced Encoding"),
    wideBox(575, "Videox264ForceNoInterlaced", kX264Two, 173, 16, "Force Progressive Encoding"),
    wideBox(576, "Videox264FastFirstPass", kX264Two, 233, 17, "Use fast settings when encoding first pass"),
    wideBox(577, "Videox264PsyVisOptimazation", kX264Two, 262, 18, "Psycho visual optimization",
            "FFmpeg command: -psy"),
    wideBox(578, "Videox264IntraRefresh", kX264Two, 291, 19,
            "Periodic insertion of intra blocks instead of keyframes"),
    wideBox(579, "Videox264SSim", kX264Two, 320, 20, "SSIM will be calculated during encoding",
            "FFmpeg command: -ssim"),
    wideBox(580, "Videox264WeightedBframes", kX264Two, 349, 21, "Weighted Biprediction B-frames",
            "FFmpeg command: -wpred\r\rThis allows B-frames to use weighted prediction options other "
            "than the default. There is no real speed cost for this, so it should always be enabled."),
    wideBox(581, "Videox264HighTransform", kX264Two, 378, 22, "High Profile 8x8 Transform",
            "  FFmpeg command: -dct8x8\r\rThe 8x8 transform gives a notable quality boost, as the "
            "encoder may choose between 8x8 and 4x4 transforms for each block. i8x8 partitions "
            "need it. It costs almost no speed in encoding or decoding; the only reason to turn it "
            "off is a device without High Profile support.  "),
    wideBox(582, "Videox264MixedRefs", kX264Two, 407, 23, "One Reference Per Partition"),
    wideBox(583, "Videox264FastPskip", kX264Two, 436, 24, "Fast P-skip",
            "  FFmpeg command: -fastpskip\r\rBy default, macroblocks of P-frames that hardly change "
            "between two frames are skipped early, which speeds up encoding considerably. Turning "
            "fast P-skip off analyses every P-block for a slight gain in quality at a relatively "
            "high cost in speed, above all with many reference frames: only blocks whose motion "
            "vectors match the skip vector and that leave no residual are then skipped. A similar "
            "B-skip, which is why B-frames encode faster than P-frames, cannot be turned off from "
            "the command line.  "),
    wideBox(584, "Videox264AcessUnitDelimiters", kX264Two, 465, 25, "Access Unit Delimiters",
            "FFmpeg command: -aud"),

    // X265 Part 2: ticked means what the caption says, nothing is inverted
    wideBox(585, "VideoX265bpyramid", kX265Two, 77, 12, "Disable B-Frames as References",
            "x265 option: --no-b-pyramid\rUse B-frames as references, when possible."),
    wideBox(586, "VideoX265pmode", kX265Two, 105, 13,
            "Enable Parallel mode decision, or distributed mode analysis",
            "x265 option : \u2014pmode\rSpreads the analysis of each CU (merge, inter, intra) over "
            "several worker threads. Recommended only when the encoder does not already keep all "
            "processor cores busy. At RD levels 3 and 4 it is most effective with rectangular "
            "partitions enabled (\u2013rect); at RD levels 5 and 6 it is generally worth the "
            "overhead."),
    wideBox(587, "VideoX265earlyskip", kX265Two, 133, 14, "Skip Measuring Full CU Size Merge Candidates First.",
            "x265 option: --early-skip\rMeasure 2Nx2N merge candidates first; if no residual is "
            "found, additional modes at that depth are not analysed."),
    wideBox(588, "VideoX265WaveFrontParallel", kX265Two, 161, 15, "Disable Wavefront Parallel Processing"),
    wideBox(589, "VideoX265MotionPartitions", kX265Two, 189, 16,
            "Enable Analysis Rectangular Motion Partitions Nx2N and 2NxN ",
            "x265 option: \u2014no-rect\rAnalysis of rectangular motion partitions Nx2N and 2NxN "
            "(50/50 splits, two directions). "),
    wideBox(590, "VideoX265AsymmetricMotionPartitions", kX265Two, 217, 17,
            "Enable Analysis of Asymmetric Motion Partitions",
            "x265 option: --amp\rAnalysis of asymmetric motion partitions: 75/25 splits in four "
            "directions. They are analysed at RD levels 2 and above, for CU sizes from 64x64 down "
            "to 16x16, and only where a rectangular partition has already been analysed.\r\r"
            "Which of them are searched depends on the best inter partition found so far: after a "
            "2NxN the horizontal splits, after an Nx2N the vertical ones, and after a 2Nx2N merge "
            "or skip all four, where the cost of the search is the highest."),
    wideBox(591, "VideoX265noweightp", kX265Two, 245, 18, "Disable Weighted Prediction in P Slices",
            "x265 option: --no-weightp\rWeighted prediction in P slices. It adds weighting analysis "
            "to the lookahead and to the main encoder, and can improve compression much on video "
            "with fades or other changes of lighting."),
    wideBox(592, "VideoX265noweightb", kX265Two, 273, 19, "Enable Weighted Prediction in B Slices",
            "x265 option: --weightb\rWeighted prediction in B slices."),
    wideBox(593, "VideoX265tskip", kX265Two, 301, 20, "Enable Intra Transform Skipping for Intra Coded Blocks",
            "x265 option: --tskip\rEvaluation of transform skip (bypass DCT but still use "
            "quantization) coding for 4x4 TU coded blocks."),
    wideBox(594, "VideoX265tskipfast", kX265Two, 329, 21, "Enable Fast Intra Transform Skip Decisions",
            "x265 option: --tskip-fast\rTransform skip is evaluated only for 4x4 intra predictions, "
            "and only when transform skip is on; for chroma only where luma used it. Inter blocks "
            "are not affected."),
    wideBox(595, "VideoX265noconstrainedintra", kX265Two, 357, 22, "Enable Constrained Intra Prediction",
            "x265 option: --constrained-intra\rIn inter slices, intra predictions use only the "
            "pixels of intra-coded neighbours, so that errors in reference pictures do not spread "
            "into intra blocks. Useful where transmission errors are expected."),
    wideBox(596, "VideoX265nostrongintrasmoothing", kX265Two, 385, 23,
            "Disable Strong Intra Smoothing for 32x32 Intra Blocks",
            "x265 option: --no-strong-intra-smoothing\rStrong smoothing of 32x32 intra blocks, by "
            "bilinear interpolation of the corner reference samples, against blocking and banding "
            "in flat regions."),

    advBox(597, "VideoDNXHDNitrisCompatibility", K::myChechbox, kProres, 30, 341, 400, 16,
           "Encode with Avid Nitris compatibility (DNxHD)"),

    // Decoding: skip and channel rows, then the demuxer switches
    advLabel(598, "ErrorDetectionText", kDecoding, 13, 135, 180, 3, "Error detection aggressivity"),
    advPopup(599, "VideoDecodeSkipLoopFilter", K::myPopupMenu, kDecoding, 164, 4, kDecodeSkips),
    advLabel(600, "SkipLoopFilterText", kDecoding, 20, 165, 173, 5, "Skip Loop Filter"),
    advPopup(601, "VideoDecodeIDCTFilter", K::myPopupMenu, kDecoding, 193, 6, kDecodeSkips),
    advLabel(602, "SkipIDCTText", kDecoding, 13, 194, 180, 7, "Skip IDCT"),
    advPopup(603, "VideoDecodeFrameFilter", K::myPopupMenu, kDecoding, 222, 8, kDecodeSkips),
    advLabel(604, "SkipFrameText", kDecoding, 13, 222, 180, 9, "Skip Frame"),
    advPopup(605, "VideoDecodeRequestAudioChannels", K::myPopupMenu, kDecoding, 251, 10,
             "Disable\rMono\rStereo\rSurround\r4.0\r5.0\r5.1\r7\r7.1"),
    advLabel(606, "SkipFrameText1", kDecoding, 20, 252, 173, 11, "Request Channels to decode"),
    wideBox(607, "VideoDecodeGenPTS", kDecoding, 289, 21, "Generate presentation time stamps (PTS)"),
    wideBox(608, "VideoDecodeIgnoreDTS", kDecoding, 315, 22, "Ignore decoding time stamps (DTS)"),
    wideBox(609, "VideoDecodeIgnidx", kDecoding, 341, 23, "Ignore index"),
    wideBox(610, "VideoDecodeDisableAVParser", kDecoding, 367, 24, "Disable AVParsers"),
    wideBox(611, "VideoDecodeDoNotFillVal", kDecoding, 393, 25,
            "Do not fill in missing values that can be exactly calculated"),
    wideBox(612, "VideoDecodekeepside", kDecoding, 419, 26, "Dont merge side data"),
    wideBox(613, "VideoDecodesortdts", kDecoding, 445, 27, "Try to interleave outputted packets by dts"),

    advLine(614, "HUDLine13", kProres, 70, 321, 371, 17),

    // Audio
    advPopup(615, "Convert_AudioAACEncoder", K::PopupMenuAdv, kAudio, 52, 0,
             "Apple CoreAudio AAC encoder (Very Fast)\rFFmpeg build-in AAC encoder\rLibFaac\r"
             "LibVo-AACenc\rLibfdk_AAC (AAC HE)"),
    withHeight(advBox(616, "Convert_AudioAACImprovedEH", K::myChechbox, kAudio, 30, 180, 383, 1,
           "Improved quality for HE-AAC (LibFDK-aac)"), 20),
    advPopup(617, "Convert_AudioAACProfile", K::PopupMenuAdv, kAudio, 84, 2,
             "Auto\rAAC-MAIN\rAAC-LOW\rAAC-SSR\rAAC-LTP\rAAC-HE\rAAC-HE_V2\rAAC-LD\rAAC-ELD"),
    advPopup(618, "Convert_AudioAACStereoEncoding", K::PopupMenuAdv, kAudio, 116, 3,
             "Disabled\rAuto\rDisable Mid/Side Coding\rForce Mid/Side for whole frame"),
    advLabel(619, "VideoAACLiblabel", kAudio, 32, 53, 156, 4, "AAC Encoder Library"),
    advLabel(620, "VideoAACLiblabel12", kAudio, 40, 85, 148, 5, "AAC Profile"),
    advLabel(621, "AACEncModeText", kAudio, 12, 117, 176, 6, "AAC Stereo Coding Method"),
    advLine(622, "HUDLine22", kAudio, 12, 241, 418, 7),
    advPopup(623, "Convert_AudioVorbisLib", K::PopupMenuAdv, kAudio, 261, 8,
             "Auto\rFFmpeg build-in Vorbis\rLibVorbis"),
    advLabel(624, "VideoAACLiblabel1", kAudio, 20, 261, 168, 9, "Vorbis Encoder Library"),

    // Decoding: the last switches, hardware acceleration and its separator
    wideBox(625, "VideoDecodediscardcorrupt", kDecoding, 471, 28, "Discard corrupted frames"),
    wideBox(626, "VideoDecodeForceDecodeFPS", kDecoding, 497, 29, "Force decoding with selected FPS"),
    advPopup(627, "VideoDecodeHardwareAcceleration", K::myPopupMenu, kDecoding, 52, 30,
             "None\rAuto\rApple VDA\rIntel QuickSync Video acceleration\rVideoToolbox",
             "This option has no effect if the selected hwaccel is not available or not supported "
             "by the chosen decoder.\r\rMost acceleration methods are meant for playback and are "
             "not faster than software decoding on modern processors. Besides, ffmpeg usually has "
             "to copy the decoded frames from the memory of the graphics processor into system "
             "memory, which costs further performance."),
    advLabel(628, "ErrorConcealmentText2", kDecoding, 13, 53, 175, 31, "Hardware Acceleration"),
    advLine(629, "HUDLine23", kDecoding, 15, 83, 418, 32),
    wideBox(630, "VideoDecodeSeekAny", kDecoding, 524, 33, "Allow seeking to non-keyframes on demuxer level"),

    advPopup(631, "Convert_AudioAACEncoderMethod", K::PopupMenuAdv, kAudio, 148, 10,
             "Two loop searching (TLS) method\rFAAC-inspired method\r"
             "Average noise to mask ratio (ANMR) trellis-based solution\rConstant quantizer method"),
    advLabel(632, "AACEncModeText1", kAudio, 7, 149, 181, 11, "FFmpeg AAC encoder method"),

    advBox(633, "Convert_AdvancedStartAtZero", K::CheckBox, kGop, 30, 383, 400, 46,
           "Shift input timestamps so they start at zero (needs copyts enabled)",
           "FFmpeg command: -start_at_zero\r\rWhen used with Copy Timestamps, shift input "
           "timestamps so they start at zero."),

    // Color: each popup's first row is the localised "Default"
    advLabel(634, "StaticText261", kColor, 0, 53, 188, 0, "Color Primaries"),
    withRows(advPopup(635, "VideoColorPrimaries", K::myPopupMenu, kColor, 52, 1, ""), "Option_Default",
             "BT.709\rBT.470 M\rBT.470 BG\rSMPTE 170 M\rSMPTE 240 M\rFilm\rBT.2020\rSMPTE428-1", 0),
    advLabel(636, "StaticText2611", kColor, 0, 92, 188, 2, "Color Transfer Characteristic"),
    withRows(advPopup(637, "VideoColorTransfert", K::myPopupMenu, kColor, 91, 3, ""), "Option_Default",
             "BT.709\rBT.1361\rBT.2020 - 10 bit\rBT.2020 - 12 bit\rGamma 2.2\rGamma 2.8\rSMPTE 170 M\r"
             "SMPTE 240 M\rLinear\rLOG\rLog Square Root\rIEC 61966-2-4\rIEC 61966-2-1\rSMPTE ST 2084\r"
             "SMPTE ST 428-1",
             0),
    advLabel(638, "StaticText26111", kColor, 0, 131, 188, 4, "Colorspace"),
    withRows(advPopup(639, "VideoColorSpace", K::myPopupMenu, kColor, 130, 5, ""), "Option_Default",
             "RGB\rBT.709\rBT.470 BG\rBT.2020 NCL\rBT.2020 CL\rSMPTE 170 M\rSMPTE 240 M\rYCOCG\rFourCC", 0),
    advLabel(640, "StaticText261111", kColor, 0, 169, 188, 6, "Color Range"),
    withRows(advPopup(641, "VideoColorRange", K::myPopupMenu, kColor, 168, 7, ""), "Option_Default",
             "MPEG (16-235)\rJPEG (0-255)", 0),

    // Animated GIF: the loop delay lies on backdrop 352
    withHeight(advBox(642, "Convert_GIFpictureoffsetting", K::myChechbox, kGif, 20, 60, 383, 0, "Enable Picture Offsetting"), 20),
    withHeight(advBox(643, "Convert_GIFtransparencydetection", K::myChechbox, kGif, 20, 89, 383, 1,
           "Enable transparency detection between frames"), 20),
    advLabel(644, "Label163", kGif, 20, 124, 170, 3, "Count Loops"),
    advanced(645, "Convert_GIFLoopDelay", K::ComboBox, kGif, 214, 156, 203, 4,
             "No delay\r100ms\r200ms\r300ms\r400ms\r500ms\r1000ms\r2000ms"),
    advLabel(646, "Label164", kGif, 20, 158, 170, 5, "Loop Delay"),

    advLabel(647, "Label190", kX265One, 20, 223, 168, 23, "Minimum CU size"),
    advPopup(648, "Videox265MinCUSize", K::myPopupMenu, kX265One, 222, 24, "Disable\r64\r32\r16\r8",
             "x265 option: --min-cu\rThe smallest coding unit size. With a minimum of 16 or 32 the "
             "encoder does not analyse smaller CUs, which saves much computation for a predictable "
             "rise in bitrate; this matters most on the faster presets."),

    wideBox(649, "VideoX265fastintra", kX265Two, 413, 24,
            "Perform an initial scan of every fifth intra angular mode",
            "x265 option: --fast-intra\rA fast search of the intra modes: every fifth angular mode "
            "is tried first, then the modes 2 and 1 away from the best of them, so that 10 modes "
            "are tried instead of all 33. "),
    wideBox(650, "VideoX265bintra", kX265Two, 441, 25, "Enables the evaluation of intra modes in B slices",
            "x265 option: --b-intra\rThe evaluation of intra modes in B slices."),
    wideBox(651, "VideoX265culossless", kX265Two, 469, 26, "Evaluate lossless encode of best non-lossless mode",
            "x265 option: --cu-lossless\rFor each CU, a lossless encode of the best mode (transform "
            "and quantization bypassed) is evaluated as one more rate-distortion option. With the "
            "encoder's global lossless option all CUs are lossless anyway."),

    // Segment: the duration combo box lies on its backdrop
    withHeight(advBox(652, "Convert_UseSegment", K::myChechbox, kSegment, 20, 60, 383, 0, "Split into Segments "), 20),
    advanced(653, "Convert_FileCountFormat", K::myPopupMenu, kSegment, 185, 92, 209, 1, "%02d\r%03d\r%04d"),
    advLabel(654, "Label195", kSegment, 10, 93, 163, 2, "File Count Format"),
    advBackdrop(655, "PopupMenuBack28", kSegment, 185, 127, 210, 4),
    advanced(656, "Convert_SegmentTime", K::ComboBox, kSegment, 186, 124, 206, 3,
             "2\r3\r4\r5\r10\r15\r20\r25\r30\r40\r50\r60"),
    advLabel(657, "Label196", kSegment, 10, 126, 163, 5, "Segment Duration (Seconds)"),
    withHeight(advBox(658, "Convert_SegmentResetTS", K::myChechbox, kSegment, 20, 194, 417, 6,
           "Reset timestamps at the begin of each segment"), 20),
    withHeight(advBox(659, "Convert_SegmentGenerateListFile", K::myChechbox, kSegment, 20, 325, 417, 7,
           "Generate List File"), 20),
    advanced(660, "Convert_SegmentListType", K::myPopupMenu, kSegment, 185, 354, 210, 8,
             "Flat\rCSV\rFFconcat\rM3U8"),
};

#undef DEBLOCK_HELP

} // namespace

std::span<const LayoutRow> layoutRowsAdvanced()
{
    return kRows;
}

} // namespace SettingsLayout
