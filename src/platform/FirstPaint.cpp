#include "platform/FirstPaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

// Watches the window's own paint events; the work is queued behind the paint,
// so it runs once the whole frame is drawn.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget *window, std::function<void()> work, int latestMs)
        : QObject(window), m_work(std::move(work))
    {
        window->installEventFilter(this);
        QTimer::singleShot(latestMs, this, [this] { fire(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && watched == parent())
            QTimer::singleShot(0, this, [this] { fire(); });
        return false;
    }

private:
    void fire()
    {
        if (!m_work)
            return;
        parent()->removeEventFilter(this);
        const std::function<void()> work = std::move(m_work);
        m_work = nullptr;
        deleteLater();
        work();
    }

    std::function<void()> m_work;
};

} // namespace

void afterFirstPaint(QWidget *window, std::function<void()> work, int latestMs)
{
    if (!window) {
        QTimer::singleShot(0, std::move(work));
        return;
    }
    new PaintWatch(window, std::move(work), latestMs);
}
