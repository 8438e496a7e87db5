#include "settings/BindingRowMakers.h"

// The filter pages' controls and the fields of the selected filter they
// write. Handlers that do more than store (FilterPageHandlers.cpp) keep their
// row here: their store step and the loaders read it.
namespace ValueBindings {

namespace {

// The page group's own makers beside the shared ones.
struct Makers : RowMakers<Record::Filter> {
    // Slider whose field holds its value minus 100.
    static constexpr Binding shifted(const char *control, const char *field, int divisor = 0)
    {
        return bind(control, "valueChanged", field, C::ValueLess100, divisor);
    }
    // Text field read as a whole number.
    static constexpr Binding number(const char *control, const char *field)
    {
        return bind(control, "TextChange", field, C::TextInteger);
    }
    static constexpr Binding comboNumber(const char *control, const char *field, C conversion)
    {
        return bind(control, "Change", field, conversion);
    }
    // Colour well: stored after its colour chooser closes.
    static constexpr Binding well(const char *control, const char *field)
    {
        return bind(control, "MouseUp", field, C::FillColour);
    }
};

// The rows, where the makers are in scope.
struct Rows : Makers {
    static constexpr Binding kRows[] = {
    // Cropping
    box("Convert_FilterAutoCrop169", "CropAutoto196"),
    box("Convert_FilterAutoCrop43", "CropAutoto43"),
    box("Convert_FilterAutoCrop", "CropAutoDetect"),
    box("Convert_FilterCropForceKeepAspectRatio", "CropKeepAspectRatio"),
    box("Convert_FilterCropRescale", "CropRescaleResolution"),
    box("Convert_FilterCustomCropping", "CropCustom"),
    number("Convert_FilterCropTop", "CropTop"),
    number("Convert_FilterCropLeft", "CropLeft"),
    number("Convert_FilterCropRight", "CropRight"),
    number("Convert_FilterCropBottom", "CropBottom"),
    // Padding: its two option boxes carry the Cropping names with a 1
    box("Convert_FilterAutoPad169", "PadAutoto196"),
    box("Convert_FilterAutoPad43", "PadAutoto43"),
    box("Convert_FilterCropForceKeepAspectRatio1", "PadKeepAspectRatio"),
    box("Convert_FilterCropRescale1", "PadRescaleResolution"),
    box("Convert_FilterCustomPadding", "PadCustom"),
    number("Convert_FilterPadTop", "PadTop"),
    number("Convert_FilterPadLeft", "PadLeft"),
    number("Convert_FilterPadRight", "PadRight"),
    number("Convert_FilterPadBottom", "PadBottom"),
    // Telecine
    row("Convert_FilterTelecineOrder", "TelecineOrder"),
    row("Convert_FilterTelecineMode", "TelecineMode"),
    row("Convert_FilterTelecineField", "TelecineField"),
    row("Convert_FilterTelecineCombMatch", "TelecineCombMatch"),
    row("Convert_FilterTelecineCombdbg", "TelecineCombdbg"),
    box("Convert_FilterTelecineDecimate", "TelecineDecimate"),
    // Yadif
    row("Convert_FilterYadifMode", "YadifMode"),
    row("Convert_FilterYadifparity", "Yadifparity"),
    row("Convert_FilterYadifAuto", "YadifAuto"),
    // Kernel Deinterlacing
    slider("Convert_FilterKerndeintthres", "Kerndeintthres"),
    box("Convert_FilterKerndeintmap", "Kerndeintmap"),
    box("Convert_FilterKerndeintorder", "Kerndeintorder"),
    box("Convert_FilterKerndeintsharp", "Kerndeintsharp"),
    box("Convert_FilterKerndeinttwosharp", "Kerndeinttwosharp"),
    // Temporal Field Interlacing
    row("Convert_FilterTInterlacedMode", "TInterlacedMode"),
    box("Convert_FilterTInterlacedLowPass", "TInterlacedLowPass"),
    // (De)interleave Fields
    row("Convert_FilterILluma_mode", "ILluma_mode"),
    row("Convert_FilterILChroma_mode", "ILChroma_mode"),
    row("Convert_FilterILAlpha_mode", "ILAlpha_mode"),
    box("Convert_FilterILluma_swap", "ILluma_swap"),
    box("Convert_FilterILChroma_swap", "ILChroma_swap"),
    box("Convert_FilterILAlpha_swap", "ILAlpha_swap"),
    // Denoise Frames (2D DCT)
    slider("Convert_FilterdctdnoizSigma", "dctdnoizSigma"),
    row("Convert_FilterdctdnoizOverlap", "dctdnoizOverlap"),
    // Scale (the preset popup has no field)
    number("Convert_FilterScaleWidth", "ScaleWidth"),
    number("Convert_FilterScaleHeight", "ScaleHeight"),
    box("Convert_FilterScaleKeepAspectRatio", "ScaleKeepAspectRatio"),
    row("Convert_FilterScaleforceDither", "ScaleDither"),
    row("Convert_FilterScaleInterlacingMode", "ScaleInterlacingMode"),
    row("Convert_FilterScaleInColorMatrix", "ScaleInColorMatrix"),
    row("Convert_FilterScaleOutColorMatrix", "ScaleOutColorMatrix"),
    row("Convert_FilterScaleInRange", "ScaleInRange"),
    row("Convert_FilterScaleOutRange", "ScaleOutRange"),
    row("Convert_FilterScaleforceOriginalAspectRatio", "ScaleforceOriginalAspectRatio"),
    // Render Timecode
    row("Convert_FilterRenderTimecodeType", "RenderTimecodeType"),
    text("Convert_FilterRenderTimeCodeStart", "RenderTimeCodeStart"),
    row("Convert_FilterRenderTimecodePos", "RenderTimecodePos"),
    rowText("Convert_FilterRenderTimecodeFontSize", "RenderTimecodeFontSize"),
    slider("Convert_FilterRenderTimecodeOpacity", "RenderTimecodeOpacity"),
    // Color Balance: centred sliders, 0 in the middle
    shifted("Convert_FilterColorBalanceRS", "ColorBalanceRS"),
    shifted("Convert_FilterColorBalanceGS", "ColorBalanceGS"),
    shifted("Convert_FilterColorBalanceBS", "ColorBalanceBS"),
    shifted("Convert_FilterColorBalanceRM", "ColorBalanceRM"),
    shifted("Convert_FilterColorBalanceGM", "ColorBalanceGM"),
    shifted("Convert_FilterColorBalanceBM", "ColorBalanceBM"),
    shifted("Convert_FilterColorBalanceRH", "ColorBalanceRH"),
    shifted("Convert_FilterColorBalanceGH", "ColorBalanceGH"),
    shifted("Convert_FilterColorBalanceBH", "ColorBalanceBH"),
    // Convert Color Matrix, Dejudder
    row("Convert_FilterColorMatrixSource", "ColorMatrixSource"),
    row("Convert_FilterColorMatrixDestination", "ColorMatrixDestination"),
    row("Convert_FilterDejudder", "Dejudder"),
    // Audio Tempo (centred, kept whole: 100 is normal speed), Earwax
    slider("Convert_FilterATempo", "Atempo", 100),
    box("Convert_FilterEarwax", "Earwax"),
    // Watermark (the file comes from its button)
    row("Convert_FilterWatermarkPosition", "WatermarkPosition"),
    // Video and audio fades: seconds
    comboNumber("Convert_FilterFadeIn", "FadeIn", C::TextDouble),
    comboNumber("Convert_FilterFadeOut", "FadeOut", C::TextDouble),
    slider("VideoFilterFadeAlpha", "FadeAlpha"),
    comboNumber("Convert_FilterAudioFadeIn", "AudioFadeIn", C::TextDouble),
    comboNumber("Convert_FilterAudioFadeOut", "AudioFadeOut", C::TextDouble),
    // Boxblur
    slider("Convert_FilterBoxBlurLumaRadius", "BoxBlurLumaRadius"),
    slider("Convert_FilterBoxBlurChromaRadius", "BoxBlurChromaRadius"),
    slider("Convert_FilterBoxBlurAlphaRadius", "BoxBlurAlphaRadius"),
    slider("Convert_FilterBoxBlurLumaPower", "BoxBlurLumaPower"),
    slider("Convert_FilterBoxBlurChromaPower", "BoxBlurChromaPower"),
    slider("Convert_FilterBoxBlurAlphaPower", "BoxBlurAlphaPower"),
    // Rotate
    comboNumber("Convert_FilterRotateAngle", "RotateAngle", C::TextInteger),
    box("Convert_FilterRotateFlipHorizontal", "RotateFlipHorizontal"),
    box("Convert_FilterRotateFlipVertical", "RotateFlipVertical"),
    box("Convert_FilterRotateBilinearInterpolation", "RotateBilinearInterpolation"),
    row("Convert_FilterRotateTurn", "RotateTurn"),
    // Adjust Volume: dB, 0 in the middle
    shifted("Convert_FilterVolume", "Volume"),
    box("Convert_FilterVolumeClipping", "VolumeClipping"),
    // Motion-compensation Deinterlacing
    row("Convert_FilterMCDeintMode", "MCDeintMode"),
    row("Convert_FilterMCDeintParity", "MCDeintParity"),
    slider("Convert_FilterMCDeintQP", "MCDeintQP"),
    // Bauer stereo to binaural (the profile moves the sliders first)
    row("Convert_Filterbs2bProfile", "bs2bProfile"),
    slider("Convert_Filterbs2bFcut", "bs2bFcut"),
    slider("Convert_Filterbs2bFeed", "bs2bFeed"),
    // Enhanced LBG, Edge Detect
    slider("Convert_FilterelbgLength", "elbgLength"),
    slider("Convert_Filterelbgsteps", "elbgSteps"),
    slider("Convert_FilterelbgSeed", "elbgSeed"),
    slider("Convert_FilterEdgeDetectLow", "EdgeDetectLow"),
    slider("Convert_FilterEdgeDetectHigh", "EdgeDetectHigh"),
    row("Convert_FilterEdgeDetectMode", "EdgeDetectMode"),
    // Draw Text
    row("Convert_FilterDrawTextSetText", "DrawTextsetText"),
    text("Convert_FilterDrawTextText", "DrawTextText"),
    slider("Convert_FilterDrawTextAlpha", "DrawTextAlpha"),
    rowText("Convert_FilterDrawTextFont", "DrawTextFont"),
    rowText("Convert_FilterDrawTextSize", "DrawTextSize"),
    well("Convert_FilterDrawTextColor", "DrawTextColor"),
    slider("Convert_FilterDrawTextBoxBorderW", "DrawTextBoxBorderW"),
    slider("Convert_FilterDrawTextShadowX", "DrawTextShadowX"),
    slider("Convert_FilterDrawTextShadowY", "DrawTextShadowY"),
    well("Convert_FilterDrawTextShadowColor", "DrawTextShadowColor"),
    box("Convert_FilterDrawTextBox", "DrawTextBox"),
    well("Convert_FilterDrawTextBoxColor", "DrawTextBoxColor"),
    text("Convert_FilterDrawTextPosX", "DrawTextPosX"),
    row("Convert_FilterDrawTextPosXSet", "DrawTextPosXSet"),
    text("Convert_FilterDrawTextPosY", "DrawTextPosY"),
    row("Convert_FilterDrawTextPosYSet", "DrawTextPosYSet"),
    // Color Curves (the file comes from its button), Color Histogram EQ
    row("Convert_FilterCurvesPreset", "CurvesPreset"),
    slider("Convert_FilterHisteqStrength", "HisteqStrength"),
    slider("Convert_FilterHisteqIntensity", "HisteqIntensity"),
    row("Convert_FilterHisteqAntibanding", "HisteqAntibanding"),
    // W3F Deinterlacing, Vignette
    row("Convert_Filterw3fdifFilter", "w3fdifFilter"),
    row("Convert_Filterw3fdifDeint", "w3fdifDeint"),
    slider("Convert_FilterVignetteAngle", "VignetteAngle"),
    row("Convert_FilterVignetteMode", "VignetteMode"),
    row("Convert_FilterVignetteEval", "VignetteEval"),
    row("Convert_FilterVignetteAspect", "VignetteAspect"),
    box("Convert_FilterVignetteDither", "VignetteDither"),
    // (Un)Sharpen: the amounts show tenths
    slider("Convert_FilterUnsharpenlumamsizex", "Unsharpenlumamsizex"),
    slider("Convert_FilterUnsharpenlumamsizey", "Unsharpenlumamsizey"),
    slider("Convert_FilterUnsharpenLumaAmount", "UnsharpenLumaAmount", 10),
    slider("Convert_FilterUnsharpenChromamsizex", "UnsharpenChromamsizex"),
    slider("Convert_FilterUnsharpenChromamsizey", "UnsharpenChromamsizey"),
    slider("Convert_FilterUnsharpenChromaAmount", "UnsharpenChromaAmount", 10),
    // 3D Denoise, Overcomplete Wavelet Denoiser
    slider("Convert_Filterhqdn3dLumaSpatial", "hqdn3dLumaSpatial"),
    slider("Convert_Filterhqdn3dChromaspatial", "hqdn3dChromaSpatial"),
    slider("Convert_Filterhqdn3dLumatmp", "hqdn3dLumatmp"),
    slider("Convert_Filterhqdn3dchromatmp", "hqdn3dchromatmp"),
    slider("Convert_FilterOwDenoiseDepth", "OwDenoiseDepth"),
    slider("Convert_FilterOwDenoiseLumaStrength", "OwDenoiseLumaStrength"),
    slider("Convert_FilterOwDenoiseChromaStrength", "OwDenoiseChromaStrength"),
    // Set PTS, Fieldorder
    combo("Convert_FilterSetPTSValue", "SetPTSValue"),
    row("Convert_FilterFieldOrder", "FieldOrder"),
    // FramePack (3D) (the 2nd video comes from its buttons), Stereo 3D
    row("Convert_FilterVideoFramePackFormat", "FramePackFormat"),
    row("Convert_Filterstereo3dInputFormat", "Stereo3dInputFormat"),
    row("Convert_Filterstereo3dOutputFormat", "Stereo3dOutputFormat"),
    // Delogo: free texts, checked by the compiler
    text("Convert_FilterDelogoTop", "DelogoTop"),
    text("Convert_FilterDelogoLeft", "DelogoLeft"),
    text("Convert_FilterDelogoWidth", "DelogoWidth"),
    text("Convert_FilterDelogoHeight", "DelogoHeight"),
    row("Convert_FilterDelogoBand", "DelogoBand"),
    box("Convert_FilterDelogoShow", "DelogoShow"),
    // Color EQ Adjustment: hundredths, stored minus 100
    shifted("Convert_FilterEQContrast", "EQContrast", 100),
    shifted("Convert_FilterEQBrightness", "EQBrightness", 100),
    shifted("Convert_FilterEQSaturation", "EQSaturation", 100),
    shifted("Convert_FilterEQGamma", "EQGamma", 100),
    // Smart Blur: hundredths, stored minus 100
    shifted("Convert_FilterSmartBlurLumaRadius", "SmartblurLumaRadius", 100),
    shifted("Convert_FilterSmartBlurLumaStrength", "SmartblurLumaStrength", 100),
    shifted("Convert_FilterSmartBlurLumaThreshold", "SmartblurLumaThreshold", 100),
    shifted("Convert_FilterSmartBlurChromaRadius", "SmartblurChromaRadius", 100),
    shifted("Convert_FilterSmartBlurChromaStrength", "SmartblurChromaStrength", 100),
    shifted("Convert_FilterSmartBlurChromaThreshold", "SmartblurChromaThreshold", 100),
    // Resample
    row("Convert_FilterAResampleDitherMethod", "AResampleDitherMethod"),
    slider("Convert_FilterAResampleDitherScale", "AResampleDitherScale", 100),
    row("Convert_FilterAResampleFilterType", "AResampleFilterType"),
    slider("Convert_FilterAResampleFilterScale", "AResampleFilterScale", 1),
    row("Convert_FilterAResampleDitherSamples", "AResampleDitherSamples"),
    slider("Convert_FilterAResamplePhaseShift", "AResamplePhaseShift", 1),
    slider("Convert_FilterAResampleCutoff", "AResampleCutoff", 100),
    combo("Convert_FilterAResampleAsync", "AResampleAsync"),
    box("Convert_FilterAResampleLinInterpolation", "AResampleLinInterpolation"),
    // Video Stabilization
    slider("Convert_FilterVidStabShakiness", "VidStabShakiness"),
    slider("Convert_FilterVidStabAccuracy", "VidStabAccuracy"),
    slider("Convert_FilterVidStabStepsize", "VidStabStepsize"),
    slider("Convert_FilterVidStabMincontrast", "VidStabMincontrast", 100),
    slider("Convert_FilterVidStabTripod", "VidStabTripod"),
    slider("Convert_FilterVidStabSmoothing", "VidStabSmoothing"),
    slider("Convert_FilterVidStabMaxshift", "VidStabMaxshift"),
    slider("Convert_FilterVidStabMaxangle", "VidStabMaxangle"),
    row("Convert_FilterVidStabOptalgo", "VidStabOptalgo"),
    row("Convert_FilterVidStabCrop", "VidStabCrop"),
    slider("Convert_FilterVidStabZoom", "VidStabZoom", 1),
    slider("Convert_FilterVidStabZoomspeed", "VidStabZoomspeed"),
    row("Convert_FilterVidStabOptZoom", "VidStabOptZoom"),
    row("Convert_FilterVidStabInterpol", "VidStabInterpol"),
    box("Convert_FilterVidStabInvert", "VidStabInvert"),
    box("Convert_FilterVidStabRelative", "VidStabRelative"),
    box("Convert_FilterVidStabVirtualTripod", "VidStabVirtualTripod"),
    // HQ magnification/scaling
    row("Convert_FilterhqxScale", "hqxScale"),
    // Time Cutter: free texts
    combo("Convert_FilterTimeCutterStart", "CutTimerStart"),
    combo("Convert_FilterTimeCutterEnd", "CutTimerEnd"),
    // Dynamic Normalizer
    slider("Convert_FilterdynaudnormF", "DynaudnormF"),
    slider("Convert_FilterdynaudnormG", "DynaudnormG"),
    slider("Convert_FilterdynaudnormP", "DynaudnormP"),
    slider("Convert_FilterdynaudnormM", "DynaudnormM"),
    slider("Convert_FilterdynaudnormR", "DynaudnormR"),
    slider("Convert_FilterdynaudnormS", "DynaudnormS"),
    box("Convert_FilterdynaudnormN", "DynaudnormN"),
    box("Convert_FilterdynaudnormB", "DynaudnormB"),
    // Deshake: free texts, checked by the compiler
    text("Convert_FilterDeshakeTop", "DeShakeTop"),
    text("Convert_FilterDeshakeLeft", "DeShakeLeft"),
    text("Convert_FilterDeshakeWidth", "DeShakeWidth"),
    text("Convert_FilterDeshakeHeight", "DeShakeHeight"),
    slider("Convert_FilterDeshakeBlockSize", "DeShakeBlockSize"),
    slider("Convert_FilterDeshakeContrast", "DeShakeContrast"),
    row("Convert_FilterDeshakeEdge", "DeShakeEdge"),
    row("Convert_FilterDeshakeSearchStrategy", "DeShakeSearch"),
    // Frame Rate (by Interpolating), Framestep
    combo("Convert_FilterFramerateFPS", "FramerateFPS"),
    slider("Convert_FilterFramerateInterpStart", "FramerateInterpStart"),
    slider("Convert_FilterFramerateInterpEnd", "FramerateInterpEnd"),
    slider("Convert_FilterFramerateScene", "FramerateScene"),
    box("Convert_FilterFramerateSceneDetect", "FramerateSceneChange"),
    combo("Convert_FilterFramestepStep", "FramestepStep"),
    // LUT 3D (the file comes from its button)
    row("Convert_FilterLUT3DMode", "LUT3DMode"),
    // Ad.Temp.Averaging Denoiser, Gradfun: hundredths
    slider("Convert_FilteratadenoiseA1", "atadenoiseA1", 100),
    slider("Convert_FilteratadenoiseB1", "atadenoiseB1", 100),
    slider("Convert_FilteratadenoiseA2", "atadenoiseA2", 100),
    slider("Convert_FilteratadenoiseB2", "atadenoiseB2", 100),
    slider("Convert_FilteratadenoiseA3", "atadenoiseA3", 100),
    slider("Convert_FilteratadenoiseB3", "atadenoiseB3", 100),
    slider("Convert_FilteratadenoiseS", "atadenoiseS"),
    slider("Convert_FilterGradfunStrength", "GradfunStrength", 100),
    slider("Convert_FilterGradfunRadius", "GradfunRadius", 100),
    // Set SAR, Set DAR: free texts, checked by the compiler
    combo("Convert_FilterSetSAR", "SetSAR"),
    combo("Convert_FilterSetDAR", "SetDAR"),
    // Channel Mapping: the layout rebuilds the slots first; a slot stores the
    // source channel's row
    row("Convert_FilterChannelMapLayout", "ChannelMappingLayout"),
    row("ChannelMapFrontLeft", "ChannelMappingFL"),
    row("ChannelMapFrontCenter", "ChannelMappingFC"),
    row("ChannelMapFrontRight", "ChannelMappingFR"),
    row("ChannelMapMidLeft", "ChannelMappingML"),
    row("ChannelMapMidCenter", "ChannelMappingMC"),
    row("ChannelMapMidRight", "ChannelMappingMR"),
    row("ChannelMapBackLeft", "ChannelMappingBL"),
    row("ChannelMapBackRight", "ChannelMappingBR"),
    // Blurred background
    row("Convert_FilterBlurredBackgroundOrientation", "BlurBackgroundOrientation"),
    slider("Convert_FilterBlurredBackgroundBlurStrength", "BlurBackgroundBlurStrength"),
    // Detelecine
    row("Convert_FilterDetelecineFirstField", "DeTelecineFirstField"),
    slider("Convert_FilterDetelecineStartField", "DeTelecineStartFrame"),
    combo("Convert_FilterDetelecinePattern", "DeTelecinePatern"),
    // Video and Audio Reverse
    box("Convert_FilterVideoReverse", "VideoReverse"),
    box("Convert_FilterAudioReverse", "AudioReverse"),
    };
};

} // namespace

std::span<const Binding> filterPageBindings()
{
    return Rows::kRows;
}

} // namespace ValueBindings
