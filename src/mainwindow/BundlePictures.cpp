#include "mainwindow/BundlePictures.h"

#include <QHash>

#include <functional>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// A round row button: ring and face, with a glyph drawn by the caller.
QImage roundButton(const QColor &face, const std::function<void(QPainter &)> &glyph)
{
    QImage img = blank(84, 84);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(235, 235, 235), 4));
    p.setBrush(face);
    p.drawEllipse(QRectF(4, 4, 76, 76));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    glyph(p);
    return img;
}

QImage drawn(const QString &name)
{
    const bool over = name.contains(QLatin1String("over"));
    const QColor face = over ? QColor(120, 120, 120) : QColor(95, 95, 95);
    if (name.startsWith(QLatin1String("time_play"))) {
        const bool green = name.contains(QLatin1String("green"));
        const QColor c = green ? (over ? QColor(60, 170, 80) : QColor(40, 140, 60)) : face;
        return roundButton(c, [](QPainter &p) {
            QPainterPath tri;
            tri.moveTo(33, 25);
            tri.lineTo(61, 42);
            tri.lineTo(33, 59);
            tri.closeSubpath();
            p.drawPath(tri);
        });
    }
    if (name.startsWith(QLatin1String("time_cue")))
        return roundButton(face, [](QPainter &p) {
            for (int i = 0; i < 3; ++i)
                p.drawRoundedRect(QRectF(26, 28 + i * 11, 32, 6), 3, 3);
        });
    if (name.startsWith(QLatin1String("time_stop")))
        return roundButton(over ? QColor(170, 60, 60) : QColor(140, 45, 45),
                           [](QPainter &p) { p.drawRoundedRect(QRectF(29, 29, 26, 26), 3, 3); });
    if (name.startsWith(QLatin1String("download_64"))) {
        QImage img = blank(64, 64);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(over ? QColor(90, 170, 255) : QColor(60, 140, 230));
        p.drawEllipse(QRectF(4, 4, 56, 56));
        p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(32, 16), QPointF(32, 44));
        p.drawLine(QPointF(20, 33), QPointF(32, 45));
        p.drawLine(QPointF(44, 33), QPointF(32, 45));
        return img;
    }
    if (name.startsWith(QLatin1String("TabCloseH"))) {
        const bool lit = !name.contains(QLatin1String("Light"));
        QImage img = blank(36, 30);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(lit ? QColor(240, 240, 240) : QColor(170, 170, 170));
        p.drawRoundedRect(QRectF(2, 2, 32, 26), 8, 8);
        p.setBrush(QColor(110, 110, 110));
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QRectF(8 + i * 8, 12, 5, 5));
        return img;
    }
    if (name == QLatin1String("LeftPointer.png")) {
        QImage img = blank(44, 88);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(76, 76, 76));
        QPainterPath tri;
        tri.moveTo(44, 0);
        tri.lineTo(4, 44);
        tri.lineTo(44, 88);
        tri.closeSubpath();
        p.drawPath(tri);
        return img;
    }
    if (name == QLatin1String("updownarrows.png")) {
        QImage img = blank(14, 28);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 240, 240));
        QPainterPath up, down;
        up.moveTo(7, 2); up.lineTo(13, 11); up.lineTo(1, 11); up.closeSubpath();
        down.moveTo(7, 26); down.lineTo(13, 17); down.lineTo(1, 17); down.closeSubpath();
        p.drawPath(up);
        p.drawPath(down);
        return img;
    }
    if (name == QLatin1String("Topbar_color.png")) {
        QImage img(2, 36, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, 36);
        g.setColorAt(0, QColor(88, 87, 88));
        g.setColorAt(1, QColor(62, 61, 62));
        p.fillRect(img.rect(), g);
        return img;
    }
    if (name == QLatin1String("FilmStrip.png")) {
        QImage img = blank(800, 915);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(400, 457);
        p.rotate(-18);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawRoundedRect(QRectF(-230, -420, 460, 840), 30, 30);
        p.setBrush(QColor(200, 200, 200));
        for (int i = 0; i < 14; ++i) {
            p.drawRoundedRect(QRectF(-205, -395 + i * 58, 34, 36), 6, 6);
            p.drawRoundedRect(QRectF(171, -395 + i * 58, 34, 36), 6, 6);
        }
        p.setBrush(QColor(120, 150, 190));
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(-140, -380 + i * 195, 280, 170));
        return img;
    }
    if (name == QLatin1String("Background.png")) {
        QImage img = blank(507, 512);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(150, 150, 150), 18));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(30, 30, 447, 452));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 150));
        QPainterPath tri;
        tri.moveTo(200, 150);
        tri.lineTo(360, 256);
        tri.lineTo(200, 362);
        tri.closeSubpath();
        p.drawPath(tri);
        return img;
    }
    return {};
}

} // namespace

namespace BundlePictures {

QImage get(const QString &fileName)
{
    static QHash<QString, QImage> cache;
    auto it = cache.find(fileName);
    if (it != cache.end())
        return it.value();
    QImage img(QStringLiteral(":/pictures/") + fileName);
    if (img.isNull())
        img = drawn(fileName);
    cache.insert(fileName, img);
    return img;
}

} // namespace BundlePictures
