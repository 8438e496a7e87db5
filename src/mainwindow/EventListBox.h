#pragma once
#include "app/ListBoxNSScroll.h"

#include <functional>

class QMimeData;
class QPainter;

// A list of blank, fixed-height rows drawn entirely by its owner. It raises the
// list events as handlers: cell paint for every row it shows (also the empty rows
// under the last one, for the background), mouse down then cell click for a press,
// key down then key up, pointer moves and exit, row drags, file drops and the
// contextual menu. Coordinates are the list's own (its visible area); cell events
// get cell coordinates. Rows are aligned to the top, so a row starts at a multiple
// of the row height.
class EventListBox : public ListBoxNSScroll
{
    Q_OBJECT
public:
    explicit EventListBox(QWidget *parent = nullptr);

    std::function<bool(QPainter &g, int row, int column, int cellWidth)> CellBackgroundPaint;
    std::function<bool(QPainter &g, int row, int column, int cellWidth)> CellTextPaint;
    std::function<bool(int x, int y)> MouseDown;
    std::function<bool(int row, int column, int x, int y)> CellClick;
    std::function<void(int x, int y)> MouseMove;
    std::function<void()> MouseExit;
    std::function<void()> DoubleClick;
    std::function<bool(const QString &key)> KeyDown;
    std::function<void(const QString &key)> KeyUp;
    std::function<bool(int row)> DragRow;                        // true: no drag
    std::function<bool(int newPosition, int parentRow)> DragReorderRows;
    std::function<bool(const QMimeData *drag)> DragEnter;
    std::function<bool(int x, int y, const QMimeData *drag)> DragOver;
    std::function<void(const QMimeData *drag)> DragExit;
    std::function<void(const QMimeData *drag)> DropObject;
    std::function<bool(int x, int y)> ConstructContextualMenu;
    bool dragReorderRows = false;

    // Row under a point of the list, -1 where there is none.
    int RowFromXY(int x, int y) const;
    void SetRowCount(int rows);   // blank rows, as many as asked
    bool Selected(int row) const;
    void SetSelected(int row, bool on);
    int ListIndex() const;        // first selected row, -1 none
    void SetListIndex(int row);   // select only this row (-1: none)
    int SelCount() const;
    int FirstVisibleRow() const;
    QPoint pointerPosition() const;  // the pointer in list coordinates
    Qt::MouseButton pressButton() const { return m_pressButton; }  // of the press being handled

    void Invalidate(bool erase = true);
    void InvalidateRect(const QRect &r);
    void InvalidateCell(int row, int column);

protected:
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dragLeaveEvent(QDragLeaveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    void paintCell(QPainter &p, int row, const QRect &cell) const;
    int m_pressRow = -1;
    QPoint m_pressPos;
    bool m_pressed = false;
    Qt::MouseButton m_pressButton = Qt::NoButton;
};
