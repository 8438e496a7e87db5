#include "app/SliderHUD.h"

#include "platform/FlagScope.h"
#include "platform/Framework.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

// Drawing transparency is given in per cent (0 opaque).
constexpr double opacityOf(double transparencyPercent) { return 1.0 - transparencyPercent / 100.0; }

const QColor kTrack(80, 80, 80);
const QColor kFill(0xC4, 0xC4, 0xC4);

} // namespace

SliderHUDBase::SliderHUDBase(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(342, 28);
}

float SliderHUDBase::knobFor(qint64 value, qint64 minimum, qint64 maximum, int width)
{
    const double span = double(maximum) - double(minimum);
    if (span == 0)
        return 0;
    return float((double(value) - double(minimum)) * width / span);
}

qint64 SliderHUDBase::valueFor(double knobx, qint64 minimum, qint64 maximum, int width)
{
    if (width <= 0)
        return minimum;
    return truncTo<qint64>(double(minimum) + knobx * (double(maximum) - double(minimum)) / width);
}

void SliderHUDBase::setValue(qint64 v)
{
    qint64 stored = v < mMinimum ? mMinimum : v;
    if (v > mMaximum)
        stored = mMaximum;
    mvalue = stored;
    placeKnob();
    UpdateValueSetter();
}

void SliderHUDBase::UpdateValueSetter()
{
    emit valueChanged(float(mvalue));
    lastValue = float(mvalue);
    update();  // after the handler, so what it set shows in this redraw
}

void SliderHUDBase::UpdateValue()
{
    mvalue = valueFor(Knobx, mMinimum, mMaximum, width());
    if (float(mvalue) != lastValue)
        UpdateValueSetter();
}

void SliderHUDBase::open()
{
    if (mOpened)
        return;
    mOpened = true;
    const FlagScope opening(mOpening);
    openSlider();
}

void SliderHUDBase::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    open();
}

void SliderHUDBase::mousePressEvent(QMouseEvent *e)
{
    e->accept();  // so the drag and the release of this press arrive
}

void SliderHUDBase::mouseMoveEvent(QMouseEvent *e)
{
    if (!(e->buttons() & Qt::LeftButton))
        return;
    const double x = std::floor(e->position().x());
    Knobx = float(x < 0 ? 0 : x);
    if (Knobx > width())
        Knobx = float(width());
    UpdateValue();
    isDragged = true;
}

void SliderHUDBase::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    if (isDragged) {
        isDragged = false;  // the drag has set the value already
        return;
    }
    // A click without a drag: one step toward the pointer.
    const double x = std::floor(e->position().x());
    constexpr qint64 lo = std::numeric_limits<qint64>::min(), hi = std::numeric_limits<qint64>::max();
    if (x < Knobx)
        setValue(mvalue == lo ? lo : mvalue - 1);
    else if (x > Knobx)
        setValue(mvalue == hi ? hi : mvalue + 1);
}

void SliderHUDBase::fillRounded(QPainter &p, const QRectF &r, bool rounded) const
{
    const double radius = int(height() * 0.5) / 2.0;  // corner ovals r x r
    if (rounded)
        p.drawRoundedRect(r, radius, radius);
    else
        p.drawRect(r);
}

QString SliderHUDBase::numberText(double v)
{
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 7);
}

void SliderHUD::openSlider()
{
    DisplayDeler = 1;
    placeKnob();
    UpdateValueSetter();
}

QString SliderHUD::numberShown() const
{
    if (SliderName().compare(QLatin1String("off"), Qt::CaseInsensitive) == 0)
        return {};
    // A divisor of 0 (before opening) shows the value itself.
    return numberText(double(value()) / (DisplayDeler == 0 ? 1.0 : double(DisplayDeler)));
}

void SliderHUD::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int W = width(), H = height();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setOpacity(opacityOf(0.6));
    p.setBrush(kTrack);
    fillRounded(p, QRectF(0, 0, W, H), true);

    if (Knobx > 0) {
        if (Knobx < 1)
            Knobx = 1;
        // The left part of a full-width bar, cut straight at the knob.
        p.save();
        p.setClipRect(0, 0, int(Knobx), H);
        p.setOpacity(opacityOf(0.6) * opacityOf(0.7));
        p.setBrush(kFill);
        fillRounded(p, QRectF(0, 0, W, H), true);
        p.restore();
    }

    p.setOpacity(1);
    p.setPen(Qt::white);
    const int y = baseline();
    const QString number = numberShown();
    if (!number.isEmpty())
        p.drawText(int(W - 10 - p.fontMetrics().horizontalAdvance(number)), y, number);
    p.drawText(8, y, SliderName());
}

void SliderHUDCenter::openSlider()
{
    // From the value, like the left slider: a value loaded before the first
    // showing (a tempo of 150) must not show a centred knob beside its number.
    placeKnob();
    UpdateValueSetter();
}

QString SliderHUDCenter::numberShown() const
{
    const double deler = displayDeler == 0 ? 1.0 : double(displayDeler);
    return numberText((double(value()) - double(Maximum()) * 0.5) / deler);
}

void SliderHUDCenter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int W = width(), H = height();
    const int c = int(W * 0.5);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kTrack);
    fillRounded(p, QRectF(0, 0, W, H), true);

    p.setBrush(kFill);
    if (Knobx > c && c > 0) {
        // The right part of a bar centred-to-right, squeezed to the knob; its end is
        // rounded only when the knob is near the right end.
        const int w = int(Knobx - c);
        if (w > 0) {
            p.save();
            p.translate(c, 0);
            p.scale(double(w) / c, 1);
            p.setClipRect(0, 0, c, H);
            fillRounded(p, QRectF(-20, 0, c + 20, H), Knobx > 2 * c - 3);
            p.restore();
        }
    } else if (Knobx < c - 1) {
        // The same shape turned by 180 degrees, from the knob to the centre.
        const int w = int(c - Knobx);
        p.save();
        p.translate(int(Knobx) + w, H);
        p.rotate(180);
        p.setClipRect(0, 0, w, H);
        fillRounded(p, QRectF(-20, 0, c + 20, H), true);
        p.restore();
    }

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.drawLine(c, 0, c, H);

    p.setPen(Qt::white);
    const int y = baseline();
    p.drawText(W - 35, y, numberShown());
    p.drawText(8, y, SliderName());
}
