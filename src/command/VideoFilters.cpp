#include "command/EncodeFunctions.h"
#include "command/FilterCatalogue.h"
#include "command/VideoFilterKinds.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Framework.h"
#include "platform/ShellPath.h"

namespace EncodeFunctions {

namespace {

// "SAR 16:15 DAR 4:3" -> 16/15; 1 without "SAR"; a zero denominator gives a
// non-finite ratio, which no kind's range test accepts.
double sourceSampleAspect(const QString &sarDar)
{
    if (!sarDar.contains(QStringLiteral("SAR"), Qt::CaseInsensitive))
        return 1.0;
    const QString rest = sarDar.mid(3).trimmed();
    const qsizetype blank = rest.indexOf(u' ');
    const QString cut = blank < 0 ? QString() : rest.left(blank + 1);
    const qsizetype colon = cut.indexOf(u':');
    const double num = colon < 0 ? 0.0 : Val(cut.left(colon));
    const double den = colon < 0 ? 0.0 : Val(cut.mid(colon + 1));
    return num / den;
}

// The chain as one word of the command string. The crop placeholder stays
// as it is: the worker finds it by its text and puts the detected crop there.
QString videoChainWord(const QString &chain)
{
    static const QString placeholder = QStringLiteral("***detectedcropsize***");
    return shellPath(chain).replace(shellPath(placeholder), placeholder);
}

// The "Visualize Motion Vectors" rows as codecview's vector kinds; the decoder
// exports them (" -flags2 +export_mvs" among the decoder options).
const char *motionVectorKind(const batchObject &item)
{
    static const char *const kinds[] = {"pf", "bf", "bb"};
    if (item.EncodeAdvancedObject.isEmpty() || !item.EncodeAdvancedObject.at(0)
        || item.EncodeVideoStreamsObjects.isEmpty())
        return nullptr;
    const qint64 row = item.EncodeAdvancedObject.at(0)->EncodeOption_VisMotionVectors;
    return row >= 1 && row <= 3 ? kinds[row - 1] : nullptr;
}

} // namespace

QString compileVideoFilterOptions(qint64 index)
{
    addLaterText.clear();
    const std::shared_ptr<batchObject> item = Properties::batchList.at(index);
    FilterCatalogue::FilterBuild build;
    build.index = index;
    build.item = item.get();
    build.stream = FilterCatalogue::Stream::Video;
    build.sourceSar = sourceSampleAspect(item->VideoSARDAR);
    for (qsizetype pass = 0; pass < item->EncodeFilterObjects.size(); ++pass) {
        const FilterRef record = item->EncodeFilterObjects.at(pass);
        if (record)
            FilterCatalogue::compileRecord(build, *record);
    }
    if (const char *kind = motionVectorKind(*item)) {
        if (isVideoPassthru)
            refuseBuild(QStringLiteral("\"Visualize Motion Vectors\" draws on video that is encoded, not on a "
                                       "copied stream. Choose a video codec; no command was built."));
        else if (!build.complex.isEmpty())
            refuseBuild(QStringLiteral("\"Visualize Motion Vectors\" cannot be drawn together with a filter that "
                                       "builds a filter graph; no command was built."));
        else
            build.chain = QStringLiteral("codecview=mv=") + QLatin1String(kind)
                + (build.chain.isEmpty() ? QString() : u',' + build.chain);
    }
    if (!build.complex.isEmpty())
        return build.complex;
    if (build.chain.isEmpty())
        return {};
    return QStringLiteral(" -vf ") + videoChainWord(build.chain);
}

} // namespace EncodeFunctions
