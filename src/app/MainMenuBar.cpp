#include "app/MainMenuBar.h"

#include "mainwindow/MainWindow.h"
#include "text/Translations.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace {

QPointer<MainMenuBar> g_bar;

// A menu row has no item name of its own: it is the menu.
struct MenuRow
{
    const char *menu;
    const char *name;        // nullptr: the row is the menu itself
    QString caption;
    const char *shortcut;
    QAction::MenuRole role;
};

std::vector<MenuRow> menuTable()
{
    const auto app = QAction::ApplicationSpecificRole;
    const auto none = QAction::NoRole;
    return {
        {"FileMenu", nullptr, QStringLiteral("&File"), "", none},
        {"FileMenu", "AddItem", QStringLiteral("Add File"), "Cmd+O", none},
        {"FileMenu", "About", Translations::Toolbar_About(), "", QAction::AboutRole},
        {"FileMenu", "UntitledSeparator1", QStringLiteral("-"), "", app},
        {"FileMenu", "CheckUpdate", Translations::Toolbar_CheckUpdate(), "", app},
        {"FileMenu", "UntitledSeparator", QStringLiteral("-"), "", app},
        {"FileMenu", "Preferences", Translations::Toolbar_Preferences(), "Cmd+,", QAction::PreferencesRole},
        // Last, as Linux programs have it.
        {"FileMenu", "FileQuitSeparator", QStringLiteral("-"), "", none},
        {"FileMenu", "FileQuit", QStringLiteral("&Quit"), "Cmd+Q", QAction::QuitRole},

        {"EditMenu", nullptr, QStringLiteral("&Edit"), "", none},
        {"EditMenu", "EditUndo", QStringLiteral("&Undo"), "Cmd+Z", none},
        {"EditMenu", "EditSeparator1", QStringLiteral("-"), "", none},
        {"EditMenu", "EditCut", QStringLiteral("Cu&t"), "Cmd+X", none},
        {"EditMenu", "EditCopy", QStringLiteral("&Copy"), "Cmd+C", none},
        {"EditMenu", "EditPaste", QStringLiteral("&Paste"), "Cmd+V", none},
        {"EditMenu", "EditClear", QStringLiteral("&Delete"), "", none},
        {"EditMenu", "EditSeparator2", QStringLiteral("-"), "", none},
        {"EditMenu", "EditSelectAll", QStringLiteral("Select &All"), "Cmd+A", none},

        {"SettingsMenu", nullptr, QStringLiteral("Settings"), "", none},
        {"SettingsMenu", "SettingCopyItem", QStringLiteral("Copy Settings"), "Option+C", none},
        {"SettingsMenu", "SettingPasteItem", QStringLiteral("Paste Settings"), "Option+V", none},
        {"SettingsMenu", "SettingPasteAllItem", QStringLiteral("Paste All"), "Option+A", none},

        {"HelpMenu", nullptr, QStringLiteral("Help"), "", none},
        {"HelpMenu", "HelpGuide", QStringLiteral("User Guide"), "", none},
        {"HelpMenu", "HelpTutorials", QStringLiteral("Tutorials"), "", none},
        {"HelpMenu", "HelpVisitMorvaneWebsite", QStringLiteral("Visit Morvane Website"), "", none},
    };
}

// The standard editing commands go to the focused text control, as they would
// from its own key bindings.
// The Edit items act on the focused control: by its slot, or (Delete) by a key.
struct EditItem { const char *name; const char *slot; int key; };
constexpr EditItem kEditItems[] = {
    {"EditUndo", "undo", 0},       {"EditCut", "cut", 0},
    {"EditCopy", "copy", 0},       {"EditPaste", "paste", 0},
    {"EditClear", nullptr, Qt::Key_Delete}, {"EditSelectAll", "selectAll", 0},
};

bool actsOn(const QWidget *focus, const EditItem &e)
{
    if (!focus)
        return false;
    return e.key || focus->metaObject()->indexOfMethod(QByteArray(e.slot) + "()") >= 0;
}

void editCommand(const EditItem &e)
{
    QWidget *focus = QApplication::focusWidget();
    if (!actsOn(focus, e))
        return;
    if (e.key) {
        QKeyEvent press(QEvent::KeyPress, e.key, Qt::NoModifier);
        QApplication::sendEvent(focus, &press);
        return;
    }
    QMetaObject::invokeMethod(focus, e.slot);
}

} // namespace

MainMenuBar *MainMenuBar::instance()
{
    if (!g_bar)
        g_bar = new MainMenuBar();
    return g_bar;
}

MainMenuBar::MainMenuBar()
{
    setObjectName(QStringLiteral("MainMenuBar"));
    for (const MenuRow &row : menuTable()) {
        if (!row.name) {
            QMenu *m = addMenu(row.caption);
            m->setObjectName(QString::fromLatin1(row.menu));
            m->menuAction()->setObjectName(QString::fromLatin1(row.menu));
            continue;
        }
        const bool separator = row.caption == QLatin1String("-");
        QAction *a = new QAction(separator ? QString() : row.caption, this);
        a->setObjectName(QString::fromLatin1(row.name));
        a->setSeparator(separator);
        if (!separator)
            a->setShortcut(shortcutFor(QString::fromLatin1(row.shortcut)));
        a->setMenuRole(row.role);
        menu(QString::fromLatin1(row.menu))->addAction(a);
    }
    connectPlatformCommands();
}

QMenu *MainMenuBar::menu(const QString &name) const
{
    for (QAction *a : actions()) {
        if (a->menu() && a->objectName() == name)
            return a->menu();
    }
    return nullptr;
}

QAction *MainMenuBar::item(const QString &name) const
{
    for (QAction *top : actions()) {
        if (top->objectName() == name)
            return top;
        if (QMenu *m = top->menu()) {
            for (QAction *a : m->actions()) {
                if (a->objectName() == name)
                    return a;
            }
        }
    }
    return nullptr;
}

QKeySequence MainMenuBar::shortcutFor(const QString &text)
{
    if (text.isEmpty())
        return {};
    QString portable = text;
    portable.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    portable.replace(QStringLiteral("Option+"), QStringLiteral("Alt+"));
    return QKeySequence(portable, QKeySequence::PortableText);
}

void MainMenuBar::connectPlatformCommands()
{
    // Quitting is closing the main window: it refuses (once) while jobs run,
    // else it quits the application, which closes the other windows.
    connect(item(QStringLiteral("FileQuit")), &QAction::triggered, qApp, [] {
        if (MainWindow::exists())
            MainWindow::instance()->close();
        else
            QCoreApplication::quit();
    });
    for (const EditItem &e : kEditItems)
        connect(item(QString::fromLatin1(e.name)), &QAction::triggered, this, [&e] { editCommand(e); });
    // An item the focused control cannot take is disabled, so its shortcut
    // reaches the control and the menu shows what can be done.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { updateEditItems(now); });
    if (QMenu *edit = menu(QStringLiteral("EditMenu")))
        connect(edit, &QMenu::aboutToShow, this, [this] { updateEditItems(QApplication::focusWidget()); });
    updateEditItems(QApplication::focusWidget());
}

void MainMenuBar::updateEditItems(const QWidget *focus)
{
    for (const EditItem &e : kEditItems)
        if (QAction *a = item(QString::fromLatin1(e.name)))
            a->setEnabled(actsOn(focus, e));
}
