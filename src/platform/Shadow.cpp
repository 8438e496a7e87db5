#include "platform/Shadow.h"

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

QColor shadowColour(quint32 packed)
{
    const int r = int((packed >> 16) & 255);
    const int g = int((packed >> 8) & 255);
    const int b = int(packed & 255);
    const int alpha = 255 - int((packed >> 24) & 255);
    return QColor(r, g, b, alpha);
}

namespace {

// One horizontal and one vertical running-sum pass over the alpha channel.
void boxBlurAlpha(std::vector<int> &alpha, int w, int h, int radius)
{
    if (radius <= 0)
        return;
    std::vector<int> tmp(alpha.size());
    const int window = 2 * radius + 1;
    for (int y = 0; y < h; ++y) {
        int sum = 0;
        const int *row = &alpha[size_t(y) * w];
        for (int x = -radius; x <= radius; ++x)
            sum += row[std::clamp(x, 0, w - 1)];
        for (int x = 0; x < w; ++x) {
            tmp[size_t(y) * w + x] = sum / window;
            sum += row[std::min(x + radius + 1, w - 1)] - row[std::max(x - radius, 0)];
        }
    }
    for (int x = 0; x < w; ++x) {
        int sum = 0;
        for (int y = -radius; y <= radius; ++y)
            sum += tmp[size_t(std::clamp(y, 0, h - 1)) * w + x];
        for (int y = 0; y < h; ++y) {
            alpha[size_t(y) * w + x] = sum / window;
            sum += tmp[size_t(std::min(y + radius + 1, h - 1)) * w + x]
                 - tmp[size_t(std::max(y - radius, 0)) * w + x];
        }
    }
}

// The shadow image of `draw` over `area` (painter coordinates), tinted.
QImage makeShadow(QPainter &painter, const ShadowSpec &shadow, const QRect &area,
                  const std::function<void(QPainter &)> &draw)
{
    const int w = area.width();
    const int h = area.height();
    QImage mask(w, h, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter mp(&mask);
        mp.setRenderHints(painter.renderHints());
        mp.setFont(painter.font());
        mp.setPen(painter.pen());
        mp.setBrush(painter.brush());
        mp.translate(-area.topLeft());
        draw(mp);
    }
    std::vector<int> alpha(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * w + x] = qAlpha(line[x]);
    }
    // Three box passes come close to a gaussian of the given radius.
    const int radius = std::max(0, int(std::lround(shadow.blur / 3.0)));
    for (int pass = 0; pass < 3; ++pass)
        boxBlurAlpha(alpha, w, h, radius);
    const QColor c = shadow.colour;
    for (int y = 0; y < h; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(mask.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = alpha[size_t(y) * w + x] * c.alpha() / 255;
            line[x] = qRgba(c.red() * a / 255, c.green() * a / 255, c.blue() * a / 255, a);
        }
    }
    return mask;
}

// Kept shadows by content; the cost is the image's size in kB (16 MB in all).
struct ShadowCache {
    QMutex lock;
    QCache<QString, QImage> images{16 * 1024};
};

ShadowCache &shadowCache()
{
    static ShadowCache cache;
    return cache;
}

// Everything besides the content that makes one shadow image differ from
// another: the blur, the colour, the pixel grid under `bounds` and the painter.
QString shadowKey(const QPainter &painter, const ShadowSpec &shadow, const QRectF &bounds, const QString &content)
{
    const QPen pen = painter.pen();
    const QBrush brush = painter.brush();
    const double fx = bounds.left() - std::floor(bounds.left());
    const double fy = bounds.top() - std::floor(bounds.top());
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7|%8 %9 %10|%11 %12|")
               .arg(shadow.blur)
               .arg(shadow.colour.rgba())
               .arg(fx)
               .arg(fy)
               .arg(bounds.width())
               .arg(bounds.height())
               .arg(int(painter.renderHints()))
               .arg(pen.color().rgba())
               .arg(pen.widthF())
               .arg(int(pen.capStyle()))
               .arg(brush.color().rgba())
               .arg(int(brush.style()))
           + content;
}

} // namespace

void clearShadowCache()
{
    ShadowCache &cache = shadowCache();
    const QMutexLocker hold(&cache.lock);
    cache.images.clear();
}

void paintWithShadow(QPainter &painter, const ShadowSpec &shadow, const QRectF &bounds,
                     const std::function<void(QPainter &)> &draw, const QString &content)
{
    if (shadow.active() && bounds.isValid()) {
        const int margin = int(std::ceil(shadow.blur)) + 2;
        const QRect area = bounds.toAlignedRect().adjusted(-margin, -margin, margin, margin);
        if (area.width() > 0 && area.height() > 0 && qint64(area.width()) * area.height() < 16'000'000) {
            const QPointF at(area.left() + shadow.dx, area.top() + shadow.dy);
            if (content.isEmpty()) {
                painter.drawImage(at, makeShadow(painter, shadow, area, draw));
            } else {
                const QString key = shadowKey(painter, shadow, bounds, content);
                ShadowCache &cache = shadowCache();
                QMutexLocker hold(&cache.lock);
                if (const QImage *kept = cache.images.object(key)) {
                    painter.drawImage(at, *kept);
                } else {
                    hold.unlock();
                    auto *made = new QImage(makeShadow(painter, shadow, area, draw));
                    painter.drawImage(at, *made);
                    hold.relock();
                    cache.images.insert(key, made, std::max<qsizetype>(1, made->sizeInBytes() / 1024));
                }
            }
        }
    }
    draw(painter);
}
