#include "platform/FlagScope.h"
#include "intake/AddFiles.h"

#include "app/ListBoxNSScroll.h"
#include "engine/JobStarters.h"
#include "intake/DropRouting.h"
#include "intake/FFmpegCheck.h"
#include "intake/FileFeed.h"
#include "intake/IntakeUi.h"
#include "intake/MediaInfoReader.h"
#include "intake/ProbeLookAhead.h"
#include "intake/ProbeText.h"
#include "intake/Thumbnail.h"
#include "mainwindow/MainWindow.h"
#include "model/AdvancedDefaults.h"
#include "model/ItemCopies.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "presets/Presets.h"
#include "services/Conversions.h"
#include "services/ListDisplay.h"
#include "services/PanelSwitch.h"
#include "platform/FolderItem.h"
#include "platform/SpecialFolders.h"
#include "text/Translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>
#include <QScreen>

#include <exception>

namespace {
constexpr auto CI = Qt::CaseInsensitive;

bool g_runActive = false;
bool g_quitAsked = false;
QList<std::shared_ptr<FileFeed>> g_pendingRuns;

const char *const kSideExtensions[] = {".ass", ".mks", ".srt", ".sup", ".rar", ".zip", ".sub",
                                       ".bup", ".ifo", ".idx", ".json", ".txt", ".db"};

// Copies a user preset into the preset folder, replacing one of the same name
// in one step. Empty on success, else why not.
QString copyPreset(const FileRef &file)
{
    if (!SpecialFolders::ensureAppFolder())
        return QStringLiteral("The folder %1 cannot be created.").arg(SpecialFolders::appFolder());
    QFile in(file->nativePath());
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    const QByteArray data = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return in.errorString();
    // A file the preset reader would refuse is not worth a place in the codec menu.
    if (const QString refusal = PresetFiles::installRefusal(QString::fromUtf8(data)); !refusal.isEmpty())
        return refusal;
    QSaveFile out(QDir(SpecialFolders::appFolder()).filePath(file->name()));
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit())
        return out.errorString();
    return {};
}

enum class SubtitleStep { Done, CancelRun };

SubtitleStep associatedSubtitles(batchObject &item)
{
    IntakeUi &ui = intakeUi();
    const int row = ui.subsAutoAddingRow();
    if (row <= 0)
        return SubtitleStep::Done;
    const FileRef found = Intake::associatedSubtitle(item.sourcePath);
    if (!found)
        return SubtitleStep::Done;
    bool hard = row == 3;
    if (row == 1) {
        IntakeUi::Question q;
        q.message = QStringLiteral("Associated subtitle file found.");
        q.explanation = QStringLiteral("Do you want to use this for Hardburning subtitles or adding Soft Subtitles?");
        q.actionCaption = QStringLiteral("Hardburning");
        q.alternateCaption = QStringLiteral("Cancel");
        q.cancelCaption = QStringLiteral("Soft Subtitles");
        q.alternateVisible = q.cancelVisible = true;
        switch (ui.ask(q)) {
        case IntakeUi::Button::Alternate:
            return SubtitleStep::CancelRun;
        case IntakeUi::Button::Action:
            hard = true;
            break;
        case IntakeUi::Button::Cancel:
            hard = false;
            break;
        case IntakeUi::Button::None:
            return SubtitleStep::Done;
        }
    } else if (row != 2 && row != 3) {
        return SubtitleStep::Done;
    }
    Intake::setAssociatedSubtitle(item, found, hard, ui.subsCharsetEncoding());
    return SubtitleStep::Done;
}

void applyRotation(batchObject &item, const QString &rotation)
{
    if (rotation.isEmpty())
        return;
    if (intakeUi().showMetadataRotateMessage()) {
        intakeUi().alert(item.sourcePath->name() + QStringLiteral(" has Metadata to rotate the movie at") + rotation
                         + QStringLiteral("°\n\n'Automatically rotating video based on file metadata' option is now "
                                          "enabled by default."));
    }
    if (!item.EncodeGeneralObject.isEmpty())
        item.EncodeGeneralObject.first()->EncodeOption_MetadataRotate = true;
}

// Appends the item and gives it the current preset and the template. The item
// is taken out again when any of it fails.
void addItem(const std::shared_ptr<batchObject> &item, const QString &rotation)
{
    const qint64 previousSelection = Properties::selectedBatch;
    Properties::batchList.append(item);
    try {
        const qint64 index = Properties::batchList.size() - 1;
        Functions::removeChapterTempFile(index);
        Properties::selectedBatch = index;
        Properties::dontChange = false;
        Functions::UserPresets_Load(item->EncodePresetName, Properties::currentEncodeLoadMethode);
        if (Properties::DefaultBatchSettings)
            Functions::cloneDefaulttoBatchObject(item);
        item->EncodeTrimming = false;
        applyRotation(*item, rotation);
    } catch (...) {
        Properties::batchList.removeOne(item);
        Properties::selectedBatch = qMin(previousSelection, qint64(Properties::batchList.size()) - 1);
        throw;
    }
}

