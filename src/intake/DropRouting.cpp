#include "intake/DropRouting.h"
#include "watch/FileTypes.h"

#include "intake/AddFiles.h"
#include "intake/FFmpegCheck.h"
#include "intake/FileFeed.h"
#include "intake/IntakeUi.h"
#include "mainwindow/MainWindow.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "services/ListDisplay.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {
constexpr auto CI = Qt::CaseInsensitive;

// Every hand-over waiting for a run, oldest first.
QList<std::shared_ptr<FileFeed>> g_droppedQueues;
// What the last drop left in Properties::bestanden.
QList<FileRef> g_dropMirror;

const QString kExtensions = QStringLiteral(
    ".prf.flv.mov.dv.vob.3gp.mkv.mka.mod.3g2.mtv.roq.gsm.mj2.mpc.mp4.m4v.mpe.mpeg.mpg.m1s.m1v.m1a.m75.m15.mp2."
    "mpm.mpv.mpa.m4a.m4r.mp3.swa.aac.adts.wav.bwf.flac.ogg.ac3.mp1.ape.wv.dca.ea3.mpc.mlp.sox.r3d.ogm.aiff.aif.aifc"
    ".cdda.mm.m2t.m2ts.ts.tod.mts.swf.nuv.pva.nsv.mvi.mlp.flic.fli.avs.flc.mxf.dvd.divx.xvid.h264.h265.264.265.smk."
    "qcp.oma.sox.ogm.ogv.trp.webm.rm.r3d.vdr.evo.gxf.cavs.rmvb.dvr-ms.amv.avi.wtv.wmv.wma.wm.asf.wvx.wmx.wax.asx"
    ".wmv.wma.wm.asf.ass.wvx.wmx.wax.asx.mpe.mpeg.mpg.m1s.m1v.m1a.m75.m15.mp2.mpm.mpv.mpa.caf.dav"
    ".avi.mp4.m4v.mpeg.mkv.mka.dv.divx.xvid.mov.mpg.ts.ps.m2ts.vob.mxf.webm.gfx.flv.ogg.3gp.ogv.asf.rm.cavs.amv.mtv."
    "h264.h265.m2v.mts.wmv.gif.png.bmp.jpg.jpeg.ogm.mp3.aac.m4a.ac3.wav.pcm.wma.flac.alac.dts.dpx.thd.aax.pvr.");

bool endsWithAny(const QString &name, std::initializer_list<const char *> endings)
{
    for (const char *e : endings) {
        if (name.right(4).compare(QLatin1String(e), CI) == 0)
            return true;
    }
    return false;
}

