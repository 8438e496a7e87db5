#pragma once
#include <QDialog>

class QLineEdit;

// The sheet that saves the selected item as a user preset: a name field, Save
// and Cancel. Save stores the name in the item's EncodePresetName, writes the
// preset and closes; Cancel only closes.
class WindowSaveUserPreset : public QDialog
{
    Q_OBJECT
public:
    static WindowSaveUserPreset *instance(QWidget *parent);  // made on first use
    QLineEdit *TextFieldUserPresetName = nullptr;
    void save();  // the Save button

private:
    explicit WindowSaveUserPreset(QWidget *parent);
};
