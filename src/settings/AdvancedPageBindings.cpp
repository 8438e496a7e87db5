#include "settings/BindingRowMakers.h"

// The Advanced panel's controls and the fields of the selected item's
// advanced record they write. Handlers that do more than store
// (AdvancedPageHandlers.cpp) keep their row here: their store step reads it.
namespace ValueBindings {

namespace {

// The page group's own makers beside the shared ones.
struct Makers : RowMakers<Record::Advanced> {
    // Slider that shows "OFF" at `offAt`, stored as is.
    static constexpr Binding offSlider(const char *control, const char *field, int offAt)
    {
        return bind(control, "valueChanged", field, C::Value, 0, offAt);
    }
    // Slider shown and stored in hundredths.
    static constexpr Binding hundredths(const char *control, const char *field, int offAt = kNoOff)
    {
        return bind(control, "valueChanged", field, C::Hundredths, 100, offAt);
    }
    // Centre slider stored relative to its middle.
    static constexpr Binding centred(const char *control, const char *field, C conversion)
    {
        return bind(control, "valueChanged", field, conversion);
    }
};

// The rows, where the makers are in scope.
struct Rows : Makers {
    static constexpr Binding kRows[] = {
    // General Options
    row("Convert_AdvancedCoderType", "EncodeOption_CoderType"),
    row("Convert_AdvancedTrellis", "EncodeOption_Trellis"),
    hundredths("Convert_AdvancedPsyTrellis", "EncodeOption_PsyTrellis", 0),
    slider("VideoPsyStrength", "EncodeOption_PsyStrength", 100),
    row("Convert_AdvancedFieldDominance", "EncodeOption_FieldDominance"),
    row("Convert_AdvancedDCTalgorithm", "EncodeOption_DCTalgorithm"),
    box("Convert_AdvancedILDCT", "EncodeOption_ILDCT"),
    row("Convert_AdvancedThreadType", "EncodeOption_ThreadType"),
    rowText("Convert_AdvancedThreadSlides", "EncodeOption_ThreadSlides"),
    row("Convert_AdvancedScaler", "EncodeOption_Scaler"),
    row("Convert_AdvancedScalerDither", "EncodeOption_ScalerDither"),
    // Quantizer Options (Qmin and Qmax: AdvancedPageHandlers.cpp keeps them apart)
    slider("Convert_AdvancedQmin", "EncodeOption_Qmin"),
    slider("Convert_AdvancedQmax", "EncodeOption_Qmax"),
    hundredths("Convert_AdvancedKeepQuantizerBetween", "EncodeOption_KeepQuantizerBetween"),
    offSlider("Convert_AdvancedQConstant", "EncodeOption_QConstant", 0),
    hundredths("Convert_AdvancedQcompress", "EncodeOption_Qcompress"),
    hundredths("Convert_AdvancedQBlur", "EncodeOption_QBlur"),
    offSlider("Convert_AdvancedQDiff", "EncodeOption_QDiff", 0),
    offSlider("Convert_AdvancedIntraDCprecision", "EncodeOption_IntraDCprecision", 0),
    box("Convert_AdvancedNonLinearQuantizer", "EncodeOption_NonLinearQuantizer"),
    box("Convert_AdvancedNAQ", "EncodeOption_NAQ"),
    box("Convert_AdvancedUseMPEGQuantizer", "EncodeOption_UseMPEGQuantizer"),
    // MPEG Options
    box("Convert_AdvancedLightMotionBlur", "EncodeOption_LightMotionBlur"),
    box("Convert_AdvancedLoop", "EncodeOption_Loop"),
    box("Convert_AdvancedAllowSpeedTricks", "EncodeOption_AllowSpeedTricks"),
    box("Convert_Advancedskipbitstream", "EncodeOption_Skipbitstream"),
    box("Convert_AdvancedPlaceGlobalHeaders", "EncodeOption_PlaceGlobalHeaders"),
    box("Convert_Advancedglobalheader", "EncodeOption_Globalheader"),
    box("Convert_AdvancedAlwaysTryMB", "EncodeOption_AlwaysTryMB"),
    box("Convert_AdvancedRateCBP", "EncodeOption_RateCBP"),
    box("Convert_AdvancedRateQP", "EncodeOption_RateQP"),
    box("Convert_AdvancedOptimalMB", "EncodeOption_OptimalMB"),
    box("Convert_AdvancedBitExact", "EncodeOption_BitExact"),
    box("Convert_AdvancedUnlVector", "EncodeOption_UnlVector"),
    box("Convert_Advanced4Vector", "EncodeOption_4Vector"),
    box("Convert_AdvancedIntraCoding", "EncodeOption_IntraCoding"),
    box("Convert_AdvancedDataPart", "EncodeOption_DataPart"),
    box("Convert_AdvancedAltscantable", "EncodeOption_Altscantable"),
    box("Convert_AdvancedInterlacedMotion", "EncodeOption_InterlacedMotion"),
    box("Convert_AdvancedScanoffset", "EncodeOption_Scanoffset"),
    box("Convert_AdvancedIntraVLC", "EncodeOption_IntraVLC"),
    row("Convert_AdvancedSeqDispExt", "EncodeOption_MPEG2SeqDispExt"),
    // GOP and TS Options
    box("Convert_AdvancedClosedGOP", "EncodeOption_ClosedGOP"),
    box("Convert_AdvancedEnforceGOP", "EncodeOption_EnforceGOP"),
    box("Convert_AdvancedGOPAutoSet", "EncodeOption_GOPAutoSet"),
    row("Convert_AdvancedGOPAutoMultiplier", "EncodeOption_AutoGOPMultiplier"),
    text("VideoGOPSize", "EncodeOption_GOPSize"),
    slider("VideoKeyintMin", "EncodeOption_KeyintMin"),
    text("VideoRCLookAhead", "EncodeOption_RCLookAhead"),
    text("VideoTimeScale", "EncodeOption_VideoTrackTimescale"),
    box("Convert_AdvancedAvoidnegativetimestamps", "EncodeOption_Avoidnegativetimestamps"),
    box("Convert_AdvancedCopynonkeyframes", "EncodeOption_Copynonkeyframes"),
    box("Convert_AdvancedCopyTimestamp", "EncodeOption_CopyTimestamp"),
    box("Convert_AdvancedStartAtZero", "EncodeOption_StartAtZero"),
    box("Convert_AdvancedWriteTimeCode", "EncodeOption_WriteTimeCode"),
    box("Convert_AdvancedWriteGOPTimeCode", "EncodeOption_WriteGOPTimeCode"),
    row("VideoTimecodeType", "EncodeOption_TimecodeType"),
    text("VideoTimeCodeStart", "EncodeOption_TimeCodeStart"),
    row("VideoCopyTimeBase", "EncodeOption_CopyTimeBase"),
    // Motion Estimation Options
    row("VideoMotionEstimation", "EncodeOption_MotionEstimation"),
    row("VideoCMP", "EncodeOption_CMP"),
    row("VideoSubCMP", "EncodeOption_SubCMP"),
    row("VideoPreCMP", "EncodeOption_PreCMP"),
    row("VideoMBcmp", "EncodeOption_MBcmp"),
    row("VideoILDCTcmp", "EncodeOption_ILDCTcmp"),
    row("VideoMotionQuality", "EncodeOption_MotionQuality"),
    offSlider("VideoMERange", "EncodeOption_MERange", 0),
    row("VideoVisMotionVectors", "EncodeOption_VisMotionVectors"),
    row("VideoPredictionMethode", "EncodeOption_PredictionMethode"),
    box("Convert_AdvancedPelMotion", "EncodeOption_PelMotion"),
    box("Convert_AdvancedGlobalMotionCompensation", "EncodeOption_GlobalMotionCompensation"),
    // Generic Options
    row("VideoBFrames", "EncodeOption_BFrames"),
    slider("VideoPIQFactor", "EncodeOption_PIQFactor", 100),
    slider("VideoPIQOffset", "EncodeOption_PIQOffset", 100),
    row("VideoStrategy", "EncodeOption_Strategy"),
    row("VideoRefs", "EncodeOption_Refs"),
    offSlider("VideoSCThresholdSlider", "EncodeOption_SCThreshold", -1),
    row("VideoMBD", "EncodeOption_MBD"),
    // X264 Options
    row("Videox264Profile", "EncodeOption_264Profile"),
    row("Videox264Preset", "EncodeOption_264Preset"),
    row("Videox264Tune", "EncodeOption_264Tune"),
    rowText("Videox264Level", "EncodeOption_264Level"),
    row("Videox264WeightedP", "EncodeOption_264WeightedP"),
    rowText("Videox264Partitions", "EncodeOption_264Partitions"),
    row("Videox264AQMode", "EncodeOption_264AQMode"),
    slider("Videox264AQStrengthSlider", "EncodeOption_264AQStrength", 100),
    slider("Videox264DeadzoneInter", "EncodeOption_264DeadzoneInter"),
    slider("Videox264DeadzoneIntra", "EncodeOption_264DeadzoneIntra"),
    centred("Convert_Advancedchromaoffset", "EncodeOption_Chromaoffset", C::ValueLess12),
    row("Videox264DeblockAlpha", "EncodeOption_264DeblockAlpha"),
    row("Videox264DeblockBeta", "EncodeOption_264DeblockBeta"),
    row("Videox264Nalhrd", "EncodeOption_264Nalhrd"),
    row("VideoDirectPrediction", "EncodeOption_DirectPrediction"),
    row("Videox264PyramidBframes", "EncodeOption_264PyramidBframes"),
    box("Convert_AdvancedMacroblockTree", "EncodeOption_MacroblockTree"),
    box("Videox264ForceBluray", "EncodeOption_264ForceBluray"),
    box("Videox264ForceInterlaced", "EncodeOption_264ForceInterlaced"),
    box("Videox264ForceNoInterlaced", "EncodeOption_264ForceNoInterlaced"),
    box("Videox264ForceConstantFPS", "EncodeOption_264ForceConstantFPS"),
    box("Videox264FastFirstPass", "EncodeOption_264FastFirstPass"),
    box("Videox264PsyVisOptimazation", "EncodeOption_264PsyVisOptimazation"),
    box("Videox264IntraRefresh", "EncodeOption_264IntraRefresh"),
    box("Videox264SSim", "EncodeOption_264SSim"),
    box("Videox264WeightedBframes", "EncodeOption_264WeightedBframes"),
    box("Videox264HighTransform", "EncodeOption_264HighTransform"),
    box("Videox264MixedRefs", "EncodeOption_264MixedRefs"),
    box("Videox264FastPskip", "EncodeOption_264FastPskip"),
    box("Videox264AcessUnitDelimiters", "EncodeOption_264AcessUnitDelimiters"),
    box("Videox264nodctdecimate", "EncodeOption_264nodctdecimate"),
    box("Videox264A53CC", "EncodeOption_264a53cc"),
    // X265 Options
    row("Videox265Profile", "EncodeOption_265Profile"),
    row("Videox265Preset", "EncodeOption_265Preset"),
    row("Videox265Tune", "EncodeOption_265Tune"),
    row("Videox265Level", "EncodeOption_265Level"),
    row("Videox265CUSize", "EncodeOption_265CUSize"),
    row("Videox265MinCUSize", "EncodeOption_265MinCUSize"),
    row("Videox265intradepth", "EncodeOption_265intradepth"),
    row("Videox265interdepth", "EncodeOption_265interdepth"),
    row("Videox265RDOQLevel", "EncodeOption_265rdoqlevel"),
    row("Videox265badapt", "EncodeOption_265BframePlacement"),
    row("VideoX265ME", "EncodeOption_265ME"),
    slider("VideoX265EMRange", "EncodeOption_265EMRange"),
    row("VideoX265SUBME", "EncodeOption_265SUBME"),
    row("VideoX265maxmerge", "EncodeOption_265maxmerge"),
    row("VideoX265maxref", "EncodeOption_265maxref"),
    box("VideoX265uhdbd", "EncodeOption_265UHDBD"),
    box("VideoX265bpyramid", "EncodeOption_265bpyramid"),
    box("VideoX265pmode", "EncodeOption_265pmode"),
    box("VideoX265earlyskip", "EncodeOption_265earlyskip"),
    box("VideoX265WaveFrontParallel", "EncodeOption_265WaveFrontParallel"),
    box("VideoX265MotionPartitions", "EncodeOption_265MotionPartitions"),
    box("VideoX265AsymmetricMotionPartitions", "EncodeOption_265AsymmetricMotionPartitions"),
    box("VideoX265noweightp", "EncodeOption_265noweightp"),
    box("VideoX265noweightb", "EncodeOption_265noweightb"),
    box("VideoX265tskip", "EncodeOption_265tskip"),
    box("VideoX265tskipfast", "EncodeOption_265tskipfast"),
    box("VideoX265noconstrainedintra", "EncodeOption_265noconstrainedintra"),
    box("VideoX265nostrongintrasmoothing", "EncodeOption_265nostrongintrasmoothing"),
    box("VideoX265fastintra", "EncodeOption_265fastintra"),
    box("VideoX265bintra", "EncodeOption_265bintra"),
    box("VideoX265culossless", "EncodeOption_265culossless"),
    box("VideoX265rdrefine", "EncodeOption_265rdrefine"),
    box("VideoX265psnr", "EncodeOption_265psnr"),
    box("VideoX265NoSignhide", "EncodeOption_265NoSignhide"),
    box("VideoX265CUTree", "EncodeOption_265cutree"),
    box("VideoX265NoTemporalMVP", "EncodeOption_265NoTemporalMVP"),
    box("VideoX265SaoNonDeblock", "EncodeOption_265saonondeblock"),
    box("VideoX265NoSao", "EncodeOption_265NoSao"),
    row("VideoX265aqmode", "EncodeOption_265AQMode"),
    slider("VideoX265AQStrength", "EncodeOption_265AQStrength", 100),
    row("VideoX265Interlaced", "EncodeOption_265Interlaced"),
    row("VideoX265RDO", "EncodeOption_265RDO"),
    slider("VideoX265NRIntra", "EncodeOption_265NRIntra"),
    row("VideoX265MaxTUSize", "EncodeOption_265MaxTUSize"),
    row("VideoX265rdpenalty", "EncodeOption_265rdpenalty"),
    row("VideoX265LimitRefs", "EncodeOption_265LimitRefs"),
    slider("VideoX265PSYRD", "EncodeOption_265psyrd", 100),
    row("Videox265DeblocktC", "EncodeOption_265DeblocktC"),
    row("Videox265DeblockBeta", "EncodeOption_265DeblockBeta"),
    // ProRes, DNxHD and FFV1
    row("VideoProresEncoder", "EncodeOption_ProresEncoder"),
    row("VideoProresProfile", "EncodeOption_ProresProfile"),
    row("VideoProresQuantizer", "EncodeOption_ProresQuantizer"),
    row("VideoProresSlice", "EncodeOption_ProresSlice"),
    row("VideoProresBitsMacro", "EncodeOption_ProresBitsMacro"),
    row("VideoProressAlphaBits", "EncodeOption_ProressAlphaBits"),
    text("VideoProresVendor", "EncodeOption_ProresVendor"),
    box("VideoDNXHDNitrisCompatibility", "EncodeOption_DNXHDNitrisCompatibility"),
    row("VideoFFVCoder", "EncodeOption_FFVCoder"),
    row("VideoFFVContext", "EncodeOption_FFVContext"),
    row("VideoFFVVersion", "EncodeOption_FFVVersion"),
    // MPEG-TS
    box("VideoMpegTSm2tsMode", "EncodeOption_MpegTSm2tsMode"),
    text("VideoMpegTSPMTStart", "EncodeOption_MpegTSPMTStart"),
    text("VideoMpegTSStart_pid", "EncodeOption_MpegTSStart_pid"),
    text("VideoMpegTSPayloadSize", "EncodeOption_MpegTSPayloadSize"),
    text("VideoMpegTSResendHeaders", "EncodeOption_MpegTSResendHeaders"),
    text("Videompegtsmuxrate", "EncodeOption_MpegTSMuxrate"),
    box("VideoMpegTSReemitPATPMT", "EncodeOption_MpegTSReemitPATPMT"),
    box("VideoMpegTSLATM", "EncodeOption_MpegTSLATM"),
    box("VideoMpegTSDontoffset", "EncodeOption_MpegTSDontoffset"),
    // WebM
    row("VideoVP8Quality", "EncodeOption_VP8Quality"),
    row("VideoVP8Profile", "EncodeOption_VP8Profile"),
    row("VideoVP8DeadLine", "EncodeOption_VP8DeadLine"),
    centred("VideoVP8SpeedSlider", "EncodeOption_VP8Speed", C::ValueLess16),
    slider("VideoVP8arnrmaxSlider", "EncodeOption_VP8arnrmax"),
    slider("VideoVP8strengthSlider", "EncodeOption_VP8strength"),
    slider("VideoVP8LagFramesSlider", "EncodeOption_VP8LagFrames"),
    slider("VideoVP8maxintrarate", "EncodeOption_VP8maxintrarate"),
    slider("VideoVP8ALTREFNRMaxFrames", "EncodeOption_VP8ALTREFNRMaxFrames"),
    row("VideoVP8ARNR", "EncodeOption_VP8ARNR"),
    row("VideoVP8Errorresilience2", "EncodeOption_VP8Errorresilience2"),
    box("VideoVP8autoaltref", "EncodeOption_VP8autoaltref"),
    box("VideoVP8UseALTREF", "EncodeOption_VP8UseALTREF"),
    box("VideoVP8Resilience", "EncodeOption_VP8Resilience"),
    // Decoding
    row("VideoDecodeHardwareAcceleration", "EncodeOption_DecodeHardwareAcceleration"),
    row("VideoDecodeErrorConcealment", "EncodeOption_DecodeErrorConcealment"),
    row("VideoDecodeErrorDetectionAgressivity", "EncodeOption_DecodeErrorDetectionAgressivity"),
    row("VideoDecodeSkipLoopFilter", "EncodeOption_DecodeSkipLoopFilter"),
    row("VideoDecodeIDCTFilter", "EncodeOption_DecodeIDCTFilter"),
    row("VideoDecodeFrameFilter", "EncodeOption_DecodeFrameFilter"),
    row("VideoDecodeRequestAudioChannels", "EncodeOption_DecodeRequestAudioChannels"),
    box("VideoDecodeGenPTS", "EncodeOption_DecodeGenPTS"),
    box("VideoDecodeIgnoreDTS", "EncodeOption_DecodeIgnoreDTS"),
    box("VideoDecodeIgnidx", "EncodeOption_DecodeIgnidx"),
    box("VideoDecodeDisableAVParser", "EncodeOption_DecodeDisableAVParser"),
    box("VideoDecodeDoNotFillVal", "EncodeOption_DecodeDoNotFillVal"),
    box("VideoDecodekeepside", "EncodeOption_Decodekeepside"),
    box("VideoDecodesortdts", "EncodeOption_Decodesortdts"),
    box("VideoDecodediscardcorrupt", "EncodeOption_Decodediscardcorrupt"),
    box("VideoDecodeForceDecodeFPS", "EncodeOption_DecodeForceDecodeFPS"),
    box("VideoDecodeSeekAny", "EncodeOption_DecodeSeekToAny"),
    // Audio
    row("Convert_AudioAACEncoder", "EncodeOption_AudioAACEncoder"),
    row("Convert_AudioAACProfile", "EncodeOption_AudioAACProfile"),
    row("Convert_AudioAACStereoEncoding", "EncodeOption_AudioAACStereoEncoding"),
    row("Convert_AudioAACEncoderMethod", "EncodeOption_AudioAACEncoderMethod"),
    box("Convert_AudioAACImprovedEH", "EncodeOption_AudioAACImprovedEH"),
    box("Convert_AudioAACCutoff", "EncodeOption_AudioAACCutoff"),
    row("Convert_AudioVorbisLib", "EncodeOption_AudioVorbisEncoder"),
    // Colour
    row("VideoColorPrimaries", "EncodeOption_ColorPrimaries"),
    row("VideoColorTransfert", "EncodeOption_ColorTransfert"),
    row("VideoColorSpace", "EncodeOption_ColorSpace"),
    row("VideoColorRange", "EncodeOption_ColorRange"),
    // Animated GIF
    box("Convert_GIFpictureoffsetting", "EncodeOption_GIFpictureOffsetting"),
    box("Convert_GIFtransparencydetection", "EncodeOption_GIFtransparencyDetection"),
    combo("Convert_GIFLoops", "EncodeOption_GIFLoops"),
    combo("Convert_GIFLoopDelay", "EncodeOption_GIFLoopDelay"),
    // Segments
    box("Convert_UseSegment", "EncodeOption_SegmentsUse"),
    row("Convert_FileCountFormat", "EncodeOption_SegmentFileCountFormat"),
    combo("Convert_SegmentTime", "EncodeOption_SegmentTime"),
    combo("Convert_SegmentTimes", "EncodeOption_SegmentTimes"),
    box("Convert_SegmentResetTS", "EncodeOption_SegmentResetTS"),
    box("Convert_SegmentBreakNonKeyframes", "EncodeOption_SegmentBreakNonKeyframes"),
    box("Convert_SegmentCache", "EncodeOption_SegmentCache"),
    box("Convert_SegmentLive", "EncodeOption_SegmentLive"),
    box("Convert_SegmentGenerateListFile", "EncodeOption_SegmentGenerateListFile"),
    row("Convert_SegmentListType", "EncodeOption_SegmentListFileFormat"),
    };
};

} // namespace

std::span<const Binding> advancedPageBindings()
{
    return Rows::kRows;
}

} // namespace ValueBindings
