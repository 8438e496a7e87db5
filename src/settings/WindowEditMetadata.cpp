#include "settings/WindowEditMetadata.h"

#include "command/ChapterFile.h"
#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "text/Translations.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>

namespace {
QPointer<WindowEditMetadata> s_window;
}

WindowEditMetadata *WindowEditMetadata::instance()
{
    if (!s_window) {
        s_window = new WindowEditMetadata;
        s_window->show();
    }
    return s_window;
}

bool WindowEditMetadata::exists() { return !s_window.isNull(); }

WindowEditMetadata::WindowEditMetadata(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint),
      m_text(new QPlainTextEdit(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Metadata File Editor"));
    resize(798, 576);
    setMinimumSize(400, 150);
    setStyleSheet(QStringLiteral("WindowEditMetadata { background: #1e1e1e; }"
                                 "QPlainTextEdit { background: transparent; color: #FFFFFF; border: none;"
                                 " selection-background-color: #3a5a8a; }"));
    m_text->setObjectName(QStringLiteral("TextArea1"));
    QFont font = m_text->font();
    font.setPointSize(14);
    m_text->setFont(font);
    m_text->setTabChangesFocus(true);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const auto button = [this](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    PushButton1 = button(QStringLiteral("PushButton1"), Translations::ButtonSave());
    PushButton2 = button(QStringLiteral("PushButton2"), QStringLiteral("Reset from Source"));
    connect(PushButton1, &QPushButton::clicked, this, [this] { save(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { extractAgain(); });
}

void WindowEditMetadata::resizeEvent(QResizeEvent *)
{
    const int w = width(), h = height();
    m_text->setGeometry(0, 0, w, h - 39);
    PushButton1->setGeometry(w - 131, h - 27, 111, 20);
    PushButton2->setGeometry(w - 301, h - 27, 158, 20);
}

void WindowEditMetadata::enterEvent(QEnterEvent *event)
{
    activateWindow();
    QWidget::enterEvent(event);
}

void WindowEditMetadata::open(const std::shared_ptr<batchObject> &item)
{
    m_item = item;
    m_file = item ? EncodeFunctions::chapterMetadataFile(*item) : FileRef();
    reload();
    show();
    raise();
}

std::shared_ptr<batchObject> WindowEditMetadata::boundItem() const
{
    std::shared_ptr<batchObject> item = m_item.lock();
    if (!item || !m_file || !Properties::batchList.contains(item)) {
        EncodeFunctions::showAlert(
            QStringLiteral("The batch item of this chapter file is no longer in the batch list."));
        return nullptr;
    }
    return item;
}

void WindowEditMetadata::reload()
{
    m_text->clear();
    QFile f(m_file ? m_file->nativePath() : QString());
    if (!f.open(QIODevice::ReadOnly))
        return;
    QString text;
    for (const QString &line : ChapterFile::textLines(QString::fromUtf8(f.readAll())))
        text += line + QStringLiteral("\r\n");
    m_text->setPlainText(text);
}

bool WindowEditMetadata::save()
{
    if (!boundItem())
        return false;
    QSaveFile f(m_file->nativePath());
    const QByteArray bytes = (m_text->toPlainText() + u'\n').toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        EncodeFunctions::showAlert(QStringLiteral("The chapter file \"%1\" could not be written: %2")
                                       .arg(m_file->nativePath(), f.errorString()));
        return false;
    }
    return true;
}

bool WindowEditMetadata::extractAgain()
{
    const std::shared_ptr<batchObject> item = boundItem();
    if (!item)
        return false;
    const FileRef ffmpeg = Properties::FFmpegPath.get();
    const FileRef source = item->sourcePath;
    // A file left from before would otherwise be shown as if ffmpeg had written it.
    QFile::remove(m_file->nativePath());
    const bool ok = ffmpeg && source
                    && ChapterFile::extract(ffmpeg->nativePath(), source->nativePath(), m_file->nativePath());
    reload();
    if (!ok)
        EncodeFunctions::showAlert(
            QStringLiteral("The chapters could not be extracted again from \"%1\".")
                .arg(source ? source->nativePath() : QStringLiteral("(no source)")));
    return ok;
}
