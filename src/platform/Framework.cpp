#include "platform/Framework.h"

#include <charconv>
#include <cmath>
#include <limits>

double Val(const QString &text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    QByteArray num;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
    qsizetype digits = 0;
    while (isDigit(i)) {
        num += char(text[i++].unicode());
        ++digits;
    }
    if (num.isEmpty())
        num = "0";
    if (i < n && text[i] == u'.') {
        ++i;
        QByteArray frac;
        while (isDigit(i))
            frac += char(text[i++].unicode());
        digits += frac.size();
        if (!frac.isEmpty())
            num += '.' + frac;
    }
    if (digits == 0)
        return 0.0;
    // An exponent counts only when at least one digit follows the "e".
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype k = i + 1;
        QByteArray exp = "e";
        if (k < n && (text[k] == u'+' || text[k] == u'-'))
            exp += char(text[k++].unicode());
        if (isDigit(k)) {
            while (isDigit(k))
                exp += char(text[k++].unicode());
            num += exp;
        }
    }
    double value = 0.0;
    const auto res = std::from_chars(num.constData(), num.constData() + num.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Overflow gives infinity; underflow gives zero.
        const bool huge = num.contains('e') && !num.contains("e-");
        value = huge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

QString Str(double value)
{
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0
    QString s = QString::number(value, 'g', 7);
    // Qt writes "e+07"; the short exponent reads the same and looks like the framework's.
    const qsizetype e = s.indexOf(u'e');
    if (e >= 0) {
        qsizetype k = e + 2; // after the sign
        while (k < s.size() - 1 && s[k] == u'0')
            s.remove(k, 1);
    }
    return s;
}

QString Format(double value, const QString &pattern)
{
    // Pattern parts: prefix literals, the number part, suffix literals.
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'0' || c == u'#' || c == u'.' || c == u',') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return pattern;
    const QString num = pattern.mid(first, last - first + 1);
    const qsizetype point = num.indexOf(u'.');
    const QString wholePat = point < 0 ? num : num.left(point);
    const QString fracPat = point < 0 ? QString() : num.mid(point + 1);
    const int minWhole = int(wholePat.count(u'0'));
    const int minFrac = int(fracPat.count(u'0'));
    const int maxFrac = minFrac + int(fracPat.count(u'#'));

    const bool negative = value < 0;
    // Fixed notation with the fraction rounded, then trailing optional digits dropped.
    QString digits = QString::number(std::fabs(value), 'f', maxFrac);
    QString whole = digits, frac;
    if (const qsizetype p = digits.indexOf(u'.'); p >= 0) {
        whole = digits.left(p);
        frac = digits.mid(p + 1);
    }
    while (frac.size() > minFrac && frac.endsWith(u'0'))
        frac.chop(1);
    if (whole == u"0" && minWhole == 0)
        whole = QStringLiteral("0"); // a lone point reads badly: keep one digit
    while (whole.size() < minWhole)
        whole.prepend(u'0');
    QString out = whole;
    if (!frac.isEmpty())
        out += u'.' + frac;
    const bool allZero = out.count(u'0') + out.count(u'.') == out.size();
    if (negative && !allZero)
        out.prepend(u'-');
    return pattern.left(first) + out + pattern.mid(last + 1);
}

int InStr(const QString &source, const QString &find, int start)
{
    if (find.isEmpty())
        return 0;
    if (start < 1)
        start = 1;
    if (start > source.size())
        return 0;
    return int(source.indexOf(find, start - 1, Qt::CaseInsensitive)) + 1;
}

int InStr(int start, const QString &source, const QString &find) { return InStr(source, find, start); }

QString Replace(const QString &source, const QString &find, const QString &with)
{
    if (find.isEmpty())
        return source;
    const qsizetype p = source.indexOf(find, 0, Qt::CaseInsensitive);
    if (p < 0)
        return source;
    QString out = source;
    out.replace(p, find.size(), with);
    return out;
}

QString ReplaceAll(const QString &source, const QString &find, const QString &with)
{
    if (find.isEmpty())
        return source;
    QString out = source;
    return out.replace(find, with, Qt::CaseInsensitive);
}

QString Mid(const QString &text, int start, int length)
{
    if (start < 1)
        start = 1;
    if (start > text.size())
        return QString();
    return length < 0 ? text.mid(start - 1) : text.mid(start - 1, length);
}

QString Left(const QString &text, int count) { return count <= 0 ? QString() : text.left(count); }

QString Right(const QString &text, int count) { return count <= 0 ? QString() : text.right(count); }

int CountFields(const QString &text, const QString &sep)
{
    if (text.isEmpty())
        return 0;
    if (sep.isEmpty())
        return 1;
    return int(text.count(sep, Qt::CaseInsensitive)) + 1;
}

QString NthField(const QString &text, const QString &sep, int n)
{
    if (n < 1 || text.isEmpty())
        return QString();
    if (sep.isEmpty())
        return n == 1 ? text : QString();
    qsizetype from = 0;
    for (int field = 1;; ++field) {
        const qsizetype p = text.indexOf(sep, from, Qt::CaseInsensitive);
        if (field == n)
            return p < 0 ? text.mid(from) : text.mid(from, p - from);
        if (p < 0)
            return QString();
        from = p + sep.size();
    }
}

QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype from = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            lines << text.mid(from, i - from);
            if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            from = i + 1;
        }
    }
    if (from < n)
        lines << text.mid(from);
    return lines;
}

QString ReplaceLineEndings(const QString &text, const QString &eol)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            out += eol;
        } else {
            out += text[i];
        }
    }
    return out;
}
