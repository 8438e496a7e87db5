#include "mainwindow/SettingsPane.h"

#include "codecs/ContainerTable.h"
#include "command/ChapterFile.h"
#include "command/EncodeFunctions.h"
#include "command/OutputNaming.h"
#include "mainwindow/BundlePictures.h"
#include "mainwindow/Graphics.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WindowCalls.h"
#include "model/RecordCopies.h"
#include "platform/FlagScope.h"
#include "platform/Framework.h"
#include "platform/Hooks.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"
#include "services/Conversions.h"
#include "services/MediaInfoReport.h"
#include "services/SystemActions.h"
#include "settings/PageLoaderSlots.h"
#include "settings/WindowSettings.h"
#include "tools/TerminalWindow.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStackedWidget>
#include <QStandardPaths>

#include <cmath>

// The pane's icons live in the core library, whose resources load only when asked for.
static void loadPanePictures()
{
    Q_INIT_RESOURCE(pane);
}

namespace SettingsPane {

namespace {

// Sets a value for the length of a scope and puts the previous one back
// however the scope ends.
template <class T> class ValueScope
{
public:
    ValueScope(T &value, T during) : m_value(value), m_saved(value) { m_value = during; }
    ~ValueScope() { m_value = m_saved; }
    ValueScope(const ValueScope &) = delete;
    ValueScope &operator=(const ValueScope &) = delete;

private:
    T &m_value;
    T m_saved;
};

batchObject *selectedItem()
{
    const qint64 i = Properties::selectedBatch;
    if (i < 0 || i >= Properties::batchList.size())
        return nullptr;
    return Properties::batchList.at(i).get();
}

bool converting(const batchObject *item) { return item && item->IsConverting.load(); }

bool contains(const QString &text, const char *word)
{
    return text.contains(QLatin1String(word), Qt::CaseInsensitive);
}

// Tested in this order; a row matches one route at most.
using namespace PageLoaderSlots;
constexpr Route kRoutes[] = {
    {"General", {}, nullptr, false, &general, Record::None, Step::TurnThenLoad, 1, 600, "General"},
    {"Advanced", {}, nullptr, false, &advanced, Record::None, Step::Load, 2, 0, "Advanced"},
    {"Metadata", {}, nullptr, false, &metadata, Record::None, Step::Load, 38, 550, "Metadata"},
    {"Chapters", {}, nullptr, false, &chapters, Record::None, Step::Chapters, 5, 505, "Chapters"},
    {"Video", {"Fade", "Stabilization", "Reverse"}, nullptr, false, &video, Record::None, Step::Load, 3, 600, "Video Stream"},
    {"Audio", {"Fade", "Tempo", "Reverse"}, nullptr, false, &audio, Record::Audio, Step::Load, 4, 540, nullptr},
    {"Trimming", {}, nullptr, false, nullptr, Record::None, Step::Trimming, 0, 0, nullptr},
    {"Subtitle", {}, "(Soft)", false, &softSubtitle, Record::Subtitle, Step::Load, 6, 310, nullptr},
    {"Subtitle", {}, "(Hard)", false, &hardSubtitle, Record::Subtitle, Step::Load, 7, 520, nullptr},
    {"F", {}, nullptr, true, &filter, Record::Filter, Step::FilterPage, -1, 0, nullptr},
};

// The stream number of " Audio 2 (ac3)" or " Subtitle 1 (Soft)", less one.
qint64 streamIndex(const QString &title, const char *word)
{
    return qint64(Val(Replace(title, QLatin1String(word) + QLatin1Char(' '), QString())) - 1);
}

QString timeOfDay(const QString &time)
{
    return time.isEmpty() ? QStringLiteral("00:00:00") : time.left(8);
}

void showTrimmingWindow(batchObject &item, WindowSettings &settings)
{
    settings.PagePanel1()->setCurrentIndex(0);
    item.EncodeTrimming = true;
    // An empty stop means the whole source, never a zero-length range.
    const QString stop = item.EncodeTrimmingStop.isEmpty() ? item.PlayTime : item.EncodeTrimmingStop;
    Hooks::call(Neighbours::showTrimming, Properties::selectedBatch, timeOfDay(item.EncodeTrimmingStart), timeOfDay(stop));
}

void alert(const QString &text) { EncodeFunctions::showAlert(text); }

// ---- drawn buttons ----

enum class Family { Action, Add };

struct Button {
    const char *control;
    Family family;
    const char *picture;
    int x, y;                       // where the picture is drawn
    bool MainWindow::*hover;
    bool MainWindow::*pressed;      // add buttons only
    int badgeX;                     // add buttons: the plus badge
    int idleTransparency;           // add buttons
    bool resetBeforeLine;           // action buttons: the top line opaque while hovered
    // Guards, tested in this order before the action.
    bool needsFFmpeg;
    bool needsClickedRow;
    bool refusedWhileConverting;
    void (*action)(MainWindow &w, batchObject &item, int x, int y);
};

void previewAction(MainWindow &, batchObject &item, int, int)
{
    Hooks::call(Neighbours::showPreview, Properties::selectedBatch, item.PlayTime);
}

void presetAction(MainWindow &, batchObject &, int, int)
{
    Hooks::call(Neighbours::showSaveUserPreset, Properties::selectedBatch);
}

void saveAsAction(MainWindow &w, batchObject &item, int, int)
{
    const FileRef proposal =
        item.outputFile ? item.outputFile : Functions::createOutputFileGlobal(item.sourcePath, Properties::selectedBatch);
    if (!proposal)
        return;
    const QString name = QFileInfo(proposal->nativePath()).fileName();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    const QString ext = item.EncodeFileExtension;
    const QString filter = ext.isEmpty() ? QString() : QStringLiteral("*") + ext + QStringLiteral(" (*") + ext + QLatin1Char(')');
    const QString chosen = QFileDialog::getSaveFileName(&w, QStringLiteral("Save As"),
                                                        QDir(folder).filePath(name), filter);
    if (!chosen.isEmpty())
        item.outputFile = makeFileRef(chosen);
}

void revealAction(MainWindow &, batchObject &item, int, int) { WindowCalls::RevealInFinder(item.sourcePath); }

void mediaInfoAction(MainWindow &, batchObject &item, int, int)
{
    if (item.sourcePath)
        Functions::ReadMediaFile(item.sourcePath->nativePath(), false);
}

void terminalAction(MainWindow &, batchObject &item, int, int)
{
    TerminalWindow *t = TerminalWindow::of(item);
    t->show();
    t->raise();
}

void addVideo(MainWindow &, batchObject &item, int, int)
{
    if (!item.EncodeVideoStreamsObjects.isEmpty()) {
        alert(QStringLiteral("Video is already added."));
        return;
    }
    const setCodecWindows::ContainerRow *row = setCodecWindows::containerRow(item.EncodeContainer);
    auto video = std::make_shared<VideoObject>();
    video->bitrate = 0;
    video->codec = row ? row->firstVideoCodec : QStringLiteral("H264");
    item.EncodeVideoStreamsObjects << video;
    {
        // The setter's choices reach the record through the pages' handlers.
        ValueScope guard(Properties::dontChange, false);
        if (row && row->video)
            row->video(video->codec, false);
    }
    WindowCalls::populateSettingsListbox();
}

void addAudio(MainWindow &, batchObject &item, int, int)
{
    auto audio = std::make_shared<AudioObject>();
    if (!item.EncodeAudioStreamsObjects.isEmpty()) {
        audio = Functions::cloneAudioObject(item.EncodeAudioStreamsObjects.last());
        audio->ExternalFile = nullptr;
        audio->AudioExternalFileDisplay.clear();
    }
    item.EncodeAudioStreamsObjects << audio;
    if (item.EncodeAudioStreamsObjects.size() == 1) {
        ValueScope guard(Properties::dontChange, false);
        Properties::selectedAudioStream = 0;
        Hooks::call(Neighbours::setAudio, item.EncodeContainer, qint64(0));
    }
    WindowCalls::populateSettingsListbox();
}

void addSubtitle(MainWindow &, batchObject &, int x, int y)
{
    Hooks::call(Neighbours::showMenuSubtitles, x, y);
}

void addFilter(MainWindow &, batchObject &, int x, int y)
{
    Hooks::call(Neighbours::showFilterMenu, x, y);
}

void addTrimming(MainWindow &, batchObject &item, int, int)
{
    item.EncodeTrimming = true;
    item.EncodeTrimmingStart.clear();
    item.EncodeTrimmingStop.clear();
    item.EncodeTrimmingLength.clear();
    Hooks::call(Neighbours::initialiseTrimming, item.PlayTime);
    WindowCalls::populateSettingsListbox();
    if (item.EncodeTrimming && !item.EncodeAdvancedObject.isEmpty())
        item.EncodeAdvancedObject.first()->EncodeOption_CopyTimestamp = false;
}

void addChapters(MainWindow &, batchObject &item, int, int)
{
    if (!contains(item.EncodeContainer, "MP4") && !contains(item.EncodeContainer, "MOV")
        && !contains(item.EncodeContainer, "MKV")) {
        alert(QStringLiteral("Adding/Editing Chapters is only supported for MP4, MOV and Matroska (MKV)"));
        return;
    }
    if (!item.EncodeChaptersObjects.isEmpty()) {
        alert(QStringLiteral("Chapters is already added."));
        return;
    }
    item.EncodeChaptersObjects << std::make_shared<ChaptersObject>();
    WindowCalls::populateSettingsListbox();
}

void addMetadata(MainWindow &, batchObject &item, int, int)
{
    if (!item.EncodeMetadataObjects.isEmpty()) {
        alert(QStringLiteral("Metadata is already added."));
        return;
    }
    item.EncodeMetadataObjects << std::make_shared<MetadataObject>();
    WindowCalls::populateSettingsListbox();
}

using W = MainWindow;
constexpr Button kButtons[] = {
    {"Canvas2", Family::Action, "diskette26x1", 16, 5, &W::saveButtonHighlighted, nullptr, 0, 0, false, true, false, true, presetAction},
    {"Canvas4", Family::Action, "browser26x1", 6, 6, &W::MonitorButtonHighlighted, nullptr, 0, 0, false, true, true, false, terminalAction},
    {"Canvas5", Family::Action, "film26x1", 8, 6, &W::EyeButtonHighlighted, nullptr, 0, 0, true, true, true, true, previewAction},
    {"Canvas6", Family::Action, "info26x2", 8, 6, &W::InfoButtonHighlighted, nullptr, 0, 0, true, false, true, true, mediaInfoAction},
    {"Canvas7", Family::Action, "search26x2", 6, 6, &W::ZoomButtonHighlighted, nullptr, 0, 0, true, false, true, true, revealAction},
    {"Canvas8", Family::Action, "folder26x1", 6, 5, &W::DocButtonHighlighted, nullptr, 0, 0, true, true, true, true, saveAsAction},
    {"AddButtonSettings1", Family::Add, "video22x1", 13, 5, &W::AddVideoHighlighted, &W::AddVideoPressed, 28, 0, false, false, false, true, addVideo},
    {"AddButtonSettings2", Family::Add, "volume22x1", 7, 5, &W::AddAudioHighlighted, &W::AddAudioPressed, 23, 0, false, false, false, true, addAudio},
    {"AddButtonSettings3", Family::Add, "comment22x1", 5, 6, &W::AddSubHighlighted, &W::AddSubPressed, 22, 0, false, false, false, true, addSubtitle},
    {"AddButtonSettings4", Family::Add, "plugin22x1", 6, 6, &W::AddFilterHighlighted, &W::AddFilterPressed, 24, 5, false, false, false, true, addFilter},
    {"AddButtonSettings6", Family::Add, "scissors22x1", 5, 4, &W::AddTrimHighlighted, &W::AddTrimPressed, 21, 0, false, false, false, true, addTrimming},
    {"AddButtonSettings5", Family::Add, "ticket22x1", 5, 6, &W::AddMetaHighlighted, &W::AddMetaPressed, 19, 0, false, false, false, true, addMetadata},
    {"AddButtonSettings7", Family::Add, "notebook22x1", 5, 6, &W::AddChapterHighlighted, &W::AddChapterPressed, 24, 0, false, false, false, true, addChapters},
};

const Button *buttonNamed(const QString &control)
{
    for (const Button &b : kButtons)
        if (control == QLatin1String(b.control))
            return &b;
    return nullptr;
}

QImage picture(const char *name) { return BundlePictures::get(QString::fromLatin1(name)); }

// Row icons by the first letter of the row code.
const char *iconFor(QChar letter)
{
    switch (letter.toUpper().unicode()) {
    case 'G': return "edit26x1";
    case 'D': return "config26x1";
    case 'V': return "video26x1";
    case 'A': return "volume26x1";
    case 'T': return "scissors26x1";
    case 'S': return "comment26x1";
    case 'F': return "plugin26x1";
    case 'M': return "ticket26x1";
    case 'C': return "notebook26x1";
    default: return nullptr;
    }
}

template <class R> void clampIndex(qint64 &index, const QList<R> &records)
{
    index = std::clamp<qint64>(index, 0, std::max<qint64>(0, records.size() - 1));
}

template <class R> void removeAt(QList<R> &records, qint64 index)
{
    if (index >= 0 && index < records.size())
        records.removeAt(index);
}

} // namespace

const Route *routeFor(const QString &title, const QString &code)
{
    for (const Route &r : kRoutes) {
        if (!contains(r.byCode ? code : title, r.word))
            continue;
        if (std::any_of(std::begin(r.excluded), std::end(r.excluded),
                        [&](const char *word) { return word && contains(title, word); }))
            continue;
        if (r.also && !contains(title, r.also))
            continue;
        return &r;
    }
    return nullptr;
}

Hover hoverAt(int x, int y)
{
    const double rows = y / 50.0;
    const int p = int((rows - std::floor(rows)) * 100);
    return {x >= 205 && x <= 233 && p >= 59 && p <= 85, x >= 235 && x <= 261 && p >= 18 && p <= 39};
}

bool extractChapters(qint64 index)
{
    static bool running = false;  // the window keeps running while ffmpeg works
    const FileRef ffmpeg = Properties::FFmpegPath.get();
    if (running || index < 0 || index >= Properties::batchList.size() || !ffmpeg)
        return false;
    const batchObject &item = *Properties::batchList.at(index);
    const FileRef file = EncodeFunctions::chapterMetadataFile(item);
    if (!file || !item.sourcePath || file->exists())
        return false;
    FlagScope guard(running);
    ChapterFile::extract(ffmpeg->nativePath(), item.sourcePath->nativePath(), file->nativePath());
    return true;
}

void paintButton(const QString &control, QPainter &p)
{
    const Button *b = buttonNamed(control);
    auto *c = qobject_cast<QWidget *>(MainWindow::instance()->findChild<QWidget *>(control));
    if (!b || !c)
        return;
    MainWindow &w = *MainWindow::instance();
    Graphics g(p, c->width(), c->height());
    g.ForeColor = b->family == Family::Action ? QColor(38, 38, 38) : QColor(40, 40, 40);
    g.FillRect(0, 0, g.Width(), g.Height());
    if (converting(selectedItem()))
        return;  // blank while the item converts
    const bool hover = w.*(b->hover);
    if (b->family == Family::Action) {
        g.Transparency = hover ? 40 : 0;
        g.DrawPicture(picture(b->picture), b->x, b->y);
        if (b->resetBeforeLine)
            g.Transparency = 0;
        g.ForeColor = QColor(52, 52, 52);
        g.DrawLine(0, 0, g.Width(), 0);
        return;
    }
    g.Transparency = hover ? (w.*(b->pressed) ? 80 : 40) : b->idleTransparency;
    g.DrawPicture(picture(b->picture), b->x, b->y);
    g.DrawPicture(picture("plus_sign22"), b->badgeX, 21, 8, 8, 0, 0, 22, 22);
}

void buttonAction(const QString &control)
{
    const Button *b = buttonNamed(control);
    if (!b)
        return;
    MainWindow &w = *MainWindow::instance();
    if (b->needsFFmpeg && !Properties::FFmpegPath.get()) {
        WindowCalls::showNoFFmpegWindow();
        return;
    }
    batchObject *item = selectedItem();
    if (!item || (b->needsClickedRow && w.ClickedRow == -1))
        return;
    if (b->refusedWhileConverting && converting(item))
        return;
    QWidget *c = w.findChild<QWidget *>(control);
    const QPoint at = c ? c->mapFromGlobal(QCursor::pos()) : QPoint();
    b->action(w, *item, at.x(), at.y());
}

void install(MainWindow &w)
{
    loadPanePictures();
    EventListBox *list = w.SettingsListbox;
    list->CellBackgroundPaint = [&w, list](QPainter &p, int row, int column, int cellWidth) {
        Graphics g(p, cellWidth, list->viewport()->height());
        return w.SettingsListbox_CellBackgroundPaint(g, row, column);
    };
    list->CellTextPaint = [&w, list](QPainter &p, int row, int column, int cellWidth) {
        Graphics g(p, cellWidth, list->viewport()->height());
        return w.SettingsListbox_CellTextPaint(g, row, column);
    };
    list->CellClick = [&w](int row, int column, int x, int y) { return w.SettingsListbox_CellClick(row, column, x, y); };
    list->MouseMove = [&w](int x, int y) { w.SettingsListbox_MouseMove(x, y); };
    list->DoubleClick = [&w] { w.SettingsListbox_DoubleClick(); };
    list->MouseExit = [&w] { w.SettingsListbox_MouseExit(); };
}

} // namespace SettingsPane

