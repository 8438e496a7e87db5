#include "engine/JobStarters.h"

#include "command/EncodeFunctions.h"
#include "engine/MainEngine.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/ShellPath.h"
#include "services/ListDisplay.h"

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSaveFile>

namespace JobStarters {

StarterHooks &hooks()
{
    static StarterHooks h;
    return h;
}

Hooks::Table hookTable()
{
    StarterHooks &h = hooks();
    Hooks::Table table = Hooks::structTable<StarterHooks>(
        QStringLiteral("StarterHooks"),
        std::array{MORVANE_HOOK(h.closeSettingsAndTrimming), MORVANE_HOOK(h.showCommandLineEditor),
                   MORVANE_HOOK(h.startJob), MORVANE_HOOK(h.wakeBatchHandler), MORVANE_HOOK(h.invalidateRow),
                   MORVANE_HOOK(h.enableToolbarItems), MORVANE_HOOK(h.showBatchPage),
                   MORVANE_HOOK(h.discPanelChoices), MORVANE_HOOK(h.resetDiscProgress),
                   MORVANE_HOOK(h.imagesPanelStarted), MORVANE_HOOK(h.showMessage)});
    table.entries.push_back(MORVANE_HOOK(EncodeFunctions::startEncoding));
    return table;
}

StarterOptions &options()
{
    static StarterOptions o;
    return o;
}

void startController(const std::shared_ptr<batchObject> &item, const JobRequest &request)
{
    auto engine = std::make_shared<MainEngine>();
    item->Engine = engine;
    static_cast<JobKind &>(*engine) = request;
    engine->Initialize();
}

bool jobRunning(const batchObject &item) { return item.IsConverting.load(); }

bool mayDispatch(const batchObject &item) { return item.status.load() == 1 && !jobRunning(item); }

QString discStandard(int row)
{
    if (row == 0)
        return QStringLiteral("pal");
    if (row == 1 || row == 2)
        return QStringLiteral("ntsc");
    return {};
}

QString discAspect(int row)
{
    static const char *const aspects[] = {"16:9", "4:3", "Full Resolution", "2.35:1"};
    return row >= 0 && row < 4 ? QLatin1String(aspects[row]) : QString();
}

QString discChapters(int row, bool bluRay)
{
    static const char *const dvd[] = {"", "1", "2"};
    static const char *const bluray[] = {"", "1", "5", "10", "15"};
    if (bluRay)
        return row >= 0 && row < 5 ? QLatin1String(bluray[row]) : QString();
    return row >= 0 && row < 3 ? QLatin1String(dvd[row]) : QString();
}

QString concatListPath(const QString &path)
{
    QString quoted = path;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QString concatListRefusal()
{
    for (const auto &item : std::as_const(Properties::batchList)) {
        if (!item || !item->sourcePath)
            continue;
        const QString path = item->sourcePath->nativePath();
        if (path.contains(u'\n') || path.contains(u'\r'))
            return QStringLiteral("\"%1\" cannot be merged without re-encoding: its path holds a line "
                                  "break, which the merge list cannot carry. Rename the file, or merge with "
                                  "re-encoding.")
                .arg(QString(item->sourcePath->name()).replace(u'\n', u' ').replace(u'\r', u' '));
    }
    return QString();
}

QString concatListText()
{
    QString text;
    for (const auto &item : std::as_const(Properties::batchList)) {
        text += QStringLiteral("file ") + concatListPath(item->sourcePath ? item->sourcePath->nativePath() : QString())
            + QStringLiteral("\r\n");
        // ffmpeg refuses the whole list over one duration it cannot read (an
        // empty or "N/A" probe time), so such an item gets no duration line and
        // ffmpeg measures it itself.
        static const QRegularExpression time(QStringLiteral("^\\d+(:\\d{1,2}){0,2}(\\.\\d+)?$"));
        if (time.match(item->PlayTime).hasMatch())
            text += QStringLiteral("duration ") + item->PlayTime + QStringLiteral("\r\n");
    }
    return text;
}

namespace {

void message(const QString &text)
{
    if (hooks().showMessage)
        hooks().showMessage(text);
    else
        QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Morvane"), text);
}

using Hooks::call;

void closeWindowsWhenAsked()
{
    if (options().PrefSCloseSettingsWindowWhenConverting)
        call(hooks().closeSettingsAndTrimming);
}

std::shared_ptr<batchObject> itemAt(qint64 index)
{
    if (index < 0 || index >= Properties::batchList.size())
        return nullptr;
    return Properties::batchList.at(index);
}

// Builds the item's lines; a refused build starts nothing and says why.
bool build(qint64 index, const QString &mode)
{
    QString why;
    if (EncodeFunctions::createCommandLine(index, mode, &why))
        return true;
    message(why.isEmpty() ? QStringLiteral("No command line could be built for this item.") : why);
    return false;
}

// The command-line editor round trip: true to go on, false when cancelled.
bool editCommandLine(qint64 index)
{
    if (!options().PrefEditCommandLine)
        return true;
    Properties::abortFFmpegEdit = false;
    call(hooks().showCommandLineEditor, index);
    return !Properties::abortFFmpegEdit;
}

// The final line is run as ffmpeg's arguments without a shell; an edit that
// the word splitter refuses would only fail later, inside the job.
bool runnable(qint64 index)
{
    const auto item = itemAt(index);
    const CommandWords words = splitCommandWords(item ? item->encode_FFmpegCommandLine.get() : QString());
    if (words.ok && !words.words.isEmpty())
        return true;
    message(QStringLiteral("The ffmpeg command line cannot be run: %1")
                .arg(words.error.isEmpty() ? QStringLiteral("it is empty.") : words.error));
    return false;
}

// The pane jobs are carried by item 0, whose own job must have ended.
std::shared_ptr<batchObject> jobItem()
{
    const auto item = itemAt(0);
    if (!item) {
        message(QStringLiteral("The batch list is empty."));
        return nullptr;
    }
    if (jobRunning(*item)) {
        message(QStringLiteral("The first item of the batch list is still converting; "
                               "start again when its job has ended."));
        return nullptr;
    }
    return item;
}

void undoMergeSetup()
{
    Properties::isMakeISOorMerging = false;
    call(hooks().enableToolbarItems);
    call(hooks().showBatchPage);
}

void undoDiscSetup(bool bluRay)
{
    Properties::isMakeISOorMerging = false;
    call(hooks().resetDiscProgress, bluRay);
    call(hooks().enableToolbarItems);
    call(hooks().showBatchPage);
}

void startJob(const std::shared_ptr<batchObject> &item, const JobRequest &request)
{
    if (hooks().startJob)
        hooks().startJob(item, request);
    else
        startController(item, request);
}

bool writeConcatList()
{
    const FileRef list = EncodeFunctions::concatListFile;
    // Checked again at the write: no list with a broken line is ever written.
    if (const QString refusal = concatListRefusal(); !refusal.isEmpty()) {
        message(refusal);
        return false;
    }
    if (!list) {
        message(QStringLiteral("The merge list has no place; the merge was not started."));
        return false;
    }
    QSaveFile file(list->nativePath());
    // The text stream's own line end after the whole text; ffmpeg skips the empty line.
    const QByteArray bytes = (concatListText() + QStringLiteral("\r\n")).toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    message(QStringLiteral("The merge list \"%1\" could not be written (%2); the merge was not started.")
                .arg(list->nativePath(), file.errorString()));
    return false;
}

bool startMerge(qint64 index, bool concat)
{
    const auto item = jobItem();
    if (!item) {
        undoMergeSetup();
        return false;
    }
    // Refused before the build, so no editor opens for a merge that cannot run.
    if (const QString refusal = concat ? concatListRefusal() : QString(); !refusal.isEmpty()) {
        message(refusal);
        undoMergeSetup();
        return false;
    }
    closeWindowsWhenAsked();
    if (!build(index, concat ? QStringLiteral("ConcatMerge") : QStringLiteral("ComplexFilterMerge"))) {
        undoMergeSetup();
        return false;
    }
    if (!editCommandLine(index)) {
        undoMergeSetup();
        return false;
    }
    if (!runnable(index) || (concat && !writeConcatList())) {
        undoMergeSetup();
        return false;
    }

    item->status = 1;
    item->EncodeTerminalOutput.clear();
    call(hooks().invalidateRow, 0);
    JobRequest request;
    request.batchNumber = 0;
    request.Merging = true;
    request.VOBAspectratio = Properties::VOBAspectratio.get();
    // The merge's monitor lowers the running-job count at its end, so it counts.
    ++Properties::BatchThreadCounter;
    startJob(item, request);
    call(hooks().wakeBatchHandler);
    return true;
}

bool startDisc(qint64 index, bool bluRay)
{
    const auto item = jobItem();
    if (!item) {
        undoDiscSetup(bluRay);
        return false;
    }
    auto choices = [bluRay] {
        return hooks().discPanelChoices ? hooks().discPanelChoices(bluRay) : DiscPanelChoices{};
    };
    closeWindowsWhenAsked();
    Properties::removeVOBFiles = bluRay ? true : choices().removeVOBFiles;
    if (!build(index, QStringLiteral("MakeISO")) || !editCommandLine(index) || !runnable(index)) {
        undoDiscSetup(bluRay);
        return false;
    }
    if (!EncodeFunctions::dvdisoFileName) {
        message(QStringLiteral("No disc image file was chosen."));
        undoDiscSetup(bluRay);
        return false;
    }

    JobRequest request;
    request.batchNumber = 0;
    request.makeISO = !bluRay;
    request.makeBLURAY = bluRay;
    request.dvdisoFileName = EncodeFunctions::dvdisoFileName;
    const DiscPanelChoices pane = choices();
    request.DVDPALNTSC = discStandard(pane.palNtscRow);
    request.DVDSARForce = discAspect(pane.aspectRow);
    request.DVDChapters = discChapters(pane.chaptersRow, bluRay);
    for (const auto &each : std::as_const(Properties::batchList))
        request.AllSourceFiles->append(each->sourcePath);
    request.VOBAspectratio = Properties::VOBAspectratio.get();
    // Not counted: the disc monitors leave the running-job count alone.
    startJob(item, request);
    return true;
}

} // namespace

bool startConversion(qint64 index)
{
    const auto item = itemAt(index);
    if (!item) {
        message(QStringLiteral("There is no batch item %1 to convert.").arg(index));
        return false;
    }
    // A stopped job that has not yet ended keeps its item; queuing it now could
    // start a second job on the same item and output file.
    if (jobRunning(*item))
        return false;
    closeWindowsWhenAsked();
    if (!build(index, QString()) || !editCommandLine(index) || !runnable(index))
        return false;

    item->status = 1;
    item->EncodeTerminalOutput.clear();
    Functions::updateStatusDisplay();
    call(hooks().invalidateRow, index);
    call(hooks().wakeBatchHandler);
    return true;
}

} // namespace JobStarters

namespace EncodeFunctions {

using namespace JobStarters;

bool startEncodingPreview(qint64 index)
{
    const auto item = itemAt(index);
    if (!item) {
        message(QStringLiteral("There is no batch item %1 to preview.").arg(index));
        return false;
    }
    // A queued item would leave the queue when its preview ends.
    if (jobRunning(*item) || item->status.load() != 0) {
        message(QStringLiteral("This item is converting or waits in the queue; "
                               "its preview can start when it is idle."));
        return false;
    }
    if (!build(index, QStringLiteral("Preview")))
        return false;

    item->status = 1;
    call(hooks().invalidateRow, index);
    JobRequest request;
    request.batchNumber = index;
    request.preview = true;
    request.previewPlayer = options().PrefPreviewPlayer == 0 ? QStringLiteral("QT") : QStringLiteral("VLC");
    // Previews are not counted: their monitor leaves the counter alone.
    startJob(item, request);
    return true;
}

bool startEncodingMergeConcat(qint64 index) { return startMerge(index, true); }

bool startEncodingMergeComplexFilter(qint64 index) { return startMerge(index, false); }

bool startEncodingMakeISO(qint64 index) { return startDisc(index, false); }

bool startEncodingMakeBlurayISO(qint64 index) { return startDisc(index, true); }

bool startEncodingITM(qint64 index)
{
    const auto item = jobItem();
    if (!item)
        return false;
    closeWindowsWhenAsked();
    if (!build(0, QStringLiteral("ITM")))
        return false;
    if (!editCommandLine(index)) {
        call(hooks().showBatchPage);
        return false;
    }
    if (!runnable(0))
        return false;

    JobRequest request;
    request.batchNumber = 0;
    request.ITM = true;
    request.VOBAspectratio = Properties::VOBAspectratio.get();
    // Not counted: the images-to-movie monitor leaves the running-job count alone.
    startJob(item, request);
    call(hooks().imagesPanelStarted);
    return true;
}

} // namespace EncodeFunctions
