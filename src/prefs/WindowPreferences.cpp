#include "prefs/WindowPreferences.h"

#include "command/BuildInputs.h"
#include "command/EncodeFunctions.h"
#include "engine/JobOptions.h"
#include "engine/JobStarters.h"
#include "model/Properties.h"
#include "prefs/Preferences.h"
#include "text/Translations.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QPointer<WindowPreferences> s_instance;

const char *const kCharsets[] = {
    "Auto", "UTF-8", "UTF-16", "UCS-2", "UCS-2BE", "UCS-2LE", "UCS-4", "UCS-4BE", "UCS-4LE", "UTF-16BE",
    "UTF-16LE", "UTF-32", "UTF-32BE", "UTF-32LE", "UTF-7", "C99", "JAVA", "UCS-2-INTERNAL", "UCS-4-INTERNAL",
    "ASCII", "ISO-8859-1", "ISO-8859-2", "ISO-8859-3", "ISO-8859-4", "ISO-8859-5", "ISO-8859-6",
    "ISO-8859-7", "ISO-8859-9", "ISO-8859-10", "ISO-8859-13", "ISO-8859-14", "ISO-8859-15", "ISO-8859-16",
    "KOI8-R", "KOI8-U", "KOI8-RU", "CP437", "CP737", "CP775", "CP852", "CP853", "CP855", "CP857", "CP858",
    "CP860", "CP861", "CP863", "CP864", "CP865", "CP869", "CP1125", "CP1250", "CP1251", "CP1252", "CP1253",
    "CP1254", "CP1257", "CP850", "CP866", "CP1131", "EUC-JP", "SHIFT-JIS", "CP932", "ISO-2022-JP",
    "ISO-2022-JP-2", "ISO-2022-JP-1", "EUC-CN", "HZ", "GBK", "CP936", "GB18030", "EUC-TW", "EUC-JISX0213",
    "BIG5", "CP950", "BIG5-HKSCS", "BIG5-HKSCS:2004", "BIG5-HKSCS:2001", "BIG5-HKSCS:1999", "ISO-2022-CN",
    "ISO-2022-CN-EXT", "EUC-KR", "CP949", "ISO-2022-KR", "JOHAB", "ARMSCII-8", "KOI8-T", "PT154", "RK1048",
    "ISO-8859-11", "TIS-620", "CP874", "MacThai", "MuleLao-1", "CP1258", "HP-ROMAN8", "NEXTSTEP", "TDS565"};

QComboBox *popup(QWidget *parent, const char *name, const QStringList &rows, int designRow)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(rows);
    box->setCurrentIndex(designRow);
    return box;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, bool design)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(design);
    return box;
}

} // namespace

WindowPreferences *WindowPreferences::instance()
{
    if (!s_instance)
        s_instance = new WindowPreferences();
    return s_instance;
}

bool WindowPreferences::exists() { return !s_instance.isNull(); }

Hooks::Table WindowPreferences::hookTable()
{
    return {QStringLiteral("WindowPreferences"), {MORVANE_HOOK(watchFolderSwitched), MORVANE_HOOK(showMessage)}};
}

