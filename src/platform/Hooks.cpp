#include "platform/Hooks.h"

#include <QHash>
#include <QSet>

namespace Hooks {

namespace {
// Where each entry was filled from, by the entry's address.
QHash<const void *, QSet<QString>> &places()
{
    static QHash<const void *, QSet<QString>> filled;
    return filled;
}
} // namespace

void noteFill(const void *address, const std::source_location &where)
{
    places()[address].insert(QString::fromUtf8(where.file_name()) + u':' + QString::number(where.line()));
}

void clear(const Table &table)
{
    for (const Entry &e : table.entries)
        e.clear(e.address);
}

Check check(const QList<Table> &tables)
{
    Check result;
    for (const Table &table : tables) {
        for (const Entry &e : table.entries) {
            const QString name = table.name + QStringLiteral("::") + e.name;
            const QSet<QString> from = places().value(e.address);
            if (from.size() > 1) {
                QStringList sorted(from.begin(), from.end());
                sorted.sort();
                result.filledTwice << name + QStringLiteral(" (") + sorted.join(QStringLiteral(", ")) + u')';
            }
            if (!e.filled(e.address))
                result.empty << name;
        }
    }
    return result;
}

} // namespace Hooks
