#include "command/EncodeFunctions.h"

#include <cmath>

// Stand-ins for section compilers built elsewhere; they add nothing. Remove this
// file once the real compilers are part of the program.
namespace EncodeFunctions {
QString compileVideoOptions(qint64) { return {}; }
QString compileAudioOptions(qint64) { return {}; }
QString compileMetadataOptions(qint64) { return {}; }
QString compileSubtitleOptions(qint64) { return {}; }
QString compileChapter(qint64) { return {}; }

QString SecondsToTime(double seconds)
{
    const qint64 total = static_cast<qint64>(std::trunc(seconds));
    auto two = [](qint64 v) { return QString::number(v).rightJustified(2, u'0'); };
    return two(total / 3600) + u':' + two(total % 3600 / 60) + u':' + two(total % 60);
}
} // namespace EncodeFunctions
