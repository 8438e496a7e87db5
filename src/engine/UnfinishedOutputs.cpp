#include "engine/UnfinishedOutputs.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

namespace {

struct Entry
{
    QString path;
    qint64 startedMs = 0;  // since the epoch, for the leftover check
};

QList<Entry> g_entries;
QString g_record;

// One line a job: start time in milliseconds, a tab, the output's path.
void write()
{
    if (g_record.isEmpty())
        return;
    if (g_entries.isEmpty()) {
        QFile::remove(g_record);
        return;
    }
    QByteArray bytes;
    for (const Entry &e : std::as_const(g_entries))
        bytes += QByteArray::number(e.startedMs) + '\t' + e.path.toUtf8() + '\n';
    QSaveFile file(g_record);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        qWarning("Unfinished outputs not recorded in %s: %s", qPrintable(g_record), qPrintable(file.errorString()));
}

QList<Entry> read(const QString &path)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        bool ok = false;
        const qint64 started = line.left(tab).toLongLong(&ok);
        const QString name = QString::fromUtf8(line.mid(tab + 1));
        // Absolute paths only: a damaged line never names a file near us.
        if (tab > 0 && ok && QFileInfo(name).isAbsolute())
            entries.append({name, started});
    }
    return entries;
}

} // namespace

namespace UnfinishedOutputs {

void setRecordFile(const QString &path)
{
    g_record = path;
    write();
}

QString recordFile() { return g_record; }

void add(const QString &path)
{
    if (path.isEmpty())
        return;
    g_entries.append({path, QDateTime::currentMSecsSinceEpoch()});
    write();
}

void remove(const QString &path)
{
    for (qsizetype i = 0; i < g_entries.size(); ++i) {
        if (g_entries.at(i).path == path) {
            g_entries.removeAt(i);
            write();
            return;
        }
    }
}

QStringList all()
{
    QStringList paths;
    for (const Entry &e : std::as_const(g_entries))
        paths << e.path;
    return paths;
}

QStringList endAll(bool deleteThem)
{
    QStringList deleted;
    for (const Entry &e : std::as_const(g_entries))
        if (deleteThem && QFile::remove(e.path))
            deleted << e.path;
    g_entries.clear();
    write();
    return deleted;
}

QStringList removeLeftovers(const QString &path, bool deleteThem)
{
    QStringList removed;
    for (const Entry &e : read(path)) {
        const QFileInfo info(e.path);
        // A second of slack for file systems with coarse times.
        if (deleteThem && info.isFile() && info.lastModified().toMSecsSinceEpoch() >= e.startedMs - 1000
            && QFile::remove(e.path))
            removed << e.path;
    }
    QFile::remove(path);
    return removed;
}

} // namespace UnfinishedOutputs
