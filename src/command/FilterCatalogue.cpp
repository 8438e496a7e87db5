#include "command/FilterCatalogue.h"

#include "command/EncodeFunctions.h"
#include "command/SubtitleOptions.h"
#include "command/AudioFilterKinds.h"
#include "command/VideoFilterKinds.h"
#include "intake/FFmpegCheck.h"
#include "model/batchObject.h"
#include "platform/Framework.h"

namespace FilterCatalogue {

namespace {

using namespace VideoFilterKinds;
using namespace AudioFilterKinds;
constexpr Stream V = Stream::Video;
constexpr Stream A = Stream::Audio;

// ---- starting values worked out from the item ----
// The source's probed frame size, "WxH".
void scaleSize(batchObject &item, FilterObject &record)
{
    const QString &size = item.VideoResolution;
    const qsizetype x = size.indexOf(u'x', 0, Qt::CaseInsensitive);
    record.ScaleWidth = x > 0 ? qint64(Val(size.left(x))) : 0;
    record.ScaleHeight = qint64(Val(x < 0 ? size : size.mid(x + 1)));
}

// The Video page's frame rate when it is a number, else the source's.
void framerateFps(batchObject &item, FilterObject &record)
{
    const double chosen = item.EncodeVideoStreamsObjects.isEmpty() || !item.EncodeVideoStreamsObjects.at(0)
        ? 0
        : Val(item.EncodeVideoStreamsObjects.at(0)->fps);
    record.FramerateFPS = Str(chosen > 0 ? chosen : Val(item.VideoFPS));
}

// The colour kinds work on planar 4:2:0 pictures.
void yuv420pVideo(batchObject &item, FilterObject &)
{
    if (!item.EncodeVideoStreamsObjects.isEmpty() && item.EncodeVideoStreamsObjects.at(0))
        item.EncodeVideoStreamsObjects.at(0)->PixelFormat = QStringLiteral("YUV420P");
}

// One row per kind, in the video compiler's dispatch order.
const FilterKind kRows[] = {
    {.name = "Padding", .stream = V, .ffmpegFilters = "scale pad", .compile = padding,
     .menu = {"Padding", 29, true, ""}},
    {.name = "Cropping", .stream = V, .ffmpegFilters = "scale crop", .compile = cropping,
     .menu = {"Cropping", 10, true, ""}},
    {.name = "Telecine", .stream = V, .ffmpegFilters = "fieldmatch decimate", .compile = telecine,
     .menu = {"Telecine", 35, true, "TelecineDecimate=1"}},
    {.name = "Yadif", .stream = V, .ffmpegFilters = "yadif", .compile = yadif,
     .menu = {"Yadif", 45, true, ""}},
    {.name = "Kernel Deinterlacing", .stream = V, .ffmpegFilters = "kerndeint", .compile = kernelDeint,
     .menu = {"Kernel Deinterlacing", 25, true, ""}},
    {.name = "Temporal Field Interlacing", .stream = V, .ffmpegFilters = "tinterlace", .compile = tinterlace,
     .menu = {"Temporal Field Interlacing", 36, true, ""}},
    {.name = "(De)interleave Fields", .stream = V, .ffmpegFilters = "il", .compile = interleave,
     .menu = {"(De)interleave Fields", 24, true, ""}},
    {.name = "Denoise Frames (2D DCT)", .stream = V, .ffmpegFilters = "dctdnoiz", .compile = dctdnoiz,
     .menu = {"Denoise Frames (2D DCT)", 13, true, ""}},
    {.name = "Scale", .stream = V, .ffmpegFilters = "scale", .compile = scale,
     .menu = {"Scale", 32, true, "", scaleSize}},
    {.name = "Render Timecode", .stream = V, .ffmpegFilters = "drawtext", .compile = renderTimecode,
     .menu = {"Render Timecode", 30, true, "RenderTimecodeFontSize=20;RenderTimeCodeStart=09:57:00:00;RenderTimecodeOpacity=100"}},
    {.name = "Color Balance", .stream = V, .ffmpegFilters = "colorbalance", .compile = colorBalance,
     .menu = {"Color Balance", 4, true, "ColorBalanceRS=0;ColorBalanceRM=0;ColorBalanceRH=0;ColorBalanceBS=0;ColorBalanceBM=0;ColorBalanceBH=0;ColorBalanceGS=0;ColorBalanceGM=0;ColorBalanceGH=0", yuv420pVideo}},
    {.name = "Convert Color Matrix", .stream = V, .ffmpegFilters = "colormatrix", .compile = colorMatrix,
     .menu = {"Convert Color Matrix", 8, true, ""}},
    {.name = "Dejudder", .stream = V, .ffmpegFilters = "dejudder", .compile = dejudder,
     .menu = {"Dejudder", 11, true, ""}},
    {.name = "Boxblur", .stream = V, .ffmpegFilters = "boxblur", .compile = boxblur,
     .menu = {"Boxblur", 3, true, "BoxBlurLumaRadius=2;BoxBlurLumaPower=2"}},
    {.name = "(Un)Sharpen", .stream = V, .ffmpegFilters = "unsharp", .compile = unsharp,
     .menu = {"(Un)Sharpen", 38, true, "Unsharpenlumamsizex=5;Unsharpenlumamsizey=5;UnsharpenLumaAmount=60;UnsharpenChromamsizex=5;UnsharpenChromamsizey=5;UnsharpenChromaAmount=60"}},
    {.name = "3D Denoise", .stream = V, .ffmpegFilters = "hqdn3d", .compile = hqdn3d,
     .menu = {"3D Denoise", 1, true, "hqdn3dLumaSpatial=4;hqdn3dLumatmp=3;hqdn3dChromaSpatial=6;hqdn3dchromatmp=4"}},
    {.name = "Overcompl.Wavelet Denoiser", .stream = V, .ffmpegFilters = "owdenoise", .compile = owdenoise,
     .menu = {"Overcompl.Wavelet Denoiser", 28, true, "OwDenoiseDepth=8;OwDenoiseLumaStrength=1;OwDenoiseChromaStrength=1"}},
    {.name = "Watermark", .stream = V, .ffmpegFilters = "movie overlay", .compile = watermark,
     .menu = {"Watermark", 40, true, ""}},
    {.name = "Video Fade-In/Out", .stream = V, .ffmpegFilters = "fade", .compile = fade,
     .menu = {"Video Fade-In/Out", 41, true, ""}},
    {.name = "Rotate", .stream = V, .ffmpegFilters = "hflip vflip rotate transpose", .compile = rotate,
     .menu = {"Rotate", 31, true, "RotateBilinearInterpolation=1"}},
    {.name = "Motion-compensation Deinterlacing", .stream = V, .ffmpegFilters = "mcdeint", .compile = mcdeint, .missingHint = "choose another deinterlacer.",
     .menu = {"Motion-compensation Deinterlacing", 27, true, "MCDeintQP=1"}},
    {.name = "Enhanced LBG", .stream = V, .ffmpegFilters = "elbg", .compile = elbg,
     .menu = {"Enhanced LBG", 17, true, "elbgLength=256;elbgSteps=1;elbgSeed=-1"}},
    {.name = "Edge Detect", .stream = V, .ffmpegFilters = "edgedetect", .compile = edgeDetect,
     .menu = {"Edge Detect", 16, true, "EdgeDetectLow=7;EdgeDetectHigh=19;EdgeDetectMode=1", yuv420pVideo}},
    {.name = "Draw Text", .stream = V, .ffmpegFilters = "drawtext", .compile = drawText,
     .menu = {"Draw Text", 15, true, "DrawTextText=Type here your text;DrawTextAlpha=100;DrawTextPosX=0;DrawTextPosY=0;DrawTextSize=22;DrawTextFont=Arial"}},
    {.name = "Color Curves", .stream = V, .ffmpegFilters = "curves", .compile = curves,
     .menu = {"Color Curves", 5, true, "", yuv420pVideo}},
    {.name = "Color Histogram EQ", .stream = V, .ffmpegFilters = "histeq", .compile = histeq,
     .menu = {"Color Histogram EQ", 7, true, "HisteqStrength=20;HisteqIntensity=21", yuv420pVideo}},
    {.name = "W3F Deinterlacing Filter", .stream = V, .ffmpegFilters = "w3fdif", .compile = w3fdif,
     .menu = {"W3F Deinterlacing Filter", 39, true, ""}},
    {.name = "Vignette", .stream = V, .ffmpegFilters = "vignette", .compile = vignette,
     .menu = {"Vignette", 44, true, "VignetteAngle=70"}},
    {.name = "Set PTS", .stream = V, .ffmpegFilters = "setpts", .compile = setPts,
     .menu = {"Set PTS", 33, true, "SetPTSValue=0.25*PTS [Time lapse x4]"}},
    {.name = "Fieldorder", .stream = V, .ffmpegFilters = "fieldorder", .compile = fieldorder,
     .menu = {"Fieldorder", 18, true, "FieldOrder=0"}},
    {.name = "FramePack (3D)", .stream = V, .ffmpegFilters = "scale framepack", .compile = framePack,
     .menu = {"FramePack (3D)", 19, true, "FramePackFormat=0"}},
    {.name = "Background Blur", .stream = V, .ffmpegFilters = "scale boxblur overlay setsar crop", .compile = backgroundBlur, .menu = {}},
    {.name = "Convert Stereo 3D", .stream = V, .ffmpegFilters = "stereo3d", .compile = stereo3d,
     .menu = {"Convert Stereo 3D", 9, true, ""}},
    {.name = "Delogo", .stream = V, .ffmpegFilters = "delogo", .compile = delogo,
     .menu = {"Delogo", 12, true, "DelogoTop=0;DelogoLeft=0;DelogoWidth=100;DelogoHeight=100"}},
    {.name = "Color EQ Adjustment", .stream = V, .ffmpegFilters = "eq", .compile = colorEq,
     .menu = {"Color EQ Adjustment", 6, true, "EQContrast=200;EQBrightness=0;EQSaturation=0;EQGamma=0"}},
    {.name = "Smart Blur", .stream = V, .ffmpegFilters = "smartblur", .compile = smartBlur,
     .menu = {"Smart Blur", 34, true, "SmartblurLumaRadius=0;SmartblurLumaStrength=100;SmartblurLumaThreshold=200;SmartblurChromaRadius=0;SmartblurChromaStrength=100;SmartblurChromaThreshold=200"}},
    {.name = "Video Stabilization", .stream = V, .ffmpegFilters = "vidstabtransform", .compile = vidStab,
     .menu = {"Video Stabilization", 42, true, "VidStabShakiness=5;VidStabAccuracy=15;VidStabStepsize=6;VidStabMincontrast=30;VidStabTripod=0;VidStabSmoothing=10;VidStabOptalgo=0;VidStabMaxshift=-1;VidStabMaxangle=-1;VidStabCrop=0;VidStabInvert=0;VidStabRelative=0;VidStabZoom=100;VidStabOptZoom=1;VidStabZoomspeed=25;VidStabInterpol=2;VidStabVirtualTripod=0"}},
    {.name = "HQ magnification/scaling", .stream = V, .ffmpegFilters = "hqx", .compile = hqx,
     .menu = {"HQ magnification/scaling", 23, true, "hqxScale=1"}},
    {.name = "Time Cutter", .stream = V, .ffmpegFilters = "", .compile = timeCutter,
     .menu = {"Time Cutter", 37, false, "CutTimerStart=0;CutTimerEnd=60"}},
    {.name = "Deshake", .stream = V, .ffmpegFilters = "deshake", .compile = deshake,
     .menu = {"Deshake", 14, true, "DeShakeLeft=-1;DeShakeTop=-1;DeShakeWidth=-1;DeShakeHeight=-1;DeShakeBlockSize=8;DeShakeContrast=125;DeShakeEdge=3"}},
    {.name = "Frame Rate (by Interpolating)", .stream = V, .ffmpegFilters = "framerate", .compile = framerate,
     .menu = {"Frame Rate (by Interpolating)", 21, true, "FramerateInterpStart=15;FramerateInterpEnd=240;FramerateScene=7;FramerateSceneChange=1", framerateFps}},
    {.name = "Framestep", .stream = V, .ffmpegFilters = "framestep", .compile = framestep,
     .menu = {"Framestep", 20, true, "FramestepStep=1"}},
    {.name = "LUT 3D", .stream = V, .ffmpegFilters = "lut3d", .compile = lut3d,
     .menu = {"LUT 3D", 26, true, "LUT3DMode=0"}},
    {.name = "Ad.Temp.Averaging Denoiser", .stream = V, .ffmpegFilters = "atadenoise", .compile = atadenoise,
     .menu = {"Adapt Temp Averaging Denoiser", 2, false, "atadenoiseA1=2;atadenoiseB1=4;atadenoiseA2=2;atadenoiseB2=4;atadenoiseA3=2;atadenoiseB3=4;atadenoiseS=33"}},
    {.name = "Gradfun", .stream = V, .ffmpegFilters = "gradfun", .compile = gradfun,
     .menu = {"Gradfun", 22, true, "GradfunStrength=120;GradfunRadius=1600"}},
    {.name = "Set SAR", .stream = V, .ffmpegFilters = "setsar", .compile = setSar, .menu = {}},
    {.name = "Set DAR", .stream = V, .ffmpegFilters = "setdar", .compile = setDar, .menu = {}},
    {.name = "Detelecine", .stream = V, .ffmpegFilters = "detelecine", .compile = detelecine, .menu = {}},
    {.name = "Video Reverse", .stream = V, .ffmpegFilters = "reverse", .compile = videoReverse,
     .menu = {"Video Reverse", 43, false, "VideoReverse=1"}},

    // ---- audio kinds ----
    {.name = "Audio Tempo", .stream = A, .ffmpegFilters = "atempo", .compile = tempo,
     .menu = {"Audio Tempo", 3, false, "Atempo=100"}},
    {.name = "Earwax", .stream = A, .ffmpegFilters = "earwax", .compile = earwax,
     .menu = {"Earwax", 7, false, "Earwax=1"}},
    {.name = "Audio Fade-In Fade-Out", .stream = A, .ffmpegFilters = "afade", .compile = fades,
     .menu = {"Audio Fade-In Fade-Out", 2, false, ""}},
    {.name = "Adjust Volume", .stream = A, .ffmpegFilters = "volume", .compile = volume,
     .menu = {"Adjust Volume", 1, false, "Volume=0;VolumeClipping=1"}},
    {.name = "Bauer stereo to binaural", .stream = A, .ffmpegFilters = "bs2b", .compile = binaural,
     .menu = {"Bauer stereo to binaural", 5, false, ""}},
    {.name = "Dynamic Normalizer", .stream = A, .ffmpegFilters = "dynaudnorm", .compile = normalizer,
     .menu = {"Dynamic Normalizer", 6, false, "DynaudnormF=500;DynaudnormG=31;DynaudnormP=95;DynaudnormM=10;DynaudnormR=0;DynaudnormN=1;DynaudnormB=0"}},
    {.name = "Resample", .stream = A, .ffmpegFilters = "aresample", .compile = resample,
     .menu = {"Resample", 8, false, "AResampleDitherScale=100;AResampleFilterScale=32;AResamplePhaseShift=10;AResampleCutoff=97;AResampleAsync=0 (no compensation is applied)"}},
    {.name = "Channel Mapping", .stream = A, .ffmpegFilters = "channelmap", .compile = channelMapping, .menu = {}},
    {.name = "Audio Reverse", .stream = A, .ffmpegFilters = "areverse", .compile = audioReverse,
     .menu = {"Audio Reverse", 4, false, "AudioReverse=1"}},
};

// Cuts a filter graph at its unquoted, unescaped "," and ";".
QStringList graphFilters(const QString &text)
{
    QStringList out;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' && i + 1 < text.size()) {
            current += c;
            current += text.at(++i);
        } else if (c == u'\'') {
            quoted = !quoted;
            current += c;
        } else if (!quoted && (c == u',' || c == u';')) {
            out << current;
            current.clear();
        } else {
            current += c;
        }
    }
    out << current;
    return out;
}

} // namespace

