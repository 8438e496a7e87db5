#include "mainwindow/Graphics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

Graphics::Graphics(QPainter &painter, int width, int height) : m_p(painter), m_width(width), m_height(height)
{
    m_p.save();
}

Graphics::~Graphics()
{
    while (!m_saved.empty())
        RestoreState();
    m_p.restore();
}

QFont Graphics::currentFont() const
{
    QFont f;
    if (TextFont.startsWith(QLatin1String("Helvetica"))) {
        // The Helvetica family where it is installed, else the closest in width;
        // the drawings place texts side by side at fixed points.
        f.setFamilies({TextFont, QStringLiteral("Helvetica Neue"), QStringLiteral("Helvetica"),
                       QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                       QStringLiteral("DejaVu Sans Condensed")});
        f.setStyleHint(QFont::SansSerif);
    } else if (!TextFont.isEmpty()) {
        f.setFamily(TextFont);
    }
    // Font names such as "HelveticaNeue-Light" carry their weight in the name.
    if (TextFont.contains(QLatin1String("Light")) || TextFont.contains(QLatin1String("Thin")))
        f.setWeight(TextFont.contains(QLatin1String("Thin")) ? QFont::ExtraLight : QFont::Light);
    if (TextSize > 0)
        f.setPixelSize(std::max(1, int(std::lround(TextSize))));
    if (Bold)
        f.setBold(true);
    return f;
}

void Graphics::prepare(bool fill)
{
    QColor c = ForeColor;
    c.setAlphaF(std::clamp(1.0 - Transparency / 100.0, 0.0, 1.0));
    if (fill) {
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(c);
    } else {
        QPen pen(c);
        pen.setWidthF(PenWidth);
        pen.setCapStyle(Qt::FlatCap);
        m_p.setPen(pen);
        m_p.setBrush(Qt::NoBrush);
    }
    m_p.setFont(currentFont());
}

void Graphics::drawStep(const QRectF &bounds, const QString &content, const std::function<void(QPainter &)> &step)
{
    paintWithShadow(m_p, m_shadow, bounds, step, m_shadow.active() ? content : QString());
}

namespace {

// Numbers of a step's content, relative to the top left of its bounds.
QString numbers(std::initializer_list<double> values)
{
    QString text;
    for (double v : values)
        text += QString::number(v, 'g', 10) + u' ';
    return text;
}

} // namespace

void Graphics::FillRect(double x, double y, double w, double h)
{
    prepare(true);
    const QRectF r(x, y, w, h);
    drawStep(r, QStringLiteral("rect"), [r](QPainter &p) { p.drawRect(r); });
}

void Graphics::FillRoundRect(double x, double y, double w, double h, double arcW, double arcH)
{
    prepare(true);
    m_p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(x, y, w, h);
    drawStep(r, QStringLiteral("round ") + numbers({arcW, arcH}),
             [=](QPainter &p) { p.drawRoundedRect(r, arcW / 2, arcH / 2); });
    m_p.setRenderHint(QPainter::Antialiasing, false);
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2)
{
    prepare(false);
    const QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().adjusted(-PenWidth, -PenWidth, PenWidth, PenWidth);
    drawStep(r, QStringLiteral("line ") + numbers({x1 - r.left(), y1 - r.top(), x2 - r.left(), y2 - r.top()}),
             [=](QPainter &p) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); });
}

void Graphics::FillOval(double x, double y, double w, double h)
{
    prepare(true);
    m_p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(x, y, w, h);
    drawStep(r, QStringLiteral("oval"), [r](QPainter &p) { p.drawEllipse(r); });
    m_p.setRenderHint(QPainter::Antialiasing, false);
}

void Graphics::DrawOval(double x, double y, double w, double h)
{
    prepare(false);
    m_p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(x + 0.5, y + 0.5, w - 1, h - 1);
    drawStep(r.adjusted(-1, -1, 1, 1), QStringLiteral("ring"), [r](QPainter &p) { p.drawEllipse(r); });
    m_p.setRenderHint(QPainter::Antialiasing, false);
}

void Graphics::FillArc(double cx, double cy, double w, double h, double start, double arc, const QColor &fill)
{
    if (arc == 0 || !std::isfinite(arc))
        return;
    m_p.setPen(Qt::NoPen);
    m_p.setBrush(fill);
    m_p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(cx - w / 2, cy - h / 2, w, h);
    // Qt counts degrees anticlockwise; the arc here runs clockwise on screen.
    const double startDeg = -start * 180.0 / M_PI;
    const double spanDeg = -arc * 180.0 / M_PI;
    drawStep(r, QStringLiteral("arc ") + numbers({startDeg, spanDeg}), [=](QPainter &p) {
        QPainterPath path(QPointF(cx, cy));
        path.arcTo(r, startDeg, std::clamp(spanDeg, -360.0, 360.0));
        path.closeSubpath();
        p.drawPath(path);
    });
    m_p.setRenderHint(QPainter::Antialiasing, false);
}

void Graphics::DrawPicture(const QImage &picture, double x, double y)
{
    if (picture.isNull())
        return;
    DrawPicture(picture, x, y, picture.width(), picture.height(), 0, 0, picture.width(), picture.height());
}

void Graphics::DrawPicture(const QImage &picture, double x, double y, double w, double h,
                           double sx, double sy, double sw, double sh)
{
    if (picture.isNull())
        return;
    m_p.setOpacity(std::clamp(1.0 - Transparency / 100.0, 0.0, 1.0));
    m_p.setRenderHint(QPainter::SmoothPixmapTransform, m_smooth);
    const QRectF target(x, y, w, h);
    const QRectF source(sx, sy, sw, sh);
    drawStep(target, QStringLiteral("picture %1 ").arg(picture.cacheKey()) + numbers({sx, sy, sw, sh}),
             [&](QPainter &p) { p.drawImage(target, picture, source); });
    m_p.setOpacity(1.0);
}

void Graphics::DrawString(const QString &text, double x, double y, double width)
{
    prepare(false);
    QString shown = text;
    if (width > 0) {
        QFontMetricsF fm(m_p.font());
        if (fm.horizontalAdvance(text) > width)
            shown = fm.elidedText(text, Qt::ElideRight, width);
    }
    m_p.setRenderHint(QPainter::TextAntialiasing, true);
    QFontMetricsF fm(m_p.font());
    const QRectF bounds(x, y - fm.ascent(), fm.horizontalAdvance(shown) + 1, fm.height());
    drawStep(bounds, QStringLiteral("text ") + m_p.font().key() + u' ' + numbers({x - bounds.left(), y - bounds.top()}) + shown,
             [&](QPainter &p) { p.drawText(QPointF(x, y), shown); });
}

double Graphics::StringWidth(const QString &text)
{
    return QFontMetricsF(currentFont()).horizontalAdvance(text);
}

void Graphics::SaveState()
{
    m_saved.push_back({m_shadow, m_smooth});
    m_p.save();
}

void Graphics::RestoreState()
{
    if (m_saved.empty())
        return;
    m_shadow = m_saved.back().shadow;
    m_smooth = m_saved.back().smooth;
    m_saved.pop_back();
    m_p.restore();
}

void Graphics::setSmoothImages(bool on) { m_smooth = on; }

void Graphics::SetShadow(double dx, double dy, double blur, const QColor &colour)
{
    m_shadow = ShadowSpec{dx, dy, blur, colour};
}

void Graphics::ClearShadow() { m_shadow = ShadowSpec{}; }
