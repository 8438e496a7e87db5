#include "platform/ShellPath.h"

namespace {

bool isControl(char16_t c) { return c < 0x20 || c == 0x7f || (c >= 0x80 && c <= 0x9f); }

bool isPlain(char16_t c)
{
    if (c >= 0x80)
        return !isControl(c);
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return true;
    switch (c) {
    case u'.': case u'_': case u'/': case u'+': case u',': case u':':
    case u'@': case u'%': case u'=': case u'-':
        return true;
    default:
        return false;
    }
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

bool isOperatorChar(QChar c)
{
    return c == u';' || c == u'|' || c == u'&' || c == u'>' || c == u'<' || c == u'`'
        || c == u'(' || c == u')';
}

struct Token
{
    QString text;
    bool op = false;
    bool plain = true;   // no quote or backslash took part in it
    bool glued = false;  // no blank between it and the token before
};

bool isName(const QString &s)
{
    if (s.isEmpty() || s[0].isDigit())
        return false;
    for (QChar c : s)
        if (!(c == u'_' || (c.unicode() < 0x80 && c.isLetterOrNumber())))
            return false;
    return true;
}

} // namespace

QString shellPath(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("''");
    bool control = false;
    for (QChar c : text)
        control = control || isControl(c.unicode());
    if (control) {
        QString out = QStringLiteral("'");
        for (QChar c : text)
            out += c == u'\'' ? QStringLiteral("'\\''") : QString(c);
        return out + u'\'';
    }
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        if (!isPlain(c.unicode()))
            out += u'\\';
        out += c;
    }
    return out;
}

CommandWords splitCommandWords(const QString &command)
{
    CommandWords result;
    QList<Token> tokens;
    Token cur;
    bool inWord = false;
    bool sawBlank = true;
    const qsizetype n = command.size();

    auto fail = [&](const QString &why) {
        result.words.clear();
        result.env.clear();
        result.error = QStringLiteral("Command refused: %1").arg(why);
        result.ok = false;
        return result;
    };
    auto endWord = [&] {
        if (inWord)
            tokens << cur;
        cur = Token();
        inWord = false;
    };
    auto startWord = [&] {
        if (!inWord) {
            cur = Token();
            cur.glued = !sawBlank;
            inWord = true;
            sawBlank = false;
        }
    };

    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = command[i];
        if (isBlank(c)) {
            // A line break separates commands in a shell; only trailing ones are harmless.
            if (c == u'\n' && !command.mid(i).trimmed().isEmpty())
                return fail(QStringLiteral("a line break separates commands"));
            endWord();
            sawBlank = true;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 >= n)
                return fail(QStringLiteral("the command ends with a lone backslash"));
            if (command[i + 1] == u'\n') { // line continuation
                ++i;
                continue;
            }
            startWord();
            cur.plain = false;
            cur.text += command[++i];
            continue;
        }
        if (c == u'\'') {
            startWord();
            cur.plain = false;
            const qsizetype end = command.indexOf(u'\'', i + 1);
            if (end < 0)
                return fail(QStringLiteral("a single quote is not closed"));
            cur.text += command.mid(i + 1, end - i - 1);
            i = end;
            continue;
        }
        if (c == u'"') {
            startWord();
            cur.plain = false;
            qsizetype k = i + 1;
            for (;; ++k) {
                if (k >= n)
                    return fail(QStringLiteral("a double quote is not closed"));
                const QChar d = command[k];
                if (d == u'"')
                    break;
                if (d == u'`' || (d == u'$' && k + 1 < n && command[k + 1] == u'('))
                    return fail(QStringLiteral("command substitution \"%1\" is not supported")
                                    .arg(d == u'`' ? QStringLiteral("`") : QStringLiteral("$(")));
                if (d == u'\\' && k + 1 < n) {
                    const QChar e = command[k + 1];
                    if (e == u'\n') {
                        ++k;
                        continue;
                    }
                    if (e == u'$' || e == u'`' || e == u'"' || e == u'\\') {
                        cur.text += e;
                        ++k;
                        continue;
                    }
                }
                cur.text += d;
            }
            i = k;
            continue;
        }
        const bool dollarParen = c == u'$' && i + 1 < n && command[i + 1] == u'(';
        if (isOperatorChar(c) || dollarParen) {
            endWord();
            Token op;
            op.op = true;
            op.glued = !sawBlank;
            op.text = c;
            if (dollarParen || (i + 1 < n && ((c == u'&' && command[i + 1] == u'&')
                                             || (c == u'|' && command[i + 1] == u'|')
                                             || (c == u'>' && command[i + 1] == u'&')))) {
                op.text += command[++i];
            }
            tokens << op;
            sawBlank = false;
            continue;
        }
        startWord();
        cur.text += c;
    }
    endWord();

    // A trailing "2>&1": the output is merged anyway.
    const qsizetype t = tokens.size();
    if (t >= 3 && !tokens[t - 3].op && tokens[t - 3].plain && tokens[t - 3].text == u"2"
        && tokens[t - 2].op && tokens[t - 2].text == u">&" && tokens[t - 2].glued
        && !tokens[t - 1].op && tokens[t - 1].plain && tokens[t - 1].text == u"1" && tokens[t - 1].glued) {
        tokens.resize(t - 3);
    }

    qsizetype first = 0;
    if (!tokens.isEmpty() && !tokens[0].op && tokens[0].plain && tokens[0].text == u"export") {
        qsizetype i = 1;
        for (; i < tokens.size() && !tokens[i].op; ++i) {
            const QString &w = tokens[i].text;
            const qsizetype eq = w.indexOf(u'=');
            if (eq <= 0 || !isName(w.left(eq)))
                return fail(QStringLiteral("\"%1\" is not a NAME=value assignment").arg(w));
            result.env.append({w.left(eq), w.mid(eq + 1)});
        }
        if (i == 1 || i >= tokens.size() || tokens[i].text != u"&&")
            return fail(QStringLiteral("export must be followed by assignments and \"&&\""));
        first = i + 1;
    }

    for (qsizetype i = first; i < tokens.size(); ++i) {
        if (tokens[i].op)
            return fail(QStringLiteral("the shell operator \"%1\" is not supported").arg(tokens[i].text));
        result.words << tokens[i].text;
    }
    if (result.words.isEmpty())
        return fail(QStringLiteral("there is no program to run"));
    result.ok = true;
    return result;
}

QString shellDoubleQuoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'"' || c == u'\\' || c == u'$' || c == u'`')
            out += u'\\';
        out += c;
    }
    return out + u'"';
}
