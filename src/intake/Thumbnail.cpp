#include "intake/Thumbnail.h"

#include "intake/MediaProbe.h"
#include "model/Properties.h"
#include "platform/Shell.h"
#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QUuid>

namespace Functions {

qint64 thumbnailTime(qint64 s)
{
    if (s < 1)
        return 0;
    if (s < 10)
        return 2;
    if (s > 320)
        return 320;
    if (s > 120)
        return 120;
    if (s < 60)
        return s / 2;
    return 10;
}

QImage noImagePicture()
{
    QImage image(150, 84, QImage::Format_ARGB32);
    image.fill(QColor(40, 40, 40));
    QPainter p(&image);
    p.setPen(QColor(150, 150, 150));
    p.drawRect(0, 0, 149, 83);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("No image"));
    return image;
}

QImage makeThumbnail(const QString &ffmpegPath, const FileRef &file, qint64 seconds,
                     const std::function<bool(Shell &)> &wait)
{
    const QString folder = SpecialFolders::privateTemporary();
    if (ffmpegPath.isEmpty() || !file || folder.isEmpty())
        return noImagePicture();
    // A name of its own, so two thumbnails never share a file.
    const QString out = QDir(folder).filePath(
        QStringLiteral("thumbnail-%1.png").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    const QStringList args = {QStringLiteral("-ss"), QString::number(thumbnailTime(seconds)),
                              QStringLiteral("-i"), MediaProbe::fileArgument(file->nativePath()),
                              QStringLiteral("-vf"), QStringLiteral("scale=150:-1"),
                              QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-y"), out};
    Shell shell;
    if (shell.Start(ffmpegPath, args))
        wait(shell);
    QImage image;
    const bool loaded = image.load(out, "PNG");
    QFile::remove(out);
    return loaded && !image.isNull() ? image : noImagePicture();
}

QImage getThumbNail(const FileRef &file, qint64 seconds)
{
    const FileRef ffmpeg = Properties::FFmpegPath.get();
    return makeThumbnail(ffmpeg ? ffmpeg->nativePath() : QString(), file, seconds, [](Shell &shell) {
        return MediaProbe::waitWithEvents(shell, MediaProbe::kThumbnailTimeoutMs);
    });
}

} // namespace Functions
