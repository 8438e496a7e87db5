#include "mainwindow/MainWindow.h"
#include "mainwindow/SettingsPane.h"

#include "mainwindow/Graphics.h"
#include "mainwindow/Neighbours.h"
#include "mainwindow/WindowCalls.h"
#include "model/Capabilities.h"
#include "model/ItemCopies.h"
#include "model/Properties.h"
#include "model/QueueQueries.h"
#include "model/batchObject.h"
#include "platform/DesktopWindows.h"
#include "platform/FirstPaint.h"
#include "platform/FlagScope.h"
#include "platform/SleepInhibitor.h"
#include "platform/SpecialFolders.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <cmath>

namespace {

QPointer<MainWindow> g_window;
bool g_quitting = false;

QTimer *makeTimer(QObject *owner, int periodMs, std::function<void()> action)
{
    auto *t = new QTimer(owner);
    t->setInterval(periodMs);
    t->setSingleShot(true);
    QObject::connect(t, &QTimer::timeout, owner, std::move(action));
    return t;
}

int itrunc(double v) { return int(std::trunc(v)); }

} // namespace

QString MainWindow::UpgradeNoticeAddress = QStringLiteral("https://www.morvane.org/Upgrade.dat");

MainWindow *MainWindow::instance()
{
    if (!g_window)
        g_window = new MainWindow();
    return g_window;
}

bool MainWindow::exists() { return !g_window.isNull(); }

MainWindow::MainWindow()
{
    Layout();
    CreateControls();
    DesktopWindows::setMainWindow(this);
    // Reaches whichever window exists when an item asks, never a deleted one.
    Hooks::fill(ModelHooks::repaintBatchListBand, [](int left, int width) {
        if (!exists() || !instance()->BatchListBox)
            return;
        QWidget *list = instance()->BatchListBox;
        list->update(QRect(left, 0, width, list->height()));
    });
}

