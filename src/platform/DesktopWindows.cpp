#include "platform/DesktopWindows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QPointer<QWidget> g_main;

// Room allowed for the title bar the window manager adds.
constexpr int kTitleBar = 32;

bool belongsToMain(const QWidget *w)
{
    if (!w->isWindow() || w->parentWidget() || w == g_main.data())
        return false;
    // Menus, tooltips and splash screens are not windows of their own.
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
}

class WindowRules : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Show is sent before the native window is mapped, so the hint is in
        // place when the window manager first sees it.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (g_main && belongsToMain(w))
                prepare(w);
        }
        // A click on a control that cannot be edited takes the keyboard from the
        // window's field: Qt would leave it there, and what the user types next
        // would land in a field other than the one clicked.
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (!w->isEnabled())
                if (QWidget *focused = w->window()->focusWidget(); focused && focused->hasFocus())
                    focused->clearFocus();
        }
        return false;
    }

private:
    static void prepare(QWidget *w)
    {
        QWindow *handle = w->windowHandle();
        QWindow *mainHandle = g_main->windowHandle();
        if (handle && mainHandle) {
            if ((handle->flags() & Qt::WindowType_Mask) == Qt::Window)
                handle->setFlags((handle->flags() & ~Qt::WindowType_Mask) | Qt::Dialog);
            if (handle->transientParent() != mainHandle)
                handle->setTransientParent(mainHandle);
        }
        DesktopWindows::placeOnMainScreen(w);
    }
};

} // namespace

namespace DesktopWindows {

void install()
{
    static WindowRules *rules = nullptr;
    if (!rules && qApp) {
        rules = new WindowRules(qApp);
        qApp->installEventFilter(rules);
    }
}

void setMainWindow(QWidget *main)
{
    install();
    g_main = main;
}

QWidget *mainWindow() { return g_main.data(); }

void placeOnMainScreen(QWidget *w)
{
    QWidget *main = g_main.data();
    QScreen *screen = main ? main->screen() : w->screen();
    if (!screen)
        return;
    if (QWindow *handle = w->windowHandle(); handle && handle->screen() != screen)
        handle->setScreen(screen);

    QRect frame = w->frameGeometry();
    if (frame.height() == w->height())
        frame.setHeight(frame.height() + kTitleBar);
    if (!w->testAttribute(Qt::WA_Moved) && main && main->isVisible())
        frame.moveCenter(main->frameGeometry().center()); // no place of its own: over the main window
    const QRect free = screen->availableGeometry();
    const int right = qMax(free.left(), free.right() + 1 - frame.width());
    const int bottom = qMax(free.top(), free.bottom() + 1 - frame.height());
    const QPoint place(qBound(free.left(), frame.x(), right), qBound(free.top(), frame.y(), bottom));
    if (place != w->pos() || !w->testAttribute(Qt::WA_Moved))
        w->move(place);
}

} // namespace DesktopWindows
