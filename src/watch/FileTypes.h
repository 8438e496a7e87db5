#pragma once
#include <QString>

#include <span>

// The file-type sets the program accepts: rows of data, one routine reads them.
struct FileTypeRow {
    const char *member;      // e.g. "pVideoMp4"
    const char *name;        // e.g. "video/mp4": names the type in All()
    const char *extensions;  // ".mp4;.m4v"; "FFMPEG" stands for the ffmpeg program
    const char *macType;     // kept as data only
    const char *macCreator;
};

class FileTypeSet
{
public:
    constexpr explicit FileTypeSet(std::span<const FileTypeRow> rows, const char *label)
        : m_rows(rows), m_label(label) {}

    std::span<const FileTypeRow> rows() const { return m_rows; }
    // Every name followed by ";", in row order.
    QString All() const;
    // A QFileDialog name filter: each extension in both letter cases, "ffmpeg"
    // for the executable row; the folder row adds nothing.
    QString dialogFilter() const;
    // Whether a file name's extension is one of the listed ones (letter case
    // ignored); a name without an extension fails. The ffmpeg row accepts a
    // file named ffmpeg.
    bool accepts(const QString &fileName) const;

private:
    std::span<const FileTypeRow> m_rows;
    const char *m_label;
};

// The accepted media files (74 types).
const FileTypeSet &FileTypes1();
// Colour lookup tables for the LUT 3D filter (4 types).
const FileTypeSet &FileTypes11();
