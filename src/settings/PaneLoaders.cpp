#include "settings/PageLoaders.h"

#include "model/FieldTable.h"
#include "model/Properties.h"
#include "model/Records.h"
#include "model/batchObject.h"
#include "platform/FlagScope.h"
#include "settings/ChannelMapSlots.h"
#include "settings/FilterDialogs.h"
#include "settings/SettingsControls.h"
#include "settings/ValueBindings.h"
#include "settings/WindowItem.h"
#include "settings/WindowSettings.h"

#include <QComboBox>

// The filter and advanced pane loaders: control names in load order, each
// shown from its field through its value-binding row read backwards.
namespace Functions {

namespace {

using ValueBindings::Binding;
using ValueBindings::Conversion;
using ValueBindings::Record;

// Every control of the 58 filter pages, whatever the filter's kind. The Scale
// keep-aspect box comes before the sizes (its handler rewrites them), each
// profile or layout popup before the controls its handler moves.
constexpr const char *kFilterRows[] = {
    "Convert_FilterAutoCrop169", "Convert_FilterAutoCrop43", "Convert_FilterAutoCrop",
    "Convert_FilterCropRescale", "Convert_FilterCustomCropping", "Convert_FilterCropTop",
    "Convert_FilterCropBottom", "Convert_FilterCropLeft", "Convert_FilterCropRight",
    "Convert_FilterCropForceKeepAspectRatio", "Convert_FilterTelecineOrder", "Convert_FilterTelecineMode",
    "Convert_FilterTelecineField", "Convert_FilterTelecineCombMatch", "Convert_FilterTelecineCombdbg",
    "Convert_FilterTelecineDecimate", "Convert_FilterAutoPad169", "Convert_FilterAutoPad43",
    "Convert_FilterCropForceKeepAspectRatio1", "Convert_FilterCropRescale1", "Convert_FilterCustomPadding",
    "Convert_FilterPadTop", "Convert_FilterPadBottom", "Convert_FilterPadLeft", "Convert_FilterPadRight",
    "Convert_FilterYadifMode", "Convert_FilterYadifparity", "Convert_FilterYadifAuto",
    "Convert_FilterKerndeintthres", "Convert_FilterKerndeintmap", "Convert_FilterKerndeintorder",
    "Convert_FilterKerndeintsharp", "Convert_FilterKerndeinttwosharp", "Convert_FilterTInterlacedMode",
    "Convert_FilterTInterlacedLowPass", "Convert_FilterILluma_mode", "Convert_FilterILChroma_mode",
    "Convert_FilterILAlpha_mode", "Convert_FilterILluma_swap", "Convert_FilterILChroma_swap",
    "Convert_FilterILAlpha_swap", "Convert_FilterdctdnoizSigma", "Convert_FilterdctdnoizOverlap",
    "Convert_FilterScaleKeepAspectRatio", "Convert_FilterScaleWidth", "Convert_FilterScaleHeight",
    "Convert_FilterScaleInterlacingMode", "Convert_FilterScaleInColorMatrix",
    "Convert_FilterScaleOutColorMatrix", "Convert_FilterScaleInRange", "Convert_FilterScaleOutRange",
    "Convert_FilterScaleforceOriginalAspectRatio", "Convert_FilterScaleforceDither",
    "Convert_FilterRenderTimecodeType", "Convert_FilterRenderTimeCodeStart",
    "Convert_FilterRenderTimecodePos", "Convert_FilterRenderTimecodeFontSize",
    "Convert_FilterRenderTimecodeOpacity", "Convert_FilterColorBalanceRS", "Convert_FilterColorBalanceGS",
    "Convert_FilterColorBalanceBS", "Convert_FilterColorBalanceRM", "Convert_FilterColorBalanceGM",
    "Convert_FilterColorBalanceBM", "Convert_FilterColorBalanceRH", "Convert_FilterColorBalanceGH",
    "Convert_FilterColorBalanceBH", "Convert_FilterColorMatrixSource", "Convert_FilterColorMatrixDestination",
    "Convert_FilterDejudder", "Convert_FilterATempo", "Convert_FilterEarwax",
    "Convert_FilterWatermarkFileDisplay", "Convert_FilterWatermarkPosition", "Convert_FilterFadeIn",
    "Convert_FilterFadeOut", "VideoFilterFadeAlpha", "Convert_FilterAudioFadeIn",
    "Convert_FilterAudioFadeOut", "Convert_FilterBoxBlurLumaRadius", "Convert_FilterBoxBlurLumaPower",
    "Convert_FilterBoxBlurChromaRadius", "Convert_FilterBoxBlurChromaPower",
    "Convert_FilterBoxBlurAlphaRadius", "Convert_FilterBoxBlurAlphaPower", "Convert_FilterRotateAngle",
    "Convert_FilterRotateFlipHorizontal", "Convert_FilterRotateFlipVertical",
    "Convert_FilterRotateBilinearInterpolation", "Convert_FilterRotateTurn", "Convert_FilterVolume",
    "Convert_FilterVolumeClipping", "Convert_FilterMCDeintMode", "Convert_FilterMCDeintParity",
    "Convert_FilterMCDeintQP", "Convert_Filterbs2bProfile", "Convert_Filterbs2bFcut",
    "Convert_Filterbs2bFeed", "Convert_FilterelbgLength", "Convert_Filterelbgsteps", "Convert_FilterelbgSeed",
    "Convert_FilterEdgeDetectLow", "Convert_FilterEdgeDetectHigh", "Convert_FilterEdgeDetectMode",
    "Convert_FilterDrawTextText", "Convert_FilterDrawTextFont", "Convert_FilterDrawTextSize",
    "Convert_FilterDrawTextColor", "Convert_FilterDrawTextPosX", "Convert_FilterDrawTextPosY",
    "Convert_FilterDrawTextAlpha", "Convert_FilterDrawTextShadowX", "Convert_FilterDrawTextShadowY",
    "Convert_FilterDrawTextShadowColor", "Convert_FilterDrawTextBox", "Convert_FilterDrawTextSetText",
    "Convert_FilterDrawTextBoxColor", "Convert_FilterDrawTextBoxBorderW", "Convert_FilterDrawTextPosXSet",
    "Convert_FilterDrawTextPosYSet", "Convert_FilterCurvesPreset", "Convert_FilterCurvesASVFile",
    "Convert_FilterHisteqStrength", "Convert_FilterHisteqIntensity", "Convert_FilterHisteqAntibanding",
    "Convert_Filterw3fdifFilter", "Convert_Filterw3fdifDeint", "Convert_FilterVignetteAngle",
    "Convert_FilterVignetteMode", "Convert_FilterVignetteEval", "Convert_FilterVignetteAspect",
    "Convert_FilterVignetteDither", "Convert_FilterUnsharpenlumamsizex", "Convert_FilterUnsharpenlumamsizey",
    "Convert_FilterUnsharpenLumaAmount", "Convert_FilterUnsharpenChromamsizex",
    "Convert_FilterUnsharpenChromamsizey", "Convert_FilterUnsharpenChromaAmount",
    "Convert_Filterhqdn3dLumaSpatial", "Convert_Filterhqdn3dChromaspatial", "Convert_Filterhqdn3dLumatmp",
    "Convert_Filterhqdn3dchromatmp", "Convert_FilterOwDenoiseDepth", "Convert_FilterOwDenoiseLumaStrength",
    "Convert_FilterOwDenoiseChromaStrength", "Convert_FilterSetPTSValue", "Convert_FilterFieldOrder",
    "Convert_FramePackExternalFileDisplay", "Convert_FilterVideoFramePackFormat",
    "Convert_Filterstereo3dInputFormat", "Convert_Filterstereo3dOutputFormat", "Convert_FilterDelogoTop",
    "Convert_FilterDelogoLeft", "Convert_FilterDelogoWidth", "Convert_FilterDelogoHeight",
    "Convert_FilterDelogoShow", "Convert_FilterDelogoBand", "Convert_FilterEQContrast",
    "Convert_FilterEQBrightness", "Convert_FilterEQSaturation", "Convert_FilterEQGamma",
    "Convert_FilterSmartBlurLumaRadius", "Convert_FilterSmartBlurLumaStrength",
    "Convert_FilterSmartBlurLumaThreshold", "Convert_FilterSmartBlurChromaRadius",
    "Convert_FilterSmartBlurChromaStrength", "Convert_FilterSmartBlurChromaThreshold",
    "Convert_FilterAResampleDitherMethod", "Convert_FilterAResampleAsync", "Convert_FilterAResampleCutoff",
    "Convert_FilterAResampleDitherSamples", "Convert_FilterAResampleDitherScale",
    "Convert_FilterAResampleFilterScale", "Convert_FilterAResampleFilterType",
    "Convert_FilterAResamplePhaseShift", "Convert_FilterAResampleLinInterpolation",
    "Convert_FilterVidStabAccuracy", "Convert_FilterVidStabMincontrast", "Convert_FilterVidStabShakiness",
    "Convert_FilterVidStabStepsize", "Convert_FilterVidStabTripod", "Convert_FilterVidStabSmoothing",
    "Convert_FilterVidStabMaxshift", "Convert_FilterVidStabMaxangle", "Convert_FilterVidStabOptalgo",
    "Convert_FilterVidStabCrop", "Convert_FilterVidStabZoom", "Convert_FilterVidStabZoomspeed",
    "Convert_FilterVidStabOptZoom", "Convert_FilterVidStabInterpol", "Convert_FilterVidStabInvert",
    "Convert_FilterVidStabRelative", "Convert_FilterVidStabVirtualTripod", "Convert_FilterhqxScale",
    "Convert_FilterTimeCutterStart", "Convert_FilterTimeCutterEnd", "Convert_FilterdynaudnormF",
    "Convert_FilterdynaudnormG", "Convert_FilterdynaudnormP", "Convert_FilterdynaudnormM",
    "Convert_FilterdynaudnormR", "Convert_FilterdynaudnormN", "Convert_FilterdynaudnormB",
    "Convert_FilterdynaudnormS", "Convert_FilterDeshakeTop", "Convert_FilterDeshakeLeft",
    "Convert_FilterDeshakeWidth", "Convert_FilterDeshakeHeight", "Convert_FilterDeshakeBlockSize",
    "Convert_FilterDeshakeContrast", "Convert_FilterDeshakeEdge", "Convert_FilterDeshakeSearchStrategy",
    "Convert_FilterFramerateFPS", "Convert_FilterFramerateInterpStart", "Convert_FilterFramerateInterpEnd",
    "Convert_FilterFramerateScene", "Convert_FilterFramerateSceneDetect", "Convert_FilterFramestepStep",
    "Convert_FilterLUT3DFIle", "Convert_FilterLUT3DMode", "Convert_FilteratadenoiseA1",
    "Convert_FilteratadenoiseB1", "Convert_FilteratadenoiseA2", "Convert_FilteratadenoiseB2",
    "Convert_FilteratadenoiseA3", "Convert_FilteratadenoiseB3", "Convert_FilteratadenoiseS",
    "Convert_FilterGradfunStrength", "Convert_FilterGradfunRadius", "Convert_FilterSetSAR",
    "Convert_FilterSetDAR", "Convert_FilterChannelMapLayout", "ChannelMapFrontLeft", "ChannelMapFrontCenter",
    "ChannelMapFrontRight", "ChannelMapMidLeft", "ChannelMapMidCenter", "ChannelMapMidRight",
    "ChannelMapBackLeft", "ChannelMapBackRight", "Convert_FilterBlurredBackgroundOrientation",
    "Convert_FilterBlurredBackgroundBlurStrength", "Convert_FilterDetelecineFirstField",
    "Convert_FilterDetelecineStartField", "Convert_FilterDetelecinePattern", "Convert_FilterVideoReverse",
    "Convert_FilterAudioReverse",
};

// Every control of the nineteen advanced pages.
constexpr const char *kAdvancedRows[] = {
    "Convert_AdvancedCoderType", "Convert_AdvancedTrellis", "Convert_AdvancedPsyTrellis",
    "Convert_AdvancedFieldDominance", "Convert_AdvancedDCTalgorithm", "Convert_AdvancedILDCT",
    "Convert_AdvancedThreadType", "Convert_AdvancedThreadSlides", "Convert_AdvancedScaler",
    "Convert_AdvancedScalerDither", "Convert_AdvancedQmin", "Convert_AdvancedQmax",
    "Convert_AdvancedKeepQuantizerBetween", "Convert_AdvancedQConstant", "Convert_AdvancedQcompress",
    "Convert_AdvancedQBlur", "Convert_AdvancedQDiff", "Convert_Advancedchromaoffset",
    "Convert_AdvancedNonLinearQuantizer", "Convert_AdvancedNAQ", "Convert_AdvancedLightMotionBlur",
    "Convert_AdvancedLoop", "Convert_AdvancedGlobalMotionCompensation", "Convert_AdvancedAllowSpeedTricks",
    "Convert_Advancedskipbitstream", "Convert_AdvancedPlaceGlobalHeaders", "Convert_Advancedglobalheader",
    "Convert_AdvancedAlwaysTryMB", "Convert_AdvancedUseMPEGQuantizer", "Convert_AdvancedRateCBP",
    "Convert_AdvancedRateQP", "Convert_AdvancedOptimalMB", "Convert_AdvancedPelMotion",
    "Convert_AdvancedMacroblockTree", "Convert_Advanced4Vector", "Convert_AdvancedIntraCoding",
    "Convert_AdvancedDataPart", "Convert_AdvancedAltscantable", "Convert_AdvancedInterlacedMotion",
    "Convert_AdvancedScanoffset", "Convert_AdvancedIntraVLC", "Convert_AdvancedBitExact",
    "Convert_AdvancedUnlVector", "Convert_AdvancedClosedGOP", "Convert_AdvancedEnforceGOP",
    "Convert_AdvancedGOPAutoSet", "Convert_AdvancedGOPAutoMultiplier", "VideoGOPSize", "VideoKeyintMin",
    "VideoRCLookAhead", "Convert_AdvancedAvoidnegativetimestamps", "Convert_AdvancedCopynonkeyframes",
    "Convert_AdvancedCopyTimestamp", "Convert_AdvancedStartAtZero", "Convert_AdvancedWriteTimeCode",
    "Convert_AdvancedWriteGOPTimeCode", "VideoTimecodeType", "VideoTimeCodeStart", "VideoCopyTimeBase",
    "VideoMotionEstimation", "VideoCMP", "VideoSubCMP", "VideoPreCMP", "VideoMotionQuality", "VideoMERange",
    "VideoVisMotionVectors", "VideoMBcmp", "VideoILDCTcmp", "VideoPredictionMethode", "VideoDirectPrediction",
    "VideoPIQFactor", "VideoBFrames", "VideoPIQOffset", "VideoStrategy", "VideoRefs",
    "VideoSCThresholdSlider", "VideoPsyStrength", "VideoMBD", "Videox264Profile", "Videox264Preset",
    "Videox264Tune", "Videox264Level", "Videox264WeightedP", "Videox264Partitions", "Videox264AQMode",
    "Videox264AQStrengthSlider", "Videox264DeblockAlpha", "Videox264DeblockBeta", "Videox264PyramidBframes",
    "Videox264Nalhrd", "Videox264ForceBluray", "Videox264ForceInterlaced", "Videox264ForceNoInterlaced",
    "Videox264FastFirstPass", "Videox264PsyVisOptimazation", "Videox264IntraRefresh", "Videox264SSim",
    "Videox264WeightedBframes", "Videox264HighTransform", "Videox264MixedRefs", "Videox264FastPskip",
    "Videox264AcessUnitDelimiters", "Videox264ForceConstantFPS", "Videox264DeadzoneInter",
    "Videox264DeadzoneIntra", "Videox264nodctdecimate", "Videox264A53CC", "Videox265Preset", "Videox265Tune",
    "Videox265CUSize", "Videox265MinCUSize", "Videox265intradepth", "Videox265interdepth", "VideoX265ME",
    "VideoX265EMRange", "VideoX265SUBME", "VideoX265maxmerge", "VideoX265maxref", "VideoX265rdpenalty",
    "VideoX265bpyramid", "VideoX265pmode", "VideoX265earlyskip", "VideoX265WaveFrontParallel",
    "VideoX265MotionPartitions", "VideoX265AsymmetricMotionPartitions", "VideoX265noweightp",
    "VideoX265noweightb", "VideoX265tskip", "VideoX265tskipfast", "VideoX265noconstrainedintra",
    "VideoX265nostrongintrasmoothing", "VideoX265fastintra", "VideoX265bintra", "VideoX265culossless",
    "VideoX265aqmode", "Videox265Level", "VideoX265psnr", "Videox265badapt", "VideoX265Interlaced",
    "Videox265Profile", "VideoX265RDO", "VideoX265rdrefine", "VideoX265NRIntra", "VideoX265MaxTUSize",
    "VideoX265NoTemporalMVP", "VideoX265LimitRefs", "VideoX265AQStrength", "VideoX265CUTree",
    "VideoX265PSYRD", "Videox265DeblocktC", "Videox265DeblockBeta", "VideoX265NoSignhide", "VideoX265NoSao",
    "VideoX265SaoNonDeblock", "Videox265RDOQLevel", "VideoX265uhdbd", "VideoProresEncoder",
    "VideoProresProfile", "VideoProresQuantizer", "VideoProresSlice", "VideoProresBitsMacro",
    "VideoProressAlphaBits", "VideoProresVendor", "VideoDNXHDNitrisCompatibility", "VideoMpegTSm2tsMode",
    "VideoMpegTSPMTStart", "VideoMpegTSStart_pid", "VideoMpegTSPayloadSize", "VideoMpegTSResendHeaders",
    "Videompegtsmuxrate", "VideoMpegTSReemitPATPMT", "VideoMpegTSLATM", "VideoMpegTSDontoffset",
    "VideoVP8Quality", "VideoVP8Profile", "VideoVP8DeadLine", "VideoVP8SpeedSlider", "VideoVP8arnrmaxSlider",
    "VideoVP8strengthSlider", "VideoVP8LagFramesSlider", "VideoVP8maxintrarate", "VideoVP8ALTREFNRMaxFrames",
    "VideoVP8ARNR", "VideoVP8Errorresilience2", "VideoVP8autoaltref", "VideoVP8UseALTREF",
    "VideoVP8Resilience", "VideoDecodeErrorConcealment", "VideoDecodeErrorDetectionAgressivity",
    "VideoDecodeSkipLoopFilter", "VideoDecodeIDCTFilter", "VideoDecodeFrameFilter",
    "VideoDecodeRequestAudioChannels", "VideoDecodeGenPTS", "VideoDecodeIgnoreDTS", "VideoDecodeIgnidx",
    "VideoDecodeDisableAVParser", "VideoDecodeDoNotFillVal", "VideoDecodekeepside", "VideoDecodesortdts",
    "VideoDecodediscardcorrupt", "VideoDecodeForceDecodeFPS", "VideoDecodeSeekAny", "VideoColorPrimaries",
    "VideoColorTransfert", "VideoColorSpace", "VideoColorRange", "Convert_AdvancedSeqDispExt",
    "Convert_AudioAACEncoder", "Convert_AudioAACProfile", "Convert_AudioAACStereoEncoding",
    "Convert_AudioAACImprovedEH", "Convert_AudioAACCutoff", "Convert_AudioVorbisLib",
    "VideoDecodeHardwareAcceleration", "Convert_AdvancedIntraDCprecision", "Convert_AudioAACEncoderMethod",
    "Convert_GIFpictureoffsetting", "Convert_GIFtransparencydetection", "Convert_GIFLoops",
    "Convert_GIFLoopDelay", "Convert_UseSegment", "Convert_FileCountFormat", "Convert_SegmentTime",
    "Convert_SegmentTimes", "Convert_SegmentResetTS", "Convert_SegmentCache", "Convert_SegmentLive",
    "Convert_SegmentBreakNonKeyframes", "Convert_SegmentGenerateListFile", "Convert_SegmentListType",
    "VideoFFVCoder", "VideoFFVContext", "VideoFFVVersion", "VideoTimeScale",
};

// Rows no handler stores through the binding table: the names the file
// buttons show, and the LUT file's path.
constexpr Binding kOwnRows[] = {
    {"Convert_FilterWatermarkFileDisplay", "", Record::Filter, "WatermarkFileDisplay", Conversion::Text},
    {"Convert_FilterCurvesASVFile", "", Record::Filter, "CurvesASVFileDisplay", Conversion::Text},
    {"Convert_FramePackExternalFileDisplay", "", Record::Filter, "FramePackExternalFile", Conversion::Text},
    {"Convert_FilterLUT3DFIle", "", Record::Filter, "LUT3DFile", Conversion::Text},
};

// What a row does besides its set.
struct Extra {
    const char *control;
    const char *defaultText = nullptr;  // stored first when the field is empty
    bool onlyWhenSet = false;           // an empty field leaves the control alone
    void (*before)(QWidget *control, const QVariant &value) = nullptr;
    void (*after)(WindowSettings &window, QWidget *control) = nullptr;
};

constexpr Extra kFilterExtras[] = {
    // A filter without a file keeps the path the field last showed.
    {.control = "Convert_FilterLUT3DFIle", .onlyWhenSet = true},
    // The system's fonts, so a stored font other than the layout's one row
    // shows, and a stored font the system lacks as a row of its own.
    {.control = "Convert_FilterDrawTextFont",
     .before = [](QWidget *c, const QVariant &v) {
         const QString font = v.toString();
         FilterDialogs::fillFontMenu(*qobject_cast<QComboBox *>(c), font.isNull() ? QStringLiteral("") : font);
     }},
    // The slots of the layout shown, also when the popup's row did not change.
    {.control = "Convert_FilterChannelMapLayout",
     .after = [](WindowSettings &w, QWidget *c) {
         ChannelMapSlots::showLayout(w, qobject_cast<QComboBox *>(c)->currentIndex());
     }},
};

constexpr Extra kAdvancedExtras[] = {
    {.control = "Convert_GIFLoops", .defaultText = "Indefinitely"},
    {.control = "Convert_GIFLoopDelay", .defaultText = "No delay"},
    {.control = "Convert_SegmentTime", .defaultText = "2"},
};

const Binding &bindingOf(const char *control)
{
    if (const Binding *row = ValueBindings::find(QString::fromLatin1(control)))
        return *row;
    for (const Binding &row : kOwnRows)
        if (qstrcmp(row.control, control) == 0)
            return row;
    throw SettingsLayoutError(std::string("no value binding for ") + control);
}

const Extra *extraOf(std::span<const Extra> extras, const char *control)
{
    for (const Extra &e : extras)
        if (qstrcmp(e.control, control) == 0)
            return &e;
    return nullptr;
}

// Shows `record` on the controls in order. Only a row's default text changes
// the record.
template <class R> void showRows(std::span<const char *const> controls, std::span<const Extra> extras, R &record)
{
    for (const char *name : controls) {
        // Asked again for every row: the accessor makes the window if needed.
        WindowSettings &w = *WindowSettings::instance();
        QWidget *control = w.control<QWidget>(QString::fromLatin1(name));
        const Binding &row = bindingOf(name);
        const FieldDef<R> *field = findField<R>(QString::fromLatin1(row.field));
        if (!field)
            throw SettingsLayoutError(std::string("no field ") + row.field + " for " + name);
        const Extra *extra = extraOf(extras, name);
        if (extra && extra->defaultText && fieldValue(record, *field).toString().isEmpty())
            setFieldValue(record, *field, QString::fromLatin1(extra->defaultText));
        const QVariant value = fieldValue(record, *field);
        if (extra && extra->onlyWhenSet && value.toString().isEmpty())
            continue;
        if (extra && extra->before)
            extra->before(control, value);
        ValueBindings::show(row, control, value);
        if (extra && extra->after)
            extra->after(w, control);
    }
}

// The item a loader shows; the window is bound to it from here on.
batchObject *itemAt(qint64 index)
{
    return WindowItem::bindAt(index).get();
}

template <class R> R *recordAt(const QList<std::shared_ptr<R>> &records, qint64 index)
{
    return index >= 0 && index < records.size() ? records.at(index).get() : nullptr;
}

} // namespace

std::span<const char *const> filterLoadRows()
{
    return kFilterRows;
}

std::span<const char *const> advancedLoadRows()
{
    return kAdvancedRows;
}

bool Load_WindowFilterOptions(qint64 item, qint64 filterIndex)
{
    batchObject *b = itemAt(item);
    FilterObject *filter = b ? recordAt(b->EncodeFilterObjects, filterIndex) : nullptr;
    if (!filter)
        return false;
    // The page handlers, and the channel slots' refill, read the selected filter.
    Properties::selectedFilterStream = filterIndex;
    FlagScope guard(Properties::dontChange);
    showRows<FilterObject>(kFilterRows, kFilterExtras, *filter);
    return true;
}

bool Load_WindowAdvancedOptions(qint64 item)
{
    batchObject *b = itemAt(item);
    AdvancedObject *advanced = b ? recordAt(b->EncodeAdvancedObject, 0) : nullptr;
    if (!advanced)
        return false;
    FlagScope guard(Properties::dontChange);
    showRows<AdvancedObject>(kAdvancedRows, kAdvancedExtras, *advanced);
    return true;
}

} // namespace Functions
