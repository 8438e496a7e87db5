#include "app/ListBoxNSScroll.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

// Gives every row the list's fixed height when one is set.
class RowHeightDelegate : public QStyledItemDelegate
{
public:
    explicit RowHeightDelegate(QObject *parent) : QStyledItemDelegate(parent) {}
    int height = 0;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        if (height > 0)
            s.setHeight(height);
        return s;
    }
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
    setItemDelegate(new RowHeightDelegate(this));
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
    static_cast<RowHeightDelegate *>(itemDelegate())->height = height;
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
