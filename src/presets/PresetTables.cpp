#include "presets/PresetTables.h"

#include "platform/ShellPath.h"
#include "presets/PresetMain.h"
#include "text/Translations.h"

#include <QDir>

#include <cmath>
#include <limits>

namespace PresetTables {

qint64 number(const QString &value)
{
    const double v = std::trunc(Val(value));
    if (std::isnan(v))
        return 0;
    // Doubles just below 2^63 are still out of range once converted.
    constexpr double kLimit = 9223372036854774784.0;
    if (v >= kLimit)
        return std::numeric_limits<qint64>::max();
    if (v <= -kLimit)
        return std::numeric_limits<qint64>::min();
    return qint64(v);
}

std::optional<QString> cut(const QString &text, const QString &key)
{
    const qsizetype p = KeyLineText::keyPosition(text, key);
    if (p < 0)
        return std::nullopt;
    const qsizetype start = p + key.size();
    const qsizetype end = text.indexOf(u'<', start);
    if (end < 0)
        return QString();
    return text.mid(start, end - start);
}

FileRef fileFromShellPath(const QString &shellForm)
{
    const CommandWords w = splitCommandWords(shellForm);
    if (!w.ok || w.words.size() != 1 || !w.env.isEmpty() || !QDir::isAbsolutePath(w.words.first()))
        return nullptr;
    return makeFileRef(w.words.first());
}

QString readRuleValue(KeyRule rule, Read read, const QString &value)
{
    switch (rule) {
    case KeyRule::OriginalAsText:
        if (value.compare(QLatin1String("Original"), Qt::CaseInsensitive) == 0)
            return Translations::Resolution_Original();
        break;
    case KeyRule::OriginalAsZero:
        if (value == QLatin1String("0"))
            return Translations::Resolution_Original();
        break;
    default:
        break;
    }
    if (read == Read::CutEmptyIsDefault && value.isEmpty())
        return Translations::Option_Default();
    return value;
}

QString writeRuleValue(KeyRule rule, const QString &value)
{
    const bool isOriginal = value.compare(Translations::Resolution_Original(), Qt::CaseInsensitive) == 0;
    switch (rule) {
    case KeyRule::OriginalAsText:
        return isOriginal ? QStringLiteral("Original") : value;
    case KeyRule::OriginalAsZero:
        return value.isEmpty() || isOriginal ? QStringLiteral("0") : value;
    default:
        return value;
    }
}

const std::vector<MainRow> &mainRows()
{
    using S = MainRow::Source;
    using B = batchObject;
    static const std::vector<MainRow> rows{
        {"EncodePreset", S::Item, &B::EncodePreset},
        {"EncodePresetName", S::Item, &B::EncodePresetName},
        {"EncodePresetMenuCheckedNumber", S::Fixed, &B::EncodePresetMenuCheckedNumber, -1},
        {"EncodePresetSubCheckedNumber1", S::Fixed, &B::EncodePresetSubCheckedNumber1, -1},
        {"EncodePresetSubCheckedNumber2", S::Fixed, &B::EncodePresetSubCheckedNumber2, -1},
        {"EncodePresetSubCheckedNumber3", S::Fixed, &B::EncodePresetSubCheckedNumber3, 0},
        {"EncodeContainer", S::Item, &B::EncodeContainer},
        {"FileExtension", S::Item, &B::EncodeFileExtension},
        {"XPassEncoding", S::General},
        {"WriteMoovAtom", S::General},
        {"WriteSeparateMoov", S::General},
        {"Disablechpl", S::General},
        {"AddRTP", S::General},
        {"MetadataRotate", S::General},
        {"ForceKeyFramesChapter", S::General},
        {"AllwayAllStream", S::General},
        {"CopyAllDataStreams", S::General},
        {"FinishShortestStream", S::General},
        {"GeneralVideoFOURCC", S::General},
        {"GeneralVideoBrand", S::General},
        {"GeneralVideoTargetFileSize", S::General},
        {"GeneralVideoTargetType", S::General},
        {"VideoUserDecodeOptions", S::General},
        {"VideoUserEncodeOptions", S::General},
        {"AudioSyncType", S::Item, &B::EncodeAudioSyncType},
        {"VideoH264Bitstream", S::General},
        {"AudioNormalisation", S::Item, &B::EncodeAudioNormalisation},
        {"AudioNormalisationTreshold", S::Item, &B::EncodeAudioNormalisationTreshold},
        {"AudioSplitChannels", S::Item, &B::EncodeAudioSplitChannels},
        {"GeneralVideoProbeSize", S::General},
        {"MetadataCount", S::MetadataCount},
        {"AllwaySetEncodeandTagDate", S::General},
    };
    return rows;
}

} // namespace PresetTables
