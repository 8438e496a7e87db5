#include "tools/TerminalWindow.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

TerminalWindow::TerminalWindow(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Terminal FFmpeg Output"));
    resize(600, 410);
    setMinimumSize(400, 200);
    TerminalScreen = new QPlainTextEdit(this);
    TerminalScreen->setObjectName(QStringLiteral("TerminalScreen"));
    TerminalScreen->setReadOnly(true);
    TerminalScreen->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 11);
    layout->addWidget(TerminalScreen);
    setVisible(false);
}

void TerminalWindow::setText(const QString &text)
{
    TerminalScreen->setPlainText(text);
    TerminalScreen->verticalScrollBar()->setValue(TerminalScreen->verticalScrollBar()->maximum());
}

void TerminalWindow::closeEvent(QCloseEvent *event)
{
    hide();
    event->ignore();
}
