// Clicks, keys, drags, the context menu and the summary popover of the batch list.
#include "platform/FlagScope.h"
#include "intake/DropRouting.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SummaryPopover.h"
#include "mainwindow/WindowCalls.h"
#include "model/ItemCopies.h"
#include "model/QueueQueries.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

#include <cmath>

namespace {

const QString kBackspace = QString(QChar(8));
const QString kDelete = QString(QChar(127));
const QString kUp = QString(QChar(30));
const QString kDown = QString(QChar(31));

// Sixtieths of a second, as the double-click test counts them.
qint64 ticks() { return QDateTime::currentMSecsSinceEpoch() * 60 / 1000; }

bool validIndex(qint64 i) { return i >= 0 && i < Properties::batchList.size(); }

// The settings window follows the selected row: the dispatch first commits
// what the window holds for the item it showed, then loads this one.
void followSelection(qint64 row)
{
    FlagScope loading(Properties::dontChange);
    if (Neighbours::setWindow)
        Neighbours::setWindow(Properties::batchList.at(row)->EncodeContainer, 1);
    else
        WindowCalls::populateSettingsListbox();
}

} // namespace

// ---------------------------------------------------------------- clicks

bool MainWindow::BatchListBox_MouseDown(qint64 x, qint64 y)
{
    // An ignored press leaves the selection alone too: a row selected here
    // would carry the mark beside the row whose settings are shown.
    if (WindowCalls::previewOrTrimmingVisible()) {
        Hooks::call(Neighbours::raisePreviewAndTrimming);
        return true;
    }
    Properties::globalY = y;
    ClickedRow = BatchListBox->RowFromXY(int(x), int(y));
    // Any other button (the context menu's) selects the row too, so that row
    // becomes the shown one, the one the menu acts on; a row of the selection
    // keeps the selection.
    if (ClickedRow != -1 && BatchListBox->pressButton() != Qt::LeftButton) {
        if (Properties::isMakeISOorMerging)
            return true;
        if (validIndex(ClickedRow) && !BatchListBox->Selected(int(ClickedRow))) {
            Properties::selectedBatch = ClickedRow;
            followSelection(ClickedRow);
        }
    }
    if (ClickedRow == -1) {
        // The close commits the window's edits before the selection goes.
        if (WindowCalls::settingsWindowVisible())
            WindowCalls::closeSettingsWindow();
        Properties::selectedBatch = -1;
        PagePanel2->setValue(1);
    } else {
        PagePanel2->setValue(0);
    }
    refreshToolbar();
    if (ClickedRow == -1 && WasDoubleClick()) {
        if (Neighbours::AddFiles)
            Neighbours::AddFiles();
    }
    return false;
}

bool MainWindow::WasDoubleClick()
{
    const qint64 now = ticks();
    if (now < mLastClickTicks + 31)
        return true;
    mLastClickTicks = ticks();
    return false;
}

bool MainWindow::BatchListBox_CellClick(qint64 row, qint64 column, qint64 x, qint64 y)
{
    if (column != 0)
        return false;
    if (Properties::isMakeISOorMerging || WindowCalls::previewOrTrimmingVisible())
        return true;  // ignored, selection included (see MouseDown)
    if (!validIndex(row))
        return false;

    Properties::selectedBatch = row;
    followSelection(row);
    if (!validIndex(row))
        return false;
    const std::shared_ptr<batchObject> item = Properties::batchList.at(row);
    const qint64 status = item->status.load();

    // Preset label: the container and preset menu.
    if (y >= 16 && y <= 40 && x >= 246 && x <= 469 && status != 2 && !item->IsConverting.load()) {
        Properties::selectedBatch = row;
        if (Neighbours::Show_Codec_Menu) {
            const QPoint origin = m_content->mapToGlobal(QPoint(0, 0));
            // Just below the click, beside the row.
            Neighbours::Show_Codec_Menu(1, origin.x() + 262, origin.y() + Properties::globalY + 26);
        }
        return false;
    }

    // Start/stop button: unqueue, cancel or queue.
    if (y >= 57 && y <= 94 && x > InfoButtonPosX + 18 && x < InfoButtonPosX + 62) {
        if (!Properties::FFmpegPath.get()) {
            WindowCalls::showNoFFmpegWindow();
            return false;
        }
        Properties::selectedBatch = row;
        if (status == 1) {
            item->status = 0;
            BatchListBox->InvalidateCell(int(row), 0);
            WindowCalls::updateStatusDisplay();
        } else if (status == 2) {
            item->status = 3;
            BatchListBox->InvalidateCell(int(row), 0);
            WindowCalls::updateStatusDisplay();
        } else if (status == 0 && !item->IsConverting.load()) {
            // An item whose last job has not wound up yet starts nothing.
            StartEncodingTimer->setSingleShot(true);
            StartEncodingTimer->start();
        }
        // A pending cancel (status 3) starts nothing until the job has ended.
        return false;
    }

    // Details button of a running row: the summary popover.
    const double W = BatchListBox->viewport()->width();
    if (y >= 27 && y <= 37 && x > W * 0.5 + 260 && x < W * 0.5 + 280 && status == 2) {
        Properties::selectedBatch = row;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 25);
        const qint64 slot = qint64(std::floor(BatchListBox->pointerPosition().y() / 150.0));
        showPopups(x, y, slot, Properties::selectedBatch);
        return false;
    }

    // Reveal mark.
    if (Properties::ShowEncodedFileHighlighted && item->outputFile && item->outputFile->exists()) {
        Properties::ShowEncodedFileHighlighted = false;
        BatchListBox->Invalidate(true);
        if (item->IsConverted)
            WindowCalls::RevealInFinder(item->outputFile);
    }
    WindowCalls::updateStatusDisplay();
    return false;
}

