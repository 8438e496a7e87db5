#include "test_appshell_fixture.h"

#include "app/MainMenuBar.h"
#include "app/Morvane.h"
#include "app/OWRecentItems.h"
#include "platform/SpecialFolders.h"
#include "text/Translations.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QCloseEvent>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>

namespace {

QStringList namesOf(const QList<QAction *> &actions)
{
    QStringList names;
    for (QAction *a : actions)
        names << a->objectName();
    return names;
}

// A menu bar of its own per test, with the application's handlers bound.
class MenuTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        bar = new MainMenuBar;
        app.bindMenuHandlers(bar);
    }
    void TearDown() override
    {
        delete bar;
        ShellTest::TearDown();
    }
    void trigger(const char *name) { bar->item(QString::fromLatin1(name))->trigger(); }
    Morvane app;
    MainMenuBar *bar = nullptr;
};

class RecentTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        QFile::remove(RecentDocuments::storeFile());
        file.addAction(QStringLiteral("Add File"));
        file.addAction(QStringLiteral("Quit"));
    }
    void TearDown() override
    {
        QFile::remove(RecentDocuments::storeFile());
        ShellTest::TearDown();
    }
    QString touch(const QString &relative)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }
    static QStringList texts()
    {
        QStringList out;
        for (OWRecentItems *e : OWRecentItems::entries())
            out << e->text();
        return out;
    }
    static QList<QAction *> children() { return OWRecentItems::myMenu()->actions(); }
    QMenu file;
    QTemporaryDir dir;
};

} // namespace

TEST_F(MenuTest, MenusAndItemsInBuildOrder)
{
    QStringList menus, captions;
    for (QAction *a : bar->actions()) {
        menus << a->objectName();
        captions << a->text();
    }
    EXPECT_EQ(menus, (QStringList{"FileMenu", "EditMenu", "SettingsMenu", "HelpMenu"}));
    EXPECT_EQ(captions, (QStringList{"&File", "&Edit", "Settings", "Help"}));
    EXPECT_EQ(namesOf(bar->FileMenu()->actions()),
              (QStringList{"AddItem", "About", "UntitledSeparator1", "CheckUpdate", "UntitledSeparator",
                           "Preferences", "FileQuitSeparator", "FileQuit"}));
    EXPECT_EQ(namesOf(bar->menu("EditMenu")->actions()),
              (QStringList{"EditUndo", "EditSeparator1", "EditCut", "EditCopy", "EditPaste", "EditClear",
                           "EditSeparator2", "EditSelectAll"}));
    EXPECT_EQ(namesOf(bar->menu("SettingsMenu")->actions()),
              (QStringList{"SettingCopyItem", "SettingPasteItem", "SettingPasteAllItem"}));
    EXPECT_EQ(namesOf(bar->menu("HelpMenu")->actions()),
              (QStringList{"HelpGuide", "HelpTutorials", "HelpVisitMorvaneWebsite"}));
}

TEST_F(MenuTest, CaptionsShortcutsAndRoles)
{
    const struct { const char *name; QString caption; const char *keys; } rows[] = {
        {"AddItem", "Add File", "Ctrl+O"},
        {"FileQuit", "&Quit", "Ctrl+Q"},
        {"About", Translations::Toolbar_About(), ""},
        {"CheckUpdate", Translations::Toolbar_CheckUpdate(), ""},
        {"Preferences", Translations::Toolbar_Preferences(), "Ctrl+,"},
        {"EditUndo", "&Undo", "Ctrl+Z"},
        {"EditCut", "Cu&t", "Ctrl+X"},
        {"EditClear", "&Delete", ""},
        {"EditSelectAll", "Select &All", "Ctrl+A"},
        {"SettingCopyItem", "Copy Settings", "Alt+C"},
        {"SettingPasteItem", "Paste Settings", "Alt+V"},
        {"SettingPasteAllItem", "Paste All", "Alt+A"},
        {"HelpGuide", "User Guide", ""},
    };
    for (const auto &r : rows) {
        QAction *a = bar->item(QString::fromLatin1(r.name));
        ASSERT_NE(a, nullptr) << r.name;
        EXPECT_EQ(a->text(), r.caption) << r.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(r.keys))) << r.name;
        // Edit items follow the focused control (EditItemsFollowTheFocusedControl).
        if (!QByteArray(r.name).startsWith("Edit")) {
            EXPECT_TRUE(a->isEnabled()) << r.name;
        }
    }
    EXPECT_TRUE(bar->item("UntitledSeparator")->isSeparator());
    EXPECT_TRUE(bar->item("EditSeparator2")->isSeparator());
    EXPECT_EQ(bar->item("Preferences")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(bar->item("FileQuit")->menuRole(), QAction::QuitRole);
}

