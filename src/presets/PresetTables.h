#pragma once
#include "model/Records.h"
#include "platform/Framework.h"
#include "presets/KeyLineText.h"

#include <QString>

#include <QLocale>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

// The keys of each record section of a preset, in file order. Each key names the
// record field whose presetKey it is; the field table gives the kind, the member
// and the key rule, so one list serves the reader and the writer.
namespace PresetTables {

// How the reader takes a value out of the text.
enum class Read {
    Entry,              // up to the next "</"; a missing key stores "", 0 or False
    Cut,                // up to the first "<"; a missing key leaves the field alone
    CutEmptyIsDefault,  // as Cut, and an empty value becomes the localised "Default"
    CutEmptyIsAuto,     // as Cut, and an empty value becomes "Auto"
    CutEmptyIsTimecode, // as Cut, and an empty value becomes the first timecode of the timecode type
    CutAbsentIsDefault, // up to the first "<"; a missing key stores the localised "Default"
    Kept,               // as Entry, but a missing key leaves the field alone; a flag
                        // takes " 1" as True and " 0" as False
    FlagZero,           // a flag that is False only where the key stands with " 0"
};

struct Key
{
    const char *name;
    Read read = Read::Entry;
};

template <class R>
const std::vector<Key> &keysOf();

// Fields a preset carries in the group after the filters section: the sections
// themselves have no line for them. Each is named by its field; extraKeyName
// gives its key.
template <class R>
const std::vector<const char *> &extraFieldsOf()
{
    static const std::vector<const char *> none;
    return none;
}
template <>
const std::vector<const char *> &extraFieldsOf<AdvancedObject>();
template <>
const std::vector<const char *> &extraFieldsOf<FilterObject>();
// "Advanced" + the field's name without "EncodeOption_"; "Filter" + the field's name.
QString extraKeyName(const char *field);

template <>
const std::vector<Key> &keysOf<AdvancedObject>();
template <>
const std::vector<Key> &keysOf<FilterObject>();

template <>
inline const std::vector<Key> &keysOf<VideoObject>()
{
    static const std::vector<Key> keys{
        {"VideoCodec"}, {"Resolution", Read::Cut}, {"ResolutionX"}, {"ResolutionY"},
        {"AspectRatio", Read::Cut}, {"FPS", Read::Cut}, {"PixelFormat", Read::Cut},
        {"VideoBitratePreset"}, {"CRF"}, {"Vsync"}, {"CBRMode"}, {"ForceFrameRate"},
        {"DonotscalResolution"}, {"BitrateManual"}, {"VideoBufsize"}, {"VideoMaxrate"},
        {"VideoRotation"}, {"FPSMode"},
    };
    return keys;
}

template <>
inline const std::vector<Key> &keysOf<AudioObject>()
{
    static const std::vector<Key> keys{
        {"AudioCodec"}, {"SampleRate", Read::Cut}, {"AudioBitrate", Read::Cut},
        {"AudioChannels", Read::Cut}, {"AudioLanguage", Read::CutEmptyIsDefault},
        {"AudioExternalFile", Read::Cut}, {"AudioExternalFileDisplay"}, {"AudioItOffset"},
        {"streamID"}, {"EncodeAudioSaveSeperate"},
    };
    return keys;
}

template <>
inline const std::vector<Key> &keysOf<SubtitleObject>()
{
    static const std::vector<Key> keys{
        {"SubtitleCharsetEncoding"}, {"SubtitleStreamLangauge"}, {"SubtitleHardburningScaler"},
        {"HardburnForceStyle"}, {"HardburningForceBackground"}, {"HardburnForceFont"},
        {"HardburnForceSize"}, {"HardburnForceTransparency"},
    };
    return keys;
}

template <>
inline const std::vector<Key> &keysOf<MetadataObject>()
{
    static const std::vector<Key> keys{
        {"MetadataTitle"}, {"MetadataAlbum"}, {"MetadataAuthor"}, {"MetadataComment"},
        {"MetadataComposer"}, {"MetadataCopyright"}, {"MetadataDate"}, {"MetadataDescription"},
        {"MetadataEpisodeID"}, {"MetadataGenre"}, {"MetadataLanguage"}, {"MetadataServiceName"},
        {"MetadataServiceProvider"}, {"MetadataShow"}, {"MetadataTracknumber"}, {"MetadataCopy"},
        {"MetadataRemove"},
    };
    return keys;
}

template <>
inline const std::vector<Key> &keysOf<ChaptersObject>()
{
    static const std::vector<Key> keys{{"NotCopyChapters"}, {"CreateChapterMarkers"}};
    return keys;
}

// The general record's keys stand in the main section between the item's own
// keys; the main section lists them by name (PresetMain.h).

template <class R>
const FieldDef<R> *fieldByKey(const char *key)
{
    for (const auto &f : R::fields())
        if (f.presetKey && std::strcmp(f.presetKey, key) == 0)
            return &f;
    return nullptr;
}

// The suffix of a record's keys: its index where the record's keys carry one.
template <class R>
QString suffixOf(qsizetype index)
{
    return R::kIndexedKeys ? QString::number(index) : QString();
}

// A number entry: the leading decimal number, truncated toward zero and held
// inside the 64-bit range; 0 for no number.
qint64 number(const QString &value);
// The direct cut: the text after the key up to the first "<"; nullopt when the
// key stands nowhere as a key line, "" when no "<" follows (a truncated file).
std::optional<QString> cut(const KeyLineText::Index &text, const QString &key);
// A path in shell form (as FolderItem::shellPath writes it) back to a file; null
// when the text is not exactly one word naming an absolute path.
FileRef fileFromShellPath(const QString &shellForm);
// A native path back to a file; null unless it is absolute.
FileRef fileFromNativePath(const QString &path);

// Value conversions on reading and writing that follow the key rule.
QString readRuleValue(KeyRule rule, Read read, const QString &value);
QString writeRuleValue(KeyRule rule, const QString &value);

// The first timecode an empty timecode key stands for (by the record's timecode type).
template <class R>
QString firstTimecode(const R &) { return {}; }
QString firstTimecode(const AdvancedObject &record);

// Colours are held as 24-bit RGB and written one line per component.
inline const char *const kRgbSuffixes[] = {"Red", "Green", "Blue"};
inline int rgbShift(int component) { return 16 - 8 * component; }

// One field's key line(s) under `key` + `suffix`.
template <class R>
QString writeNamed(const R &record, const FieldDef<R> &field, const QString &key, const QString &suffix)
{
    const QString name = key + suffix;
    return std::visit(
        [&](auto ptr) -> QString {
            const auto &v = record.*ptr;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>) {
                return KeyLineText::line(name, writeRuleValue(field.keyRule, v));
            } else if constexpr (std::is_same_v<T, bool>) {
                return KeyLineText::flagLine(name, v);
            } else if constexpr (std::is_same_v<T, FileRef>) {
                if (field.keyRule == KeyRule::NativePath)
                    return v ? KeyLineText::line(name, v->nativePath()) : QString();
                return v ? KeyLineText::line(name, v->shellPath()) : KeyLineText::keyOnlyLine(name);
            } else if constexpr (std::is_same_v<T, double>) {
                return KeyLineText::line(name, QString::number(v, 'g', QLocale::FloatingPointShortest));
            } else {
                if (field.keyRule != KeyRule::RgbTriple)
                    return KeyLineText::line(name, qint64(v));
                QString out;
                for (int c = 0; c < 3; ++c)
                    out += KeyLineText::line(key + QLatin1String(kRgbSuffixes[c]) + suffix, (v >> rgbShift(c)) & 255);
                return out;
            }
        },
        field.member);
}