void MainWindow::Layout()
{
    setWindowTitle(QStringLiteral("Morvane"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("MainWindowContent"));
    m_content->setAutoFillBackground(true);
    QPalette pal = m_content->palette();
    pal.setColor(QPalette::Window, QColor(0x4C, 0x4B, 0x4C));
    m_content->setPalette(pal);
    m_content->resize(950, 500);
    m_content->setMinimumSize(950, 500);
    m_content->setMaximumSize(32000, 32000);
    setCentralWidget(m_content);
    resize(950, 500);
    m_layout = std::make_unique<DesignLayout>(m_content);
    m_content->installEventFilter(this);
    setAcceptDrops(true);
    m_resizeEnd = makeTimer(this, 150, [this] {
        m_resizing = false;
        Event_Resized();
    });
}

DrawnCanvas *MainWindow::addCanvas(const char *name, QWidget *qtParent, QWidget *designParent, QRect r, int locks)
{
    auto *c = new DrawnCanvas(qtParent);
    c->setObjectName(QString::fromLatin1(name));
    m_layout->add(c, designParent, r, locks);
    return c;
}

void MainWindow::addSettingsButton(DrawnCanvas *&member, const char *name, QRect r, int locks, const char *tip,
                                   bool *highlighted, bool *pressed)
{
    member = addCanvas(name, PagePanel2->page(0), PagePanel2, r, locks);
    if (tip)
        member->setToolTip(QString::fromLatin1(tip));
    DrawnCanvas *c = member;
    const QString control = QString::fromLatin1(name);
    c->Paint = [control](QPainter &p) {
        if (Neighbours::paintSettingsButton)
            Neighbours::paintSettingsButton(control, p);
    };
    c->MouseEnter = [c, highlighted] { *highlighted = true; c->update(); };
    c->MouseExit = [c, highlighted] { *highlighted = false; c->update(); };
    c->MouseDown = [c, pressed](int, int) {
        if (pressed) {
            *pressed = true;
            c->update();
        }
        return true;
    };
    c->MouseUp = [c, pressed, control](int x, int y) {
        if (pressed) {
            *pressed = false;
            c->update();
        }
        // Acts only when released inside; the button's own guards decide the rest.
        if (c->rect().contains(x, y) && Neighbours::settingsButtonAction)
            Neighbours::settingsButtonAction(control);
    };
}

void MainWindow::CreateControls()
{
    const int LTRB = LockLeft | LockTop | LockRight | LockBottom;
    const int TRB = LockTop | LockRight | LockBottom;
    const int RB = LockRight | LockBottom;
    const int LT = LockLeft | LockTop;

    PagePanel1 = new PagePanel(3, m_content);
    PagePanel1->setObjectName(QStringLiteral("PagePanel1"));
    m_layout->add(PagePanel1, nullptr, {-2, 57, 952, 443}, LTRB);

    Canvas1 = addCanvas("Canvas1", PagePanel1->page(1), PagePanel1, {-2, 57, 952, 443}, LTRB);
    Canvas1->Paint = [this](QPainter &p) { Graphics g(p, Canvas1->width(), Canvas1->height()); Canvas1_Paint(g); };

    frontscreenCanvas1 = addCanvas("frontscreenCanvas1", Canvas1, Canvas1, {418, 187, 100, 100}, RB);
    frontscreenCanvas1->Paint = [this](QPainter &p) {
        Graphics g(p, frontscreenCanvas1->width(), frontscreenCanvas1->height());
        frontscreenCanvas1_Paint(g);
    };
    frontscreenCanvas1->MouseEnter = [this] { overDropSquare = true; frontscreenCanvas1->Invalidate(true); };
    frontscreenCanvas1->MouseExit = [this] { overDropSquare = false; frontscreenCanvas1->Invalidate(true); };
    frontscreenCanvas1->MouseDown = [](int, int) { return true; };
    frontscreenCanvas1->MouseUp = [](int, int) {
        if (Neighbours::AddFiles)
            Neighbours::AddFiles();
    };

    PagePanel2 = new PagePanel(2, PagePanel1->page(0));
    PagePanel2->setObjectName(QStringLiteral("PagePanel2"));
    m_layout->add(PagePanel2, PagePanel1, {691, 57, 259, 443}, TRB);

    SettingsListbox = new EventListBox(PagePanel2->page(0));
    SettingsListbox->setObjectName(QStringLiteral("SettingsListbox"));
    SettingsListbox->setColumnCount(3);
    SettingsListbox->setColumnWidth(1, 0);
    SettingsListbox->setColumnWidth(2, 0);
    SettingsListbox->setRowHeight(50);
    SettingsListbox->setSelectionMode(QAbstractItemView::SingleSelection);
    SettingsListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_layout->add(SettingsListbox, PagePanel2, {689, 100, 260, 363}, TRB);
    SettingsPane::install(*this);

    addSettingsButton(Canvas5, "Canvas5", {785, 463, 40, 38}, RB, "Preview", &EyeButtonHighlighted, nullptr);
    addSettingsButton(Canvas2, "Canvas2", {691, 463, 54, 38}, RB, "Save Preset", &saveButtonHighlighted, nullptr);
    addSettingsButton(Canvas8, "Canvas8", {905, 463, 44, 38}, RB, "Set Folder/Filename", &DocButtonHighlighted, nullptr);
    addSettingsButton(Canvas7, "Canvas7", {865, 463, 40, 38}, RB, "Show in File Manager", &ZoomButtonHighlighted, nullptr);
    addSettingsButton(Canvas6, "Canvas6", {825, 463, 40, 38}, RB, "Show Detailed Info", &InfoButtonHighlighted, nullptr);
    Canvas9 = addCanvas("Canvas9", PagePanel2->page(1), PagePanel2, {691, 57, 258, 443}, TRB);
    Canvas9->Paint = [this](QPainter &p) { Graphics g(p, Canvas9->width(), Canvas9->height()); Canvas9_Paint(g); };
    addSettingsButton(AddButtonSettings1, "AddButtonSettings1", {691, 57, 40, 43}, LT, "Add Video Stream",
                      &AddVideoHighlighted, &AddVideoPressed);
    addSettingsButton(AddButtonSettings2, "AddButtonSettings2", {731, 57, 36, 43}, LT, "Add Audio Stream",
                      &AddAudioHighlighted, &AddAudioPressed);
    addSettingsButton(AddButtonSettings3, "AddButtonSettings3", {767, 57, 36, 43}, LT, "Add  Subtitles",
                      &AddSubHighlighted, &AddSubPressed);
    addSettingsButton(AddButtonSettings4, "AddButtonSettings4", {803, 57, 36, 43}, LT, "Add Filters",
                      &AddFilterHighlighted, &AddFilterPressed);
    addSettingsButton(AddButtonSettings6, "AddButtonSettings6", {839, 57, 34, 43}, LT, "Add Trimming",
                      &AddTrimHighlighted, &AddTrimPressed);
    addSettingsButton(AddButtonSettings7, "AddButtonSettings7", {909, 57, 40, 43}, LT, "Add Chapters",
                      &AddChapterHighlighted, &AddChapterPressed);
    addSettingsButton(Canvas4, "Canvas4", {745, 463, 40, 38}, RB, "Show FFmpeg Terminal Output",
                      &MonitorButtonHighlighted, nullptr);
    addSettingsButton(AddButtonSettings5, "AddButtonSettings5", {873, 57, 36, 43}, LT, "Add Metadata",
                      &AddMetaHighlighted, &AddMetaPressed);

    PagePanelListboxMergingISO = new PagePanel(5, PagePanel1->page(0));
    PagePanelListboxMergingISO->setObjectName(QStringLiteral("PagePanelListboxMergingISO"));
    m_layout->add(PagePanelListboxMergingISO, PagePanel1, {-2, 57, 694, 443}, LTRB);
    // Back on the batch list without a job: item 0 gets back what a pane prepared away.
    connect(PagePanelListboxMergingISO, &QStackedWidget::currentChanged, this, [](int page) {
        if (page == 0 && Functions::putBackPaneSettings()) {
            WindowCalls::populateBatchListbox();
            WindowCalls::populateSettingsListbox();
        }
    });
    PagePanel *inner = PagePanelListboxMergingISO;

    auto header = [this](DrawnCanvas *c, const QString &title, double size, double offset) {
        c->Paint = [this, c, title, size, offset](QPainter &p) {
            Graphics g(p, c->width(), c->height());
            paintPaneHeader(g, title, size, offset);
        };
    };
    // Built on first use (see PaneSlot); until then only the recipe is kept.
    auto pane = [this](PaneSlot &slot, const char *kind, const char *name, QWidget *qtParent, QWidget *designParent,
                       QRect r) {
        slot.m_build = [this, &slot, kind, name, qtParent, designParent, r] {
            QWidget *w = Neighbours::makePane ? Neighbours::makePane(QString::fromLatin1(kind), qtParent) : nullptr;
            if (!w)
                w = new QWidget(qtParent);
            w->setParent(qtParent);
            w->setObjectName(QString::fromLatin1(name));
            w->setAutoFillBackground(false);
            w->setFocusPolicy(Qt::NoFocus);
            m_layout->add(w, designParent, r, LockLeft | LockTop);
            if (slot.m_centre) {
                slot.m_pane = w;
                centrePane(slot);
            }
            // A child made under a parent already on screen is not shown with it.
            if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide))
                w->show();
            return w;
        };
    };
    Canvas14 = addCanvas("Canvas14", inner->page(4), inner, {-2, 56, 694, 443}, LTRB);
    header(Canvas14, QStringLiteral("Make Blu-ray"), 24, -300);

    BatchListBox = new EventListBox(inner->page(0));
    BatchListBox->setObjectName(QStringLiteral("BatchListBox"));
    BatchListBox->setColumnCount(1);
    BatchListBox->setRowHeight(150);
    BatchListBox->dragReorderRows = true;
    {
        QPalette lp = BatchListBox->palette();
        lp.setColor(QPalette::Base, QColor(76, 76, 76));
        BatchListBox->setPalette(lp);
    }
    m_layout->add(BatchListBox, inner, {-2, 57, 694, 443}, LTRB);

    Canvas10 = addCanvas("Canvas10", inner->page(1), inner, {-2, 56, 694, 448}, LTRB);
    header(Canvas10, QStringLiteral("MERGE"), 30, -252);
    pane(ContainerControlMerging1, "ContainerControlMerging", "ContainerControlMerging1", Canvas10, Canvas10,
         {13, 73, 691, 410});
    Canvas11 = addCanvas("Canvas11", inner->page(2), inner, {-2, 56, 694, 449}, LTRB);
    header(Canvas11, QStringLiteral("MAKE ISO"), 30, -282);
    pane(ContainerControlMakeISO1, "ContainerControlMakeISO", "ContainerControlMakeISO1", Canvas11, Canvas11,
         {4, 70, 708, 424});
    Canvas12 = addCanvas("Canvas12", inner->page(3), inner, {-2, 56, 694, 443}, LTRB);
    header(Canvas12, QStringLiteral("Images to Movie"), 24, -300);
    pane(ContainerControlIMT1, "ContainerControlIMT", "ContainerControlIMT1", Canvas12, Canvas12, {-2, 66, 708, 424});
    pane(ContainerControlMakeBLURAY1, "ContainerControlMakeBLURAY", "ContainerControlMakeBLURAY1", inner->page(4),
         inner, {4, 77, 708, 424});
    // A pane's page coming up builds it before that page is painted.
    connect(PagePanelListboxMergingISO, &QStackedWidget::currentChanged, this, [this](int page) {
        if (PaneSlot *slot = paneOfPage(page))
            slot->get();
    });

    Canvas13 = addCanvas("Canvas13", PagePanel1->page(2), PagePanel1, {-2, 57, 952, 443}, LTRB);
    Canvas13->Paint = [this](QPainter &p) { Graphics g(p, Canvas13->width(), Canvas13->height()); Canvas1_Paint(g); };

    // First-run page.
    frontscreenCanvas11 = addCanvas("frontscreenCanvas11", Canvas13, Canvas13, {178, 209, 150, 150}, RB);
    frontscreenCanvas11->Paint = [this](QPainter &p) {
        Graphics g(p, frontscreenCanvas11->width(), frontscreenCanvas11->height());
        frontscreenCanvas11_Paint(g);
    };
    frontscreenCanvas11->hide();
    frontscreenCanvas21 = addCanvas("frontscreenCanvas21", Canvas13, Canvas13, {359, 117, 532, 308}, LT);
    frontscreenCanvas21->Paint = [this](QPainter &p) {
        Graphics g(p, frontscreenCanvas21->width(), frontscreenCanvas21->height());
        frontscreenCanvas21_Paint(g);
    };
    frontscreenCanvas21->hide();
    ChooseFFmpegPushButton = new QPushButton(QStringLiteral("Choose FFmpeg Binary"), frontscreenCanvas21);
    ChooseFFmpegPushButton->setObjectName(QStringLiteral("ChooseFFmpegPushButton"));
    {
        QFont f(QStringLiteral("Helvetica Neue"));
        f.setPixelSize(14);
        ChooseFFmpegPushButton->setFont(f);
    }
    ChooseFFmpegPushButton->setAutoDefault(false);
    ChooseFFmpegPushButton->setDefault(false);
    m_layout->add(ChooseFFmpegPushButton, frontscreenCanvas21, {562, 326, 165, 20}, LT);
    ChooseFFmpegPushButton->hide();
    connect(ChooseFFmpegPushButton, &QPushButton::clicked, this, [] {
        if (Neighbours::AddFFmpegBinary)
            Neighbours::AddFFmpegBinary();
    });

    // Top bar and status label.
    TopBar = addCanvas("TopBar", m_content, nullptr, {0, -1, 950, 58}, LockLeft | LockTop | LockRight);
    TopBar->setAttribute(Qt::WA_OpaquePaintEvent);
    TopBar->Paint = [this](QPainter &p) { Graphics g(p, TopBar->width(), TopBar->height()); TopBar_Paint(g); };
    filecountLabel = new QLabel(TopBar);
    filecountLabel->setObjectName(QStringLiteral("filecountLabel"));
    filecountLabel->setAlignment(Qt::AlignCenter);
    filecountLabel->setWordWrap(true);
    filecountLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    {
        QPalette lp = filecountLabel->palette();
        lp.setColor(QPalette::WindowText, QColor(0xA3, 0xA3, 0xA3));
        filecountLabel->setPalette(lp);
    }
    m_layout->add(filecountLabel, TopBar, {730, 8, 206, 22}, LockLeft | LockTop | LockRight);
    filecountLabel_Open();

    // Timers, all stopped until armed.
    BatchHandlerTimer = makeTimer(this, 1000, [this] { BatchHandlerTimer_Action(); });
    ProgressUpdateTimer = makeTimer(this, 750, [this] { ProgressUpdateTimer_Action(); });
    StartEncodingTimer = makeTimer(this, 25, [this] { StartEncodingTimer_Action(); });
    StartProcesDroppedFiles = makeTimer(this, 250, [this] { StartProcesDroppedFiles_Action(); });
    OpenDocumentTimer = makeTimer(this, 2000, [this] { OpenDocumentTimer_Action(); });
    QuitFFmpeg = makeTimer(this, 2000, [this] { QuitFFmpeg_Action(); });
    TimerFader = makeTimer(this, 500, [this] { TimerFader_Action(); });
    TimerPagePanelListboxMergingISOFader = makeTimer(this, 500, [this] { TimerPagePanelListboxMergingISOFader_Action(); });
    TimerBugBypass = makeTimer(this, 1000, [this] { TimerBugBypass_Action(); });
    BatchHandlerTimer->setObjectName(QStringLiteral("BatchHandlerTimer"));
    ProgressUpdateTimer->setObjectName(QStringLiteral("ProgressUpdateTimer"));
    // The timers are precise: the dispatch and fade periods are part of the design.
    for (QTimer *t : {BatchHandlerTimer, ProgressUpdateTimer, StartEncodingTimer, StartProcesDroppedFiles,
                      OpenDocumentTimer, QuitFFmpeg, TimerFader, TimerPagePanelListboxMergingISOFader, TimerBugBypass})
        t->setTimerType(Qt::PreciseTimer);

    // The batch list's events.
    EventListBox *list = BatchListBox;
    list->CellTextPaint = [this, list](QPainter &p, int row, int column, int cellWidth) {
        Graphics g(p, cellWidth, list->viewport()->height());
        return BatchListBox_CellTextPaint(g, row, column);
    };
    list->CellBackgroundPaint = [this, list](QPainter &p, int row, int column, int cellWidth) {
        Graphics g(p, cellWidth, list->viewport()->height());
        return BatchListBox_CellBackgroundPaint(g, row, column);
    };
    list->MouseMove = [this](int x, int y) { BatchListBox_MouseMove(x, y); };
    list->MouseExit = [this] { BatchListBox_MouseExit(); };
    list->MouseDown = [this](int x, int y) { return BatchListBox_MouseDown(x, y); };
    list->CellClick = [this](int row, int column, int x, int y) { return BatchListBox_CellClick(row, column, x, y); };
    list->KeyDown = [this](const QString &key) { return BatchListBox_KeyDown(key); };
    list->KeyUp = [this](const QString &key) { BatchListBox_KeyUp(key); };
    list->DragRow = [this](int row) { return BatchListBox_DragRow(row); };
    list->DragReorderRows = [this](int pos, int parent) { return BatchListBox_DragReorderRows(pos, parent); };
    list->DragEnter = [this](const QMimeData *d) { return BatchListBox_DragEnter(d); };
    list->DragOver = [this](int x, int y, const QMimeData *d) { return BatchListBox_DragOver(x, y, d); };
    list->DragExit = [this](const QMimeData *d) { BatchListBox_DragExit(d); };
    list->DropObject = [this](const QMimeData *d) { BatchListBox_DropObject(d); };
    list->ConstructContextualMenu = [this](int x, int y) { return BatchListBox_ConstructContextualMenu(x, y); };
    connect(list, &ListBoxNSScroll::Open, this, [this] { BatchListBox_Open(); });

    // At construction every page panel shows page 0.
    PagePanel1->setValue(0);
    PagePanel2->setValue(0);
    PagePanelListboxMergingISO->setValue(0);
}

