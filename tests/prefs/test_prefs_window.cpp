#include "app/AppHooks.h"
#include "app/Toolbar1.h"
#include "intake/IntakeUi.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/SpecialFolders.h"
#include "prefs/FFmpegOnlineVersionChecker.h"
#include "prefs/Preferences.h"
#include "prefs/PrefsLayout.h"
#include "prefs/WindowAbout.h"
#include "prefs/WindowHowToInstall.h"
#include "prefs/WindowPreferences.h"
#include "prefs/WindowSaveUserPreset.h"
#include "presets/Presets.h"

#include "TestItems.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// Records what the intake code would show and answers its questions.
class RecordingUi : public IntakeUi
{
public:
    QStringList alerts;
    QStringList questions;
    Button answer = Button::Cancel;
    int mainPage = -1;

    void alert(const QString &text) override { alerts << text; }
    Button ask(const Question &q) override
    {
        questions << q.message;
        return answer;
    }
    void setMainPage(int page) override { mainPage = page; }
    void processEvents(int) override {}
};

const QString kFFmpeg = QStringLiteral("/usr/bin/ffmpeg");

class LinkRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

// A data folder of our own, a fresh window and stand-ins for every dialog.
class PrefsWindow : public ::testing::Test
{
protected:
    QTemporaryDir home;
    QString folder;
    QStringList messages;
    std::shared_ptr<RecordingUi> ui = std::make_shared<RecordingUi>();
    QStringList infoSheets;

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
        folder = SpecialFolders::appFolder();
        ASSERT_TRUE(QDir().mkpath(folder));
        delete WindowPreferences::instance();
        Properties::FFmpegPath = FileRef();
        Properties::volumetoWatch = nullptr;
        Properties::OutputPath = makeFileRef(home.path());
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::isSaving = false;
        Properties::dontChange = false;
        setIntakeUi(ui);
        WindowPreferences::showMessage = [this](const QString &text) { messages << text; };
        AppHooks::showFFmpegInfoSheet = [this](const QString &text) { infoSheets << text; };
        Functions::setPresetMessageHook([this](const QString &text) { messages << text; });
    }

    void TearDown() override
    {
        delete WindowPreferences::instance();
        WindowPreferences::showMessage = nullptr;
        WindowPreferences::chooseFile = nullptr;
        WindowPreferences::chooseFolder = nullptr;
        WindowPreferences::folderWritable = nullptr;
        WindowPreferences::askYes = nullptr;
        WindowPreferences::watchFolderSwitched = nullptr;
        WindowSaveUserPreset::replaceQuestion = nullptr;
        AppHooks::reset();
        Neighbours::reset();
        Functions::setPresetMessageHook({});
        setIntakeUi(std::make_shared<IntakeUi>());
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::FFmpegPath = FileRef();
        qunsetenv("XDG_DATA_HOME");
    }

    static void settle(WindowPreferences *w)
    {
        QTRY_COMPARE_WITH_TIMEOUT(w->resizeAnimation()->state(), QAbstractAnimation::Stopped, 3000);
    }

    QString installedFFmpeg() const { return QDir(folder).filePath(QStringLiteral("ffmpeg")); }

    QString script(const QString &name, const QByteArray &body)
    {
        const QString path = home.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(body);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }
};

