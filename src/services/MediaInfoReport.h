#pragma once
#include <QString>
#include <QStringList>

namespace Functions {

// Runs the media-information tool on a file and shows its report in a new
// window titled with the selected item's source path. full asks for every field.
// True whenever a window was shown, also when the tool gave no report.
bool ReadMediaFile(const QString &path, bool full);

} // namespace Functions

namespace MediaInfoReport {

constexpr int kToolTimeoutMs = 60000;

// The tool's arguments: "-f" when full, then the file (made relative-safe so a
// name can never read as an option).
QStringList arguments(const QString &path, bool full);

// One report line as the window shows it: the key trimmed, one blank, the value
// from the first " :" on, trimmed ("Format      : AVC" -> "Format : AVC").
QString displayLine(const QString &line);

// The window's whole text for a report.
QString displayText(const QString &report);

} // namespace MediaInfoReport