// ---------------------------------------------------------------- opening

void MainWindow::Open()
{
    if (m_opened)
        return;
    m_opened = true;
    Neighbours::installProgramRoutines();
    Event_Open();
}

void MainWindow::Event_Open()
{
    // 1. Drops of files are accepted by the window (sorted later by the drop router).
    setAcceptDrops(true);
    // 2. An empty batch list.
    Properties::batchList.clear();
    Properties::selectedBatch = -1;
    // 3. Toolbar.
    if (Neighbours::installToolbar)
        Neighbours::installToolbar(this);
    // 4. The title bar is the desktop's; the top bar keeps its designed height.
    // 5. The drop zone first.
    PagePanel1->setValue(1);
    // 6. This system has what the later steps need (sleep inhibitor, notifications).
    Properties::OSXVersion = 9;
    // 7, 8. Output and source folders.
    if (!Properties::OutputPath) {
        const QString movies = SpecialFolders::movies();
        Properties::OutputPath = makeFileRef(movies.isEmpty() ? SpecialFolders::desktop() : movies);
    }
    Properties::defaultSourceFolder = makeFileRef(SpecialFolders::home());
    // 9.
    if (Neighbours::setPrefOutputFolder && Properties::OutputPath)
        Neighbours::setPrefOutputFolder(Properties::OutputPath->nativePath());
    // 10. Current preset defaults.
    Properties::CurrentEncodeContainer = QStringLiteral("MP4");
    Properties::CurrentEncodepreset = QStringLiteral("H264 Main Profile [.mp4]");
    Properties::CurrentEncodepresetName = QStringLiteral("H264 Main Profile [.mp4]");
    Properties::currentEncodeLoadMethode = 1;
    Properties::selectedBatch = -1;
    // 11. Application data folder (its failure is not reported).
    SpecialFolders::ensureAppFolder();
    // 12. Preferences.
    if (Neighbours::Preferences_Load) {
        Neighbours::Preferences_Load();
    } else if (!Properties::FFmpegPath.get()) {
        const QString candidate = SpecialFolders::defaultFFmpeg();
        if (QFileInfo::exists(candidate))
            Properties::FFmpegPath = makeFileRef(candidate);
    }
    // The capability flags of the ffmpeg the preferences chose (asked once per
    // executable), off the main thread: readers wait for it through refresh().
    Capabilities::refreshInBackground();
    // 13. First-run page without an ffmpeg executable.
    const bool noFFmpeg = !Properties::FFmpegPath.get();
    if (noFFmpeg)
        PagePanel1->setValue(2);
    // 14. Notifications: below, once the window is on screen.
    // 15. Dock pictures.
    Properties::iconPicture = QApplication::windowIcon().pixmap(128, 128).toImage();
    Properties::DockIconpic = QImage(128, 128, QImage::Format_ARGB32);
    Properties::DockIconpic.fill(Qt::transparent);
    Properties::DockIconmask = QImage(128, 128, QImage::Format_ARGB32);
    Properties::DockIconmask.fill(Qt::transparent);
    // 16.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // 17. First run.
    if (noFFmpeg) {
        setVisible(false);
        frontscreenCanvas21->setVisible(true);
        frontscreenCanvas11->setVisible(true);
        ChooseFFmpegPushButton->setVisible(true);
        if (Neighbours::showInstallGuide)
            Neighbours::showInstallGuide();
    }
    // 18. Keeping the machine awake is prepared here and held only while a job runs.
    const bool keepAwake = Neighbours::PrefStartEncodingSystemsleeps ? Neighbours::PrefStartEncodingSystemsleeps() : true;
    if (Properties::OSXVersion == 9 && keepAwake)
        Properties::ProcessInfo = ProcessInfoObject::processInfo();
    // 19.
    setVisible(true);
    show();
    // The window now has its opening size: lay the home-screen canvases out on it.
    Event_Resizing();
    Event_Resized();
    // 14, 20, 21: their D-Bus and network set-up wait until the window is on screen.
    afterFirstPaint(this, [this] { openBehindTheScreen(); });
}

