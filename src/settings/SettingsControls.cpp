#include "settings/SettingsControls.h"

#include "app/StyledControls.h"

#include <QPainter>

void PopupMenu::showPopup()
{
    StyledControls::fontToList(this);
    QComboBox::showPopup();
}

void PopupMenu::setAlpha(double alpha)
{
    mAlpha = alpha;
    update();
}

void PopupMenu::setSquareBezel(bool square)
{
    mSquare = square;
    update();
}

void PopupMenu::setArrowShown(bool shown)
{
    mArrow = shown;
    update();
}

void PopupMenu::paintEvent(QPaintEvent *e)
{
    if (!mSquare) {
        QComboBox::paintEvent(e);
        return;
    }
    // A light square bezel at the given opacity; a disabled one is dimmer, as
    // the native button draws it.
    QPainter p(this);
    const double a = mAlpha * (isEnabled() ? 1.0 : 0.55);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QColor(0, 0, 0, int(a * 255)));
    p.setBrush(QColor(236, 236, 236, int(a * 255)));
    p.drawRect(r);
    if (mArrow) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, int(a * 255)));
        const double right = width() - 5, bottom = height() - 5;
        const QPointF arrow[] = {{right - 7, bottom - 4}, {right, bottom - 4}, {right - 3.5, bottom}};
        p.drawPolygon(arrow, 3);
    }
}

void Canvas::paintEvent(QPaintEvent *)
{
    if (!paintHandler)
        return;
    QPainter p(this);
    paintHandler(p);
}

void RectangleControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width(), h = height(), b = BorderWidth;
    p.fillRect(rect(), FillColor);
    if (b <= 0)
        return;
    p.fillRect(0, 0, w, b, TopLeftColor);
    p.fillRect(0, 0, b, h, TopLeftColor);
    p.fillRect(0, h - b, w, b, BottomRightColor);
    p.fillRect(w - b, 0, b, h, BottomRightColor);
}
