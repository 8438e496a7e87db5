#include "app/ListBoxNSScroll.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

// Per-cell type, kept on the item so that it moves with its row.
constexpr int kCellTypeRole = Qt::UserRole + 0x4C42;

// Gives every row the list's fixed height when one is set, hands each cell's
// drawing to the list's hooks and edits only the editable cells.
class CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(ListBoxNSScroll *list) : QStyledItemDelegate(list), m_list(list) {}
    int height = 0;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        if (height > 0)
            s.setHeight(height);
        return s;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!m_list->cellBackgroundPaint && !m_list->cellTextPaint) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        const QRect cell = opt.rect;
        const QString text = opt.text;

        painter->save();
        painter->translate(cell.topLeft());
        painter->setClipRect(QRect(QPoint(0, 0), cell.size()));
        const bool backgroundDone = m_list->cellBackgroundPaint &&
                                    m_list->cellBackgroundPaint(*painter, index.row(), index.column());
        painter->restore();
        if (!backgroundDone) {
            QStyleOptionViewItem bare = opt;
            bare.text.clear();
            style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);
        }

        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        const bool selected = opt.state & QStyle::State_Selected;
        painter->save();
        painter->translate(cell.topLeft());
        painter->setClipRect(QRect(QPoint(0, 0), cell.size()));
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect local = textRect.translated(-cell.topLeft());
        const int baseline = local.top() + (local.height() + opt.fontMetrics.ascent() - opt.fontMetrics.descent()) / 2;
        const bool textDone = m_list->cellTextPaint &&
                              m_list->cellTextPaint(*painter, index.row(), index.column(), local.left(), baseline);
        if (!textDone) {
            const QString shown = opt.fontMetrics.elidedText(text, opt.textElideMode, local.width());
            painter->drawText(local, int(opt.displayAlignment), shown);
        }
        painter->restore();
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        if (index.data(kCellTypeRole).toInt() != ListBoxNSScroll::TypeEditable)
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

private:
    ListBoxNSScroll *m_list;
};

} // namespace

void XScrollView::DoBoundsChanged(QPointF origin)
{
    const int rowHeight = scrolledControl->RowHeight();
    if (rowHeight > 0)
        scrolledControl->setScrollPosition(int(std::trunc(origin.y() / rowHeight)));
    scrolledControl->setScrollPositionX(int(std::trunc(origin.x())));
}

ListBoxNSScroll::ListBoxNSScroll(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new CellDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (myScrollView) {
            const QSize s = contentSize(false);
            myScrollView->SetDocumentSize(s.width(), s.height());
        }
        emit Change();
    });
}

ListBoxNSScroll::~ListBoxNSScroll() = default;

int ListBoxNSScroll::RowHeight() const
{
    if (mRowHeight > 0)
        return mRowHeight;
    const int h = topLevelItemCount() > 0 ? rowHeight(model()->index(0, 0)) : 0;
    return h > 0 ? h : fontMetrics().height() + 4;
}

void ListBoxNSScroll::setRowHeight(int height)
{
    mRowHeight = height;
    static_cast<CellDelegate *>(itemDelegate())->height = height;
    doItemsLayout();
}

int ListBoxNSScroll::HeaderHeight() const
{
    return header()->isHidden() ? 0 : header()->height();
}

int ListBoxNSScroll::ScrollPosition() const { return verticalScrollBar()->value(); }
void ListBoxNSScroll::setScrollPosition(int firstVisibleRow) { verticalScrollBar()->setValue(firstVisibleRow); }
int ListBoxNSScroll::ScrollPositionX() const { return horizontalScrollBar()->value(); }
void ListBoxNSScroll::setScrollPositionX(int pixels) { horizontalScrollBar()->setValue(pixels); }

QSize ListBoxNSScroll::contentSize(bool withHeader) const
{
    qint64 columns = 0;
    for (int i = 0; i < columnCount(); ++i)
        columns += header()->sectionSize(i);
    const qint64 w = std::max<qint64>(width(), columns);
    const qint64 h = qint64(ListCount() + 1) * RowHeight() + (withHeader ? HeaderHeight() : 0);
    return QSize(int(w), int(h));
}

void ListBoxNSScroll::doRefresh()
{
    if (!myScrollView)
        return;
    const QSize s = contentSize(false);
    myScrollView->SetDocumentSize(s.width(), s.height());
}

void ListBoxNSScroll::open()
{
    if (myScrollView)
        return;
    myScrollView = std::make_unique<XScrollView>(this);
    const QSize s = contentSize(true);
    myScrollView->SetDocumentSize(s.width(), s.height());
    emit Open();
}

void ListBoxNSScroll::showEvent(QShowEvent *e)
{
    QTreeWidget::showEvent(e);
    open();
}

void ListBoxNSScroll::setCellType(int row, int column, CellType type)
{
    QTreeWidgetItem *item = topLevelItem(row);
    if (!item || column < 0 || column >= columnCount())
        return;
    item->setData(column, kCellTypeRole, int(type));
    // The view asks the row whether it is editable; the delegate then refuses
    // the row's other cells.
    bool anyEditable = false;
    for (int c = 0; c < columnCount(); ++c)
        anyEditable |= item->data(c, kCellTypeRole).toInt() == TypeEditable;
    item->setFlags(anyEditable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
}

ListBoxNSScroll::CellType ListBoxNSScroll::cellType(int row, int column) const
{
    const QTreeWidgetItem *item = topLevelItem(row);
    return item && item->data(column, kCellTypeRole).toInt() == TypeEditable ? TypeEditable : TypeDefault;
}

void ListBoxNSScroll::EditCell(int row, int column)
{
    QTreeWidgetItem *item = topLevelItem(row);
    if (item && cellType(row, column) == TypeEditable)
        editItem(item, column);
}
