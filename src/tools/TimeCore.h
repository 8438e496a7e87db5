#pragma once
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

class batchObject;

// The widget-free rules of the time controls: the selector's field rules and
// steps, the trim slider's position maths, hit tests, drag clamps and drawing,
// and the thumbnail's seek texts. The widgets only mirror these values.

// A time as whole seconds from a day's start. Parts written beyond their range
// carry into the larger ones (hour 24 is the next day), so limits compare as
// plain integers and midnight changes nothing.
struct TimeValue
{
    qint64 seconds = 0;

    static TimeValue of(qint64 hour, qint64 minute, qint64 second) { return {hour * 3600 + minute * 60 + second}; }
    qint64 hour() const;    // of its day, 0..23
    qint64 minute() const;  // 0..59
    qint64 second() const;  // 0..59
    // "hh:mm:ss", each part at least two digits.
    QString text() const;
    auto operator<=>(const TimeValue &) const = default;
};

// The selector's opening upper limit: hour 24, minute 59, second 59.
inline constexpr qint64 kOpeningMaximum = 89999;

// The value of a text: the number it begins with, cut toward zero (0 for none).
qint64 leadingWhole(const QString &text);
// "0" in front of a one-character text.
QString twoDigits(const QString &text);

// One time selector's state: four field texts (hours, minutes, seconds, frames),
// limits, held time and chosen field. Every write of a field runs that field's
// rule once; the rule's own writes do not run it again, so nothing loops.
class SelectorCore
{
public:
    enum Field { Hours = 0, Minutes = 1, Seconds = 2, Frames = 3 };

    SelectorCore();  // opened: 00:00:00 within 00:00:00 .. kOpeningMaximum, frame 0

    std::array<QString, 4> fields{QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"),
                                  QStringLiteral("00")};
    TimeValue minDate;
    TimeValue maxDate{kOpeningMaximum};
    qint64 SelectedBox = 0;  // 0 none, 1 hours .. 4 frames

    TimeValue curDate() const { return m_curDate; }
    // Writes hour, minute and second in plain decimal (each through its rule), then keeps the value.
    void setCurDate(TimeValue value);
    qint64 Frame() const { return m_frame; }
    void setFrame(qint64 frame);

    // Writes a field's text and runs its rule.
    void write(int field, const QString &text);
    // The time the three time fields spell.
    TimeValue fieldsTime() const;
    bool checkMaxDateLimits() const { return fieldsTime() < maxDate; }
    bool checkMinDateLimits() const { return fieldsTime() > minDate; }
    // Takes the fields' time as curDate and pads one-character texts.
    void updateData();
    // Steps the chosen field by delta; false (nothing done, no Changed) when none is chosen.
    bool step(int delta);

private:
    void rule(int field);
    TimeValue m_curDate;
    qint64 m_frame = 0;
};

// The trim slider's and the preview control's position maths.
struct SlideCore
{
    double startPunt = 0;
    double stopPunt = 0;
    double totalPlayTimeSeconds = 0;
    qint64 breedte = 0;
    double gap = 10;  // least distance the handles keep while dragged (0: the preview's marker)
    bool isDraggingStart = false;
    bool isDraggingStop = false;
    qint64 LeftOrRight = 0;

    // A position as whole seconds, within [0, duration]; 0 while nothing is set up.
    qint64 secondsAt(double x) const;
    double secondsExact(double x) const;
    // A time as a position; 0 for a zero duration.
    double positionOf(qint64 seconds) const;

    enum Hit { None, Start, Stop };
    Hit hitTest(double x) const;
    // A press: marks the handle under x for dragging.
    void press(double x);
    // A drag to x: moves the dragged handle, keeping the gap and the track's ends.
    void drag(double x);
    void release() { isDraggingStart = isDraggingStop = false; }
};

// What the trim slider draws, in order, for a canvas of the given size.
struct PaintStep
{
    unsigned rgb;
    QRect rect;
    bool rounded;
};
// withStop false: the preview's track, start marker and grip only.
QList<PaintStep> slidePaintSteps(const SlideCore &slide, int width, int height, bool withStop = true);

// Seek positions of the two trim thumbnails: "00:01:05.12" for the start,
// "95.07" (start + length in seconds) for the end. Times are read as numbers
// and frames keep only their digits, so no text reaches ffmpeg as an option.
QString startSeek(const QString &start, const QString &startFrame);
QString endSeek(const QString &start, const QString &length, const QString &stopFrame);
// The thumbnail's ffmpeg arguments after the program; the picture is `width` wide.
QStringList thumbnailArguments(const QString &seek, const QString &source, const QString &output, int width = 280);
