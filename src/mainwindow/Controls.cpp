#include "mainwindow/Controls.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

DrawnCanvas::DrawnCanvas(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_Hover, false);
    setFocusPolicy(Qt::NoFocus);
}

void DrawnCanvas::paintEvent(QPaintEvent *)
{
    if (!Paint)
        return;
    QPainter p(this);
    Paint(p);
}

void DrawnCanvas::mousePressEvent(QMouseEvent *e)
{
    m_tracking = false;
    if (e->button() != Qt::LeftButton || !MouseDown) {
        QWidget::mousePressEvent(e);
        return;
    }
    const QPoint pos = e->position().toPoint();
    m_tracking = MouseDown(pos.x(), pos.y());
    if (m_tracking)
        e->accept();
    else
        e->ignore();
}

void DrawnCanvas::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_tracking) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    m_tracking = false;
    const QPoint pos = e->position().toPoint();
    if (MouseUp)
        MouseUp(pos.x(), pos.y());
}

void DrawnCanvas::enterEvent(QEnterEvent *)
{
    if (MouseEnter)
        MouseEnter();
}

void DrawnCanvas::leaveEvent(QEvent *)
{
    if (MouseExit)
        MouseExit();
}

PagePanel::PagePanel(int pageCount, QWidget *parent) : QStackedWidget(parent)
{
    for (int i = 0; i < pageCount; ++i)
        addWidget(new QWidget(this));
    setCurrentIndex(0);
    connect(this, &QStackedWidget::currentChanged, this, &PagePanel::Change);
}

void PagePanel::setValue(int page)
{
    if (page >= 0 && page < count())
        setCurrentIndex(page);
}

void DesignLayout::add(QWidget *w, QWidget *designParent, const QRect &windowRect, int locks)
{
    m_entries.push_back({w, designParent == m_root ? nullptr : designParent, windowRect, locks});
    apply(m_entries.back());
}

int DesignLayout::indexOf(const QWidget *w) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].w == w)
            return int(i);
    return -1;
}

QRect DesignLayout::rect(const QWidget *w) const
{
    if (!w || w == m_root)
        return m_rootRect;
    const int i = indexOf(w);
    return i < 0 ? QRect() : m_entries[size_t(i)].rect;
}

void DesignLayout::apply(const Entry &e)
{
    if (!e.w)
        return;
    const QRect parentRect = rect(e.parent);
    e.w->setGeometry(e.rect.translated(-parentRect.topLeft()));
}

void DesignLayout::setRect(QWidget *w, const QRect &windowRect)
{
    const int i = indexOf(w);
    if (i < 0)
        return;
    const QRect old = m_entries[size_t(i)].rect;
    m_entries[size_t(i)].rect = windowRect;
    apply(m_entries[size_t(i)]);
    // Children follow a control that changed size or place by their locks.
    for (size_t j = size_t(i) + 1; j < m_entries.size(); ++j) {
        Entry &c = m_entries[j];
        if (c.parent != w)
            continue;
        QRect r = c.rect;
        const int dl = windowRect.left() - old.left(), dr = windowRect.right() - old.right();
        const int dt = windowRect.top() - old.top(), db = windowRect.bottom() - old.bottom();
        if ((c.locks & LockLeft) && (c.locks & LockRight)) { r.setLeft(r.left() + dl); r.setRight(r.right() + dr); }
        else if (c.locks & LockRight) r.translate(dr, 0);
        else r.translate(dl, 0);
        if ((c.locks & LockTop) && (c.locks & LockBottom)) { r.setTop(r.top() + dt); r.setBottom(r.bottom() + db); }
        else if (c.locks & LockBottom) r.translate(0, db);
        else r.translate(0, dt);
        setRect(c.w, r);
    }
}

void DesignLayout::setLeft(QWidget *w, int x) { QRect r = rect(w); r.moveLeft(x); setRect(w, r); }
void DesignLayout::setTop(QWidget *w, int y) { QRect r = rect(w); r.moveTop(y); setRect(w, r); }
void DesignLayout::setWidth(QWidget *w, int width) { QRect r = rect(w); r.setWidth(width); setRect(w, r); }
void DesignLayout::setHeight(QWidget *w, int height) { QRect r = rect(w); r.setHeight(height); setRect(w, r); }

void DesignLayout::rootResized(const QSize &size)
{
    const QRect old = rect(nullptr);
    const QRect now(QPoint(0, 0), size);
    m_rootRect = now;
    const int dr = now.right() - old.right(), db = now.bottom() - old.bottom();
    for (Entry &c : m_entries) {
        if (c.parent)
            continue;
        QRect r = c.rect;
        if ((c.locks & LockLeft) && (c.locks & LockRight)) r.setRight(r.right() + dr);
        else if (c.locks & LockRight) r.translate(dr, 0);
        if ((c.locks & LockTop) && (c.locks & LockBottom)) r.setBottom(r.bottom() + db);
        else if (c.locks & LockBottom) r.translate(0, db);
        setRect(c.w, r);
    }
}
