#include "engine/FFmpegEngine.h"

#include "engine/EngineText.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "command/FontConfig.h"
#include "platform/ChildProcesses.h"
#include "platform/ConsoleEcho.h"
#include "platform/Framework.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"
#include "platform/SpecialFolders.h"
#include "platform/Tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

namespace {

const QString kTwoLineEnds = QStringLiteral("\n\n");

// Sets 2 (encoding) unless a stop request (3) is pending, which must survive.
void markEncoding(batchObject &item)
{
    qint64 s = item.status.load();
    while (s != 3 && !item.status.compare_exchange_weak(s, 2)) {
    }
}

} // namespace

FFmpegEngine::FFmpegEngine(JobInputs inputs) : m_in(std::move(inputs)) {}

FFmpegEngine::~FFmpegEngine()
{
    m_abort = true;
    killChild();
    waitForEnd();
}

void FFmpegEngine::run()
{
    Event_Run();
    m_runEnded.store(true, std::memory_order_release);
}

void FFmpegEngine::waitForEnd()
{
    wait();
    (void)m_runEnded.load(std::memory_order_acquire);
}

qint64 FFmpegEngine::TimeToSeconds(const QString &text) { return EngineText::TimeToSeconds(text); }
double FFmpegEngine::TimeToMinutes(const QString &text) { return EngineText::TimeToMinutes(text); }
double FFmpegEngine::TimeToMinutesforAudioNormalisation(const QString &text)
{
    return EngineText::TimeToMinutes(text);
}
QString FFmpegEngine::ConvertToMB(quint64 bytes) { return EngineText::ConvertToMB(bytes); }
QString FFmpegEngine::ChangetoISO(const QString &name) { return EngineText::ChangetoISO(name); }

bool FFmpegEngine::outputHasError(bool multiPassList) const
{
    return EngineText::hasErrorText(EngineText::outputWithoutArguments(m_output, m_linesRun), multiPassList);
}

void FFmpegEngine::clearOutput()
{
    m_output.clear();
    m_linesRun.clear();
}

bool FFmpegEngine::stopRequested() const
{
    return m_abort.load() || m_in.item->status.load() == 3 || (preview && PreviewIsStopped.load());
}

void FFmpegEngine::setActive(Shell *shell, bool pausable)
{
    std::lock_guard lock(m_shellMutex);
    if (m_activePid > 0)
        ChildProcesses::remove(m_activePid);
    m_active = shell;
    m_activePid = shell && pausable ? shell->Pid() : 0;
    if (m_activePid > 0)
        ChildProcesses::add(m_activePid);
}

void FFmpegEngine::continueActive()
{
    std::lock_guard lock(m_shellMutex);
    if (m_activePid > 0)
        ChildProcesses::resume(m_activePid);
}

void FFmpegEngine::killChild()
{
    std::lock_guard lock(m_shellMutex);
    if (m_activePid > 0)
        ChildProcesses::resume(m_activePid);
    if (m_active)
        m_active->Kill();
}

void FFmpegEngine::stopPreview()
{
    PreviewIsStopped = true;
    killChild();
}

bool FFmpegEngine::playerRunning() const { return m_playerRunning.load(); }

QString FFmpegEngine::previewMessage() const
{
    std::lock_guard lock(m_messageMutex);
    return m_previewMessage;
}

QString FFmpegEngine::ffmpegShellPath() const { return shellPath(m_in.ffmpegPath); }

QString FFmpegEngine::encodeCommand(const QString &arguments) const
{
    return QStringLiteral("export FONTCONFIG_PATH=")
        + shellPath(EncodeFunctions::fontConfigFolder()) + QStringLiteral(" && ")
        + ffmpegShellPath() + u' ' + arguments;
}

QString FFmpegEngine::replaceInLines(const QString &marker, const QString &with, bool pass3)
{
    batchObject &item = *m_in.item;
    item.encode_FFmpegCommandLinePass1.update([&](QString &line) { line = Replace(line, marker, with); });
    item.encode_FFmpegCommandLine.update([&](QString &line) { line = Replace(line, marker, with); });
    if (pass3)
        m_in.encode_FFmpegCommandLinePass3 = Replace(m_in.encode_FFmpegCommandLinePass3, marker, with);
    return with;
}

// ---------------------------------------------------------------- run body

