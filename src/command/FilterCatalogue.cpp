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
    {.name = "Set SAR", .stream = V, .ffmpegFilters = "setsar", .compile = setSar},
    {.name = "Set DAR", .stream = V, .ffmpegFilters = "setdar", .compile = setDar},
    {.name = "HQ magnification/scaling", .stream = V, .ffmpegFilters = "hqx", .compile = hqx},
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

void FilterBuild::append(const QString &filterText)
{
    if (!chain.isEmpty())
        chain += u',';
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
    const QStringList used = filterNamesIn(build.kindText);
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
