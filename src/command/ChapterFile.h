#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The item's chapter list in ffmpeg's metadata format (";FFMETADATA1", then
// "[CHAPTER]" sections of KEY=value lines), as ffmpeg writes it with
// "-f ffmetadata" and as the settings window writes it back. The file itself
// is EncodeFunctions::chapterMetadataFile(source).
namespace ChapterFile {

// Lines of a text, ended by LF, CR LF or a lone CR; text after the last
// ending is a line too. A line end escaped by a backslash (ffmpeg's form of a
// value spanning lines) stays inside its line.
QStringList textLines(const QString &text);

// ffmpeg's escaping of a value: a backslash before "\", "=", ";", "#" and a
// line end. Plain titles stay as they are.
QString escape(const QString &value);
// Undoes exactly that: a backslash takes the next character as it stands.
QString unescape(const QString &value);

// What one "[CHAPTER]" section says. A key is found when its text occurs in
// the line's key (letter case ignored). Start and end keep the time base in
// force when their line was read: the last TIMEBASE line before it, in this
// chapter or an earlier one, else "1/1".
struct Chapter {
    bool hasTimebase = false, hasStart = false, hasEnd = false, hasTitle = false;
    QString timebase;            // as written
    qint64 start = 0, end = 0;   // whole ticks; a value that is no number counts as 0
    QString startTimebase, endTimebase;
    QString title;               // escapes undone
};

// The chapters of `path`; lines before the first "[CHAPTER]" (the header and
// the file's own metadata) are skipped. A file that does not exist or cannot
// be read gives no chapters.
QList<Chapter> read(const QString &path);

// One row of the Chapters page's list: times as "HH:MM:SS.mmm".
struct ListRow {
    QString title, start, end, timebase;
};

// The file's text for a list: the header, then per row TIMEBASE, START, END
// (in that row's time base) and the escaped title; CR LF after every line.
QString text(const QList<ListRow> &rows);

// Replaces the file at `path` with text(rows) in one step: a failed write
// leaves the old file whole. False with the reason in `error` on failure.
bool write(const QString &path, const QList<ListRow> &rows, QString *error = nullptr);

// Has ffmpeg write the source's metadata and chapters into `path`
// (argv "-nostdin -y -i source -f ffmetadata path", stopped after `timeoutMs`).
// False when ffmpeg did not start, failed or left no file.
bool extract(const QString &ffmpeg, const QString &source, const QString &path, int timeoutMs = 60000);

} // namespace ChapterFile
