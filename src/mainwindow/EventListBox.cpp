#include "mainwindow/EventListBox.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

namespace {
const QString kRowMime = QStringLiteral("application/x-morvane-listrow");

QString keyText(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Return:
    case Qt::Key_Enter: return QString(QChar(13));
    default: return e->text();
    }
}
} // namespace

EventListBox::EventListBox(QWidget *parent) : ListBoxNSScroll(parent)
{
    setHeaderHidden(true);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragEnabled(false);  // row drags are started here, not by the view
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setAllColumnsShowFocus(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row, empty ones included, paints its own background; repaints asked of
    // the list itself then reach the rows too.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
}

int EventListBox::RowFromXY(int x, int y) const
{
    const QModelIndex idx = indexAt(QPoint(x, y));
    return idx.isValid() ? indexOfTopLevelItem(itemFromIndex(idx)) : -1;
}

void EventListBox::SetRowCount(int rows)
{
    const int have = topLevelItemCount();
    if (rows < have) {
        if (rows == 0) {
            clear();
        } else {
            for (int i = have - 1; i >= rows; --i)
                delete takeTopLevelItem(i);
        }
    } else if (rows > have) {
        QList<QTreeWidgetItem *> items;
        items.reserve(rows - have);
        for (int i = have; i < rows; ++i)
            items.append(new QTreeWidgetItem());
        addTopLevelItems(items);
    }
    doRefresh();
}

bool EventListBox::Selected(int row) const
{
    const QTreeWidgetItem *item = topLevelItem(row);
    return item && item->isSelected();
}

void EventListBox::SetSelected(int row, bool on)
{
    if (QTreeWidgetItem *item = topLevelItem(row))
        item->setSelected(on);
}

int EventListBox::ListIndex() const
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->isSelected())
            return i;
    return -1;
}

void EventListBox::SetListIndex(int row)
{
    clearSelection();
    if (QTreeWidgetItem *item = topLevelItem(row)) {
        item->setSelected(true);
        setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    }
}

int EventListBox::SelCount() const { return int(selectedItems().size()); }

int EventListBox::FirstVisibleRow() const { return verticalScrollBar()->value(); }

QPoint EventListBox::pointerPosition() const { return viewport()->mapFromGlobal(QCursor::pos()); }

void EventListBox::Invalidate(bool) { viewport()->update(); }

void EventListBox::InvalidateRect(const QRect &r) { viewport()->update(r); }

void EventListBox::InvalidateCell(int row, int)
{
    if (QTreeWidgetItem *item = topLevelItem(row))
        viewport()->update(visualItemRect(item));
}

void EventListBox::paintCell(QPainter &p, int row, const QRect &cell) const
{
    p.save();
    p.setClipRect(cell);
    p.translate(cell.topLeft());
    if (CellBackgroundPaint) {
        p.save();
        CellBackgroundPaint(p, row, 0, cell.width());
        p.restore();
    }
    if (row < topLevelItemCount() && CellTextPaint) {
        p.save();
        CellTextPaint(p, row, 0, cell.width());
        p.restore();
    }
    p.restore();
}

void EventListBox::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int row = index.row();
    QRect cell = option.rect;
    cell.setLeft(0);
    cell.setWidth(viewport()->width());
    paintCell(*painter, row, cell);
}

void EventListBox::paintEvent(QPaintEvent *e)
{
    ListBoxNSScroll::paintEvent(e);
    // The rows under the last one are drawn too, for the list's background.
    const int h = RowHeight();
    if (h <= 0)
        return;
    QPainter p(viewport());
    const int rows = topLevelItemCount();
    const int first = std::max(rows, FirstVisibleRow());
    for (int row = first;; ++row) {
        const int y = (row - FirstVisibleRow()) * h;
        if (y >= viewport()->height())
            break;
        const QRect cell(0, y, viewport()->width(), h);
        if (e->region().intersects(cell))
            paintCell(p, row, cell);
    }
}

