#include "prefs/WindowSaveUserPreset.h"

#include "model/Properties.h"
#include "model/batchObject.h"
#include "presets/Presets.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

WindowSaveUserPreset *WindowSaveUserPreset::instance(QWidget *parent)
{
    static QPointer<WindowSaveUserPreset> made;
    if (!made)
        made = new WindowSaveUserPreset(parent);
    return made;
}

WindowSaveUserPreset::WindowSaveUserPreset(QWidget *parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);  // a sheet of the main window
    setWindowTitle(QStringLiteral("Save Preset"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Preset Name"), this));
    TextFieldUserPresetName = new QLineEdit(this);
    TextFieldUserPresetName->setObjectName(QStringLiteral("TextFieldUserPresetName"));
    layout->addWidget(TextFieldUserPresetName);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &WindowSaveUserPreset::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void WindowSaveUserPreset::save()
{
    const qint64 index = Properties::selectedBatch;
    const QString name = TextFieldUserPresetName->text();
    if (index >= 0 && index < Properties::batchList.size()) {
        Properties::batchList.at(index)->EncodePresetName = name;
        Functions::UserPresets_Save(name, index);
    }
    accept();
}
