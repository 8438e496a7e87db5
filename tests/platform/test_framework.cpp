#include "platform/Framework.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Framework, ValReadsTheLeadingNumber)
{
    const struct { const char *text; double value; } cases[] = {
        {"12abc", 12}, {"-3.5e", -3.5}, {"", 0}, {" 7", 7}, {"1e3", 1000},
        {"2:30", 2}, {":30", 0}, {"23.976fps NTSC", 23.976}, {"Original", 0},
        {"30000/1001", 30000}, {".5", 0.5}, {"5.", 5}, {"+4", 4}, {"-", 0}, {".", 0},
        {"1.5E-2x", 0.015}, {"7e+", 7}, {"\t-0.25", -0.25}, {"0x1F", 0}, {"abc12", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_TRUE(std::isinf(Val("1e999")));
}

TEST(Framework, StrWritesSevenSignificantDigits)
{
    const struct { double value; const char *text; } cases[] = {
        {4276.224, "4276.224"}, {18144, "18144"}, {1105.92, "1105.92"}, {1234567.8, "1234568"},
        {23.9760239760, "23.97602"}, {29.97, "29.97"}, {0.25, "0.25"}, {-0.5, "-0.5"},
        {0, "0"}, {-0.0, "0"}, {9999999, "9999999"}, {12345678, "1.234568e+7"},
        {1e7, "1e+7"}, {0.0001, "0.0001"}, {0.00001234, "1.234e-5"}, {1.0 / 3, "0.3333333"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Str(c.value), QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(Str(qint64(-9000000000)), "-9000000000");
    EXPECT_EQ(Str(42), "42");
    for (double v : {4276.224, 12345670.0, 0.00001234, 23.97602, -1.5e20})
        EXPECT_DOUBLE_EQ(Val(Str(v)), v);
}

TEST(Framework, FormatPatterns)
{
    const struct { double value; const char *pattern; const char *text; } cases[] = {
        {7, "00", "07"}, {123, "00", "123"}, {7, "000", "007"}, {0, "00", "00"},
        {3.14159, "0.00", "3.14"}, {2.5, "0.00", "2.50"}, {0.5, "#.00", "0.50"}, {1234.567, "#.00", "1234.57"},
        {12.6, "#", "13"}, {0, "#", "0"}, {3.5, "0.0", "3.5"}, {12.5, "0.0", "12.5"},
        {1234567, "0", "1234567"}, {2.5, "0", "3"}, {1.25, "0.##", "1.25"}, {1.2, "0.##", "1.2"},
        {1.0, "0.##", "1"}, {-3.14159, "0.00", "-3.14"}, {-0.001, "0.00", "0.00"}, {5, "00 MB", "05 MB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text))
            << c.value << " " << c.pattern;
}

TEST(Framework, InStrAndReplaceIgnoreCase)
{
    EXPECT_EQ(InStr("Hello World", "WORLD"), 7);
    EXPECT_EQ(InStr("Hello World", "xyz"), 0);
    EXPECT_EQ(InStr("Hello World", ""), 0);
    EXPECT_EQ(InStr("abcabc", "B", 3), 5);
    EXPECT_EQ(InStr(3, "abcabc", "b"), 5);
    EXPECT_EQ(InStr("abc", "c", 4), 0);
    EXPECT_EQ(InStr("abc", "a", 0), 1);

    EXPECT_EQ(Replace("Movie.MOV.mov", ".mov", ".mp4"), "Movie.mp4.mov");
    EXPECT_EQ(Replace("abc", "x", "y"), "abc");
    EXPECT_EQ(Replace("abc", "", "y"), "abc");
    EXPECT_EQ(ReplaceAll("a-A-a", "a", "b"), "b-b-b");
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
}

TEST(Framework, MidLeftRightEdges)
{
    EXPECT_EQ(Mid("00:01:02.50", 4, 2), "01");
    EXPECT_EQ(Mid("abc", 2), "bc");
    EXPECT_EQ(Mid("abc", 4), "");
    EXPECT_EQ(Mid("abc", 0, 2), "ab");
    EXPECT_EQ(Mid("abc", 3, 10), "c");
    EXPECT_EQ(Left("abc", 5), "abc");
    EXPECT_EQ(Left("abc", -1), "");
    EXPECT_EQ(Right("abcdef", 5), "bcdef");
    EXPECT_EQ(Right("abc", 0), "");
}

TEST(Framework, FieldsFollowTheClassicRules)
{
    EXPECT_EQ(CountFields("", ","), 0);
    EXPECT_EQ(CountFields("abc", ","), 1);
    EXPECT_EQ(CountFields("a,b,c", ","), 3);
    EXPECT_EQ(CountFields("a,,c,", ","), 4);
    EXPECT_EQ(CountFields("1920x1080", "X"), 2);
    EXPECT_EQ(NthField("a,b,c", ",", 2), "b");
    EXPECT_EQ(NthField("a,b,c", ",", 3), "c");
    EXPECT_EQ(NthField("a,b,c", ",", 4), "");
    EXPECT_EQ(NthField("a,b,c", ",", 0), "");
    EXPECT_EQ(NthField("a,,c", ",", 2), "");
    EXPECT_EQ(NthField("abc", ",", 1), "abc");
    EXPECT_EQ(NthField("1/10000", "/", 2), "10000");
    EXPECT_EQ(NthField("a<>b<>c", "<>", 3), "c");
    EXPECT_EQ(NthField("1920X1080", "x", 1), "1920");
}

TEST(Framework, LinesEndWithCrLfOrBoth)
{
    EXPECT_EQ(SplitLines("a\nb\r\nc\rd"), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\n\nb\n"), QStringList({"a", "", "b"}));
    EXPECT_EQ(SplitLines("a\r\n"), QStringList({"a"}));
    EXPECT_EQ(SplitLines("\r\r\n"), QStringList({"", ""}));
    EXPECT_TRUE(SplitLines("").isEmpty());
    EXPECT_EQ(ReplaceLineEndings("a\r\nb\rc\nd"), "a\nb\nc\nd");
    EXPECT_EQ(ReplaceLineEndings("a\nb", " "), "a b");
}
