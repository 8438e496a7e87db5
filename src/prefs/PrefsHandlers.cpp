// The preferences window's handlers: the ffmpeg executables, the user
// presets and the two folders.
#include "prefs/WindowPreferences.h"

#include "app/AppHooks.h"
#include "intake/FFmpegCheck.h"
#include "intake/IntakeUi.h"
#include "model/Properties.h"
#include "platform/ShellPath.h"
#include "platform/SpecialFolders.h"
#include "prefs/FFmpegOnlineVersionChecker.h"
#include "text/Translations.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeWidget>

#include <utility>
#include <QUrl>

// ---- executable list ----

int WindowPreferences::versionRowCount() const { return FFmpegVersionList->topLevelItemCount(); }

int WindowPreferences::addVersionRow(const QString &name)
{
    // The check marks are set by the window alone (a click, the Add button,
    // the preferences reader), so the list and the active executable agree.
    auto *row = new QTreeWidgetItem(FFmpegVersionList);
    row->setText(0, name);
    row->setCheckState(0, Qt::Unchecked);
    return FFmpegVersionList->indexOfTopLevelItem(row);
}

QString WindowPreferences::versionCell(int row, int column) const
{
    const QTreeWidgetItem *item = FFmpegVersionList->topLevelItem(row);
    return item ? item->text(column) : QString();
}

void WindowPreferences::setVersionCell(int row, int column, const QString &text)
{
    if (QTreeWidgetItem *item = FFmpegVersionList->topLevelItem(row))
        item->setText(column, text);
}

bool WindowPreferences::versionChecked(int row) const
{
    const QTreeWidgetItem *item = FFmpegVersionList->topLevelItem(row);
    return item && item->checkState(0) == Qt::Checked;
}

void WindowPreferences::setVersionChecked(int row, bool checked)
{
    if (QTreeWidgetItem *item = FFmpegVersionList->topLevelItem(row))
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void WindowPreferences::activateExecutable(const QString &name, const QString &path)
{
    int active = -1;
    for (int i = 0; i < versionRowCount(); ++i)
        if (versionCell(i, 1) == path)
            active = i;
    if (active < 0) {
        active = addVersionRow(name);
        setVersionCell(active, 1, path);
    }
    for (int i = 0; i < versionRowCount(); ++i)
        setVersionChecked(i, i == active);
    Properties::FFmpegPath = makeFileRef(path);
}

void WindowPreferences::FFmpegVersionList_CellClick(int row)
{
    if (row < 0 || versionChecked(row))
        return;
    const QString path = versionCell(row, 1);
    if (!QFileInfo(path).isFile()) {
        message(path + QStringLiteral("\n\nThis FFmpeg binary file no longer exists."));
        return;
    }
    activateExecutable(versionCell(row, 0), path);
}

void WindowPreferences::FFmpegVersionList_KeyDown()
{
    QTreeWidgetItem *selected = FFmpegVersionList->currentItem();
    if (!selected || !selected->isSelected())
        return;
    const int row = FFmpegVersionList->indexOfTopLevelItem(selected);
    if (versionRowCount() == 1) {
        message(QStringLiteral("The only FFmpeg binary cannot be removed."));
        return;
    }
    if (versionChecked(row)) {
        // Another working executable takes over, or the row stays.
        int next = -1;
        for (int i = 0; i < versionRowCount() && next < 0; ++i)
            if (i != row && QFileInfo(versionCell(i, 1)).isFile())
                next = i;
        if (next < 0) {
            message(QStringLiteral("The active FFmpeg binary cannot be removed: no other listed binary exists."));
            return;
        }
        activateExecutable(versionCell(next, 0), versionCell(next, 1));
    }
    delete FFmpegVersionList->takeTopLevelItem(row);
}

void WindowPreferences::PushButton5_Action()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(SpecialFolders::appFolder()));
}

void WindowPreferences::AddFFmpegBinary()
{
    const QString title = QStringLiteral("Choose a working FFmpeg binary file.");
    const QString chosen = chooseFile ? chooseFile(title, SpecialFolders::desktop())
                                      : QFileDialog::getOpenFileName(nullptr, title, SpecialFolders::desktop());
    if (chosen.isEmpty())
        return;
    const FileRef file = makeFileRef(chosen);
    if (!Functions::checkFFmpeg(file->shellPath()))
        return;

    // A checked temporary copy replaces a file only once it answered as ffmpeg.
    const QString target = Intake::installIntoAppFolder(file);
    if (target.isEmpty())
        return;
    intakeUi().setMainPage(1);
    activateExecutable(file->name(), target);
    AppHooks::call(AppHooks::showFFmpegInfoSheet, Functions::GetFFmpegInfo(true));
}

