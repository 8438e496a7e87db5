#pragma once
// What the benchmarks share: the machine's load, this process's memory, and a
// program home of its own.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace Bench {

// The 1, 5 and 15 minute load averages.
inline QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2) : QString();
}

// The resident memory now.
inline double residentMB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().split(' ').value(1).toDouble() * 4096 / (1024.0 * 1024.0);
}

// Points HOME and the XDG folders into `home`, as a new user has them, with
// the PATH's ffmpeg where the program keeps it; programs started later inherit it.
inline void makeProgramHome(const QTemporaryDir &home)
{
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.filePath(QString::fromLatin1(name)).toUtf8());
    for (const char *name : {"XDG_DATA_HOME/Morvane6", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "HOME/Videos"})
        QDir().mkpath(home.filePath(QString::fromLatin1(name)));
    QDir().mkpath(home.filePath(QStringLiteral("XDG_RUNTIME_DIR")));
    QFile::setPermissions(home.filePath(QStringLiteral("XDG_RUNTIME_DIR")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (!ffmpeg.isEmpty())
        QFile::link(ffmpeg, home.filePath(QStringLiteral("XDG_DATA_HOME/Morvane6/FFmpeg")));
}

} // namespace Bench