void finishRun(bool foundPrfFiles)
{
    IntakeUi &ui = intakeUi();
    if (foundPrfFiles) {
        ui.alert(QStringLiteral("Found Morvane .prf files !\n\nThe presets files are copied to Application "
                                "Support/Morvane folder and are now available in the codec menu"));
    }
    if (Properties::batchList.isEmpty())
        return;
    const qint64 last = Properties::batchList.size() - 1;
    Properties::selectedBatch = last;
    {
        const FlagScope loading(Properties::dontChange);
        const auto item = Properties::batchList.at(last);
        ui.setCodecWindows(item->EncodeContainer, !item->EncodeVideoStreamsObjects.isEmpty());
        Functions::populateBatchListbox();
    }

    ui.selectBatchRow(last);
    Functions::populateSettingsListbox();

    const int listHeight = ui.batchListHeight();
    if (ui.scaleWindow() && listHeight >= 0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSize content = ui.mainWindowContentSize();
        if (screen && content.height() < screen->geometry().height() - 350) {
            const double fit = listHeight / 150.0;
            const qint64 rows = Properties::batchList.size();
            if (double(rows + 1) > fit)
                ui.resizeMainWindowContent(content.width(), int(rows * 150 + 207));
        }
    }
    if (ui.mainPage() == 1) {
        Functions::FadeAndChangePanel(0);
        ui.armTimerBugBypass();
    }
    ui.refreshBatchList();
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    ui.setOverDropSquare(false);
    ui.repaintBatchList();

    if (ui.startEncodingAfterAddingFiles() && Properties::FFmpegPath.get()) {
        for (qint64 i = 0; i < Properties::batchList.size(); ++i) {
            const auto &candidate = Properties::batchList.at(i);
            if (!candidate->IsConverted && !candidate->IsConverting && candidate->status == 0)
                Hooks::call(EncodeFunctions::startEncoding, i);
        }
    }
}

// Watches for the application's request to quit while a run holds the main
// thread: the event loop cannot end before the run returns.
class QuitWatch : public QObject
{
public:
    QuitWatch()
    {
        if (qApp)
            qApp->installEventFilter(this);
    }
    ~QuitWatch() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit)
            g_quitAsked = true;
        return false;
    }
};

// The run's wait for entry i of the feed while a walk may still bring it;
// false when the feed ends before it or the application quits.
bool nextEntry(const FileFeed &feed, qsizetype i)
{
    for (;;) {
        if (Intake::quitRequested())
            return false;
        switch (feed.waitFor(i, 10)) {
        case FileFeed::Wait::Ready:
            return true;
        case FileFeed::Wait::Ended:
            return false;
        case FileFeed::Wait::TimedOut:
            intakeUi().processEvents(0);
            break;
        }
    }
}