void EventListBox::mousePressEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    m_pressed = e->button() == Qt::LeftButton;
    m_pressButton = e->button();
    m_pressPos = pos;
    m_pressRow = RowFromXY(pos.x(), pos.y());
    if (MouseDown && MouseDown(pos.x(), pos.y()))
        return;
    if (e->button() == Qt::LeftButton && m_pressRow >= 0 && CellClick) {
        const QRect cell = visualItemRect(topLevelItem(m_pressRow));
        if (CellClick(m_pressRow, 0, pos.x() - cell.left(), pos.y() - cell.top()))
            return;
    }
    if (m_pressRow < 0)
        return;  // presses below the rows leave the selection alone
    ListBoxNSScroll::mousePressEvent(e);
}

void EventListBox::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    if (m_pressed && (e->buttons() & Qt::LeftButton) && dragReorderRows && m_pressRow >= 0
        && (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        m_pressed = false;
        if (DragRow && DragRow(m_pressRow))
            return;
        auto *drag = new QDrag(this);
        auto *mime = new QMimeData;
        mime->setData(kRowMime, QByteArray::number(m_pressRow));
        drag->setMimeData(mime);
        drag->exec(Qt::MoveAction);
        return;
    }
    if (MouseMove)
        MouseMove(pos.x(), pos.y());
    if (!(e->buttons() & Qt::LeftButton))
        return;
    ListBoxNSScroll::mouseMoveEvent(e);
}

void EventListBox::mouseReleaseEvent(QMouseEvent *e)
{
    m_pressed = false;
    ListBoxNSScroll::mouseReleaseEvent(e);
}

void EventListBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    // A second press is a press like the first; DoubleClick follows it.
    mousePressEvent(e);
    if (DoubleClick)
        DoubleClick();
}

void EventListBox::leaveEvent(QEvent *e)
{
    ListBoxNSScroll::leaveEvent(e);
    if (MouseExit)
        MouseExit();
}

void EventListBox::keyPressEvent(QKeyEvent *e)
{
    if (KeyDown && KeyDown(keyText(e)))
        return;
    ListBoxNSScroll::keyPressEvent(e);
}

void EventListBox::keyReleaseEvent(QKeyEvent *e)
{
    if (e->isAutoRepeat())
        return;
    ListBoxNSScroll::keyReleaseEvent(e);
    if (KeyUp)
        KeyUp(keyText(e));
}

void EventListBox::contextMenuEvent(QContextMenuEvent *e)
{
    const QPoint pos = viewport()->mapFromGlobal(e->globalPos());
    if (ConstructContextualMenu)
        ConstructContextualMenu(pos.x(), pos.y());
    e->accept();
}

void EventListBox::dragEnterEvent(QDragEnterEvent *e)
{
    if (e->source() == this && e->mimeData()->hasFormat(kRowMime)) {
        e->acceptProposedAction();
        return;
    }
    if (DragEnter && DragEnter(e->mimeData())) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
}

void EventListBox::dragMoveEvent(QDragMoveEvent *e)
{
    if (e->source() == this && e->mimeData()->hasFormat(kRowMime)) {
        e->acceptProposedAction();
        return;
    }
    const QPoint pos = e->position().toPoint();
    if (DragOver && DragOver(pos.x(), pos.y(), e->mimeData())) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
}

void EventListBox::dragLeaveEvent(QDragLeaveEvent *e)
{
    if (DragExit)
        DragExit(nullptr);
    e->accept();
}

void EventListBox::dropEvent(QDropEvent *e)
{
    if (e->source() == this && e->mimeData()->hasFormat(kRowMime)) {
        const QPoint pos = e->position().toPoint();
        int target = RowFromXY(pos.x(), pos.y());
        if (target < 0)
            target = topLevelItemCount() - 1;
        if (DragReorderRows)
            DragReorderRows(target, -1);
        e->acceptProposedAction();
        viewport()->update();
        return;
    }
    if (DropObject)
        DropObject(e->mimeData());
    e->acceptProposedAction();
}