template <class R>
QString writeField(const R &record, const FieldDef<R> &field, const QString &suffix)
{
    return writeNamed(record, field, QLatin1String(field.presetKey), suffix);
}

// Reads one field under `key` + `suffix`.
template <class R>
void readNamed(const KeyLineText::Index &text, R &record, const FieldDef<R> &field, Read read,
               const QString &key, const QString &suffix)
{
    const QString name = key + suffix;
    std::visit(
        [&](auto ptr) {
            auto &v = record.*ptr;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                if (read == Read::FlagZero)
                    v = !text.has(name + QStringLiteral(" 0"));
                else if (text.has(name + QStringLiteral(" 1")))
                    v = true;
                else if (read != Read::Kept || text.has(name + QStringLiteral(" 0")))
                    v = false;
                return;
            } else {
                if constexpr (std::is_same_v<T, qint64>) {
                    if (field.keyRule == KeyRule::RgbTriple) {
                        Color24 rgb = 0;
                        for (int c = 0; c < 3; ++c) {
                            const QString k = key + QLatin1String(kRgbSuffixes[c]) + suffix + u' ';
                            rgb |= std::clamp<qint64>(number(text.value(k)), 0, 255) << rgbShift(c);
                        }
                        v = rgb;
                        return;
                    }
                }
                const QString spaced = name + u' ';
                QString value;
                switch (read) {
                case Read::Entry:
                    value = text.value(spaced);
                    break;
                case Read::Kept:
                    if (!text.has(spaced))
                        return;
                    value = text.value(spaced);
                    break;
                default: {
                    const std::optional<QString> c = cut(text, spaced);
                    if (c)
                        value = *c;
                    else if (read == Read::CutAbsentIsDefault)
                        value = readRuleValue(field.keyRule, Read::CutEmptyIsDefault, QString());
                    else
                        return; // a missing cut key leaves the field as it is
                    break;
                }
                }
                value = readRuleValue(field.keyRule, read, value);
                if (read == Read::CutEmptyIsTimecode && value.isEmpty())
                    value = firstTimecode(record);
                if constexpr (std::is_same_v<T, QString>)
                    v = value;
                else if constexpr (std::is_same_v<T, FileRef>)
                    v = field.keyRule == KeyRule::NativePath ? fileFromNativePath(value) : fileFromShellPath(value);
                else if constexpr (std::is_same_v<T, double>)
                    v = Val(value);
                else
                    v = number(value);
            }
        },
        field.member);
}

