#include "authoring/PaneTable.h"

#include "app/AppHooks.h"
#include "app/StyledControls.h"
#include "engine/JobStarters.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/SpecialFolders.h"
#include "text/Translations.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

// Controls whose captions follow the current language.
const struct
{
    const char *name;
    QString (*text)(const QString &);
} kLocalised[] = {
    {"HUDButtonStartMakeISO", Translations::ButtonStart},        {"HUDButtonStartMakeISO1", Translations::ButtonStart},
    {"imageStartButton", Translations::ButtonStart},             {"HUDButtonCancelMakeISO", Translations::Button_Cancel},
    {"HUDButtonCancelMakeISO1", Translations::Button_Cancel},    {"imageStartButton1", Translations::Button_Cancel},
    {"HUDButtonStopMakeISO", Translations::Button_Stop},         {"HUDButtonStopMakeISO1", Translations::Button_Stop},
    {"MergingSameFormatAsSource", Translations::SameFormatSource},
    {"VideoDVDRemoveVOBfiles", Translations::option_removeVOBfiles},
    {"VideoDVDWriting", Translations::option_WriteDVD},
};

QString localisedCaption(const char *name)
{
    for (const auto &row : kLocalised)
        if (qstrcmp(row.name, name) == 0)
            return row.text(QString());
    return QString();
}

} // namespace

void buildPane(QWidget *pane, std::span<const PaneControl> rows)
{
    QWidget *group = pane;
    for (const PaneControl &row : rows) {
        QString caption = QString::fromUtf8(row.text);
        if (caption.isEmpty())
            caption = localisedCaption(row.name);
        QWidget *w = nullptr;
        QWidget *parent = row.onPane ? pane : group;
        switch (row.kind) {
        case PaneControl::Group: {
            auto *g = new QGroupBox(pane);
            g->setStyleSheet(QStringLiteral("QGroupBox { font-family: 'Helvetica Neue'; font-size: 14px; }"));
            w = g;
            break;
        }
        case PaneControl::Label: {
            auto *l = new QLabel(caption, parent);
            l->setAlignment(row.align);
            l->setStyleSheet(*row.look ? QString::fromLatin1(row.look) : QStringLiteral("color: #FFFFFF;"));
            w = l;
            break;
        }
        case PaneControl::Button:
            w = new QPushButton(caption, parent);
            break;
        case PaneControl::Check: {
            auto *c = new myChechbox(caption, parent);
            c->setChecked(row.checked);
            w = c;
            break;
        }
        case PaneControl::Popup: {
            auto *p = new myPopupMenu(parent);
            p->addItems(caption.split(u'|'));
            p->setCurrentIndex(row.row);
            w = p;
            break;
        }
        case PaneControl::Combo: {
            auto *c = new QComboBox(parent);
            c->setEditable(true);
            c->setCompleter(nullptr);
            c->addItems(caption.split(u'|'));
            c->setCurrentIndex(row.row);
            w = c;
            break;
        }
        case PaneControl::Text:
            w = new QLineEdit(parent);
            w->setStyleSheet(QStringLiteral("color: #000000; background: #FFFFFF;"));
            break;
        case PaneControl::Progress: {
            auto *b = new QProgressBar(parent);
            b->setRange(0, 100);
            b->setValue(0);
            b->setTextVisible(false);
            w = b;
            break;
        }
        }
        w->setObjectName(QLatin1String(row.name));
        // Children of the group box keep the pane's coordinates.
        w->setGeometry(row.at);
        w->setVisible(row.visible);
        w->setEnabled(row.enabled);
        if (row.kind == PaneControl::Group)
            group = w;
    }
}

void cancelPane(QProgressBar *bar)
{
    Properties::isMakeISOorMerging = false;
    if (bar)
        bar->setValue(0);
    Hooks::call(JobStarters::hooks().enableToolbarItems);
    Hooks::call(AppHooks::ChangePanel, qint64(0));
}

void showDiscLook(QWidget *pane, bool running)
{
    const char *const buttons[] = {"HUDButtonCancelMakeISO1", "HUDButtonStartMakeISO1"};
    const char *const job[] = {"HUDButtonStopMakeISO1", "MakeIsoProgressBar", "LabelTimeElapsed1", "LabelTimeLeft1",
                               "LabelFileSize1"};
    for (const char *name : buttons)
        pane->findChild<QWidget *>(QLatin1String(name))->setVisible(!running);
    for (const char *name : job)
        pane->findChild<QWidget *>(QLatin1String(name))->setVisible(running);
}

void stopItemZero()
{
    if (!Properties::batchList.isEmpty())
        Properties::batchList.at(0)->status = 3;
}

void showJobProgress(QWidget *pane, const char *const names[4], qint64 maximum, qint64 value,
                     const QString &elapsed, const QString &left, const QString &size)
{
    auto *bar = pane->findChild<QProgressBar *>(QLatin1String(names[0]));
    bar->setMaximum(int(std::max<qint64>(maximum, 1)));
    bar->setValue(int(std::clamp<qint64>(value, 0, bar->maximum())));
    const QString texts[] = {elapsed, left, size};
    for (int i = 0; i < 3; ++i)
        pane->findChild<QLabel *>(QLatin1String(names[i + 1]))->setText(texts[i]);
}

QString PaneDialogs::askSaveFile(const QString &title, const QString &prompt, const QString &suggested,
                                 const QString &startFolder)
{
    if (saveFile)
        return saveFile(title, prompt, suggested, startFolder);
    QFileDialog dialog(nullptr, title, startFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Save"));
    dialog.setToolTip(prompt);
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

bool PaneDialogs::askYesNo(const QString &question)
{
    if (confirm)
        return confirm(question);
    return QMessageBox::question(nullptr, QStringLiteral("Morvane"), question) == QMessageBox::Yes;
}

QString PaneDialogs::suggestedName(const QString &sourceName, const QString &suffix)
{
    QString name = sourceName;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name = name.left(dot) + suffix;
    return name.remove(QStringLiteral("/ "));
}

QString PaneDialogs::chooseImageFile(const QString &title, const QString &suffix)
{
    if (Properties::batchList.isEmpty() || !Properties::batchList.at(0)->sourcePath)
        return QString();
    const QString chosen = askSaveFile(title, QStringLiteral("Choose an .iso filename."),
                                       suggestedName(Properties::batchList.at(0)->sourcePath->name(), suffix),
                                       SpecialFolders::desktop());
    if (chosen.isEmpty())
        return QString();
    const QString image = withExtension(chosen, QStringLiteral(".iso"));
    if (QFile::exists(image)
        && !askYesNo(QStringLiteral("\"%1\" already exists. Do you want to replace it?").arg(image)))
        return QString();
    return image;
}

QString PaneDialogs::withExtension(const QString &chosen, const QString &extension)
{
    return chosen.endsWith(extension, Qt::CaseInsensitive) ? chosen : chosen + extension;
}
