#pragma once
#include "platform/FolderItem.h"

#include <QString>
#include <QStringList>

class Shell;

// What one probe report says about a source, before it becomes a batch item.
struct ProbeValues
{
    QString sizeText;
    QString duration;
    QString totalBitrate;       // keeps its leading blank
    QString creationTime;
    QString videoLine;          // the first video stream line as printed
    QString videoStreamID;      // as cut from that line, e.g. "0:0[0x1](und)"
    QString videoCodec;
    QString pixelFormat;
    QString frameSize;
    QString aspect;
    QString videoBitrate;
    QString fps;
    QString audioList;          // one trimmed stream line per audio stream, each + "\n"
    QString audioCodec;
    QString sampleRate;
    QString channels;
    QString audioBitrate;
    QString subtitleList;       // one stream line per subtitle stream, each + "\n"
    QString subtitleLanguages;  // "(eng) (ger)"
    QString chapterList;        // trimmed chapter lines, each + "\n"; "No Chapters"
    QString rotation;           // " 90" as read after the colon; empty when none
    bool videoFound = false;
    bool audioFound = false;
};

namespace MediaProbe {

constexpr int kProbeTimeoutMs = 60000;
constexpr int kThumbnailTimeoutMs = 30000;

// ffmpeg's arguments for describing a source: "-probesize 50M -analyzeduration
// 100M -i <path>", the path made so it can never read as an option.
QStringList probeArguments(const QString &sourcePath);

// One run describing several sources: probeArguments' options and input for
// each, in order.
QStringList batchProbeArguments(const QStringList &sourcePaths);

// The description of each input of a batch run's report, as a run for that
// source alone describes it: the input's header and its indented lines, with
// its input number made 0. Empty for an input ffmpeg did not describe (one it
// could not open, and every one after it).
QStringList splitBatchReport(const QString &report, qsizetype inputs);

// A path as one ffmpeg input or output argument: absolute, so a leading "-"
// or a protocol-like name is always a plain file.
QString fileArgument(const QString &path);

// Runs a started program to its end or the time-out (then it is killed),
// letting the window's events run meanwhile. True when it ended by itself.
bool waitWithEvents(Shell &shell, int timeoutMs);

// The source's video stream id without ffmpeg's bracketed container id:
// "0:0[0x1](und)" -> "0:0(und)".
QString plainStreamID(const QString &id);

// Reads a report line by line. Only the lines ffmpeg writes itself count:
// stream, duration and chapter lines and the metadata pairs under "Metadata:"
// (and the display matrix under "Side data:"). Every echo of sourcePath is
// taken out first, so a file name can never pose as one of them.
ProbeValues readProbeReport(const QString &report, const QString &sourcePath);

} // namespace MediaProbe

namespace Functions {
// The probe report of a file: everything the active ffmpeg prints for it (no
// output named). Empty when no ffmpeg is set or it cannot start; a run that
// outlasts timeoutMs is stopped and gives what it printed so far.
QString getFFmpegdata(const FileRef &file, int timeoutMs = MediaProbe::kProbeTimeoutMs);
}
