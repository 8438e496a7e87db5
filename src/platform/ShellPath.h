#pragma once
#include <QString>
#include <QStringList>

// The escaped form of a path or value placed in a command string: a backslash
// before every character outside [A-Za-z0-9._/+,:@%=-] (letters beyond ASCII are
// left as they are); a text holding a control character is single-quoted instead.
// splitCommandWords() undoes exactly this form.
QString shellPath(const QString &text);
