#include "app/ListBoxNSScroll.h"
#include "command/ChapterFile.h"
#include "command/EncodeFunctions.h"
#include "platform/Framework.h"
#include "services/Conversions.h"
#include "settings/PageRecords.h"
#include "settings/SettingsHandlers.h"
#include "settings/WindowEditMetadata.h"
#include "settings/WindowItem.h"
#include "settings/WindowSettings.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QSignalBlocker>
#include <QStackedWidget>

// The Chapters page: the switches store into the item's chapters record at
// once; the chapter list lives in the list box until the window leaves its
// item or is closed on this page, which writes it into the item's chapter file.
namespace SettingsHandlers {

using namespace Pages;

namespace {

constexpr int kChaptersPage = 5;
constexpr qint64 kIntervals[] = {0, 60, 300, 600, 900, 1800};  // seconds per marker popup row

ChaptersObject *chaptersRecord()
{
    batchObject *item = selectedItem();
    return item ? first(item->EncodeChaptersObjects) : nullptr;
}

ListBoxNSScroll *chapterList(WindowSettings &w) { return w.control<ListBoxNSScroll>(QStringLiteral("Convert_ChapterListbox")); }

// The item's duration as a list time: "00:02:30.45" -> "00:02:30.450".
QString durationTime()
{
    const batchObject *item = selectedItem();
    return (item ? item->PlayTime : QString()) + u'0';
}

void appendRow(ListBoxNSScroll *list, const QString &start, const QString &end, const QString &timebase)
{
    const int number = list->topLevelItemCount() + 1;
    auto *row = new QTreeWidgetItem(list);
    row->setText(0, QString::number(number));
    row->setText(1, QStringLiteral("Chapter  ") + QString::number(number));
    row->setText(2, start);
    row->setText(3, end);
    row->setText(4, timebase);
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    list->doRefresh();
}

qint64 wholeSeconds(const QString &time) { return qint64(Val(Functions::TimeToSecondsChapters(time, QStringLiteral("1/1")))); }
QString secondsTime(qint64 seconds) { return Functions::SecondsToTimeChapters(seconds, QStringLiteral("1/1")); }

// Checked by code: the box shows it and the record keeps it, but no markers
// replace the list (that is for the user's own click).
void checkMarkersQuietly(WindowSettings &w)
{
    auto *box = w.control<QAbstractButton>(QStringLiteral("Convert_CreateChapterMarkers"));
    {
        const QSignalBlocker quiet(box);
        box->setChecked(true);
    }
    if (ChaptersObject *c = chaptersRecord(); c && !Properties::dontChange)
        c->ChaptersCreateChapterMarkers = true;
}

bool addChapter(WindowSettings &w, QWidget *, EventArgs &)
{
    ListBoxNSScroll *list = chapterList(w);
    const int count = list->topLevelItemCount();
    if (count == 0) {
        appendRow(list, QStringLiteral("00:00:00.000"), durationTime(), QStringLiteral("1/10000"));
    } else {
        // Split the last row at the middle of its start and end: halving only
        // its end made zero-length chapters, after which ffmpeg drops one.
        QTreeWidgetItem *previous = list->topLevelItem(count - 1);
        const QString middle = secondsTime((wholeSeconds(previous->text(2)) + wholeSeconds(previous->text(3))) / 2);
        previous->setText(3, middle);
        appendRow(list, middle, durationTime(), previous->text(4));
    }
    checkMarkersQuietly(w);
    return false;
}

bool removeChapter(WindowSettings &w, QWidget *, EventArgs &)
{
    ListBoxNSScroll *list = chapterList(w);
    for (int i = list->topLevelItemCount() - 1; i >= 0; --i)
        if (list->topLevelItem(i)->isSelected())
            delete list->takeTopLevelItem(i);
    list->doRefresh();
    if (list->topLevelItemCount() == 0)
        w.control<QAbstractButton>(QStringLiteral("Convert_CreateChapterMarkers"))->setChecked(false);
    return false;
}

bool markersEvery(WindowSettings &w, QWidget *c, EventArgs &)
{
    const int row = qobject_cast<QComboBox *>(c)->currentIndex();
    if (row < 1 || row >= int(std::size(kIntervals)))
        return false;
    const qint64 interval = kIntervals[row];
    ListBoxNSScroll *list = chapterList(w);
    list->clear();
    const QString end = durationTime();
    const qint64 n = wholeSeconds(end) / interval;
    for (qint64 i = 0; i <= n; ++i)
        appendRow(list, secondsTime(i * interval), i == n ? end : secondsTime((i + 1) * interval),
                  QStringLiteral("1/10000"));
    checkMarkersQuietly(w);
    return false;
}

bool markersChecked(WindowSettings &w, QWidget *c, EventArgs &)
{
    const bool on = qobject_cast<QAbstractButton *>(c)->isChecked();
    // A load (guard on) keeps the list it read from the chapter file.
    auto *every = w.control<QComboBox>(QStringLiteral("Convert_ChapterSelector1"));
    if (on && !Properties::dontChange && every->currentIndex() == 0)
        every->setCurrentIndex(1);
    if (ChaptersObject *r = chaptersRecord(); r && !Properties::dontChange)
        r->ChaptersCreateChapterMarkers = on;
    return false;
}

bool editChapterText(WindowSettings &, QWidget *, EventArgs &)
{
    const batchObject *item = selectedItem();
    if (!item || !item->sourcePath)
        return false;
    const FileRef file = EncodeFunctions::chapterMetadataFile(*item);
    const FileRef ffmpeg = Properties::FFmpegPath.get();
    const QString program = ffmpeg ? ffmpeg->nativePath() : QString();
    if (!file->exists())
        ChapterFile::extract(program, item->sourcePath->nativePath(), file->nativePath());
    WindowEditMetadata::instance()->open(WindowItem::current());
    return false;
}

} // namespace

QList<ChapterFile::ListRow> chapterListRows(WindowSettings &w)
{
    QList<ChapterFile::ListRow> rows;
    ListBoxNSScroll *list = chapterList(w);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *r = list->topLevelItem(i);
        rows.append({r->text(1), r->text(2), r->text(3), r->text(4)});
    }
    return rows;
}

