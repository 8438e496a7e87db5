#include "UpdateTestSupport.h"
#include "update/UpdateArchive.h"
#include "update/UpdateFeed.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace UpdateFeed;

TEST(UpdateFeed, RepliesAreAcceptedOrRefusedWithTheirDetail)
{
    PrivateConfig config;
    RecordingUi ui(true);
    const QString name = applicationName();
    struct Case {
        QByteArray reply;
        const char *detail;  // "" = no failure
    } cases[] = {
        {"", "Invalid AppCast data returned by the server."},
        {" <zivozaviv><application><name>x</name>", "Invalid AppCast data returned by the server."},
        {"\xEF\xBB\xBF<zivozaviv>", "Invalid AppCast data returned by the server."},
        {"<?xml version=\"1.0\"?><zivozaviv>", "Invalid AppCast data returned by the server."},
        {"<zivozaviv>", "No AppCast data returned by the server."},
        {"<zivozaviv><application><name>Other</name><intel_version>9.0.0</intel_version>",
         "No AppCast data returned by the server."},
        {"<zivozaviv><application><name>" + name.toUtf8() + "</name><ppc_version>9.0.0</ppc_version>",
         "No AppCast data returned by the server for the current platform."},
        {"<zivozaviv><application><name>\n" + name.toUtf8() + "\n</name><intel_version>9.0.0</intel_version>",
         "No AppCast data returned by the server."},
        {feedFor(QStringLiteral("0.1.0")), ""},
        {"<ZIVOZAVIV><application><name>" + name.toUpper().toUtf8() + "</name><ub_version>0.1</ub_version>", ""},
    };
    for (const Case &c : cases) {
        auto checker = std::make_shared<ZivozAviv>();
        checker->SilentMode = true;
        QSignalSpy failed(checker.get(), &ZivozAviv::CheckFailed);
        QSignalSpy completed(checker.get(), &ZivozAviv::CheckCompleted);
        checker->Event_PageReceived(c.reply);
        if (*c.detail) {
            ASSERT_EQ(failed.size(), 1) << c.reply.constData();
            EXPECT_EQ(failed[0][0].toString(), QString::fromUtf8(c.detail)) << c.reply.constData();
            EXPECT_EQ(completed.size(), 0);
        } else {
            EXPECT_EQ(failed.size(), 0) << c.reply.constData();
            EXPECT_EQ(completed.size(), 1) << c.reply.constData();
        }
    }
    EXPECT_TRUE(ui.alerts.isEmpty()) << "silent checks show nothing";
}

TEST(UpdateFeed, ElementsAreTakenAsTheFeedWritesThem)
{
    // Absent elements are empty; the first of two copies counts; an unclosed
    // element runs on to the end while later elements are still found.
    Entry e = applicationInfo(QStringLiteral("<name>Morvane</name>"));
    EXPECT_EQ(e.size(), 17);
    EXPECT_EQ(e.value(QStringLiteral("Name")), QStringLiteral("Morvane"));
    EXPECT_EQ(e.value(QStringLiteral("IntelVersion")), QString());
    EXPECT_EQ(applicationInfo(QString()).size(), 17);

    e = applicationInfo(QStringLiteral("<intel_version>6.1</intel_version><intel_version>7.0</intel_version>"));
    EXPECT_EQ(e.value(QStringLiteral("IntelVersion")), QStringLiteral("6.1"));

    e = applicationInfo(QStringLiteral("<intel_version>6.1.2\n<intel_webpage>https://a/b?x=1&amp;y=2</intel_webpage>"));
    EXPECT_EQ(e.value(QStringLiteral("IntelVersion")),
              QStringLiteral("6.1.2\n<intel_webpage>https://a/b?x=1&amp;y=2</intel_webpage>"));
    EXPECT_EQ(e.value(QStringLiteral("IntelWebpageURL")), QStringLiteral("https://a/b?x=1&amp;y=2"));

    EXPECT_EQ(applicationInfo(QStringLiteral("<intel_version >1</intel_version>")).value(QStringLiteral("IntelVersion")),
              QString());

    const QStringList parts = entries(QStringLiteral("<zivozaviv>x<application>A<ub_notification_message>a "
                                                     "<application> b</ub_notification_message>"));
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0], QStringLiteral("A<ub_notification_message>a "));
    EXPECT_TRUE(entries(QStringLiteral("<zivozaviv>")).isEmpty());
}

