#include "UpdateTestSupport.h"
#include "model/Properties.h"
#include "platform/SpecialFolders.h"
#include "prefs/Preferences.h"
#include "update/UpdateArchive.h"
#include "update/ZivozAvivDialog.h"
#include "update/ZivozAvivProgress.h"
#include "update/WindowPellion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>

namespace {

QString newerVersion()
{
    UpdateFeed::Version v = UpdateFeed::ownVersion();
    ++v.minor;
    return UpdateFeed::versionText(v);
}

QString notice(const QString &title, const QString &message, const QString &url = QStringLiteral("https://n"))
{
    return QStringLiteral("<intel_notification_title>%1</intel_notification_title>"
                          "<intel_notification_message>%2</intel_notification_message>"
                          "<intel_notification_url>%3</intel_notification_url>")
        .arg(title, message, url);
}

// One check of `feed`; returns the CheckCompleted arguments (empty: none).
QVariantList check(const QByteArray &feed, bool silent, bool allowSkip = false)
{
    auto checker = std::make_shared<ZivozAviv>();
    checker->SilentMode = silent;
    checker->AllowVersionSkip = allowSkip;
    QSignalSpy completed(checker.get(), &ZivozAviv::CheckCompleted);
    checker->Event_PageReceived(feed);
    return completed.isEmpty() ? QVariantList() : completed.first();
}

UpdateFeed::Preferences storedPreferences()
{
    QFile f(ZivozAviv::preferencesFile());
    return f.open(QIODevice::ReadOnly) ? UpdateFeed::parsePreferences(QString::fromUtf8(f.readAll()))
                                       : UpdateFeed::Preferences();
}

void store(const UpdateFeed::Preferences &p)
{
    QFile f(ZivozAviv::preferencesFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(UpdateFeed::preferencesText(p).toUtf8());
}

} // namespace

TEST(UpdateChecker, ResultMessagesAndDialog)
{
    PrivateConfig config;
    RecordingUi ui(true);
    // Up to date, shown: the box names the program and its version.
    QVariantList r = check(feedFor(QStringLiteral("0.0.1")), false);
    ASSERT_EQ(r.size(), 4);
    EXPECT_FALSE(r[0].toBool());
    ASSERT_EQ(ui.alerts.size(), 1);
    EXPECT_EQ(ui.alerts[0], QStringLiteral("You're up-to-date!\n\n") + UpdateFeed::applicationName() + QLatin1Char(' ')
                                + QStringLiteral(MORVANE_VERSION) + QStringLiteral(" is currently the newest version available."));
    EXPECT_EQ(ui.progressClosed, 1);
    // Up to date, silent: nothing at all.
    check(feedFor(QStringLiteral("0.0.1")), true);
    EXPECT_EQ(ui.alerts.size(), 1);
    // A newer version opens the dialog, silent or not.
    r = check(feedFor(newerVersion()), true);
    EXPECT_TRUE(r[0].toBool());
    EXPECT_EQ(r[2].toString(), newerVersion());
    EXPECT_EQ(ui.dialogs, 1);
    // A failed shown check: one box with the general text, never the detail.
    auto checker = std::make_shared<ZivozAviv>();
    checker->Event_Error(102);
    EXPECT_EQ(ui.alerts.last(), QStringLiteral("An error occurred\n\nAn error occurred while checking for "
                                               "updates.\rPlease contact the developer. Thank you."));
}

TEST(UpdateChecker, SkippedVersionDecisions)
{
    PrivateConfig config;
    RecordingUi ui(true);
    const QByteArray feed = feedFor(newerVersion());
    struct Case {
        bool allowSkip, silent, stored;
        int dialogs;
        bool heldBack, keptAfter;
    } cases[] = {
        {true, true, true, 0, true, true},     // honoured, nothing shown
        {true, false, true, 1, false, true},   // shown, kept
        {false, true, true, 1, false, false},  // skipping not allowed: dropped
        {true, true, false, 1, false, false},  // nothing stored
    };
    for (const Case &c : cases) {
        store(c.stored ? UpdateFeed::Preferences{{QStringLiteral("skipped_version"), newerVersion()},
                                                 {QStringLiteral("other"), QStringLiteral("x")}}
                       : UpdateFeed::Preferences{{QStringLiteral("other"), QStringLiteral("x")}});
        ui.dialogs = 0;
        const QVariantList r = check(feed, c.silent, c.allowSkip);
        EXPECT_EQ(ui.dialogs, c.dialogs);
        EXPECT_EQ(r[3].toBool(), c.heldBack);
        EXPECT_EQ(storedPreferences().contains(QStringLiteral("skipped_version")), c.keptAfter);
        EXPECT_EQ(storedPreferences().value(QStringLiteral("other")), QStringLiteral("x")) << "other keys survive";
    }
    // A different newest version drops the stored one.
    store({{QStringLiteral("skipped_version"), QStringLiteral("1.0.0")}});
    check(feed, true, true);
    EXPECT_FALSE(storedPreferences().contains(QStringLiteral("skipped_version")));
}

TEST(UpdateChecker, FeedNoticeDecisions)
{
    PrivateConfig config;
    RecordingUi ui(true);
    const QString up = QStringLiteral("0.0.1");
    // Not silent: never shown.
    check(feedFor(up, notice(QStringLiteral("T"), QStringLiteral("M"))), false);
    EXPECT_TRUE(ui.notices.isEmpty());
    // Title or message empty: none.
    check(feedFor(up, notice(QStringLiteral("T"), QString())), true);
    EXPECT_TRUE(ui.notices.isEmpty());
    // Shown with or without "More information".
    check(feedFor(up, notice(QStringLiteral("T"), QStringLiteral("M"), QString())), true);
    ASSERT_EQ(ui.notices.size(), 1);
    EXPECT_EQ(ui.notices[0], QStringLiteral("T|M"));
    // "More information" opens the address and stores nothing.
    ui.answer = UpdateUi::NoticeAnswer::MoreInformation;
    check(feedFor(up, notice(QStringLiteral("T"), QStringLiteral("M"))), true);
    EXPECT_EQ(ui.opened, QStringList{QStringLiteral("https://n")});
    EXPECT_FALSE(storedPreferences().contains(QStringLiteral("ignored_notification_signature")));
    // "Don't Show Again" holds for the same title and message, another address too.
    ui.answer = UpdateUi::NoticeAnswer::DontShowAgain;
    check(feedFor(up, notice(QStringLiteral("T"), QStringLiteral("M"))), true);
    const int shown = ui.notices.size();
    check(feedFor(up, notice(QStringLiteral("T"), QStringLiteral("M"), QStringLiteral("https://other"))), true);
    EXPECT_EQ(ui.notices.size(), shown);
    // A changed notice drops the stored signature before it is shown.
    ui.answer = UpdateUi::NoticeAnswer::OK;
    check(feedFor(up, notice(QStringLiteral("T2"), QStringLiteral("M"))), true);
    EXPECT_EQ(ui.notices.size(), shown + 1);
    EXPECT_FALSE(storedPreferences().contains(QStringLiteral("ignored_notification_signature")));
    // The notice comes before the dialog of an update.
    ui.dialogs = 0;
    check(feedFor(newerVersion(), notice(QStringLiteral("T3"), QStringLiteral("M"))), true);
    EXPECT_EQ(ui.notices.size(), shown + 2);
    EXPECT_EQ(ui.dialogs, 1);
}

TEST(UpdateChecker, UnwritablePreferencesLeaveTheDecisionInMemory)
{
    PrivateConfig config;
    RecordingUi ui(true);
    QDir(config.dir.path()).mkpath(QFileInfo(ZivozAviv::preferencesFile()).fileName());  // a folder in its way
    auto checker = std::make_shared<ZivozAviv>();
    checker->Event_PageReceived(feedFor(newerVersion()));
    checker->SkipVersionButtonClickedMethod();
    EXPECT_EQ(checker->ZivozAvivPreferences.value(QStringLiteral("skipped_version")), newerVersion());
    EXPECT_TRUE(ui.alerts.isEmpty());
}

TEST(UpdateDialog, TextsAndButtonsFollowTheFlags)
{
    PrivateConfig config;
    RecordingUi ui(true);
    auto checker = std::make_shared<ZivozAviv>();
    checker->ApplicationInfo = UpdateFeed::Entry{{QStringLiteral("Name"), QStringLiteral("Morvane")},
                                                 {QStringLiteral("NewestVersion"), QStringLiteral("6.2.0")},
                                                 {QStringLiteral("CurrentVersion"), QStringLiteral("6.1.0")},
                                                 {QStringLiteral("ReleasenotesURL"), QString()},
                                                 {QStringLiteral("WebpageURL"), QStringLiteral("https://w")}};
    struct Case {
        bool skip, require, install;
        const char *second, *main;
    } cases[] = {{false, true, true, "Quit", "Install Update"}, {true, false, false, "Remind Me Later", "More information"}};
    for (const Case &c : cases) {
        checker->AllowVersionSkip = c.skip;
        checker->RequireUpdateInstall = c.require;
        checker->AllowUpdateInstall = c.install;
        ZivozAvivDialog *d = ZivozAvivDialog::instance();
        d->ShowFromObject(checker);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Software Update"));
        EXPECT_EQ(d->lblSubtitle->text(), QStringLiteral("A new version of Morvane is available!"));
        EXPECT_EQ(d->lblDescription->text(), QStringLiteral("Morvane 6.2.0 is now available--you have version "
                                                            "6.1.0. Would you like to download it now?"));
        EXPECT_EQ(d->pbSkipThisVersion->isVisible(), c.skip);
        EXPECT_EQ(d->pbRemindMeLater->text(), QLatin1String(c.second));
        EXPECT_EQ(d->pbInstallUpdate->text(), QLatin1String(c.main));
        EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
        d->pbRemindMeLater_Action();
        EXPECT_FALSE(ZivozAvivDialog::exists());
    }
    EXPECT_EQ(ui.quits, 1) << "Quit takes the quit path; Remind Me Later does not";
    // "More information" opens the web page.
    ZivozAvivDialog::instance()->ShowFromObject(checker);
    ZivozAvivDialog::instance()->pbInstallUpdate_Action();
    EXPECT_EQ(ui.opened, QStringList{QStringLiteral("https://w")});
}

TEST(UpdateProgress, ModesSetTextsBarAndButton)
{
    PrivateConfig config;
    RecordingUi ui(true);
    auto checker = std::make_shared<ZivozAviv>();
    checker->ApplicationInfo = UpdateFeed::Entry{};
    QSignalSpy extracted(checker.get(), &ZivozAviv::ExtractComplete);
    ZivozAvivProgress *w = ZivozAvivProgress::instance();
    w->ShowWithMode(0, checker);
    EXPECT_EQ(w->windowTitle(), QLatin1Char(' ') + UpdateFeed::applicationName());
    EXPECT_EQ(w->lblSubtitle->text(), QStringLiteral("Checking for updates..."));
    EXPECT_EQ(w->pbProgress->maximum(), 0);
    EXPECT_EQ(w->pbCancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(w->pbCancel->geometry(), QRect(281, 67, 83, 20));
    EXPECT_TRUE(w->pbCancel->isEnabled());
    EXPECT_FALSE(w->pbCancel->isDefault());
    w->ShowWithMode(3, checker);
    EXPECT_EQ(w->lblSubtitle->text(), QStringLiteral("Ready to Install"));
    EXPECT_EQ(w->pbProgress->maximum(), 1);
    EXPECT_EQ(w->pbProgress->value(), 1);
    EXPECT_EQ(w->pbCancel->text(), QStringLiteral("Install"));
    EXPECT_EQ(w->pbCancel->geometry(), QRect(214, 67, 150, 20));
    EXPECT_TRUE(w->pbCancel->isDefault());
    EXPECT_FALSE(w->lblStatus->isVisible());
    EXPECT_EQ(extracted.size(), 1);
    // A check shown again reuses the window; Cancel ends the check and closes it.
    QSignalSpy cancelled(checker.get(), &ZivozAviv::CheckCancelled);
    w->ShowWithMode(0, checker);
    EXPECT_EQ(ZivozAvivProgress::instance(), w);
    w->pbCancel_Action();
    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_FALSE(ZivozAvivProgress::exists());
    // Mode 1 with no address: started, failed, window closed, download box.
    QSignalSpy failed(checker.get(), &ZivozAviv::DownloadFailed);
    ZivozAvivProgress::instance()->ShowWithMode(1, checker);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0][0].toString(), QStringLiteral("Invalid download URL."));
    EXPECT_EQ(ui.alerts.last(), QStringLiteral("An error occurred\n\nAn error occurred while downloading the "
                                               "update.\rPlease contact the developer. Thank you."));
}

