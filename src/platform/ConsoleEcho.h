#pragma once
#include <QString>
#include <QStringList>

// ffmpeg echoes the names it was given (inputs, outputs) in its console output,
// byte for byte but for its log's clean-up. A name may hold line breaks, so an
// echo can look like any line of ffmpeg's own; readers take echoes out first.

// The form ffmpeg's log prints a text in: control characters other than
// backspace, tab and the line breaks (0x08-0x0D) become '?'.
QString ffmpegLogForm(const QString &text);

// The texts of a list of argument words that can forge a console line: those
// holding a line break, in ffmpeg's log form.
QStringList lineBreakingEchoes(const QStringList &words);

// The output with every echo of the texts (in ffmpeg's log form) taken out.
QString withoutEchoes(QString output, const QStringList &texts);
