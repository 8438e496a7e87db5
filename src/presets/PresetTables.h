#pragma once
#include "model/Records.h"
#include "platform/Framework.h"
#include "presets/KeyLineText.h"

#include <QString>

#include <cstring>
#include <optional>
#include <vector>

// The keys of each record section of a preset, in file order. Each key names the
// record field whose presetKey it is; the field table gives the kind, the member
// and the key rule, so one list serves the reader and the writer.
namespace PresetTables {

// How the reader takes a value out of the text.
enum class Read {
    Entry,             // up to the next "</"; a missing key stores "", 0 or False
    Cut,               // up to the first "<"; a missing key leaves the field alone
    CutEmptyIsDefault, // as Cut, and an empty value becomes the localised "Default"
};

struct Key
{
    const char *name;
    Read read = Read::Entry;
};

template <class R>
const std::vector<Key> &keysOf();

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
std::optional<QString> cut(const QString &text, const QString &key);
// A path in shell form (as FolderItem::shellPath writes it) back to a file; null
// when the text is not exactly one word naming an absolute path.
FileRef fileFromShellPath(const QString &shellForm);

// Value conversions on reading and writing that follow the key rule.
QString readRuleValue(KeyRule rule, Read read, const QString &value);
QString writeRuleValue(KeyRule rule, const QString &value);

// One key line of a field.
template <class R>
QString writeField(const R &record, const FieldDef<R> &field, const QString &suffix)
{
    const QString name = QLatin1String(field.presetKey) + suffix;
    return std::visit(
        [&](auto ptr) -> QString {
            const auto &v = record.*ptr;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>)
                return KeyLineText::line(name, writeRuleValue(field.keyRule, v));
            else if constexpr (std::is_same_v<T, bool>)
                return KeyLineText::flagLine(name, v);
            else if constexpr (std::is_same_v<T, FileRef>)
                return v ? KeyLineText::line(name, v->shellPath()) : KeyLineText::keyOnlyLine(name);
            else if constexpr (std::is_same_v<T, double>)
                return KeyLineText::line(name, QString::number(v, 'g', 15));
            else
                return KeyLineText::line(name, qint64(v));
        },
        field.member);
}

// Reads one field from the whole text.
template <class R>
void readField(const QString &text, R &record, const FieldDef<R> &field, Read read, const QString &suffix)
{
    const QString name = QLatin1String(field.presetKey) + suffix;
    std::visit(
        [&](auto ptr) {
            auto &v = record.*ptr;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                v = Functions::getKeyBoolean(text, name + QStringLiteral(" 1"));
                return;
            } else {
                const QString key = name + u' ';
                QString value;
                if (read == Read::Entry) {
                    value = Functions::getKeyString(text, key);
                } else {
                    const std::optional<QString> c = cut(text, key);
                    if (!c)
                        return; // a missing cut key leaves the field as it is
                    value = *c;
                }
                value = readRuleValue(field.keyRule, read, value);
                if constexpr (std::is_same_v<T, QString>)
                    v = value;
                else if constexpr (std::is_same_v<T, FileRef>)
                    v = fileFromShellPath(value);
                else if constexpr (std::is_same_v<T, double>)
                    v = Val(value);
                else
                    v = number(value);
            }
        },
        field.member);
}

// Every key of a record section, in file order.
template <class R>
QString writeRecord(const R &record, qsizetype index)
{
    QString out;
    const QString suffix = suffixOf<R>(index);
    for (const Key &k : keysOf<R>())
        if (const FieldDef<R> *f = fieldByKey<R>(k.name))
            out += writeField(record, *f, suffix);
    return out;
}

template <class R>
void readRecord(const QString &text, R &record, qsizetype index)
{
    const QString suffix = suffixOf<R>(index);
    for (const Key &k : keysOf<R>())
        if (const FieldDef<R> *f = fieldByKey<R>(k.name))
            readField(text, record, *f, k.read, suffix);
}

} // namespace PresetTables