TEST_F(PrefsWindow, ControlTableMatchesTheWindowAndItsDefaults)
{
    WindowPreferences *w = WindowPreferences::instance();
    // With no preferences file every option keeps its table value.
    ASSERT_FALSE(QFile::exists(Preferences::filePath()));
    ASSERT_TRUE(Functions::Preferences_Load());
    QSet<QString> names;
    for (const PrefsLayout::Row &row : PrefsLayout::rows()) {
        const QString name = QString::fromUtf8(row.name);
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(names.contains(name));
        names << name;
        const QList<QWidget *> found = w->findChildren<QWidget *>(name);
        ASSERT_EQ(found.size(), 1);
        QWidget *c = found.first();
        EXPECT_EQ(c, w->control(name));
        EXPECT_EQ(c->parentWidget(), w->PagePanel1->widget(row.page));
        EXPECT_EQ(c->geometry(), QRect(row.left, row.top, row.width, row.height));
        const QStringList texts = PrefsLayout::rowTexts(row);
        if (auto *popup = qobject_cast<QComboBox *>(c)) {
            EXPECT_EQ(popup->currentIndex(), row.value);
            for (int i = 0; i < texts.size(); ++i)
                EXPECT_EQ(popup->itemText(i), texts[i]);
        } else if (auto *box = qobject_cast<QCheckBox *>(c)) {
            EXPECT_EQ(box->isChecked(), row.value != 0);
            EXPECT_EQ(box->text(), texts.join(QString()));
        }
    }
    EXPECT_EQ(w->PagePanel1->count(), 6);
    EXPECT_EQ(w->PrefAfterFinished->currentText(), QStringLiteral("Show Converted File"));
    EXPECT_EQ(w->PrefSubsCharsetEncoding->currentText(), QStringLiteral("UTF-8"));
    EXPECT_EQ(w->PrefSubsCharsetEncoding->count(), 98);
    EXPECT_EQ(w->PrefPreviewPlayer->itemText(0), QStringLiteral("Default Player"));
    EXPECT_EQ(w->PrefPreviewPlayer->count(), WindowPreferences::vlcPlayer().isEmpty() ? 1 : 2);
    EXPECT_EQ(w->contentSize(), QSize(468, 335));

    // One row per processor after the two fixed ones.
    const int cores = QThread::idealThreadCount();
    ASSERT_EQ(w->PrefCoreSelecting->count(), 2 + cores);
    EXPECT_EQ(w->PrefCoreSelecting->itemText(0), QStringLiteral("FFmpeg default use of CPU Cores"));
    EXPECT_EQ(w->PrefCoreSelecting->itemText(1), QStringLiteral("Use all available CPU Cores"));
    for (int n = 1; n <= cores; ++n)
        EXPECT_EQ(w->PrefCoreSelecting->itemText(n + 1), QStringLiteral("Use %1 Cores").arg(n));
}

TEST_F(PrefsWindow, ToolbarItemsShowTheirPagesAtTheirSizes)
{
    int updateChecks = 0;
    Neighbours::CheckUpdate = [&](bool) { ++updateChecks; };
    QFile(QDir(folder).filePath(QStringLiteral("one.prf"))).open(QIODevice::WriteOnly);
    WindowPreferences *w = WindowPreferences::instance();
    w->show();
    const struct { QAction *Toolbar1::*item; int page; int height; } cases[] = {
        {&Toolbar1::ToolItemConvert, 1, 530},       {&Toolbar1::ToolItemFFmpegManager, 2, 380},
        {&Toolbar1::ToolItemPresetManager, 3, 380}, {&Toolbar1::ToolItemWatchFolder, 5, 120},
        {&Toolbar1::ToolItemCheckUpdate, 4, 105},   {&Toolbar1::ToolItemGeneral, 0, 335},
    };
    for (const auto &c : cases) {
        (w->Toolbar11->*c.item)->trigger();
        settle(w);
        EXPECT_EQ(w->PagePanel1->currentIndex(), c.page);
        EXPECT_EQ(w->contentSize(), QSize(468, c.height)) << c.page;
    }
    EXPECT_EQ(updateChecks, 0);
    EXPECT_EQ(w->UserPresetList->topLevelItemCount(), 1);
    w->Toolbar11_Action(QStringLiteral("NoSuchItem"));
    EXPECT_EQ(w->PagePanel1->currentIndex(), 0);

    // "Check Now" asks for a check the user sees.
    qobject_cast<QPushButton *>(w->control(QStringLiteral("PushButton2")))->click();
    EXPECT_EQ(updateChecks, 1);

    // Closing hides; the watch button's way in shows page 5, 120 high, from any page.
    w->Toolbar11->ToolItemConvert->trigger();
    settle(w);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(WindowPreferences::instance(), w);
    w->showWatchFolderPage();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->PagePanel1->currentIndex(), 5);
    EXPECT_EQ(w->contentSize(), QSize(468, 120));
}