void FFmpegEngine::Event_Run()
{
    batchObject &item = *m_in.item;
    progressmax = 0;
    markEncoding(item);

    if (Merging || makeISO || makeBLURAY) {
        qint64 sum = 0;
        for (const JobSource &s : m_in.sources)
            sum += TimeToSeconds(s.PlayTime);
        progressmax = sum;
        Properties::Mergeprogressmax = 100;
    } else {
        const qint64 start = TimeToSeconds(m_in.EncodeTrimmingStart);
        const qint64 length = TimeToSeconds(m_in.EncodeTrimmingLength);
        progressmax = length != 0 ? length : TimeToSeconds(m_in.PlayTime) - start;
    }

    const QString source = m_in.sourcePath ? m_in.sourcePath->shellPath() : QString();

    if (m_in.checkCropDetectSize && !stopRequested()) {
        item.StatusText = QStringLiteral("Detecting crop size..");
        replaceInLines(QStringLiteral("***detectedcropsize***"), CheckCropsize(source), true);
    }
    if (m_in.EncodeAudioNormalisation && !stopRequested()) {
        item.StatusText = QStringLiteral("Scanning audio streams for Audio Normalisation..");
        const double headroom = CheckAudioNormalisation(source);
        replaceInLines(QStringLiteral("***detectedaudionormalisation***"),
                       EngineText::normalisationFilter(headroom, m_in.EncodeAudioNormalisationTreshold), false);
    }
    if (m_in.hasVidStab && !stopRequested()) {
        item.StatusText = QStringLiteral("Analyzing video stabilization/deshaking (First pass).");
        VidStabPassOne(source, batchNumber, m_in.vidStabFilterIndex);
    }

    if (makeISO) {
        MakeISOCode();
        if (item.status.load() != 3 && !m_abort)
            isReady = true;
    } else if (makeBLURAY) {
        MakeISOBLURayCode();
        // Without an authoring step no image exists: never report success.
        if (item.status.load() != 3 && !m_abort) {
            item.EncodeTerminalOutput = QStringLiteral(
                "Blu-ray disc images cannot be made on this system yet: there is no Blu-ray "
                "authoring step, so no image file was written.\n");
            hasError = true;
        }
    } else if (ITM) {
        ITMCode();
    } else {
        if (m_in.EncodeOption_XPassEncoding == 0)
            OnePassCode();
        else
            MultiPassCode();
        if (preview)
            PreviewCode();
    }
}

// ---------------------------------------------------------------- run loop

FFmpegEngine::RunResult FFmpegEngine::runConsole(Shell &shell, const ConsoleRun &run)
{
    batchObject &item = *m_in.item;
    RunResult r;
    if (stopRequested()) {
        r.cancelled = true;
        return r;
    }
    if (!shell.Start(run.command)) {
        r.exitError = true;
        if (run.logged)
            item.EncodeTerminalOutput.append(shell.ErrorText() + u'\n');
        return r;
    }
    r.started = true;
    setActive(&shell);
    // ffmpeg echoes the names it was given; one holding a line break could
    // pass for any line of its own.
    EngineText::ConsoleLines lines(lineBreakingEchoes(splitCommandWords(run.command).words));
    const auto readLines = [&](const QString &complete) {
        if (!run.readLine)
            return;
        for (const QString &line : EngineText::splitConsoleLines(complete))
            run.readLine(line);
    };
    const auto take = [&](const QString &chunk) {
        if (chunk.isEmpty())
            return;
        readLines(lines.feed(chunk));
        if (!run.logged)
            return;
        m_output += chunk;
        if (!run.hideInvalidTimestamps
            || !chunk.contains(QStringLiteral("Invalid timestamps stream="), Qt::CaseInsensitive))
            item.EncodeTerminalOutput.append(chunk);
    };
    bool quitSent = false;
    for (;;) {
        if (stopRequested()) {
            continueActive();
            shell.Write(run.quit);
            shell.Close();
            quitSent = true;
        }
        take(shell.ReadAll());
        if (quitSent || !shell.IsRunning())
            break;
        // The cycle's pause; it ends early when ffmpeg does.
        shell.WaitForFinished(250);
    }
    setActive(nullptr);
    // The final report (and volumedetect's summary) often comes after the last poll.
    take(shell.ReadAll());
    readLines(lines.finish());
    r.cancelled = quitSent || stopRequested();
    if (!r.cancelled && shell.ErrorCode() != 0) {
        r.exitError = true;
        if (run.logged)
            item.EncodeTerminalOutput.append(u'\n' + shell.ErrorText() + u'\n');
    }
    return r;
}

