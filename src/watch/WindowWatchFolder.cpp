#include "watch/WindowWatchFolder.h"

#include "intake/AddFiles.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/FolderWatcher.h"
#include "platform/OpenFiles.h"
#include "platform/SpecialFolders.h"
#include "services/Conversions.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>

namespace {

QPointer<WindowWatchFolder> g_window;

QString key(const QString &path) { return path.toLower(); }

qint64 mtimeNs(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning("Watch folder: %s not written: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

// Runs work on its own thread, then done on the main thread (never after
// context is gone).
template <class Work, class Done>
void offMainThread(QObject *context, Work work, Done done)
{
    QThread *thread = QThread::create(std::move(work));
    QObject::connect(thread, &QThread::finished, context, [thread, done] {
        thread->deleteLater();
        done();
    });
    thread->start();
}

} // namespace

struct WindowWatchFolder::WalkResult {
    QList<WalkEntry> entries;  // regular watched files, in listing order
    QSet<QString> keys;    // their keys
    QStringList folders;   // the root and every folder below it (links not followed)
};

WindowWatchFolder *WindowWatchFolder::instance()
{
    if (!g_window)
        g_window = new WindowWatchFolder();
    return g_window;
}

bool WindowWatchFolder::exists() { return bool(g_window); }

QString WindowWatchFolder::listFile() { return SpecialFolders::appFolder() + QStringLiteral("/watchData.dat"); }
QString WindowWatchFolder::logFile() { return SpecialFolders::appFolder() + QStringLiteral("/watchLog.dat"); }

WindowWatchFolder::WindowWatchFolder()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("WindowWatchFolder"));
    setWindowTitle(QStringLiteral("Watch Folder Monitor"));
    setFixedSize(606, 296);
    TimerScanner = new QTimer(this);
    TimerScanner->setSingleShot(true);
    TimerScanner->setInterval(scanIntervalMs);
    connect(TimerScanner, &QTimer::timeout, this, &WindowWatchFolder::TimerScanner_Action);
    TextAreaWatchFolder = new QPlainTextEdit(this);
    TextAreaWatchFolder->setGeometry(0, 0, 606, 253);
    TextAreaWatchFolder->setReadOnly(true);
    TextAreaWatchFolder->setFrameShape(QFrame::NoFrame);
    QPalette pal = TextAreaWatchFolder->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, QColor(57, 57, 57));
    TextAreaWatchFolder->setPalette(pal);
    PushButton1 = new QPushButton(QStringLiteral("Clear + Reset WatchFolder"), this);
    PushButton1->setGeometry(388, 265, 201, 20);
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, &WindowWatchFolder::PushButton1_Action);
}

void WindowWatchFolder::closeEvent(QCloseEvent *event)
{
    // Closing hides; the list, log and scanner stay.
    hide();
    event->ignore();
}

FolderWatcher *WindowWatchFolder::watcher() const
{
    const auto &watchers = Properties::WatchFolderfseventer;
    return watchers.isEmpty() ? nullptr : watchers.first().get();
}

// ---------------------------------------------------------------- switching

void WindowWatchFolder::switchWatch(bool on)
{
    WindowWatchFolder *w = instance();
    w->m_watching = on;
    ++w->m_generation;
    if (!on) {
        w->TimerScanner->stop();
        if (FolderWatcher *fw = w->watcher())
            fw->Stop();
        w->hide();
        return;
    }
    w->fileListbox.clear();
    w->m_recorded.clear();
    w->m_toList.clear();
    w->m_queued.clear();
    w->m_toRecord.clear();
    w->rebuildRowIndex();
    w->WatchFolderSetup();
    w->show();
    w->raise();
}

bool WindowWatchFolder::WatchFolderSetup()
{
    loadWatchFolder();
    if (Properties::volumetoWatch) {
        auto fw = std::make_shared<FolderWatcher>(1000);
        connect(fw.get(), &FolderWatcher::changed, this, &WindowWatchFolder::changeReported);
        fw->setFolders({Properties::volumetoWatch->nativePath()});
        Properties::WatchFolderfseventer[0] = fw;
    }
    if (FolderWatcher *fw = watcher())
        fw->Start();
    // Only the folders: files already there are recorded at the first change.
    startWalk(true);
    TimerScanner->setInterval(scanIntervalMs);
    TimerScanner->start();
    return false;
}

// ---------------------------------------------------------------- change handling

void WindowWatchFolder::changeReported()
{
    if (m_walking) {
        m_walkPending = true;
        return;
    }
    startWalk(false);
}

