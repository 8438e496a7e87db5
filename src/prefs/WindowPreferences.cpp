#include "prefs/WindowPreferences.h"

#include "app/FadeTransition.h"
#include "app/Toolbar1.h"
#include "command/BuildInputs.h"
#include "command/EncodeFunctions.h"
#include "engine/JobOptions.h"
#include "engine/JobStarters.h"
#include "mainwindow/Neighbours.h"
#include "prefs/Preferences.h"
#include "text/Translations.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QThread>
#include <QTreeWidget>

#include <stdexcept>

namespace {

QPointer<WindowPreferences> s_instance;

// Even rows of both lists are shaded, under the row's own drawing.
class StripeDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.row() % 2 == 0)
            painter->fillRect(option.rect, QColor(0xF2F2F2));
        QStyledItemDelegate::paint(painter, option, index);
    }
};

[[noreturn]] void fail(const PrefsLayout::Row &row, const char *why)
{
    throw std::logic_error(std::string("preferences control ") + row.name + ": " + why);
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
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(Translations::Toolbar_Preferences());
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("WindowPreferences"));

    Toolbar11 = new Toolbar1(this);
    addToolBar(Toolbar11);
    // Six captioned items share the window's 468 points.
    QFont small = Toolbar11->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    Toolbar11->setFont(small);
    Toolbar11->setIconSize({24, 24});
    Toolbar11->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; } "
                                            "QToolButton { padding: 0px; margin: 0px; }"));
    Toolbar11->layout()->setContentsMargins(0, 0, 0, 0);
    connect(Toolbar11, &QToolBar::actionTriggered, this,
            [this](QAction *item) { Toolbar11_Action(item->objectName()); });

    PagePanel1 = new QStackedWidget(this);
    PagePanel1->setObjectName(QStringLiteral("PagePanel1"));
    for (int i = 0; i < 6; ++i) {
        auto *page = new QWidget(PagePanel1);
        page->setMinimumSize(468, 520);
        PagePanel1->addWidget(page);
    }
    setCentralWidget(PagePanel1);
    CreateControls();
    keepOptionCopies();
    connect(FFmpegVersionList, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { FFmpegVersionList_CellClick(FFmpegVersionList->indexOfTopLevelItem(item)); });

    m_resize = new QPropertyAnimation(this, "contentSize", this);
    m_resize->setDuration(200);
    setContentSize({468, 335});
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Event_Open();
    PrefPreviewPlayer_Open();
}

WindowPreferences::~WindowPreferences() = default;

void WindowPreferences::CreateControls()
{
    for (const PrefsLayout::Row &row : PrefsLayout::rows()) {
        const QString name = QString::fromUtf8(row.name);
        if (name.isEmpty())
            fail(row, "no name");
        if (m_controls.contains(name))
            fail(row, "name used twice");
        if (row.page < 0 || row.page >= PagePanel1->count())
            fail(row, "no such page");
        QWidget *w = build(row);
        w->setObjectName(name);
        w->setGeometry(row.left, row.top, row.width, row.height);
        if (row.textSize > 0) {
            QFont f = w->font();
            f.setPointSize(row.textSize);
            w->setFont(f);
        }
        m_controls.insert(name, w);
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (!std::is_same_v<M, std::monostate>) {
                    using T = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                    auto *typed = qobject_cast<T *>(w);
                    if (!typed)
                        fail(row, "member of another kind");
                    this->*member = typed;
                }
            },
            row.member);
    }
}