void runOnce(const std::shared_ptr<FileFeed> &feed)
{
    IntakeUi &ui = intakeUi();
    bool foundPrfFiles = false;
    // However the run ends, a walk still going stops with it.
    struct StopFeed
    {
        FileFeed &feed;
        ~StopFeed() { feed.stop(); }
    } stopFeed{*feed};

    // The files ffmpeg will describe, probed and thumbnailed ahead of the items.
    ProbeLookAhead lookAhead(Properties::FFmpegPath.get(), feed, [](const FileRef &file) {
        if (!file)
            return false;
        const QString name = file->name();
        return !Intake::isPassedOver(name) && !name.endsWith(QStringLiteral(".ffp"), CI)
               && !name.endsWith(QStringLiteral(".prf"), CI);
    });

    // A drop that queued nothing adds nothing and finishes nothing.
    if (!nextEntry(*feed, 0))
        return;

    const qint64 selected = Properties::selectedBatch;
    if (selected >= 0 && selected < Properties::batchList.size())
        Functions::cloneBatchListtoDefaultObject(Properties::batchList.at(selected));

    for (qsizetype i = 0; nextEntry(*feed, i); ++i) {
        const FileRef file = feed->at(i);
        if (!file)
            continue;
        const QString name = file->name();
        if (Intake::isPassedOver(name))
            continue;
        if (name.endsWith(QStringLiteral(".ffp"), CI)) {
            ui.alert(QStringLiteral("Morvane 4 user preset detected.\n\nDue to major changes in the preset file "
                                    "format, Morvane 4 user-presets are not compatible with Morvane 6."));
            continue;
        }
        if (name.endsWith(QStringLiteral(".prf"), CI)) {
            const QString error = copyPreset(file);
            if (error.isEmpty())
                foundPrfFiles = true;
            else
                ui.alert(QStringLiteral("The preset file %1 could not be copied to the Morvane folder.\n\n%2")
                             .arg(name, error));
            continue;
        }

        // The total grows while a dropped folder is still being walked.
        const qsizetype total = feed->size();
        if (total > 1 || !feed->finished())
            ui.showStatus(Translations::ScanningFiles() + QString::number(i + 1) + QLatin1Char('/')
                          + QString::number(total));
        else
            ui.showStatus(Translations::ScanningFile());
        ui.processEvents(5);

        if (!Properties::FFmpegPath.get()) {
            Functions::ReadMediaFile1(file->nativePath(), false);
            break;
        }

        try {
            ProbeLookAhead::Result ready = lookAhead.take(i);
            ProbeValues values = MediaProbe::readProbeReport(ready.report, file->nativePath());
            if (!values.videoFound && !values.audioFound) {
                ui.alert(Intake::notMediaMessage(name));
                continue;
            }
            values.sizeText = Functions::ConvertToMB(quint64(qMax<qint64>(0, file->length())));
            const auto item = Intake::makeProbedItem(file, values, &ready.thumbnail);
            addItem(item, values.rotation);
            if (associatedSubtitles(*item) == SubtitleStep::CancelRun)
                break;
            ui.addToRecentMenu(file->nativePath());
        } catch (const std::exception &e) {
            ui.alert(QStringLiteral("%1 could not be added.\n\n%2").arg(name, QString::fromLocal8Bit(e.what())));
        } catch (...) {
            ui.alert(QStringLiteral("%1 could not be added.").arg(name));
        }
    }
    // A quitting application has no window left to finish.
    if (!Intake::quitRequested())
        finishRun(foundPrfFiles);
}
} // namespace

namespace Intake {

bool runActive() { return g_runActive; }

bool quitRequested()
{
    // A quit the main window refused leaves it on screen.
    return g_quitAsked && !(MainWindow::exists() && MainWindow::instance()->isVisible());
}

void addFiles(const std::shared_ptr<FileFeed> &feed)
{
    if (!feed)
        return;
    if (g_runActive) {
        g_pendingRuns.append(feed);
        return;
    }
    const FlagScope running(g_runActive);
    g_quitAsked = false;
    const QuitWatch quitWatch;
    runOnce(feed);
    while (!g_pendingRuns.isEmpty() && !quitRequested())
        runOnce(g_pendingRuns.takeFirst());
    g_pendingRuns.clear();
}

void startNewItemSettings(batchObject &item)
{
    item.EncodeContainer = Properties::CurrentEncodeContainer;
    item.EncodePreset = Properties::CurrentEncodepreset;
    item.EncodePresetName = Properties::CurrentEncodepresetName;
    item.EncodePresetLoadMethode = Properties::currentEncodeLoadMethode;
    item.EncodePresetSubCheckedNumber1 = -1;
    item.EncodePresetSubCheckedNumber2 = 20;
    item.EncodePresetSubCheckedNumber3 = -1;
    item.EncodePresetMenuCheckedNumber = -1;
    item.EncodeGeneralObject.append(std::make_shared<GeneralObject>());
    auto advanced = std::make_shared<AdvancedObject>();
    AdvancedDefaults::apply(*advanced);
    item.EncodeAdvancedObject.append(advanced);
}

bool isPassedOver(const QString &name)
{
    if (name.contains(QStringLiteral(".DS_Store"), CI))
        return true;
    for (const char *ext : kSideExtensions) {
        if (name.endsWith(QLatin1String(ext), CI))
            return true;
    }
    return false;
}

QString notMediaMessage(const QString &fileName)
{
    return QStringLiteral("FFmpeg could not read file.") + fileName
           + QStringLiteral("\n\nThis is not a media file or the file maybe corrupted/damaged.");
}

std::shared_ptr<batchObject> makeProbedItem(const FileRef &file, const ProbeValues &v, const QImage *thumbnail)
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = file;
    item->destinationPath = Properties::OutputPath;
    item->status = 0;
    item->screenshot = thumbnail ? *thumbnail : Functions::getThumbNail(file, Functions::TimeToSeconds(v.duration));

