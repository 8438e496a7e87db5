#pragma once
#include <QString>

class batchObject;

// Batch items for tests that build and run real command lines.
namespace TestItems {

// The source values the probe gives for a TestMedia::makeClip clip
// (320x240 at 25 fps, 44.1 kHz mono), without the stream lines.
void describeClip(batchObject &item, double seconds = 1.0);

// One H264 video record (original size and rate) and one AAC audio record.
void addH264Aac(batchObject &item, qint64 crf = 23, const QString &audioBitrate = QStringLiteral("128kbit/s"));

} // namespace TestItems