using namespace SettingsPane;

bool MainWindow::SettingsListbox_CellBackgroundPaint(Graphics &g, qint64, qint64)
{
    g.ForeColor = QColor(40, 40, 40);
    g.FillRect(0, 0, SettingsListbox->width(), SettingsListbox->height());
    return true;
}

bool MainWindow::SettingsListbox_CellTextPaint(Graphics &g, qint64 row, qint64 column)
{
    const batchObject *item = selectedItem();
    if (!item || column != 0)
        return false;
    QTreeWidgetItem *cells = SettingsListbox->topLevelItem(int(row));
    if (item->IsConverting.load()) {
        if (row > 1)
            return false;
        const QString text = row == 0 ? QStringLiteral("Encoding in progress..") : QStringLiteral("Click here for monitoring.");
        g.ForeColor = QColor(255, 255, 255);
        g.TextSize = 14;
        g.TextFont = QStringLiteral("Helvetica Neue Thin");
        g.DrawString(text, int(g.Width() * 0.5 - g.StringWidth(text) * 0.5), 12);
        return false;
    }
    if (!cells)
        return false;
    const bool hiRes = highResolution();
    if (hiRes)
        g.TextFont = QStringLiteral("Helvetica Neue Thin");
    if (row > 1 && SettingsListbox->Selected(int(row))) {
        g.ForeColor = QColor(84, 84, 84);
        g.FillRect(0, 0, SettingsListbox->width(), SettingsListbox->height());
    }
    const QString code = cells->text(2);
    if (const char *icon = code.isEmpty() ? nullptr : iconFor(code.at(0)))
        g.DrawPicture(BundlePictures::get(QString::fromLatin1(icon)), 10, 10);
    g.ForeColor = hiRes ? QColor(255, 255, 255) : QColor(224, 224, 224);
    g.TextSize = 12;
    g.DrawString(cells->text(1), 42, 27);
    g.ForeColor = QColor(52, 52, 52);
    g.DrawLine(0, 49, 248, 49);
    if (row == 0)
        g.DrawLine(0, 0, 254, 0);
    if (hiRes)
        g.TextFont = QStringLiteral("Helvetica Neue Medium");
    g.ForeColor = mouseOverEditButton && mouserow2 == row ? QColor(170, 170, 170) : QColor(47, 136, 255);
    g.DrawString(QStringLiteral("Edit"), 202, 38);
    if (row > 1 && row == mouserow2) {
        g.Transparency = mouseOverCloseButton ? 0 : 30;
        g.DrawPicture(BundlePictures::get(QStringLiteral("close-circle_64.png")), SettingsListbox->width() - 30, 5, 16, 16,
                      0, 0, 32, 32);
    }
    g.Transparency = 0;
    return false;
}

