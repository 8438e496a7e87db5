#include "tools/WindowEditMetadata.h"

#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "text/Translations.h"
#include "tools/WindowKeys.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QTextStream>
#include <QVBoxLayout>

namespace {
QPointer<WindowEditMetadata> s_editor;
}

WindowEditMetadata *WindowEditMetadata::instance()
{
    if (!s_editor) {
        s_editor = new WindowEditMetadata();
        s_editor->show();
    }
    return s_editor;
}

bool WindowEditMetadata::exists() { return !s_editor.isNull(); }

WindowEditMetadata *WindowEditMetadata::openFor(const std::shared_ptr<batchObject> &item)
{
    WindowEditMetadata *w = instance();
    w->m_item = item;
    w->m_file = item && item->sourcePath ? EncodeFunctions::chapterMetadataFile(item->sourcePath) : FileRef();
    w->load();
    w->show();
    w->raise();
    return w;
}

WindowEditMetadata::WindowEditMetadata() : QWidget(nullptr, Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(QStringLiteral("Metadata File Editor"));
    resize(798, 576);
    setMinimumSize(400, 150);
    setStyleSheet(QStringLiteral("WindowEditMetadata { background: #1e1e1e; }"
                                 "QPlainTextEdit { background: transparent; color: #FFFFFF; border: none; }"));
    TextArea1 = new QPlainTextEdit(this);
    TextArea1->setTabChangesFocus(true);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont f = TextArea1->font();
    f.setPointSize(14);
    TextArea1->setFont(f);
    PushButton1 = new QPushButton(Translations::ButtonSave(), this);
    PushButton1->setFixedSize(111, 20);
    PushButton2 = new QPushButton(QStringLiteral("Reset from Source"), this);
    PushButton2->setFixedSize(158, 20);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PushButton2);
    buttons->addWidget(PushButton1);
    buttons->setContentsMargins(0, 0, 20, 7);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TextArea1);
    layout->addLayout(buttons);
    closeOnCommandW(this);
    connect(PushButton1, &QPushButton::clicked, this, &WindowEditMetadata::save);
    connect(PushButton2, &QPushButton::clicked, this, &WindowEditMetadata::resetFromSource);
}

bool WindowEditMetadata::load()
{
    TextArea1->clear();
    if (!m_file)
        return false;
    QFile file(m_file->nativePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    QString text;
    while (!in.atEnd())
        text += in.readLine() + QStringLiteral("\r\n");
    TextArea1->setPlainText(text);
    return true;
}

bool WindowEditMetadata::save()
{
    QSaveFile file(m_file ? m_file->nativePath() : QString());
    const bool ok = m_file && file.open(QIODevice::WriteOnly)
                    && file.write((TextArea1->toPlainText() + u'\n').toUtf8()) >= 0 && file.commit();
    if (!ok)
        EncodeFunctions::showAlert(QStringLiteral("The chapter file could not be saved."));
    return ok;
}

bool WindowEditMetadata::resetFromSource()
{
    const std::shared_ptr<batchObject> item = m_item.lock();
    const FileRef ffmpeg = Properties::FFmpegPath.get();
    bool ok = false;
    if (item && item->sourcePath && ffmpeg && m_file) {
        // Without the old file and with no terminal to ask, ffmpeg never waits on "Overwrite? [y/N]".
        QFile::remove(m_file->nativePath());
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.setStandardInputFile(QProcess::nullDevice());
        run.start(ffmpeg->nativePath(), {QStringLiteral("-nostdin"), QStringLiteral("-i"), item->sourcePath->nativePath(),
                                         QStringLiteral("-f"), QStringLiteral("ffmetadata"), m_file->nativePath()});
        ok = run.waitForFinished(kExtractTimeoutMs) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
        if (run.state() != QProcess::NotRunning) {
            run.kill();
            run.waitForFinished();
        }
    }
    ok = load() && ok;
    if (!ok)
        EncodeFunctions::showAlert(QStringLiteral("The chapters could not be read from the source again."));
    return ok;
}
