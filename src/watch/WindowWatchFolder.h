#pragma once
#include "watch/WatchList.h"

#include <QHash>
#include <QSet>
#include <QWidget>

#include <functional>

class FolderWatcher;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// The watch-folder window: the log a user reads, the hidden watch list, the
// scanner that hands settled files to the batch, and the clear button. One
// instance, created hidden on first use; closing it only hides it.
class WindowWatchFolder : public QWidget
{
    Q_OBJECT
public:
    static WindowWatchFolder *instance();
    static bool exists();

    // Switching from the preferences (after its own checks): on empties the
    // list, sets up watching and shows the window; off stops and hides it.
    static void switchWatch(bool on);

    QTimer *TimerScanner = nullptr;
    QList<WatchList::Row> fileListbox;  // never shown
    QPlainTextEdit *TextAreaWatchFolder = nullptr;
    QPushButton *PushButton1 = nullptr;

    void TimerScanner_Action();
    void PushButton1_Action();
    // Hands one file to the batch; true when a batch item was made of it.
    bool WatchFoldersendToApp(const QString &path);
    bool WatchFolderSetup();
    void saveWatchFolder();
    void loadWatchFolder();
    // Appends text at the end of the log.
    void appendLog(const QString &text);
    // One log entry: date, time, "  -  ", path; the message; an empty line.
    void addLogEntry(const QString &path, const QString &message);
    // A change in the watched tree: walks it again (off the main thread).
    void changeReported();
    bool walking() const { return m_walking; }

    static QString listFile();
    static QString logFile();

    // Asked before Clear + Reset; tests answer it.
    static inline std::function<bool(const QString &question)> confirmClear;
    // Scanner period and how long a file must be unchanged; tests shorten them.
    static inline int scanIntervalMs = 2000;
    static inline int settleMs = 5000;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    WindowWatchFolder();
    struct WalkEntry {
        QString name, parent, size, path, key;
    };
    struct WalkResult;
    void startWalk(bool foldersOnly);
    void walkDone(const WalkResult &result, bool foldersOnly);
    void rebuildRowIndex();
    void recordQueued();
    void listQueued();
    void scanRead(const QList<WatchList::FileState> &states, quint64 generation);
    FolderWatcher *watcher() const;

    QHash<QString, qsizetype> m_rowByPath;  // lower-case path -> row
    QHash<QString, WatchList::Recorded> m_recorded;
    QList<std::pair<WatchList::Row, QString>> m_toList;  // rows waiting to be listed, with their log path
    QSet<QString> m_queued;
    QList<WalkEntry> m_toRecord;  // found entries waiting to join the record
    QSet<QString> m_recordedKeys; // keys of the record's paths
    quint64 m_generation = 0;    // bumped when the list is emptied
    bool m_watching = false;
    bool m_walking = false;
    bool m_walkPending = false;
};
