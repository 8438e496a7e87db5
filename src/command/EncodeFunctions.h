#pragma once
#include "platform/FolderItem.h"
#include "platform/Hooks.h"

#include <QString>

#include <functional>

class batchObject;

// Command-line assembly: turns a batch item into ffmpeg argument strings.
// Builds run on the main thread only and never overlap; the section compilers
// hand side texts to the builder and to each other through the scratch state.
namespace EncodeFunctions {

// ---- scratch state of one build (cleared at the start of every build) ----
inline QString ExtraInputFiles;               // extra " -i" inputs after the source
inline QString preOptionSection;              // options before the input
inline QString TrimSSValue;                   // " -ss time" or empty
inline QString TrimTValue;                    // " -t length" or empty
inline QString videoSection;                  // the video codec section
inline QString ScreenSizeBuffer;              // " -s WxH" as the video compiler wrote it
inline QString ScreenAspectRatioBuffer;       // " -aspect R" as the video compiler wrote it
inline QString addLaterText;                  // emptied by the video filter compiler itself
inline QString SubtitleHardBurningFilterText; // "subtitles=..." burn-in filter
inline QString OverlayHardburningSubtitles;   // complete overlay graph with its own maps
inline bool isOverlayHardburningSubtitles = false;
inline QString AudioSeperateFileText;         // extra outputs for separate audio files
inline QString FramePackSecondInputFile;      // second video of the frame-pack filter
inline QString buildRefusal;                  // why a section compiler refused the build; empty: none
inline bool isVideoPassthru = false;
inline bool useCRF = false;
inline FileRef dvdisoFileName;                // chosen disc image; not build state
inline FileRef concatListFile;                // where a concat merge reads its list; the starter writes it

// Empties the scratch state at the start of a build (size, aspect and
// constant-quality buffers included, so nothing of an earlier build leaks).
void clearScratchState();

// A section compiler refuses the build: nothing is run, and createCommandLine
// returns false with this text once every compiler is done. The first refusal
// of a build is kept.
void refuseBuild(const QString &why);

// ---- the builder ----
bool createCommandLine(qint64 index, const QString &mode);
// The same; when the build is refused (no free output name, a pass count
// outside one to three, unreadable custom options, ...) it returns false,
// leaves the item's three line fields empty and puts the reason in message.
bool createCommandLine(qint64 index, const QString &mode, QString *message);
FileRef createOutputFile(const FileRef &file, qint64 index);
// The file name prefix of ffmpeg's pass statistics for an output named
// outputName: "morvane_" and the hexadecimal text of the name's first 100
// bytes, so any name is a plain word and the statistics files (prefix plus
// ffmpeg's "-0.log.mbtree") stay within the file system's 255-byte names.
// The builder names the files with it and the job's clean-up finds them by it.
QString passLogName(const QString &outputName);

// ---- section compilers, called in this order by the builder ----
QString compileVideoOptions(qint64 index);
QString compileMapping(qint64 index);
QString compileAudioOptions(qint64 index);
QString compileGeneralOptions(qint64 index);
QString compileAdvancedOptions(qint64 index);
QString compileMetadataOptions(qint64 index);
QString compileMiscOptions(qint64 index);
QString compileSubtitleOptions(qint64 index);
QString compileAudioFilterOptions(qint64 index);
QString compileVideoFilterOptions(qint64 index);

QString compileChapter(qint64 index);
bool compileTrimming(qint64 index);
// The extra outputs that write each channel of the item's first output audio
// stream as a one-channel file beside output: "" when the item does not split
// channels or the stream's layout is not one of the known ones.
QString SplitAudioChannelsCommandline(qint64 index, const FileRef &output);
// The layout word of an audio probe line ("5.1(side)"); the item's source
// layout when the line names none.
QString getChannelConfiguration(qint64 index, const QString &streamLine);

QString SecondsToTime(double seconds);

// ---- helpers of the video, audio, metadata and chapter sections ----
// Seconds (not minutes) of a probe duration "HH:MM:SS.ss"; 0 without a ":".
double TimeToMinutes(const QString &time);
// Video kbit/s that makes item `index` reach its target file size.
qint64 SetBitrateAccordingFileSize(qint64 index, double minutes, qint64 audioBitrate);
// The display-aspect part of a probe aspect text ("SAR 1:1 DAR 16:9" -> "16:9").
QString GetVideoAspectRatio(const QString &text);
// Bitrate in kbit/s of source audio stream `stream` from the item's probe text:
// a number text, "0" without "kb/s", empty when there is no such stream.
QString getAudiobitrateFromSelectedStream(qint64 index, qint64 stream);
// The item's chapter metadata file, the only way to its name:
// <source name without extension>_chaptermetadata.txt in the item's own folder
// of the private temporary folder (made here), so two items never share one.
FileRef chapterMetadataFile(const batchObject &item);
// The folder that holds it (not made); removed with the file.
QString chapterMetadataFolder(const batchObject &item);

// Whether separate audio files may replace an existing file of their name;
// unset or false: a free name is chosen instead.
inline std::function<bool()> overwriteExistingAudioFiles;

// ---- talking to the user while a command is built ----
// Shows a modal alert and returns when it is closed. The UI or a test may set
// alertHook; unset, a warning box is shown when the application has widgets
// (otherwise the text is logged).
inline std::function<void(const QString &text)> alertHook;
void showAlert(const QString &text);

// The builder's hook entries (these two, extractionWaitFactory), for the start-up check.
Hooks::Table hookTable();

} // namespace EncodeFunctions
