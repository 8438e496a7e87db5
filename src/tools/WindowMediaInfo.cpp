#include "tools/WindowMediaInfo.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

QPoint WindowMediaInfo::staggered(QPoint first, int n)
{
    // Ten steps down and to the right, then back to the start.
    const int step = n % 10;
    return first + QPoint(22 * step, 22 * step);
}

WindowMediaInfo::WindowMediaInfo(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    static int opened = 0;
    setWindowTitle(QStringLiteral("Info"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("WindowMediaInfo { background: #1e1e1e; }"
                                 "QPlainTextEdit { background: transparent; color: #FFFFFF; border: none; }"));
    resize(574, 458);
    setMinimumSize(64, 64);
    MediaTextArea = new QPlainTextEdit(this);
    MediaTextArea->setReadOnly(true);
    MediaTextArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MediaTextArea->setTabChangesFocus(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MediaTextArea);
    QPoint first(60, 60);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        first += screen->availableGeometry().topLeft();
    move(staggered(first, opened++));
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_quitting = true; });
}

void WindowMediaInfo::closeEvent(QCloseEvent *event)
{
    if (m_quitting)
        return event->accept();
    hide();
    event->ignore();
}
