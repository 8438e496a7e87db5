#pragma once
#include "engine/JobKind.h"
#include "platform/FolderItem.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class FFmpegEngine;
class QTimer;
class batchObject;

// The main-thread controller of one job, kept in the item's Engine field. The
// creator sets the index and the kind, then calls Initialize(); the job timer
// follows the worker and completes the job exactly once. Once the job has
// completed and its worker has ended, the controller drops the worker and the
// item drops the controller, so no item stays alive through its last job.
class MainEngine : public QObject, public JobKind, public std::enable_shared_from_this<MainEngine>
{
    Q_OBJECT
public:
    enum class Outcome { Running, Error, Success, Cancel, PreviewEnded };

    MainEngine();
    ~MainEngine() override;

    std::unique_ptr<FFmpegEngine> ffmpeg;

    void Initialize();
    static double TimeToMinutes(const QString &text);
    // The preview player we started still runs.
    bool CheckIfQTPLRunning();
    // Removes the pass-log files of this job's output, and no other file.
    void removeTempFiles(const FileRef &file);
    // The preview window's stop: ends our player or the preview encode.
    void stopPreview();

    // The images-to-movie bar's maximum: the number the last image's field starts with.
    static qint64 imagesMaximum();
    Outcome outcome() const { return m_outcome; }
    std::shared_ptr<batchObject> item() const { return m_item; }
    QString jobFolder() const { return m_jobFolder; }
    QString transformsFile() const { return m_transformsFile; }

signals:
    void jobCompleted(); // after the outcome's last step

private:
    void TimerAction();
    void ClockTimerAction();
    void TimerActionPreview();
    void TimerActionMakeISO();
    void TimerActionITM();
    void TimerActionMakeBLURAY();
    bool DeleteDestination(const FileRef &file);

    bool completeByFlags();
    void errorOutcome();
    void successOutcome();
    void cancelOutcome();
    void cancelAfterWorker();
    void finish(Outcome outcome);
    void letGo();

    // The numbered completion steps every outcome is made of.
    void stepTerminalText();
    void stepTimersStopped();
    void stepPopoverClosed();
    void stepItemReset(bool converted);
    void stepListsRedrawn();
    void stepJobCountLowered();
    void stepTransformsDeleted();
    void stepConvertPicture();
    void stepSlideOut();
    void stepNotification(const QString &title);
    void stepWatchFolderLog(const QString &secondLine);
    void stepSound();
    void stepDockIconReset();
    void stepMergeReset();
    void stepPanelLeft(bool cancelled);
    void stepStatusRefresh();
    void stepPassFiles();
    void terminalRefresh();

    // What the outcomes do beyond the shared steps differs by job kind; one row per kind.
    struct OutcomeRow
    {
        bool marksConverted; // IsConverted after success
        bool keepsDate;      // source dates carried over
        bool musicLibrary;   // offered to the music library
        bool trashesSource;  // "Send Source File to the Trash"
        bool watchLog;       // lines in the watch-folder log
    };
    const OutcomeRow &outcomeRow() const;

    bool ordinaryJob() const;
    FileRef jobOutput() const;
    // Whether the job wrote its output, so that an error or cancel may delete it.
    bool wroteOutput() const;

    std::unique_ptr<QTimer> mTimer;
    std::unique_ptr<QTimer> mClockTimer;
    qint64 counter = 0;
    std::shared_ptr<batchObject> m_item;
    QString m_jobFolder;
    QString m_transformsFile;
    QString m_passLogFolder;
    Outcome m_outcome = Outcome::Running;
    bool m_cancelPending = false;
};
