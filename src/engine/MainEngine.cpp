#include "platform/ChildProcesses.h"
#include "engine/MainEngine.h"

#include "command/EncodeFunctions.h"
#include "engine/EngineHooks.h"
#include "engine/EngineText.h"
#include "engine/FFmpegEngine.h"
#include "engine/JobOptions.h"
#include "model/Properties.h"
#include "model/QueueQueries.h"
#include "model/batchObject.h"
#include "platform/Framework.h"
#include "platform/SpecialFolders.h"
#include "services/Conversions.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTimer>

#include <cmath>

using Hooks::call;

MainEngine::MainEngine() = default;

MainEngine::~MainEngine()
{
    if (mTimer)
        mTimer->stop();
    if (mClockTimer)
        mClockTimer->stop();
    ffmpeg.reset(); // ends our child and waits for the worker
}

double MainEngine::TimeToMinutes(const QString &text) { return EngineText::TimeToMinutes(text); }

bool MainEngine::ordinaryJob() const { return !preview && !Merging && !makeISO && !ITM && !makeBLURAY; }

// Disc jobs write the chosen image, never item 0's output file.
FileRef MainEngine::jobOutput() const { return makeISO || makeBLURAY ? dvdisoFileName : m_item->outputFile; }

bool MainEngine::wroteOutput() const
{
    if (makeBLURAY)
        return false; // nothing authors a Blu-ray image here
    if (makeISO)
        return ffmpeg && ffmpeg->imageWritten.load();
    return true;
}

const MainEngine::OutcomeRow &MainEngine::outcomeRow() const
{
    // Special jobs make a new file from many sources: nothing of one source's
    // dates, library or place belongs to it.
    static const OutcomeRow ordinary{true, true, true, true, true};
    static const OutcomeRow special{false, false, false, false, false};
    return makeISO || ITM || makeBLURAY ? special : ordinary;
}

// ---------------------------------------------------------------- start