// ---------------------------------------------------------------- keys

bool MainWindow::BatchListBox_KeyDown(const QString &key)
{
    if (!WindowCalls::previewOrTrimmingVisible())
        keyUporDownPressed = key == kDown || key == kUp;
    return false;
}

void MainWindow::BatchListBox_KeyUp(const QString &key)
{
    if (WindowCalls::previewOrTrimmingVisible() || Properties::batchList.isEmpty())
        return;
    const int first = BatchListBox->ListIndex();
    if (first >= 0)
        Properties::selectedBatch = first;
    if (!validIndex(Properties::selectedBatch) || Properties::batchList.at(Properties::selectedBatch)->IsConverting.load())
        return;
    if (key == kBackspace || key == kDelete)
        removeSelectedRows();
    if (keyUporDownPressed) {
        const int k = BatchListBox->ListIndex();
        if (k >= 0) {
            Properties::selectedBatch = k;
            ClickedRow = k;
            BatchListBox->Invalidate(true);
            if (PagePanel2->Value() != 0)
                PagePanel2->setValue(0);
            followSelection(k);
        } else {
            WindowCalls::populateSettingsListbox();
        }
    }
}

void MainWindow::removeSelectedRows()
{
    // A merge or disc-image job reads the whole list: nothing leaves it meanwhile.
    if (Properties::isMakeISOorMerging) {
        WindowCalls::hideSettingsWindow();
        return;
    }
    // Running jobs address their items by index: only rows after the last of them go.
    qint64 bound = -1;
    for (qint64 i = Properties::batchList.size() - 1; i >= 0; --i) {
        if (Properties::batchList.at(i)->IsConverting.load()) {
            bound = i;
            break;
        }
    }
    bool removed = false;
    for (int j = BatchListBox->ListCount() - 1; j >= 0; --j) {
        if (BatchListBox->Selected(j) && j > bound && j < Properties::batchList.size()) {
            Properties::batchList.removeAt(j);
            removed = true;
        }
    }
    // Closed after the removal, so the edits of a removed item go nowhere and
    // those of an item that stays are kept.
    if (WindowCalls::settingsWindowVisible())
        WindowCalls::closeSettingsWindow();
    else
        WindowCalls::hideSettingsWindow();
    if (!removed)
        return;
    // Indexes kept from before the change would now name other items.
    Properties::CopyPasteBuffer = -1;
    SourceDragRow = -1;
    Properties::selectedBatch = Properties::batchList.size() - 1;
    WindowCalls::populateBatchListbox();
    BatchListBox->Invalidate(true);
    if (!Properties::batchList.isEmpty()) {
        BatchListBox->SetListIndex(int(Properties::selectedBatch));
        // A close that kept the window open (its edits could not be written)
        // keeps it on its item.
        if (!WindowCalls::settingsWindowVisible())
            followSelection(Properties::selectedBatch);
    } else {
        WindowCalls::FadeAndChangePanel(1);
        ClickedRow = -1;
        Properties::selectedBatch = -1;
    }
    WindowCalls::populateSettingsListbox();
}

// ---------------------------------------------------------------- drag and drop

void MainWindow::BatchListBox_Open()
{
    BatchListBox->setAcceptDrops(true);
}

bool MainWindow::BatchListBox_DragEnter(const QMimeData *)
{
    overDropSquare = true;
    frontscreenCanvas1->Invalidate(true);
    BatchListBox->Invalidate(true);
    return false;
}

bool MainWindow::BatchListBox_DragOver(qint64 x, qint64 y, const QMimeData *)
{
    Intake::setDragRow(BatchListBox->RowFromXY(int(x), int(y)));
    return false;
}

void MainWindow::BatchListBox_DragExit(const QMimeData *)
{
    Intake::resetDragRow();
    overDropSquare = false;
    frontscreenCanvas1->Invalidate(true);
    BatchListBox->Invalidate(true);
}