bool writeChapterList(WindowSettings &w, QString *error)
{
    if (w.PagePanel1()->currentIndex() != kChaptersPage || !w.find(QStringLiteral("Convert_ChapterListbox")))
        return true;
    // The item the list was loaded from, whatever is selected now; a removed
    // item keeps nothing.
    const std::shared_ptr<batchObject> item = WindowItem::current();
    if (!item || !item->sourcePath)
        return true;
    // A list as it was loaded or last written is no edit: writing it again
    // would make a chapter file for an item that had none.
    ListBoxNSScroll *list = chapterList(w);
    const QList<ChapterFile::ListRow> rows = chapterListRows(w);
    const QString text = ChapterFile::text(rows);
    if (list->property(kKeptList).toString() == text)
        return true;
    const FileRef file = EncodeFunctions::chapterMetadataFile(*item);
    QString why;
    if (ChapterFile::write(file->nativePath(), rows, &why)) {
        list->setProperty(kKeptList, text);
        return true;
    }
    if (error)
        *error = QStringLiteral("The chapters could not be saved to \"%1\": %2").arg(file->nativePath(), why);
    return false;
}

void installChaptersPageHandlers(Registry &registry)
{
    static const Store stores[] = {
        store("Convert_NotCopyChapters_Action", chaptersRecord, &ChaptersObject::ChaptersNotCopyChapters),
        store("Convert_ChaptersEncodeSelectedChapter_Action", chaptersRecord,
              &ChaptersObject::ChaptersEncodeSelectedChapter),
        store("Convert_ChapterSelector_Change", chaptersRecord, &ChaptersObject::ChaptersSelected),
    };
    addStores(registry, stores);
    registry.add(QStringLiteral("Convert_CreateChapterMarkers_Action"), markersChecked);
    registry.add(QStringLiteral("Convert_ChapterSelector1_Change"), markersEvery);
    registry.add(QStringLiteral("BevelButton1_Action"), addChapter);
    registry.add(QStringLiteral("BevelButton2_Action"), removeChapter);
    registry.add(QStringLiteral("PushButton10_Action"), editChapterText);
    registry.add(QStringLiteral("Convert_ChapterListbox_CellBackgroundPaint"),
                 [](WindowSettings &, QWidget *c, EventArgs &a) {
                     if (a.graphics)
                         a.graphics->fillRect(QRect(0, 0, c->width(), qobject_cast<ListBoxNSScroll *>(c)->RowHeight()),
                                              QColor(55, 49, 53));
                     return false;
                 });
    registry.add(QStringLiteral("Convert_ChapterListbox_CellTextPaint"), [](WindowSettings &, QWidget *, EventArgs &a) {
        if (a.graphics)
            a.graphics->setPen(Qt::white);
        return false;
    });
    for (const char *name : {"Convert_ChapterListbox_Open", "BevelButton1_Open", "BevelButton2_Open"})
        registry.add(QString::fromLatin1(name), [](WindowSettings &, QWidget *c, EventArgs &) {
            // Drawn at 80 % opacity (a child widget has no window opacity of its own).
            auto *fade = new QGraphicsOpacityEffect(c);
            fade->setOpacity(0.8);
            c->setGraphicsEffect(fade);
            return false;
        });
}

} // namespace SettingsHandlers
