#pragma once
#include "platform/FolderItem.h"
#include "platform/Hooks.h"
#include "prefs/PrefsLayout.h"

#include <QMainWindow>
#include <QHash>
#include <QPointer>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPropertyAnimation;
class QStackedWidget;
class QTreeWidget;
class Toolbar1;

// The preferences window: its controls are the live store of the user's
// options. Reached through instance(), made on first use and hidden until
// shown; closing it only hides it unless the application is quitting.
class WindowPreferences : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(QSize contentSize READ contentSize WRITE setContentSize)
public:
    static WindowPreferences *instance();
    static bool exists();
    ~WindowPreferences() override;

    Toolbar1 *Toolbar11 = nullptr;
    QStackedWidget *PagePanel1 = nullptr;  // six pages, 468 x 520 each
    // A control by its name in the control table; null when there is none.
    QWidget *control(const QString &name) const;

    // The size below the toolbar (the pages' measure); setting it resizes the window.
    QSize contentSize() const;
    void setContentSize(const QSize &size);
    // The page switch of the toolbar, by item name; unknown names do nothing.
    void Toolbar11_Action(const QString &itemName);
    // The watch button's way in: the Watch Folder page, 120 high, shown at once.
    void showWatchFolderPage();
    QPropertyAnimation *resizeAnimation() const { return m_resize; }

    // The registered ffmpeg executables: column 0 the name in a check-box
    // cell (the checked row is the active executable), column 1 the native path.
    QTreeWidget *FFmpegVersionList = nullptr;
    int versionRowCount() const;
    int addVersionRow(const QString &name);           // appended, unchecked check-box cell
    QString versionCell(int row, int column) const;
    void setVersionCell(int row, int column, const QString &text);
    bool versionChecked(int row) const;
    void setVersionChecked(int row, bool checked);
    // Makes the executable at path the active one: its row (appended when the
    // path is not listed yet) alone is checked, and Properties::FFmpegPath is it.
    void activateExecutable(const QString &name, const QString &path);

    // The user presets (files ending in ".prf" in the application folder):
    // column 0 the name, column 1 the native path.
    QTreeWidget *UserPresetList = nullptr;

    QComboBox *PrefMaxBatchThreads = nullptr;         // rows "1".."8"; index + 1 jobs at a time
    QComboBox *PrefCoreSelecting = nullptr;
    QComboBox *PrefNotifications = nullptr;
    QComboBox *PrefPreviewPlayer = nullptr;           // "Default Player", "VLC Player" when found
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

    // A box's value as the user set it: while the watch folder overrides the
    // box, the value it had before (what the preferences file keeps).
    bool ownValue(const QCheckBox *box) const;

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

    // Dialog stand-ins for tests; empty: the platform's dialogs and tests.
    static inline std::function<QString(const QString &title, const QString &folder)> chooseFile;
    static inline std::function<QString(const QString &title, const QString &folder)> chooseFolder;
    static inline std::function<bool(const QString &folder)> folderWritable;
    // Yes/no questions of the window; empty: a message box.
    static inline std::function<bool(const QString &message, const QString &explanation, const QString &yes)> askYes;

    // Handlers named by the control table.
    void PushButton1_Action();  // destination folder
    void PushButton2_Action();  // "Check Now"
    void PushButton3_Action();  // open the preset folder
    void PushButton4_Action();  // remove the selected preset
    void PushButton5_Action();  // open the ffmpeg folder
    void PushButton7_Action();  // watch folder
    void PushButton9_Action();  // latest ffmpeg version
    void AddFFmpegBinary();
    void FFmpegVersionList_CellClick(int row);
    void FFmpegVersionList_KeyDown();  // Backspace or Delete
    void PrefEnableWatchFolder_Action();
    void PrefStartEncodingSystemsleeps_Click();
    bool LoadUserPresetsintoList();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowPreferences();
    void CreateControls();
    QWidget *build(const PrefsLayout::Row &row);
    void keepOptionCopies();
    void Event_Open();
    void PrefPreviewPlayer_Open();
    void message(const QString &text);
    bool ask(const QString &message, const QString &explanation, const QString &yes);
    // Lets the user choose a folder; a writable one is shown in the field and
    // stored in the property (true).
    bool pickFolder(const QString &title, QLineEdit *field, FileRef &property);
    int toolbarHeight() const;

    QHash<QString, QWidget *> m_controls;
    QHash<QObject *, PrefsLayout::Handler> m_keyHandlers;  // list box -> its delete-key handler
    QPropertyAnimation *m_resize = nullptr;
    // Boxes the watch folder set on switching on, with the user's value and the
    // value it set; switching off puts back each the user has not changed since.
    struct Overridden
    {
        QCheckBox *box;
        bool own, forced;
    };
    QList<Overridden> m_watchOverrides;
};
