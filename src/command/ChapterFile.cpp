#include "command/ChapterFile.h"

#include "platform/Framework.h"

#include <QFile>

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
    const QString text = QString::fromUtf8(file.readAll());
    QString timebase = QStringLiteral("1/1");
    for (const QString &line : SplitLines(text)) {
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

} // namespace ChapterFile
