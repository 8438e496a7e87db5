#include "platform/FolderWatcher.h"

#include <QFileSystemWatcher>
#include <QSet>

FolderWatcher::FolderWatcher(int latencyMs, QObject *parent)
    : QObject(parent), m_watcher(new QFileSystemWatcher(this))
{
    m_gather.setSingleShot(true);
    m_gather.setInterval(latencyMs);
    connect(&m_gather, &QTimer::timeout, this, [this] {
        if (m_pending) {
            m_pending = false;
            emit changed();
            m_gather.start();  // the next change waits for the latency again
        }
    });
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatcher::report);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &FolderWatcher::report);
}

FolderWatcher::~FolderWatcher() = default;

void FolderWatcher::setFolders(const QStringList &folders)
{
    // Only the difference: a folder watched all along never misses a change.
    const QSet<QString> wanted(folders.cbegin(), folders.cend());
    QStringList gone, added;
    for (const QString &f : m_watcher->directories())
        if (!wanted.contains(f))
            gone << f;
    const QStringList current = m_watcher->directories();
    const QSet<QString> have(current.cbegin(), current.cend());
    for (const QString &f : wanted)
        if (!have.contains(f))
            added << f;
    if (!gone.isEmpty())
        m_watcher->removePaths(gone);
    if (!added.isEmpty())
        m_watcher->addPaths(added);
}

QStringList FolderWatcher::folders() const { return m_watcher->directories(); }

void FolderWatcher::Start() { m_running = true; }

void FolderWatcher::Stop()
{
    m_running = false;
    m_pending = false;
    m_gather.stop();
}

void FolderWatcher::report()
{
    if (!m_running)
        return;
    if (m_gather.isActive()) {
        m_pending = true;
        return;
    }
    emit changed();
    m_gather.start();
}
