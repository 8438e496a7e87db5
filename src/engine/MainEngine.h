#pragma once
#include "engine/JobKind.h"
#include "engine/JobOutcome.h"
#include "platform/FolderItem.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <span>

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
    using Outcome = JobOutcome;

    // The steps a job's ending is made of. Each job kind runs its own
    // selection in its own order for each outcome (one table, one runner).
    enum class EndingStep : quint8 {
        ProgressFull,       // the item's progress at 100
        TerminalText,       // the terminal window gets the whole output
        TimersStopped,      // job and clock timers off: no second ending
        BurnOffer,          // a made DVD image may go onto a disc
        PopoverClosed,
        WorkerAwaited,      // the rest waits for the worker thread to end
        ErrorWindow,
        ItemReset,          // idle, not converting, not converted
        ItemResetConverted, // idle, not converting, converted
        ListsRedrawn,       // batch list, then settings list
        BatchListRedrawn,   // batch list only
        JobCountLowered,    // a dispatched job's slot freed
        TransformsDeleted,
        ConvertPicture,     // the play picture once nothing encodes
        OutputDeleted,      // on the error's or the cancel's own option
        SlideOut,           // the row's progress slides out
        Attention,          // asked for while in the background
        KeepDate,
        Notification,       // "Ready", "Error" or "Canceled"
        WatchLog,
        Reveal,
        MusicLibrary,
        Sound,
        PassFiles,
        Trash,
        AfterFinish,        // quit, shut down or sleep after the last job
        DockIconReset,
        MergeReset,
        PanelLeft,          // the disc or images pane gives way to the batch list
        MergingFlagCleared, // Properties::isMakeISOorMerging
        StatusDisplay,
        WorkerReleased,
        TerminalRefresh,    // a visible terminal window gets the final output
    };
    // The ending of a job of that kind for that outcome, in order.
    static std::span<const EndingStep> endingSteps(const JobKind &kind, Outcome outcome);
    // Told of every ending step as it starts (tests follow the order).
    static inline std::function<void(EndingStep)> endingStepStarted;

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
    // Runs the ending of this kind of job for the outcome from step `from` on,
    // then finishes the job; a wait for the worker resumes it later.
    void runEnding(Outcome outcome, qsizetype from = 0);
    void resumeEnding();
    void runStep(EndingStep step, Outcome outcome);
    void finish(Outcome outcome);
    void letGo();

    void stepItemReset(bool converted);
    void stepKeepDate(const FileRef &output);
    void stepMusicLibrary(const FileRef &output);
    void stepWatchFolderLog(Outcome outcome);
    void stepPanelLeft(Outcome outcome);
    void stepPassFiles();
    void stepAfterFinish();
    void terminalRefresh();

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
    QString m_unfinished;  // the output while the job runs
    Outcome m_outcome = Outcome::Running;
    // An ending waiting for the worker: where it goes on.
    bool m_endingWaits = false;
    Outcome m_waitingOutcome = Outcome::Running;
    qsizetype m_resumeAt = 0;
};
