#include "tools/WindowFFMPGLineEdit.h"

#include "engine/JobStarters.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/ShellPath.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

WindowFFMPGLineEdit::WindowFFMPGLineEdit(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("FFmpeg Command Line"));
    resize(746, 316);
    setMinimumSize(400, 150);
    setStyleSheet(QStringLiteral("WindowFFMPGLineEdit { background: #1e1e1e; }"
                                 "QPlainTextEdit { background: transparent; color: #FFFFFF; border: none; }"
                                 "QLabel { color: #FF8080; }"));
    FFmpegCommandLineText = new QPlainTextEdit(this);
    FFmpegCommandLineText->setTabChangesFocus(true);
    FFmpegCommandLineText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FFmpegCommandLineText->installEventFilter(this);
    const auto button = [this](const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    PushButton1 = button(QStringLiteral("Cancel"));
    PushButton4 = button(QStringLiteral("Revert"));
    PushButton4->hide();
    PushButton5 = button(QStringLiteral("Run"));
    refusal = new QLabel(this);
    connect(PushButton1, &QPushButton::clicked, this, &WindowFFMPGLineEdit::cancel);
    connect(PushButton4, &QPushButton::clicked, this, [this] {
        if (const auto item = m_item.lock())
            FFmpegCommandLineText->setPlainText(item->encode_FFmpegCommandLine.get());
    });
    connect(PushButton5, &QPushButton::clicked, this, &WindowFFMPGLineEdit::run);
}

bool WindowFFMPGLineEdit::load(qint64 index)
{
    if (index < 0 || index >= Properties::batchList.size())
        return false;
    m_item = Properties::batchList.at(index);
    batchnumber = index;
    FFmpegCommandLineText->setPlainText(Properties::batchList.at(index)->encode_FFmpegCommandLine.get());
    return true;
}

QString WindowFFMPGLineEdit::refusalOf(const QString &text)
{
    // The arguments are one line; a line end would be taken as a word break
    // the user never meant, or cut the command.
    if (text.contains(u'\n') || text.contains(u'\r'))
        return QStringLiteral("The command line holds a line break.");
    const CommandWords words = splitCommandWords(text);
    return words.ok ? QString() : words.error;
}

void WindowFFMPGLineEdit::run()
{
    const QString text = FFmpegCommandLineText->toPlainText();
    const QString why = refusalOf(text);
    if (!why.isEmpty()) {
        refusal->setText(why);
        return;
    }
    if (const auto item = m_item.lock())
        item->encode_FFmpegCommandLine.set(text);
    accept();
}

void WindowFFMPGLineEdit::cancel()
{
    Properties::abortFFmpegEdit = true;
    Hooks::call(JobStarters::hooks().enableToolbarItems);
    reject();
}

bool WindowFFMPGLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FFmpegCommandLineText && event->type() == QEvent::KeyPress && PushButton4->isHidden())
        PushButton4->show();
    return QDialog::eventFilter(watched, event);
}

void WindowFFMPGLineEdit::resizeEvent(QResizeEvent *)
{
    const int w = width(), h = height();
    FFmpegCommandLineText->setGeometry(0, 4, w, h - 35);
    PushButton1->setGeometry(21, h - 34, 80, 22);
    refusal->setGeometry(110, h - 34, w - 340, 22);
    PushButton4->setGeometry(w - 198, h - 34, 80, 22);
    PushButton5->setGeometry(w - 106, h - 34, 80, 22);
}
