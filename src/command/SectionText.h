#pragma once
#include "platform/Framework.h"
#include "platform/ShellPath.h"

#include <QString>

// Small text rules shared by the video, audio and metadata section compilers.
namespace SectionText {

// Whole-text equality and containment, letter case ignored.
inline bool same(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
inline bool has(const QString &text, const QString &part) { return text.contains(part, Qt::CaseInsensitive); }

// A typed or preset-borne number, written back as a number: nothing but the
// number it starts with can reach the command.
inline QString number(const QString &text) { return Str(Val(text)); }
// As number(), but a text of blanks stays empty.
inline QString numberOrEmpty(const QString &text)
{
    return text.trimmed().isEmpty() ? QString() : number(text);
}

// A name that ffmpeg takes as one option value (encoder, pixel format,
// language code): surrounding blanks dropped, and whatever is left stays one
// word, so a stored text can never add an option of its own.
inline QString word(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? QString() : shellPath(t);
}

// Fixed value rows: the text of the row whose key matches, or nullptr.
struct Row
{
    qint64 key;
    const char *text;
};
template <std::size_t N>
const char *rowText(const Row (&rows)[N], qint64 key)
{
    for (const Row &r : rows)
        if (r.key == key)
            return r.text;
    return nullptr;
}

} // namespace SectionText