void MainWindow::BatchListBox_DropObject(const QMimeData *drag)
{
    if (WindowCalls::carriesFile(drag) && Neighbours::ProccesDragItem)
        Neighbours::ProccesDragItem(drag);
}

bool MainWindow::BatchListBox_DragRow(qint64 row)
{
    if (BatchListBox->SelCount() > 1)
        return true;
    SourceDragRow = row;
    return false;
}

bool MainWindow::BatchListBox_DragReorderRows(qint64 newPosition, qint64)
{
    if (Functions::checkIfEncoding())
        return false;
    if (BatchListBox->SelCount() > 1)
        return true;
    const qint64 from = SourceDragRow;
    if (!validIndex(from) || !validIndex(newPosition))
        return false;
    const std::shared_ptr<batchObject> item = Properties::batchList.takeAt(from);
    Properties::batchList.insert(newPosition, item);
    SourceDragRow = -1;
    if (from != newPosition)
        Properties::CopyPasteBuffer = -1;
    BatchListBox->Invalidate(true);
    return false;
}

// ---------------------------------------------------------------- context menu

bool MainWindow::BatchListBox_ConstructContextualMenu(qint64 x, qint64 y)
{
    if (Properties::selectedBatch == -1 || ClickedRow == -1)
        return false;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("BatchListContextMenu"));
    menu.addAction(QStringLiteral("Remove"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Copy Settings"));
    menu.addAction(QStringLiteral("Paste Settings"));
    const QPoint at = m_content->mapToGlobal(QPoint(int(x) - 10, int(y) + 20));
    QAction *chosen = menu.exec(at);
    if (chosen)
        contextMenuAction(chosen->text());
    return false;
}

void MainWindow::contextMenuAction(const QString &entry)
{
    if (entry == QLatin1String("Remove")) {
        removeSelectedRows();
    } else if (entry == QLatin1String("Copy Settings")) {
        Properties::CopyPasteBuffer = Properties::selectedBatch;
    } else if (entry == QLatin1String("Paste Settings")) {
        if (BatchListBox->SelCount() == 0 || Properties::CopyPasteBuffer == -1)
            return;
        if (!validIndex(Properties::selectedBatch) || !validIndex(Properties::CopyPasteBuffer))
            return;
        if (Properties::batchList.at(Properties::selectedBatch)->IsConverting.load())
            return;
        Functions::cloneBatchList(Properties::CopyPasteBuffer, Properties::selectedBatch);
        BatchListBox->Invalidate(true);
        WindowCalls::populateSettingsListbox();
    }
}

// ---------------------------------------------------------------- summary popover

QString MainWindow::popoverText(qint64 index, int *widthChars, int *lineCount)
{
    if (!validIndex(index))
        return QString();
    const std::shared_ptr<batchObject> item = Properties::batchList.at(index);
    const QString eol = QStringLiteral("\n");
    QString text = QStringLiteral("Preset : ") + item->EncodePresetName + eol;
    text += QStringLiteral("Container/Format : ") + item->EncodeContainer + eol;
    int width = 0;
    if (!item->StatusVideoText.isEmpty()) {
        const QString video = item->StatusVideoText + QStringLiteral(" (q=") + QString::number(item->qValue.load())
                            + QStringLiteral(")  ");
        text += QStringLiteral("Video : ") + video + eol;
        width = int(video.size());
    }
    if (!item->StatusAudioText.isEmpty())
        text += item->StatusAudioText + eol;
    if (!item->StatusSubtitlesText.isEmpty())
        text += QStringLiteral("Subtitle : ") + item->StatusSubtitlesText + eol;
    if (!item->StatusFilterText.isEmpty())
        text += QStringLiteral("Filters : ") + item->StatusFilterText + eol;
    text += eol;
    const QString output = item->outputFile ? item->outputFile->nativePath() : QString();
    text += QStringLiteral("Output File : ") + output + eol;
    for (const QString &s : {item->StatusAudioText, item->StatusSubtitlesText, item->StatusFilterText, output})
        width = std::max(width, int(s.size()));
    if (widthChars)
        *widthChars = width;
    if (lineCount)
        *lineCount = int(text.count(QLatin1Char('\n')));
    return text;
}

void MainWindow::showPopups(qint64, qint64, qint64 rowSlot, qint64 index)
{
    if (popup && popup->isVisible()) {
        popup->close();
        popup = nullptr;
        return;
    }
    if (!validIndex(index))
        return;
    int chars = 0, lines = 0;
    const QString text = popoverText(index, &chars, &lines);
    if (popup) {
        popup->close();
        popup = nullptr;
    }
    PopupNSView = BatchListBox->viewport();
    popup = new SummaryPopover(this);
    PopupTextFieldMBS = popup->setSummary(text, 9 * chars, 17 * lines);
    const QPoint anchor(int(width() * 0.5 + 142), int(38 + 150 * rowSlot));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (popup)
        popup->showBelow(PopupNSView->mapToGlobal(anchor));
}
