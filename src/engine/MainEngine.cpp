#include "platform/ChildProcesses.h"
#include "engine/MainEngine.h"

#include "command/EncodeFunctions.h"
#include "engine/EngineHooks.h"
#include "engine/EngineText.h"
#include "engine/FFmpegEngine.h"
#include "engine/JobOptions.h"
#include "engine/UnfinishedOutputs.h"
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
#include <span>
#include <utility>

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

// ---------------------------------------------------------------- start

void MainEngine::Initialize()
{
    m_item = Properties::batchList.value(batchNumber);
    if (!m_item)
        return;
    batchObject &item = *m_item;
    if (!preview)
        item.LastRunFailed = false;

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
    // Named until the ending, so a quit or the next start after a crash can
    // remove what the job half wrote.
    if (const FileRef output = jobOutput(); !preview && output) {
        m_unfinished = output->nativePath();
        UnfinishedOutputs::add(m_unfinished);
    }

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
    // A failed run also reports ready: the error is tested first.
    if (ffmpeg && ffmpeg->hasError.load())
        runEnding(Outcome::Error);
    else if (ffmpeg && ffmpeg->isReady.load())
        runEnding(Outcome::Success);
    else if (m_item->status.load() == 3)
        runEnding(Outcome::Cancel);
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
    const bool draw = !Properties::isAnimating;
    if (draw)
        call(engineHooks().imagesPanelProgress, imagesMaximum(), qint64(std::trunc(m_item->Encoding_Progress.load())));
    if (!completeByFlags() && draw)
        terminalRefresh();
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

// ---------------------------------------------------------------- endings

namespace {

using S = MainEngine::EndingStep;

// One row per job kind: the steps of each outcome, in their order. Special
// jobs (disc images, images to movie) make one new file from many sources:
// nothing of one source's dates, library, place or watch log belongs to it,
// they are never marked converted and the dispatch does not count them.
struct EndingRow
{
    std::span<const S> error, success, cancel;
};

constexpr S kConversionError[] = {
    S::TerminalText, S::TimersStopped, S::PopoverClosed, S::ErrorWindow, S::ItemReset, S::ListsRedrawn,
    S::JobCountLowered, S::TransformsDeleted, S::ConvertPicture, S::OutputDeleted, S::SlideOut, S::Notification,
    S::WatchLog, S::Sound, S::DockIconReset, S::MergingFlagCleared, S::StatusDisplay, S::PassFiles};
constexpr S kConversionSuccess[] = {
    S::ProgressFull, S::TerminalText, S::TimersStopped, S::PopoverClosed, S::ItemResetConverted, S::ListsRedrawn,
    S::JobCountLowered, S::ConvertPicture, S::TransformsDeleted, S::SlideOut, S::Attention, S::KeepDate,
    S::Notification, S::WatchLog, S::Reveal, S::MusicLibrary, S::Sound, S::PassFiles, S::Trash, S::AfterFinish,
    S::MergingFlagCleared, S::StatusDisplay, S::TerminalRefresh};
constexpr S kConversionCancel[] = {
    S::TerminalText, S::TimersStopped, S::PopoverClosed, S::WorkerAwaited, S::ItemReset, S::ListsRedrawn,
    S::JobCountLowered, S::TransformsDeleted, S::ConvertPicture, S::OutputDeleted, S::SlideOut, S::Notification,
    S::WatchLog, S::DockIconReset, S::PassFiles, S::MergingFlagCleared, S::StatusDisplay, S::WorkerReleased,
    S::TerminalRefresh};

// A merge ends as a conversion does, and puts the merge pane away before the status line.
constexpr S kMergeError[] = {
    S::TerminalText, S::TimersStopped, S::PopoverClosed, S::ErrorWindow, S::ItemReset, S::ListsRedrawn,
    S::JobCountLowered, S::TransformsDeleted, S::ConvertPicture, S::OutputDeleted, S::SlideOut, S::Notification,
    S::WatchLog, S::Sound, S::DockIconReset, S::MergeReset, S::MergingFlagCleared, S::StatusDisplay, S::PassFiles};
constexpr S kMergeSuccess[] = {
    S::ProgressFull, S::TerminalText, S::TimersStopped, S::PopoverClosed, S::ItemResetConverted, S::ListsRedrawn,
    S::JobCountLowered, S::ConvertPicture, S::TransformsDeleted, S::SlideOut, S::Attention, S::KeepDate,
    S::Notification, S::WatchLog, S::Reveal, S::MusicLibrary, S::Sound, S::PassFiles, S::Trash, S::AfterFinish,
    S::MergeReset, S::MergingFlagCleared, S::StatusDisplay, S::TerminalRefresh};
constexpr S kMergeCancel[] = {
    S::TerminalText, S::TimersStopped, S::PopoverClosed, S::WorkerAwaited, S::ItemReset, S::ListsRedrawn,
    S::JobCountLowered, S::TransformsDeleted, S::ConvertPicture, S::OutputDeleted, S::SlideOut, S::Notification,
    S::WatchLog, S::DockIconReset, S::MergeReset, S::PassFiles, S::MergingFlagCleared, S::StatusDisplay,
    S::WorkerReleased, S::TerminalRefresh};

// The DVD image beeps before the reveal. Special jobs too delete the
// stabilisation transforms file their worker may have written.
constexpr S kDvdError[] = {
    S::TerminalText, S::TimersStopped, S::PopoverClosed, S::ErrorWindow, S::ItemReset, S::ListsRedrawn,
    S::TransformsDeleted, S::ConvertPicture, S::OutputDeleted, S::SlideOut, S::Notification, S::DockIconReset,
    S::PanelLeft, S::PassFiles, S::MergingFlagCleared, S::StatusDisplay};
constexpr S kDvdSuccess[] = {
    S::TerminalText, S::TimersStopped, S::BurnOffer, S::PopoverClosed, S::ItemReset, S::ListsRedrawn,
    S::TransformsDeleted, S::ConvertPicture, S::SlideOut, S::Attention, S::Notification, S::Sound, S::Reveal,
    S::PassFiles, S::AfterFinish, S::PanelLeft, S::MergingFlagCleared, S::StatusDisplay, S::TerminalRefresh};
constexpr S kDvdCancel[] = {
    S::TerminalText, S::TimersStopped, S::PopoverClosed, S::WorkerAwaited, S::ItemReset, S::ListsRedrawn,
    S::TransformsDeleted, S::ConvertPicture, S::OutputDeleted, S::SlideOut, S::Notification, S::DockIconReset,
    S::PanelLeft, S::MergingFlagCleared, S::StatusDisplay, S::TerminalRefresh};

// Images to movie: reveal before the beep, no pass logs, the merging flag left alone;
// its error redraws the batch list only and beeps, and no row slides out but a cancelled one.
constexpr S kImagesError[] = {
    S::TerminalText, S::TimersStopped, S::PopoverClosed, S::ErrorWindow, S::ItemReset, S::BatchListRedrawn,
    S::TransformsDeleted, S::ConvertPicture, S::OutputDeleted, S::Notification, S::Sound, S::DockIconReset,
    S::PanelLeft, S::StatusDisplay};
constexpr S kImagesSuccess[] = {
    S::TerminalText, S::TimersStopped, S::PopoverClosed, S::ItemReset, S::ListsRedrawn, S::TransformsDeleted,
    S::ConvertPicture, S::Attention, S::Notification, S::Reveal, S::Sound, S::AfterFinish, S::PanelLeft,
    S::StatusDisplay, S::TerminalRefresh};
constexpr S kImagesCancel[] = {
    S::TerminalText, S::TimersStopped, S::PopoverClosed, S::WorkerAwaited, S::ItemReset, S::ListsRedrawn,
    S::TransformsDeleted, S::ConvertPicture, S::OutputDeleted, S::SlideOut, S::Notification, S::DockIconReset,
    S::PanelLeft, S::StatusDisplay, S::TerminalRefresh};

// Blu-ray: its success redraws the batch list only and leaves the dock icon.
constexpr S kBluRayError[] = {
    S::TerminalText, S::TimersStopped, S::PopoverClosed, S::ErrorWindow, S::ItemReset, S::ListsRedrawn,
    S::TransformsDeleted, S::ConvertPicture, S::OutputDeleted, S::SlideOut, S::Notification, S::DockIconReset,
    S::PanelLeft, S::PassFiles, S::MergingFlagCleared, S::StatusDisplay};
constexpr S kBluRaySuccess[] = {
    S::TerminalText, S::TimersStopped, S::PopoverClosed, S::ItemReset, S::BatchListRedrawn, S::TransformsDeleted,
    S::ConvertPicture, S::SlideOut, S::Attention, S::Notification, S::Sound, S::Reveal, S::PassFiles,
    S::AfterFinish, S::PanelLeft, S::MergingFlagCleared, S::StatusDisplay, S::TerminalRefresh};
constexpr S kBluRayCancel[] = {
    S::TerminalText, S::TimersStopped, S::PopoverClosed, S::WorkerAwaited, S::ItemReset, S::ListsRedrawn,
    S::TransformsDeleted, S::ConvertPicture, S::OutputDeleted, S::SlideOut, S::Notification, S::DockIconReset,
    S::PanelLeft, S::MergingFlagCleared, S::StatusDisplay, S::TerminalRefresh};

constexpr EndingRow kConversion{kConversionError, kConversionSuccess, kConversionCancel};
constexpr EndingRow kMerge{kMergeError, kMergeSuccess, kMergeCancel};
constexpr EndingRow kDvdImage{kDvdError, kDvdSuccess, kDvdCancel};
constexpr EndingRow kImagesToMovie{kImagesError, kImagesSuccess, kImagesCancel};
constexpr EndingRow kBluRayImage{kBluRayError, kBluRaySuccess, kBluRayCancel};

} // namespace

std::span<const MainEngine::EndingStep> MainEngine::endingSteps(const JobKind &kind, Outcome outcome)
{
    // The kind flags in the order the monitors are bound.
    const EndingRow &row = kind.makeISO      ? kDvdImage
                           : kind.makeBLURAY ? kBluRayImage
                           : kind.ITM        ? kImagesToMovie
                           : kind.Merging    ? kMerge
                                             : kConversion;
    switch (outcome) {
    case Outcome::Error:
        return row.error;
    case Outcome::Success:
        return row.success;
    case Outcome::Cancel:
        return row.cancel;
    default:
        return {};
    }
}

void MainEngine::runEnding(Outcome outcome, qsizetype from)
{
    if (from == 0 && !preview)
        m_item->LastRunFailed = outcome == Outcome::Error;
    const std::span<const EndingStep> steps = endingSteps(*this, outcome);
    for (qsizetype i = from; i < qsizetype(steps.size()); ++i) {
        if (steps[i] == EndingStep::WorkerAwaited && ffmpeg && !ffmpeg->isFinished()) {
            // Waiting must not block the event loop: the ending goes on once
            // the thread has ended.
            m_endingWaits = true;
            m_waitingOutcome = outcome;
            m_resumeAt = i;
            connect(ffmpeg.get(), &QThread::finished, this, &MainEngine::resumeEnding, Qt::QueuedConnection);
            if (!ffmpeg->isFinished())
                return;
            m_endingWaits = false; // it ended meanwhile
        }
        runStep(steps[i], outcome);
    }
    finish(outcome);
}

void MainEngine::resumeEnding()
{
    if (!m_endingWaits)
        return;
    m_endingWaits = false;
    runEnding(m_waitingOutcome, m_resumeAt);
}

void MainEngine::runStep(EndingStep step, Outcome outcome)
{
    if (endingStepStarted)
        endingStepStarted(step);
    const JobOptions &o = jobOptions();
    switch (step) {
    case EndingStep::ProgressFull:
        m_item->Encoding_Progress = 100.0;
        break;
    case EndingStep::TerminalText:
        call(engineHooks().setTerminalText, *m_item, m_item->EncodeTerminalOutput.get());
        break;
    case EndingStep::TimersStopped:
        if (mTimer)
            mTimer->stop();
        if (mClockTimer)
            mClockTimer->stop();
        break;
    case EndingStep::BurnOffer:
        if (const FileRef image = jobOutput())
            call(engineHooks().burnOffer, image);
        break;
    case EndingStep::PopoverClosed:
        call(engineHooks().closeSummaryPopover);
        break;
    case EndingStep::WorkerAwaited:
        if (ffmpeg)
            ffmpeg->waitForEnd(); // it has ended: only the thread's last return is left
        break;
    case EndingStep::ErrorWindow:
        call(engineHooks().showErrorWindow, m_item->EncodeTerminalOutput.get());
        break;
    case EndingStep::ItemReset:
    case EndingStep::ItemResetConverted:
        stepItemReset(step == EndingStep::ItemResetConverted);
        break;
    case EndingStep::ListsRedrawn:
        call(engineHooks().redrawBatchList);
        call(engineHooks().redrawSettingsList);
        break;
    case EndingStep::BatchListRedrawn:
        call(engineHooks().redrawBatchList);
        break;
    case EndingStep::JobCountLowered:
        Properties::BatchThreadCounter -= 1;
        break;
    case EndingStep::TransformsDeleted:
        if (!m_transformsFile.isEmpty())
            QFile::remove(m_transformsFile);
        break;
    case EndingStep::ConvertPicture:
        if (!Functions::checkIfEncoding())
            call(engineHooks().setConvertControlRunning, false);
        break;
    case EndingStep::OutputDeleted:
        if ((outcome == Outcome::Error ? o.PrefDeleteTargetFileafterError : o.PrefDeleteTargetFile) && wroteOutput())
            DeleteDestination(jobOutput());
        break;
    case EndingStep::SlideOut:
        m_item->slideProgressOut();
        break;
    case EndingStep::Attention:
        if (QGuiApplication::applicationState() != Qt::ApplicationActive)
            call(engineHooks().requestAttention);
        break;
    case EndingStep::KeepDate:
        stepKeepDate(jobOutput());
        break;
    case EndingStep::Notification:
        // "Ready" whatever the choice; errors and cancels from its second row on.
        if (outcome == Outcome::Success)
            call(engineHooks().notify, QStringLiteral("Ready"), jobOutput());
        else if (o.PrefNotifications > 0)
            call(engineHooks().notify, outcome == Outcome::Error ? QStringLiteral("Error") : QStringLiteral("Canceled"),
                 jobOutput());
        break;
    case EndingStep::WatchLog:
        stepWatchFolderLog(outcome);
        break;
    case EndingStep::Reveal:
        if (const FileRef output = jobOutput(); o.PrefAfterFinished == 1 && output)
            call(engineHooks().revealFile, output);
        break;
    case EndingStep::MusicLibrary:
        stepMusicLibrary(jobOutput());
        break;
    case EndingStep::Sound:
        if (o.PrefPlayNotification)
            QApplication::beep();
        break;
    case EndingStep::PassFiles:
        stepPassFiles();
        break;
    case EndingStep::Trash:
        if (o.PrefSendtoTrash && m_item->sourcePath)
            QFile::moveToTrash(m_item->sourcePath->nativePath());
        break;
    case EndingStep::AfterFinish:
        stepAfterFinish();
        break;
    case EndingStep::DockIconReset:
        call(engineHooks().resetDockIcon);
        break;
    case EndingStep::MergeReset:
        call(engineHooks().mergeReset);
        Properties::BatchThreadCounter = 0;
        break;
    case EndingStep::PanelLeft:
        stepPanelLeft(outcome);
        break;
    case EndingStep::MergingFlagCleared:
        Properties::isMakeISOorMerging = false;
        break;
    case EndingStep::StatusDisplay:
        call(engineHooks().updateStatusDisplay);
        break;
    case EndingStep::WorkerReleased:
        ffmpeg.reset();
        break;
    case EndingStep::TerminalRefresh:
        terminalRefresh();
        break;
    }
}

// ---------------------------------------------------------------- ending steps

void MainEngine::stepItemReset(bool converted)
{
    m_item->status = 0;
    m_item->IsConverting = false;
    m_item->IsConverted = converted;
}

void MainEngine::stepKeepDate(const FileRef &output)
{
    if (!jobOptions().PrefKeepDate || !m_item->sourcePath || !output)
        return;
    // Linux keeps no settable creation date on most file systems; the
    // modification date is what carries over.
    const QFileInfo source(m_item->sourcePath->nativePath());
    const QDateTime created = source.birthTime();
    const QDateTime modified = source.lastModified();
    QFile out(output->nativePath());
    if (modified.isValid() && out.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        if (out.setFileTime(modified, QFileDevice::FileModificationTime) && created.isValid())
            out.setFileTime(created, QFileDevice::FileBirthTime);
        out.close();
    }
}

void MainEngine::stepMusicLibrary(const FileRef &output)
{
    if (!jobOptions().PrefAddToiTunes || !output)
        return;
    static const QStringList musicTypes{".mov", ".mp4", ".mp3", ".m4a", ".ac3", ".wav"};
    bool qualifies = false;
    for (const QString &ext : musicTypes)
        qualifies = qualifies || m_item->EncodeFileExtension.contains(ext, Qt::CaseInsensitive);
    if (!qualifies)
        return;
    if (engineHooks().addToMusicLibrary)
        engineHooks().addToMusicLibrary(output);
    else
        m_item->EncodeTerminalOutput.append(
            QStringLiteral("\nAdding to a music library is not available on this system.\n"));
}

void MainEngine::stepWatchFolderLog(Outcome outcome)
{
    if (!jobOptions().PrefEnableWatchFolder)
        return;
    QString second;
    if (outcome == Outcome::Error)
        second = QStringLiteral("Error encoding.\n\n");
    else if (outcome == Outcome::Cancel)
        second = QStringLiteral("Encoding cancelled by user.\n\n");
    else if (const FileRef output = jobOutput())
        second = QStringLiteral("Encoded to ") + output->nativePath() + QStringLiteral("\n\n");
    else
        second = QStringLiteral("Encoded to \n\n");
    call(engineHooks().appendWatchFolderLog,
         Functions::watchLogHeader(m_item->sourcePath ? m_item->sourcePath->nativePath() : QString()) + u'\n');
    call(engineHooks().appendWatchFolderLog, second);
    call(engineHooks().saveWatchFolder);
}

void MainEngine::stepPanelLeft(Outcome outcome)
{
    if (makeISO || makeBLURAY)
        call(engineHooks().discPanelLeft, makeBLURAY);
    else if (ITM)
        call(engineHooks().imagesPanelEnded, outcome);
}

void MainEngine::stepPassFiles()
{
    if (!m_item->encode_FFmpegCommandLinePass1.isEmpty())
        removeTempFiles(m_item->outputFile);
}

void MainEngine::stepAfterFinish()
{
    // Only the last job to end acts; the choice is read afresh for each row.
    const auto idle = [] { return !Functions::checkIfEncoding() && !Functions::checkIfCeued(); };
    if (jobOptions().PrefAfterFinished == 2 && idle())
        call(engineHooks().quitApplication);
    if (jobOptions().PrefAfterFinished == 3 && idle())
        call(engineHooks().shutDown);
    if (jobOptions().PrefAfterFinished == 4 && idle())
        call(engineHooks().goToSleep);
}

void MainEngine::terminalRefresh()
{
    if (engineHooks().terminalVisible && engineHooks().terminalVisible(*m_item))
        call(engineHooks().setTerminalText, *m_item, m_item->EncodeTerminalOutput.get());
}

void MainEngine::finish(Outcome outcome)
{
    m_outcome = outcome;
    UnfinishedOutputs::remove(std::exchange(m_unfinished, QString()));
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
        // The error ending does not wait for the worker; its end comes back here.
        connect(ffmpeg.get(), &QThread::finished, this, &MainEngine::letGo,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        if (!ffmpeg->isFinished())
            return;
    }
    // isFinished() holds from before the thread emits finished; let that end.
    if (ffmpeg)
        ffmpeg->waitForEnd();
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