void MainEngine::Initialize()
{
    m_item = Properties::batchList.value(batchNumber);
    if (!m_item)
        return;
    batchObject &item = *m_item;

    mTimer = std::make_unique<QTimer>();
    void (MainEngine::*action)() = &MainEngine::TimerAction;
    int period = 500;
    if (preview)
        action = &MainEngine::TimerActionPreview;
    else if (makeISO)
        action = &MainEngine::TimerActionMakeISO;
    else if (makeBLURAY)
        action = &MainEngine::TimerActionMakeBLURAY;
    else if (ITM) {
        action = &MainEngine::TimerActionITM;
        period = 250;
    }
    mTimer->setInterval(period);
    connect(mTimer.get(), &QTimer::timeout, this, action);
    mTimer->start();
    if (!preview) {
        mClockTimer = std::make_unique<QTimer>();
        mClockTimer->setInterval(1000);
        connect(mClockTimer.get(), &QTimer::timeout, this, &MainEngine::ClockTimerAction);
        mClockTimer->start();
    }

    // Everything the worker reads is copied here, on the main thread.
    JobInputs in;
    in.item = m_item;
    in.sourcePath = item.sourcePath;
    for (const auto &each : Properties::batchList)
        in.sources.append(JobSource{each ? each->sourcePath : FileRef(), each ? each->PlayTime : QString()});
    const FileRef ffmpegFile = Properties::FFmpegPath.get();
    in.ffmpegPath = ffmpegFile ? ffmpegFile->nativePath() : QString();
    m_jobFolder = SpecialFolders::makeJobFolder();
    in.jobFolder = m_jobFolder;
    // The stabilisation filter reads the transforms file the command names;
    // the first pass writes that very file.
    m_transformsFile = EngineText::transformsFileInLine(item.encode_FFmpegCommandLine.get());
    if (m_transformsFile.isEmpty())
        m_transformsFile = EngineText::transformsFileInLine(item.encode_FFmpegCommandLinePass1.get());
    if (m_transformsFile.isEmpty())
        m_transformsFile = m_jobFolder + QStringLiteral("/VidStabPassOne.trf");
    in.transformsFile = m_transformsFile;
    const QString prefix = EngineText::passLogPrefixInLine(item.encode_FFmpegCommandLinePass1.get());
    m_passLogFolder = prefix.isEmpty() ? QString() : QFileInfo(prefix).absolutePath();
    in.encode_FFmpegCommandLinePass3 = item.encode_FFmpegCommandLinePass3;
    in.PlayTime = item.PlayTime;
    in.EncodeTrimmingStart = item.EncodeTrimmingStart;
    in.EncodeTrimmingLength = item.EncodeTrimmingLength;
    in.VideoFPS = item.VideoFPS;
    in.VideoResolution = item.VideoResolution;
    if (!item.EncodeVideoStreamsObjects.isEmpty() && item.EncodeVideoStreamsObjects.first()) {
        in.resolutionX = item.EncodeVideoStreamsObjects.first()->resolutionX;
        in.resolutionY = item.EncodeVideoStreamsObjects.first()->resolutionY;
    }
    in.checkCropDetectSize = item.checkCropDetectSize;
    in.EncodeAudioNormalisation = item.EncodeAudioNormalisation;
    in.EncodeAudioNormalisationTreshold = item.EncodeAudioNormalisationTreshold;
    if (!item.EncodeGeneralObject.isEmpty() && item.EncodeGeneralObject.first())
        in.EncodeOption_XPassEncoding = item.EncodeGeneralObject.first()->EncodeOption_XPassEncoding;
    for (qsizetype i = 0; i < item.EncodeFilterObjects.size(); ++i) {
        const auto &f = item.EncodeFilterObjects.at(i);
        if (f && f->filterType.compare(QStringLiteral("Video Stabilization"), Qt::CaseInsensitive) == 0) {
            in.hasVidStab = true;
            in.vidStabFilterIndex = i;
            in.VidStabShakiness = f->VidStabShakiness;
            in.VidStabAccuracy = f->VidStabAccuracy;
            in.VidStabStepsize = f->VidStabStepsize;
            in.VidStabMincontrast = f->VidStabMincontrast;
            in.VidStabTripod = f->VidStabTripod;
            break;
        }
    }
    in.outputPreviewFile = item.outputPreviewFile;

    ffmpeg = std::make_unique<FFmpegEngine>(std::move(in));
    static_cast<JobKind &>(*ffmpeg) = *this;
    // A tick as soon as the worker ends, so a finished job does not wait for
    // the next period of its timer.
    connect(
        ffmpeg.get(), &QThread::finished, this,
        [this, action] {
            if (mTimer && mTimer->isActive())
                (this->*action)();
        },
        Qt::QueuedConnection);
    ffmpeg->start(QThread::LowPriority);

    if (ordinaryJob())
        item.slideProgressIn();
    call(engineHooks().redrawBatchList);
    item.qValue = 0;
    item.IsConverting = true;
    item.IsConverted = false;
    call(engineHooks().terminalJobStarted, item, batchNumber,
         item.outputFile ? item.outputFile->name() : QString());
    if (!preview)
        call(engineHooks().setConvertControlRunning, true);
}

void MainEngine::ClockTimerAction()
{
    // Counts whatever animates: a row's slide is drawing, not lost encoding time.
    if (!m_item)
        return;
    if (ChildProcesses::paused()) // paused time is not encoding time
        return;
    ++counter;
    m_item->EncodeElapsedTime = EngineText::elapsedText(counter);
    m_item->EncodeRemainingTime =
        EngineText::remainingText(m_item->Encoding_Progress.load(), m_item->PlayTime, counter);
}

// ---------------------------------------------------------------- monitors

bool MainEngine::completeByFlags()
{
    if (ffmpeg && ffmpeg->hasError.load())
        errorOutcome();
    else if (ffmpeg && ffmpeg->isReady.load())
        successOutcome();
    else if (m_item->status.load() == 3)
        cancelOutcome();
    else
        return false;
    return true;
}

// While a row slides (Properties::isAnimating) a tick leaves the drawing for
// later, but a job that has ended is completed at once.

void MainEngine::TimerAction()
{
    if (!m_item)
        return;
    const bool draw = !Properties::isAnimating;
    if (Merging && draw) {
        call(engineHooks().mergePanelProgress, Properties::Mergeprogressmax.load(),
             qint64(std::trunc(m_item->Encoding_Progress.load())), m_item->EncodeElapsedTime,
             m_item->EncodeRemainingTime, m_item->EncodedFileSize.get());
    }
    if (!completeByFlags() && draw)
        terminalRefresh();
}

