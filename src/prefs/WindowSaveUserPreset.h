#pragma once
#include <QDialog>

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class batchObject;

// The sheet that saves an item's settings as a user preset. It holds its item,
// so a list that changed while it was open cannot redirect the save; closing
// destroys it, so every opening starts with an empty name.
class WindowSaveUserPreset : public QDialog
{
    Q_OBJECT
public:
    explicit WindowSaveUserPreset(std::shared_ptr<batchObject> item, QWidget *parent = nullptr);

    // Opens the sheet on the main window for the item at index; null when
    // there is no such item or it runs a job.
    static WindowSaveUserPreset *openFor(qint64 index);

    QPushButton *PushButton1 = nullptr;  // Save
    QLineEdit *TextFieldUserPresetName = nullptr;
    QPushButton *PushButton2 = nullptr;  // Cancel

    // Save: true when the preset was written (the sheet then closes).
    bool PushButton1_Action();
    // The replace question for an existing preset; empty: a message box.
    static inline std::function<bool(const QString &name)> replaceQuestion;

private:
    std::shared_ptr<batchObject> m_item;
};
