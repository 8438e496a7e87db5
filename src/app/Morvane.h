#pragma once
#include "platform/FolderItem.h"

#include <QObject>
#include <QStringList>

class MainMenuBar;
class MainWindow;

// The application object: start-up, documents handed to the program, and the
// menu commands. One instance, reached through App().
class Morvane : public QObject
{
    Q_OBJECT
public:
    Morvane();
    ~Morvane() override;

    // The whole start: the menu bar and its handlers, Open, the main window with
    // the menu bar and the toolbar, then the documents named on the command line.
    void start(const QStringList &arguments);

    void Open();
    // Queues a document for adding to the batch; without a file only the
    // selection and the open-files dialog's folder are reset.
    void OpenDocument(const FileRef &item);

    // Menu commands: true when carried out, false when refused.
    bool About();
    bool SettingCopyItem();
    bool SettingPasteItem();
    bool SettingPasteAllItem();
    bool Preferences();
    bool HelpTutorials();
    bool HelpVisitMorvaneWebsite();
    bool AddItem();
    bool CheckUpdate();
    bool HelpGuide();

    // Connects the menu commands to the bar's items by item name.
    void bindMenuHandlers(MainMenuBar *bar);

    // The documents among the program's arguments, as absolute paths of files
    // that exist; options (a leading "-") and the program name are skipped.
    static QStringList documentsFromArguments(const QStringList &arguments);
    // True when the executable runs from inside the mounted disk image.
    static bool runsFromDiskImage(const QString &executablePath);
    // The web site's address and its help pages.
    static QString websiteAddress();

private:
    bool paste(bool allRows);
};

// The application object; null before it is made or after it is gone.
Morvane *App();

// Gives the window the shared menu bar and the main toolbar (once).
void installApplicationShell(MainWindow *window);
