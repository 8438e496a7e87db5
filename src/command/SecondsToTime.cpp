#include "command/EncodeFunctions.h"

namespace EncodeFunctions {

QString SecondsToTime(double seconds)
{
    const auto twoDigits = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const qint64 h = qint64(seconds / 3600);
    const double rest = seconds - double(h) * 3600;
    const qint64 m = qint64(rest / 60);
    const qint64 s = qint64(rest - double(m) * 60);
    return twoDigits(h) + QLatin1Char(':') + twoDigits(m) + QLatin1Char(':') + twoDigits(s);
}

} // namespace EncodeFunctions
