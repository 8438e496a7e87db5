#pragma once
#include <QString>
#include <memory>

// A file or folder location. Records share these by reference: a copied record
// points at the very same item, and replacing the reference in one record leaves
// the other untouched.
class FolderItem
{
public:
    explicit FolderItem(QString nativePath);

    const QString &nativePath() const { return m_path; }
    QString name() const;           // last path component
    QString shellPath() const;      // every byte literal for the command splitter
    bool exists() const;
    bool isDirectory() const;
    qint64 length() const;          // size in bytes, 0 when missing
    std::shared_ptr<const FolderItem> parent() const;
    std::shared_ptr<const FolderItem> child(const QString &name) const;

private:
    QString m_path;
};

using FileRef = std::shared_ptr<const FolderItem>;

// Convenience: a shared item for a path, or null for an empty path.
FileRef makeFileRef(const QString &nativePath);

// A file name without its extension, by the one rule every part of the program
// uses: the extension starts at the last "." of the last path component, unless
// that dot begins the component (a hidden file's name has no extension).
// "a.b.c" -> "a.b", "noext" -> "noext", "a." -> "a", ".srt" -> ".srt",
// "my.dir/noext" -> "my.dir/noext", "my.dir/clip.mov" -> "my.dir/clip".
QString nameWithoutExtension(const QString &name);
