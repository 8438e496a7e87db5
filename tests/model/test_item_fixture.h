#pragma once
#include "model/Properties.h"
#include "model/batchObject.h"

#include <gtest/gtest.h>

#include <QString>

// Marks a record through the first text field of its table, so the tests keep
// working as records gain fields.
template <class R>
const FieldDef<R> *firstTextField()
{
    for (const auto &f : R::fields())
        if (f.kind == FieldKind::Text)
            return &f;
    return nullptr;
}

template <class R>
std::shared_ptr<R> tagged(const QString &tag)
{
    auto r = std::make_shared<R>();
    const auto *f = firstTextField<R>();
    if (f)
        setFieldValue(*r, *f, tag);
    else
        ADD_FAILURE() << "record without a text field";
    return r;
}

template <class R>
QString tagOf(const std::shared_ptr<R> &r)
{
    const auto *f = firstTextField<R>();
    return (r && f) ? fieldValue(*r, *f).toString() : QStringLiteral("<null>");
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
    auto item = std::make_shared<batchObject>();
    item->EncodeGeneralObject.append(tagged<GeneralObject>(prefix + "g"));
    item->EncodeAdvancedObject.append(tagged<AdvancedObject>(prefix + "adv"));
    return item;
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