void WindowPreferences::PushButton9_Action()
{
    FFmpegOnlineVersionChecker::start(this, [this](const QString &text) { message(text); });
}

// ---- user presets ----

bool WindowPreferences::LoadUserPresetsintoList()
{
    UserPresetList->clear();
    const QFileInfoList files =
        QDir(SpecialFolders::appFolder()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        if (!file.fileName().endsWith(QStringLiteral(".prf"), Qt::CaseInsensitive))
            continue;
        auto *row = new QTreeWidgetItem(UserPresetList);
        row->setText(0, file.fileName());
        row->setText(1, file.filePath());
    }
    return false;
}

// Presets and executables share the application folder.
void WindowPreferences::PushButton3_Action() { PushButton5_Action(); }

void WindowPreferences::PushButton4_Action()
{
    QTreeWidgetItem *row = UserPresetList->currentItem();
    if (!row || !row->isSelected())
        return;
    if (!ask(QStringLiteral("Remove the preset \"%1\"?").arg(row->text(0)), QStringLiteral("The file is deleted."),
             QStringLiteral("Remove")))
        return;
    QFile file(row->text(1));
    if (!file.remove()) {
        message(row->text(0) + QStringLiteral(" could not be removed.\n\n") + file.errorString());
        return;
    }
    delete row;
}

// ---- folders ----

bool WindowPreferences::pickFolder(const QString &title, QLineEdit *field, FileRef &property)
{
    QString folder;
    if (chooseFolder) {
        folder = chooseFolder(title, SpecialFolders::movies());
    } else {
        QFileDialog dialog(this, title, SpecialFolders::movies());
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setLabelText(QFileDialog::Accept, Translations::Warning_Select());
        dialog.setLabelText(QFileDialog::LookIn, Translations::Warning_SelectFolder());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            folder = dialog.selectedFiles().constFirst();
    }
    if (folder.isEmpty())
        return false;
    folder = QDir::cleanPath(folder);
    const bool writable = folderWritable ? folderWritable(folder) : QFileInfo(folder).isWritable();
    if (!writable) {
        message(shellPath(folder).remove(u'\\') + QStringLiteral("/\r\ryou do not have writting permission for this folder"));
        return false;
    }
    field->setText(QDir::toNativeSeparators(folder));
    property = makeFileRef(folder);
    return true;
}

void WindowPreferences::PushButton1_Action()
{
    if (!pickFolder(QStringLiteral("Destination Folder"), PrefOutputFolder, Properties::OutputPath))
        return;
    if (!Properties::batchList.isEmpty())
        message(QStringLiteral("The new destination folder will be used for newly added batch files.\n\n"
                               "The current batch file(s) will use the previous destination folder."));
}

void WindowPreferences::PushButton7_Action()
{
    if (!pickFolder(QStringLiteral("Set Watch Folder"), PrefWatchFolder, Properties::volumetoWatch))
        return;
    // A running watch moves to the new folder.
    if (PrefEnableWatchFolder->isChecked()) {
        Hooks::call(watchFolderSwitched, false);
        Hooks::call(watchFolderSwitched, true);
    }
}

void WindowPreferences::PrefEnableWatchFolder_Action()
{
    if (!PrefEnableWatchFolder->isChecked()) {
        for (const Overridden &o : std::exchange(m_watchOverrides, {}))
            if (o.box->isChecked() == o.forced)
                o.box->setChecked(o.own);
        Hooks::call(watchFolderSwitched, false);
        return;
    }
    if (!Properties::volumetoWatch || !Properties::volumetoWatch->exists()) {
        message(QStringLiteral("No Folder is set\n\nPlease choose a folder to watch."));
        PrefEnableWatchFolder->setChecked(false);
        return;
    }
    m_watchOverrides.clear();
    for (const auto &[box, value] : {std::pair{PrefStartEncodingAfterAddingFiles, true},
                                     std::pair{PrefEditCommandLine, false},
                                     std::pair{PrefOutputFolderSameAsSource, false}}) {
        m_watchOverrides.append({box, box->isChecked(), value});
        box->setChecked(value);
    }
    Hooks::call(watchFolderSwitched, true);
}

bool WindowPreferences::ownValue(const QCheckBox *box) const
{
    for (const Overridden &o : m_watchOverrides)
        if (o.box == box && box->isChecked() == o.forced)
            return o.own;
    return box->isChecked();
}