void FFmpegEngine::readEncodeLine(const QString &line, Loop loop, qint64 progressBase)
{
    batchObject &item = *m_in.item;
    const qint64 total = progressmax.load();
    if (loop == Loop::Images) {
        const qint64 frames = EngineText::parseFrameCount(line);
        if (frames >= 0) {
            progressvalue = frames;
            item.Encoding_Progress = double(frames);
        }
        return;
    }
    const EngineText::ProgressLine p = EngineText::parseProgress(line);
    if (!p.found)
        return;
    const qint64 t = p.seconds;
    if (t > 0) {
        item.EncodedFileSize = EngineText::sizeText(p.kilobytes, t, total);
        // A zero total never divides: progress stays where it is.
        const double share = total > 0 ? double(t * 100) / double(total) : 0.0;
        if (loop == Loop::Disc) {
            progressvalue = t;
            item.Encoding_Progress = double(progressBase) + share;
        } else if (t >= progressvalue.load()) {
            progressvalue = t;
            item.Encoding_Progress = share;
        }
    }
    if (loop != Loop::Disc)
        item.qValue = p.q;
}

FFmpegEngine::RunResult FFmpegEngine::runEncode(Shell &shell, const QString &arguments, Loop loop,
                                                qint64 progressBase)
{
    ConsoleRun run;
    run.command = encodeCommand(arguments);
    run.quit = loop == Loop::MultiPass ? QStringLiteral("q\n") : QStringLiteral("q\r");
    run.logged = true;
    run.hideInvalidTimestamps = loop == Loop::OnePass;
    run.readLine = [&](const QString &line) { readEncodeLine(line, loop, progressBase); };
    const RunResult r = runConsole(shell, run);
    if (r.started)
        m_linesRun.append(arguments);
    return r;
}

void FFmpegEngine::showScanProgress(qint64 seconds, quint64 &lastShown)
{
    if (lastShown > quint64(seconds))
        return;
    lastShown = quint64(seconds);
    const qint64 total = progressmax.load();
    if (total > 0)
        m_in.item->Encoding_Progress = double(seconds * 100) / double(total);
}

// ---------------------------------------------------------------- runners

bool FFmpegEngine::OnePassCode()
{
    batchObject &item = *m_in.item;
    Shell shell;
    markEncoding(item);
    item.StatusText = QStringLiteral("Encoding..");
    item.Encoding_Progress = 0.0;
    const QString line = item.encode_FFmpegCommandLine.get();
    item.EncodeTerminalOutput = ffmpegShellPath() + u' ' + line + kTwoLineEnds;
    clearOutput();
    const RunResult r = runEncode(shell, line, Loop::OnePass);
    // The error verdict comes first, so the controller never sees "ready" alone
    // for a failed run.
    if (outputHasError(false) || (!r.cancelled && r.exitError))
        hasError = true;
    if (item.status.load() != 3 && !m_abort)
        isReady = true;
    return true;
}

bool FFmpegEngine::MultiPassCode()
{
    batchObject &item = *m_in.item;
    Shell shell;
    clearOutput();
    bool first = true;
    const auto header = [&](const QString &line) {
        const QString text = ffmpegShellPath() + u' ' + line + kTwoLineEnds;
        if (first)
            item.EncodeTerminalOutput = text;
        else
            item.EncodeTerminalOutput.append(text);
        first = false;
    };
    const auto check = [&](const RunResult &r) {
        if (outputHasError(true) || (!r.cancelled && r.exitError))
            hasError = true;
    };
    const qint64 passes = m_in.EncodeOption_XPassEncoding;
    for (qint64 pass = 1; pass <= passes; ++pass) {
        if (pass >= 2 && (stopRequested() || hasError.load()))
            return true;
        item.Encoding_Progress = 0.0;
        progressvalue = 0;
        RunResult r;
        if (pass == 1) {
            item.StatusText = QStringLiteral("Encoding Pass one..");
            const QString line = item.encode_FFmpegCommandLinePass1.get();
            header(line);
            r = runEncode(shell, line, Loop::MultiPass);
        } else if (pass == 2) {
            item.StatusText = QStringLiteral("Encoding Pass two..");
            const QString line = m_in.encode_FFmpegCommandLinePass3;
            header(line);
            r = runEncode(shell, line, Loop::MultiPass);
        }
        check(r);
    }
    if (stopRequested() || hasError.load())
        return true;
    item.StatusText = QStringLiteral("Encoding Final Pass..");
    item.Encoding_Progress = 0.0;
    progressvalue = 0;
    const QString line = item.encode_FFmpegCommandLine.get();
    header(line);
    const RunResult r = runEncode(shell, line, Loop::MultiPass);
    check(r);
    item.Encoding_Progress = 100.0;
    if (item.status.load() != 3 && !m_abort)
        isReady = true;
    return true;
}