void WindowWatchFolder::startWalk(bool foldersOnly)
{
    if (!Properties::volumetoWatch)
        return;
    m_walking = true;
    const QString root = Properties::volumetoWatch->nativePath();
    auto result = std::make_shared<WalkResult>();
    offMainThread(this, [root, result, foldersOnly] {
        result->folders << root;
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info = it.fileInfo();
            if (info.isSymLink())
                continue;  // links are neither walked nor recorded
            if (info.isDir()) {
                result->folders << path;
                continue;
            }
            if (foldersOnly || !info.isFile() || !WatchList::watchedExtension(info.fileName()))
                continue;
            result->entries.append({info.fileName(), info.absolutePath(), QString::number(info.size()), path, key(path)});
            result->keys.insert(key(path));
        }
    }, [this, result, foldersOnly] { walkDone(*result, foldersOnly); });
}

void WindowWatchFolder::walkDone(const WalkResult &result, bool foldersOnly)
{
    m_walking = false;
    if (FolderWatcher *fw = watcher())
        fw->setFolders(result.folders);
    if (!foldersOnly) {
        QStringList &paths = Properties::WatchFolderBuffer10;
        if (m_recordedKeys.size() != paths.size()) {
            m_recordedKeys.clear();
            for (const QString &p : paths)
                m_recordedKeys.insert(key(p));
        }
        // Entries whose file has gone leave the record (their rows stay).
        for (qsizetype k = paths.size() - 1; k >= 0; --k) {
            if (result.keys.contains(key(paths[k])))
                continue;
            m_recordedKeys.remove(key(paths[k]));
            for (QStringList *buffer : {&Properties::WatchFolderBuffer1, &Properties::WatchFolderBuffer2,
                                        &Properties::WatchFolderBuffer4, &Properties::WatchFolderBuffer5, &paths})
                buffer->removeAt(k);
        }
        m_toRecord = result.entries;
        recordQueued();
    }
    if (m_walkPending) {
        m_walkPending = false;
        startWalk(false);
    }
}

void WindowWatchFolder::recordQueued()
{
    // New entries join the record and wait for their row, a slice at a time.
    constexpr qsizetype kSlice = 1000;
    for (qsizetype done = 0; !m_toRecord.isEmpty() && done < kSlice; ++done) {
        const WalkEntry e = m_toRecord.takeFirst();
        if (m_recordedKeys.contains(e.key))
            continue;
        m_recordedKeys.insert(e.key);
        Properties::WatchFolderBuffer1 << e.name;
        Properties::WatchFolderBuffer2 << e.parent;
        Properties::WatchFolderBuffer4 << e.size;
        Properties::WatchFolderBuffer5 << QStringLiteral("A");
        Properties::WatchFolderBuffer10 << e.path;
        if (m_rowByPath.contains(e.key) || m_queued.contains(e.key))
            continue;
        m_queued.insert(e.key);
        WatchList::Row row;
        row[0] = e.parent;
        row[1] = e.size;
        row[2] = QStringLiteral("A");
        row[3] = e.path;
        row[4] = QStringLiteral("Scanning");
        m_toList.append({row, e.parent + QLatin1Char('/') + e.name});
    }
    if (!m_toRecord.isEmpty())
        QTimer::singleShot(0, this, &WindowWatchFolder::recordQueued);
    listQueued();
}

void WindowWatchFolder::listQueued()
{
    // A first change in a big tree lists thousands of files: rows and log
    // entries go in slices so the window keeps answering.
    constexpr qsizetype kSlice = 500;
    QString log;
    const QString stamp = Functions::watchLogHeader(QString());
    for (qsizetype done = 0; !m_toList.isEmpty() && done < kSlice; ++done) {
        const auto [row, shown] = m_toList.takeFirst();
        const QString k = key(row[3]);
        m_queued.remove(k);
        if (m_rowByPath.contains(k))
            continue;
        fileListbox << row;
        m_rowByPath.insert(k, fileListbox.size() - 1);
        log += stamp + shown + QStringLiteral("\nAdded to Batch..\n\n");
    }
    if (!log.isEmpty())
        appendLog(log);
    if (!m_toList.isEmpty())
        QTimer::singleShot(0, this, &WindowWatchFolder::listQueued);
}

void WindowWatchFolder::rebuildRowIndex()
{
    m_rowByPath.clear();
    for (qsizetype i = 0; i < fileListbox.size(); ++i)
        m_rowByPath.insert(key(fileListbox[i][3]), i);
}

// ---------------------------------------------------------------- log

