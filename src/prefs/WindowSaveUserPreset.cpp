#include "prefs/WindowSaveUserPreset.h"

#include "mainwindow/MainWindow.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "presets/Presets.h"
#include "text/Translations.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

WindowSaveUserPreset::WindowSaveUserPreset(std::shared_ptr<batchObject> item, QWidget *parent)
    : QDialog(parent, Qt::Sheet), m_item(std::move(item))
{
    setObjectName(QStringLiteral("WindowSaveUserPreset"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(423, 123);
    PushButton1 = new QPushButton(Translations::ButtonSave(), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(283, 83, 120, 20);
    PushButton1->setDefault(true);
    TextFieldUserPresetName = new QLineEdit(this);
    TextFieldUserPresetName->setObjectName(QStringLiteral("TextFieldUserPresetName"));
    TextFieldUserPresetName->setGeometry(126, 43, 277, 22);
    auto *label = new QLabel(Translations::PresetName(), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(5, 43, 110, 20);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PushButton2 = new QPushButton(Translations::Button_Cancel(), this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(126, 83, 120, 20);
    PushButton2->setAutoDefault(false);

    PushButton1->setEnabled(false);
    connect(TextFieldUserPresetName, &QLineEdit::textChanged, this,
            [this](const QString &text) { PushButton1->setEnabled(!text.isEmpty()); });
    connect(PushButton1, &QPushButton::clicked, this, [this] {
        if (PushButton1_Action())
            close();
    });
    connect(PushButton2, &QPushButton::clicked, this, &QWidget::close);
}

WindowSaveUserPreset *WindowSaveUserPreset::openFor(qint64 index)
{
    if (index < 0 || index >= Properties::batchList.size() || !Properties::batchList.at(index)
        || Properties::batchList.at(index)->IsConverting.load())
        return nullptr;
    QWidget *main = MainWindow::exists() ? MainWindow::instance() : nullptr;
    auto *sheet = new WindowSaveUserPreset(Properties::batchList.at(index), main);
    sheet->setWindowModality(main ? Qt::WindowModal : Qt::ApplicationModal);
    sheet->show();
    return sheet;
}

bool WindowSaveUserPreset::PushButton1_Action()
{
    const QString name = TextFieldUserPresetName->text();
    if (name.isEmpty())
        return false;
    const qint64 index = Properties::batchList.indexOf(m_item);
    if (index < 0 || m_item->IsConverting.load()) {
        Functions::showPresetMessage(QStringLiteral("The file is no longer in the batch list or is being converted: "
                                                    "the preset was not saved."));
        return false;
    }
    if (QFileInfo::exists(PresetFiles::location(name, 0))) {
        QMessageBox box(QMessageBox::Warning, QString(), QStringLiteral("%1 already exists").arg(name),
                        QMessageBox::Cancel, this);
        box.setInformativeText(QStringLiteral("Do you want to replace the preset?"));
        QPushButton *replace = box.addButton(QStringLiteral("Replace"), QMessageBox::AcceptRole);
        if (replaceQuestion ? !replaceQuestion(name) : (box.exec(), box.clickedButton() != replace))
            return false;
    }
    const QString before = m_item->EncodePresetName;
    m_item->EncodePresetName = name;
    if (!Functions::UserPresets_Save(name, index)) {
        m_item->EncodePresetName = before;
        return false;
    }
    return true;
}