TEST_F(MenuTest, HandlersBoundByItemName)
{
    QStringList calls;
    Neighbours::AddFiles = [&] { calls << "AddFiles"; };
    AppHooks::showWindowAbout = [&] { calls << "About"; };
    AppHooks::showWindowPreferences = [&] { calls << "Preferences"; };
    trigger("AddItem");
    trigger("About");
    trigger("Preferences");
    EXPECT_EQ(calls, (QStringList{"AddFiles", "About", "Preferences"}));
    EXPECT_TRUE(app.About());
    EXPECT_TRUE(app.AddItem());
    EXPECT_EQ(Morvane::websiteAddress().left(8), "https://");
}

TEST_F(MenuTest, EditCommandsGoToTheFocusedField)
{
    QLineEdit field;
    field.setText(QStringLiteral("hello"));
    field.show();
    field.activateWindow();
    field.setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != &field)
        GTEST_SKIP() << "no keyboard focus on this platform";
    trigger("EditSelectAll");
    EXPECT_EQ(field.selectedText(), "hello");
    trigger("EditClear");
    EXPECT_TRUE(field.text().isEmpty());
    trigger("EditUndo");
    EXPECT_EQ(field.text(), "hello");
}

// Quit while a job runs: one refusal, and neither a second Quit nor closing the
// window while it is up gets past it.
TEST_F(MenuTest, QuitWhileEncodingRefusesOnceWhateverElseIsAsked)
{
    makeBatch({2});
    window()->show();
    QSet<QMessageBox *> refusals;
    bool closedUnderneath = true;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->objectName() != "CloseRefusal")
            return;
        const bool first = refusals.isEmpty();
        refusals.insert(box);
        if (first) {
            trigger("FileQuit");
            // The window manager's close button, as the window receives it.
            QCloseEvent close;
            QApplication::sendEvent(window(), &close);
            closedUnderneath = close.isAccepted();
        }
        box->done(QMessageBox::Ok);
    });
    poll.start(10);
    trigger("FileQuit");
    EXPECT_EQ(refusals.size(), 1);
    EXPECT_FALSE(closedUnderneath);
    EXPECT_TRUE(window()->isVisible());
}

