#include "settings/AdvancedRowMakers.h"

// Controls 661 to 742 on the Advanced page's panel: the last x264, x265
// (X265 Options Part 3 whole), general, GOP, motion-estimation, FFV1, audio
// and segment options, page by page.
namespace SettingsLayout {

namespace {

using K = Kind;

// Rows are stored by position; the two compare popups keep their own texts.
constexpr const char *kBlockCompare =
    "Absolute Diff.\rSquared errors\rHadamard transformed diff.\rDCT transformed diff.\r"
    "Squared quantization errors\rNumber of bits\rRate distortion optimal\r"
    "Absolute vertical diff.\rSquared vertical differences\rNoise preserving\rChroma\rZero";

constexpr const char *kX265Profiles =
    "Disable\rMain\rMain-Intra\rMainstillpicture\rMain444-8\rMain444-Intra\rMain444-Stillpicture\r"
    "Main10\rMain10-Intra\rMain422-10\rMain422-10-Intra\rMain444-10\rMain444-10-Intra\rMain12\r"
    "Main12-Intra\rMain422-12\rMain422-12-Intra\rMain444-12\rMain444-12-Intra";

constexpr const char *kX265Levels =
    "Disable\r1\r2\r2.1\r3\r3.1\r4\r4.1\r5\r5.1\r5.2\r6\r6.1\r6.2\r8.5";

// The two deadzone sliders share their explanation, after the option line.
#define DEADZONE_TEXT "The deadzone of luma quantization, 0 to 32, for inter and for intra " \
    "blocks: it sets how much fine detail the encoder drops without trying to keep it. Very fine " \
    "detail is costly to keep and hard to see; a smaller deadzone keeps more of it, grain " \
    "included, at a higher bitrate."
// X265 Options Part 3: captions at the left, value controls at x 212, 210 wide.
constexpr LayoutRow x265Popup(int n, const char *name, int top, int tabIndex, const char *rows,
                              const char *help)
{
    return advanced(n, name, K::myPopupMenu, kX265Three, 212, top, 210, tabIndex, rows, help);
}

constexpr LayoutRow x265Slider(int n, const char *name, int top, int tabIndex, qint64 maximum,
                               qint64 value, const char *help)
{
    return advSlider(n, name, kX265Three, 212, top, 210, tabIndex, 0, maximum, value, help);
}

#define X265_DEBLOCK_HELP "X265 Option: \u2014deblock\rToggle deblocking loop filter, " \
    "optionally specify deblocking strength offsets."

constexpr LayoutRow kRows[] = {
    // Segment Options
    advLine(661, "HUDLine32", kSegment, 10, 307, 418, 9),
    advLabel(662, "Label197", kSegment, 10, 355, 163, 10, "List File Format"),
    advLabel(663, "Label198", kSegment, 10, 158, 163, 11, "Segment Times"),
    withFont(advanced(664, "Convert_SegmentTimes", K::ComboBox, kSegment, 186, 156, 205, 12,
                      "1,2,3,5,8,13,21"),
             Font::KindDefault, 13),
    withHeight(advBox(676, "Convert_SegmentBreakNonKeyframes", K::myChechbox, kSegment, 20, 221, 417,
                      14, "Allow segments to start on frames other than keyframes."),
               20),
    withHeight(advBox(677, "Convert_SegmentCache", K::myChechbox, kSegment, 20, 247, 417, 15,
                      "Allow caching (only affects M3U8 list files)"),
               20),
    withHeight(advBox(678, "Convert_SegmentLive", K::myChechbox, kSegment, 20, 274, 417, 16,
                      "Allow live-friendly file generation"),
               20),

    // Prores + DNxHD + FFV: the FFV1 group under its heading
    advLine(666, "HUDLine33", kProres, 49, 371, 391, 18),
    advPopup(667, "VideoFFVCoder", K::myPopupMenu, kProres, 391, 19,
             "Golomb-Rice\rRange Coder\rRange Coder (with custom state transition table)"),
    advPopup(668, "VideoFFVContext", K::myPopupMenu, kProres, 423, 20, "Small\rLarge"),
    advPopup(669, "VideoFFVVersion", K::myPopupMenu, kProres, 455, 21, "Version 1\rVersion 3"),
    withHeight(advLabel(670, "Label104", kProres, 30, 391, 157, 22, "FFV Coder"), 20),
    withHeight(advLabel(671, "Label105", kProres, 30, 423, 157, 23, "FFV Context"), 20),
    withHeight(advLabel(672, "Label106", kProres, 30, 455, 157, 24, "FFV Version"), 20),
    // Section headings at the left end of their separators
    aligned(withHeight(advLabel(673, "Label214", kProres, 17, 365, 32, 25, "FFV"), 20), 0),
    aligned(withHeight(advLabel(674, "Label215", kProres, 17, 315, 52, 26, "DNxHD"), 20), 0),

    // Audio Options
    withHeight(advBox(679, "Convert_AudioAACCutoff", K::myChechbox, kAudio, 30, 209, 391, 12,
                      "Use Cutoff bandwidth when encoding with an AAC encoder "),
               20),

    // X265 Options Part 1
    advSlider(675, "VideoX265EMRange", kX265One, 200, 421, 219, 25, 0, 100, 0,
              "x265 option: --merange    The motion search range. The default is derived from "
              "the CTU size, so that the search stays within what the encoder can analyse in "
              "parallel; a larger range would hold up the rows that follow and so add latency."),
    advPopup(680, "Videox265Level", K::myPopupMenu, kX265One, 154, 28, kX265Levels,
             "x265 option: \u2014level\rMinimum decoder requirement level. The default, 0, "
             "detects the level from the settings. The encoder keeps within a given level where "
             "it can and stops with a warning where it cannot.\r\rWith a level set, constant "
             "rate factor encodes run with VBV turned on."),
    advLabel(681, "Label108", kX265One, 26, 155, 162, 29, "Level"),
    advPopup(682, "Videox265badapt", K::myPopupMenu, kX265One, 355, 30, "None\rFast\rFull (Trellis) ",
             "x265 option: --b-adapt\rSet the level of effort in determining B frame placement.\r\r"
             "None: a fixed GOP structure.\rFast: a light lookahead decides.\r"
             "Full: the Viterbi B-path selection decides."),
    advLabel(683, "Label109", kX265One, 8, 355, 180, 31, "B frame placement"),
    advPopup(692, "Videox265Profile", K::myPopupMenu, kX265One, 52, 34, kX265Profiles,
             "Sets parameters to preselected values, trading off compression efficiency against "
             "encoding speed."),
    advLabel(693, "Label48", kX265One, 20, 53, 168, 35, "Profile"),
    advPopup(723, "Videox265RDOQLevel", K::myPopupMenu, kX265One, 322, 36,
             "Default\rDisable\rRate-Distortion cost is not considered in quant\r"
             "Rate-Distortion cost is used to find optimal rounding values for each level\r"
             "Rate-distortion cost is used to make decimate decisions on each 4x4 coding group",
             "x265 option: --rdoq-level\rAt level 0 rate-distortion cost is not considered in "
             "quant\r\rLevel 1 uses it to find the best rounding of each level; psy-rdoq then "
             "favours keeping energy.\r\rLevel 2 also uses it to decide whether to drop a whole "
             "4x4 coding group."),
    advLabel(724, "Label110", kX265One, 8, 322, 180, 37, "Rate-Distortion Analysis"),

    // X265 Options Part 2
    wideBox(713, "VideoX265rdrefine", kX265Two, 497, 27,
            "For each CU, calculate R-D for a range of QP values",
            "x265 option: --rd-refine\rFor each analysed CU, calculate R-D cost on the best "
            "partition mode for a range of QP values, to find the optimal rounding effect."),
    wideBox(719, "VideoX265psnr", kX265Two, 524, 28, "Calculate and report Peak Signal to Noise Ratio",
            "x265 option: --psnr\rCalculate and report Peak Signal to Noise Ratio. It is "
            "recommended to use --tune psnr if you are measuring PSNR, else the results should "
            "not be used for comparison purposes"),
    wideBox(739, "VideoX265uhdbd", kX265Two, 49, 29, "Enable Ultra HD Blu-ray format support",
            "x265 option: --uhd-bd\rWhere other options do not agree with the format, the encoder "
            "tries to adjust them, and turns this option off when it cannot."),

    // X265 Options Part 3: five switches, then eleven rows
    advLabel(684, "Label219", kX265Three, 20, 190, 180, 1, "Adaptive Quantization Mode"),
    x265Popup(685, "VideoX265aqmode", 190, 2,
              "Disabled\rEnabled\rEnabled with auto-variance\r"
              "Enabled with auto-variance and bias to dark scenes",
              "x265 option: --aq-mode\rAdaptive Quantization operating mode. The quantizer is "
              "raised or lowered block by block by its complexity, so that complex areas do not "
              "take too many of the bits."),
    // A stored list ending in a carriage return keeps its empty last row.
    x265Popup(690, "VideoX265Interlaced", 255, 3,
              "Progressive Pictures (default)\rTop Field First\rBottom Field First\r",
              "x265 option: \u2014interlace\rHEVC encodes interlaced content as fields. The "
              "fields must be given in their temporal order, at half the frame height and twice "
              "the frame rate; the decoder puts them back together."),
    // Wider to the left than designed, keeping its right end: the caption
    // runs past its design frame in our font (likewise the two compare captions).
    advLabel(691, "Label220", kX265Three, 0, 256, 200, 4, "Encodes interlaced content as fields"),
    x265Popup(694, "VideoX265RDO", 288, 5,
              "SA8D mode and split decisions, intra w/ source pixels\r"
              "Recon generated (better intra), RDO merge/skip selection\r"
              "RDO splits and merge/skip selection\r"
              "RDO mode and split decisions, chroma residual used for SA8D (default)\r"
              "Adds RDO prediction decisions\r",
              "x265 option: \u2014rd\rLevel of RDO in mode decision. A higher level analyses "
              "more, encodes more slowly and gives a smaller stream."),
    advLabel(695, "Label221", kX265Three, 20, 289, 180, 6, "Level of RDO in mode decision"),
    x265Slider(696, "VideoX265NRIntra", 321, 8, 2000, 0,
               "X265 Option: --nr-intra          Noise reduction as an adaptive deadzone on the "
               "transform coefficients of intra blocks, applied before quantization.\r\rOutputs "
               "made with different numbers of frame threads then differ."),
    advLabel(697, "Label227", kX265Three, 20, 322, 180, 9, "Noise reduction"),
    x265Popup(698, "VideoX265MaxTUSize", 353, 10, "32\r16\r8\r4",
              "x265 option: --max-tu-size\rA larger maximum transform unit compresses the "
              "residual better at the cost of more computation; the transform quad-tree starts "
              "at this size."),
    advLabel(699, "Label228", kX265Three, 20, 355, 180, 11, "Maximum TU size"),
    x265Popup(700, "VideoX265LimitRefs", 419, 13,
              "Disable\rRef_Limit_Depth\rRef_Limit_CU\rRef_Limit_Depth & REF_Limit_CU",
              "x265 option: --limit-refs\rDepth: a CU searches only the references that its "
              "split CUs used.\r\rCU: a CU searches only the references that its best mode "
              "used.\r\rBoth: the two limits together.\r\rIntra modes are still evaluated at the "
              "current depth. With fewer references searched, more references may be "
              "affordable."),
    advLabel(701, "Label229", kX265Three, 20, 420, 180, 14, "Limit References"),
    x265Slider(702, "VideoX265PSYRD", 452, 18, 500, 200,
               "X265 option: --psy-rd           Favours energy in the reconstructed image, which "
               "improves the quality as seen at the cost of metric scores."),
    advLabel(703, "Label231", kX265Three, 7, 452, 193, 19, "Rate distortion optimizated mode"),
    withRows(x265Popup(704, "Videox265DeblocktC", 484, 20, "", X265_DEBLOCK_HELP), "", kDeblockRows, 6),
    withRows(x265Popup(705, "Videox265DeblockBeta", 516, 21, "", X265_DEBLOCK_HELP), "", kDeblockRows, 6),
    advLabel(706, "Label232", kX265Three, 7, 484, 193, 22, "Deblocking Loop Filter tC Offset"),
    advLabel(707, "Label233", kX265Three, 7, 516, 193, 23, "Deblocking Loop Filter Beta Offset"),
    x265Slider(708, "VideoX265AQStrength", 223, 24, 300, 100, "X265 Option: --aq-strength"),
    advLabel(709, "Label230", kX265Three, 7, 223, 193, 25, "Strength of adaptive quant offsets"),
    wideBox(710, "VideoX265CUTree", kX265Three, 78, 27,
            "Disable the use of lookahead\u2019s lowres motion vector fields",
            "x265 option: --no-cutree\rThe lookahead tracks how much each block is reused by "
            "later frames and lowers the quantizer of blocks that are much reused; without it, "
            "static background keeps less detail."),
    wideBox(711, "VideoX265NoTemporalMVP", kX265Three, 106, 28,
            "Disable temporal motion vector predictors in P and B slices",
            "x265 option: --no-temporal-mvp\rDisable temporal motion vector predictors in P and B "
            "slices. A temporal predictor takes the motion vector of the co-located block of a "
            "reference frame."),
    wideBox(712, "VideoX265NoSao", kX265Three, 160, 30,
            "Disable Toggle Sample Adaptive Offset loop filter",
            "x265 option: --no-sao\rToggle Sample Adaptive Offset loop filter, default enabled"),
    withWidth(wideBox(714, "VideoX265SaoNonDeblock", kX265Three, 133, 31,
            "Specify how to handle depencency between SAO and deblocking filter",
            "x265 option: --sao-non-deblock\rSpecify how to handle depencency between SAO and "
            "deblocking filter. Enabled, SAO analysis skips the pixels not yet deblocked at the "
            "right and bottom edges; disabled, it uses them before deblocking. Default "
            "disabled."),
              410),  // its caption is wider than the column in our font
    wideBox(720, "VideoX265NoSignhide", kX265Three, 50, 32,
            "Disable Hide sign bit of one coeff per TU (rdo)",
            "x265 option: --no-signhide\rDisable hide sign bit of one coeff per TU (rdo). Hiding "
            "the sign needs all coefficients of the unit analysed, so that the parity can be "
            "set at the least cost."),
    x265Popup(721, "VideoX265rdpenalty", 386, 33, "Disabled\rRD-penalty\rMaximum",
              "x265 option: --rdpenalty\r1  a bit-cost penalty on 32x32 transform units of intra "
              "CUs in P and B slices\r2  32x32 transform units are not tried unless required"),
    advLabel(722, "Label38", kX265Three, 7, 388, 193, 34, "Penalty 32x32 Intra TU"),

    // X264 Options Part 1
    advLabel(688, "Predictiontext", kX264One, 13, 520, 176, 46, "Direct mv Prediction"),
    withRows(advPopup(689, "VideoDirectPrediction", K::myPopupMenu, kX264One, 520, 47, "",
                      "FFmpeg command: -directpred\r\rH.264 B-frames choose between spatial and "
                      "temporal prediction by whichever gives more skipped macroblocks. Auto "
                      "should generally be used.  "),
             "Option_None", "Spatial\rTemporal\rAuto", 0),
    advSlider(715, "Videox264DeadzoneInter", kX264One, 200, 323, 219, 48, 0, 32, 0,
              "x264 option: --deadzone-inter                          " DEADZONE_TEXT),
    advSlider(716, "Videox264DeadzoneIntra", kX264One, 200, 356, 219, 49, 0, 32, 0,
              "x264 option: --deadzone-intra         " DEADZONE_TEXT),
    advLabel(717, "AQStrengthText1", kX264One, 11, 322, 177, 50, "Set Deadzone-Inter"),
    advLabel(718, "AQStrengthText2", kX264One, 11, 355, 177, 51, "Set Deadzone-Intra"),
    advSlider(728, "Convert_Advancedchromaoffset", kX264One, 200, 389, 219, 52, 0, 24, 12,
              "x264 option:--chroma-qp-offset                       The value is added to the "
              "quantizers of the U and V planes: positive values favour luma, negative ones "
              "chroma.\r\rAbove quantizer 29 chroma is quantized progressively less than luma, as "
              "the H.264 standard requires.",
              K::SliderHUDCenter),
    advLabel(729, "QdiffText2", kX264One, 20, 388, 170, 53, "Chroma QP offset from Luma"),

    // X264 Options Part 2
    wideBox(665, "Videox264ForceConstantFPS", kX264Two, 203, 26, "Force Constant Frame Rate"),
    wideBox(727, "Videox264nodctdecimate", kX264Two, 494, 27, "Disable decimate P-blocks",
            "x264 option: \u2014no-dct-decimate\rBy default the encoder drops every coefficient "
            "of P-blocks that are nearly empty. That saves bits at little visible cost, but can "
            "work against keeping grain; decimation should normally stay on."),
    advPopup(730, "Videox264PyramidBframes", K::myPopupMenu, kX264Two, 52, 28,
             "None\rStrictly hierarchical pyramid\rNon-strict",
             "x264 option:\u2014b-pyramid\r\rB-frames may serve as references for other frames; "
             "a reference B-frame gets a quantizer halfway between a P-frame's and a normal "
             "B-frame's."),
    advLabel(731, "deblocktext11", kX264Two, 12, 52, 177, 29, "Pyramidal B-Frames"),
    wideBox(738, "Videox264A53CC", kX264Two, 523, 30, "Use A53 Closed Captions",
            "x264 option: \u2014a53cc"),

    // General Options
    advSlider(686, "VideoPsyStrength", kGeneral, 199, 160, 219, 46, 0, 100, 0,
              "FFmpeg command: -psy_rd"),
    advLabel(687, "PsychoVisualText", kGeneral, 15, 159, 170, 47, "Psycho Visual Strength"),

    // GOP and TS Options
    withRows(advanced(725, "Convert_AdvancedGOPAutoMultiplier", K::myPopupMenu, kGop, 239, 128, 175,
                      47, "",
                      "When enabling \u2018Auto set GOP size and length\u2019 the GOP size is "
                      "calculated with FPS multiplied with this value.\rFor example: x10 at 25 "
                      "frames per second gives \"-g 250\".\r\rNote:\rA long GOP compresses "
                      "slightly better, but seeking gets harder and some players stutter. "
                      "Blu-ray, broadcast and live streaming want much shorter GOPs, often one or "
                      "two times the frame rate."),
             "", "x1\rx2\rx10", 1),
    advLabel(726, "GroupText34", kGop, 20, 129, 205, 48, "Auto GOP multiplier"),
    advLabel(740, "PsychoVisualText13", kGop, 20, 279, 205, 49, "Set Timescale of all Video Tracks"),
    advBackdrop(741, "PopupMenuBack14142", kGop, 239, 276, 175, 50),
    advField(742, "VideoTimeScale", kGop, 242, 278, 165, 51, "#####", "",
             "FFmpeg command: -video_track_timescale"),

    // Motion Estimation Options
    // The two compare captions: wider to the left, as Label220.
    advLabel(732, "StaticText321", kMotion, 10, 192, 175, 46, "Macroblock Compare Function :"),
    advPopup(733, "VideoMBcmp", K::myPopupMenu, kMotion, 194, 47, kBlockCompare,
             "FFmpeg command: -mbcmp"),
    advLabel(734, "StaticText3211", kMotion, 0, 231, 185, 48, "Interlaced dct compare function :"),
    advPopup(735, "VideoILDCTcmp", K::myPopupMenu, kMotion, 230, 49, kBlockCompare,
             "FFmpeg command: -ildctcmp"),
    advLabel(736, "MotionText2", kMotion, 13, 268, 172, 50, "Motion Estimation Quality"),
    withRows(advPopup(737, "VideoMotionQuality", K::myPopupMenu, kMotion, 267, 51, "",
                      "  FFmpeg command: -subq\r\rChooses the algorithms of the subpixel motion "
                      "search and of the partition decision.\r\r1: the fastest and lowest "
                      "quality, for first passes.\r\r2 to 5: progressively better and "
                      "slower.\r\r6 and 7: 6 is the default; rate-distortion optimisation of the "
                      "partition decisions in I and P frames, from 7 in B frames too.\r\r8 and 9: "
                      "rate-distortion refinement of motion vectors and intra modes.  "),
             "Option_Default", "1\r2\r3\r4\r5\r6\r7\r8\r9\r10\r11", 0),
};

#undef X265_DEBLOCK_HELP
#undef DEADZONE_TEXT

} // namespace

std::span<const LayoutRow> layoutRows5()
{
    return kRows;
}

} // namespace SettingsLayout
