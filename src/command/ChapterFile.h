#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The item's chapter list in ffmpeg's metadata format (";FFMETADATA1", then
// "[CHAPTER]" sections of KEY=value lines), as ffmpeg writes it with
// "-f ffmetadata" and as the settings window writes it back.
namespace ChapterFile {

// A value with the format's escapes undone: a backslash takes the next
// character as it stands ("\=" is "=", "\\" is "\", "\;" is ";").
QString unescape(const QString &value);

// What one "[CHAPTER]" section says. A key is found when its text occurs in
// the line's key (letter case ignored), so one line may count for several.
// Start and end keep the time base in force when their line was read: the
// last TIMEBASE line before it, in this chapter or an earlier one, else "1/1".
struct Chapter {
    bool hasTimebase = false, hasStart = false, hasEnd = false, hasTitle = false;
    QString timebase;            // as written
    qint64 start = 0, end = 0;   // whole ticks; a value that is no number counts as 0
    QString startTimebase, endTimebase;
    QString title;               // escapes undone
};

// The chapters of `path`, its lines ended by LF, CR LF or a lone CR (which
// QTextStream::readLine misses); lines before the first "[CHAPTER]" (the header and
// the file's own metadata) are skipped. A file that does not exist or cannot
// be read gives no chapters.
QList<Chapter> read(const QString &path);

} // namespace ChapterFile
