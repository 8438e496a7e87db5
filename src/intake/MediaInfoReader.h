#pragma once
#include <QString>
#include <QStringList>

// The fourteen values the media-information tool's text report gives for a
// source made without ffmpeg.
struct MediaInfoValues
{
    QString fileSize, duration;
    QString videoFormat, videoBitRate, width, height, displayAspect, frameRate, colorSpace, chroma;
    QString audioFormat, audioBitRate, channels, sampleRate;
};

namespace MediaInfoReader {

constexpr int kToolTimeoutMs = 60000;

// The tool's arguments: ["-f"], "--LogFile=<log>", the source (never read as an option).
QStringList arguments(const QString &sourcePath, const QString &logPath, bool full);

// Reads a report: "name : value" lines in sections "General", "Video", "Audio".
MediaInfoValues parseReport(const QString &report);

// The tool's duration text ("1 h 2 min", "1 min 23 s", "2 s 23 ms") in
// ffmpeg's form "HH:MM:SS.hh"; empty when it holds no time.
QString durationAsClock(const QString &toolDuration);

} // namespace MediaInfoReader

namespace Functions {
// Makes a batch item from the media-information tool's report on the file at
// path; adds nothing (and returns true) when the tool wrote no report.
bool ReadMediaFile1(const QString &path, bool full);
}
