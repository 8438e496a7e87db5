#include "model/AdvancedDefaults.h"

#include "model/Records.h"

#include <QVariant>

namespace AdvancedDefaults {

namespace {

struct Initial
{
    const char *field;
    QVariant value;
};

// The pages' sliders and popups where they start; where a page shows no
// state of its own, the encoder's own default, so nothing is asked of ffmpeg.
const Initial kInitial[] = {
    {"EncodeOption_Qmin", 3},
    {"EncodeOption_Qmax", 52},
    {"EncodeOption_KeepQuantizerBetween", 0.5},
    {"EncodeOption_Qcompress", 0.6},
    {"EncodeOption_QDiff", 3.0},
    {"EncodeOption_PIQFactor", 80},
    {"EncodeOption_SCThreshold", -1},
    {"EncodeOption_GOPSize", QStringLiteral("Auto")},
    {"EncodeOption_RCLookAhead", QStringLiteral("Auto")},
    {"EncodeOption_264AQStrength", 100},
    {"EncodeOption_264DeblockAlpha", 6},
    {"EncodeOption_264DeblockBeta", 6},
    {"EncodeOption_264WeightedBframes", true},
    {"EncodeOption_264HighTransform", true},
    {"EncodeOption_264FastPskip", true},
    {"EncodeOption_PsyStrength", 100},
    {"EncodeOption_264DeadzoneInter", 21},
    {"EncodeOption_264DeadzoneIntra", 11},
    {"EncodeOption_265ME", 1},
    {"EncodeOption_265AQStrength", 100},
    {"EncodeOption_265SUBME", 2},
    {"EncodeOption_265EMRange", 57},
    {"EncodeOption_265maxmerge", 1},
    {"EncodeOption_265maxref", 2},
    {"EncodeOption_265LimitRefs", 3},
    {"EncodeOption_265psyrd", 200},
    {"EncodeOption_265DeblocktC", 6},
    {"EncodeOption_265DeblockBeta", 6},
    {"EncodeOption_VP8Speed", 3},
    {"EncodeOption_VP8strength", 3},
    {"EncodeOption_VP8LagFrames", 16},
    {"EncodeOption_VP8maxintrarate", -1},
    {"EncodeOption_GIFLoops", QStringLiteral("Indefinitely")},
    {"EncodeOption_GIFLoopDelay", QStringLiteral("No delay")},
    {"EncodeOption_SegmentTime", QStringLiteral("2")},
    {"EncodeOption_TimeCodeStart", QStringLiteral("09:57:00:00")},
};

} // namespace

void apply(AdvancedObject &record)
{
    for (const Initial &initial : kInitial) {
        const FieldDef<AdvancedObject> *field = findField<AdvancedObject>(QString::fromLatin1(initial.field));
        Q_ASSERT(field);
        if (field)
            setFieldValue(record, *field, initial.value);
    }
}

} // namespace AdvancedDefaults
