#include "text/Translations.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace Translations {

namespace {

using Table = QHash<QString, QString>;

// Loaded tables by language. Jobs may build command lines off the main
// thread, so the few lookups that reach here share one mutex.
struct State {
    QMutex mutex;
    bool chosen = false;
    QString current;
    QHash<QString, Table> tables;
};

State &state()
{
    static State s;
    return s;
}

QString unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[++i];
        if (next == u'n')
            out += u'\n';
        else if (next == u't')
            out += u'\t';
        else if (next == u'\\')
            out += u'\\';
        else // not an escape: keep both characters
            out.append(c).append(next);
    }
    return out;
}

bool readTable(const QString &path, Table &table)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString content = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(content).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0)
            continue;
        const QString text = unescape(line.mid(tab + 1));
        if (!text.isEmpty()) // an empty translation would blank a label
            table.insert(line.left(tab).toString(), text);
    }
    return true;
}

QString resourcePath(const QString &language)
{
    return QStringLiteral(":/translations/%1.tsv").arg(language);
}

// Caller holds the mutex. A language read once keeps its table for the run,
// so a stored text always compares equal with a fresh one.
const Table &tableLocked(State &s, const QString &language)
{
    auto it = s.tables.find(language);
    if (it == s.tables.end()) {
        Table table;
        readTable(resourcePath(language), table);
        it = s.tables.insert(language, table);
    }
    return *it;
}

// Caller holds the mutex.
bool chooseLocked(State &s, const QString &language)
{
    s.chosen = true;
    if (!language.isEmpty()) {
        s.current = language;
        return !tableLocked(s, language).isEmpty();
    }
    // The user's preferred languages in order, each also by its base name.
    for (const QString &name : QLocale::system().uiLanguages()) {
        QStringList candidates{name};
        const qsizetype dash = name.indexOf(u'-');
        if (dash > 0)
            candidates << name.left(dash);
        for (const QString &candidate : candidates) {
            if (!tableLocked(s, candidate).isEmpty()) {
                s.current = candidate;
                return true;
            }
        }
    }
    s.current = QStringLiteral("en");
    return false;
}

#define MORVANE_TEXT_KEY(name) "Translations." #name
#define MORVANE_TEXT_ROW(name, english) {#name, MORVANE_TEXT_KEY(name), english, &name},
const TextEntry kTable[] = {MORVANE_TRANSLATION_TEXTS(MORVANE_TEXT_ROW)};
#undef MORVANE_TEXT_ROW

} // namespace

#define MORVANE_DEFINE_TEXT(name, english)                                                 \
    QString name(const QString &language)                                                  \
    {                                                                                      \
        return lookup(QStringLiteral(MORVANE_TEXT_KEY(name)), QStringLiteral(english), language); \
    }
MORVANE_TRANSLATION_TEXTS(MORVANE_DEFINE_TEXT)
#undef MORVANE_DEFINE_TEXT
#undef MORVANE_TEXT_KEY

std::span<const TextEntry> table()
{
    return kTable;
}

QString textOf(const QString &getter, bool *found)
{
    static const QHash<QString, QString (*)(const QString &)> getters = [] {
        QHash<QString, QString (*)(const QString &)> h;
        for (const TextEntry &e : kTable)
            h.insert(QString::fromLatin1(e.getter), e.text);
        return h;
    }();
    const auto it = getters.constFind(getter);
    if (found)
        *found = it != getters.cend();
    return it == getters.cend() ? QString() : (*it)(QString());
}

QString lookup(const QString &key, const QString &english, const QString &language)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    if (!s.chosen)
        chooseLocked(s, QString());
    const Table &table = tableLocked(s, language.isEmpty() ? s.current : language);
    const auto it = table.constFind(key);
    return it == table.constEnd() ? english : *it;
}

bool loadLanguage(const QString &language)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return chooseLocked(s, language);
}

bool loadLanguageFile(const QString &path, const QString &language)
{
    Table table;
    if (!readTable(path, table))
        return false;
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.tables.insert(language, table);
    s.chosen = true;
    s.current = language;
    return true;
}

} // namespace Translations
