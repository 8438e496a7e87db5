#pragma once
#include "engine/JobKind.h"
#include "platform/FolderItem.h"

#include <QList>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class batchObject;
class Shell;

// What a job needs of its items, copied on the main thread before the worker
// starts, so the worker never reads a field the windows may change meanwhile.
struct JobSource
{
    FileRef sourcePath;
    QString PlayTime;
};

struct JobInputs
{
    std::shared_ptr<batchObject> item;  // the job's own item (item 0 for whole-list jobs)
    FileRef sourcePath;                 // the item's source
    QList<JobSource> sources;           // every item of the batch list, in order
    QString ffmpegPath;                 // native path of the ffmpeg executable
    QString jobFolder;                  // this job's private folder
    QString transformsFile;             // the stabilisation transforms file of this job
    QString encode_FFmpegCommandLinePass3;
    QString PlayTime, EncodeTrimmingStart, EncodeTrimmingLength;
    QString VideoFPS, VideoResolution, resolutionX, resolutionY;
    bool checkCropDetectSize = false;
    bool EncodeAudioNormalisation = false;
    qint64 EncodeAudioNormalisationTreshold = 0;
    qint64 EncodeOption_XPassEncoding = 0;
    bool hasVidStab = false;            // the first "Video Stabilization" filter's options follow
    qint64 VidStabShakiness = 5, VidStabAccuracy = 15, VidStabStepsize = 6, VidStabMincontrast = 30,
           VidStabTripod = 0;
    qint64 vidStabFilterIndex = -1;
    FileRef outputPreviewFile;
};

// The worker thread of one job: pre-scans, then the runner of the job's kind.
// It hands results back only through the item's shared fields and its flags.
// Its JobKind is copied from the controller before the start.
class FFmpegEngine : public QThread, public JobKind
{
public:
    explicit FFmpegEngine(JobInputs inputs);

    // The player a preview starts: for "VLC", vlc where installed; otherwise,
    // and for the system's player, ffplay next to ffmpeg, else on the PATH;
    // the desktop's opener last, which takes the file over (not followed).
    struct PreviewPlayer
    {
        QString program;  // empty: no player at all
        QStringList args;
        bool followed = true;  // ours to follow and stop
    };
    static PreviewPlayer previewPlayerFor(const QString &kind, const QString &ffmpegPath, const QString &file);

    ~FFmpegEngine() override; // ends our child and waits for the thread

    // QThread::wait(), then an acquire of the worker's last release: the wait
    // orders the worker's writes before what follows, but inside Qt, where a
    // thread checker cannot see it.
    void waitForEnd();

    // Shared with the controller; flags are only ever set to true.
    std::atomic<qint64> progressmax{0};
    std::atomic<qint64> progressvalue{0};
    std::atomic<bool> isReady{false};
    std::atomic<bool> hasError{false};
    // The ISO tool was started on the chosen image: from here the image is the job's own.
    std::atomic<bool> imageWritten{false};
    std::atomic<bool> PreviewIsStopped{false};
    std::atomic<bool> PreviewIsEncoded{false};

    void Event_Run();
    static qint64 TimeToSeconds(const QString &text);
    static double TimeToMinutes(const QString &text);
    static double TimeToMinutesforAudioNormalisation(const QString &text);
    static QString ConvertToMB(quint64 bytes);

    QString CheckCropsize(const QString &source);
    double CheckAudioNormalisation(const QString &source);
    bool VidStabPassOne(const QString &source, qint64 itemIndex, qint64 filterIndex);
    bool OnePassCode();
    bool MultiPassCode();
    bool MakeISOCode();
    bool startDVDAuthoring();
    bool startMKISO();
    void removeDiscTemporaries(); // the DVD folder and, if chosen, the VOB files
    bool MakeISOBLURayCode();
    bool startBLURAYAuthoring();
    bool ITMCode();
    bool PreviewCode();
    static bool Deletefolder(const FileRef &folder);
    static QString ChangetoISO(const QString &name);

    // Any thread: ends the program this worker runs, nothing else.
    void killChild();
    // Any thread: the program's end. The running program is asked to stop as a
    // cancel asks it, and no further run of this job starts.
    void abort() { m_abort = true; }
    // Main thread: the preview window's stop; ends our player or encode.
    void stopPreview();
    // The preview player we started still runs.
    bool playerRunning() const;
    // A message for the user when no preview could be played.
    QString previewMessage() const;

protected:
    void run() override;

protected:  // the movie-to-images worker runs through the same console loop
    enum class Loop { OnePass, MultiPass, Disc, Images };
    struct RunResult
    {
        bool started = false;
        bool cancelled = false;
        bool exitError = false;
    };

    // One ffmpeg run as a run kind describes it: its command and its line
    // reader. The loop owns the process, the stop (the quit key), the log and
    // the verdict; the reader only sees whole lines, echoed names taken out.
    struct ConsoleRun
    {
        QString command;
        QString quit = QStringLiteral("q\r");
        bool logged = false;                // output goes to the terminal text and the error check
        bool hideInvalidTimestamps = false; // such reads stay out of the terminal text
        std::function<void(const QString &line)> readLine;
    };

    bool stopRequested() const;
    QString ffmpegShellPath() const;
    QString encodeCommand(const QString &arguments) const;
    RunResult runConsole(Shell &shell, const ConsoleRun &run);
    RunResult runEncode(Shell &shell, const QString &arguments, Loop loop, qint64 progressBase = 0);
    void readEncodeLine(const QString &line, Loop loop, qint64 progressBase);
    // A pre-scan's percentage: it keeps its own last shown time.
    void showScanProgress(qint64 seconds, quint64 &lastShown);
    // The child that cancel and pause act on; ffmpeg children are registered
    // for pause and resume, a player is not.
    void setActive(Shell *shell, bool pausable = true);
    // A paused ffmpeg cannot read its quit key: continue it first.
    void continueActive();
    QString replaceInLines(const QString &marker, const QString &with, bool pass3);

    JobInputs m_in;
    QString m_output;             // ffmpeg's own output of the current check
    QStringList m_linesRun;       // the argument lines behind m_output
    bool outputHasError(bool multiPassList) const;
    void clearOutput();
    QList<FileRef> VOBFiles;
    bool m_removeVOBs = false;
    std::atomic<bool> m_abort{false};
    std::atomic<bool> m_runEnded{false};
    mutable std::mutex m_shellMutex;
    Shell *m_active = nullptr;
    qint64 m_activePid = 0;
    std::atomic<bool> m_playerRunning{false};
    mutable std::mutex m_messageMutex;
    QString m_previewMessage;
};