// A subtitle file dropped on a batch row: asks soft or hard and adds the entry.
void subtitleOnRow(const FileRef &file, qint64 row)
{
    IntakeUi &ui = intakeUi();
    const auto item = Properties::batchList.at(row);
    if (item->IsConverting || item->status != 0) {
        ui.alert(QStringLiteral("Subtitles cannot be added to a file that is queued or converting."));
        return;
    }
    const QString name = file->name();
    const bool softOnly = endsWithAny(name, {".sub", ".mks"});
    IntakeUi::Question q;
    q.message = QStringLiteral("Subtitles dropped on ") + (item->sourcePath ? item->sourcePath->name() : QString());
    q.actionVisible = !softOnly;
    q.actionCaption = QStringLiteral("Hardburning");
    q.alternateVisible = q.cancelVisible = true;
    q.alternateCaption = QStringLiteral("Cancel");
    q.cancelCaption = QStringLiteral("Soft Subtitles");
    q.explanation = softOnly
        ? QStringLiteral("Do you want to use this for Soft Subtitles?")
        : QStringLiteral("Do you want to use this for Hardburning subtitles or adding Soft Subtitles?");
    const IntakeUi::Button answer = ui.ask(q);
    const QString mixing = QStringLiteral("\n\nMixing soft subtitles and hardburn subtitles is not adviced.");
    auto hasType = [&](const char *type) {
        for (const auto &s : item->EncodeSubtitleObjects) {
            if (s && s->Type.compare(QLatin1String(type), CI) == 0)
                return true;
        }
        return false;
    };
    auto entry = std::make_shared<SubtitleObject>();
    if (answer == IntakeUi::Button::Action && !softOnly) {
        if (hasType("Hard")) {
            ui.alert(QStringLiteral("There is already a hardburning subtitle."));
            return;
        }
        if (hasType("Soft")) {
            ui.alert(QStringLiteral("There is already a soft subtitle.") + mixing);
            return;
        }
        entry->Type = QStringLiteral("Hard");
        entry->ExternalHardburningSubtitleFile = file;
        entry->CharsetEncoding = ui.subsCharsetEncoding();
        entry->HardburningUseExternalFile = true;
    } else if (answer == IntakeUi::Button::Cancel) {
        if (item->EncodeContainer.contains(QStringLiteral("VOB"), CI) && !name.endsWith(QStringLiteral(".sub"), CI)) {
            ui.alert(QStringLiteral("FFmpeg (and Morvane) does not support adding text based soft subtitles for VOB "
                                    "containers.\n\nPlease use hardburn subtitles instead."));
            return;
        }
        if (hasType("Hard")) {
            ui.alert(QStringLiteral("There is already a hardburning subtitle.") + mixing);
            return;
        }
        entry->Type = QStringLiteral("Soft");
        entry->ExternalSoftSubtitleFile = file;
        entry->SoftUseExternalFile = true;
        entry->SoftCopyEmbededSubtitleStream = false;
        entry->ExternalSubtitleCharEncoding = ui.subsCharsetEncoding();
        entry->StreamLangauge = QStringLiteral("English [eng]");
    } else {
        return;
    }
    item->EncodeSubtitleObjects.append(entry);
    Functions::populateSettingsListbox();
}

void bringToFront()
{
    if (!MainWindow::exists())
        return;
    MainWindow *w = MainWindow::instance();
    w->raise();
    w->activateWindow();
}
} // namespace

namespace Intake {

const QString &joinedExtensionList() { return kExtensions; }

QString nameExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

bool acceptsDroppedFile(const QString &fileName)
{
    const QString ext = nameExtension(fileName);
    return !ext.isEmpty() && kExtensions.contains(QLatin1Char('.') + ext, CI);
}

bool acceptsFolderFile(const QString &fileName)
{
    return kExtensions.contains(QLatin1Char('.') + nameExtension(fileName) + QLatin1Char('.'), CI);
}

bool naturalLess(const QString &a, const QString &b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            // Runs of digits compare as numbers: "clip2" before "clip10".
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a.at(ei).isDigit())
                ++ei;
            while (ej < b.size() && b.at(ej).isDigit())
                ++ej;
            qsizetype si = i, sj = j;
            while (si + 1 < ei && a.at(si) == u'0')
                ++si;
            while (sj + 1 < ej && b.at(sj) == u'0')
                ++sj;
            if (ei - si != ej - sj)
                return ei - si < ej - sj;
            if (const int c = QStringView(a).sliced(si, ei - si).compare(QStringView(b).sliced(sj, ej - sj)); c != 0)
                return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        const QChar ca = a.at(i).toCaseFolded(), cb = b.at(j).toCaseFolded();
        if (ca != cb)
            return ca < cb;
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j))
        return a.size() - i < b.size() - j;
    // Names equal but for letter case or leading zeros still get one order.
    return a < b;
}

void walkFolder(const FileRef &folder, const std::function<void(const FileRef &)> &found,
                const std::atomic<bool> &stop)
{
    if (!folder || !folder->exists())
        return;
    // One frame per open folder: its entries in name order and the next to visit.
    struct Frame
    {
        QFileInfoList entries;
        qsizetype next = 0;
    };
    const auto open = [](const QString &path) {
        QFileInfoList entries =
            QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::NoSort);
        std::sort(entries.begin(), entries.end(),
                  [](const QFileInfo &a, const QFileInfo &b) { return naturalLess(a.fileName(), b.fileName()); });
        return Frame{entries};
    };
    const QFileInfo top(folder->nativePath());
    if (!top.isDir()) {
        if (acceptsFolderFile(top.fileName()))
            found(makeFileRef(top.absoluteFilePath()));
        return;
    }
    QList<Frame> frames{open(top.absoluteFilePath())};
    while (!frames.isEmpty() && !stop) {
        Frame &frame = frames.last();
        if (frame.next >= frame.entries.size()) {
            frames.removeLast();
            continue;
        }
        const QFileInfo entry = frame.entries.at(frame.next++);
        // An alias ends the walk through its folder; this also keeps a link
        // loop from walking forever.
        if (entry.isSymLink()) {
            frames.removeLast();
            continue;
        }
        if (entry.isDir())
            frames.append(open(entry.absoluteFilePath()));
        else if (acceptsFolderFile(entry.fileName()))
            found(makeFileRef(entry.absoluteFilePath()));
    }
}