TEST_F(PrefsWindow, SleepOptionTellsAboutTheRestartOnClicksOnly)
{
    WindowPreferences *w = WindowPreferences::instance();
    w->show();
    w->PrefStartEncodingSystemsleeps->setChecked(false);  // the reader's way
    EXPECT_TRUE(messages.isEmpty());
    w->PrefStartEncodingSystemsleeps->click();
    EXPECT_TRUE(w->PrefStartEncodingSystemsleeps->isChecked());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("You need to restart Morvane for the changes to take effect"));
}

TEST_F(PrefsWindow, AddingDebiansFFmpegListsChecksAndRunsIt)
{
    if (!QFile::exists(kFFmpeg))
        GTEST_FAIL() << "ffmpeg is not installed";
    WindowPreferences *w = WindowPreferences::instance();
    QString chosen;
    WindowPreferences::chooseFile = [&](const QString &, const QString &) { return chosen; };

    // Cancelled dialog: nothing at all.
    w->AddFFmpegBinary();
    EXPECT_EQ(w->versionRowCount(), 0);

    // A script that only says "ffmpeg" is refused.
    chosen = script(QStringLiteral("ffmpeg liar"), "#!/bin/sh\necho ffmpeg\n");
    w->AddFFmpegBinary();
    EXPECT_EQ(w->versionRowCount(), 0);
    EXPECT_FALSE(Properties::FFmpegPath.get());
    EXPECT_FALSE(ui->alerts.isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("ffmpeg liar"))));

    chosen = kFFmpeg;
    w->AddFFmpegBinary();
    ASSERT_EQ(w->versionRowCount(), 1);
    EXPECT_EQ(w->versionCell(0, 0), QStringLiteral("ffmpeg"));
    EXPECT_EQ(w->versionCell(0, 1), installedFFmpeg());
    EXPECT_TRUE(w->versionChecked(0));
    ASSERT_TRUE(Properties::FFmpegPath.get());
    EXPECT_EQ(Properties::FFmpegPath.get()->nativePath(), installedFFmpeg());
    EXPECT_EQ(ui->mainPage, 1);
    EXPECT_EQ(infoSheets.size(), 1);
    QProcess run;
    run.start(installedFFmpeg(), {QStringLiteral("-version")});
    ASSERT_TRUE(run.waitForFinished(15000));
    EXPECT_TRUE(run.readAllStandardOutput().startsWith("ffmpeg version"));

    // Picking the installed copy copies nothing and asks nothing.
    chosen = installedFFmpeg();
    w->AddFFmpegBinary();
    EXPECT_TRUE(ui->questions.isEmpty());
    EXPECT_EQ(w->versionRowCount(), 1);

    // Another file of the same name: "No" keeps everything, "Overwrite" re-checks the one row.
    const QString other = QDir(home.filePath(QStringLiteral("other"))).filePath(QStringLiteral("ffmpeg"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(other).path()));
    ASSERT_TRUE(QFile::copy(kFFmpeg, other));
    w->setVersionChecked(0, false);
    chosen = other;
    ui->answer = IntakeUi::Button::Cancel;
    w->AddFFmpegBinary();
    EXPECT_EQ(ui->questions, QStringList{QStringLiteral("ffmpeg already exists")});
    EXPECT_FALSE(w->versionChecked(0));
    ui->answer = IntakeUi::Button::Action;
    w->AddFFmpegBinary();
    EXPECT_EQ(w->versionRowCount(), 1);
    EXPECT_TRUE(w->versionChecked(0));
}

