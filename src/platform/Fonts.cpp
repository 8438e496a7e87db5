#include "platform/Fonts.h"

#include "platform/ChildProcesses.h"

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <mutex>

namespace Fonts {
namespace {

bool inside(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + u'/');
}

// What a fontconfig tool prints, with a time-out; empty when it is missing or fails.
QString fontconfigOutput(const QString &tool, const QStringList &args)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess p;
    ChildProcesses::tieToProgram(p);
    p.start(program, args);
    if (!p.waitForStarted(5000))
        return {};
    p.closeWriteChannel();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Files of the fonts fontconfig knows.
QStringList fontFiles()
{
    return fontconfigOutput(QStringLiteral("fc-list"), {QStringLiteral("--format"), QStringLiteral("%{file}\\n")})
        .split(u'\n', Qt::SkipEmptyParts);
}

QStringList lookUp()
{
    const QString home = QDir::homePath();
    QStringList folders{QStringLiteral("/usr/share/fonts"), home + QStringLiteral("/.local/share/fonts")};
    for (const QString &optional : {QStringLiteral("/usr/local/share/fonts"), home + QStringLiteral("/.fonts")})
        if (QFileInfo(optional).isDir())
            folders << optional;

    for (const QString &file : fontFiles()) {
        const QString folder = QFileInfo(file).absolutePath();
        if (!QFileInfo(file).isAbsolute())
            continue;
        bool covered = false;
        for (const QString &known : folders)
            covered = covered || inside(folder, known);
        if (covered)
            continue;
        // A new folder may hold folders found earlier.
        folders.removeIf([&](const QString &known) { return inside(known, folder); });
        folders << folder;
    }
    return folders;
}

QString ttfInFolders(const QString &name)
{
    const QString wanted = name + QStringLiteral(".ttf");
    for (const QString &folder : systemFontFolders()) {
        QDirIterator it(folder, {QStringLiteral("*.ttf"), QStringLiteral("*.TTF")}, QDir::Files,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            it.next();
            if (it.fileName().compare(wanted, Qt::CaseInsensitive) == 0)
                return it.filePath();
        }
    }
    return {};
}

QString fcMatch(const QString &name)
{
    const QString file =
        fontconfigOutput(QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{file}"), name}).trimmed();
    return QFileInfo(file).isAbsolute() && QFileInfo(file).isFile() ? file : QString();
}

} // namespace

QString fontFile(const QString &name)
{
    static std::mutex lock;
    static QHash<QString, QString> known;
    const QString key = name.trimmed().toLower();
    // A font's name is a file name without its folder: a stored "../x" names
    // no font, whatever fontconfig would match it to.
    if (key.isEmpty() || key.contains(u'/') || key.contains(u'\\'))
        return {};
    {
        const std::lock_guard guard(lock);
        const auto it = known.constFind(key);
        if (it != known.constEnd())
            return *it;
    }
    QString file = ttfInFolders(name.trimmed());
    if (file.isEmpty())
        file = fcMatch(name.trimmed());
    const std::lock_guard guard(lock);
    known.insert(key, file);
    return file;
}

QStringList trueTypeFonts(const QStringList &folders)
{
    QStringList names;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            if (file.suffix().compare(QLatin1String("ttf"), Qt::CaseInsensitive) == 0)
                names << file.completeBaseName();
        }
    }
    names.sort(Qt::CaseInsensitive);
    names.removeDuplicates();
    return names;
}

QStringList trueTypeFonts()
{
    return trueTypeFonts(systemFontFolders());
}

QStringList systemFontFolders()
{
    static std::once_flag once;
    static QStringList folders;
    std::call_once(once, [] { folders = lookUp(); });
    return folders;
}

} // namespace Fonts