void MainWindow::SettingsListbox_MouseMove(qint64 x, qint64 y)
{
    if (Properties::isAnimating)
        return;
    mouserow2 = SettingsListbox->RowFromXY(int(x), int(y));
    const Hover h = hoverAt(int(x), int(y));
    mouseOverEditButton = h.edit;
    mouseOverCloseButton = h.close;
    SettingsListbox->Invalidate(false);
}

void MainWindow::SettingsListbox_MouseExit()
{
    mouserow2 = 0;
    SettingsListbox->Invalidate(true);
}

void MainWindow::SettingsListbox_DoubleClick()
{
    const batchObject *item = selectedItem();
    if (item && !converting(item) && mouserow2 >= 0)
        handleClicks(mouserow2);
}

bool MainWindow::SettingsListbox_CellClick(qint64 row, qint64 column, qint64 x, qint64 y)
{
    batchObject *item = selectedItem();
    if (column != 0 || !item)
        return false;
    if (converting(item)) {
        if (row == 1 && ClickedRow != -1)
            TerminalWindow::of(*item)->show();
        return false;
    }
    if (mouseOverCloseButton && row > 1) {
        removeSettingsRow(row);
    } else if (x >= 202 && x <= 241 && y >= 29 && y <= 43) {
        if (!Properties::FFmpegPath.get())
            WindowCalls::showNoFFmpegWindow();
        else if (!converting(item))
            handleClicks(row);
    }
    return false;
}