void MainWindow::openBehindTheScreen()
{
    // 14. Notifications.
    if (!mNotification && UserNotificationCenter::available()) {
        mNotification = std::make_unique<UserNotificationCenter>();
        mNotification->onAction = [](const QString &path) {
            if (Neighbours::RevealNotification)
                Neighbours::RevealNotification(path);
            else if (QFileInfo::exists(path) && Neighbours::RevealInFinder)
                Neighbours::RevealInFinder(makeFileRef(path));
        };
    }
    // 20.
    if (Neighbours::CheckUpdate)
        Neighbours::CheckUpdate(false);
    // 21. Upgrade notice, over HTTPS only.
    const QUrl url(UpgradeNoticeAddress);
    if (Properties::showUpgrade == 0 && url.isValid() && url.scheme() == QLatin1String("https")) {
        QNetworkRequest request(url);
        request.setTransferTimeout(15000);
        if (!DataSocketPellion)
            DataSocketPellion = new QNetworkAccessManager(this);
        QNetworkReply *reply = DataSocketPellion->get(request);
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            if (reply->error() != QNetworkReply::NoError)
                return;  // a failed request is silent
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            DataSocketPellion_PageReceived(reply->url().toString(), status, reply->read(64));
        });
    }
}

// ---------------------------------------------------------------- closing

