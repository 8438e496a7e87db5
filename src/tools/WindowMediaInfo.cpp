#include "tools/WindowMediaInfo.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

WindowMediaInfo::WindowMediaInfo(QWidget *parent) : QWidget(parent, Qt::Window)
{
    resize(600, 700);
    MediaTextArea = new QPlainTextEdit(this);
    MediaTextArea->setReadOnly(true);
    MediaTextArea->setLineWrapMode(QPlainTextEdit::NoWrap);
    MediaTextArea->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MediaTextArea);
}