void FilterBuild::append(const QString &filterText) { appendJoined(QStringLiteral(","), filterText); }

void FilterBuild::appendJoined(const QString &joiner, const QString &filterText)
{
    if (!chain.isEmpty())
        chain += joiner;
    chain += filterText;
    if (!kindText.isEmpty())
        kindText += u',';
    kindText += filterText;
}

void FilterBuild::status(const QString &name)
{
    if (!item)
        return;
    if (!item->StatusFilterText.isEmpty())
        item->StatusFilterText += u',';
    item->StatusFilterText += name;
}

void FilterBuild::refuse(const QString &why) { EncodeFunctions::refuseBuild(why); }

std::span<const FilterKind> kinds() { return kRows; }

const FilterKind *find(const QString &name)
{
    for (const FilterKind &row : kRows)
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

QStringList filterNamesIn(const QString &filterText)
{
    QStringList names;
    for (QString part : graphFilters(filterText)) {
        part = part.trimmed();
        // Leading pad labels: "[0:v][1:v]overlay" -> "overlay".
        while (part.startsWith(u'[')) {
            const qsizetype close = part.indexOf(u']');
            if (close < 0)
                break;
            part = part.mid(close + 1).trimmed();
        }
        qsizetype end = 0;
        while (end < part.size() && (part.at(end).isLetterOrNumber() || part.at(end) == u'_'))
            ++end;
        if (end > 0)
            names << part.left(end);
    }
    return names;
}

void writeFields(FilterObject &record, const char *values)
{
    for (const QString &pair : QString::fromUtf8(values).split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(u'=');
        if (const FieldDef<FilterObject> *field = findField<FilterObject>(QStringView(pair).left(eq)))
            setFieldValue(record, *field, pair.mid(eq + 1));
    }
}

void applyStartingValues(const FilterKind &kind, batchObject &item, FilterObject &record)
{
    writeFields(record, kind.menu.starting);
    if (kind.menu.computed)
        kind.menu.computed(item, record);
}

bool compileRecord(FilterBuild &build, const FilterObject &record)
{
    const FilterKind *row = find(record.filterType);
    if (!row || row->stream != build.stream || !row->compile)
        return false;
    build.kindText.clear();
    row->compile(build, record);
    // Only the filters the row declares are checked: labels and values are not filters.
    const QStringList declared = QString::fromLatin1(row->ffmpegFilters).split(u' ', Qt::SkipEmptyParts);
    QStringList used;
    for (const QString &name : filterNamesIn(build.kindText))
        if (declared.contains(name) && !used.contains(name))
            used << name;
    if (used.isEmpty())
        return true;
    const QSet<QString> offered = Functions::ffmpegFilterNames();
    if (offered.isEmpty())
        return true;
    for (const QString &name : used) {
        if (offered.contains(name))
            continue;
        const QString hint = row->missingHint
            ? QString::fromUtf8(row->missingHint)
            : QStringLiteral("remove the \"%1\" filter or choose another ffmpeg.").arg(QString::fromUtf8(row->name));
        build.refuse(QStringLiteral("This ffmpeg has no %1 filter; %2").arg(name, hint));
        break;
    }
    return true;
}

QString graphValue(const QString &text)
{
    return EncodeFunctions::filterGraphEscaped(EncodeFunctions::filterOptionEscaped(text));
}

QString decimal(double value) { return Str(value); }

QString hundredths(qint64 value) { return Str(double(value) / 100.0); }

} // namespace FilterCatalogue
