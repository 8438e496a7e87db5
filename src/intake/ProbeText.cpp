#include "intake/ProbeText.h"

#include "platform/Framework.h"

namespace {
constexpr auto CI = Qt::CaseInsensitive;
const QString kNoCodec = QStringLiteral("No Codec");
const QString kSep = QStringLiteral(", ");

qsizetype find(const QString &text, const QString &what, qsizetype from = 0)
{
    return text.indexOf(what, from, CI);
}

// Start of the comma field around the anchor: just after the nearest ", " that
// ends before the anchor, else the start of the text.
qsizetype fieldStart(const QString &text, qsizetype anchor)
{
    if (anchor < 2)
        return 0;
    const qsizetype p = text.lastIndexOf(kSep, anchor - 2);
    return p < 0 ? 0 : p + 2;
}

// From the field start up to the next ", "; empty when none follows.
QString cutToNext(const QString &text, qsizetype start)
{
    const qsizetype end = text.indexOf(kSep, start);
    return end < 0 ? QString() : text.mid(start, end - start);
}

// The codec of a "Video:" or "Audio:" stream line.
QString codecAfter(const QString &line, const QString &kind)
{
    const qsizetype p = find(line, kind);
    if (p < 0)
        return kNoCodec;
    const qsizetype start = p + kind.size() + 1;
    const qsizetype end = line.indexOf(kSep);
    if (end < start)
        return line.mid(start);
    return line.mid(start, end - start);
}
} // namespace

namespace Functions {

QString getFFmpegVideoStreamID(const QString &line)
{
    const qsizetype p = find(line, QStringLiteral("Stream #"));
    if (p < 0)
        return kNoCodec;
    const qsizetype start = p + 8;
    const qsizetype end = line.indexOf(QStringLiteral(": "), start);
    return end < 0 ? QString() : line.mid(start, end - start);
}

QString getFFmpegVideoCodec(const QString &line) { return codecAfter(line, QStringLiteral("Video:")); }

QString getFFmpegAudioCodec(const QString &line) { return codecAfter(line, QStringLiteral("Audio:")); }

QString getFFmpegVideoPixelFormat(const QString &line)
{
    const qsizetype p = line.indexOf(kSep);
    if (p < 0)
        return {};
    const qsizetype e = line.indexOf(QStringLiteral("), "), p + 1);
    if (e >= 0) {
        const QString candidate = line.mid(p + 1, e - p);
        return candidate.contains(QLatin1Char('x'), CI) ? QStringLiteral("No pixelformat") : candidate;
    }
    const qsizetype f = line.indexOf(kSep, p + 1);
    const QString candidate = f < 0 ? line.mid(p + 1) : line.mid(p + 1, f - p - 1);
    if (!candidate.contains(QLatin1Char('x'), CI) || candidate.contains(QStringLiteral("xy"), CI))
        return candidate;
    return QStringLiteral("No pixelformat");
}

QString getFFmpegVideoResolution(const QString &line)
{
    const qsizetype x = find(line, QStringLiteral("x"));
    QString cut = cutToNext(line, x < 0 ? 0 : fieldStart(line, x));
    const qsizetype bracket = cut.indexOf(QLatin1Char('['));
    if (bracket >= 0)
        cut = cut.left(bracket);
    return cut.trimmed();
}

QString getFFmpegVideoSAR(const QString &line)
{
    const qsizetype p = find(line, QStringLiteral("[sar"));
    if (p >= 0) {
        const qsizetype end = line.indexOf(QLatin1Char(']'));
        return end < p ? QString() : line.mid(p + 1, end - p - 1);
    }
    const qsizetype q = find(line, QStringLiteral(", sar"));
    if (q < 0)
        return {};
    const qsizetype start = q + 2;
    const qsizetype end = line.indexOf(QLatin1Char(','), start);
    return end < 0 ? line.mid(start) : line.mid(start, end - start);
}

QString getFFmpegVideoBitrate(const QString &line)
{
    const qsizetype k = find(line, QStringLiteral("kb/s"));
    if (k < 0)
        return {};
    return Replace(cutToNext(line, fieldStart(line, k)), QStringLiteral("max."), {}).trimmed();
}

QString getFFmpegVideoFPS(const QString &line)
{
    QString word = QStringLiteral("fps");
    qsizetype a = find(line, word);
    if (a < 0) {
        word = QStringLiteral("tbr");
        a = find(line, word);
        if (a < 0)
            return {};
    }
    const QString cut = cutToNext(line, fieldStart(line, a));
    return Replace(cut, word, {}).trimmed() + QStringLiteral(" fps");
}

QString getFFmpegAudioStreamID(const QString &line)
{
    const qsizetype p = find(line, QStringLiteral("Stream #"));
    return p < 0 ? kNoCodec : line.mid(p).trimmed();
}

QString getFFmpegAudioBitrate(const QString &line)
{
    const qsizetype k = find(line, QStringLiteral("kb/s"));
    if (k < 0)
        return {};
    return line.mid(fieldStart(line, k)).trimmed();
}

QString getFFmpegAudioSampelRate(const QString &line)
{
    const qsizetype h = find(line, QStringLiteral("hz"));
    if (h < 0)
        return {};
    const qsizetype start = fieldStart(line, h);
    return (line.mid(start, h - start) + QStringLiteral("HZ")).trimmed();
}

QString getFFmpegAudioChannels(const QString &line)
{
    const qsizetype p = line.indexOf(kSep);
    return (p < 0 ? line : line.left(p)).trimmed();
}

QString getFFmpegSubtitleStream(const QString &line)
{
    return find(line, QStringLiteral("Stream #")) < 0 ? kNoCodec : line;
}

QString getFFmpegSubtitleLanguages(const QString &line)
{
    const qsizetype open = line.indexOf(QLatin1Char('('));
    const qsizetype close = line.indexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return QStringLiteral("(und)");
    return line.mid(open, close - open + 1);
}

QString GetFFmpegFileTime(const QString &line)
{
    const qsizetype p = find(line, QStringLiteral("Duration:"));
    if (p < 0)
        return {};
    QString time = line.mid(p + 10, 11);
    const qsizetype comma = time.indexOf(QLatin1Char(','));
    if (comma >= 0)
        time = time.left(comma);
    return time;
}

QString GetFFmpegTotalBitrate(const QString &line)
{
    if (find(line, QStringLiteral("Duration:")) < 0)
        return {};
    const qsizetype b = find(line, QStringLiteral("bitrate"));
    const qsizetype k = find(line, QStringLiteral("kb/s"));
    if (b < 0 || k < 0 || k + 4 <= b + 8)
        return {};
    return line.mid(b + 8, k + 4 - (b + 8));
}

QString getFFmpegChaptersStreamID(const QString &line)
{
    if (find(line, QStringLiteral("Chapter #")) < 0)
        return QStringLiteral("No Chapters");
    return line.trimmed();
}

QString ConvertToMB(quint64 bytes)
{
    if (bytes == 0)
        return QStringLiteral("0 Bytes");
    struct Unit { double size; const char *name; };
    static const Unit units[] = {
        {1099511627776.0, " TB"}, {1073741824.0, " GB"}, {1048576.0, " MB"}, {1024.0, " KB"}, {1.0, " Bytes"}};
    for (const Unit &u : units) {
        if (double(bytes) >= u.size)
            return Format(double(bytes) / u.size, QStringLiteral("#.00")) + QLatin1String(u.name);
    }
    return QStringLiteral("0 Bytes");
}

} // namespace Functions
