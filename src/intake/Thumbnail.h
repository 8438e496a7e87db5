#pragma once
#include "platform/FolderItem.h"

#include <QImage>

#include <functional>

class Shell;

namespace Functions {

// One frame of the source, 150 pixels wide, made by the active ffmpeg in a file
// of its own in the private temporary folder (deleted after reading). The
// placeholder picture when ffmpeg wrote no picture.
QImage getThumbNail(const FileRef &file, qint64 seconds);

// The same picture made by the ffmpeg at `ffmpegPath`, waiting for the run
// with `wait` (true when it ended by itself). Safe on any thread.
QImage makeThumbnail(const QString &ffmpegPath, const FileRef &file, qint64 seconds,
                     const std::function<bool(Shell &)> &wait);

// The moment of the source the thumbnail shows, from its duration in seconds.
qint64 thumbnailTime(qint64 seconds);

// The picture shown for a source without a thumbnail.
QImage noImagePicture();

} // namespace Functions
