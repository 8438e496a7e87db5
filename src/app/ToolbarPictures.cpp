#include "app/ToolbarPictures.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

using Draw = std::function<void(QPainter &)>;

// Drawn on a 24 x 24 grid in light grey, for the dark toolbar buttons.
const QHash<QString, Draw> &drawings()
{
    static const QHash<QString, Draw> table = {
        {QStringLiteral("adddark"), [](QPainter &p) {
             p.drawLine(QPointF(12, 4), QPointF(12, 20));
             p.drawLine(QPointF(4, 12), QPointF(20, 12));
         }},
        {QStringLiteral("DeleteTemplatedark"), [](QPainter &p) {
             p.drawLine(QPointF(4, 6), QPointF(20, 6));
             p.drawRect(QRectF(9, 3, 6, 3));
             p.drawPolygon(QPolygonF({{6, 6}, {7.5, 21}, {16.5, 21}, {18, 6}}));
             p.drawLine(QPointF(10, 10), QPointF(10, 17));
             p.drawLine(QPointF(14, 10), QPointF(14, 17));
         }},
        {QStringLiteral("Playdark"), [](QPainter &p) {
             p.setBrush(p.pen().color());
             p.drawPolygon(QPolygonF({{7, 4}, {20, 12}, {7, 20}}));
         }},
        {QStringLiteral("Pausedark"), [](QPainter &p) {
             p.setBrush(p.pen().color());
             p.drawRect(QRectF(6, 5, 4, 14));
             p.drawRect(QRectF(14, 5, 4, 14));
         }},
        {QStringLiteral("stop"), [](QPainter &p) {
             p.setBrush(p.pen().color());
             p.drawRect(QRectF(6, 6, 12, 12));
         }},
        {QStringLiteral("mergedark"), [](QPainter &p) {
             QPainterPath path;
             path.moveTo(4, 5);
             path.cubicTo(4, 12, 12, 10, 12, 16);
             path.moveTo(20, 5);
             path.cubicTo(20, 12, 12, 10, 12, 16);
             path.lineTo(12, 21);
             p.drawPath(path);
             p.drawPolyline(QPolygonF({{9, 18}, {12, 21}, {15, 18}}));
         }},
        {QStringLiteral("cdicondark"), [](QPainter &p) {
             p.drawEllipse(QPointF(12, 12), 9, 9);
             p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
             p.drawArc(QRectF(6, 6, 12, 12), 30 * 16, 60 * 16);
         }},
        {QStringLiteral("Extracticon2dark"), [](QPainter &p) {
             p.drawRect(QRectF(3, 5, 18, 14));
             p.drawPolyline(QPolygonF({{3, 17}, {9, 11}, {13, 15}, {16, 12}, {21, 17}}));
             p.drawEllipse(QPointF(16, 9), 1.5, 1.5);
         }},
        {QStringLiteral("Extracticondark"), [](QPainter &p) {
             p.drawRect(QRectF(3, 3, 12, 10));
             p.drawRect(QRectF(9, 11, 12, 10));
             p.drawLine(QPointF(12, 11), QPointF(12, 21));
             p.drawLine(QPointF(18, 11), QPointF(18, 21));
         }},
        {QStringLiteral("ExtractSubtitlesButtondark"), [](QPainter &p) {
             p.drawRoundedRect(QRectF(3, 4, 18, 16), 2, 2);
             p.drawLine(QPointF(6, 14), QPointF(18, 14));
             p.drawLine(QPointF(8, 17), QPointF(16, 17));
         }},
        {QStringLiteral("WatchFolderIcon"), [](QPainter &p) {
             QPainterPath eye;
             eye.moveTo(2, 12);
             eye.quadTo(12, 2, 22, 12);
             eye.quadTo(12, 22, 2, 12);
             p.drawPath(eye);
             p.setBrush(p.pen().color());
             p.drawEllipse(QPointF(12, 12), 3, 3);
         }},
        {QStringLiteral("ffmpeglogo"), [](QPainter &p) {
             QFont f = p.font();
             f.setPixelSize(13);
             f.setBold(true);
             p.setFont(f);
             p.drawRect(QRectF(2.5, 4.5, 19, 15));
             p.drawText(QRectF(2, 4, 20, 16), Qt::AlignCenter, QStringLiteral("ff"));
         }},
        {QStringLiteral("GeneralPreferences"), [](QPainter &p) {
             for (int i = 0; i < 8; ++i) {
                 p.save();
                 p.translate(12, 12);
                 p.rotate(i * 45);
                 p.drawLine(QPointF(0, 6), QPointF(0, 10));
                 p.restore();
             }
             p.drawEllipse(QPointF(12, 12), 6, 6);
             p.drawEllipse(QPointF(12, 12), 2, 2);
         }},
        {QStringLiteral("convertsets"), [](QPainter &p) {
             p.drawArc(QRectF(4, 4, 16, 16), 20 * 16, 140 * 16);
             p.drawArc(QRectF(4, 4, 16, 16), 200 * 16, 140 * 16);
             p.drawPolyline(QPolygonF({{16, 4}, {19.5, 8}, {15, 9}}));
             p.drawPolyline(QPolygonF({{8, 20}, {4.5, 16}, {9, 15}}));
         }},
        {QStringLiteral("ffmpegtb"), [](QPainter &p) { drawings().value(QStringLiteral("ffmpeglogo"))(p); }},
        {QStringLiteral("Manager-icon"), [](QPainter &p) {
             for (int y : {6, 12, 18}) {
                 p.drawRect(QRectF(3, y - 1.5, 3, 3));
                 p.drawLine(QPointF(9, y), QPointF(21, y));
             }
         }},
        {QStringLiteral("watchfolder"), [](QPainter &p) {
             p.drawPolygon(QPolygonF({{2, 6}, {9, 6}, {11, 8}, {22, 8}, {22, 20}, {2, 20}}));
             p.drawEllipse(QPointF(12, 14), 2.5, 2.5);
         }},
        {QStringLiteral("Software_Update_icon"), [](QPainter &p) {
             p.drawEllipse(QPointF(12, 12), 9, 9);
             p.drawLine(QPointF(12, 6), QPointF(12, 17));
             p.drawPolyline(QPolygonF({{8, 13}, {12, 17}, {16, 13}}));
         }},
    };
    return table;
}

QIcon drawn(const QString &base)
{
    const Draw draw = drawings().value(base);
    if (!draw)
        return {};
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    p.setPen(QPen(QColor(0xE6, 0xE6, 0xE6), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(p);
    p.end();
    return QIcon(pixmap);
}

QIcon load(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    QStringList candidates{fileName};
    if (info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        candidates = {base + QStringLiteral(".svg"), base + QStringLiteral(".png")};
    for (const QString &name : candidates) {
        const QString path = QStringLiteral(":/pictures/") + name;
        if (QFile::exists(path)) {
            QIcon icon(path);
            if (!icon.isNull())
                return icon;
        }
    }
    return drawn(base);
}

} // namespace

namespace ToolbarPictures {

QIcon picture(const QString &fileName)
{
    static QHash<QString, QIcon> cache;
    auto it = cache.find(fileName);
    if (it == cache.end())
        it = cache.insert(fileName, load(fileName));
    return *it;
}

} // namespace ToolbarPictures
