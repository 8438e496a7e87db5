#pragma once
#include <QStringList>

#include <variant>

// The names of the fields in which two records of one kind differ, through
// the record's field table.
template <class R> QStringList changedFields(const R &a, const R &b)
{
    QStringList changed;
    for (const auto &f : R::fields())
        if (!std::visit([&](auto member) { return a.*member == b.*member; }, f.member))
            changed << QString::fromLatin1(f.name);
    return changed;
}
