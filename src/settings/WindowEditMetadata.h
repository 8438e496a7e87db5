#pragma once
#include "platform/FolderItem.h"

#include <QWidget>

#include <memory>

class QPlainTextEdit;
class QPushButton;
class batchObject;

// "Metadata File Editor": one item's chapter file as plain text, saved back
// whole or extracted again from the source by ffmpeg. A floating dark panel
// made on first use; closing destroys it with its text.
class WindowEditMetadata : public QWidget
{
    Q_OBJECT
public:
    static WindowEditMetadata *instance();  // made and shown when none is open
    static bool exists();

    // Binds the window to the item and its chapter file, and shows the file's
    // text (CR LF after each line).
    void open(const std::shared_ptr<batchObject> &item);
    void reload();
    // Writes the text and one line end over the file in one step; a failure is
    // shown and the file kept.
    bool save();
    // Removes the file, has ffmpeg extract it again and shows it; a failure is shown.
    bool extractAgain();

    QPlainTextEdit *TextArea1() const { return m_text; }
    QPushButton *PushButton1 = nullptr;  // Save
    QPushButton *PushButton2 = nullptr;  // Reset from Source
    FileRef file() const { return m_file; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit WindowEditMetadata(QWidget *parent = nullptr);
    // The bound item while it is still in the batch list; else a message and null.
    std::shared_ptr<batchObject> boundItem() const;
    QPlainTextEdit *m_text;
    std::weak_ptr<batchObject> m_item;
    FileRef m_file;
};