    item->VideoStreams = v.videoLine;
    item->VideoFPS = v.fps.toUpper();
    item->VideoBitrate = v.videoBitrate.toUpper();
    item->VideoCodec = v.videoCodec.toUpper();
    item->VideoSARDAR = v.aspect.toUpper();
    item->VideoResolution = v.frameSize.toUpper();
    item->VideoPixelFormat = v.pixelFormat.toUpper();
    item->Filesize = v.sizeText;
    item->PlayTime = v.duration;
    item->OriginalCreationDate = v.creationTime;
    item->TotalBitRate = v.totalBitrate.trimmed();
    item->AudioStreams = v.audioList;
    item->AudioChannelCount = v.audioList.count(QLatin1Char('\n'));
    item->AudioCodec = v.audioCodec.toUpper();
    item->AudioSampleRate = v.sampleRate.toUpper();
    item->AudioChannels = v.channels.toUpper();
    item->AudioBitrate = v.audioBitrate.toUpper();
    item->SubtitlesStreams = v.subtitleList;
    item->SubtitlesStreamsLanguages = v.subtitleLanguages.isEmpty() ? QStringLiteral("N/A") : v.subtitleLanguages;
    item->ChaptersStreams = v.chapterList;


    Intake::startNewItemSettings(*item);
    if (!v.videoLine.isEmpty()) {
        auto video = std::make_shared<VideoObject>();
        video->streamID = MediaProbe::plainStreamID(v.videoStreamID);
        item->EncodeVideoStreamsObjects.append(video);
    }
    if (!v.audioList.isEmpty())
        item->EncodeAudioStreamsObjects.append(std::make_shared<AudioObject>());
    intakeUi().attachTerminalWindow(*item);
    item->AnimInitialise();
    return item;
}

FileRef associatedSubtitle(const FileRef &source)
{
    if (!source)
        return nullptr;
    const FileRef folder = source->parent();
    if (!folder)
        return nullptr;
    const QString base = nameWithoutExtension(source->name());
    for (const char *ext : {".srt", ".ass"}) {
        FileRef candidate = folder->child(base + QLatin1String(ext));
        if (candidate && candidate->exists())
            return candidate;
    }
    return nullptr;
}

void setAssociatedSubtitle(batchObject &item, const FileRef &subtitle, bool hard, const QString &charset)
{
    item.EncodeSubtitleObjects.removeIf([](const SubtitleRef &s) {
        return s && (s->Type.compare(QStringLiteral("Hard"), CI) == 0 || s->Type.compare(QStringLiteral("Soft"), CI) == 0);
    });
    auto entry = std::make_shared<SubtitleObject>();
    if (hard) {
        entry->Type = QStringLiteral("Hard");
        entry->ExternalHardburningSubtitleFile = subtitle;
        entry->CharsetEncoding = charset;
        entry->HardburningUseExternalFile = true;
    } else {
        entry->Type = QStringLiteral("Soft");
        entry->StreamLangauge = QStringLiteral("English [eng]");
        entry->ExternalSoftSubtitleFile = subtitle;
        entry->SoftUseExternalFile = true;
        entry->SoftCopyEmbededSubtitleStream = false;
        entry->ExternalSubtitleCharEncoding = charset;
    }
    item.EncodeSubtitleObjects.append(entry);
}

} // namespace Intake

namespace Functions {

void ProcesDroppedFiles()
{
    // An ffmpeg executable chosen with Add File or named on the command line is
    // installed, as a dropped one is, never probed as media.
    QList<FileRef> snapshot;
    for (const FileRef &file : std::as_const(Properties::bestanden)) {
        if (Intake::looksLikeFFmpeg(file))
            Intake::installDroppedFFmpeg(file);
        else
            snapshot.append(file);
    }
    if (!snapshot.isEmpty())
        Intake::addFiles(std::make_shared<FileFeed>(snapshot));
}

void AddFiles()
{
    Properties::bestanden.clear();
    const FileRef start = Properties::defaultSourceFolder;
    const QString folder = start ? start->nativePath() : QDir::homePath();
    QWidget *parent = MainWindow::exists() ? MainWindow::instance() : nullptr;
    const QStringList chosen =
        QFileDialog::getOpenFileNames(parent, QString(), folder, Intake::openDialogFilter());
    for (const QString &path : chosen) {
        if (path.isEmpty())
            continue;
        const FileRef file = makeFileRef(path);
        Properties::bestanden.append(file);
        intakeUi().processEvents(5);
        Properties::defaultSourceFolder = file->parent();
    }
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (!Properties::bestanden.isEmpty())
        ProcesDroppedFiles();
}

} // namespace Functions
