#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStandardPaths>

#include <cstdlib>
#include <mutex>

namespace SpecialFolders {
namespace {

QString location(QStandardPaths::StandardLocation where)
{
    return QStandardPaths::writableLocation(where);
}

// mkdtemp gives mode 0700 and a name nobody else can have taken.
QString makeUniqueFolder(const QString &parent, const QString &prefix)
{
    QByteArray pattern = QFile::encodeName(parent + u'/' + prefix + QStringLiteral("XXXXXX"));
    if (!::mkdtemp(pattern.data()))
        return QString();
    return QFile::decodeName(pattern);
}

struct PrivateFolder
{
    QString path;
    ~PrivateFolder()
    {
        if (!path.isEmpty())
            QDir(path).removeRecursively();
    }
};

} // namespace

QString applicationData() { return location(QStandardPaths::GenericDataLocation); }

QString appFolder() { return applicationData() + QStringLiteral("/Morvane6"); }

QString defaultFFmpeg()
{
    const QString installed = appFolder() + QStringLiteral("/ffmpeg");
    return QFileInfo::exists(installed) ? installed : appFolder() + QStringLiteral("/FFmpeg");
}

bool ensureAppFolder()
{
    const QString path = appFolder();
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

QString preferences() { return location(QStandardPaths::GenericConfigLocation); }
QString desktop() { return location(QStandardPaths::DesktopLocation); }
QString documents() { return location(QStandardPaths::DocumentsLocation); }
QString movies() { return location(QStandardPaths::MoviesLocation); }
QString home() { return QDir::homePath(); }
QString systemTemporary() { return QDir::tempPath(); }

QString privateTemporary()
{
    // Destroyed with the other statics at a normal exit, which removes the folder.
    static PrivateFolder folder;
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    if (folder.path.isEmpty() || !QFileInfo(folder.path).isDir())
        folder.path = makeUniqueFolder(systemTemporary(), QStringLiteral("morvane-"));
    return folder.path;
}

QString makeJobFolder()
{
    const QString parent = privateTemporary();
    return parent.isEmpty() ? QString() : makeUniqueFolder(parent, QStringLiteral("job-"));
}

} // namespace SpecialFolders
