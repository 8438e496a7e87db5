#pragma once
#include "platform/FolderItem.h"

#include <QSet>
#include <QString>

namespace Functions {

// Whether the command (an executable's shell-escaped path) is a working ffmpeg:
// it is run without arguments, with a time-out, and must answer with ffmpeg's
// version banner. False after telling the user why not.
bool checkFFmpeg(const QString &path);

// The active ffmpeg's " -version" text (codecs false) or " -codecs" text (codecs
// true: the build flags of Properties are set and build warnings shown).
QString GetFFmpegInfo(bool codecs);

// The filter names the active ffmpeg offers ("-hide_banner -filters"), read once
// per executable. Empty when no executable is chosen or it does not answer, so a
// caller cannot tell a missing filter from an unknown list.
QSet<QString> ffmpegFilterNames();
// The names in a "-filters" listing.
QSet<QString> filterNamesInListing(const QString &listing);

} // namespace Functions

namespace Intake {

constexpr int kCheckTimeoutMs = 15000;

// True while some item is queued, converting or being cancelled.
bool anyItemBusy();

// True when an executable's output opens with ffmpeg's version banner.
bool hasVersionBanner(const QString &output);

// A file offered as media that is an ffmpeg executable instead: a file whose
// name has no extension and contains "ffmpeg" in any letter case.
bool looksLikeFFmpeg(const FileRef &file);

// The first-start page's "Choose FFmpeg Binary": an open dialog, and the chosen
// file takes the route of a dropped executable.
void chooseAndInstallFFmpeg();

// Installs a dropped ffmpeg executable (copy into the application folder or
// use in place) after checking it; empties the batch list. Refused while an
// item is queued or converting.
void installDroppedFFmpeg(const FileRef &file);

// Copies an executable into folder under its own name, runs the copy and keeps
// it only when it answers with the banner; an existing file of that name is
// replaced only then. Empty on success, else why not.
QString installCopy(const FileRef &file, const QString &folder);
// installCopy into the application folder, asking first when another file of
// that name is there. The installed path; empty when the user declined or the
// copy failed (then reported).
QString installIntoAppFolder(const FileRef &file);

} // namespace Intake