void MainEngine::TimerActionMakeISO()
{
    if (!m_item)
        return;
    const bool draw = !Properties::isAnimating;
    if (draw)
        call(engineHooks().discPanelProgress, false, Properties::Mergeprogressmax.load(),
             qint64(std::trunc(m_item->Encoding_Progress.load())), m_item->EncodeElapsedTime,
             m_item->EncodeRemainingTime, m_item->EncodedFileSize.get());
    if (!completeByFlags() && draw)
        terminalRefresh();
}

void MainEngine::TimerActionMakeBLURAY()
{
    if (!m_item)
        return;
    const bool draw = !Properties::isAnimating;
    if (draw)
        call(engineHooks().discPanelProgress, true, Properties::Mergeprogressmax.load(),
             qint64(std::trunc(m_item->Encoding_Progress.load())), m_item->EncodeElapsedTime,
             m_item->EncodeRemainingTime, m_item->EncodedFileSize.get());
    if (!completeByFlags() && draw)
        terminalRefresh();
}

// Read on every tick: the user may still change the last image's number.
qint64 MainEngine::imagesMaximum()
{
    const QString text = engineHooks().imageSourceEnd ? engineHooks().imageSourceEnd() : QString();
    return qint64(std::trunc(Val(text)));
}

void MainEngine::TimerActionITM()
{
    if (!m_item)
        return;
    if (!Properties::isAnimating)
        call(engineHooks().imagesPanelProgress, imagesMaximum(), qint64(std::trunc(m_item->Encoding_Progress.load())));
    completeByFlags();
}

void MainEngine::TimerActionPreview()
{
    if (!m_item || !ffmpeg)
        return;
    if (ffmpeg->PreviewIsEncoded.load()) {
        call(engineHooks().previewPlaying);
        if (previewPlayer == u"QT" && !CheckIfQTPLRunning())
            ffmpeg->PreviewIsStopped = true;
    }
    if (!ffmpeg->PreviewIsStopped.load())
        return;
    mTimer->stop();
    m_item->status = 0;
    m_item->IsConverting = false;
    call(engineHooks().redrawBatchList);
    call(engineHooks().resetDockIcon);
    call(engineHooks().previewEnded, ffmpeg->previewMessage());
    finish(Outcome::PreviewEnded);
}

bool MainEngine::CheckIfQTPLRunning()
{
    // Only the player this job started counts, never another program's window.
    return ffmpeg && ffmpeg->playerRunning();
}

void MainEngine::stopPreview()
{
    if (ffmpeg)
        ffmpeg->stopPreview();
}

// ---------------------------------------------------------------- completion steps

void MainEngine::stepTerminalText()
{
    call(engineHooks().setTerminalText, *m_item, m_item->EncodeTerminalOutput.get());
}

void MainEngine::stepTimersStopped()
{
    if (mTimer)
        mTimer->stop();
    if (mClockTimer)
        mClockTimer->stop();
}

void MainEngine::stepPopoverClosed() { call(engineHooks().closeSummaryPopover); }

void MainEngine::stepItemReset(bool converted)
{
    m_item->status = 0;
    m_item->IsConverting = false;
    m_item->IsConverted = converted;
}

void MainEngine::stepListsRedrawn()
{
    call(engineHooks().redrawBatchList);
    call(engineHooks().redrawSettingsList);
}

void MainEngine::stepJobCountLowered()
{
    // Only jobs the dispatch counts (ordinary ones) and merges lower the count.
    if (ordinaryJob() || Merging)
        Properties::BatchThreadCounter -= 1;
}

void MainEngine::stepTransformsDeleted()
{
    if (!m_transformsFile.isEmpty())
        QFile::remove(m_transformsFile);
}

void MainEngine::stepConvertPicture()
{
    if (!Functions::checkIfEncoding())
        call(engineHooks().setConvertControlRunning, false);
}

void MainEngine::stepSlideOut()
{
    m_item->slideProgressOut();
}

void MainEngine::stepNotification(const QString &title) { call(engineHooks().notify, title, jobOutput()); }

void MainEngine::stepWatchFolderLog(const QString &secondLine)
{
    if (!outcomeRow().watchLog || !jobOptions().PrefEnableWatchFolder)
        return;
    call(engineHooks().appendWatchFolderLog,
         Functions::watchLogHeader(m_item->sourcePath ? m_item->sourcePath->nativePath() : QString()) + u'\n');
    call(engineHooks().appendWatchFolderLog, secondLine);
    call(engineHooks().saveWatchFolder);
}

void MainEngine::stepSound()
{
    if (jobOptions().PrefPlayNotification)
        QApplication::beep();
}

