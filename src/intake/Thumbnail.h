#pragma once
#include "platform/FolderItem.h"

#include <QImage>

namespace Functions {

// One frame of the source, 150 pixels wide, made by the active ffmpeg in a file
// of its own in the private temporary folder (deleted after reading). The
// placeholder picture when ffmpeg wrote no picture.
QImage getThumbNail(const FileRef &file, qint64 seconds);

// The moment of the source the thumbnail shows, from its duration in seconds.
qint64 thumbnailTime(qint64 seconds);

// The picture shown for a source without a thumbnail.
QImage noImagePicture();

} // namespace Functions
