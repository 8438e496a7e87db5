#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The escaped form of a path or value placed in a command string: a backslash
// before every character outside [A-Za-z0-9._/+,:@%=-] (characters beyond ASCII
// are left as they are); a text holding a control character is single-quoted
// instead ('\'' for an embedded quote); the empty text is ''.
// splitCommandWords() undoes exactly this form.
QString shellPath(const QString &text);

// A value in double quotes with a backslash before `"`, `\`, `$` and backquote,
// which the splitter gives back exactly as the text.
QString shellDoubleQuoted(const QString &text);

// A command string cut into words by the POSIX rules for blanks, backslash,
// single and double quotes, with no expansion of any kind. A leading
// "export NAME=value && " gives environment entries and a trailing "2>&1" is
// dropped; any other unquoted operator refuses the command (ok false, error set).
struct CommandWords
{
    QStringList words;
    QList<QPair<QString, QString>> env;
    QString error;
    bool ok = false;
};

CommandWords splitCommandWords(const QString &command);
