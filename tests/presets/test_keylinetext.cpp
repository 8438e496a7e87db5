#include "presets/KeyLineText.h"

#include <gtest/gtest.h>

using Functions::getKeyBoolean;
using Functions::getKeyString;
namespace KL = KeyLineText;

namespace {

// A preset as its writer lays it out, with the two irregular entry forms.
QString handMadePreset(const QString &eol = QStringLiteral("\r"))
{
    QString t = KL::header(true);
    t += KL::line("PresetName", "My <best> preset & more");
    t += KL::line("XPassEncoding", 2);
    t += KL::line("GeneralVideoFOURCC", "");
    t += KL::flagLine("AddRTP", true);
    t += KL::flagLine("AddHint", false);
    t += KL::line(KL::indexed("AudioCodec", 12), "ac3");
    t += KL::line(KL::indexed("AudioCodec", 1), "aac");
    t += KL::line(KL::indexed("FPSMode", 0), "2");
    t += KL::line(KL::indexed("FPS", 0), "25");
    t += KL::line(KL::indexed("Vsync", 0), "-1");
    t += KL::line("CutValue", "a</b");
    t += QStringLiteral("<key>encodeTrimming 1</key>\r <false/>\r");
    t += QStringLiteral("<key>ChapterStreamsCount 1</key><false/>");  // no CR: next entry follows
    t += KL::flagLine("NotCopyChapters", true);
    t += KL::line("XPassEncoding", 9);                                // a second one: not taken
    t += KL::closing();
    t.replace(QStringLiteral("\r"), eol);
    return t;
}

} // namespace

TEST(KeyLineText, WriterProducesTheLineForm)
{
    const QString h = KL::header(true);
    EXPECT_TRUE(h.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE plist PUBLIC "
                                            "\"-//Apple Computer//DTD PLIST 1.0//EN\" \"")));
    EXPECT_TRUE(h.endsWith(QStringLiteral("/DTDs/PropertyList-1.0.dtd\"><plist version=\"1.0\"><dict>\r\r")));
    EXPECT_TRUE(KL::header(false).endsWith(QStringLiteral("<dict>\r")));
    EXPECT_FALSE(KL::header(false).endsWith(QStringLiteral("\r\r")));
    EXPECT_EQ(KL::line("XPassEncoding", 2), QStringLiteral("<key>XPassEncoding 2</key><false/>\r"));
    EXPECT_EQ(KL::line("Offset", -1), QStringLiteral("<key>Offset -1</key><false/>\r"));
    EXPECT_EQ(KL::line("Empty", ""), QStringLiteral("<key>Empty </key><false/>\r"));
    EXPECT_EQ(KL::flagLine(KL::indexed("CBRMode", 0), true), QStringLiteral("<key>CBRMode0 1</key><false/>\r"));
    EXPECT_EQ(KL::flagLine("AddRTP", false), QStringLiteral("<key>AddRTP 0</key><false/>\r"));
    EXPECT_EQ(KL::closing(), QStringLiteral("</dict>\r</plist>\r"));
}

TEST(KeyLineText, HandMadePresetReadsEveryKey)
{
    for (const char *eol : {"\r", "\n", "\r\n"}) {
        SCOPED_TRACE(QByteArray(eol).toHex().constData());
        const QString t = handMadePreset(QString::fromLatin1(eol));
        EXPECT_EQ(getKeyString(t, "PresetName "), "My <best> preset & more");  // "<" without "/" kept
        EXPECT_EQ(getKeyString(t, "XPassEncoding "), "2");                     // first of two wins
        EXPECT_EQ(getKeyString(t, "xpassencoding "), "2");
        EXPECT_EQ(getKeyString(t, "GeneralVideoFOURCC "), "");
        EXPECT_EQ(getKeyString(t, "NoSuchKey "), "");
        EXPECT_EQ(getKeyString(t, "AudioCodec1 "), "aac");
        EXPECT_EQ(getKeyString(t, "AudioCodec12 "), "ac3");
        EXPECT_EQ(getKeyString(t, "FPS0 "), "25");        // not found inside FPSMode0
        EXPECT_EQ(getKeyString(t, "VSync0 "), "-1");      // written "Vsync", read "VSync"
        EXPECT_EQ(getKeyString(t, "CutValue "), "a");     // ends at the first "</"
        EXPECT_EQ(getKeyString(t, "encodeTrimming "), "1");
        EXPECT_EQ(getKeyString(t, "ChapterStreamsCount "), "1");
        EXPECT_TRUE(getKeyBoolean(t, "AddRTP 1"));
        EXPECT_TRUE(getKeyBoolean(t, "addrtp 1"));
        EXPECT_FALSE(getKeyBoolean(t, "AddHint 1"));
        EXPECT_FALSE(getKeyBoolean(t, "Missing 1"));
        EXPECT_TRUE(getKeyBoolean(t, "encodeTrimming 1"));
        EXPECT_TRUE(getKeyBoolean(t, "NotCopyChapters 1"));  // chained after the chapter count
    }
}

TEST(KeyLineText, ChapterFlagsAreFoundInTheTailAReaderCutsOff)
{
    const QString t = handMadePreset();
    const qsizetype p = KL::keyPosition(t, "ChapterStreamsCount ");
    ASSERT_GT(p, 0);
    const QString tail = t.mid(p - 1);  // starts with the ">" before the name
    EXPECT_TRUE(getKeyBoolean(tail, "NotCopyChapters 1"));
    EXPECT_FALSE(getKeyBoolean(tail, "AddRTP 1"));  // stands ahead of the tail
}

