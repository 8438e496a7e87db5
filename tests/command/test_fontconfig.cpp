#include "test_subtitle_fixture.h"

#include "TestMedia.h"
#include "command/FontConfig.h"
#include "platform/Fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

using namespace EncodeFunctions;

namespace {

QString confPath() { return fontConfigFolder() + QStringLiteral("/fonts.conf"); }

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(FontConfigText, FormatAndContent)
{
    const QString text = fontsConfText();
    EXPECT_FALSE(text.contains(u'\n'));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</fontconfig>\r")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\"?>\r<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\r")));

    QXmlStreamReader xml(text);
    QStringList dirs, cachedirs, families;
    QList<uint> blanks;
    QString rescan, include, parent;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name == u"blank" || name == u"rescan" || name == u"test" || name == u"edit") {
            parent = name;
            continue;
        }
        if (name == u"dir")
            dirs << xml.readElementText();
        else if (name == u"cachedir")
            cachedirs << xml.readElementText();
        else if (name == u"include")
            include = xml.readElementText();
        else if (name == u"string")
            families << xml.readElementText();
        else if (name == u"int" && parent == u"blank")
            blanks << xml.readElementText().toUInt(nullptr, 16);
        else if (name == u"int" && parent == u"rescan")
            rescan = xml.readElementText();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(dirs.contains(QStringLiteral("/usr/share/fonts")));
    EXPECT_EQ(cachedirs, (QStringList{"/cache/fontconfig", "fontconfig", "~/.fontconfig"}));
    EXPECT_EQ(include, QStringLiteral("conf.d"));
    EXPECT_EQ(families, (QStringList{"mono", "monospace", "sans serif", "sans-serif", "sans", "sans-serif"}));
    EXPECT_EQ(rescan, QStringLiteral("30"));
    ASSERT_EQ(blanks.size(), 59);
    EXPECT_EQ(blanks.first(), 0x0020u);
    EXPECT_EQ(blanks.last(), 0xFFFBu);
    EXPECT_TRUE(std::is_sorted(blanks.begin(), blanks.end()));
    EXPECT_TRUE(text.contains(QStringLiteral("<int>0x00A0</int>")));
}

TEST(FontConfigFile, WrittenOnceAndNeverRewritten)
{
    QDir(fontConfigFolder()).removeRecursively();
    writeFontsConfFile();
    EXPECT_EQ(readAll(confPath()), fontsConfText().toUtf8());

    for (const QByteArray &content : {QByteArray("<whatever the user left/>"), QByteArray()}) {
        QFile f(confPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        writeFontsConfFile();
        EXPECT_EQ(readAll(confPath()), content);
    }
    QDir(fontConfigFolder()).removeRecursively();
}

// fontconfig itself reads the file and finds this system's fonts through it.
TEST(FontConfigFile, FontconfigFindsTheSystemFonts)
{
    const QString fcMatch = QStandardPaths::findExecutable(QStringLiteral("fc-match"));
    if (fcMatch.isEmpty())
        GTEST_SKIP() << "fc-match is not installed";
    QDir(fontConfigFolder()).removeRecursively();
    writeFontsConfFile();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_PATH"), fontConfigFolder());
    env.remove(QStringLiteral("FONTCONFIG_FILE"));
    p.setProcessEnvironment(env);
    p.start(fcMatch, {QStringLiteral("--format=%{file}"), QStringLiteral("sans")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    const QString file = QString::fromUtf8(p.readAllStandardOutput());
    const QString errors = QString::fromUtf8(p.readAllStandardError());
    EXPECT_FALSE(errors.contains(QStringLiteral("error"), Qt::CaseInsensitive)) << errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
}

TEST(SystemFonts, FoldersCoverEveryKnownFont)
{
    const QStringList folders = Fonts::systemFontFolders();
    EXPECT_TRUE(folders.contains(QStringLiteral("/usr/share/fonts")));
    EXPECT_TRUE(folders.contains(QDir::homePath() + QStringLiteral("/.local/share/fonts")));
    for (const QString &a : folders)
        for (const QString &b : folders)
            EXPECT_FALSE(a != b && a.startsWith(b + u'/')) << a.toStdString() << " in " << b.toStdString();

    QString out;
    if (TestMedia::run(QStandardPaths::findExecutable(QStringLiteral("fc-list")), {"--format", "%{file}\\n"}, &out) != 0)
        GTEST_SKIP() << "fc-list is not available";
    for (const QString &file : out.split(u'\n', Qt::SkipEmptyParts)) {
        bool covered = false;
        for (const QString &folder : folders)
            covered = covered || file.startsWith(folder + u'/');
        EXPECT_TRUE(covered) << file.toStdString();
    }
}

TEST_F(SubtitleTest, OnlyHardEntriesPrepareTheFontConfiguration)
{
    QDir(fontConfigFolder()).removeRecursively();
    softFile(QStringLiteral("/m/a.srt"));
    softCopy(1);
    item->EncodeNeedsFONTCONFIGPATH = true;
    compile();
    EXPECT_FALSE(item->EncodeNeedsFONTCONFIGPATH);
    EXPECT_FALSE(QFileInfo::exists(fontConfigFolder()));

    hardFile(QStringLiteral("/m/b.srt"));
    hardFile(QStringLiteral("/m/c.srt"));
    compile();
    EXPECT_TRUE(item->EncodeNeedsFONTCONFIGPATH);
    EXPECT_EQ(readAll(confPath()), fontsConfText().toUtf8());
}
