#pragma once
#include <QPointer>
#include <QRect>
#include <QStackedWidget>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

// A control that draws itself through its Paint handler and reports the mouse.
// Transparent unless made opaque: its parent shows where it draws nothing.
class DrawnCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit DrawnCanvas(QWidget *parent = nullptr);

    std::function<void(QPainter &g)> Paint;
    std::function<bool(int x, int y)> MouseDown;  // true: the release is reported too
    std::function<void(int x, int y)> MouseUp;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

    // Invalidate the whole control; erasing is the toolkit's own business.
    void Invalidate(bool erase = true) { Q_UNUSED(erase); update(); }

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    bool m_tracking = false;
};

// Shows one of its pages; the controls on the other pages are hidden with them.
class PagePanel : public QStackedWidget
{
    Q_OBJECT
public:
    PagePanel(int pageCount, QWidget *parent = nullptr);

    int Value() const { return currentIndex(); }
    void setValue(int page);
    int PanelCount() const { return count(); }
    QWidget *page(int index) const { return widget(index); }

signals:
    void Change();
};

// Lock bits: the edges that keep their distance to the same edge of the parent.
enum Lock { LockLeft = 1, LockTop = 2, LockRight = 4, LockBottom = 8 };

// Places controls by rectangles in window coordinates (for nested controls too)
// and moves them with their parent's edges by their locks when a parent changes.
class DesignLayout
{
public:
    explicit DesignLayout(QWidget *root) : m_root(root), m_rootRect(QPoint(0, 0), root->size()) {}

    // designParent: the control whose rectangle the locks follow (null: the window).
    void add(QWidget *w, QWidget *designParent, const QRect &windowRect, int locks);

    QRect rect(const QWidget *w) const;  // window coordinates; the window's own rect for the root
    void setRect(QWidget *w, const QRect &windowRect);
    void setLeft(QWidget *w, int x);
    void setTop(QWidget *w, int y);
    void setWidth(QWidget *w, int width);
    void setHeight(QWidget *w, int height);

    // The window's content now has this size: every control follows its locks.
    void rootResized(const QSize &size);

private:
    struct Entry
    {
        QPointer<QWidget> w;
        QWidget *parent;
        QRect rect;
        int locks;
    };
    int indexOf(const QWidget *w) const;
    void apply(const Entry &e);
    QWidget *m_root;
    QRect m_rootRect;
    std::vector<Entry> m_entries;
};
