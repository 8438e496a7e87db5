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

// One row per kind, in the video compiler's dispatch order.
const FilterKind kRows[] = {
    {.name = "Padding", .stream = V, .ffmpegFilters = "scale pad", .compile = padding},
    {.name = "Cropping", .stream = V, .ffmpegFilters = "scale crop", .compile = cropping},
    {.name = "Telecine", .stream = V, .ffmpegFilters = "fieldmatch decimate", .compile = telecine},
    {.name = "Yadif", .stream = V, .ffmpegFilters = "yadif", .compile = yadif},
    {.name = "Kernel Deinterlacing", .stream = V, .ffmpegFilters = "kerndeint", .compile = kernelDeint},
    {.name = "Temporal Field Interlacing", .stream = V, .ffmpegFilters = "tinterlace", .compile = tinterlace},
    {.name = "(De)interleave Fields", .stream = V, .ffmpegFilters = "il", .compile = interleave},
    {.name = "Denoise Frames (2D DCT)", .stream = V, .ffmpegFilters = "dctdnoiz", .compile = dctdnoiz},
    {.name = "Scale", .stream = V, .ffmpegFilters = "scale", .compile = scale},
    {.name = "Render Timecode", .stream = V, .ffmpegFilters = "drawtext", .compile = renderTimecode},
    {.name = "Color Balance", .stream = V, .ffmpegFilters = "colorbalance", .compile = colorBalance},
    {.name = "Convert Color Matrix", .stream = V, .ffmpegFilters = "colormatrix", .compile = colorMatrix},
    {.name = "Dejudder", .stream = V, .ffmpegFilters = "dejudder", .compile = dejudder},
    {.name = "Boxblur", .stream = V, .ffmpegFilters = "boxblur", .compile = boxblur},
    {.name = "(Un)Sharpen", .stream = V, .ffmpegFilters = "unsharp", .compile = unsharp},
    {.name = "3D Denoise", .stream = V, .ffmpegFilters = "hqdn3d", .compile = hqdn3d},
    {.name = "Overcompl.Wavelet Denoiser", .stream = V, .ffmpegFilters = "owdenoise", .compile = owdenoise},
    {.name = "Watermark", .stream = V, .ffmpegFilters = "movie overlay", .compile = watermark},
    {.name = "Video Fade-In/Out", .stream = V, .ffmpegFilters = "fade", .compile = fade},
    {.name = "Rotate", .stream = V, .ffmpegFilters = "hflip vflip rotate transpose", .compile = rotate},
    {.name = "Motion-compensation Deinterlacing", .stream = V, .ffmpegFilters = "mcdeint", .compile = mcdeint, .missingHint = "choose another deinterlacer."},
    {.name = "Enhanced LBG", .stream = V, .ffmpegFilters = "elbg", .compile = elbg},
    {.name = "Edge Detect", .stream = V, .ffmpegFilters = "edgedetect", .compile = edgeDetect},
    {.name = "Draw Text", .stream = V, .ffmpegFilters = "drawtext", .compile = drawText},
    {.name = "Color Curves", .stream = V, .ffmpegFilters = "curves", .compile = curves},
    {.name = "Color Histogram EQ", .stream = V, .ffmpegFilters = "histeq", .compile = histeq},
    {.name = "W3F Deinterlacing Filter", .stream = V, .ffmpegFilters = "w3fdif", .compile = w3fdif},
    {.name = "Vignette", .stream = V, .ffmpegFilters = "vignette", .compile = vignette},
    {.name = "Set PTS", .stream = V, .ffmpegFilters = "setpts", .compile = setPts},
    {.name = "Fieldorder", .stream = V, .ffmpegFilters = "fieldorder", .compile = fieldorder},
    {.name = "FramePack (3D)", .stream = V, .ffmpegFilters = "scale framepack", .compile = framePack},
    {.name = "Background Blur", .stream = V, .ffmpegFilters = "scale boxblur overlay setsar crop", .compile = backgroundBlur},
    {.name = "Convert Stereo 3D", .stream = V, .ffmpegFilters = "stereo3d", .compile = stereo3d},
    {.name = "Delogo", .stream = V, .ffmpegFilters = "delogo", .compile = delogo},
    {.name = "Color EQ Adjustment", .stream = V, .ffmpegFilters = "eq", .compile = colorEq},
    {.name = "Smart Blur", .stream = V, .ffmpegFilters = "smartblur", .compile = smartBlur},
    {.name = "Video Stabilization", .stream = V, .ffmpegFilters = "vidstabtransform", .compile = vidStab},
    {.name = "HQ magnification/scaling", .stream = V, .ffmpegFilters = "hqx", .compile = hqx},
    {.name = "Time Cutter", .stream = V, .ffmpegFilters = "", .compile = timeCutter},
    {.name = "Deshake", .stream = V, .ffmpegFilters = "deshake", .compile = deshake},
    {.name = "Frame Rate (by Interpolating)", .stream = V, .ffmpegFilters = "framerate", .compile = framerate},
    {.name = "Framestep", .stream = V, .ffmpegFilters = "framestep", .compile = framestep},
    {.name = "LUT 3D", .stream = V, .ffmpegFilters = "lut3d", .compile = lut3d},
    {.name = "Ad.Temp.Averaging Denoiser", .stream = V, .ffmpegFilters = "atadenoise", .compile = atadenoise},
    {.name = "Gradfun", .stream = V, .ffmpegFilters = "gradfun", .compile = gradfun},
    {.name = "Set SAR", .stream = V, .ffmpegFilters = "setsar", .compile = setSar},
    {.name = "Set DAR", .stream = V, .ffmpegFilters = "setdar", .compile = setDar},
    {.name = "Detelecine", .stream = V, .ffmpegFilters = "detelecine", .compile = detelecine},
    {.name = "Video Reverse", .stream = V, .ffmpegFilters = "reverse", .compile = videoReverse},

    // ---- audio kinds ----
    {.name = "Audio Tempo", .stream = A, .ffmpegFilters = "atempo", .compile = tempo},
    {.name = "Earwax", .stream = A, .ffmpegFilters = "earwax", .compile = earwax},
    {.name = "Audio Fade-In Fade-Out", .stream = A, .ffmpegFilters = "afade", .compile = fades},
    {.name = "Adjust Volume", .stream = A, .ffmpegFilters = "volume", .compile = volume},
    {.name = "Bauer stereo to binaural", .stream = A, .ffmpegFilters = "bs2b", .compile = binaural},
    {.name = "Dynamic Normalizer", .stream = A, .ffmpegFilters = "dynaudnorm", .compile = normalizer},
    {.name = "Resample", .stream = A, .ffmpegFilters = "aresample", .compile = resample},
    {.name = "Channel Mapping", .stream = A, .ffmpegFilters = "channelmap", .compile = channelMapping},
    {.name = "Audio Reverse", .stream = A, .ffmpegFilters = "areverse", .compile = audioReverse},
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