TEST(KeyLineText, AValueCannotSetAnotherKey)
{
    const QString hostile[] = {
        QStringLiteral("<key>OtherKey 5</key><false/>"),
        QStringLiteral("x <key>OtherKey 5</key><false/>"),
        QStringLiteral("x</key><false/><key>OtherKey 5</key><false/>"),
        QStringLiteral("\r<key>OtherKey 5</key><false/>"),
        QStringLiteral("x\n<key>OtherKey 1</key><false/>"),
        // A fake chapter count inside a value must not open a chain either.
        QStringLiteral("x <key>ChapterStreamsCount 1</key><false/><key>OtherKey 5</key><false/>"),
    };
    for (const QString &v : hostile) {
        SCOPED_TRACE(v.toStdString());
        const QString t = KL::header(true) + KL::line("Title", v) + KL::closing();
        EXPECT_EQ(getKeyString(t, "OtherKey "), "");
        EXPECT_FALSE(getKeyBoolean(t, "OtherKey 1"));
        EXPECT_EQ(t.count(u'\r'), 5);  // header (2), the entry, closing (2): the value added no line
    }
    // A real entry after the hostile one is still read from its own line.
    const QString t = KL::header(true) + KL::line("Title", hostile[1]) + KL::line("OtherKey", 7) + KL::closing();
    EXPECT_EQ(getKeyString(t, "OtherKey "), "7");
}

TEST(KeyLineText, TruncatedTextGivesEmpty)
{
    const QString full = handMadePreset();
    const QString cut = full.left(full.indexOf(QStringLiteral("ac3")) + 2);  // "...AudioCodec12 ac"
    EXPECT_EQ(getKeyString(cut, "AudioCodec12 "), "");
    EXPECT_EQ(getKeyString(cut, "XPassEncoding "), "2");
    EXPECT_EQ(getKeyString("<key>XPassEncoding ", "XPassEncoding "), "");
    EXPECT_EQ(getKeyString("", "XPassEncoding "), "");
    EXPECT_EQ(getKeyString(full, ""), "");
}

TEST(KeyLineText, WriteReadRoundTripWithAwkwardValues)
{
    struct Case { QString written, read; };
    const Case cases[] = {
        {"  two  blanks  ", "  two  blanks  "},
        {"say \"hi\" & 'bye'", "say \"hi\" & 'bye'"},
        {"a < b > c", "a < b > c"},
        {"line1\nline2\r\nline3\rline4", "line1 line2 line3 line4"},
        {"ünïcödé ✓", "ünïcödé ✓"},
        {"", ""},
        {"-1", "-1"},
    };
    QString t = KL::header(true);
    for (int i = 0; i < int(std::size(cases)); ++i)
        t += KL::line(KL::indexed("Value", i), cases[i].written);
    t += KL::closing();
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(getKeyString(t, KL::indexed("Value", i) + u' '), cases[i].read) << i;
    // Through the file encoding as well.
    const QString back = QString::fromUtf8(t.toUtf8());
    EXPECT_EQ(getKeyString(back, "Value4 "), QStringLiteral("ünïcödé ✓"));
}

// The index a reader builds once per text answers every key as the plain search does.
TEST(KeyLineText, IndexAnswersAsThePlainSearch)
{
    const QStringList keys{
        "PresetName ", "XPassEncoding ", "xpassencoding ", "XPassEncoding 9", "GeneralVideoFOURCC ", "NoSuchKey ",
        "AudioCodec1 ", "AudioCodec12 ", "AudioCodec1", "FPS0 ", "FPS", "VSync0 ", "CutValue ", "encodeTrimming ",
        "encodeTrimming 1", "ChapterStreamsCount ", "AddRTP 1", "addrtp 1", "AddRTP 0", "AddHint 1", "Missing 1",
        "NotCopyChapters 1", "NotCopyChapters", "", " ", "<key>", "Preset Name ", "AddRTP 1</key>", "Cut<Value ",
        "Dup 0", "dup 1", "DUP 2", "Dup 3", "Größe 1", "GRÖSSE 1", "GRÖßE 1", "äö x", "ÄÖ "};
    // Names used on several lines, letters outside ASCII, an upper-case "<KEY>".
    const QString odd = QStringLiteral("<KEY>Dup 0</key><false/>\r<key>dup 1</key><false/>\r<key>DUP 2</key><false/>\r"
                                       "<key>Größe 1</key><false/>\r<key>ÄÖ x</key><false/>\r");
    for (const char *eol : {"\r", "\n", "\r\n"}) {
        const QString full = handMadePreset(QString::fromLatin1(eol));
        const QString tail = full.mid(full.indexOf("ChapterStreamsCount") - 1);
        for (const QString &t : {full, tail, QString(), QStringLiteral("<key>AddRTP 1"), odd}) {
            const KL::Index index(t);
            for (const QString &k : keys) {
                SCOPED_TRACE(k.toStdString());
                EXPECT_EQ(index.keyPosition(k), KL::keyPosition(t, k));
                EXPECT_EQ(index.value(k), getKeyString(t, k));
                EXPECT_EQ(index.has(k), getKeyBoolean(t, k));
            }
        }
    }
}
