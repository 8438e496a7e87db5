#include "watch/FileTypes.h"
#include "watch/WatchList.h"

#include <gtest/gtest.h>

#include <QSet>

TEST(FileTypes, SetsAndTheirConstants)
{
    const QString all = FileTypes1().All();
    EXPECT_EQ(all.size(), 763);
    EXPECT_TRUE(all.endsWith(QStringLiteral("audio/wma;")));
    const QStringList names = all.split(QLatin1Char(';'));
    ASSERT_EQ(names.size(), 75);
    EXPECT_TRUE(names.last().isEmpty());
    QSet<QString> distinct;
    for (const QString &n : names.mid(0, 74))
        distinct.insert(n.toLower());
    EXPECT_EQ(distinct.size(), 74);
    EXPECT_EQ(FileTypes1().rows()[2].macType, std::string_view("VfW "));
    EXPECT_EQ(FileTypes11().All(), QStringLiteral("Video/Cube;Video/dat;Video/3dl;Video/m3d;"));
}

TEST(FileTypes, FiltersAndAcceptance)
{
    const QString filter = FileTypes1().dialogFilter();
    for (const char *p : {"*.mov", "*.MOV", "*.dvr-ms", "*.DVR-MS", "ffmpeg"})
        EXPECT_TRUE(filter.contains(QLatin1String(p))) << p;
    EXPECT_FALSE(filter.contains(QLatin1String("*.FFMPEG")));
    EXPECT_FALSE(filter.contains(QLatin1String("**")));
    struct Case {
        const char *name;
        bool media, lut;
    } cases[] = {{"CLIP.MOV", true, false}, {"a.b.mkv", true, false}, {"noext", false, false},
                 {"a.", false, false},      {"ffmpeg", true, false},  {"x.cube", false, true},
                 {"x.DAT", false, true},    {"x.txt", false, false},  {"/dir.mov/readme", false, false}};
    for (const Case &c : cases) {
        EXPECT_EQ(FileTypes1().accepts(QLatin1String(c.name)), c.media) << c.name;
        EXPECT_EQ(FileTypes11().accepts(QLatin1String(c.name)), c.lut) << c.name;
    }
}

TEST(WatchList, ExtensionRuleIsExactAndCaseBlind)
{
    for (const char *yes : {"a.MOV", "b.Mp4", "c.prf", "d.ass", "e.dvr-ms", "f.m2ts"})
        EXPECT_TRUE(WatchList::watchedExtension(QLatin1String(yes))) << yes;
    for (const char *no : {"a.m", "b.p4", "c.txt", "d.jpg", "e.srt", "f.iso", "noext", "g.", ".mov", "h.zip"})
        EXPECT_FALSE(WatchList::watchedExtension(QLatin1String(no))) << no;
}

TEST(WatchList, ListFileKeepsItsLayoutAndEveryCell)
{
    WatchList::Row a, b;
    for (int c = 0; c < 8; ++c) {
        a[c] = QStringLiteral("a%1").arg(c);
        b[c] = QStringLiteral("b%1").arg(c);
    }
    const QByteArray text = WatchList::listFileText({a, b});
    EXPECT_EQ(text, QByteArray("a0+++a1+++a2+++a3+++a4+++a5+++a6+++a7+++\rb0+++b1+++b2+++b3+++b4+++b5+++b6+++b7+++\r\n"));
    EXPECT_EQ(text.count("+++"), 16);
    EXPECT_EQ(WatchList::parseListFile(text), (QList<WatchList::Row>{a, b}));

    WatchList::Row awkward{QStringLiteral("/home/me/C++"), QStringLiteral("12"), QStringLiteral("A"),
                           QStringLiteral("/home/me/C++/a+.mov"), QStringLiteral("100% done"),
                           QStringLiteral("\rline\nbreak"), QString(), QStringLiteral("+")};
    WatchList::Row empty;
    const QList<WatchList::Row> rows{awkward, empty, a};
    EXPECT_EQ(WatchList::parseListFile(WatchList::listFileText(rows)), rows);
    EXPECT_EQ(WatchList::listFileText({}), QByteArray("\n"));
    EXPECT_TRUE(WatchList::parseListFile("\n").isEmpty());
    EXPECT_TRUE(WatchList::parseListFile("no separators").isEmpty());
    EXPECT_EQ(WatchList::parseListFile(text + "x+++y+++").size(), 2) << "a partial row is ignored";
}

TEST(WatchList, ReadinessNeedsTwoEqualReadingsASettledFileAndNoWriter)
{
    const WatchList::Recorded before{true, 1000, 42};
    WatchList::FileState now{true, 1000, 42, 6000, false};
    EXPECT_TRUE(WatchList::ready(now, before));
    struct Case {
        const char *what;
        WatchList::FileState state;
        WatchList::Recorded rec;
    } notReady[] = {
        {"grew", {true, 1001, 42, 6000, false}, before},
        {"touched", {true, 1000, 43, 6000, false}, before},
        {"too recent", {true, 1000, 42, 4999, false}, before},
        {"held open for writing", {true, 1000, 42, 6000, true}, before},
        {"empty", {true, 0, 42, 6000, false}, {true, 0, 42}},
        {"gone", {false, 1000, 42, 6000, false}, before},
        {"never recorded", now, {}},
    };
    for (const Case &c : notReady)
        EXPECT_FALSE(WatchList::ready(c.state, c.rec)) << c.what;
}
