#pragma once
#include "mainwindow/Controls.h"
#include "mainwindow/EventListBox.h"
#include "platform/FolderItem.h"
#include "platform/Notifications.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class Graphics;
class QLabel;
class QMimeData;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTimer;
class QToolBar;
class SummaryPopover;

// One authoring pane of the batch page. It is built the first time anything
// asks for it or its page comes up, so the first paint never waits for panes
// nobody has opened; every use reads as a plain widget pointer.
class PaneSlot
{
public:
    PaneSlot() = default;
    PaneSlot(const PaneSlot &) = delete;
    PaneSlot &operator=(const PaneSlot &) = delete;

    QWidget *get() const;
    operator QWidget *() const { return get(); }
    QWidget *operator->() const { return get(); }
    bool built() const { return m_pane != nullptr; }

private:
    friend class MainWindow;
    std::function<QWidget *()> m_build;
    mutable QWidget *m_pane = nullptr;
    mutable bool m_building = false;
    bool m_centre = false;  // a centring asked for before it was built
};

// The application's single main window, reached through MainWindow::instance():
// the batch list, the settings pane of the selected item, the drop zone, the
// first-run page and the authoring panes, with the timers that start queued items.
// Controls sit where their rectangles in window coordinates put them and follow
// the window's edges by their locks.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static MainWindow *instance();  // made on first use
    static bool exists();           // without making it

    // Runs the opening sequence once (Event_Open) and shows the window.
    void Open();

    // Where the upgrade notice is asked for; empty asks nothing.
    static QString UpgradeNoticeAddress;

    // ---- controls ----
    PagePanel *PagePanel1 = nullptr;
    DrawnCanvas *Canvas1 = nullptr;
    DrawnCanvas *frontscreenCanvas1 = nullptr;
    PagePanel *PagePanel2 = nullptr;
    EventListBox *SettingsListbox = nullptr;
    DrawnCanvas *Canvas5 = nullptr;
    DrawnCanvas *Canvas2 = nullptr;
    DrawnCanvas *Canvas8 = nullptr;
    DrawnCanvas *Canvas7 = nullptr;
    DrawnCanvas *Canvas6 = nullptr;
    DrawnCanvas *Canvas9 = nullptr;
    DrawnCanvas *AddButtonSettings1 = nullptr;
    DrawnCanvas *AddButtonSettings2 = nullptr;
    DrawnCanvas *AddButtonSettings3 = nullptr;
    DrawnCanvas *AddButtonSettings4 = nullptr;
    DrawnCanvas *AddButtonSettings6 = nullptr;
    DrawnCanvas *AddButtonSettings7 = nullptr;
    DrawnCanvas *Canvas4 = nullptr;
    DrawnCanvas *AddButtonSettings5 = nullptr;
    PagePanel *PagePanelListboxMergingISO = nullptr;
    DrawnCanvas *Canvas14 = nullptr;
    EventListBox *BatchListBox = nullptr;
    DrawnCanvas *Canvas10 = nullptr;
    PaneSlot ContainerControlMerging1;
    DrawnCanvas *Canvas11 = nullptr;
    PaneSlot ContainerControlMakeISO1;
    DrawnCanvas *Canvas12 = nullptr;
    PaneSlot ContainerControlIMT1;
    PaneSlot ContainerControlMakeBLURAY1;
    DrawnCanvas *Canvas13 = nullptr;
    DrawnCanvas *frontscreenCanvas11 = nullptr;
    DrawnCanvas *frontscreenCanvas21 = nullptr;
    QPushButton *ChooseFFmpegPushButton = nullptr;
    DrawnCanvas *TopBar = nullptr;
    QLabel *filecountLabel = nullptr;
    QTimer *BatchHandlerTimer = nullptr;
    QTimer *ProgressUpdateTimer = nullptr;
    QTimer *StartEncodingTimer = nullptr;
    QTimer *StartProcesDroppedFiles = nullptr;
    QTimer *OpenDocumentTimer = nullptr;
    QTimer *QuitFFmpeg = nullptr;
    QTimer *TimerFader = nullptr;
    QTimer *TimerPagePanelListboxMergingISOFader = nullptr;
    QTimer *TimerBugBypass = nullptr;
    QNetworkAccessManager *DataSocketPellion = nullptr;  // made when the upgrade notice is first asked for

    // ---- fields ----
    qint64 InfoButtonPosX = 0;
    QToolBar *MainToolbar = nullptr;
    qint64 SourceDragRow = 0;
    std::unique_ptr<UserNotificationCenter> mNotification;  // null without a notification service
    QPointer<SummaryPopover> popup;
    QWidget *PopupNSView = nullptr;
    QLabel *PopupTextFieldMBS = nullptr;
    qint64 ClickedRow = -1;
    bool mouseOverEditButton = false;
    bool mouseOverCloseButton = false;
    qint64 mouserow2 = 0;
    bool overDropSquare = false;
    qint64 mLastClickTicks = 0;
    bool keyUporDownPressed = false;
    bool saveButtonHighlighted = false, MonitorButtonHighlighted = false, EyeButtonHighlighted = false,
         InfoButtonHighlighted = false, ZoomButtonHighlighted = false, DocButtonHighlighted = false;
    bool AddVideoHighlighted = false, AddAudioHighlighted = false, AddSubHighlighted = false,
         AddFilterHighlighted = false, AddMetaHighlighted = false, AddTrimHighlighted = false,
         AddChapterHighlighted = false;
    bool AddVideoPressed = false, AddAudioPressed = false, AddSubPressed = false, AddFilterPressed = false,
         AddMetaPressed = false, AddTrimPressed = false, AddChapterPressed = false;

    // Window coordinates of every laid-out control, and their locks.
    DesignLayout &layout() { return *m_layout; }

    // ---- window events ----
    void Event_Open();
    void Event_Close();
    void Event_Resized();
    void Event_Resizing();
    bool Event_CancelClose(bool appQuitting);  // true refuses the close
    bool Event_DragEnter(const QMimeData *drag);
    void Event_DragExit(const QMimeData *drag);
    void Event_DropObject(const QMimeData *drag);

    // ---- page changes and fades ----
    void ChangePanel(qint64 page);
    void FadeAndChangePanel(qint64 page);  // the plain version of the outer panel's change
    void TimerFader_Action();
    void TimerPagePanelListboxMergingISOFader_Action();
    void TimerBugBypass_Action();

    // ---- services ----
    static QString closeRefusalText();
    void CGSetShadow(Graphics &g, qint64 horizontal, qint64 vertical, double blur, quint32 colour);
    void CGClearShadow(Graphics &g);
    UserNotification Create(const FileRef &file, const QString &title);
    void deliver(const UserNotification &notification);  // through mNotification, when there is one
    void refreshToolbar();
    qint64 checkHoogte();
    void QuitFFmpeg_Action();
    void DataSocketPellion_PageReceived(const QString &url, int status, const QByteArray &body);
    // The opening's steps that wait for its first paint: the notification
    // service, the silent update check and the upgrade-notice request.
    void openBehindTheScreen();
    void updateHomeScreen();  // plain version of the home-screen layout
    void updateKeepAwake();   // holds the sleep inhibitor exactly while a job runs

    // ---- run timers ----
    void BatchHandlerTimer_Action();
    void dispatchNow();  // one dispatch pass as soon as the event loop is back
    void ProgressUpdateTimer_Action();
    void StartEncodingTimer_Action();
    void StartProcesDroppedFiles_Action();
    void OpenDocumentTimer_Action();

    // ---- batch list ----
    bool BatchListBox_CellTextPaint(Graphics &g, qint64 row, qint64 column);
    bool BatchListBox_CellBackgroundPaint(Graphics &g, qint64 row, qint64 column);
    void BatchListBox_MouseMove(qint64 x, qint64 y);
    void BatchListBox_MouseExit();
    bool BatchListBox_MouseDown(qint64 x, qint64 y);
    bool BatchListBox_CellClick(qint64 row, qint64 column, qint64 x, qint64 y);
    bool WasDoubleClick();
    bool BatchListBox_KeyDown(const QString &key);
    void BatchListBox_KeyUp(const QString &key);
    void BatchListBox_Open();
    bool BatchListBox_DragEnter(const QMimeData *drag);
    bool BatchListBox_DragOver(qint64 x, qint64 y, const QMimeData *drag);
    void BatchListBox_DragExit(const QMimeData *drag);
    void BatchListBox_DropObject(const QMimeData *drag);
    bool BatchListBox_DragRow(qint64 row);
    bool BatchListBox_DragReorderRows(qint64 newPosition, qint64 parentRow);
    bool BatchListBox_ConstructContextualMenu(qint64 x, qint64 y);
    void contextMenuAction(const QString &entry);  // runs a chosen entry of the context menu
    void showPopups(qint64 x, qint64 y, qint64 rowSlot, qint64 item);
    static QString popoverText(qint64 item, int *widthChars = nullptr, int *lineCount = nullptr);

    // ---- settings list of the selected item (SettingsPane.cpp) ----
    bool SettingsListbox_CellBackgroundPaint(Graphics &g, qint64 row, qint64 column);
    bool SettingsListbox_CellTextPaint(Graphics &g, qint64 row, qint64 column);
    bool SettingsListbox_CellClick(qint64 row, qint64 column, qint64 x, qint64 y);
    void SettingsListbox_MouseMove(qint64 x, qint64 y);
    void SettingsListbox_DoubleClick();
    void SettingsListbox_MouseExit();
    void removeSettingsRow(qint64 row);  // takes the row's record off the selected item
    void handleClicks(qint64 row);       // opens the settings window on the row's page

    // ---- pane backdrops, drop zone, first-run page, top bar ----
    void paintPaneHeader(Graphics &g, const QString &title, double size, double offset);
    void Canvas1_Paint(Graphics &g);
    void frontscreenCanvas1_Paint(Graphics &g);
    void frontscreenCanvas11_Paint(Graphics &g);
    void frontscreenCanvas21_Paint(Graphics &g);
    // The first-run page's lines, top to bottom, as the canvas draws them.
    static QStringList firstRunLines();
    // On a narrow window: the first-run instructions moved inside it, the
    // picture beside them out of their way.
    void keepFirstRunPageInside();
    void TopBar_Paint(Graphics &g);
    void filecountLabel_Open();
    void Canvas9_Paint(Graphics &g);
    bool highResolution() const;

    // ---- plain versions of neighbouring services, used when none is installed ----
    bool populateBatchListbox();
    void updateStatusDisplay();

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragLeaveEvent(QDragLeaveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainWindow();
    void Layout();
    void CreateControls();
    DrawnCanvas *addCanvas(const char *name, QWidget *qtParent, QWidget *designParent, QRect r, int locks);
    void addSettingsButton(DrawnCanvas *&member, const char *name, QRect r, int locks, const char *tip,
                           bool *highlighted, bool *pressed);
    void centrePane(PaneSlot &pane);
    PaneSlot *paneOfPage(int page);
    void removeSelectedRows();

    QWidget *m_content = nullptr;
    std::unique_ptr<DesignLayout> m_layout;
    bool m_opened = false;
    bool m_resizing = false;
    QTimer *m_resizeEnd = nullptr;
};
