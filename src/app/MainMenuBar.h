#pragma once
#include <QMenuBar>

class QAction;
class QMenu;

// The program's one menu bar: File, Edit, Settings and Help. It only builds the
// items; the application object binds its handlers to them by item name.
class MainMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    // The shared instance, made on first use. A window that takes it as its
    // menu bar owns it from then on; once that window is gone a new one is made.
    static MainMenuBar *instance();

    MainMenuBar();

    QMenu *menu(const QString &name) const;     // a menu by its name ("FileMenu", ...)
    QAction *item(const QString &name) const;   // any item or menu by its name
    QMenu *FileMenu() const { return menu(QStringLiteral("FileMenu")); }

    // "Cmd+" stands for the Control key here and "Option+" for Alt.
    static QKeySequence shortcutFor(const QString &text);

    // Enables each Edit item that can act on the focused control.
    void updateEditItems(const QWidget *focus);

private:
    void connectPlatformCommands();  // Quit and the Edit menu act as the desktop's own
};