QString MainWindow::closeRefusalText()
{
    return QStringLiteral("Encoding is in progress.\n\nYou cannot quit Morvane when encoding is in progress.\n"
                          "Please wait until encoding is finished or cancel converting first.");
}

bool MainWindow::Event_CancelClose(bool appQuitting)
{
    // A close asked for while the refusal is on screen is refused with it.
    static bool refusing = false;
    if (refusing)
        return true;
    if (Functions::checkIfEncoding()) {
        const FlagScope shown(refusing);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Morvane"), closeRefusalText(), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("CloseRefusal"));
        box.exec();
        return true;
    }
    if (!appQuitting && !g_quitting) {
        // Quitting asks every window to close, this one included, with the flag set.
        g_quitting = true;
        QTimer::singleShot(0, qApp, [] {
            QCoreApplication::quit();
            g_quitting = false;
        });
    }
    return false;
}

void MainWindow::Event_Close() {}

void MainWindow::closeEvent(QCloseEvent *e)
{
    if (Event_CancelClose(g_quitting)) {
        e->ignore();
        return;
    }
    Event_Close();
    e->accept();
}

// ---------------------------------------------------------------- resizing

QWidget *PaneSlot::get() const
{
    if (!m_pane && m_build && !m_building) {
        FlagScope building(m_building);
        m_pane = m_build();
    }
    return m_pane;
}