TEST_F(PrefsWindow, ClickAndDeleteKeepTheListAndTheActiveExecutableTogether)
{
    WindowPreferences *w = WindowPreferences::instance();
    const QString a = script(QStringLiteral("a"), "x");
    const QString b = script(QStringLiteral("b"), "x");
    const QString gone = home.filePath(QStringLiteral("gone"));
    w->activateExecutable(QStringLiteral("a"), a);
    w->activateExecutable(QStringLiteral("gone"), gone);
    w->activateExecutable(QStringLiteral("b"), b);
    w->activateExecutable(QStringLiteral("a"), a);  // listed once
    ASSERT_EQ(w->versionRowCount(), 3);
    auto checks = [w] {
        QString s;
        for (int i = 0; i < w->versionRowCount(); ++i)
            s += w->versionChecked(i) ? u'1' : u'0';
        return s;
    };
    EXPECT_EQ(checks(), QStringLiteral("100"));

    w->FFmpegVersionList_CellClick(2);
    EXPECT_EQ(checks(), QStringLiteral("001"));
    EXPECT_EQ(Properties::FFmpegPath.get()->nativePath(), b);
    w->FFmpegVersionList_CellClick(1);  // its file is gone: refused
    EXPECT_EQ(checks(), QStringLiteral("001"));
    EXPECT_EQ(messages.size(), 1);

    // Deleting the checked row hands over to the first remaining row whose file exists.
    w->FFmpegVersionList->setFocus();
    w->FFmpegVersionList->setCurrentItem(w->FFmpegVersionList->topLevelItem(2));
    QTest::keyClick(w->FFmpegVersionList, Qt::Key_Backspace);
    ASSERT_EQ(w->versionRowCount(), 2);
    EXPECT_EQ(checks(), QStringLiteral("10"));
    EXPECT_EQ(Properties::FFmpegPath.get()->nativePath(), a);
    EXPECT_TRUE(QFile::exists(b));  // nothing deleted on disk
    w->FFmpegVersionList->setCurrentItem(w->FFmpegVersionList->topLevelItem(1));
    QTest::keyClick(w->FFmpegVersionList, Qt::Key_Delete);
    ASSERT_EQ(w->versionRowCount(), 1);
    w->FFmpegVersionList->setCurrentItem(w->FFmpegVersionList->topLevelItem(0));
    QTest::keyClick(w->FFmpegVersionList, Qt::Key_Delete);
    EXPECT_EQ(w->versionRowCount(), 1);  // the only row stays
    EXPECT_EQ(checks(), QStringLiteral("1"));
}

TEST(VersionPage, LatestVersionIsTheFirstSmallElementBeforeTar)
{
    const struct { const char *page; const char *latest; } cases[] = {
        {"<a>x</a><small>ffmpeg-7.1.tar.xz</small> <small>ffmpeg-6.0.tar.xz</small>", "ffmpeg-7.1"},
        {"<small>Release notes</small>", "Release notes"},
        {"no marker at all", "unknown"},
        {"<small>ffmpeg-7.1.tar.xz and more", "ffmpeg-7.1"},
        {"<small>cut off", "cut off"},
        {"", "unknown"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FFmpegOnlineVersionChecker::latestVersion(QString::fromUtf8(c.page)), QString::fromUtf8(c.latest))
            << c.page;
    EXPECT_EQ(FFmpegOnlineVersionChecker::answerText(QStringLiteral("<small>ffmpeg-7.1.tar.gz</small>"),
                                                     QStringLiteral("ffmpeg version 5.1.6\nbuilt with gcc")),
              QStringLiteral("The latest version is ffmpeg-7.1\n\nThe current activated FFmpeg version is : ffmpeg version 5.1.6"));
}

TEST_F(PrefsWindow, PresetListShowsPresetFilesAndRemovesThemOnAsking)
{
    for (const char *name : {"b.prf", "A.PRF", ".prf", "c.prf.bak", "Preferences.plist"})
        QFile(QDir(folder).filePath(QLatin1String(name))).open(QIODevice::WriteOnly);
    QDir(folder).mkdir(QStringLiteral("folder.prf"));
    WindowPreferences *w = WindowPreferences::instance();
    w->LoadUserPresetsintoList();
    QStringList rows;
    for (int i = 0; i < w->UserPresetList->topLevelItemCount(); ++i)
        rows << w->UserPresetList->topLevelItem(i)->text(0);
    EXPECT_EQ(rows, (QStringList{".prf", "A.PRF", "b.prf"}));

    // Refilled every time: a deleted preset leaves the list.
    QFile::remove(QDir(folder).filePath(QStringLiteral(".prf")));
    w->LoadUserPresetsintoList();
    ASSERT_EQ(w->UserPresetList->topLevelItemCount(), 2);

    int asked = 0;
    bool yes = false;
    WindowPreferences::askYes = [&](const QString &, const QString &, const QString &) { ++asked; return yes; };
    w->UserPresetList->setCurrentItem(w->UserPresetList->topLevelItem(1));
    w->PushButton4_Action();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("b.prf"))));
    yes = true;
    w->UserPresetList->setFocus();
    QTest::keyClick(w->UserPresetList, Qt::Key_Backspace);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("b.prf"))));
    ASSERT_EQ(w->UserPresetList->topLevelItemCount(), 1);

    // A failed delete keeps the row and says why.
    QFile::remove(QDir(folder).filePath(QStringLiteral("A.PRF")));
    w->UserPresetList->setCurrentItem(w->UserPresetList->topLevelItem(0));
    w->PushButton4_Action();
    EXPECT_EQ(w->UserPresetList->topLevelItemCount(), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("A.PRF could not be removed.")));
}