bool FFmpegEngine::ITMCode()
{
    batchObject &item = *m_in.item;
    Shell shell;
    markEncoding(item);
    item.Encoding_Progress = 0.0;
    const QString line = item.encode_FFmpegCommandLine.get();
    item.EncodeTerminalOutput = ffmpegShellPath() + u' ' + line + kTwoLineEnds;
    clearOutput();
    const RunResult r = runEncode(shell, line, Loop::Images);
    if (outputHasError(false) || (!r.cancelled && r.exitError))
        hasError = true;
    if (item.status.load() != 3 && !m_abort)
        isReady = true;
    return true;
}

// ---------------------------------------------------------------- pre-scans

QString FFmpegEngine::CheckCropsize(const QString &source)
{
    Shell shell;
    const QString sizeOption = Val(m_in.resolutionX) > 0
        ? QStringLiteral(" -s ") + Str(qint64(Val(m_in.resolutionX))) + u'x' + Str(qint64(Val(m_in.resolutionY)))
        : QStringLiteral(" -s ") + shellPath(m_in.VideoResolution);
    const QString throwAway = m_in.jobFolder + QStringLiteral("/NUL.mp4");
    ConsoleRun run;
    run.command = ffmpegShellPath() + QStringLiteral(" -i ") + source + QStringLiteral(" -an ") + sizeOption
        + QStringLiteral(" -vf cropdetect -y -vframes ") + Str(EngineText::cropFrameCount(m_in.VideoFPS)) + u' '
        + shellPath(throwAway);
    QString report;
    run.readLine = [&](const QString &line) {
        if (EngineText::isFilterReport(line, QStringLiteral("cropdetect")))
            report += line + u'\n';
    };
    const RunResult r = runConsole(shell, run);
    QFile::remove(throwAway);
    return r.cancelled ? QString() : EngineText::lastCropFilter(report);
}

double FFmpegEngine::CheckAudioNormalisation(const QString &source)
{
    batchObject &item = *m_in.item;
    Shell shell;
    ConsoleRun run;
    run.command = ffmpegShellPath() + QStringLiteral(" -i ") + source
        + QStringLiteral(" -af volumedetect -f null -vn -sn -");
    QString report;
    quint64 lastShown = 0;
    run.readLine = [&](const QString &line) {
        if (EngineText::isFilterReport(line, QStringLiteral("volumedetect"))) {
            report += line + u'\n';
            return;
        }
        const EngineText::ProgressLine p = EngineText::parseProgress(line);
        if (!p.found)
            return;
        if (p.seconds > 0)
            item.EncodedFileSize = EngineText::sizeText(0, 0, 0);
        showScanProgress(p.seconds, lastShown);
    };
    const RunResult r = runConsole(shell, run);
    return r.cancelled ? 0 : EngineText::headroomFromVolumeDetect(report);
}

bool FFmpegEngine::VidStabPassOne(const QString &source, qint64, qint64)
{
    batchObject &item = *m_in.item;
    Shell shell;
    const QString options = EngineText::vidStabDetectOptions(m_in.VidStabShakiness, m_in.VidStabAccuracy,
                                                             m_in.VidStabStepsize, m_in.VidStabMincontrast,
                                                             m_in.VidStabTripod, m_in.transformsFile);
    ConsoleRun run;
    run.command = ffmpegShellPath() + QStringLiteral(" -i ") + source + QStringLiteral(" -vf vidstabdetect")
        + options + QStringLiteral(" -f null -sn -");
    quint64 lastShown = 0;
    run.readLine = [&](const QString &line) {
        const EngineText::ProgressLine p = EngineText::parseProgress(line);
        if (!p.found)
            return;
        item.EncodedFileSize = QString();
        showScanProgress(p.seconds, lastShown);
    };
    runConsole(shell, run);
    return true;
}

