#pragma once
#include "platform/FolderItem.h"

#include <QWidget>

class QPlainTextEdit;

// The chapter-text editor: the item's chapter file as text, saved back whole
// or extracted again from the source by ffmpeg. A floating window made on
// first use.
class WindowEditMetadata : public QWidget
{
    Q_OBJECT
public:
    static WindowEditMetadata *instance();
    explicit WindowEditMetadata(QWidget *parent = nullptr);

    // Shows `file`'s text (CR LF after each line); `source` and `ffmpeg` serve
    // the extract button.
    void open(const FileRef &file, const FileRef &source, const QString &ffmpeg);
    void reload();
    bool save();           // atomically; a failure is shown and the file kept
    bool extractAgain();   // ffmpeg writes the file anew, then it is shown

    QPlainTextEdit *TextArea1() const { return m_text; }

private:
    QPlainTextEdit *m_text;
    FileRef m_file, m_source;
    QString m_ffmpeg;
};