TEST_F(PrefsWindow, FolderChoosersStoreWritableFoldersOnly)
{
    WindowPreferences *w = WindowPreferences::instance();
    QTemporaryDir chosenDir;
    const QString chosen = chosenDir.path() + QStringLiteral("/my films");
    ASSERT_TRUE(QDir().mkpath(chosen));
    QString answer;
    bool writable = false;
    WindowPreferences::chooseFolder = [&](const QString &, const QString &start) {
        EXPECT_EQ(start, SpecialFolders::movies());
        return answer;
    };
    WindowPreferences::folderWritable = [&](const QString &) { return writable; };
    QList<bool> switched;
    WindowPreferences::watchFolderSwitched = [&](bool on) { switched << on; };

    w->PushButton1_Action();  // cancelled
    EXPECT_TRUE(messages.isEmpty());
    answer = chosen;
    w->PushButton1_Action();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], chosen + QStringLiteral("/\r\ryou do not have writting permission for this folder"));
    EXPECT_EQ(Properties::OutputPath->nativePath(), home.path());

    writable = true;
    w->PushButton1_Action();
    EXPECT_EQ(w->PrefOutputFolder->text(), chosen);
    EXPECT_EQ(Properties::OutputPath->nativePath(), chosen);
    EXPECT_EQ(messages.size(), 1);  // no items, no note
    TestItems::append(TestItems::listItem());
    w->PushButton1_Action();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("The new destination folder will be used")));

    // Watch folder: ticking without one refuses; a new folder while watching restarts the watch.
    w->PrefEnableWatchFolder->setChecked(true);
    EXPECT_FALSE(w->PrefEnableWatchFolder->isChecked());
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("No Folder is set")));
    w->PushButton7_Action();
    EXPECT_EQ(w->PrefWatchFolder->text(), chosen);
    switched.clear();
    w->PrefEditCommandLine->setChecked(true);
    w->PrefEnableWatchFolder->setChecked(true);
    EXPECT_EQ(switched, QList<bool>{true});
    EXPECT_TRUE(w->PrefStartEncodingAfterAddingFiles->isChecked());
    EXPECT_FALSE(w->PrefEditCommandLine->isChecked());
    w->PushButton7_Action();
    EXPECT_EQ(switched, (QList<bool>{true, false, true}));

    // Switching off gives back what the user had, except where the user
    // changed a box while watching.
    w->PrefOutputFolderSameAsSource->setChecked(true);
    w->PrefEnableWatchFolder->setChecked(false);
    EXPECT_EQ(switched.last(), false);
    EXPECT_FALSE(w->PrefStartEncodingAfterAddingFiles->isChecked());
    EXPECT_TRUE(w->PrefEditCommandLine->isChecked());
    EXPECT_TRUE(w->PrefOutputFolderSameAsSource->isChecked());
}

