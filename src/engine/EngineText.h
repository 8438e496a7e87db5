#pragma once
#include <QString>
#include <QStringList>

// Texts the job engine reads from ffmpeg's console and the texts it writes into
// argument lines. Pure functions, shared by the worker, the controller and tests.
namespace EngineText {

// "HH:MM:SS.xx" in seconds; a text without ":" is its leading number.
double TimeToMinutes(const QString &text);
// "HH:MM:SS" in whole seconds (a fraction is ignored; "" gives 0).
qint64 TimeToSeconds(const QString &text);
// A byte count as "1.00 KB", "24.41 MB", "0 Bytes"...
QString ConvertToMB(quint64 bytes);

// Collects console output into whole lines. ffmpeg ends progress lines with a
// carriage return and log lines with a line feed; a read may stop anywhere.
// Echoes of the given texts (names holding line breaks, see ConsoleEcho.h) are
// taken out before any line is handed on, also when cut across reads.
class ConsoleLines
{
public:
    explicit ConsoleLines(QStringList echoes = {});
    // Returns the complete lines (with their ends) that this chunk finishes;
    // keeps the unfinished rest for the next call.
    QString feed(const QString &chunk);
    // The rest after the program's end, echoes taken out.
    QString finish();
    QString pending() const { return m_carry; }

private:
    QStringList m_echoes;
    QString m_carry;
};

// The lines of a text, without their ends; empty lines are left out.
QStringList splitConsoleLines(const QString &text);

// A line of ffmpeg's progress report: it starts with "frame=", "size=" or
// "Lsize=" (header lines, which echo names, never do).
bool isStatusLine(const QString &line);
// A line of a filter's own report: "[Parsed_volumedetect_0 @ 0x…] …".
bool isFilterReport(const QString &line, const QString &filter);

// The first progress line ("frame=.. q=.. size=.. time=..") of a text.
struct ProgressLine
{
    bool found = false;    // a status line with "time=" was there
    qint64 seconds = 0;    // whole seconds of "time=" (0 for N/A)
    qint64 kilobytes = 0;  // "size=" in kB
    qint64 q = 0;          // "q=" (0 when absent)
};
ProgressLine parseProgress(const QString &text);

// The frame count of the first status line holding "frame=" and "fps=", or -1.
qint64 parseFrameCount(const QString &text);

// The size text of a running encode: "<size>   (<estimate>)".
QString sizeText(qint64 kilobytes, qint64 seconds, qint64 totalSeconds);

// A known ffmpeg error text in the output. The multi-pass list adds
// "Unknown pixel format req" in front.
bool hasErrorText(const QString &output, bool multiPassList);
// The output with ffmpeg's error lines (a known error text, or a word such as
// "Error", "failed", "Invalid") copied in front and a blank line between, so
// the reason comes before the command and the build banner. The command line,
// the banner and the stream listing never count; output without such a line
// comes back as it is.
QString errorLinesFirst(const QString &output);
// ffmpeg echoes its file names; a name that holds an error text ("Conversion
// failed.mp4") is taken out of the output before the check.
QString outputWithoutArguments(const QString &output, const QStringList &argumentLines);

// The last crop filter the cropdetect filter's report proposed ("crop=w:h:x:y"), or "".
QString lastCropFilter(const QString &output);
// Headroom below full scale: the negated "max_volume: " value of the last
// volumedetect report line holding one, 0 when absent.
double headroomFromVolumeDetect(const QString &output);
// The gain filter that brings the loudest sample to -targetRow dB, or "".
QString normalisationFilter(double headroom, qint64 targetRow);

// Options of vidstabdetect: "=" [changed options ":"]... "result=\"path\"", the
// path escaped for the filter graph and the double quotes.
QString vidStabDetectOptions(qint64 shakiness, qint64 accuracy, qint64 stepsize,
                             qint64 mincontrast, qint64 tripod, const QString &transformsPath);
// The transforms file a vidstabtransform filter in an argument line reads, or "".
QString transformsFileInLine(const QString &line);
// The pass-log prefix (native path) an argument line gives -passlogfile, or "".
QString passLogPrefixInLine(const QString &line);

// Frames of the crop run: ten seconds at the probed rate, half rounding up.
qint64 cropFrameCount(const QString &fpsText);

// Disc authoring texts.
QString dvdChapterOption(const QString &choice); // " -c 0,0:05:00,..." or ""
QString dvdAspectOption(const QString &aspectChoice, const QString &tvStandard,
                        const QString &previous);
QString ChangetoISO(const QString &name);

// Clock texts of the job controller.
QString elapsedText(qint64 seconds);
QString remainingText(double progressPercent, const QString &playTime, qint64 counter);

} // namespace EngineText