// ---------------------------------------------------------------- disc images

bool FFmpegEngine::MakeISOCode()
{
    batchObject &item = *m_in.item;
    Shell shell;
    VOBFiles.clear();
    m_removeVOBs = Properties::removeVOBFiles.load();
    const QString vobFolder = m_removeVOBs || m_in.sources.isEmpty() || !m_in.sources.first().sourcePath
        ? m_in.jobFolder
        : m_in.sources.first().sourcePath->parent()->nativePath();
    qint64 base = 0;
    for (qsizetype n = 0; n < m_in.sources.size(); ++n) {
        if (n >= 1 && stopRequested())
            break;
        const FileRef vob = makeFileRef(vobFolder + QStringLiteral("/makeisotemp") + Str(qint64(n))
                                        + QStringLiteral(".vob"));
        const FileRef src = m_in.sources.at(n).sourcePath;
        const QString line = Replace(item.encode_FFmpegCommandLine.get(), QStringLiteral("***inputfileString***"),
                                     QStringLiteral(" -i ") + (src ? src->shellPath() : QString()))
            + vob->shellPath();
        VOBFiles.append(vob);
        item.EncodeTerminalOutput = line + kTwoLineEnds;
        clearOutput();
        const RunResult r = runEncode(shell, line, Loop::Disc, base);
        base = qint64(std::trunc(item.Encoding_Progress.load()));
        if (outputHasError(true) || (!r.cancelled && r.exitError))
            hasError = true;
    }
    // A failed or stopped encode authors nothing: the chosen image stays as it was.
    if (!stopRequested() && !hasError.load()) {
        startDVDAuthoring();
        startMKISO();
    } else {
        removeDiscTemporaries();
    }
    return true;
}

namespace {

// Runs one authoring tool to its end; its output goes to the terminal text
// when it fails.
bool runTool(Shell &shell, const QString &command, batchObject &item)
{
    bool ok = shell.Start(command);
    if (ok) {
        while (shell.IsRunning())
            shell.WaitForFinished(250);
        ok = shell.ErrorCode() == 0;
    }
    if (!ok) {
        shell.ReadAll();
        item.EncodeTerminalOutput.append(u'\n' + command + u'\n' + shell.Result() + u'\n'
                                         + shell.ErrorText() + u'\n');
    }
    return ok;
}

QString dvdFolderOf(const QString &jobFolder) { return jobFolder + QStringLiteral("/dvdfolder"); }

} // namespace

bool FFmpegEngine::startDVDAuthoring()
{
    batchObject &item = *m_in.item;
    Shell shell;
    const QString dvd = dvdFolderOf(m_in.jobFolder);
    if (QFileInfo::exists(dvd))
        Deletefolder(makeFileRef(dvd));
    VOBAspectratio = EngineText::dvdAspectOption(DVDSARForce, shellPath(DVDPALNTSC), VOBAspectratio);
    const QString tool = findTool(QStringLiteral("atools"));
    if (tool.isEmpty()) {
        item.EncodeTerminalOutput.append(QStringLiteral("\nThe DVD authoring tool (dvdauthor) was not found.\n"));
        hasError = true;
        return true;
    }
    QString title = shellPath(tool) + QStringLiteral(" -t");
    for (const FileRef &vob : VOBFiles)
        title += EngineText::dvdChapterOption(DVDChapters) + u' ' + vob->shellPath();
    title += QStringLiteral(" -o \"") + dvd + QStringLiteral("\" ") + VOBAspectratio;
    if (!runTool(shell, title, item))
        hasError = true;
    const QString toc = QStringLiteral("export VIDEO_FORMAT=") + shellPath(DVDPALNTSC) + QStringLiteral(" && ")
        + shellPath(tool) + QStringLiteral(" -T -o \"") + dvd + u'"';
    if (!runTool(shell, toc, item))
        hasError = true;
    return true;
}

