#include "platform/FolderItem.h"
#include "platform/ShellPath.h"

#include <QDir>
#include <QFileInfo>

FolderItem::FolderItem(QString nativePath) : m_path(std::move(nativePath)) {}

QString FolderItem::name() const { return QFileInfo(m_path).fileName(); }

QString FolderItem::shellPath() const { return ::shellPath(m_path); }

bool FolderItem::exists() const { return QFileInfo::exists(m_path); }

bool FolderItem::isDirectory() const { return QFileInfo(m_path).isDir(); }

qint64 FolderItem::length() const
{
    QFileInfo info(m_path);
    return info.exists() ? info.size() : 0;
}

FileRef FolderItem::parent() const
{
    QFileInfo info(m_path);
    return std::make_shared<const FolderItem>(info.absolutePath());
}

FileRef FolderItem::child(const QString &name) const
{
    return std::make_shared<const FolderItem>(QDir(m_path).filePath(name));
}

FileRef makeFileRef(const QString &nativePath)
{
    if (nativePath.isEmpty())
        return nullptr;
    return std::make_shared<const FolderItem>(nativePath);
}

QString nameWithoutExtension(const QString &name)
{
    const qsizetype start = name.lastIndexOf(u'/') + 1;
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > start ? name.left(dot) : name;
}
