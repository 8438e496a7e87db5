#pragma once
#include <QPointF>
#include <QSize>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <utility>

class ListBoxNSScroll;

// Keeps a list's scroll range equal to its content and turns a visible origin of
// that content into the list's scroll position. The list scrolls with the
// desktop's own scroll bars and gestures, so the wrapper holds no view of its own.
class XScrollView
{
public:
    explicit XScrollView(ListBoxNSScroll *list) : scrolledControl(list) {}
    void SetDocumentSize(qint64 width, qint64 height) { mDocumentSize = {width, height}; }
    QSize documentSize() const { return QSize(int(mDocumentSize.first), int(mDocumentSize.second)); }
    // First visible row = origin y / RowHeight, horizontal offset = origin x, truncated.
    void DoBoundsChanged(QPointF origin);

private:
    ListBoxNSScroll *scrolledControl;
    std::pair<qint64, qint64> mDocumentSize{0, 0};
};

// Multi-column list of the main window (batch list, settings list). Rows are of one
// height; Open is raised once when it first shows, Change on every change of the
// selection, each after the document size has been brought up to date.
class ListBoxNSScroll : public QTreeWidget
{
    Q_OBJECT
public:
    // What a cell is: shown text, or text the user edits in place.
    enum CellType { TypeDefault = 0, TypeEditable = 3 };

    explicit ListBoxNSScroll(QWidget *parent = nullptr);
    ~ListBoxNSScroll() override;

    void doRefresh();  // call after adding or removing rows

    int ListCount() const { return topLevelItemCount(); }
    int ColumnCount() const { return columnCount(); }
    int RowHeight() const;
    void setRowHeight(int height);
    int HeaderHeight() const;
    int ScrollPosition() const;
    void setScrollPosition(int firstVisibleRow);
    int ScrollPositionX() const;
    void setScrollPositionX(int pixels);

    // The content size: the wider of the list and its columns, one spare row, and
    // the header at opening only.
    QSize contentSize(bool withHeader) const;
    XScrollView *scrollView() const { return myScrollView.get(); }
    void open();  // runs once, at the first show; windows may call it earlier

    // Cells are TypeDefault until set; an editable cell opens its editor on a
    // double click, Return, or EditCell.
    void setCellType(int row, int column, CellType type);
    CellType cellType(int row, int column) const;
    void EditCell(int row, int column);

    // Drawing hooks of every cell, with the painter's origin at the cell's top
    // left and drawing clipped to the cell. Each returns true when it did all
    // the drawing; otherwise the default background or text is drawn, the
    // text with the pen the hook left (so a hook may only change the colour).
    // The text hook gets where the text starts: x from the cell's left, y the
    // baseline.
    std::function<bool(QPainter &g, int row, int column)> cellBackgroundPaint;
    std::function<bool(QPainter &g, int row, int column, int x, int y)> cellTextPaint;

signals:
    void Open();
    void Change();

protected:
    void showEvent(QShowEvent *e) override;

private:
    std::unique_ptr<XScrollView> myScrollView;
    int mRowHeight = 0;
};
