#include "presets/KeyLineText.h"

#include <QVarLengthArray>

#include <algorithm>

namespace KeyLineText {
namespace {

const QString kKeyOpen = QStringLiteral("<key>");
const QString kEntryEnd = QStringLiteral("</key><false/>");
const QString kChapterCount = QStringLiteral("ChapterStreamsCount ");

bool isLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// Is the entry that begins with "<key>" at `open` (or, for a tail handed over by a
// reader, with the ">" of that "<key>" at position 0) at a key-line start?
bool atKeyLineStart(const QString &text, qsizetype open);

// Does a complete chapter-count entry at a key-line start end right at `pos`?
bool chapterCountEndsAt(const QString &text, qsizetype pos)
{
    if (pos < kEntryEnd.size()
        || QStringView(text).sliced(pos - kEntryEnd.size(), kEntryEnd.size())
                   .compare(kEntryEnd, Qt::CaseInsensitive) != 0)
        return false;
    qsizetype i = pos - kEntryEnd.size();
    while (i > 0 && text.at(i - 1).isDigit())
        --i;
    if (i > 0 && text.at(i - 1) == u'-')
        --i;
    const qsizetype nameAt = i - kChapterCount.size();
    if (nameAt < 1
        || QStringView(text).sliced(nameAt, kChapterCount.size())
                   .compare(kChapterCount, Qt::CaseInsensitive) != 0)
        return false;
    // A reader may search a tail that begins with the ">" just before this name.
    if (nameAt == 1 && text.at(0) == u'>')
        return true;
    const qsizetype open = nameAt - kKeyOpen.size();
    return open >= 0
        && QStringView(text).sliced(open, kKeyOpen.size()).compare(kKeyOpen, Qt::CaseInsensitive) == 0
        && atKeyLineStart(text, open);
}

bool atKeyLineStart(const QString &text, qsizetype open)
{
    return open == 0 || isLineBreak(text.at(open - 1)) || chapterCountEndsAt(text, open);
}

QString flatten(QString value)
{
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

} // namespace

qsizetype keyPosition(const QString &text, const QString &key)
{
    if (key.isEmpty())
        return -1;
    const QString needle = kKeyOpen + key;
    for (qsizetype at = text.indexOf(needle, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(needle, at + 1, Qt::CaseInsensitive)) {
        if (atKeyLineStart(text, at))
            return at + kKeyOpen.size();
    }
    return -1;
}

namespace {

bool endsName(QChar c) { return c == u' ' || c == u'<' || isLineBreak(c); }

// The value after a key found at `p`, up to the next "</".
QString valueAt(const QString &text, qsizetype p, const QString &key)
{
    if (p < 0)
        return {};
    const qsizetype start = p + key.size();
    const qsizetype q = text.indexOf(QStringLiteral("</"), p);
    if (q < start) // no "</" after the key, or only inside the key itself
        return {};
    return text.mid(start, q - start);
}

} // namespace

namespace {

// A key name case-folded into `out`: ASCII letters are lowered directly, which
// is the whole folding for the names the tables write; any other name takes
// the full case folding.
template <class Out>
void fold(QStringView name, Out &out)
{
    out.resize(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 0x80) {
            const QString folded = name.toString().toCaseFolded();
            out.resize(folded.size());
            std::copy(folded.cbegin(), folded.cend(), out.begin());
            return;
        }
        out[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    }
}

} // namespace

Index::Index(const QString &text) : m_text(text)
{
    const QStringView all(m_text);
    m_first.reserve(m_text.size() / 48);
    QString name;
    for (qsizetype at = all.indexOf(u'<'); at >= 0; at = all.indexOf(u'<', at + 1)) {
        if (all.size() - at < kKeyOpen.size()
            || all.sliced(at, kKeyOpen.size()).compare(kKeyOpen, Qt::CaseInsensitive) != 0
            || !atKeyLineStart(m_text, at))
            continue;
        const qsizetype nameAt = at + kKeyOpen.size();
        qsizetype end = nameAt;
        while (end < m_text.size() && !endsName(m_text.at(end)))
            ++end;
        fold(all.sliced(nameAt, end - nameAt), name);
        const auto it = m_first.constFind(name);
        if (it == m_first.cend()) {
            m_first.insert(name, nameAt);
        } else {
            qsizetype last = *it;
            for (auto next = m_nextSameName.constFind(last); next != m_nextSameName.cend();
                 next = m_nextSameName.constFind(last))
                last = *next;
            m_nextSameName.insert(last, nameAt);
        }
    }
}

qsizetype Index::keyPosition(const QString &key) const
{
    qsizetype nameEnd = 0;
    while (nameEnd < key.size() && !endsName(key.at(nameEnd)))
        ++nameEnd;
    // Only a name followed by a blank is looked up by name; anything else may
    // match inside a longer name and takes the plain search.
    if (nameEnd >= key.size() || key.at(nameEnd) != u' ')
        return KeyLineText::keyPosition(m_text, key);
    QVarLengthArray<QChar, 96> folded;
    fold(QStringView(key).left(nameEnd), folded);
    const auto found = m_first.constFind(QString::fromRawData(folded.constData(), folded.size()));
    if (found == m_first.cend())
        return -1;
    for (qsizetype p = *found; p >= 0; p = m_nextSameName.value(p, -1))
        if (QStringView(m_text).mid(p, key.size()).compare(key, Qt::CaseInsensitive) == 0)
            return p;
    return -1;
}

QString Index::value(const QString &key) const
{
    return valueAt(m_text, keyPosition(key), key);
}

QString header(bool presetFile)
{
    QString h = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"
        "<plist version=\"1.0\">"
        "<dict>\r");
    if (presetFile)
        h += u'\r';
    return h;
}

QString line(const QString &name, const QString &value)
{
    return kKeyOpen + name + u' ' + flatten(value) + kEntryEnd + u'\r';
}

QString line(const QString &name, qint64 value)
{
    return line(name, QString::number(value));
}

QString flagLine(const QString &name, bool on)
{
    return line(name, on ? QStringLiteral("1") : QStringLiteral("0"));
}

QString keyOnlyLine(const QString &name)
{
    return kKeyOpen + name + kEntryEnd + u'\r';
}

QString closing()
{
    return QStringLiteral("</dict>\r</plist>\r");
}

QString indexed(const QString &name, qint64 index)
{
    return name + QString::number(index);
}

} // namespace KeyLineText

namespace Functions {

QString getKeyString(const QString &text, const QString &key)
{
    return KeyLineText::valueAt(text, KeyLineText::keyPosition(text, key), key);
}

bool getKeyBoolean(const QString &text, const QString &key)
{
    return KeyLineText::keyPosition(text, key) >= 0;
}

} // namespace Functions