QWidget *WindowPreferences::build(const PrefsLayout::Row &row)
{
    using K = PrefsLayout::Kind;
    QWidget *page = PagePanel1->widget(row.page);
    const QStringList texts = PrefsLayout::rowTexts(row);
    const QString caption = texts.join(QString());
    const PrefsLayout::Handler action = row.action;
    switch (row.kind) {
    case K::Label: {
        auto *label = new QLabel(caption, page);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    }
    case K::PopupMenu: {
        auto *popup = new QComboBox(page);
        popup->addItems(texts);
        popup->setCurrentIndex(int(row.value));
        return popup;
    }
    case K::CheckBox: {
        auto *box = new QCheckBox(caption, page);
        box->setChecked(row.value != 0);
        if (action && (row.flags & PrefsLayout::ClickOnly))
            connect(box, &QCheckBox::clicked, this, [this, action] { (this->*action)(); });
        else if (action)
            connect(box, &QCheckBox::toggled, this, [this, action] { (this->*action)(); });
        return box;
    }
    case K::PushButton: {
        auto *button = new QPushButton(caption, page);
        button->setAutoDefault(false);
        if (action)
            connect(button, &QPushButton::clicked, this, [this, action] { (this->*action)(); });
        return button;
    }
    case K::TextField: {
        auto *field = new QLineEdit(page);
        field->setReadOnly(row.flags & PrefsLayout::ReadOnly);
        return field;
    }
    case K::Separator: {
        auto *line = new QFrame(page);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    case K::ListBox: {
        auto *list = new QTreeWidget(page);
        list->setColumnCount(int(texts.size()));
        list->setHeaderLabels(texts);
        list->setRootIsDecorated(false);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setItemDelegate(new StripeDelegate(list));
        QFont f = list->font();
        f.setPointSize(11);
        list->setFont(f);
        const QStringList widths = QString::fromLatin1(row.columns).split(u' ', Qt::SkipEmptyParts);
        int fixed = 0;
        for (const QString &w : widths)
            fixed += w == u'*' ? 0 : w.toInt();
        for (int c = 0; c < widths.size(); ++c)
            list->setColumnWidth(c, widths[c] == u'*' ? row.width - fixed - 2 : widths[c].toInt());
        if (action) {
            m_keyHandlers.insert(list, action);
            list->installEventFilter(this);
        }
        return list;
    }
    }
    fail(row, "unknown kind");
}

QWidget *WindowPreferences::control(const QString &name) const { return m_controls.value(name); }

void WindowPreferences::keepOptionCopies()
{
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
}

void WindowPreferences::Event_Open()
{
    // Readers go by row index: row n + 1 stands for n cores.
    for (int n = 1; n <= QThread::idealThreadCount(); ++n)
        PrefCoreSelecting->addItem(Translations::UseCores() + u' ' + QString::number(n) + QStringLiteral(" Cores"));
}

QString WindowPreferences::vlcPlayer() { return QStandardPaths::findExecutable(QStringLiteral("vlc")); }

void WindowPreferences::PrefPreviewPlayer_Open()
{
    if (!vlcPlayer().isEmpty())
        PrefPreviewPlayer->addItem(QStringLiteral("VLC Player"));
}

int WindowPreferences::toolbarHeight() const
{
    return Toolbar11->isVisibleTo(this) ? Toolbar11->sizeHint().height() : 0;
}

QSize WindowPreferences::contentSize() const { return size() - QSize(0, toolbarHeight()); }

void WindowPreferences::setContentSize(const QSize &size)
{
    setFixedSize(size + QSize(0, toolbarHeight()));
}

void WindowPreferences::Toolbar11_Action(const QString &itemName)
{
    for (const PrefsLayout::Page &page : PrefsLayout::pages()) {
        if (itemName != QLatin1String(page.item))
            continue;
        if (page.page == 3)
            LoadUserPresetsintoList();
        m_resize->stop();
        m_resize->setStartValue(contentSize());
        m_resize->setEndValue(QSize(page.width, page.height));
        m_resize->start();
        std::shared_ptr<FadeTransition> fade = FadeTransition::create(this);
        PagePanel1->setCurrentIndex(page.page);
        fade->Perform(0.5);
        return;
    }
}

void WindowPreferences::showWatchFolderPage()
{
    m_resize->stop();
    PagePanel1->setCurrentIndex(5);
    setContentSize({contentSize().width(), 120});
    show();
    raise();
    activateWindow();
}

bool WindowPreferences::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const auto handler = m_keyHandlers.constFind(watched);
        if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && handler != m_keyHandlers.cend())
            (this->*handler.value())();
    }
    return QMainWindow::eventFilter(watched, event);
}

void WindowPreferences::PrefStartEncodingSystemsleeps_Click()
{
    // Read once at start-up; the user's click alone tells about it.
    message(QStringLiteral("You need to restart Morvane for the changes to take effect"));
}

void WindowPreferences::PushButton2_Action() { Hooks::call(Neighbours::CheckUpdate, true); }

void WindowPreferences::message(const QString &text)
{
    if (showMessage)
        showMessage(text);
    else
        QMessageBox::warning(this, windowTitle(), text);
}

bool WindowPreferences::ask(const QString &text, const QString &explanation, const QString &yes)
{
    if (askYes)
        return askYes(text, explanation, yes);
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Cancel, this);
    box.setInformativeText(explanation);
    QPushButton *yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    box.setDefaultButton(yesButton);
    box.exec();
    return box.clickedButton() == yesButton;
}

bool WindowPreferences::Event_CancelClose(bool appQuitting)
{
    if (!appQuitting) {
        hide();
        return false;
    }
    QString error;
    if (!Functions::Preferences_Save(&error))
        qWarning("Preferences not written at quit: %s", qPrintable(error.isEmpty() ? QStringLiteral("busy") : error));
    return true;
}

void WindowPreferences::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose(applicationQuitting))
        event->accept();
    else
        event->ignore();
}