bool FFmpegEngine::startMKISO()
{
    batchObject &item = *m_in.item;
    Shell shell;
    const QString dvd = dvdFolderOf(m_in.jobFolder);
    const QString tool = findTool(QStringLiteral("isotool"));
    if (tool.isEmpty() || !dvdisoFileName) {
        item.EncodeTerminalOutput.append(tool.isEmpty()
                                             ? QStringLiteral("\nThe ISO tool (genisoimage or mkisofs) was not found.\n")
                                             : QStringLiteral("\nNo disc image file was chosen.\n"));
        hasError = true;
    } else {
        const QString command = shellPath(tool) + QStringLiteral(" -dvd-video -o ") + dvdisoFileName->shellPath()
            + QStringLiteral(" -V video \"") + dvd + u'"';
        imageWritten = true;
        if (!runTool(shell, command, item) || !dvdisoFileName->exists())
            hasError = true;
    }
    removeDiscTemporaries();
    return true;
}

void FFmpegEngine::removeDiscTemporaries()
{
    Deletefolder(makeFileRef(dvdFolderOf(m_in.jobFolder)));
    if (m_removeVOBs) {
        for (const FileRef &vob : VOBFiles)
            QFile::remove(vob->nativePath());
    }
}

bool FFmpegEngine::MakeISOBLURayCode() { return false; }

bool FFmpegEngine::startBLURAYAuthoring() { return false; }

bool FFmpegEngine::Deletefolder(const FileRef &folder)
{
    if (!folder)
        return true;
    const QFileInfo info(folder->nativePath());
    if (info.isDir() && !info.isSymLink())
        QDir(folder->nativePath()).removeRecursively();
    else
        QFile::remove(folder->nativePath());
    return true;
}

// ---------------------------------------------------------------- preview

FFmpegEngine::PreviewPlayer FFmpegEngine::previewPlayerFor(const QString &kind, const QString &ffmpegPath,
                                                           const QString &file)
{
    if (kind == u"VLC") {
        const QString vlc = QStandardPaths::findExecutable(QStringLiteral("vlc"));
        if (!vlc.isEmpty())
            return {vlc, {QStringLiteral("--repeat"), QStringLiteral("--video-on-top"), file}};
    }
    QString ffplay = ffmpegPath.isEmpty() ? QString()
                                          : QStandardPaths::findExecutable(QStringLiteral("ffplay"),
                                                                           {QFileInfo(ffmpegPath).absolutePath()});
    if (ffplay.isEmpty())
        ffplay = QStandardPaths::findExecutable(QStringLiteral("ffplay"));
    if (!ffplay.isEmpty())
        return {ffplay,
                {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                 QStringLiteral("-loop"), QStringLiteral("0"), QStringLiteral("-window_title"),
                 QFileInfo(file).fileName(), file}};
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty())
        return {opener, {file}, false};
    return {};
}

bool FFmpegEngine::PreviewCode()
{
    if (previewPlayer != u"QT" && previewPlayer != u"VLC")
        return true;
    batchObject &item = *m_in.item;
    const FileRef file = m_in.outputPreviewFile;
    if (PreviewIsStopped.load() || m_abort || !file)
        return true;
    Shell shell;
    const PreviewPlayer player = previewPlayerFor(previewPlayer, m_in.ffmpegPath, file->nativePath());
    if (player.followed && !player.program.isEmpty()) {
        // The player stays ours: the job follows it until the user quits it or Stop ends it.
        if (!shell.Start(player.program, player.args)) {
            std::lock_guard lock(m_messageMutex);
            m_previewMessage = shell.ErrorText();
        } else {
            setActive(&shell, false);
            m_playerRunning = true;
            PreviewIsEncoded = true;
            while (shell.IsRunning()) {
                if (PreviewIsStopped.load() || m_abort) {
                    shell.Close();
                    break;
                }
                shell.WaitForFinished(250);
            }
            setActive(nullptr);
            m_playerRunning = false;
        }
        QFile::remove(file->nativePath());
        item.status = 0;
        item.IsConverting = false;
    } else {
        // The desktop's default player takes the file over; there is no process
        // of ours to follow, so the preview job ends once it is handed over.
        std::lock_guard lock(m_messageMutex);
        if (player.program.isEmpty())
            m_previewMessage = QStringLiteral("No media player was found to play the preview "
                                              "(install ffplay or VLC, or set a default video player).");
        else if (!shell.Execute(player.program, player.args, 30000))
            m_previewMessage = shell.ErrorText();
        else
            m_previewMessage = QStringLiteral("The preview was handed to the desktop's player, "
                                              "which cannot be stopped from here.");
    }
    PreviewIsEncoded = true;
    PreviewIsStopped = true;
    return true;
}
