#pragma once
#include "platform/Hooks.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTreeWidget;

// The preferences window: its controls are the live store of the user's
// options. Reached through instance(), made on first use and hidden until
// shown; closing it only hides it unless the application is quitting.
class WindowPreferences : public QWidget
{
    Q_OBJECT
public:
    static WindowPreferences *instance();
    static bool exists();

    // The registered ffmpeg executables: column 0 the name in a check-box
    // cell (the checked row is the active executable), column 1 the native path.
    QTreeWidget *FFmpegVersionList = nullptr;
    int versionRowCount() const;
    int addVersionRow(const QString &name);           // appended, unchecked check-box cell
    QString versionCell(int row, int column) const;
    void setVersionCell(int row, int column, const QString &text);
    bool versionChecked(int row) const;
    void setVersionChecked(int row, bool checked);

    QComboBox *PrefMaxBatchThreads = nullptr;         // rows "1".."8"; index + 1 jobs at a time
    QComboBox *PrefCoreSelecting = nullptr;
    QComboBox *PrefNotifications = nullptr;
    QComboBox *PrefPreviewPlayer = nullptr;           // "QT Player", "VLC Player" when found
    QCheckBox *PrefScaleWindow = nullptr;
    QCheckBox *PrefShowDockIconProgress = nullptr;
    QCheckBox *PrefSCloseSettingsWindowWhenConverting = nullptr;
    QCheckBox *PrefStartEncodingAfterAddingFiles = nullptr;
    QLineEdit *PrefOutputFolder = nullptr;
    QCheckBox *PrefOutputFolderSameAsSource = nullptr;
    QCheckBox *PrefOverwriteFiles = nullptr;
    QCheckBox *PrefDeleteTargetFile = nullptr;
    QCheckBox *PrefDeleteTargetFileafterError = nullptr;
    QCheckBox *PrefAddToiTunes = nullptr;
    QComboBox *PrefAfterFinished = nullptr;
    QCheckBox *PrefEditCommandLine = nullptr;
    QCheckBox *PrefKeepDate = nullptr;
    QCheckBox *AutoCheckUpdate = nullptr;
    QCheckBox *PrefPlayNotification = nullptr;
    QComboBox *PrefDVDRegion = nullptr;
    QComboBox *PrefSubsCharsetEncoding = nullptr;
    QLineEdit *PrefWatchFolder = nullptr;
    QCheckBox *PrefEnableWatchFolder = nullptr;
    QCheckBox *PrefSendtoTrash = nullptr;
    QComboBox *PrefSubsAutoAdding = nullptr;
    QCheckBox *PrefStartEncodingSystemsleeps = nullptr;
    QCheckBox *PrefEditMessageMetadataRotate = nullptr;

    // The media player a preview may use ("vlc" on PATH); empty when none.
    static QString vlcPlayer();

    // The close request: when quitting, writes the preferences file and lets
    // the window close (true); otherwise hides the window and cancels (false).
    bool Event_CancelClose(bool appQuitting);
    // Set by the application when it begins to quit.
    static inline bool applicationQuitting = false;

    // Watch folder switched on (after the checks) or off; the watch-folder
    // machinery fills this in.
    static inline std::function<void(bool on)> watchFolderSwitched;
    // Messages of the window; empty: a warning box.
    static inline std::function<void(const QString &text)> showMessage;
    // These two entries, for the start-up check.
    static Hooks::Table hookTable();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    WindowPreferences();
    void PrefPreviewPlayer_Open();
    void PrefEnableWatchFolder_Action(bool checked);
    void message(const QString &text);
};
