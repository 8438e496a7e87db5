#pragma once
#include "platform/FolderItem.h"

#include <QImage>

#include <functional>

class Shell;

namespace Functions {

// One frame of the source, 150 pixels wide, made by the active ffmpeg in a file
// of its own in the private temporary folder (deleted after reading); the first
// frame when there is none at the chosen moment. The placeholder picture when
// ffmpeg wrote no picture at all (no video stream).
QImage getThumbNail(const FileRef &file, qint64 seconds);

// The same picture made by the ffmpeg at `ffmpegPath`, waiting for each run
// with `wait` (true when it ended by itself); a null picture where
// getThumbNail shows the placeholder. Safe on any thread (it draws nothing).
QImage makeThumbnail(const QString &ffmpegPath, const FileRef &file, qint64 seconds,
                     const std::function<bool(Shell &)> &wait);

// The moment of the source the thumbnail shows, in seconds, from its duration
// in whole seconds: half the duration for clips of 2 s or less.
double thumbnailTime(qint64 seconds);

// The picture shown for a source without a thumbnail.
QImage noImagePicture();

} // namespace Functions