WindowPreferences::WindowPreferences()
    : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(Translations::Toolbar_Preferences());
    setAttribute(Qt::WA_DeleteOnClose, false);

    FFmpegVersionList = new QTreeWidget(this);
    FFmpegVersionList->setObjectName(QStringLiteral("FFmpegVersionList"));
    FFmpegVersionList->setColumnCount(2);
    FFmpegVersionList->setHeaderLabels({QStringLiteral("FFmpeg"), QStringLiteral("Path")});
    FFmpegVersionList->setRootIsDecorated(false);

    QStringList threads;
    for (int i = 1; i <= 8; ++i)
        threads << QString::number(i);
    PrefMaxBatchThreads = popup(this, "PrefMaxBatchThreads", threads, 0);

    QStringList cores{Translations::PrefsFFmpegCPUCores(), Translations::PrefsallCPUCores()};
    for (int i = 1; i <= QThread::idealThreadCount(); ++i)
        cores << Translations::UseCores() + u' ' + QString::number(i);
    PrefCoreSelecting = popup(this, "PrefCoreSelecting", cores, 0);

    PrefNotifications = popup(this, "PrefNotifications",
                              {Translations::OnlywhenencodingFinished(), Translations::WhenFinishedandCanceled(),
                               Translations::WhenFinishedCanceledErrors()},
                              0);
    PrefPreviewPlayer = popup(this, "PrefPreviewPlayer", {QStringLiteral("QT Player")}, 0);

    PrefScaleWindow = checkBox(this, "PrefScaleWindow", Translations::PrefsAutosizewindow(), false);
    PrefShowDockIconProgress = checkBox(this, "PrefShowDockIconProgress", Translations::ShowDockIconProgress(), true);
    PrefSCloseSettingsWindowWhenConverting = checkBox(this, "PrefSCloseSettingsWindowWhenConverting",
                                                      Translations::CloseSettingswindowwhenstarting(), true);
    PrefStartEncodingAfterAddingFiles = checkBox(this, "PrefStartEncodingAfterAddingFiles",
                                                 Translations::StartEncodingafteradding(), false);
    PrefOutputFolder = new QLineEdit(this);
    PrefOutputFolder->setObjectName(QStringLiteral("PrefOutputFolder"));
    PrefOutputFolder->setReadOnly(true);
    PrefOutputFolderSameAsSource = checkBox(this, "PrefOutputFolderSameAsSource",
                                            Translations::Destinationfoldersameassource(), false);
    PrefOverwriteFiles = checkBox(this, "PrefOverwriteFiles", Translations::Alwaysoverwritefiles(), false);
    PrefDeleteTargetFile = checkBox(this, "PrefDeleteTargetFile", Translations::Deletetargetfileafterquitting(), true);
    PrefDeleteTargetFileafterError = checkBox(this, "PrefDeleteTargetFileafterError",
                                              Translations::DeletetargetfileafterFFmpegerror(), true);
    PrefAddToiTunes = checkBox(this, "PrefAddToiTunes", Translations::AddtoiTunes(), false);
    PrefAfterFinished = popup(this, "PrefAfterFinished",
                              {Translations::PrefsDone_Nothing(), Translations::PrefShowFile(),
                               Translations::PrefsQuitMorvane(), Translations::PrefsShutdown(), Translations::PrefsSleep()},
                              1);
    PrefEditCommandLine = checkBox(this, "PrefEditCommandLine", Translations::EnableFFmpegcommandlineediting(), false);
    PrefKeepDate = checkBox(this, "PrefKeepDate", Translations::KeepOriginalCreationDate(), false);
    AutoCheckUpdate = checkBox(this, "AutoCheckUpdate", Translations::PrefsAutoSparkle(), true);
    PrefPlayNotification = checkBox(this, "PrefPlayNotification", Translations::PlayAudioSound(), false);
    PrefDVDRegion = popup(this, "PrefDVDRegion",
                          {QStringLiteral("Auto (Same as source file)"), QStringLiteral("PAL (Europe and parts of Asia)"),
                           QStringLiteral("NTSC (U.S. and Canada)")},
                          0);
    QStringList charsets;
    for (const char *name : kCharsets)
        charsets << QLatin1String(name);
    PrefSubsCharsetEncoding = popup(this, "PrefSubsCharsetEncoding", charsets, 1);
    PrefWatchFolder = new QLineEdit(this);
    PrefWatchFolder->setObjectName(QStringLiteral("PrefWatchFolder"));
    PrefWatchFolder->setReadOnly(true);
    PrefEnableWatchFolder = checkBox(this, "PrefEnableWatchFolder", Translations::EnableWatchFolder(), false);
    PrefSendtoTrash = checkBox(this, "PrefSendtoTrash", Translations::SendSourcetoTrash(), false);
    PrefSubsAutoAdding = popup(this, "PrefSubsAutoAdding",
                               {Translations::Ignore(), Translations::AsktoAdd(), Translations::AddasSoftSubtitles(),
                                Translations::AddasHardSubtitles()},
                               1);
    PrefStartEncodingSystemsleeps = checkBox(this, "PrefStartEncodingSystemsleeps",
                                             QStringLiteral("Enable encoding while system sleeps"), true);
    PrefEditMessageMetadataRotate = checkBox(this, "PrefEditMessageMetadataRotate",
                                             QStringLiteral("Show Message when Metadata Rotation is detected"), true);

    auto *form = new QFormLayout;
    form->addRow(Translations::MaxBatchThreads(), PrefMaxBatchThreads);
    form->addRow(QStringLiteral("FFmpeg Threading"), PrefCoreSelecting);
    form->addRow(Translations::ShowNotification(), PrefNotifications);
    form->addRow(Translations::PreviewPlayer(), PrefPreviewPlayer);
    form->addRow(Translations::PrefsDone(), PrefAfterFinished);
    form->addRow(Translations::RegionDVDiso(), PrefDVDRegion);
    form->addRow(QStringLiteral("Default Subs Charset Encoding"), PrefSubsCharsetEncoding);
    form->addRow(Translations::RelatedSubtitleFiles(), PrefSubsAutoAdding);
    form->addRow(QString(), PrefOutputFolder);
    form->addRow(QString(), PrefWatchFolder);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FFmpegVersionList);
    layout->addLayout(form);
    for (QCheckBox *box :
         {PrefScaleWindow, PrefShowDockIconProgress, PrefSCloseSettingsWindowWhenConverting,
          PrefStartEncodingAfterAddingFiles, PrefOutputFolderSameAsSource, PrefOverwriteFiles, PrefDeleteTargetFile,
          PrefDeleteTargetFileafterError, PrefAddToiTunes, PrefEditCommandLine, PrefKeepDate, AutoCheckUpdate,
          PrefPlayNotification, PrefEnableWatchFolder, PrefSendtoTrash, PrefStartEncodingSystemsleeps,
          PrefEditMessageMetadataRotate})
        layout->addWidget(box);

    // The builder, the starters and the job controller read these options
    // without touching a widget; the boxes keep their copies current.
    auto keep = [this](QCheckBox *box, bool &copy) {
        copy = box->isChecked();
        connect(box, &QCheckBox::toggled, this, [&copy](bool on) { copy = on; });
    };
    auto keepRow = [this](QComboBox *popup, qint64 &copy) {
        copy = popup->currentIndex();
        connect(popup, &QComboBox::currentIndexChanged, this, [&copy](int row) { copy = row; });
    };
    keep(PrefOutputFolderSameAsSource, EncodeFunctions::PrefOutputFolderSameAsSource);
    keepRow(PrefCoreSelecting, EncodeFunctions::PrefCoreSelecting);
    QPointer<QCheckBox> overwrite = PrefOverwriteFiles;
    EncodeFunctions::overwriteExistingAudioFiles = [overwrite] { return overwrite && overwrite->isChecked(); };
    JobStarters::StarterOptions &starters = JobStarters::options();
    keep(PrefSCloseSettingsWindowWhenConverting, starters.PrefSCloseSettingsWindowWhenConverting);
    keep(PrefEditCommandLine, starters.PrefEditCommandLine);
    keepRow(PrefPreviewPlayer, starters.PrefPreviewPlayer);
    JobOptions &job = jobOptions();
    keepRow(PrefNotifications, job.PrefNotifications);
    keepRow(PrefAfterFinished, job.PrefAfterFinished);
    keepRow(PrefPreviewPlayer, job.PrefPreviewPlayer);
    keep(PrefDeleteTargetFile, job.PrefDeleteTargetFile);
    keep(PrefDeleteTargetFileafterError, job.PrefDeleteTargetFileafterError);
    keep(PrefPlayNotification, job.PrefPlayNotification);
    keep(PrefEnableWatchFolder, job.PrefEnableWatchFolder);
    keep(PrefKeepDate, job.PrefKeepDate);
    keep(PrefAddToiTunes, job.PrefAddToiTunes);
    keep(PrefSendtoTrash, job.PrefSendtoTrash);

    connect(PrefEnableWatchFolder, &QCheckBox::toggled, this, &WindowPreferences::PrefEnableWatchFolder_Action);
    PrefPreviewPlayer_Open();
}

