#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The watch folder's plain data: list rows, the saved list file, the watched
// extensions and the readiness rule. No widget, no file system access.
namespace WatchList {

// One watched file: 0 its folder, 1 size when found, 2 "A", 3 its path (the
// key), 4 "Scanning", 5 length at the last scan, 6 recorded length, 7 "Sent to
// Morvane" or "Not added" once handed over.
using Row = std::array<QString, 8>;

inline const QString kSent = QStringLiteral("Sent to Morvane");
inline const QString kNotAdded = QStringLiteral("Not added");

// watchData.dat: each cell followed by "+++", a carriage return after each row
// and one final line end. "%", "+", CR and LF inside a cell are written as
// "%25", "%2B", "%0D" and "%0A" so every cell reads back as it was.
QByteArray listFileText(const QList<Row> &rows);
QList<Row> parseListFile(const QByteArray &text);

// A file is watched when its extension, letter case ignored, is one of the
// listed ones; a name without an extension is not.
bool watchedExtension(const QString &fileName);

// What one scan knows of a listed file.
struct FileState {
    bool exists = false;
    qint64 size = 0;
    qint64 mtimeNs = 0;        // modification time, nanoseconds
    qint64 ageMs = 0;          // since its last modification
    bool openForWriting = false;
};
// The previous scan's reading of the same file.
struct Recorded {
    bool valid = false;
    qint64 size = 0;
    qint64 mtimeNs = 0;
};
// Ready when two readings 2 s apart agree in size and modification time, the
// size is above 0, the last change is at least 5 s old and no process holds
// the file open for writing (`settleMs` shortens the 5 s in tests).
bool ready(const FileState &now, const Recorded &before, qint64 settleMs = 5000);

} // namespace WatchList
