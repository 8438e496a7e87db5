#include "command/VideoFilterKinds.h"

#include "platform/Framework.h"

#include <QRegularExpression>

// Small kinds: aspect, HQ scaling, reverse.
namespace VideoFilterKinds {

namespace {

// A sample or display aspect as ffmpeg's setsar/setdar take it: digits, ".", ":"
// and "/" only; anything else refuses the build instead of reaching the graph.
void aspect(FilterBuild &build, const char *filter, const char *kind, const QString &value)
{
    static const QRegularExpression ratio(QStringLiteral("^[0-9.:/]*$"));
    if (!ratio.match(value).hasMatch()) {
        build.refuse(QStringLiteral("The %1 value \"%2\" is not a ratio such as 16:9; no command was built.")
                         .arg(QLatin1String(kind), value));
        return;
    }
    // Escaped, or ffmpeg reads "16:9" as two options (16, at most 9).
    build.append(QLatin1String(filter) + u'=' + FilterCatalogue::graphValue(value));
}

} // namespace

void setSar(FilterBuild &build, const FilterObject &f) { aspect(build, "setsar", "Set SAR", f.SetSAR); }

void setDar(FilterBuild &build, const FilterObject &f) { aspect(build, "setdar", "Set DAR", f.SetDAR); }

void hqx(FilterBuild &build, const FilterObject &f)
{
    build.append(QStringLiteral("hqx=") + Str(f.hqxScale + 2));
    build.status(QStringLiteral("HQ magnification/scaling"));
}

void videoReverse(FilterBuild &build, const FilterObject &f)
{
    if (f.VideoReverse)
        build.append(QStringLiteral("reverse"));
}

} // namespace VideoFilterKinds