// An Edit item is enabled only where the focused control can take it: the batch
// list has no undo, so Undo is off there rather than failing.
TEST_F(MenuTest, EditItemsFollowTheFocusedControl)
{
    auto enabled = [&] {
        QStringList on;
        for (const char *name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
            if (bar->item(QString::fromLatin1(name))->isEnabled())
                on << QString::fromLatin1(name);
        return on;
    };
    QLineEdit field;
    bar->updateEditItems(&field);
    EXPECT_EQ(enabled().size(), 6);
    bar->updateEditItems(window()->BatchListBox);
    EXPECT_EQ(enabled(), (QStringList{"EditClear", "EditSelectAll"}));
    bar->updateEditItems(nullptr);
    EXPECT_TRUE(enabled().isEmpty());
}

TEST_F(MenuTest, PasteBeforeAnyCopyDoesNothing)
{
    makeBatch({0, 0});
    selectRows({1});
    Properties::batchList.at(0)->EncodePresetName = "source";
    EXPECT_FALSE(app.SettingPasteItem());
    EXPECT_FALSE(app.SettingPasteAllItem());
    EXPECT_EQ(Properties::batchList.at(1)->EncodePresetName, "preset 1");
}

TEST_F(MenuTest, CopyNeedsExactlyOneRow)
{
    makeBatch({0, 0, 0});
    EXPECT_FALSE(app.SettingCopyItem());  // none selected
    EXPECT_EQ(Properties::CopyPasteBuffer, -1);

    selectRows({2});
    EXPECT_TRUE(app.SettingCopyItem());
    EXPECT_EQ(Properties::CopyPasteBuffer, 2);

    selectRows({0, 1});
    MessageCatcher messages;
    EXPECT_FALSE(app.SettingCopyItem());
    EXPECT_EQ(messages.texts,
              QStringList{"You cannot copy settings from multiple files\n\nPlease only select one file to copy from."});
    EXPECT_EQ(Properties::CopyPasteBuffer, 2);

    // The earlier source is what a later paste uses, as it is at paste time.
    Properties::batchList.at(2)->EncodePresetName = "edited later";
    selectRows({0});
    EXPECT_TRUE(app.SettingPasteItem());
    EXPECT_EQ(Properties::batchList.at(0)->EncodePresetName, "edited later");
    EXPECT_EQ(Properties::batchList.at(1)->EncodePresetName, "preset 1");
}

TEST_F(MenuTest, PasteSkipsConvertingItems)
{
    makeBatch({0, 0, 2, 0});
    Properties::batchList.at(0)->EncodePresetName = "source";
    Properties::CopyPasteBuffer = 0;
    selectRows({1, 2});
    EXPECT_TRUE(app.SettingPasteItem());
    EXPECT_EQ(Properties::batchList.at(1)->EncodePresetName, "source");
    EXPECT_EQ(Properties::batchList.at(2)->EncodePresetName, "preset 2");
    EXPECT_EQ(Properties::batchList.at(3)->EncodePresetName, "preset 3");

    EXPECT_TRUE(app.SettingPasteAllItem());
    EXPECT_EQ(Properties::batchList.at(2)->EncodePresetName, "preset 2");
    EXPECT_EQ(Properties::batchList.at(3)->EncodePresetName, "source");
}

TEST_F(MenuTest, PasteAllNeedsASelectedRowAndAnExistingSource)
{
    makeBatch({0, 0});
    Properties::batchList.at(0)->EncodePresetName = "source";
    Properties::CopyPasteBuffer = 0;
    EXPECT_FALSE(app.SettingPasteAllItem());  // no row selected
    EXPECT_EQ(Properties::batchList.at(1)->EncodePresetName, "preset 1");

    // A source index left over from removed items names nothing.
    selectRows({1});
    Properties::CopyPasteBuffer = 5;
    EXPECT_FALSE(app.SettingPasteAllItem());
    EXPECT_EQ(Properties::batchList.at(1)->EncodePresetName, "preset 1");
}

TEST_F(MenuTest, OpenedDocumentsQueueInOrderForOneFiring)
{
    int armed = 0;
    AppHooks::armOpenDocumentTimer = [&] { ++armed; };
    Properties::selectedBatch = 3;
    app.OpenDocument(makeFileRef("/tmp/a.mp4"));
    app.OpenDocument(makeFileRef("/tmp/b.mov"));
    ASSERT_EQ(Properties::globalFolderItem.size(), 2);
    EXPECT_EQ(Properties::globalFolderItem.at(0)->nativePath(), "/tmp/a.mp4");
    EXPECT_EQ(Properties::globalFolderItem.at(1)->nativePath(), "/tmp/b.mov");
    EXPECT_EQ(armed, 2);
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_EQ(Properties::defaultSourceFolder->nativePath(), SpecialFolders::home());

    Properties::selectedBatch = 1;
    Properties::defaultSourceFolder = FileRef();
    app.OpenDocument(FileRef());
    EXPECT_EQ(Properties::globalFolderItem.size(), 2);
    EXPECT_EQ(armed, 2);
    EXPECT_EQ(Properties::selectedBatch, -1);
    ASSERT_TRUE(Properties::defaultSourceFolder);
}

TEST(AppStartUp, DocumentsFromTheCommandLine)
{
    QTemporaryDir dir;
    const QString clip = dir.filePath("my clip.mp4");
    QFile(clip).open(QIODevice::WriteOnly);
    const QString url = QUrl::fromLocalFile(clip).toString();
    const QStringList docs = Morvane::documentsFromArguments(
        {"morvane", "-platform", clip, "--x", dir.filePath("missing.mov"), dir.path(), url, ""});
    EXPECT_EQ(docs, (QStringList{clip, clip}));
    EXPECT_TRUE(Morvane::runsFromDiskImage("/volumes/morvane/Morvane.app/Contents/MacOS/Morvane"));
    EXPECT_FALSE(Morvane::runsFromDiskImage("/usr/bin/morvane"));
}

TEST_F(RecentTest, EmptyListShowsOnlyADisabledClearItem)
{
    OWRecentItems::InstallRecentMenu(&file, 1);
    QMenu *recent = OWRecentItems::myMenu();
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(file.actions().at(1), recent->menuAction());
    EXPECT_EQ(recent->title(), "Open Recent");
    ASSERT_EQ(children().size(), 2);
    EXPECT_FALSE(children().at(0)->isVisible());
    EXPECT_EQ(children().at(1)->text(), "Clear Menu");
    EXPECT_FALSE(children().at(1)->isEnabled());

    const QString a = touch("a/clip.mp4");
    OWRecentItems::addToRecentMenu(makeFileRef(a));
    ASSERT_EQ(children().size(), 3);
    EXPECT_TRUE(children().at(1)->isVisible());
    EXPECT_TRUE(children().at(2)->isEnabled());
    EXPECT_EQ(OWRecentItems::entries().first()->toolTip(), a);

    // Listed already, also in other letter case: nothing changes.
    OWRecentItems::addToRecentMenu(makeFileRef(a.toUpper()));
    EXPECT_EQ(children().size(), 3);
    EXPECT_EQ(RecentDocuments::recentDocumentPaths(), QStringList{a});

    OWRecentItems::clearMenu();
    EXPECT_EQ(children().size(), 2);
    EXPECT_FALSE(children().at(0)->isVisible());
    EXPECT_FALSE(children().at(1)->isEnabled());
    EXPECT_TRUE(RecentDocuments::recentDocumentPaths().isEmpty());
}

TEST_F(RecentTest, NamesShowExtensionsOnlyWhenShortNamesCollide)
{
    OWRecentItems::InstallRecentMenu(&file, 1);
    OWRecentItems::addToRecentMenu(makeFileRef(touch("clip.mp4")));
    OWRecentItems::addToRecentMenu(makeFileRef(touch("clip.mov")));
    EXPECT_EQ(texts(), (QStringList{"clip.mov", "clip.mp4"}));
    OWRecentItems::addToRecentMenu(makeFileRef(touch("clip.mkv")));
    EXPECT_EQ(texts(), (QStringList{"clip", "clip.mov", "clip.mp4"}));

    OWRecentItems::clearMenu();
    const QString a = touch("a/clip.mp4"), b = touch("b/clip.mp4");
    OWRecentItems::addToRecentMenu(makeFileRef(a));
    OWRecentItems::addToRecentMenu(makeFileRef(b));
    EXPECT_EQ(texts(), (QStringList{"clip.mp4", "clip.mp4"}));
    EXPECT_EQ(OWRecentItems::entries().at(0)->toolTip(), b);
    EXPECT_EQ(OWRecentItems::entries().at(1)->toolTip(), a);
}

TEST_F(RecentTest, DisplayNames)
{
    const struct { const char *path; const char *shown; } rows[] = {
        {"/m/Rock & Roll.mp3", "Rock && Roll"},
        {"/m/Café Noir.mov", "Café Noir"},
        {"/m/two%20words.mp4", "two words"},
        {"/m/100%zz.mp4", "100%zz"},
        {"/m/.profile", ""},
        {"/m/notes", "notes"},
        {"/m/movie.", "movie"},
        {"/m/Folder.d/", "Folder"},
        {"/m/a.b.c", "a.b"},
    };
    for (const auto &r : rows) {
        OWRecentItems entry;
        entry.setPath(QString::fromUtf8(r.path));
        entry.updateDisplayName(false);
        EXPECT_EQ(entry.text(), QString::fromUtf8(r.shown)) << r.path;
    }
    OWRecentItems entry;
    entry.setPath(QStringLiteral("/m/clip.mp4"));
    entry.updateDisplayName(true);
    EXPECT_EQ(entry.text(), "clip.mp4");
}

TEST_F(RecentTest, NamesLikeTheSeparatorOrClearItemStayEntries)
{
    OWRecentItems::InstallRecentMenu(&file, 1);
    OWRecentItems::addToRecentMenu(makeFileRef(touch("Clear Menu.txt")));
    OWRecentItems::addToRecentMenu(makeFileRef(touch("-.mp4")));
    EXPECT_EQ(texts(), (QStringList{"-", "Clear Menu"}));
    for (OWRecentItems *e : OWRecentItems::entries()) {
        EXPECT_FALSE(e->isSeparator());
        EXPECT_TRUE(e->hasPath());
    }
    EXPECT_EQ(children().size(), 4);
    EXPECT_EQ(children().at(3)->text(), "Clear Menu");
    EXPECT_FALSE(qobject_cast<OWRecentItems *>(children().at(3))->hasPath());
}

TEST_F(RecentTest, SavedAcrossRunsNewestFirstAndBounded)
{
    QStringList paths;
    for (int i = 0; i < RecentDocuments::MaxCount + 3; ++i)
        paths << touch(QStringLiteral("f%1.mp4").arg(i));
    OWRecentItems::InstallRecentMenu(&file, 1);
    for (const QString &p : paths)
        OWRecentItems::addToRecentMenu(makeFileRef(p));
    // The menu of this run keeps every file; the saved list keeps the newest.
    EXPECT_EQ(OWRecentItems::entries().size(), paths.size());
    const QStringList saved = RecentDocuments::recentDocumentPaths();
    ASSERT_EQ(saved.size(), RecentDocuments::MaxCount);
    EXPECT_EQ(saved.first(), paths.last());

    QMenu nextRun;
    nextRun.addAction("Add File");
    OWRecentItems::InstallRecentMenu(&nextRun, 1);
    ASSERT_EQ(OWRecentItems::entries().size(), RecentDocuments::MaxCount);
    EXPECT_EQ(OWRecentItems::entries().first()->path(), paths.last());
    EXPECT_EQ(OWRecentItems::entries().first()->text(), QStringLiteral("f%1").arg(paths.size() - 1));
    EXPECT_TRUE(children().at(children().size() - 2)->isVisible());
    EXPECT_TRUE(children().last()->isEnabled());

    // A damaged store reads as an empty list.
    QFile store(RecentDocuments::storeFile());
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    store.write("[\"/x\", 3, {\"a\": 1}");
    store.close();
    EXPECT_TRUE(RecentDocuments::recentDocumentPaths().isEmpty());
}

TEST_F(RecentTest, ChoosingAnEntryOpensItOrSaysItIsGone)
{
    Morvane app;
    int armed = 0;
    AppHooks::armOpenDocumentTimer = [&] { ++armed; };
    OWRecentItems::InstallRecentMenu(&file, 1);
    const QString kept = touch("kept.mp4");
    const QString gone = touch("Tom & Jerry.mp4");
    OWRecentItems::addToRecentMenu(makeFileRef(kept));
    OWRecentItems::addToRecentMenu(makeFileRef(gone));
    QFile::remove(gone);

    MessageCatcher messages;
    OWRecentItems::entries().at(0)->trigger();
    EXPECT_EQ(messages.texts, QStringList{"Unable to open the file \"Tom && Jerry\"."});
    EXPECT_EQ(OWRecentItems::entries().size(), 2);
    EXPECT_TRUE(Properties::globalFolderItem.isEmpty());

    OWRecentItems::entries().at(1)->trigger();
    ASSERT_EQ(Properties::globalFolderItem.size(), 1);
    EXPECT_EQ(Properties::globalFolderItem.first()->nativePath(), kept);
    EXPECT_EQ(armed, 1);

    children().last()->trigger();  // "Clear Menu"
    EXPECT_TRUE(OWRecentItems::entries().isEmpty());
}

TEST_F(RecentTest, NothingIsNotedBeforeTheMenuExists)
{
    delete OWRecentItems::myMenu();
    OWRecentItems::addToRecentMenu(makeFileRef(touch("early.mp4")));
    EXPECT_TRUE(RecentDocuments::recentDocumentPaths().isEmpty());
}