template <class R>
void readField(const KeyLineText::Index &text, R &record, const FieldDef<R> &field, Read read, const QString &suffix)
{
    readNamed(text, record, field, read, QLatin1String(field.presetKey), suffix);
}

// A key of a record's table with its field found once.
template <class R>
struct KeyField
{
    const FieldDef<R> *field;
    QString key;
    Read read;
};

// The section's keys in file order.
template <class R>
const std::vector<KeyField<R>> &sectionKeys()
{
    static const std::vector<KeyField<R>> keys = [] {
        std::vector<KeyField<R>> out;
        for (const Key &k : keysOf<R>())
            if (const FieldDef<R> *f = fieldByKey<R>(k.name))
                out.push_back({f, QLatin1String(k.name), k.read});
        return out;
    }();
    return keys;
}

// The record's keys of the group after the filters section.
template <class R>
const std::vector<KeyField<R>> &extraKeys()
{
    static const std::vector<KeyField<R>> keys = [] {
        std::vector<KeyField<R>> out;
        for (const char *name : extraFieldsOf<R>())
            if (const FieldDef<R> *f = findField<R>(QString::fromLatin1(name)))
                out.push_back({f, extraKeyName(name), Read::Kept});
        return out;
    }();
    return keys;
}

template <class R>
QString writeKeys(const R &record, const std::vector<KeyField<R>> &keys, qsizetype index)
{
    QString out;
    const QString suffix = suffixOf<R>(index);
    for (const KeyField<R> &k : keys)
        out += writeNamed(record, *k.field, k.key, suffix);
    return out;
}

// Every key of a record section, in file order.
template <class R>
QString writeRecord(const R &record, qsizetype index)
{
    return writeKeys(record, sectionKeys<R>(), index);
}

// The record's lines of the group after the filters section.
template <class R>
QString writeExtras(const R &record, qsizetype index)
{
    return writeKeys(record, extraKeys<R>(), index);
}

// The section's keys and then those of the group after the filters section.
template <class R>
void readRecord(const KeyLineText::Index &text, R &record, qsizetype index)
{
    const QString suffix = suffixOf<R>(index);
    for (const KeyField<R> &k : sectionKeys<R>())
        readNamed(text, record, *k.field, k.read, k.key, suffix);
    for (const KeyField<R> &k : extraKeys<R>())
        readNamed(text, record, *k.field, k.read, k.key, suffix);
}

} // namespace PresetTables