void MainEngine::stepDockIconReset() { call(engineHooks().resetDockIcon); }

void MainEngine::stepMergeReset()
{
    if (!Merging)
        return;
    call(engineHooks().mergeReset);
    Properties::BatchThreadCounter = 0;
}

void MainEngine::stepPanelLeft(bool cancelled)
{
    if (makeISO || makeBLURAY)
        call(engineHooks().discPanelLeft, makeBLURAY);
    else if (ITM)
        call(engineHooks().imagesPanelEnded, cancelled);
}

void MainEngine::stepStatusRefresh()
{
    Properties::isMakeISOorMerging = false;
    call(engineHooks().updateStatusDisplay);
}

void MainEngine::stepPassFiles()
{
    if (!m_item->encode_FFmpegCommandLinePass1.isEmpty())
        removeTempFiles(m_item->outputFile);
}

void MainEngine::terminalRefresh()
{
    if (engineHooks().terminalVisible && engineHooks().terminalVisible(*m_item))
        call(engineHooks().setTerminalText, *m_item, m_item->EncodeTerminalOutput.get());
}

void MainEngine::finish(Outcome outcome)
{
    m_outcome = outcome;
    // Whoever hears jobCompleted may start the item's next job, which replaces
    // this controller in the item: it must live until this call returns.
    const std::shared_ptr<MainEngine> self = weak_from_this().lock();
    emit jobCompleted();
    if (ordinaryJob() || Merging)
        call(engineHooks().jobSlotFreed);
    letGo();
}

