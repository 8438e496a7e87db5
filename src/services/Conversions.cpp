#include "services/Conversions.h"

#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/FolderItem.h"
#include "platform/Framework.h"
#include "platform/SpecialFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// The characters before a 1-based position; nothing when the separator is absent.
QString before(const QString &text, int position)
{
    return position > 0 ? Left(text, position - 1) : QString();
}

// A timebase "num/den" counts by its denominator only.
double timebaseDenominator(const QString &timebase)
{
    const int slash = InStr(timebase, QStringLiteral("/"));
    return Val(slash > 0 ? Mid(timebase, slash + 1) : timebase);
}

QString twoDigits(qint64 value) { return Format(double(value), QStringLiteral("00")); }

} // namespace

namespace Functions {

qint64 TimeToSeconds(const QString &durationText)
{
    const int colon = InStr(durationText, QStringLiteral(":"));
    const double hours = Val(before(durationText, colon));
    const double minutes = Val(Mid(durationText, colon + 1, 2));
    const double seconds = Val(Right(durationText, 5));
    return truncTo<qint64>(hours * 3600 + minutes * 60 + seconds);
}

qint64 TimeToSecondsZONDERFRAME(const QString &clockText)
{
    const QString t = clockText.trimmed();
    const double hours = Val(Mid(t, 1, 2));
    const double minutes = Val(Mid(t, 4, 2));
    const double seconds = Val(Mid(t, 7, 2));
    return truncTo<qint64>(hours * 3600 + minutes * 60 + seconds);
}

QString SecondstoTimeCut(double seconds)
{
    // Beyond the 32-bit range the fields would stop adding up; keep to it.
    seconds = std::isnan(seconds) ? 0 : qBound(-2147483647.0, seconds, 2147483647.0);
    const qint32 h = truncTo<qint32>(seconds) / 3600;
    double rest = seconds - double(h) * 3600;
    const qint32 m = truncTo<qint32>(rest) / 60;
    rest -= double(m) * 60;
    const qint32 s = truncTo<qint32>(rest);
    return twoDigits(h) + QLatin1Char(':') + twoDigits(m) + QLatin1Char(':') + twoDigits(s);
}

QString SecondsToTimeChapters(qint64 ticks, const QString &timebase)
{
    const double d = timebaseDenominator(timebase);
    // A zero denominator has no time scale: show the start rather than fail.
    const qint64 ms = d == 0 ? 0 : truncTo<qint64>(double(ticks) / (d / 1000));
    const qint64 h = truncTo<qint64>(double(ms) / 3600000);
    qint64 rest = ms - h * 3600000;
    const qint64 m = truncTo<qint64>(double(rest) / 60000);
    rest -= m * 60000;
    const qint64 s = truncTo<qint64>(double(rest) / 1000);
    const qint64 f = rest - s * 1000;
    return twoDigits(h) + QLatin1Char(':') + twoDigits(m) + QLatin1Char(':') + twoDigits(s)
           + QLatin1Char('.') + Format(double(f), QStringLiteral("000"));
}

QString TimeToSecondsChapters(const QString &chapterTime, const QString &timebase)
{
    const double den = timebaseDenominator(timebase);
    const double d = double(truncTo<quint64>(den)); // unsigned: a negative one counts as 0
    // Split at ":" and ".", not read at fixed places: 100 hours and more have
    // a third hour digit and still come back.
    const QStringList fields = chapterTime.split(QLatin1Char(':'));
    const QString clock = fields.value(2);
    const qsizetype dot = clock.indexOf(QLatin1Char('.'));
    const double hours = Val(fields.value(0));
    const double minutes = Val(fields.value(1));
    const double seconds = Val(dot < 0 ? clock : clock.left(dot));
    const double millis = dot < 0 ? 0 : Val(clock.mid(dot + 1, 3));

    quint64 r = truncTo<quint64>(d * (hours * 3600));
    r = truncTo<quint64>(double(r) + d * (minutes * 60));
    r = truncTo<quint64>(double(r) + d * seconds);
    r = truncTo<quint64>(double(r) + d * millis / 1000);
    // A 1/3600 s nudge keeps the way back on the same millisecond.
    return QString::number(truncTo<quint64>(double(r) + d / 3600));
}

double setBitratewithBPP(const QString &sizeText, const QString &fpsText, qint64 qualityLevel)
{
    const int x = InStr(sizeText, QStringLiteral("x"));
    const qint64 width = truncTo<qint64>(Val(before(sizeText, x)));
    const qint64 height = truncTo<qint64>(Val(Mid(sizeText, x + 1)));
    const qint64 fps = truncTo<qint64>(Val(fpsText));

    double factor = 0;
    switch (qualityLevel) {
    case 2: factor = 0.04; break;
    case 3: factor = 0.08; break;
    case 4: factor = 0.16; break;
    case 5: factor = 0.35; break;
    case 6: factor = 0.5; break;
    case 7: factor = 1.0; break;
    default: break;
    }
    return double(width * height * fps) * factor / 1000;
}

void removeChapterTempFile(qint64 index)
{
    if (index < 0 || index >= Properties::batchList.size())
        return;
    const auto &item = Properties::batchList.at(index);
    if (!item || !item->sourcePath)
        return;
    if (SpecialFolders::privateTemporary().isEmpty())
        return;
    // missing or undeletable: nothing to do
    QFile::remove(EncodeFunctions::chapterMetadataFile(*item)->nativePath());
    QDir().rmdir(EncodeFunctions::chapterMetadataFolder(*item));
}

} // namespace Functions

namespace Functions {

QString watchLogHeader(const QString &path)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(now.time(), QLocale::ShortFormat) + QStringLiteral("  -  ") + path;
}

} // namespace Functions
