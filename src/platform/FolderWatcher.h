#pragma once
#include <QObject>
#include <QStringList>
#include <QTimer>

class QFileSystemWatcher;

// Watches a set of folders for changes. The first change after a quiet spell
// is reported at once; further changes are gathered and reported once per
// `latencyMs`. The watched folders are replaced as a whole (setFolders).
class FolderWatcher : public QObject
{
    Q_OBJECT
public:
    explicit FolderWatcher(int latencyMs = 1000, QObject *parent = nullptr);
    ~FolderWatcher() override;

    void setFolders(const QStringList &folders);
    QStringList folders() const;
    void Start();
    void Stop();
    bool Running() const { return m_running; }

signals:
    void changed();

private:
    void report();

    QFileSystemWatcher *m_watcher;
    QTimer m_gather;
    bool m_running = false;
    bool m_pending = false;
};
