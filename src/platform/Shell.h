#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>

class QProcess;
class QStringDecoder;

// Runs one program at a time, never through /bin/sh: a command string is cut
// into words by splitCommandWords() and its first word is the program.
// stdout and stderr are merged.
//
// A Shell belongs to the thread that starts its program (QProcess is
// thread-affine); it works on threads without an event loop by polling.
// Kill() and Pid() may be called from any thread. Kill() signals only the pid
// this Shell started, and only while that child has not been reaped.
class Shell
{
public:
    // ErrorCode() values besides a program's own non-zero exit code.
    static constexpr int kRefused = -2;      // the command string was refused
    static constexpr int kFailedToStart = -3;
    static constexpr int kCrashed = -4;      // ended by a signal (Kill included)
    static constexpr int kTimedOut = -5;

    Shell();
    ~Shell();                                 // kills a child still running
    Shell(const Shell &) = delete;
    Shell &operator=(const Shell &) = delete;

    // Synchronous: waits for the end (timeoutMs < 0: no limit; on time-out the
    // child is killed). True when the program ran and exited with status 0.
    bool Execute(const QString &command, int timeoutMs = -1);
    bool Execute(const QString &program, const QStringList &args, int timeoutMs = -1,
                 const QList<QPair<QString, QString>> &env = {});

    // Asynchronous: true when the program started; then poll IsRunning/ReadAll.
    bool Start(const QString &command);
    bool Start(const QString &program, const QStringList &args,
               const QList<QPair<QString, QString>> &env = {});

    bool IsRunning();                          // polls without blocking
    QString ReadAll();                         // output that arrived since the last read
    bool WaitForOutput(int timeoutMs);         // true when new output arrived
    bool WaitForFinished(int timeoutMs = -1);  // true when the program has ended
    QString Result() const;                    // all output of the current run (read so far)

    bool Write(const QString &text);           // to the program's input, UTF-8
    void CloseInput();

    void Kill();                               // SIGKILL to our own child only
    void Close();                              // Kill, then wait and release the child

    bool Finished() const { return m_finished; }
    int ExitCode() const { return m_exitCode; }   // the program's code; -1 until it exits normally
    int ErrorCode() const { return m_errorCode; } // 0 success; exit code or a k* value
    QString ErrorText() const { return m_errorText; }
    qint64 Pid() const;                            // 0 when no child runs

private:
    bool launch(const QString &program, const QStringList &args,
                const QList<QPair<QString, QString>> &env);
    bool launchCommand(const QString &command);
    void collect();                 // moves available output into the buffers
    void pump(int sliceMs, bool untilFinished);
    bool waitEnd(int timeoutMs, bool killOnTimeout);
    void noteFinished();
    void reset();

    std::unique_ptr<QProcess> m_proc;
    std::unique_ptr<QStringDecoder> m_decoder;
    QString m_result;
    QString m_unread;
    QString m_program;
    bool m_finished = true;
    bool m_timedOut = false;
    int m_exitCode = -1;
    int m_errorCode = 0;
    QString m_errorText;

    // Guards the pid against reuse: the child is only reaped inside Qt calls made
    // with this mutex held, and m_pid is cleared under it once the child is gone.
    mutable std::mutex m_pidMutex;
    qint64 m_pid = 0;
    std::atomic<bool> m_killRequested{false};
};
