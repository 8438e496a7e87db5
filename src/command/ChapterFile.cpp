#include "command/ChapterFile.h"

#include "platform/Framework.h"
#include "platform/Shell.h"
#include "services/Conversions.h"

#include <QFile>
#include <QSaveFile>

#include <cmath>

namespace ChapterFile {

namespace {

// The first "=" that no backslash escapes; -1 when there is none.
qsizetype separator(const QString &line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\\')
            ++i;
        else if (line[i] == u'=')
            return i;
    }
    return -1;
}

qint64 ticks(const QString &value)
{
    const double n = std::trunc(Val(value));
    if (!std::isfinite(n) || std::fabs(n) > 9.2e18)
        return 0;
    return qint64(n);
}

} // namespace

QStringList textLines(const QString &text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            // An escaped character, a line end among them, belongs to the line.
            line += c;
            line += text[++i];
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                line += text[++i];
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            lines << line;
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.isEmpty())
        lines << line;  // the ending of the last line starts no new one
    return lines;
}

QString escape(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'\\' || c == u'=' || c == u';' || c == u'#' || c == u'\n' || c == u'\r')
            out += u'\\';
        out += c;
    }
    return out;
}

QString unescape(const QString &value)
{
    QString plain;
    plain.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size())
            ++i;
        plain += value[i];
    }
    return plain;
}

QList<Chapter> read(const QString &path)
{
    QList<Chapter> chapters;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return chapters;
    const QString all = QString::fromUtf8(file.readAll());
    QString timebase = QStringLiteral("1/1");
    for (const QString &line : textLines(all)) {
        if (line.contains(QLatin1String("[CHAPTER]"), Qt::CaseInsensitive))
            chapters.append(Chapter{});
        if (chapters.isEmpty())
            continue;
        const qsizetype at = separator(line);
        if (at < 0)
            continue;
        const QString key = line.left(at);
        const QString value = unescape(line.mid(at + 1));
        Chapter &c = chapters.last();
        const auto has = [&key](const char *name) { return key.contains(QLatin1String(name), Qt::CaseInsensitive); };
        if (has("TIMEBASE")) {
            timebase = value;
            c.timebase = value;
            c.hasTimebase = true;
        }
        if (has("START")) {
            c.start = ticks(value);
            c.startTimebase = timebase;
            c.hasStart = true;
        }
        if (has("END")) {
            c.end = ticks(value);
            c.endTimebase = timebase;
            c.hasEnd = true;
        }
        if (has("TITLE")) {
            c.title = value;
            c.hasTitle = true;
        }
    }
    return chapters;
}

QString text(const QList<ListRow> &rows)
{
    const QString crlf = QStringLiteral("\r\n");
    QString out = QStringLiteral(";FFMETADATA1") + crlf;
    for (const ListRow &r : rows) {
        out += QStringLiteral("[CHAPTER]") + crlf;
        out += QStringLiteral("TIMEBASE=") + r.timebase + crlf;
        out += QStringLiteral("START=") + Functions::TimeToSecondsChapters(r.start, r.timebase) + crlf;
        out += QStringLiteral("END=") + Functions::TimeToSecondsChapters(r.end, r.timebase) + crlf;
        out += QStringLiteral("title=") + escape(r.title) + crlf;
    }
    return out;
}

bool write(const QString &path, const QList<ListRow> &rows, QString *error)
{
    QSaveFile file(path);
    const QByteArray bytes = text(rows).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool extract(const QString &ffmpeg, const QString &source, const QString &path, int timeoutMs)
{
    if (ffmpeg.isEmpty() || source.isEmpty() || path.isEmpty())
        return false;
    Shell sh;
    const bool ran = sh.Execute(ffmpeg,
                                {QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-i"), source,
                                 QStringLiteral("-f"), QStringLiteral("ffmetadata"), path},
                                timeoutMs);
    return ran && QFile::exists(path);
}

} // namespace ChapterFile
