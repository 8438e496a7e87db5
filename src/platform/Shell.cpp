#include "platform/Shell.h"
#include "platform/ChildProcesses.h"
#include "platform/ShellPath.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStringDecoder>

#include <algorithm>
#include <csignal>

namespace {
constexpr int kSliceMs = 50;

int slice(const QDeadlineTimer &deadline)
{
    if (deadline.isForever())
        return kSliceMs;
    return int(std::clamp<qint64>(deadline.remainingTime(), 0, kSliceMs));
}
} // namespace

Shell::Shell() = default;

Shell::~Shell()
{
    if (m_proc && m_proc->state() != QProcess::NotRunning)
        Close();
}

void Shell::reset()
{
    if (m_proc && m_proc->state() != QProcess::NotRunning)
        Close();
    m_proc.reset();
    m_decoder = std::make_unique<QStringDecoder>(QStringDecoder::Utf8);
    m_result.clear();
    m_unread.clear();
    m_program.clear();
    m_finished = true;
    m_timedOut = false;
    m_exitCode = -1;
    m_errorCode = 0;
    m_errorText.clear();
    m_killRequested = false;
}

bool Shell::launchCommand(const QString &command)
{
    const CommandWords cw = splitCommandWords(command);
    if (!cw.ok) {
        reset();
        m_errorCode = kRefused;
        m_errorText = cw.error;
        return false;
    }
    return launch(cw.words.first(), cw.words.mid(1), cw.env);
}

bool Shell::launch(const QString &program, const QStringList &args,
                   const QList<QPair<QString, QString>> &env)
{
    reset();
    m_program = program;
    m_proc = std::make_unique<QProcess>();
    m_proc->setProcessChannelMode(QProcess::MergedChannels);
    ChildProcesses::tieToProgram(*m_proc);
    if (!env.isEmpty()) {
        QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
        for (const auto &kv : env)
            pe.insert(kv.first, kv.second);
        m_proc->setProcessEnvironment(pe);
    }
    {
        std::lock_guard lock(m_pidMutex);
        m_proc->start(program, args);
        if (m_proc->waitForStarted(-1))
            m_pid = m_proc->processId();
    }
    if (m_proc->state() == QProcess::NotRunning && m_pid == 0) {
        m_errorCode = kFailedToStart;
        m_errorText = QStringLiteral("Could not start \"%1\": %2").arg(program, m_proc->errorString());
        m_proc.reset();
        return false;
    }
    m_finished = false;
    return true;
}

void Shell::collect()
{
    if (!m_proc)
        return;
    const QByteArray bytes = m_proc->readAll();
    if (bytes.isEmpty())
        return;
    const QString text = m_decoder->decode(bytes);
    m_result += text;
    m_unread += text;
}

void Shell::noteFinished()
{
    if (m_finished || !m_proc || m_proc->state() != QProcess::NotRunning)
        return;
    {
        std::lock_guard lock(m_pidMutex);
        m_pid = 0;
    }
    collect();
    m_finished = true;
    if (m_timedOut) {
        m_errorCode = kTimedOut;
        m_errorText = QStringLiteral("\"%1\" did not finish in time and was stopped").arg(m_program);
    } else if (m_proc->exitStatus() == QProcess::CrashExit) {
        m_errorCode = kCrashed;
        m_errorText = m_killRequested ? QStringLiteral("\"%1\" was stopped").arg(m_program)
                                      : QStringLiteral("\"%1\" ended abnormally").arg(m_program);
    } else {
        m_exitCode = m_proc->exitCode();
        m_errorCode = m_exitCode;
        if (m_exitCode != 0)
            m_errorText = QStringLiteral("\"%1\" ended with exit status %2").arg(m_program).arg(m_exitCode);
    }
}

// One short wait on the child, with the pid lock held so the child can only be
// reaped while nobody is signalling it.
void Shell::pump(int sliceMs, bool untilFinished)
{
    if (!m_proc || m_finished)
        return;
    if (m_killRequested.load()) {
        m_proc->kill();
    }
    {
        std::lock_guard lock(m_pidMutex);
        if (m_proc->state() != QProcess::NotRunning) {
            if (untilFinished)
                m_proc->waitForFinished(sliceMs);
            else if (m_proc->bytesAvailable() == 0)
                m_proc->waitForReadyRead(sliceMs);
        }
        if (m_proc->state() == QProcess::NotRunning)
            m_pid = 0;
    }
    collect();
    noteFinished();
}

bool Shell::Execute(const QString &command, int timeoutMs)
{
    if (!launchCommand(command))
        return false;
    waitEnd(timeoutMs, true);
    return m_finished && m_errorCode == 0;
}

bool Shell::Execute(const QString &program, const QStringList &args, int timeoutMs,
                    const QList<QPair<QString, QString>> &env)
{
    if (!launch(program, args, env))
        return false;
    waitEnd(timeoutMs, true);
    return m_finished && m_errorCode == 0;
}

bool Shell::Start(const QString &command) { return launchCommand(command); }

bool Shell::Start(const QString &program, const QStringList &args,
                  const QList<QPair<QString, QString>> &env)
{
    return launch(program, args, env);
}

bool Shell::IsRunning()
{
    pump(0, false);
    return m_proc && !m_finished;
}

QString Shell::ReadAll()
{
    pump(0, false);
    QString out;
    out.swap(m_unread);
    return out;
}

bool Shell::WaitForOutput(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever : timeoutMs);
    do {
        pump(slice(deadline), false);
        if (!m_unread.isEmpty())
            return true;
    } while (!m_finished && !deadline.hasExpired());
    return !m_unread.isEmpty();
}

bool Shell::WaitForFinished(int timeoutMs) { return waitEnd(timeoutMs, false); }

bool Shell::waitEnd(int timeoutMs, bool killOnTimeout)
{
    QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever : timeoutMs);
    while (m_proc && !m_finished) {
        if (deadline.hasExpired()) {
            if (killOnTimeout) {
                m_timedOut = true;
                Close();
            }
            break;
        }
        pump(qMax(1, slice(deadline)), true);
    }
    return m_finished;
}

QString Shell::Result() const { return m_result; }

bool Shell::Write(const QString &text)
{
    if (!m_proc || m_finished)
        return false;
    const QByteArray bytes = text.toUtf8();
    if (m_proc->write(bytes) != bytes.size())
        return false;
    m_proc->waitForBytesWritten(1000);
    return true;
}

void Shell::CloseInput()
{
    if (m_proc)
        m_proc->closeWriteChannel();
}

void Shell::Kill()
{
    m_killRequested = true;
    std::lock_guard lock(m_pidMutex);
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGKILL);
}

void Shell::Close()
{
    if (!m_proc)
        return;
    m_killRequested = true;
    if (m_proc->state() != QProcess::NotRunning) {
        m_proc->kill();
        std::lock_guard lock(m_pidMutex);
        m_proc->waitForFinished(-1);
        m_pid = 0;
    }
    collect();
    noteFinished();
}

qint64 Shell::Pid() const
{
    std::lock_guard lock(m_pidMutex);
    return m_pid;
}
