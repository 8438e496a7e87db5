#include "tools/TimeCore.h"

#include "platform/Framework.h"
#include "services/Conversions.h"

#include <cmath>

namespace {

qint64 floorMod(qint64 a, qint64 b) { return ((a % b) + b) % b; }

qint64 partOf(TimeValue t, int field)
{
    switch (field) {
    case SelectorCore::Hours: return t.hour();
    case SelectorCore::Minutes: return t.minute();
    default: return t.second();
    }
}

QString digitsOnly(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

} // namespace

qint64 TimeValue::hour() const { return floorMod(seconds, 86400) / 3600; }
qint64 TimeValue::minute() const { return floorMod(seconds, 3600) / 60; }
qint64 TimeValue::second() const { return floorMod(seconds, 60); }

QString TimeValue::text() const
{
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); };
    // A length of a day or more keeps its whole hours.
    const qint64 h = seconds >= 0 ? seconds / 3600 : hour();
    return two(h) + u':' + two(minute()) + u':' + two(second());
}

qint64 leadingWhole(const QString &text) { return qint64(std::trunc(Val(text))); }

QString twoDigits(const QString &text) { return text.size() == 1 ? QStringLiteral("0") + text : text; }

SelectorCore::SelectorCore() { setCurDate({}); }

void SelectorCore::setCurDate(TimeValue value)
{
    write(Hours, QString::number(value.hour()));
    write(Minutes, QString::number(value.minute()));
    write(Seconds, QString::number(value.second()));
    m_curDate = value;
}

void SelectorCore::setFrame(qint64 frame)
{
    write(Frames, QString::number(frame));
    m_frame = frame;
}

void SelectorCore::write(int field, const QString &text)
{
    fields[field] = text;
    rule(field);
}

TimeValue SelectorCore::fieldsTime() const
{
    return TimeValue::of(leadingWhole(fields[Hours]), leadingWhole(fields[Minutes]), leadingWhole(fields[Seconds]));
}

void SelectorCore::rule(int field)
{
    QString &text = fields[field];
    if (field == Frames) {
        if (leadingWhole(text) > 99 || leadingWhole(text) < 0)
            text = QStringLiteral("00");
        text = twoDigits(text);
        return;
    }
    // A time at or beyond a limit takes the limit's part; inside, 0..59 wraps.
    if (!checkMaxDateLimits())
        text = twoDigits(QString::number(partOf(maxDate, field)));
    else if (!checkMinDateLimits())
        text = twoDigits(QString::number(partOf(minDate, field)));
    else if (leadingWhole(text) > 59)
        text = QStringLiteral("00");
    else if (leadingWhole(text) < 0)
        text = QStringLiteral("59");
}

void SelectorCore::updateData()
{
    setCurDate(fieldsTime());
    for (int f = Hours; f <= Frames; ++f)
        if (fields[f].size() == 1)
            write(f, QStringLiteral("0") + fields[f]);
}

bool SelectorCore::step(int delta)
{
    if (SelectedBox < 1 || SelectedBox > 4)
        return false;
    const int f = int(SelectedBox - 1);
    write(f, QString::number(leadingWhole(fields[f]) + delta));
    if (fields[f].size() == 1)
        write(f, QStringLiteral("0") + fields[f]);
    updateData();
    return true;
}

double SlideCore::secondsExact(double x) const
{
    if (breedte <= 0 || totalPlayTimeSeconds <= 0)
        return 0;
    return x / double(breedte) * 100 * totalPlayTimeSeconds / 100;
}

qint64 SlideCore::secondsAt(double x) const
{
    // The small addition keeps a position placed from a whole second on that second.
    const qint64 s = qint64(std::trunc(secondsExact(x) + 1e-6));
    return qBound<qint64>(0, s, qint64(totalPlayTimeSeconds));
}

double SlideCore::positionOf(qint64 seconds) const
{
    if (totalPlayTimeSeconds <= 0)
        return 0;
    return double(seconds) / totalPlayTimeSeconds * 100 * double(breedte) / 100;
}

SlideCore::Hit SlideCore::hitTest(double x) const
{
    if (startPunt < x && x < startPunt + 5)
        return Start;
    if (stopPunt - 5 < x && x < stopPunt)
        return Stop;
    return None;
}

void SlideCore::press(double x)
{
    switch (hitTest(x)) {
    case Start:
        isDraggingStart = true;
        LeftOrRight = 0;
        break;
    case Stop:
        isDraggingStop = true;
        LeftOrRight = 1;
        break;
    case None:
        break;
    }
}

void SlideCore::drag(double x)
{
    const double end = double(breedte);
    if (isDraggingStart)
        startPunt = stopPunt > x + gap ? qMax(0.0, x) : stopPunt - gap;
    if (isDraggingStop)
        stopPunt = x > startPunt + gap ? qMin(end, x) : startPunt + gap;
    // Near the ends the gap gives way: the handles never leave the track.
    stopPunt = qBound(0.0, stopPunt, end);
    startPunt = qBound(0.0, startPunt, stopPunt);
}

QList<PaintStep> slidePaintSteps(const SlideCore &s, int width, int height, bool withStop)
{
    const int start = int(s.startPunt);
    const int stop = int(s.stopPunt);
    if (!withStop)
        return {{0x464646, QRect(0, 0, width, height), false},
                {0xFAFAFF, QRect(start, 0, 5, height), false},
                {0x323232, QRect(int(s.startPunt + 1), 28, 3, 3), true}};
    return {{0x464646, QRect(0, 0, width, height), false},
            {0x646464, QRect(start, 0, int(s.stopPunt - s.startPunt), height), false},
            {0xFAFAFF, QRect(start, 0, 5, height), false},
            {0x323232, QRect(int(s.startPunt + 1), 28, 3, 3), true},
            {0xFAFAFA, QRect(stop - 5, 0, 5, height), false},
            {0x323232, QRect(int(s.stopPunt - 4), 28, 3, 3), true}};
}

QString startSeek(const QString &start, const QString &startFrame)
{
    return TimeValue{Functions::TimeToSecondsZONDERFRAME(start)}.text() + u'.' + digitsOnly(startFrame);
}

QString endSeek(const QString &start, const QString &length, const QString &stopFrame)
{
    const qint64 end = Functions::TimeToSecondsZONDERFRAME(start) + Functions::TimeToSecondsZONDERFRAME(length);
    return QString::number(end) + u'.' + digitsOnly(stopFrame);
}

QStringList thumbnailArguments(const QString &seek, const QString &source, const QString &output, int width)
{
    return {QStringLiteral("-ss"), seek, QStringLiteral("-i"), source, QStringLiteral("-r"), QStringLiteral("1"),
            QStringLiteral("-q:v"), QStringLiteral("12"), QStringLiteral("-vf"), QStringLiteral("scale=%1:-1").arg(width),
            QStringLiteral("-vframes"), QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("image2"),
            QStringLiteral("-an"), QStringLiteral("-y"), output};
}
