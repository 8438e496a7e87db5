#include "platform/FlagScope.h"
#include "services/DockProgress.h"

#include "model/Properties.h"
#include "platform/DesktopServices.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSide = 128;

QImage makeBlankPicture(const QColor &fill, const QColor &background)
{
    QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(background);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(6, 6, kSide - 12, kSide - 12), 24, 24);
    p.fillPath(shape, fill);
    return picture;
}

// The icon artwork without text and its mask, loaded once; plain drawn
// artwork stands in where the pictures are not among the resources.
const QImage &blank128()
{
    static const QImage picture = [] {
        QImage loaded(QStringLiteral(":/flatVersion9128.png"));
        return loaded.isNull() ? makeBlankPicture(QColor(0x2b, 0x4c, 0x7e), Qt::transparent)
                               : loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }();
    return picture;
}

const QImage &blank128Mask()
{
    static const QImage picture = [] {
        QImage loaded(QStringLiteral(":/flatVersion9128mask.png"));
        return loaded.isNull() ? makeBlankPicture(Qt::black, Qt::white)
                               : loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }();
    return picture;
}

void ensurePicture(QImage &picture)
{
    if (picture.width() != kSide || picture.height() != kSide || picture.depth() != 32)
        picture = QImage(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
}

QFont systemFont(int pixelSize, bool bold)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

namespace DockProgress {

Layout layout(qint64 progressSum, qint64 activeCount, qint64 totalCount)
{
    Layout l;
    qint64 percent = activeCount == 0 ? 0 : qint64(double(progressSum) / double(activeCount));
    l.percent = qBound<qint64>(qint64(0), percent, qint64(99));
    l.numberX = l.percent >= 10 ? 31 : 48;
    const int shift = totalCount > 1 ? 8 : (l.percent >= 10 ? -1 : 0);
    l.numberY = 70 + shift;
    l.percentSignY = 98 + shift;
    if (totalCount > 1)
        l.countText = QString::number(activeCount) + QLatin1Char('/') + QString::number(totalCount);
    return l;
}

} // namespace DockProgress

namespace Functions {

void DrawDockProgress(qint64 progressSum, qint64, qint64, qint64 activeCount, qint64 totalCount)
{
    if (Properties::IsDrawingDockIcon)
        return;
    FlagScope drawing(Properties::IsDrawingDockIcon);

    const DockProgress::Layout l = DockProgress::layout(progressSum, activeCount, totalCount);
    ensurePicture(Properties::DockIconpic);
    ensurePicture(Properties::DockIconmask);
    {
        QPainter p(&Properties::DockIconpic);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, blank128());
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(255, 255, 255));
        p.setFont(systemFont(52, true));
        p.drawText(l.numberX, l.numberY, QString::number(l.percent));
        p.setFont(systemFont(22, true));
        p.drawText(l.percentSignX, l.percentSignY, QStringLiteral("%"));
        if (!l.countText.isEmpty()) {
            p.setFont(systemFont(20, true));
            p.drawText(l.countX, l.countY, l.countText);
        }
    }
    {
        QPainter p(&Properties::DockIconmask);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, blank128Mask());
    }
    // The desktop's launcher shows the same numbers where it listens.
    DesktopServices::setLauncherProgress(double(l.percent) / 100.0, activeCount, totalCount > 1);
}

} // namespace Functions
