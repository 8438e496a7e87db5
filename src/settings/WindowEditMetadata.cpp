#include "settings/WindowEditMetadata.h"

#include "command/ChapterFile.h"
#include "command/EncodeFunctions.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

WindowEditMetadata *WindowEditMetadata::instance()
{
    static QPointer<WindowEditMetadata> window;
    if (!window)
        window = new WindowEditMetadata;
    return window;
}

WindowEditMetadata::WindowEditMetadata(QWidget *parent) : QWidget(parent, Qt::Tool), m_text(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Edit Chapters Metadata"));
    resize(520, 420);
    auto *save = new QPushButton(QStringLiteral("Save"), this);
    auto *extract = new QPushButton(QStringLiteral("Extract again"), this);
    connect(save, &QPushButton::clicked, this, [this] { this->save(); });
    connect(extract, &QPushButton::clicked, this, [this] { extractAgain(); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(extract);
    buttons->addStretch();
    buttons->addWidget(save);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
}

void WindowEditMetadata::open(const FileRef &file, const FileRef &source, const QString &ffmpeg)
{
    m_file = file;
    m_source = source;
    m_ffmpeg = ffmpeg;
    reload();
    show();
    raise();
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
    if (!m_file)
        return false;
    QSaveFile f(m_file->nativePath());
    const QByteArray bytes = m_text->toPlainText().toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        EncodeFunctions::showAlert(QStringLiteral("The chapter file \"%1\" could not be written: %2")
                                       .arg(m_file->nativePath(), f.errorString()));
        return false;
    }
    return true;
}

bool WindowEditMetadata::extractAgain()
{
    if (!m_file || !m_source)
        return false;
    const bool ok = ChapterFile::extract(m_ffmpeg, m_source->nativePath(), m_file->nativePath());
    reload();
    return ok;
}
