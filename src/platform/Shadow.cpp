#include "platform/Shadow.h"

#include <QImage>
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

} // namespace

void paintWithShadow(QPainter &painter, const ShadowSpec &shadow, const QRectF &bounds,
                     const std::function<void(QPainter &)> &draw)
{
    if (shadow.active() && bounds.isValid()) {
        const int margin = int(std::ceil(shadow.blur)) + 2;
        const QRect area = bounds.toAlignedRect().adjusted(-margin, -margin, margin, margin);
        const int w = area.width();
        const int h = area.height();
        if (w > 0 && h > 0 && qint64(w) * h < 16'000'000) {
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
            painter.drawImage(QPointF(area.left() + shadow.dx, area.top() + shadow.dy), mask);
        }
    }
    draw(painter);
}