void MainWindow::removeSettingsRow(qint64 row)
{
    batchObject *item = selectedItem();
    QTreeWidgetItem *cells = SettingsListbox->topLevelItem(int(row));
    if (!item || converting(item) || !cells)
        return;
    WindowCalls::closeSettingsWindow();
    const QString code = cells->text(2);
    const qint64 index = qint64(Val(code.mid(1)));
    switch (code.isEmpty() ? 0 : code.at(0).toUpper().unicode()) {
    case 'V': removeAt(item->EncodeVideoStreamsObjects, index); break;
    case 'A': removeAt(item->EncodeAudioStreamsObjects, index); break;
    case 'F': removeAt(item->EncodeFilterObjects, index); break;
    case 'S': removeAt(item->EncodeSubtitleObjects, index); break;
    case 'M': removeAt(item->EncodeMetadataObjects, index); break;
    case 'T':
        item->EncodeTrimming = false;
        item->EncodeTrimmingStart.clear();
        item->EncodeTrimmingStop.clear();
        item->EncodeTrimmingLength.clear();
        break;
    case 'C':
        // Trimming is the trimming row's business; only the chapters go.
        removeAt(item->EncodeChaptersObjects, index);
        Functions::removeChapterTempFile(Properties::selectedBatch);
        break;
    default: break;
    }
    clampIndex(Properties::selectedAudioStream, item->EncodeAudioStreamsObjects);
    clampIndex(Properties::selectedSubtitleStream, item->EncodeSubtitleObjects);
    clampIndex(Properties::selectedFilterStream, item->EncodeFilterObjects);
    WindowCalls::populateSettingsListbox();
}

