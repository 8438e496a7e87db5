#pragma once
#include "platform/FolderItem.h"

#include <QWidget>

#include <memory>

class QPlainTextEdit;
class QPushButton;
class batchObject;

// Plain-text editor of an item's chapter file. Bound at opening to that item
// and its file, so a later change of selection never redirects Save or Reset.
// One window; closing discards it.
class WindowEditMetadata : public QWidget
{
    Q_OBJECT
public:
    static WindowEditMetadata *instance();  // made visible when none is open
    static bool exists();
    // Shows the window on the item's chapter file, loading it.
    static WindowEditMetadata *openFor(const std::shared_ptr<batchObject> &item);

    QPlainTextEdit *TextArea1 = nullptr;
    QPushButton *PushButton1 = nullptr;  // Save
    QPushButton *PushButton2 = nullptr;  // Reset from Source

    static constexpr int kExtractTimeoutMs = 60000;

    FileRef chapterFile() const { return m_file; }
    // Writes the text and one line end; false (reported) on failure.
    bool save();
    // Extracts the chapter file from the source again and reloads it; false (reported) on failure.
    bool resetFromSource();

private:
    WindowEditMetadata();
    bool load();
    std::weak_ptr<batchObject> m_item;
    FileRef m_file;
};
