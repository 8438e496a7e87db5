#pragma once
#include <QString>

// Time, bitrate and chapter-time conversions shared by many windows and compilers.
namespace Functions {
qint64 TimeToSeconds(const QString &durationText);
qint64 TimeToSecondsZONDERFRAME(const QString &clockText);
QString SecondstoTimeCut(double seconds);
QString SecondsToTimeChapters(qint64 ticks, const QString &timebase);
QString TimeToSecondsChapters(const QString &chapterTime, const QString &timebase);
double setBitratewithBPP(const QString &sizeText, const QString &fpsText, qint64 qualityLevel);
void removeChapterTempFile(qint64 index);
// The first line of a watch-folder log entry: the local date and time in the
// locale's short formats, "  -  " and the path.
QString watchLogHeader(const QString &path);
} // namespace Functions