void MainWindow::handleClicks(qint64 row)
{
    batchObject *item = selectedItem();
    QTreeWidgetItem *cells = SettingsListbox->topLevelItem(int(row));
    if (!item || !cells)
        return;
    const QString title = cells->text(1);
    const QString code = cells->text(2);
    const qint64 index = Properties::selectedBatch;
    WindowSettings &settings = *WindowSettings::instance();
    const Route *route = routeFor(title, code);
    if (!route) {
        settings.show();
        settings.raise();
        return;
    }
    if (route->step == Step::Trimming) {
        showTrimmingWindow(*item, settings);
        return;
    }
    if (route->step == Step::Chapters) {
        if (!Properties::FFmpegPath.get()) {
            WindowCalls::showNoFFmpegWindow();
            return;
        }
        extractChapters(index);
    }
    qint64 record = 0;
    switch (route->record) {
    case Record::Audio: record = Properties::selectedAudioStream = streamIndex(title, "Audio"); break;
    case Record::Subtitle: record = Properties::selectedSubtitleStream = streamIndex(title, "Subtitle"); break;
    case Record::Filter:
        record = Properties::selectedFilterStream =
            qint64(Val(code.mid(code.indexOf(QLatin1Char('F'), 0, Qt::CaseInsensitive) + 1)));
        break;
    case Record::None: break;
    }
    auto turn = [&] {
        settings.PagePanel1()->setCurrentIndex(route->page);
        settings.ResizeWindow(450, route->height ? route->height : int(checkHoogte()));
        settings.setWindowTitle(route->title ? QString::fromLatin1(route->title) : title);
    };
    // Only the General page is turned before it loads.
    if (route->step == Step::TurnThenLoad)
        turn();
    if (route->load)
        Hooks::call(*route->load, index, record);
    if (route->step == Step::FilterPage) {
        Hooks::call(PageLoaderSlots::showWindowFilter, row);
    } else if (route->step != Step::TurnThenLoad) {
        turn();
    }
    settings.show();
    settings.raise();
}
