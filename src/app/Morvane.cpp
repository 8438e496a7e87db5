#include "app/Morvane.h"

#include "app/AppHooks.h"
#include "app/MainMenuBar.h"
#include "app/NSToolbarMain.h"
#include "app/OWRecentItems.h"
#include "app/ProgramWiring.h"
#include "engine/UnfinishedOutputs.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "model/ItemCopies.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/FirstPaint.h"
#include "platform/SpecialFolders.h"
#include "services/ListDisplay.h"
#include "services/SystemActions.h"
#include "settings/WindowSettings.h"
#include "update/ZivozAviv.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

namespace {

QPointer<Morvane> g_app;

ListBoxNSScroll *batchList() { return MainWindow::instance()->BatchListBox; }

bool openPage(const QString &path)
{
    QDesktopServices::openUrl(QUrl(Morvane::websiteAddress() + path));
    return true;
}

} // namespace

Morvane *App() { return g_app; }

Morvane::Morvane()
{
    if (!g_app)
        g_app = this;
}

Morvane::~Morvane() = default;

void Morvane::start(const QStringList &arguments)
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/morvane.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("morvane"));
    // The About window shows it.
    QCoreApplication::setApplicationVersion(QStringLiteral(MORVANE_VERSION));
    // What a killed or crashed run left half written goes first, before any
    // window can wait for the user; this run's outputs are recorded while their
    // jobs run.
    const QString unfinished = QDir(SpecialFolders::appFolder()).filePath(QStringLiteral("unfinished-outputs"));
    UnfinishedOutputs::removeLeftovers(unfinished, true);
    UnfinishedOutputs::setRecordFile(unfinished);
    installProgramWiring();
    MainMenuBar *bar = MainMenuBar::instance();
    bindMenuHandlers(bar);
    Open();
    MainWindow *window = MainWindow::instance();
    installApplicationShell(window);
    window->Open();
    // The settings window is large: built hidden, a slice at a time, once the
    // main window is on screen, so neither the first paint nor the first click
    // waits for it.
    afterFirstPaint(window, [] { WindowSettings::buildInSlices(); });
    for (const QString &path : documentsFromArguments(arguments))
        OpenDocument(makeFileRef(path));
}

void Morvane::Open()
{
    Properties::selectedBatch = -1;
    // Support files of an installed bundle need no hiding here: a Linux install
    // keeps them out of the user's folders anyway.
    if (runsFromDiskImage(QCoreApplication::applicationFilePath())) {
        QMessageBox::information(nullptr, QString(),
                                 QStringLiteral("We do not recommend running Morvane from within the DMG. "
                                                "Morvane may not working correctly.\n\n"
                                                "To install, please move the Morvane icon into the "
                                                "Application Folder."));
    }
    OWRecentItems::InstallRecentMenu(MainMenuBar::instance()->FileMenu(), 1);
}

void Morvane::OpenDocument(const FileRef &item)
{
    Properties::defaultSourceFolder = makeFileRef(SpecialFolders::home());
    Properties::selectedBatch = -1;
    if (!item)
        return;
    Properties::globalFolderItem.append(item);
    AppHooks::call(AppHooks::armOpenDocumentTimer);
}

bool Morvane::About()
{
    AppHooks::call(AppHooks::showWindowAbout);
    return true;
}

bool Morvane::SettingCopyItem()
{
    ListBoxNSScroll *list = batchList();
    const qsizetype selected = list->selectedItems().size();
    if (selected == 0)
        return false;
    if (selected > 1) {
        QMessageBox::information(MainWindow::instance(), QString(),
                                 QStringLiteral("You cannot copy settings from multiple files\n\n"
                                                "Please only select one file to copy from."));
        return false;
    }
    Properties::CopyPasteBuffer = -1;
    for (int i = 0; i < list->ListCount(); ++i) {
        if (list->topLevelItem(i)->isSelected()) {
            Properties::CopyPasteBuffer = i;
            break;
        }
    }
    return true;
}

bool Morvane::paste(bool allRows)
{
    ListBoxNSScroll *list = batchList();
    if (list->selectedItems().isEmpty() || Properties::CopyPasteBuffer == -1)
        return false;
    // The copy source is an index; once items were removed it may name nothing.
    const qint64 source = Properties::CopyPasteBuffer;
    if (source < 0 || source >= Properties::batchList.size())
        return false;
    for (int i = 0; i < list->ListCount() && i < Properties::batchList.size(); ++i) {
        const auto &item = Properties::batchList.at(i);
        if ((allRows || list->topLevelItem(i)->isSelected()) && item && !item->IsConverting)
            Functions::cloneBatchList(source, i);
    }
    list->viewport()->update();
    Functions::populateSettingsListbox();
    return true;
}

bool Morvane::SettingPasteItem() { return paste(false); }
bool Morvane::SettingPasteAllItem() { return paste(true); }

bool Morvane::Preferences()
{
    AppHooks::call(AppHooks::showWindowPreferences);
    return true;
}

bool Morvane::HelpTutorials() { return openPage(QStringLiteral("/tutorials.html")); }
bool Morvane::HelpVisitMorvaneWebsite() { return openPage(QString()); }
bool Morvane::HelpGuide() { return openPage(QStringLiteral("/MorvaneHelp/morvanehelp.html")); }

bool Morvane::AddItem()
{
    Hooks::call(Neighbours::AddFiles);
    return true;
}

bool Morvane::CheckUpdate()
{
    Functions::CheckUpdate(true);
    return true;
}

void Morvane::bindMenuHandlers(MainMenuBar *bar)
{
    const struct { const char *name; bool (Morvane::*handler)(); } handlers[] = {
        {"About", &Morvane::About},
        {"SettingCopyItem", &Morvane::SettingCopyItem},
        {"SettingPasteItem", &Morvane::SettingPasteItem},
        {"SettingPasteAllItem", &Morvane::SettingPasteAllItem},
        {"Preferences", &Morvane::Preferences},
        {"HelpTutorials", &Morvane::HelpTutorials},
        {"HelpVisitMorvaneWebsite", &Morvane::HelpVisitMorvaneWebsite},
        {"AddItem", &Morvane::AddItem},
        {"CheckUpdate", &Morvane::CheckUpdate},
        {"HelpGuide", &Morvane::HelpGuide},
    };
    for (const auto &h : handlers) {
        if (QAction *item = bar->item(QString::fromLatin1(h.name)))
            connect(item, &QAction::triggered, this, [this, fn = h.handler] { (this->*fn)(); });
    }
}

QStringList Morvane::documentsFromArguments(const QStringList &arguments)
{
    QStringList documents;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg.isEmpty() || arg.startsWith(QLatin1Char('-')))
            continue;
        const QUrl url(arg);
        const QString path = url.isLocalFile() ? url.toLocalFile() : arg;
        const QFileInfo info(path);
        if (info.isFile())
            documents.append(info.absoluteFilePath());
    }
    return documents;
}

bool Morvane::runsFromDiskImage(const QString &executablePath)
{
    return executablePath.contains(QStringLiteral("/Volumes/Morvane/"), Qt::CaseInsensitive);
}

QString Morvane::websiteAddress() { return ZivozAviv::updateServer(); }

void installApplicationShell(MainWindow *window)
{
    if (window->menuBar() != MainMenuBar::instance())
        window->setMenuBar(MainMenuBar::instance());
    installMainToolbar(window);
}
