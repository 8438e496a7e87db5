#pragma once
#include <QString>

#include <functional>

class batchObject;

// Copying one embedded subtitle stream of a source into a file of the
// temporary folder, for burning it into the picture.
namespace EncodeFunctions {

enum class ExtractionOutcome { Written, Failed, Canceled, TimedOut };

// Polled about every 50 ms while an extraction runs, with the time spent so
// far; returning false cancels the run. One is made per run and dropped after.
using ExtractionWait = std::function<bool(qint64 elapsedMs)>;
// Unset: a cancellable progress window (application-modal) when the
// application has widgets, else plain waiting.
inline std::function<ExtractionWait()> extractionWaitFactory;
// A run that has not ended after this long is stopped and reported.
inline int extractionTimeoutMs = 5 * 60 * 1000;

// "0:3" out of "Stream #0:3(eng): Subtitle: subrip" (cut before "[", else
// "(", else the ": "); "" when the line names no stream.
QString subtitleStreamSpecifier(const QString &probeLine);

// Upper-case hexadecimal text of the UTF-8 bytes of text, two digits a byte.
QString hexText(const QString &text);

// The file an embedded subtitle stream burned into item's output is extracted
// to: a folder of the temporary folder kept for that very output file, and in
// it the hexadecimal text of the output's name without its extension followed
// by "subtitlestream.ass". Throws std::runtime_error when the item has no
// output file or there is no temporary folder.
QString subtitleExtractionFile(const batchObject &item);

// ffmpeg -i <source> -map <specifier> -y "<target>", every byte literal for
// the command splitter; sourceShellPath is already in shell form.
QString subtitleExtractionCommand(const QString &ffmpegShellPath, const QString &sourceShellPath,
                                  const QString &specifier, const QString &target);

// Extracts the stream chosen by entry `entry` of item `index` (its
// StreamHardBurnStreamID) to subtitleExtractionFile(). An older file of that
// name is removed first; Written only when ffmpeg succeeded and the file holds
// more than one byte. Throws std::out_of_range for a bad index and
// std::runtime_error when no ffmpeg is chosen.
ExtractionOutcome runSubtitleExtraction(const QString &sourceShellPath, qint64 index, qint64 entry);
bool extraxtSubtitleStream(const QString &sourceShellPath, qint64 index, qint64 entry);

} // namespace EncodeFunctions
