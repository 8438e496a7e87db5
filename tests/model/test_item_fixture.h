#pragma once
#include "TestItems.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "model/ItemCopies.h"

#include <gtest/gtest.h>

#include <QString>

#include <map>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// Records are marked through their field tables, so the tests keep working as
// records gain fields.
template <class R>
const FieldDef<R> *firstFieldOf(FieldKind kind)
{
    for (const auto &f : R::fields())
        if (f.kind == kind)
            return &f;
    return nullptr;
}

// A record with no text field carries its tag as a number in its first integer
// field; this maps the numbers back.
inline std::map<qint64, QString> &numberTags()
{
    static std::map<qint64, QString> tags;
    return tags;
}

template <class R>
std::shared_ptr<R> tagged(const QString &tag)
{
    auto r = std::make_shared<R>();
    if (const auto *f = firstFieldOf<R>(FieldKind::Text)) {
        setFieldValue(*r, *f, tag);
    } else if (const auto *n = firstFieldOf<R>(FieldKind::Integer)) {
        const qint64 id = 900000 + qint64(numberTags().size());
        numberTags()[id] = tag;
        setFieldValue(*r, *n, id);
    } else {
        ADD_FAILURE() << "record without a text or integer field";
    }
    return r;
}

template <class R>
QString tagOf(const std::shared_ptr<R> &r)
{
    if (!r)
        return QStringLiteral("<null>");
    if (const auto *f = firstFieldOf<R>(FieldKind::Text))
        return fieldValue(*r, *f).toString();
    if (const auto *n = firstFieldOf<R>(FieldKind::Integer)) {
        auto it = numberTags().find(fieldValue(*r, *n).toLongLong());
        if (it != numberTags().end())
            return it->second;
    }
    return QStringLiteral("<untagged>");
}

template <class R>
QStringList tagsOf(const QList<std::shared_ptr<R>> &array)
{
    QStringList out;
    for (const auto &r : array)
        out << tagOf(r);
    return out;
}

// Fills an array with n records tagged prefix0, prefix1, ...
template <class R>
void fill(QList<std::shared_ptr<R>> &array, int n, const QString &prefix)
{
    array.clear();
    for (int i = 0; i < n; ++i)
        array.append(tagged<R>(prefix + QString::number(i)));
}

// An item as the add-files routine leaves it: one general and one advanced record.
inline std::shared_ptr<batchObject> listItem(const QString &prefix)
{
    auto item = TestItems::item();
    item->EncodeGeneralObject.append(tagged<GeneralObject>(prefix + "g"));
    item->EncodeAdvancedObject.append(tagged<AdvancedObject>(prefix + "adv"));
    return item;
}

// The record arrays whose placing the copy tests walk through.
enum class Arr { Video, Audio, Filter, Subtitle, Metadata, Chapters };

template <class Fn>
void withArray(Arr a, Fn &&fn)
{
    switch (a) {
    case Arr::Video: return fn(&batchObject::EncodeVideoStreamsObjects);
    case Arr::Audio: return fn(&batchObject::EncodeAudioStreamsObjects);
    case Arr::Filter: return fn(&batchObject::EncodeFilterObjects);
    case Arr::Subtitle: return fn(&batchObject::EncodeSubtitleObjects);
    case Arr::Metadata: return fn(&batchObject::EncodeMetadataObjects);
    case Arr::Chapters: return fn(&batchObject::EncodeChaptersObjects);
    }
}

// No record object appears in both arrays.
template <class R>
bool sharesNoRecord(const QList<std::shared_ptr<R>> &a, const QList<std::shared_ptr<R>> &b)
{
    for (const auto &x : a)
        for (const auto &y : b)
            if (x == y)
                return false;
    return true;
}

struct PlacingCase
{
    const char *name;
    Arr array;
    int fromCount; // records tagged f0, f1, ... on the side copied from
    int toCount;   // records tagged t0, t1, ... on the side copied to
    QStringList expected;
};

inline void PrintTo(const PlacingCase &c, std::ostream *os) { *os << c.name; }

// Gives every settings field of the item a value that differs per field and seed.
inline void setSettings(batchObject &item, int seed)
{
    int i = 0;
    for (const auto &f : Functions::settingsFields()) {
        std::visit(
            [&](auto member) {
                using V = std::decay_t<decltype(item.*member)>;
                if constexpr (std::is_same_v<V, QString>)
                    item.*member = QStringLiteral("v%1-%2").arg(seed).arg(i);
                else if constexpr (std::is_same_v<V, bool>)
                    item.*member = seed % 2 == 1;
                else
                    item.*member = seed * 100 + i;
            },
            f.member);
        ++i;
    }
}

inline QStringList settingsOf(const batchObject &item)
{
    QStringList out;
    for (const auto &f : Functions::settingsFields())
        std::visit([&](auto member) { out << QVariant::fromValue(item.*member).toString(); }, f.member);
    return out;
}

// Puts the global state the tests touch back to its starting values.
class ModelTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Properties::batchList.clear();
        Properties::DefaultBatchSettings.reset();
        Properties::selectedBatch = -1;
        Properties::selectedAudioStream = 0;
        Properties::selectedFilterStream = 0;
        Properties::selectedSubtitleStream = 0;
        Properties::CopyPasteBuffer = -1;
        Properties::isAnimating = false;
        Properties::isAnimating1 = false;
        Properties::inspring = 0;
    }
};