PaneSlot *MainWindow::paneOfPage(int page)
{
    switch (page) {
    case 1: return &ContainerControlMerging1;
    case 2: return &ContainerControlMakeISO1;
    case 3: return &ContainerControlIMT1;
    case 4: return &ContainerControlMakeBLURAY1;
    default: return nullptr;
    }
}

void MainWindow::centrePane(PaneSlot &slot)
{
    // One not built yet is centred when it is.
    slot.m_centre = true;
    if (!slot.built())
        return;
    QWidget *pane = slot.get();
    const QRect inner = m_layout->rect(PagePanelListboxMergingISO);
    m_layout->setLeft(pane, itrunc(0.5 * inner.width() - 350));
    m_layout->setTop(pane, itrunc(0.5 * inner.height() - 180));
}

void MainWindow::Event_Resizing()
{
    if (PagePanel1->Value() > 0)
        WindowCalls::updateHomeScreen();
    if (PaneSlot *slot = paneOfPage(PagePanelListboxMergingISO->Value()))
        centrePane(*slot);
}

void MainWindow::Event_Resized()
{
    centrePane(ContainerControlMerging1);
    centrePane(ContainerControlMakeISO1);
    centrePane(ContainerControlMakeBLURAY1);
    centrePane(ContainerControlIMT1);
    if (PagePanel1->Value() > 0)
        WindowCalls::updateHomeScreen();
}

void MainWindow::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent *>(event)->size();
        if (size != m_layout->rect(nullptr).size()) {
            m_layout->rootResized(size);
            m_resizing = true;
            Event_Resizing();
            m_resizeEnd->start();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- drops on the window

bool MainWindow::Event_DragEnter(const QMimeData *)
{
    overDropSquare = true;
    frontscreenCanvas1->Invalidate(true);
    BatchListBox->Invalidate(true);
    return false;
}

void MainWindow::Event_DragExit(const QMimeData *)
{
    overDropSquare = false;
    frontscreenCanvas1->Invalidate(true);
    BatchListBox->Invalidate(true);
}

void MainWindow::Event_DropObject(const QMimeData *drag)
{
    if (WindowCalls::carriesFile(drag) && Neighbours::ProccesDragItem)
        Neighbours::ProccesDragItem(drag);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *e)
{
    if (Event_DragEnter(e->mimeData()))
        e->ignore();
    else
        e->acceptProposedAction();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent *e)
{
    Event_DragExit(nullptr);
    e->accept();
}

void MainWindow::dropEvent(QDropEvent *e)
{
    Event_DropObject(e->mimeData());
    e->acceptProposedAction();
}