void MainEngine::letGo()
{
    if (ffmpeg && !ffmpeg->isFinished()) {
        // The error outcome does not wait for the worker; its end comes back here.
        connect(ffmpeg.get(), &QThread::finished, this, &MainEngine::letGo,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        if (!ffmpeg->isFinished())
            return;
    }
    // isFinished() holds from before the thread emits finished; let that end.
    if (ffmpeg)
        ffmpeg->wait();
    // The worker holds the item and two copies of ffmpeg's output; the item
    // holds this controller. The last references go in a later event, as this
    // may run inside one of our own timers' slots.
    std::shared_ptr<FFmpegEngine> worker(std::move(ffmpeg));
    std::shared_ptr<MainEngine> self;
    if (m_item && m_item->Engine.get() == this)
        self = std::move(m_item->Engine);
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [worker, self] {}, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- outcomes

void MainEngine::errorOutcome()
{
    const JobOptions &o = jobOptions();
    stepTerminalText();
    stepTimersStopped();
    stepPopoverClosed();
    call(engineHooks().showErrorWindow, m_item->EncodeTerminalOutput.get());
    stepItemReset(false);
    stepListsRedrawn();
    stepJobCountLowered();
    stepTransformsDeleted();
    stepConvertPicture();
    if (o.PrefDeleteTargetFileafterError && wroteOutput())
        DeleteDestination(jobOutput());
    stepSlideOut();
    if (o.PrefNotifications > 0)
        stepNotification(QStringLiteral("Error"));
    stepWatchFolderLog(QStringLiteral("Error encoding.\n\n"));
    stepSound();
    stepDockIconReset();
    stepMergeReset();
    stepPanelLeft(false);
    stepStatusRefresh();
    stepPassFiles();
    finish(Outcome::Error);
}

void MainEngine::successOutcome()
{
    const JobOptions &o = jobOptions();
    batchObject &item = *m_item;
    const FileRef output = jobOutput();
    item.Encoding_Progress = 100.0;
    stepTerminalText();
    stepTimersStopped();
    if (makeISO && output)
        call(engineHooks().burnOffer, output);
    stepPopoverClosed();
    stepItemReset(outcomeRow().marksConverted);
    stepListsRedrawn();
    stepJobCountLowered();
    stepConvertPicture();
    stepTransformsDeleted();
    stepSlideOut();
    if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        call(engineHooks().requestAttention);

    if (outcomeRow().keepsDate && o.PrefKeepDate && item.sourcePath && output) {
        // Linux keeps no settable creation date on most file systems; the
        // modification date is what carries over.
        const QFileInfo source(item.sourcePath->nativePath());
        const QDateTime created = source.birthTime();
        const QDateTime modified = source.lastModified();
        QFile out(output->nativePath());
        if (modified.isValid() && out.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
            if (out.setFileTime(modified, QFileDevice::FileModificationTime) && created.isValid())
                out.setFileTime(created, QFileDevice::FileBirthTime);
            out.close();
        }
    }

    stepNotification(QStringLiteral("Ready"));
    stepWatchFolderLog(QStringLiteral("Encoded to ") + (output ? output->nativePath() : QString())
                       + QStringLiteral("\n\n"));
    if (o.PrefAfterFinished == 1 && output)
        call(engineHooks().revealFile, output);

    if (outcomeRow().musicLibrary && o.PrefAddToiTunes && output) {
        static const QStringList musicTypes{".mov", ".mp4", ".mp3", ".m4a", ".ac3", ".wav"};
        bool qualifies = false;
        for (const QString &ext : musicTypes)
            qualifies = qualifies || item.EncodeFileExtension.contains(ext, Qt::CaseInsensitive);
        if (qualifies) {
            if (engineHooks().addToMusicLibrary)
                engineHooks().addToMusicLibrary(output);
            else
                item.EncodeTerminalOutput.append(
                    QStringLiteral("\nAdding to a music library is not available on this system.\n"));
        }
    }
    stepSound();
    stepPassFiles();
    if (outcomeRow().trashesSource && o.PrefSendtoTrash && item.sourcePath)
        QFile::moveToTrash(item.sourcePath->nativePath());

    const auto idle = [] { return !Functions::checkIfEncoding() && !Functions::checkIfCeued(); };
    if (jobOptions().PrefAfterFinished == 2 && idle())
        call(engineHooks().quitApplication);
    if (jobOptions().PrefAfterFinished == 3 && idle())
        call(engineHooks().shutDown);
    if (jobOptions().PrefAfterFinished == 4 && idle())
        call(engineHooks().goToSleep);

    stepMergeReset();
    stepPanelLeft(false);
    stepStatusRefresh();
    terminalRefresh();
    finish(Outcome::Success);
}

void MainEngine::cancelOutcome()
{
    stepTerminalText();
    stepTimersStopped();
    stepPopoverClosed();
    // Wait for the worker without blocking the event loop: the rest of the
    // outcome runs once the thread has ended.
    m_cancelPending = true;
    if (ffmpeg && !ffmpeg->isFinished()) {
        connect(ffmpeg.get(), &QThread::finished, this, &MainEngine::cancelAfterWorker, Qt::QueuedConnection);
        if (!ffmpeg->isFinished())
            return;
    }
    cancelAfterWorker();
}

void MainEngine::cancelAfterWorker()
{
    if (!m_cancelPending)
        return;
    if (ffmpeg)
        ffmpeg->wait();
    m_cancelPending = false;
    const JobOptions &o = jobOptions();
    stepItemReset(false);
    stepListsRedrawn();
    stepJobCountLowered();
    stepTransformsDeleted();
    stepConvertPicture();
    if (o.PrefDeleteTargetFile && wroteOutput())
        DeleteDestination(jobOutput());
    stepSlideOut();
    if (o.PrefNotifications > 0)
        stepNotification(QStringLiteral("Canceled"));
    stepWatchFolderLog(QStringLiteral("Encoding cancelled by user.\n\n"));
    stepDockIconReset();
    stepMergeReset();
    stepPanelLeft(true);
    stepPassFiles();
    stepStatusRefresh();
    ffmpeg.reset();
    terminalRefresh();
    finish(Outcome::Cancel);
}

// ---------------------------------------------------------------- removals

bool MainEngine::DeleteDestination(const FileRef &file)
{
    if (!file || !QFileInfo::exists(file->nativePath()) || QFile::remove(file->nativePath()))
        return true;
    m_item->EncodeTerminalOutput.append(QStringLiteral("\nCould not delete ") + file->nativePath()
                                        + QStringLiteral(".\n"));
    return false;
}

void MainEngine::removeTempFiles(const FileRef &file)
{
    if (!file)
        return;
    // ffmpeg names the statistics prefix + "-" + stream index + ".log", and
    // x264 adds ".mbtree": matching the "-" keeps other outputs' files apart.
    const QString base = EncodeFunctions::passLogName(file->name()) + u'-';
    const QString folder = m_passLogFolder.isEmpty() ? QFileInfo(file->nativePath()).absolutePath() : m_passLogFolder;
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &ending : {QStringLiteral(".mbtree"), QStringLiteral(".log")}) {
        for (const QString &name : names) {
            if (name.startsWith(base, Qt::CaseInsensitive) && name.endsWith(ending))
                QFile::remove(dir.filePath(name));
        }
    }
}