int WindowPreferences::versionRowCount() const { return FFmpegVersionList->topLevelItemCount(); }

int WindowPreferences::addVersionRow(const QString &name)
{
    auto *row = new QTreeWidgetItem(FFmpegVersionList);
    row->setText(0, name);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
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

QString WindowPreferences::vlcPlayer() { return QStandardPaths::findExecutable(QStringLiteral("vlc")); }

void WindowPreferences::PrefPreviewPlayer_Open()
{
    if (!vlcPlayer().isEmpty())
        PrefPreviewPlayer->addItem(QStringLiteral("VLC Player"));
    PrefPreviewPlayer->setCurrentIndex(0);
}

void WindowPreferences::PrefEnableWatchFolder_Action(bool checked)
{
    if (!checked) {
        if (watchFolderSwitched)
            watchFolderSwitched(false);
        return;
    }
    if (!Properties::volumetoWatch || !Properties::volumetoWatch->exists()) {
        message(QStringLiteral("No Folder is set\n\nPlease choose a folder to watch."));
        PrefEnableWatchFolder->setChecked(false);
        return;
    }
    PrefStartEncodingAfterAddingFiles->setChecked(true);
    PrefEditCommandLine->setChecked(false);
    PrefOutputFolderSameAsSource->setChecked(false);
    if (watchFolderSwitched)
        watchFolderSwitched(true);
}

void WindowPreferences::message(const QString &text)
{
    if (showMessage)
        showMessage(text);
    else
        QMessageBox::warning(this, windowTitle(), text);
}

bool WindowPreferences::Event_CancelClose(bool appQuitting)
{
    if (!appQuitting) {
        hide();
        return false;
    }
    QString error;
    if (!Functions::Preferences_Save(&error) && !error.isEmpty())
        message(error);
    return true;
}

void WindowPreferences::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose(applicationQuitting))
        event->accept();
    else
        event->ignore();
}