TEST(UpdateFeed, PlatformChoiceUsesOneSetWhole)
{
    Entry feed = applicationInfo(QStringLiteral(
        "<name>M</name><intel_version>6.2</intel_version><ub_version>9.9</ub_version>"
        "<ub_download>https://u/x.zip</ub_download><intel_signature>S</intel_signature>"));
    Entry platform;
    ASSERT_TRUE(platformEntry(feed, QStringLiteral("6.0.0"), platform));
    EXPECT_EQ(platform.size(), 10);
    EXPECT_EQ(platform.value(QStringLiteral("NewestVersion")), QStringLiteral("6.2"));
    EXPECT_EQ(platform.value(QStringLiteral("DownloadURL")), QString()) << "no UB value under Intel";
    EXPECT_EQ(platform.value(QStringLiteral("Signature")), QStringLiteral("S"));
    EXPECT_EQ(platform.value(QStringLiteral("CurrentVersion")), QStringLiteral("6.0.0"));

    feed = applicationInfo(QStringLiteral("<name>M</name><ub_version> </ub_version><ub_download>d</ub_download>"));
    ASSERT_TRUE(platformEntry(feed, QStringLiteral("1.0.0"), platform));
    EXPECT_EQ(platform.value(QStringLiteral("NewestVersion")), QStringLiteral(" "));
    EXPECT_EQ(platform.value(QStringLiteral("DownloadURL")), QStringLiteral("d"));

    EXPECT_FALSE(platformEntry(applicationInfo(QStringLiteral("<ppc_version>1</ppc_version>")), {}, platform));
}

TEST(UpdateFeed, VersionRule)
{
    const Version running = parseVersion(QStringLiteral("6.9.3"));
    struct Case {
        const char *offered;
        bool newer;
    } cases[] = {{"6.10", true},     {"6.9.3", false}, {"6.9.3.1", false}, {"7", true},
                 {"06.09.04", true}, {"6..4", false},  {"words", false},   {"6.9.2", false}};
    for (const Case &c : cases)
        EXPECT_EQ(newer(parseVersion(QLatin1String(c.offered)), running), c.newer) << c.offered;
    EXPECT_FALSE(newer(parseVersion(QStringLiteral("6.99.99")), parseVersion(QStringLiteral("7.0.0"))));
    EXPECT_EQ(versionText({6, 10, 0}), QStringLiteral("6.10.0"));
    EXPECT_EQ(versionText(ownVersion()), QStringLiteral(MORVANE_VERSION));
}

TEST(UpdateFeed, MegabyteTexts)
{
    const QString of = QStringLiteral("of");
    EXPECT_EQ(megabytes(3670016, 13107200, of), QStringLiteral("3.5 MB of 12.5 MB"));
    EXPECT_EQ(megabytes(52428, 0, of), QStringLiteral("0.0 MB of 0.0 MB"));
    EXPECT_EQ(megabytes(104857, 1073741824, of), QStringLiteral("0.1 MB of 1024.0 MB"));
}

TEST(UpdateFeed, PreferenceLines)
{
    struct Case {
        const char *line, *key, *value;
    } cases[] = {
        {"<skipped_version>6.1.0</skipped_version>", "skipped_version", "6.1.0"},
        {"<k></k>", "k", ""},
        {"<k>a<b</k>", "k", "a<b"},
        {"<k>a>b</k>", "k", "a"},
        {"<skipped_version>6.1.0", "skipped_version", "6.1.0"},
        {"\xEF\xBB\xBF<k>v</k>", "k", "v"},
        {"plain", "", ""},
    };
    for (const Case &c : cases) {
        const Preferences p = parsePreferences(QString::fromUtf8(c.line));
        ASSERT_EQ(p.size(), 1) << c.line;
        EXPECT_EQ(p.firstKey(), QString::fromUtf8(c.key)) << c.line;
        EXPECT_EQ(p.first(), QString::fromUtf8(c.value)) << c.line;
    }
    const Preferences p = parsePreferences(QStringLiteral("\n<a>1</a>\r\n\r\n<a>2</a>\r<b>x</b>\n"));
    EXPECT_EQ(p.value(QStringLiteral("a")), QStringLiteral("2"));
    EXPECT_EQ(p.value(QStringLiteral("b")), QStringLiteral("x"));
    EXPECT_EQ(preferencesText(p), QStringLiteral("<a>2</a>\n<b>x</b>\n"));
    EXPECT_TRUE(parsePreferences(QString()).isEmpty());
    EXPECT_EQ(preferencesText({}), QString());
    EXPECT_EQ(notificationSignature(QStringLiteral("ab"), QStringLiteral("c")),
              notificationSignature(QStringLiteral("a"), QStringLiteral("bc")));
}

TEST(UpdateArchive, EntriesOutsideTheFolderAreUnsafe)
{
    for (const char *bad : {"/etc/passwd", "../x", "a/../../x", "a/..", "..\\x"})
        EXPECT_TRUE(UpdateArchive::entryUnsafe(QLatin1String(bad))) << bad;
    for (const char *good : {"morvane", "dir/file", "a..b", "..a/b"})
        EXPECT_FALSE(UpdateArchive::entryUnsafe(QLatin1String(good))) << good;
}
