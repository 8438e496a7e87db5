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

double thumbnailTime(qint64 s)
{
    if (s < 1)
        return 0;
    // A frame at 2 s does not exist in a clip of 2 s or less.
    if (s <= 2)
        return double(s) / 2;
    if (s < 10)
        return 2;
    if (s > 320)
        return 320;
    if (s > 120)
        return 120;
    if (s < 60)
        return double(s / 2);
    return 10;
}

QImage noImagePicture()
{
    // Drawn once: every item without a picture shares it.
    static const QImage picture = [] {
        QImage image(150, 84, QImage::Format_ARGB32);
        image.fill(QColor(40, 40, 40));
        QPainter p(&image);
        p.setPen(QColor(150, 150, 150));
        p.drawRect(0, 0, 149, 83);
        p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("No image"));
        return image;
    }();
    return picture;
}

namespace {

// One frame at `at` seconds, or a null picture when ffmpeg wrote none;
// `ranClean` tells whether ffmpeg exited with status 0 (a seek past the end
// does, a source without video does not).
QImage frameAt(const QString &ffmpeg, const QString &folder, const FileRef &file, double at,
               const std::function<bool(Shell &)> &wait, bool *ranClean)
{
    // A name of its own, so two thumbnails never share a file.
    const QString out = QDir(folder).filePath(
        QStringLiteral("thumbnail-%1.png").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    const QStringList args = {QStringLiteral("-ss"), QString::number(at),
                              QStringLiteral("-i"), MediaProbe::fileArgument(file->nativePath()),
                              QStringLiteral("-vf"), QStringLiteral("scale=150:-1"),
                              QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-y"), out};
    Shell shell;
    *ranClean = shell.Start(ffmpeg, args) && wait(shell) && shell.ExitCode() == 0;
    QImage image;
    image.load(out, "PNG");
    QFile::remove(out);
    return image;
}

} // namespace

QImage makeThumbnail(const QString &ffmpegPath, const FileRef &file, qint64 seconds,
                     const std::function<bool(Shell &)> &wait)
{
    const QString folder = SpecialFolders::privateTemporary();
    if (ffmpegPath.isEmpty() || !file || folder.isEmpty())
        return {};
    const double at = thumbnailTime(seconds);
    bool ranClean = false;
    QImage image = frameAt(ffmpegPath, folder, file, at, wait, &ranClean);
    // A duration that was wrong or missing must not cost a video its picture:
    // the first frame is always there.
    if (image.isNull() && ranClean && at > 0)
        image = frameAt(ffmpegPath, folder, file, 0, wait, &ranClean);
    return image;
}

QImage getThumbNail(const FileRef &file, qint64 seconds)
{
    const FileRef ffmpeg = Properties::FFmpegPath.get();
    const QImage image = makeThumbnail(ffmpeg ? ffmpeg->nativePath() : QString(), file, seconds, [](Shell &shell) {
        return MediaProbe::waitWithEvents(shell, MediaProbe::kThumbnailTimeoutMs);
    });
    return image.isNull() ? noImagePicture() : image;
}

} // namespace Functions
