#pragma once
#include <QString>
#include <QStringList>

#include <cmath>
#include <concepts>
#include <limits>

// The string and number functions the rest of the code is written against.
// Positions and field numbers count from 1; text searches ignore letter case.
// Number texts are locale-independent: "." as decimal point, no grouping.

// Leading-number rule: the value of the decimal number the text begins with
// (leading blanks skipped, sign, fraction and exponent allowed), 0 when none.
// "12abc" -> 12, "-3.5e" -> -3.5, "" -> 0, " 7" -> 7, "1e3" -> 1000.
double Val(const QString &text);

// Whole part toward zero, held inside the type's range; NaN gives 0.
// 12.9 -> 12, -3.7 -> -3, 1e30 -> the type's largest value.
template <std::integral Int>
Int truncTo(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lo = double(std::numeric_limits<Int>::min());
    constexpr double hi = double(std::numeric_limits<Int>::max());
    if (value <= lo)
        return std::numeric_limits<Int>::min();
    if (value >= hi)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(std::trunc(value));
}

// Up to 7 significant digits, no trailing zeros, no point when whole:
// 4276.224 -> "4276.224", 18144 -> "18144", 1234567.8 -> "1234568".
// From ten million up (and below 0.0001) the exponent form: "1.234568e+7".
QString Str(double value);
// Whole numbers as plain digits.
template <std::integral T>
QString Str(T value) { return QString::number(value); }

// Number pattern: '0' a digit always written, '#' a digit written when needed,
// one optional '.', other characters copied. Rounds half away from zero.
// The whole part always shows at least one digit, so "#.00" gives "0.50", not ".50".
// "00": 7 -> "07"; "000": 7 -> "007"; "0.00": 3.14159 -> "3.14"; "#": 12.6 -> "13".
QString Format(double value, const QString &pattern);

// Position of find in source at or after start, 0 when absent (or find is empty).
int InStr(const QString &source, const QString &find, int start = 1);
int InStr(int start, const QString &source, const QString &find);

// First match only / every match; matching ignores letter case.
QString Replace(const QString &source, const QString &find, const QString &with);
QString ReplaceAll(const QString &source, const QString &find, const QString &with);

// length < 0: to the end. start < 1 counts as 1.
QString Mid(const QString &text, int start, int length = -1);
QString Left(const QString &text, int count);
QString Right(const QString &text, int count);

// Fields separated by sep (matched ignoring letter case). An empty text has no
// fields; a text without sep is one field. NthField past the last field gives "".
int CountFields(const QString &text, const QString &sep);
QString NthField(const QString &text, const QString &sep, int n);

// Lines ended by CR, LF or CRLF. A final line end adds no empty line; "" gives none.
QStringList SplitLines(const QString &text);
// Every CR, LF or CRLF replaced by eol.
QString ReplaceLineEndings(const QString &text, const QString &eol = QStringLiteral("\n"));