void WindowWatchFolder::appendLog(const QString &text)
{
    QTextCursor cursor(TextAreaWatchFolder->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

void WindowWatchFolder::addLogEntry(const QString &path, const QString &message)
{
    appendLog(Functions::watchLogHeader(path) + QLatin1Char('\n'));
    appendLog(message + QStringLiteral("\n\n"));
}

// ---------------------------------------------------------------- readiness scan

void WindowWatchFolder::TimerScanner_Action()
{
    TimerScanner->stop();
    // The file system is read off the main thread; the rows are judged here.
    QStringList paths;
    QList<WatchList::Recorded> before;
    for (const WatchList::Row &row : fileListbox) {
        paths << (row[7].isEmpty() ? row[3] : QString());  // handed-over rows need no reading
        before << m_recorded.value(key(row[3]));
    }
    const qint64 settle = settleMs;
    const quint64 generation = m_generation;
    auto states = std::make_shared<QList<WatchList::FileState>>();
    offMainThread(this, [paths, before, settle, states] {
        const qint64 nowNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
        states->reserve(paths.size());
        for (qsizetype i = 0; i < paths.size(); ++i) {
            WatchList::FileState state;
            if (!paths[i].isEmpty()) {
                const QFileInfo info(paths[i]);
                state.exists = info.isFile() && !info.isSymLink();
                if (state.exists) {
                    state.size = info.size();
                    state.mtimeNs = mtimeNs(paths[i]);
                    state.ageMs = (nowNs - state.mtimeNs) / 1000000;
                    // The /proc walk is the costly test: only for a file that passes the others.
                    if (WatchList::ready(state, before[i], settle))
                        state.openForWriting = openForWritingByAnyProcess(paths[i]);
                }
            }
            states->append(state);
        }
    }, [this, states, generation] { scanRead(*states, generation); });
}

void WindowWatchFolder::scanRead(const QList<WatchList::FileState> &states, quint64 generation)
{
    if (generation == m_generation) {
        for (qsizetype i = 0; i < states.size() && i < fileListbox.size(); ++i) {
            WatchList::Row &row = fileListbox[i];
            if (!row[7].isEmpty())
                continue;  // handed over once, never again
            const WatchList::FileState &state = states[i];
            const QString k = key(row[3]);
            if (!state.exists) {
                row[6].clear();
                m_recorded.remove(k);
                continue;
            }
            row[5] = QString::number(state.size);
            const WatchList::Recorded before = m_recorded.value(k);
            if (row[6].isEmpty() || !before.valid) {
                row[6] = row[5];
                m_recorded.insert(k, {true, state.size, state.mtimeNs});
                continue;
            }
            if (!WatchList::ready(state, before, settleMs)) {
                row[6].clear();
                m_recorded.remove(k);
                continue;
            }
            if (Intake::runActive())
                break;  // another run adds files: this one waits for the next scan
            const QString path = row[3];
            const bool made = WatchFoldersendToApp(path);
            if (generation != m_generation)
                break;  // the list was cleared while the file was added
            // The list may have grown while the run let events through.
            fileListbox[i][7] = made ? WatchList::kSent : WatchList::kNotAdded;
            if (!made)
                addLogEntry(path, QStringLiteral("Not added to the batch."));
            saveWatchFolder();
            break;
        }
    }
    if (m_watching) {
        TimerScanner->setInterval(scanIntervalMs);
        TimerScanner->start();
    }
}

bool WindowWatchFolder::WatchFoldersendToApp(const QString &path)
{
    const qsizetype before = Properties::batchList.size();
    Properties::bestanden.clear();
    Properties::bestanden.append(makeFileRef(path));
    Functions::ProcesDroppedFiles();
    for (qsizetype i = before; i < Properties::batchList.size(); ++i) {
        const auto &item = Properties::batchList[i];
        if (item && item->sourcePath && item->sourcePath->nativePath() == path)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- files and clearing

void WindowWatchFolder::saveWatchFolder()
{
    writeAtomically(listFile(), WatchList::listFileText(fileListbox));
    writeAtomically(logFile(), TextAreaWatchFolder->toPlainText().toUtf8());
}

void WindowWatchFolder::loadWatchFolder()
{
    QFile list(listFile());
    if (list.open(QIODevice::ReadOnly))
        fileListbox << WatchList::parseListFile(list.readAll());
    rebuildRowIndex();
    QFile log(logFile());
    if (log.open(QIODevice::ReadOnly))
        TextAreaWatchFolder->setPlainText(QString::fromUtf8(log.readAll()));
}

void WindowWatchFolder::PushButton1_Action()
{
    const QString question = QStringLiteral(
        "Clear the watch list and its log?\n\nFiles that are now in the watch folder will be added to the batch "
        "and converted again.");
    const bool yes = confirmClear ? confirmClear(question)
                                  : QMessageBox::question(this, windowTitle(), question) == QMessageBox::Yes;
    if (!yes)
        return;
    fileListbox.clear();
    m_rowByPath.clear();
    m_recorded.clear();
    m_toList.clear();
    m_queued.clear();
    m_toRecord.clear();
    ++m_generation;
    TextAreaWatchFolder->clear();
    QFile::remove(listFile());
    QFile::remove(logFile());
}