TEST_F(PrefsWindow, SaveSheetWritesAPresetTheReaderReadsBack)
{
    auto item = TestItems::append(TestItems::listItem(), true);
    item->EncodePresetName = QStringLiteral("before");
    auto *sheet = new WindowSaveUserPreset(item);
    EXPECT_EQ(sheet->size(), QSize(423, 123));
    EXPECT_FALSE(sheet->PushButton1->isEnabled());
    sheet->TextFieldUserPresetName->setText(QStringLiteral(".hidden"));
    EXPECT_TRUE(sheet->PushButton1->isEnabled());
    EXPECT_FALSE(sheet->PushButton1_Action());  // the writer refuses the name
    EXPECT_EQ(item->EncodePresetName, QStringLiteral("before"));

    sheet->TextFieldUserPresetName->setText(QStringLiteral("My Preset"));
    ASSERT_TRUE(sheet->PushButton1_Action());
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("My Preset.prf"))));
    item->EncodePresetName = QStringLiteral("changed");
    ASSERT_TRUE(Functions::UserPresets_Load(QStringLiteral("My Preset"), 0));
    EXPECT_EQ(item->EncodePresetName, QStringLiteral("My Preset"));

    // An existing preset is replaced only after the question.
    int asked = 0;
    WindowSaveUserPreset::replaceQuestion = [&](const QString &) { return ++asked > 1; };
    EXPECT_FALSE(sheet->PushButton1_Action());
    EXPECT_TRUE(sheet->PushButton1_Action());
    EXPECT_EQ(asked, 2);

    // Once its item left the list the sheet refuses.
    Properties::batchList.clear();
    sheet->TextFieldUserPresetName->setText(QStringLiteral("Other"));
    EXPECT_FALSE(sheet->PushButton1_Action());
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("Other.prf"))));
    EXPECT_FALSE(messages.isEmpty());
    delete sheet;

    // Opening needs a selected item that is not converting.
    EXPECT_EQ(WindowSaveUserPreset::openFor(0), nullptr);
    TestItems::append(TestItems::inState(1, true), true);
    EXPECT_EQ(WindowSaveUserPreset::openFor(0), nullptr);
}

TEST(InstallGuide, PlacedAcrossTheScreenAndDismissedByEscape)
{
    const struct { QRect screen; QPoint at; } cases[] = {
        {{0, 0, 1920, 1080}, {535, 200}},
        {{0, 0, 1440, 900}, {295, 110}},
        {{0, 0, 1365, 768}, {257, 44}},
        {{0, 0, 1024, 600}, {87, 0}},  // its top would be -40
    };
    for (const auto &c : cases)
        EXPECT_EQ(WindowHowToInstall::placeOn(c.screen, c.screen), c.at) << c.screen.width();
    EXPECT_EQ(WindowHowToInstall::placeOn({0, 0, 1024, 600}, {0, 30, 1024, 570}), QPoint(87, 30));

    WindowHowToInstall guide;
    EXPECT_EQ(guide.size(), QSize(850, 520));
    EXPECT_TRUE(guide.windowFlags() & Qt::FramelessWindowHint);
    guide.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&guide));

    // Both links open the one page; the guide stays.
    LinkRecorder links;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &links, "open");
    QTest::mouseClick(guide.Label6, Qt::LeftButton);
    QTest::mouseClick(guide.Label8, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(links.opened, (QList<QUrl>{QUrl(WindowHowToInstall::DownloadPageAddress),
                                         QUrl(WindowHowToInstall::DownloadPageAddress)}));
    EXPECT_TRUE(guide.isVisible());

    QTest::keyClick(&guide, Qt::Key_Escape);
    EXPECT_FALSE(guide.isVisible());
    EXPECT_TRUE(guide.dismissed());
}

TEST(About, ShowsTheVersionAndOnlyHidesOnClose)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("6.2"));
    WindowAbout *w = WindowAbout::instance();
    EXPECT_EQ(w->size(), QSize(329, 228));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Version 6.2"));
    w->show();
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(WindowAbout::instance(), w);
    EXPECT_TRUE(w->Event_CancelClose(true));
}

#include "test_prefs_window.moc"
