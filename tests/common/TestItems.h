#pragma once
#include <QString>

#include <memory>

class batchObject;

// Batch items for tests: every test starts its items here.
namespace TestItems {

// A new item, with its source when one is given.
std::shared_ptr<batchObject> item(const QString &source = {});
// An item as adding files leaves it: one new general and one new advanced record.
std::shared_ptr<batchObject> listItem(const QString &source = {});
// An item in a queue state: its status and whether its job runs.
std::shared_ptr<batchObject> inState(qint64 status, bool converting = false);
// Appends the item to Properties::batchList, selecting it when asked; gives it back.
std::shared_ptr<batchObject> append(std::shared_ptr<batchObject> item, bool select = false);

// The source values the probe gives for a TestMedia::makeClip clip
// (320x240 at 25 fps, 44.1 kHz mono), without the stream lines.
void describeClip(batchObject &item, double seconds = 1.0);

// A made clip added to the batch as an MP4 item writing into folder, with its
// probe values, stream lines and H264/AAC records.
std::shared_ptr<batchObject> probedClip(const QString &source, const QString &folder);

// One H264 video record (original size and rate) and one AAC audio record.
void addH264Aac(batchObject &item, qint64 crf = 23, const QString &audioBitrate = QStringLiteral("128kbit/s"));

} // namespace TestItems
