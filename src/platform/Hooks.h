#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <source_location>
#include <type_traits>
#include <utility>
#include <vector>

// Hook tables: entries (std::function) that one part of the program calls and
// the part owning the routine fills at start-up. An empty entry does nothing
// (call gives the result type's empty value), so every part also runs on its
// own and tests put stand-ins in. Each entry lives in one table and is filled
// in one place; check() finds an entry filled from two places.
namespace Hooks {

// Records that the entry at address was filled from where (file and line).
void noteFill(const void *address, const std::source_location &where);

// Fills an entry with routine unless it holds one already (a test's stand-in,
// or the same place run again, is kept).
template <class Sig, class G>
void fill(std::function<Sig> &entry, G &&routine, const std::source_location where = std::source_location::current())
{
    noteFill(&entry, where);
    if (!entry)
        entry = std::forward<G>(routine);
}

// Calls an entry when it is filled; otherwise gives the result type's empty value.
template <class R, class... Params, class... Args>
R call(const std::function<R(Params...)> &entry, Args &&...args)
{
    if (entry)
        return entry(std::forward<Args>(args)...);
    if constexpr (!std::is_void_v<R>)
        return R{};
}

// One entry of a table, seen without its signature.
struct Entry
{
    QString name;
    void *address = nullptr;
    bool (*filled)(const void *) = nullptr;
    void (*clear)(void *) = nullptr;
};

template <class Sig>
Entry entry(const char *name, std::function<Sig> &f)
{
    QString shown = QString::fromLatin1(name);
    // "h.redrawBatchList" and "AppHooks::AddFiles" show as the entry's own name.
    shown = shown.mid(qMax(shown.lastIndexOf(u'.'), shown.lastIndexOf(u':')) + 1);
    return {shown, &f, [](const void *p) { return bool(*static_cast<const std::function<Sig> *>(p)); },
            [](void *p) { *static_cast<std::function<Sig> *>(p) = nullptr; }};
}

struct Table
{
    QString name;
    std::vector<Entry> entries;
};

// The table of a struct whose members are all entries; the entries given must
// be all of them (checked by size).
template <class Struct, std::size_t N>
Table structTable(const QString &name, const std::array<Entry, N> &entries)
{
    static_assert(N * sizeof(std::function<void()>) == sizeof(Struct), "every entry of the struct is listed");
    return {name, {entries.begin(), entries.end()}};
}

// Empties every entry of the table (tests).
void clear(const Table &table);

struct Check
{
    QStringList filledTwice; // "Table::entry (file:line, file:line)"
    QStringList empty;       // "Table::entry"
};

// The entries of these tables that were filled from more than one place, and
// those that are empty now.
Check check(const QList<Table> &tables);

} // namespace Hooks

// A table row for the entry the expression names: MORVANE_HOOK(h.redrawBatchList).
#define MORVANE_HOOK(entryExpression) ::Hooks::entry(#entryExpression, entryExpression)