TEST(UpdateArchive, InstallAnswers)
{
    QTemporaryDir dir;
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const QString program = dir.path() + QStringLiteral("/prog/morvane");
    const QString update = dir.path() + QStringLiteral("/new");
    QDir().mkpath(dir.path() + QStringLiteral("/prog"));
    auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(program, "old");
    write(update, "new");
    EXPECT_EQ(UpdateArchive::install(program, update, QStringLiteral("Morvane (6.0.0)")), QStringLiteral("OK"));
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("new"));
    EXPECT_TRUE(QFileInfo(program).permissions() & QFileDevice::ExeOwner);
    EXPECT_TRUE(QFileInfo::exists(data.path() + QStringLiteral("/Trash/files/Morvane (6.0.0)")));
    EXPECT_EQ(QDir(dir.path() + QStringLiteral("/prog")).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // A name already in the program folder: nothing replaced.
    write(dir.path() + QStringLiteral("/prog/Morvane (6.0.1)"), "keep");
    EXPECT_EQ(UpdateArchive::install(program, update, QStringLiteral("Morvane (6.0.1)")), QStringLiteral("ERROR"));
    EXPECT_TRUE(QFileInfo::exists(dir.path() + QStringLiteral("/prog/Morvane (6.0.1)")));
    // A folder the user may not write.
    QFile::setPermissions(dir.path() + QStringLiteral("/prog"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (!QFileInfo(dir.path() + QStringLiteral("/prog")).isWritable()) {  // root writes anywhere
        EXPECT_EQ(UpdateArchive::install(program, update, QStringLiteral("Morvane (6.0.2)")),
                  QStringLiteral("UNAUTHORIZED"));
    }
    QFile::setPermissions(dir.path() + QStringLiteral("/prog"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                   | QFileDevice::ExeOwner);
    qunsetenv("XDG_DATA_HOME");
}

TEST(UpgradeOffer, CheckBoxStoresTheChoiceAndMaybeLaterCloses)
{
    QTemporaryDir home;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    RecordingUi ui(true);
    Properties::showUpgrade = 0;
    WindowPellion *offer = WindowPellion::instance();
    EXPECT_EQ(offer->size(), QSize(700, 548));
    EXPECT_TRUE(offer->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(offer->Label1->text(), QStringLiteral("Pellion"));
    EXPECT_EQ(offer->Label3->text(), QStringLiteral("(was Morvane)"));
    EXPECT_FALSE(offer->CheckBox1->isChecked());
    ASSERT_TRUE(SpecialFolders::ensureAppFolder());
    auto stored = [] {
        QFile f(Preferences::filePath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    offer->CheckBox1->setChecked(true);
    EXPECT_EQ(Properties::showUpgrade, 1);
    EXPECT_TRUE(stored().contains(QStringLiteral("<key>showUpgrade 1</key>"))) << stored().left(300).toStdString();
    offer->CheckBox1->setChecked(false);
    EXPECT_EQ(Properties::showUpgrade, 0);
    offer->Canvas4_MouseDown();
    offer->Canvas4_MouseDown();
    EXPECT_EQ(ui.opened.size(), 2);
    EXPECT_TRUE(ui.opened[0].startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(ui.opened[0].endsWith(QStringLiteral("/store.html")));
    offer->Canvas5_MouseDown();
    EXPECT_FALSE(WindowPellion::exists());
    EXPECT_NE(WindowPellion::instance(), nullptr);
    EXPECT_FALSE(WindowPellion::instance()->CheckBox1->isChecked()) << "a new window starts cleared";
    WindowPellion::instance()->Canvas5_MouseDown();
    qputenv("XDG_DATA_HOME", oldData);
}