void startProcesDroppedFiles()
{
    // Files another route left in the queue (Add, the command line, a second
    // instance, a watch folder) follow the drops routed before them; the
    // list a drop mirrors there is already queued.
    QList<FileRef> handed = std::exchange(Properties::bestanden, {});
    if (handed == std::exchange(g_dropMirror, {}))
        handed.clear();
    QList<FileRef> media;
    for (const FileRef &file : std::as_const(handed)) {
        if (!file)
            continue;
        // An ffmpeg executable chosen with Add File or named on the command
        // line is installed, as a dropped one is, never probed as media.
        if (looksLikeFFmpeg(file))
            installDroppedFFmpeg(file);
        else
            media.append(file);
    }
    if (!media.isEmpty())
        g_droppedQueues.append(std::make_shared<FileFeed>(media));
    while (!g_droppedQueues.isEmpty()) {
        const std::shared_ptr<FileFeed> feed = g_droppedQueues.takeFirst();
        // A run under way takes this one after itself, in turn.
        addFiles(feed);
        if (quitRequested())
            g_droppedQueues.clear();
    }
}

QList<std::shared_ptr<FileFeed>> droppedFeeds() { return g_droppedQueues; }

void setDragRow(qint64 row) { Properties::mouserowDrag = row; }

void resetDragRow() { Properties::mouserowDrag = -1; }

QString openDialogFilter() { return FileTypes1().dialogFilter(); }

} // namespace Intake

namespace Functions {

void ProccesDragItem(const QList<FileRef> &items)
{
    if (items.isEmpty() || !items.first())
        return;
    IntakeUi &ui = intakeUi();
    const FileRef first = items.first();
    const QString firstName = first->name();
    bringToFront();
    if (firstName.right(4).compare(QStringLiteral(".app"), CI) == 0)
        return;
    Properties::bestanden.clear();

    struct RowReset
    {
        ~RowReset() { Intake::resetDragRow(); }
    } rowReset;

    if (Intake::looksLikeFFmpeg(first)) {
        try {
            Intake::installDroppedFFmpeg(first);
            return;
        } catch (...) {
        }
    }
    GetFFmpegInfo(true);

    const qint64 row = Properties::mouserowDrag;
    if (endsWithAny(firstName, {".srt", ".ass", ".sub", ".mks"}) && row >= 0
        && row < Properties::batchList.size()) {
        subtitleOnRow(first, row);
        return;
    }

    const auto feed = std::make_shared<FileFeed>();
    for (const FileRef &item : items) {
        if (!item)
            continue;
        if (item->isDirectory()) {
            feed->walk(item);
            continue;
        }
        const QString name = item->name();
        if (Intake::nameExtension(name).isEmpty()) {
            ui.alert(name + QStringLiteral(" has no extention.\n\nFile is skipped."));
            continue;
        }
        if (!Intake::acceptsDroppedFile(name))
            continue;
        // A file follows the files of the folders dropped before it, and its
        // count includes them.
        while (!feed->waitForWalks(10))
            ui.processEvents(0);
        const qsizetype n = feed->size();
        ui.showStatus(n >= 2 ? QStringLiteral("Importing Files..  ") + QString::number(n)
                             : QStringLiteral("Importing File.."));
        ui.processEvents(5);
        feed->append(item);
    }
    feed->close();
    // The walks go on after the drop: the run reads the feed as it grows.
    Properties::bestanden = feed->files();
    g_dropMirror = Properties::bestanden;
    g_droppedQueues.append(feed);
    ui.armStartProcesDroppedFiles();
}

} // namespace Functions
