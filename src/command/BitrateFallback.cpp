#include "platform/Framework.h"
#include "services/Conversions.h"

// Stand-in until the shared conversions land; the real definition replaces it.
namespace Functions {
__attribute__((weak)) double setBitratewithBPP(const QString &sizeText, const QString &fpsText, qint64 qualityLevel)
{
    static const double factors[] = {0, 0, 0.04, 0.08, 0.16, 0.35, 0.5, 1.0};
    const qsizetype x = sizeText.indexOf(QLatin1Char('x'));
    if (x < 0 || qualityLevel < 0 || qualityLevel > 7)
        return 0;
    const qint64 pixels = qint64(Val(sizeText.left(x))) * qint64(Val(sizeText.mid(x + 1))) * qint64(Val(fpsText));
    return double(pixels) * factors[qualityLevel] / 1000;
}
} // namespace Functions
