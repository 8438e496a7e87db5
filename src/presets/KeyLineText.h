#pragma once
#include <QHash>
#include <QList>
#include <QString>

// Key-line text: the line form of preset files and of the preferences file.
//
//   <?xml ...?><!DOCTYPE plist ...><plist version="1.0"><dict>  CR (CR)
//   <key>Name value</key><false/>                               CR
//   <key>Flag 1</key><false/>                                   CR
//   </dict> CR </plist> CR
//
// A key is recognised only as a whole key line: "<key>" + name + blank at the
// start of a line (letter case ignored), or chained right after the chapter-count
// entry, which its writer puts on the same line as the entry that follows it.
// So text inside a value can never pass for another entry.
namespace KeyLineText {

// Position (0-based) of the first character of `key` where it stands as a key
// line in `text`, letter case ignored; -1 when it does not. `key` is the entry
// name with its index and the trailing blank ("AudioCodec1 ") or " 1" for flags.
qsizetype keyPosition(const QString &text, const QString &key);

// The key lines of one text, found once, so that a reader asking for hundreds of
// keys does not scan the whole text per key. Every answer equals the one of the
// free functions below on the same text.
class Index
{
public:
    explicit Index(const QString &text);
    const QString &text() const { return m_text; }
    qsizetype keyPosition(const QString &key) const;    // as keyPosition(text, key)
    QString value(const QString &key) const;            // as Functions::getKeyString
    bool has(const QString &key) const { return keyPosition(key) >= 0; }

private:
    QString m_text;
    // Case-folded key name (up to its first blank or "<") -> where the first key
    // line with that name begins; later lines of the same name (rare) chain on
    // from there in text order.
    QHash<QString, qsizetype> m_first;
    QHash<qsizetype, qsizetype> m_nextSameName;
};

// Writing. Every function returns one complete piece ending with its CR.
QString header(bool presetFile);                            // presets: empty line after it
QString line(const QString &name, const QString &value);    // line breaks become blanks
QString line(const QString &name, qint64 value);
QString flagLine(const QString &name, bool on);             // " 1" / " 0"
QString keyOnlyLine(const QString &name);                   // "<key>name</key><false/>"
QString closing();
QString indexed(const QString &name, qint64 index);         // "AudioCodec" + 12

} // namespace KeyLineText

namespace Functions {
// The value between the key (its blank included) and the next "</"; "" when the
// key is absent or no "</" follows it (a truncated file).
QString getKeyString(const QString &text, const QString &key);
// True when the flag key (name + " 1") stands as a key line anywhere in the text.
bool getKeyBoolean(const QString &text, const QString &key);
}
