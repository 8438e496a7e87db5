#pragma once
#include "platform/FolderItem.h"

#include <QString>
#include <QStringView>
#include <QVariant>

#include <variant>
#include <vector>

// Each setting record is described once as a list of fields (name, kind, initial
// value, preset key). The list declares the members and gives readers, writers,
// loaders and copies one table to walk.
enum class FieldKind { Text, Integer, Boolean, Double, Color, File };

using Color24 = qint64; // 24-bit RGB, white 16777215, black 0
inline constexpr Color24 kColorWhite = 16777215;
inline constexpr Color24 kColorBlack = 0;

// How a preset writes a key beyond its plain value (Booleans as 1/0 and files in
// shell form follow from the kind).
enum class KeyRule {
    Plain,
    OriginalAsText, // the localised "Original" row is written as "Original"
    OriginalAsZero, // the localised "Original" row is written as 0
    OnlyWhenSet,    // a file key is left out when there is no file
    RgbTriple,      // a colour is written as key+"Red", key+"Green", key+"Blue"
    NativePath,     // a file written as its native path, and left out when there is none
    EmptyAsDefault, // an empty text is written as the localised "Default"
};

namespace FieldCType {
using Text = QString;
using Integer = qint64;
using Boolean = bool;
using Double = double;
using Color = Color24;
using File = FileRef;
}

template <class R>
struct FieldDef
{
    const char *name;
    FieldKind kind;
    const char *presetKey; // nullptr: not saved in presets
    std::variant<QString R::*, qint64 R::*, bool R::*, double R::*, FileRef R::*> member;
    KeyRule keyRule;
};

template <class R>
using FieldList = std::vector<FieldDef<R>>;

// List rows are F(kind, name, initial, presetKey) with an optional fifth
// argument, the KeyRule.
// Declares a record's members from its list.
#define MORVANE_FIELD_MEMBER(kind, name, init, key, ...) FieldCType::kind name = init;
// One table row from its list.
#define MORVANE_FIELD_ROW(kind, name, init, key, ...) \
    FieldDef<Self>{#name, FieldKind::kind, key, &Self::name, KeyRule{__VA_ARGS__}},

// Declares a record class from its field list macro. INDEXED: whether its preset
// keys carry the record's index in its array.
#define MORVANE_RECORD(Class, LIST, INDEXED)                             \
    class Class                                                           \
    {                                                                     \
    public:                                                               \
        using Self = Class;                                               \
        static constexpr bool kIndexedKeys = INDEXED;                     \
        LIST(MORVANE_FIELD_MEMBER)                                        \
        static const FieldList<Class> &fields()                           \
        {                                                                 \
            static const FieldList<Class> table{LIST(MORVANE_FIELD_ROW)}; \
            return table;                                                 \
        }                                                                 \
    };

// Generic access through the table.
template <class R>
const FieldDef<R> *findField(QStringView name)
{
    for (const auto &f : R::fields())
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

template <class R>
QVariant fieldValue(const R &record, const FieldDef<R> &field)
{
    return std::visit(
        [&](auto ptr) -> QVariant {
            const auto &v = record.*ptr;
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, FileRef>)
                return v ? QVariant(v->nativePath()) : QVariant(QString());
            else
                return QVariant::fromValue(v);
        },
        field.member);
}

template <class R>
void setFieldValue(R &record, const FieldDef<R> &field, const QVariant &value)
{
    std::visit(
        [&](auto ptr) {
            auto &v = record.*ptr;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, FileRef>)
                v = makeFileRef(value.toString());
            else if constexpr (std::is_same_v<T, QString>)
                v = value.toString();
            else if constexpr (std::is_same_v<T, bool>)
                v = value.toBool();
            else if constexpr (std::is_same_v<T, double>)
                v = value.toDouble();
            else
                v = value.toLongLong();
        },
        field.member);
}
