#include "presets/PresetTables.h"

#include "platform/ShellPath.h"
#include "presets/PresetMain.h"
#include "text/Translations.h"

#include <QDir>

#include <cmath>
#include <limits>

namespace PresetTables {

qint64 number(const QString &value)
{
    const double v = std::trunc(Val(value));
    if (std::isnan(v))
        return 0;
    // Doubles just below 2^63 are still out of range once converted.
    constexpr double kLimit = 9223372036854774784.0;
    if (v >= kLimit)
        return std::numeric_limits<qint64>::max();
    if (v <= -kLimit)
        return std::numeric_limits<qint64>::min();
    return qint64(v);
}

std::optional<QString> cut(const KeyLineText::Index &text, const QString &key)
{
    const qsizetype p = text.keyPosition(key);
    if (p < 0)
        return std::nullopt;
    const qsizetype start = p + key.size();
    const qsizetype end = text.text().indexOf(u'<', start);
    if (end < 0)
        return QString();
    return text.text().mid(start, end - start);
}

FileRef fileFromShellPath(const QString &shellForm)
{
    const CommandWords w = splitCommandWords(shellForm);
    if (!w.ok || w.words.size() != 1 || !w.env.isEmpty() || !QDir::isAbsolutePath(w.words.first()))
        return nullptr;
    return makeFileRef(w.words.first());
}

FileRef fileFromNativePath(const QString &path)
{
    return QDir::isAbsolutePath(path) ? makeFileRef(path) : nullptr;
}

QString firstTimecode(const AdvancedObject &record)
{
    return record.EncodeOption_TimecodeType == 0 ? QStringLiteral("09:57:00:00") : QStringLiteral("09:57:00;00");
}

QString readRuleValue(KeyRule rule, Read read, const QString &value)
{
    switch (rule) {
    case KeyRule::OriginalAsText:
        if (value.compare(QLatin1String("Original"), Qt::CaseInsensitive) == 0)
            return Translations::Resolution_Original();
        break;
    case KeyRule::OriginalAsZero:
        if (value == QLatin1String("0"))
            return Translations::Resolution_Original();
        break;
    default:
        break;
    }
    if (read == Read::CutEmptyIsDefault && value.isEmpty())
        return Translations::Option_Default();
    if (read == Read::CutEmptyIsAuto && value.isEmpty())
        return QStringLiteral("Auto");
    return value;
}

QString writeRuleValue(KeyRule rule, const QString &value)
{
    const bool isOriginal = value.compare(Translations::Resolution_Original(), Qt::CaseInsensitive) == 0;
    switch (rule) {
    case KeyRule::OriginalAsText:
        return isOriginal ? QStringLiteral("Original") : value;
    case KeyRule::OriginalAsZero:
        return value.isEmpty() || isOriginal ? QStringLiteral("0") : value;
    case KeyRule::EmptyAsDefault:
        if (value.isEmpty() || value.compare(Translations::Option_Default(), Qt::CaseInsensitive) == 0)
            return Translations::Option_Default();
        return value;
    default:
        return value;
    }
}

// The advanced section in file order; "VideoX265nostrongintrasmoothing" stands
// twice, and a reader takes the same value from either line.
template <>
const std::vector<Key> &keysOf<AdvancedObject>()
{
    static const std::vector<Key> keys{
        {"AdvancedCoderType"}, {"AdvancedTrellis"}, {"AdvancedPsyTrellis"}, {"AdvancedFieldDominance"},
        {"AdvancedDCTalgorithm"}, {"AdvancedILDCT"}, {"AdvancedThreadType"}, {"AdvancedThreadSlides"},
        {"AdvancedScaler"}, {"AdvancedScalerDither"}, {"AdvancedQmin"}, {"AdvancedQmax"},
        {"KeepQuantizerBetween"}, {"QConstant"}, {"Qcompress"}, {"QBlur"}, {"QDiff"}, {"Chromaoffset"},
        {"NonLinearQuantizer"}, {"NAQ"}, {"LightMotionBlur"}, {"Loop"}, {"GlobalMotionCompensation"},
        {"AllowSpeedTricks"}, {"skipbitstream"}, {"globalheader"}, {"PlaceGlobalHeaders"},
        {"AlwaysTryMB"}, {"UseMPEGQuantizer"}, {"RateCBP"}, {"RateQP"}, {"PelMotion"}, {"OptimalMB"},
        {"MacroblockTree"}, {"4Vector"}, {"IntraCoding"}, {"DataPart"}, {"Altscantable"},
        {"InterlacedMotion"}, {"Scanoffset"}, {"IntraVLC"}, {"BitExact"}, {"UnlVector"}, {"ClosedGOP"},
        {"EnforceGOP"}, {"GOPAutoSet"}, {"GOPAutoMultiplier", Read::Kept},
        {"GOPSize", Read::CutEmptyIsAuto}, {"KeyintMin"}, {"RCLookAhead"}, {"Avoidnegativetimestamps"},
        {"Copynonkeyframes"}, {"CopyTimestamp"}, {"StartAtZero"}, {"WriteTimeCode"},
        {"WriteGOPTimeCode"}, {"TimecodeType"}, {"TimeCodeStart", Read::CutEmptyIsTimecode},
        {"CopyTimeBase"}, {"VideoMotionEstimation"}, {"VideoCMP"}, {"VideoSubCMP"}, {"VideoPreCMP"},
        {"VideoMotionQuality"}, {"VideoMERange"}, {"VideoVisMotionVectors"}, {"VideoMBcmp"},
        {"VideoILDCTcmp"}, {"VideoPredictionMethode"}, {"VideoDirectPrediction"}, {"VideoPIQFactor"},
        {"VideoBFrames"}, {"VideoPIQOffset"}, {"VideoStrategy"}, {"VideoRefs"}, {"SCThreshold"},
        {"VideoPsyStrength"}, {"VideoMBD"}, {"Videox264Profile"}, {"Videox264Preset"},
        {"Videox264Tune"}, {"Videox264Level"}, {"Videox264WeightedP"},
        {"Videox264Partitions", Read::CutAbsentIsDefault}, {"Videox264AQMode"},
        {"Videox264AQStrength"}, {"Videox264DeblockAlpha"}, {"Videox264DeblockBeta"},
        {"Videox264PyramidBframes"}, {"Videox264Nalhrd"}, {"Videox264ForceBluray"},
        {"Videox264ForceInterlaced"}, {"Videox264ForceNoInterlaced"}, {"Videox264FastFirstPass"},
        {"Videox264PsyVisOptimazation"}, {"Videox264IntraRefresh"}, {"Videox264SSim"},
        {"Videox264WeightedBframes"}, {"Videox264HighTransform"}, {"Videox264MixedRefs"},
        {"Videox264FastPskip"}, {"Video264a53cc"}, {"Videox264AcessUnitDelimiters"},
        {"Videox264ForceConstantFPS"}, {"Videox264DeadzoneInter"}, {"Videox264DeadzoneIntra"},
        {"Videox264nodctdecimate"}, {"Videox265Preset"}, {"Videox265Tune"}, {"Videox265CUSize"},
        {"Videox265intradepth"}, {"Videox265interdepth"}, {"VideoX265ME"}, {"VideoX265EMRange"},
        {"VideoX265SUBME"}, {"VideoX265maxmerge"}, {"VideoX265maxref"}, {"VideoX265rdpenalty"},
        {"VideoX265bpyramid"}, {"VideoX265pmode"}, {"VideoX265earlyskip"},
        {"VideoX265WaveFrontParallel"}, {"VideoX265MotionPartitions"},
        {"VideoX265AsymmetricMotionPartitions"}, {"VideoX265noweightp"}, {"VideoX265noweightb"},
        {"videoX265tskip"}, {"VideoX265tskipfast"}, {"VideoX265noconstrainedintra"},
        {"VideoX265nostrongintrasmoothing"}, {"VideoX265aqmode"}, {"VideoX265Level"},
        {"VideoX265psnr"}, {"VideoX265BframePlacement"}, {"VideoX265nostrongintrasmoothing"},
        {"VideoX265Interlaced"}, {"VideoX265Profile"}, {"VideoX265RDO"}, {"VideoX265rdrefine"},
        {"VideoX265NRIntra"}, {"VideoX265MaxTUSize"}, {"VideoX265NoTemporalMVP"},
        {"VideoX265LimitRefs"}, {"VideoX265AQStrength"}, {"VideoX265cutree"}, {"VideoX265psyrd"},
        {"VideoX265DeblocktC"}, {"VideoX265DeblocktBeta"}, {"VideoX265NoSignhide"}, {"VideoX265NoSAO"},
        {"VideoX265SAONonDeblock"}, {"VideoX265UHDBD"}, {"VideoX265rdoqlevel"}, {"VideoProresEncoder"},
        {"VideoProresProfile"}, {"VideoProresQuantizer"}, {"VideoProresSlice"},
        {"VideoProresBitsMacro"}, {"VideoProressAlphaBits"}, {"VideoProresVendor"},
        {"VideoDNXHDNitrisCompatibility"}, {"VideoMpegTSm2tsMode"}, {"VideoMpegTSPMTStart"},
        {"VideoMpegTSStart_pid"}, {"VideoMpegTSPayloadSize"}, {"VideoMpegTSResendHeaders"},
        {"Videompegtsmuxrate"}, {"VideoMpegTSReemitPATPMT"}, {"VideoMpegTSLATM"},
        {"VideoMpegTSDontoffset"}, {"VideoVP8Quality"}, {"VideoVP8Profile"}, {"VideoVP8DeadLine"},
        {"VideoVP8Speed"}, {"VideoVP8arnrmax"}, {"VideoVP8strength"}, {"VideoVP8LagFrames"},
        {"VideoVP8maxintrarate"}, {"VideoVP8ALTREFNRMaxFrames"}, {"VideoVP8ARNR"},
        {"VideoVP8Errorresilience2"}, {"VideoVP8autoaltref"}, {"VideoVP8UseALTREF"},
        {"VideoVP8Resilience"}, {"VideoDecodeErrorConcealment"},
        {"VideoDecodeErrorDetectionAgressivity"}, {"VideoDecodeSkipLoopFilter"},
        {"VideoDecodeIDCTFilter"}, {"VideoDecodeFrameFilter"}, {"VideoDecodeRequestAudioChannels"},
        {"VideoDecodeGenPTS"}, {"VideoDecodeIgnoreDTS"}, {"VideoDecodeIgnidx"},
        {"VideoDecodeDisableAVParser"}, {"VideoDecodeDoNotFillVal"}, {"VideoDecodekeepside"},
        {"VideoDecodesortdts"}, {"VideoDecodediscardcorrupt"}, {"VideoDecodeForceDecodeFPS"},
        {"VideoColorPrimaries"}, {"VideoColorTransfert"}, {"VideoColorSpace"}, {"VideoColorRange"},
        {"VideoSeqDispExt"}, {"AudioAACEncoder"}, {"AudioAACEncoderMethod"}, {"AudioAACProfile"},
        {"AudioAACStereoEncoding"}, {"AudioAACImprovedEH"}, {"AudioVorbisEncoder"},
        {"DecodeHardwareAcceleration"}, {"IntraDCprecision"}, {"GIFpictureoffsetting"},
        {"GIFtransparencydetection"}, {"GIFLoops"}, {"GIFLoopDelay"}, {"SegmentsUse"},
        {"SegmentFileCountFormat"}, {"SegmentTime"}, {"SegmentResetTS"}, {"SegmentBreakNonKeyframes"},
        {"SegmentGenerateListFile"}, {"SegmentCache"}, {"SegmentLive"}, {"SegmentListFileFormat"},
        {"FFVCoder"}, {"FFVContext"}, {"FFVVersion"}, {"AudioAACCutoff"}, {"VideoTrackTimescale"},
    };
    return keys;
}

// One filter's block in file order; each colour key stands for its three
// component lines.
template <>
const std::vector<Key> &keysOf<FilterObject>()
{
    static const std::vector<Key> keys{
        {"Filter_filterType"}, {"Filter_CropAutoto196"}, {"Filter_CropAutoto43"},
        {"Filter_CropAutoDetect"}, {"Filter_CropKeepAspectRatio"}, {"Filter_CropRescaleResolution"},
        {"Filter_CropCustom"}, {"Filter_Croptop"}, {"Filter_Cropbottom"}, {"Filter_Cropleft"},
        {"Filter_Cropright"}, {"Filter_PadAutoto196"}, {"Filter_PadAutoto43"},
        {"Filter_PadKeepAspectRatio"}, {"Filter_PadRescaleResolution"}, {"Filter_PadCustom"},
        {"Filter_Padtop"}, {"Filter_Padbottom"}, {"Filter_Padleft"}, {"Filter_Padright"},
        {"FilterTelecineOrder"}, {"FiltertelecineMode"}, {"FiltertelecineField"},
        {"FiltertelecineCombMatch"}, {"FiltertelecineCombdbg"},
        {"FilterTelecineDecimate", Read::FlagZero}, {"FilteryadifMode"}, {"Filteryadifparity"},
        {"FilteryadifAuto"}, {"FilterKerndeintthres"}, {"Filterkerndeintmap", Read::FlagZero},
        {"FilterKerndeintorder", Read::FlagZero}, {"FilterKerndeintsharp", Read::FlagZero},
        {"FilterKerndeinttwosharp", Read::FlagZero}, {"FilterTInterlacedMode"},
        {"FilterTInterlacedLowPass", Read::FlagZero}, {"Filterilluma_mode"}, {"Filterilchroma_mode"},
        {"Filterilalpha_mode"}, {"FilterILluma_swap", Read::FlagZero},
        {"FilterILchroma_swap", Read::FlagZero}, {"FilterILalpha_swap", Read::FlagZero},
        {"FilterdctdnoizSigma"}, {"FilterdctdnoizOverlap"}, {"FilterscaleWidth"},
        {"FilterscaleHeight"}, {"FilterScaleKeepAspectRatio", Read::FlagZero},
        {"FilterScaleInterlacingMode"}, {"FilterScaleInColorMatrix"}, {"FilterScaleOutColorMatrix"},
        {"FilterScaleInRange"}, {"FilterScaleOutRange"}, {"FilterScaleforceOriginalAspectRatio"},
        {"FilterScaleDither"}, {"FilterRenderTimecodeType"}, {"FilterRenderTimeCodeStart"},
        {"FilterRenderTimecodePos"}, {"FilterRenderTimecodeFontSize"}, {"FilterColorBalanceRS"},
        {"FilterColorBalanceGS"}, {"FilterColorBalanceBS"}, {"FilterColorBalanceRM"},
        {"FilterColorBalanceGM"}, {"FilterColorBalanceBM"}, {"FilterColorBalanceRH"},
        {"FilterColorBalanceGH"}, {"FilterColorBalanceBH"}, {"FilterColorMatrixSource"},
        {"FilterColorMatrixDestination"}, {"FilterDejudder"}, {"FilterATempo"},
        {"FilterEarwax", Read::FlagZero}, {"FilterWatermarkFileDisplay"}, {"FilterwatermarkPosition"},
        {"FilterWatermarkFile", Read::Cut}, {"FilterfadeIn"}, {"FilterfadeOut"}, {"FilterFadeAlpha"},
        {"FilterAudiofadeIn"}, {"FilterAudiofadeOut"}, {"FilterboxBlurLumaRadius"},
        {"FilterboxBlurLumaPower"}, {"FilterboxBlurChromaRadius"}, {"FilterboxBlurChromaPower"},
        {"FilterboxBlurAlphaRadius"}, {"FilterboxBlurAlphaPower"}, {"FilterRotateAngle"},
        {"FilterRotateFlipHorizontal", Read::FlagZero}, {"FilterRotateFlipVertical", Read::FlagZero},
        {"FilterRotateBilinearInterpolation", Read::FlagZero}, {"FilterRotateTurn"}, {"FilterVolume"},
        {"VolumeClipping", Read::FlagZero}, {"FilterMCDeintMode"}, {"FilterMCDeintparity"},
        {"FilterMCDeintQP"}, {"Filterbs2bProfile"}, {"Filterbs2bFcut"}, {"Filterbs2bFeed"},
        {"FilterelbgLength"}, {"FilterelbgSteps"}, {"FilterelbgSeed"}, {"filteredgeDetectLow"},
        {"filteredgeDetectHigh"}, {"filteredgeDetectmode"}, {"filterDrawTextText"},
        {"filterdrawTextFont"}, {"filterdrawTextSize"}, {"filterdrawTextColor"},
        {"filterdrawTextPosX"}, {"filterdrawTextPosY"}, {"filterdrawTextAlpha"},
        {"filterdrawTextShadowX"}, {"filterdrawTextShadowY"}, {"filterdrawTextShadowcolor"},
        {"filterdrawTextBox"}, {"filterdrawTextBoxColor"}, {"FilterDrawTextBoxBorderW"},
        {"FilterDrawTextSetText"}, {"FilterDrawTextPosXSet"}, {"FilterDrawTextPosYSet"},
        {"FilterCurvesPreset"}, {"FilterCurvesASVFile", Read::Cut}, {"FilterHisteqStrength"},
        {"FilterHisteqIntensity"}, {"FilterHisteqAntibanding"}, {"FilterW3fdifFilter"},
        {"FilterW3fdifDeint"}, {"FilterVignetteAngle"}, {"FilterVignetteMode"}, {"FilterVignetteEval"},
        {"FilterVignetteAspect"}, {"FilterVignetteDither", Read::FlagZero},
        {"FilterUnsharpenlumamsizex"}, {"FilterUnsharpenlumamsizey"}, {"FilterUnsharpenLumaAmount"},
        {"FilterUnsharpenChromamsizex"}, {"FilterUnsharpenChromamsizey"},
        {"FilterUnsharpenChromaAmount"}, {"Filterhqdn3dLumaSpatial"}, {"Filterhqdn3dChromaSpatial"},
        {"Filterhqdn3dLumatmp"}, {"Filterhqdn3dchromatmp"}, {"FilterOwDenoiseDepth"},
        {"FilterowDenoiseLumaStrength"}, {"FilterowDenoiseChromeStrength"}, {"FilterSetPTSValue"},
        {"FilterFieldOrder"}, {"Filterstereo3dInputFormat"}, {"Filterstereo3dOutputFormat"},
        {"FilterDelogoTop"}, {"FilterDelogoLeft"}, {"FilterDelogoWidth"}, {"FilterDelogoHeight"},
        {"FilterDelogoShow", Read::FlagZero}, {"FilterDelogoBand"}, {"FilterEQContrast"},
        {"FilterEQBrightness"}, {"FilterEQSaturation"}, {"FilterEQGamma"},
        {"FilterSmartBlurLumaRadius"}, {"FilterSmartBlurLumaStrength"},
        {"FilterSmartBlurLumaThreshold"}, {"FilterSmartBlurChromaRadius"},
        {"FilterSmartBlurChromaStrength"}, {"FilterSmartBlurChromaThreshold"},
        {"AResampleDitherMethod"}, {"AResampleAsync"}, {"AResampleCutoff"}, {"AResampleDitherSamples"},
        {"AResampleDitherScale"}, {"AResampleFilterScale"}, {"AResampleFilterType"},
        {"AResamplePhaseShift"}, {"AResampleLinInterpolation"}, {"VidStabAccuracy"},
        {"VidStabMincontrast"}, {"VidStabShakiness"}, {"VidStabStepsize"}, {"VidStabTripod"},
        {"VidStabSmoothing"}, {"VidStabMaxshift"}, {"VidStabMaxangle"}, {"VidStabOptalgo"},
        {"VidStabCrop"}, {"VidStabZoom"}, {"VidStabZoomspeed"}, {"VidStabOptZoom"},
        {"VidStabInterpol"}, {"VidStabInvert"}, {"VidStabRelative"}, {"VidStabVirtualTripod"},
        {"hqxScale"}, {"CutTimerStart"}, {"CutTimerEnd"}, {"FramerateFPS"}, {"FramerateInterpStart"},
        {"FramerateInterpEnd"}, {"FramerateScene"}, {"FramerateSceneChange"}, {"FramestepStep"},
        {"atadenoiseA1"}, {"atadenoiseA2"}, {"atadenoiseB1"}, {"atadenoiseB2"}, {"atadenoiseA3"},
        {"atadenoiseB3"}, {"atadenoiseS"}, {"DynaudnormF"}, {"DynaudnormG"}, {"DynaudnormP"},
        {"DynaudnormM"}, {"DynaudnormR"}, {"DynaudnormS"}, {"dynaudnormN"}, {"dynaudnormB"},
        {"GradfunStrength"}, {"GradfunRadius"}, {"SetSar"}, {"DeTelecineFirstField"},
        {"DeTelecineStartFrame"}, {"DeTelecinePatern"}, {"VideoReverse"}, {"AudioReverse"},
    };
    return keys;
}

template <>
const std::vector<const char *> &extraFieldsOf<AdvancedObject>()
{
    static const std::vector<const char *> fields{
        "EncodeOption_DecodeSeekToAny", "EncodeOption_265MinCUSize", "EncodeOption_265fastintra",
        "EncodeOption_265bintra", "EncodeOption_265culossless", "EncodeOption_SegmentTimes",
    };
    return fields;
}

template <>
const std::vector<const char *> &extraFieldsOf<FilterObject>()
{
    static const std::vector<const char *> fields{
        "ChannelMappingBL", "ChannelMappingBR", "ChannelMappingFC", "ChannelMappingFL",
        "ChannelMappingFR", "ChannelMappingLayout", "ChannelMappingMC", "ChannelMappingML",
        "ChannelMappingMR", "BlurBackgroundBlurStrength", "BlurBackgroundOrientation",
        "FramePackExternalFile", "FramePackFormat", "RenderTimecodeOpacity", "DeShakeTop",
        "DeShakeLeft", "DeShakeWidth", "DeShakeHeight", "DeShakeContrast", "DeShakeEdge",
        "DeShakeBlockSize", "DeShakeSearch", "LUT3DFile", "LUT3DMode", "SetDAR",
    };
    return fields;
}

QString extraKeyName(const char *field)
{
    const QLatin1String name(field);
    const QLatin1String advancedPrefix("EncodeOption_");
    if (name.startsWith(advancedPrefix))
        return QStringLiteral("Advanced") + name.sliced(advancedPrefix.size());
    return QStringLiteral("Filter") + name;
}

const std::vector<MainRow> &mainRows()
{
    using S = MainRow::Source;
    using B = batchObject;
    static const std::vector<MainRow> rows{
        {"EncodePreset", S::Item, &B::EncodePreset},
        {"EncodePresetName", S::Item, &B::EncodePresetName},
        {"EncodePresetMenuCheckedNumber", S::Fixed, &B::EncodePresetMenuCheckedNumber, -1},
        {"EncodePresetSubCheckedNumber1", S::Fixed, &B::EncodePresetSubCheckedNumber1, -1},
        {"EncodePresetSubCheckedNumber2", S::Fixed, &B::EncodePresetSubCheckedNumber2, -1},
        {"EncodePresetSubCheckedNumber3", S::Fixed, &B::EncodePresetSubCheckedNumber3, 0},
        {"EncodeContainer", S::Item, &B::EncodeContainer},
        {"FileExtension", S::Item, &B::EncodeFileExtension},
        {"XPassEncoding", S::General},
        {"WriteMoovAtom", S::General},
        {"WriteSeparateMoov", S::General},
        {"Disablechpl", S::General},
        {"AddRTP", S::General},
        {"MetadataRotate", S::General},
        {"ForceKeyFramesChapter", S::General},
        {"AllwayAllStream", S::General},
        {"CopyAllDataStreams", S::General},
        {"FinishShortestStream", S::General},
        {"GeneralVideoFOURCC", S::General},
        {"GeneralVideoBrand", S::General},
        {"GeneralVideoTargetFileSize", S::General},
        {"GeneralVideoTargetType", S::General},
        {"VideoUserDecodeOptions", S::General},
        {"VideoUserEncodeOptions", S::General},
        {"AudioSyncType", S::Item, &B::EncodeAudioSyncType},
        {"VideoH264Bitstream", S::General},
        {"AudioNormalisation", S::Item, &B::EncodeAudioNormalisation},
        {"AudioNormalisationTreshold", S::Item, &B::EncodeAudioNormalisationTreshold},
        {"AudioSplitChannels", S::Item, &B::EncodeAudioSplitChannels},
        {"GeneralVideoProbeSize", S::General},
        {"MetadataCount", S::MetadataCount},
        {"AllwaySetEncodeandTagDate", S::General},
    };
    return rows;
}

} // namespace PresetTables
