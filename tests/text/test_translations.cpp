#include "text/Translations.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test starts and ends with English, whatever the machine's language.
class TranslationsTest : public ::testing::Test {
protected:
    void SetUp() override { Translations::loadLanguage(QStringLiteral("en")); }
    void TearDown() override { Translations::loadLanguage(QStringLiteral("en")); }

    QString writeTable(const QByteArray &content)
    {
        const QString path = dir.filePath(QStringLiteral("xx.tsv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(TranslationsTest, TableHasEveryTextOnceUnderItsKey)
{
    const auto table = Translations::table();
    ASSERT_EQ(table.size(), 102u);
    QSet<QString> getters;
    for (const auto &e : table) {
        const QString getter = QString::fromLatin1(e.getter);
        getters.insert(getter);
        EXPECT_EQ(QString::fromLatin1(e.key), QStringLiteral("Translations.") + getter);
        // Without a translation every getter gives exactly its default.
        EXPECT_EQ(e.text(QString()), QString::fromUtf8(e.english)) << e.getter;
    }
    EXPECT_EQ(getters.size(), 102);
}

TEST_F(TranslationsTest, DefaultsAreTrimmedAsciiWithLineFeedsOnly)
{
    for (const auto &e : Translations::table()) {
        const QString text = QString::fromUtf8(e.english);
        ASSERT_FALSE(text.isEmpty()) << e.getter;
        EXPECT_FALSE(text.front().isSpace()) << e.getter;
        EXPECT_FALSE(text.back().isSpace()) << e.getter;
        EXPECT_FALSE(text.contains(u'\r')) << e.getter;
        EXPECT_FALSE(text.contains(QStringLiteral(" \n"))) << e.getter;
        EXPECT_FALSE(text.contains(QStringLiteral("\n "))) << e.getter;
        for (QChar c : text)
            EXPECT_TRUE(c == u'\n' || (c.unicode() >= 0x20 && c.unicode() < 0x7f)) << e.getter;
    }
}

TEST_F(TranslationsTest, TrickyDefaultsAreExact)
{
    using namespace Translations;
    const std::pair<QString, const char *> cases[] = {
        {OptionQt_XtreemHighQ(), "Extreme High Quality"},
        {OptionQt_Sameassource(), "Same as Source"},
        {Toolbutton_FFmpegInfo(), "FFmpeg Info"},
        {ToolButton_Add(), "Add"},
        {readytogo(), "-  You're ready to go !"},
        {aMacOSXFFmpegfile(), "an FFmpeg program for Linux"},
        {HowinstallFFmpegfile(), "How to install the FFmpeg binary file ?"},
        {DragndropFFmpegbinary(), "-  Drag'n'drop the FFmpeg binary icon into Morvane"},
        {ScanningFiles(), "Scanning Files.."},
        {ScanningFile(), "Scanning File.."},
        {Toolbar_CheckUpdate(), "Check for Updates..."},
        {Option_PositionTL(), "Top Left"},
        {Option_PositionTR(), "Top right"},
        {Option_PositionBL(), "Bottom left"},
        {Option_PositionBR(), "Bottom right"},
        {Resolution_Original(), "Original"},
        {Resolution_Custom(), "Custom"},
        {Option_Default(), "Default"},
        {option_WriteDVD(), "Burn .iso file to DVD"},
        {Warning_InfoTextDropped(),
         "If needed you can copy the FFmpeg binary to the Morvane data folder (~/.local/share/Morvane6).\n"
         "Or click on 'Use' to use the FFmpeg binary at its present location."},
        {noFFmpegFoundText(),
         "Make sure you have the latest FFmpeg binary in the Morvane data folder.\n"
         "You can drag a valid FFmpeg binary into Morvane. Morvane will then use this FFmpeg binary.\n"
         "\n"
         "\n"
         "For more information:"},
    };
    for (const auto &[actual, expected] : cases)
        EXPECT_EQ(actual, QString::fromLatin1(expected));
    EXPECT_EQ(noFFmpegFoundText().split(u'\n').size(), 5);
    // Stored values compare equal with a fresh call.
    EXPECT_EQ(Resolution_Original(), Resolution_Original());
}

TEST_F(TranslationsTest, LoadedTableReplacesTextsAndUnknownKeysStayEnglish)
{
    const QString path = writeTable("# test table\r\n"
                                    "\n"
                                    "Translations.Resolution_Original\tOriginale\r\n"
                                    "Translations.Warning_InfoTextDropped\tZeile eins\\nZeile \\\\zwei\\t!\n"
                                    "Translations.ButtonSave\t\n"
                                    "OWRecentItems.kOpenRecentTitle\tZuletzt ge\xc3\xb6\x66\x66net\n"
                                    "no tab on this line\n");
    ASSERT_TRUE(Translations::loadLanguageFile(path, QStringLiteral("xx")));

    EXPECT_EQ(Translations::Resolution_Original(), QStringLiteral("Originale"));
    EXPECT_EQ(Translations::Resolution_Original(), Translations::Resolution_Original());
    EXPECT_EQ(Translations::Warning_InfoTextDropped(), QStringLiteral("Zeile eins\nZeile \\zwei\t!"));
    // An empty translation and a key not in the table give the English text.
    EXPECT_EQ(Translations::ButtonSave(), QStringLiteral("Save"));
    EXPECT_EQ(Translations::Resolution_Custom(), QStringLiteral("Custom"));
    EXPECT_EQ(Translations::lookup(QStringLiteral("OWRecentItems.kOpenRecentTitle"),
                                   QStringLiteral("Open Recent")),
              QString::fromUtf8("Zuletzt ge\xc3\xb6\x66\x66net"));
    EXPECT_EQ(Translations::lookup(QStringLiteral("Nowhere.kUnknown"), QStringLiteral(" As is \n")),
              QStringLiteral(" As is \n"));
    // The loaded table also answers when its language is named.
    EXPECT_EQ(Translations::Resolution_Original(QStringLiteral("xx")), QStringLiteral("Originale"));

    // Back to English: every getter gives its default again.
    EXPECT_FALSE(Translations::loadLanguage(QStringLiteral("en")));
    EXPECT_EQ(Translations::Resolution_Original(), QStringLiteral("Original"));
}

TEST_F(TranslationsTest, EveryGetterLooksUpItsOwnKey)
{
    QByteArray content;
    for (const auto &e : Translations::table())
        content += QByteArray(e.key) + "\tT:" + e.getter + "\n";
    ASSERT_TRUE(Translations::loadLanguageFile(writeTable(content), QStringLiteral("xx")));
    for (const auto &e : Translations::table())
        EXPECT_EQ(e.text(QString()), QStringLiteral("T:") + QString::fromLatin1(e.getter));
}

TEST_F(TranslationsTest, UnreadableFileChangesNothing)
{
    EXPECT_FALSE(Translations::loadLanguageFile(dir.filePath(QStringLiteral("missing.tsv")),
                                                QStringLiteral("xx")));
    EXPECT_EQ(Translations::Option_Default(), QStringLiteral("Default"));
    // No language ships a table, so an unknown one falls back to English.
    EXPECT_FALSE(Translations::loadLanguage(QStringLiteral("zz")));
    EXPECT_EQ(Translations::Option_Default(), QStringLiteral("Default"));
}

} // namespace

// No text sends a Linux user to a place or program only macOS has.
TEST_F(TranslationsTest, NoTextNamesMacOsPlacesOrPrograms)
{
    const char *macOnly[] = {"iTunes", "DockIcon", "Dock icon", "Application Support", "Finder", "macOS", "Mac OS"};
    for (const Translations::TextEntry &e : Translations::table())
        for (const char *word : macOnly)
            EXPECT_FALSE(QString::fromLatin1(e.english).contains(QLatin1String(word), Qt::CaseInsensitive))
                << e.getter << ": " << e.english;
}
