#include "platform/ShellPath.h"

#include <gtest/gtest.h>

TEST(ShellPath, EscapedForms)
{
    EXPECT_EQ(shellPath("/tmp/plain-name_1.0+x,y:z@w%=.mov"), "/tmp/plain-name_1.0+x,y:z@w%=.mov");
    EXPECT_EQ(shellPath("/a b/c"), "/a\\ b/c");
    EXPECT_EQ(shellPath("it's"), "it\\'s");
    EXPECT_EQ(shellPath("$(rm)"), "\\$\\(rm\\)");
    EXPECT_EQ(shellPath(QString::fromUtf8("é日本")), QString::fromUtf8("é日本"));
    EXPECT_EQ(shellPath(""), "''");
    EXPECT_EQ(shellPath("a\nb's"), "'a\nb'\\''s'");
    EXPECT_EQ(shellPath("tab\there"), "'tab\there'");
}

TEST(ShellPath, EveryFormRoundTripsThroughTheSplitter)
{
    const char *names[] = {
        "/Users/me/My Movie.mov", "it's \"quoted\"", "a'b'c", "$(touch /tmp/x)", "`id`", "a;b",
        "a & b", "x|y", "a>b<c", "line\nbreak", "tab\tstop", "cr\rend", "é à ü", "日本 語.mkv",
        "back\\slash", "star*?[]", "~home", "#hash", "{a,b}", "!bang", "2>&1", "&&", "export A=1 &&",
        "'", "\"", "\\", " ", "  lead and trail  ", "-", "emoji \xF0\x9F\x98\x80 x", "\x7f", "new\nline's\t'",
    };
    for (const char *n : names) {
        const QString name = QString::fromUtf8(n);
        for (const QString &cmd : {shellPath(name), "ffmpeg -i " + shellPath(name) + " -y " + shellPath(name)}) {
            const CommandWords cw = splitCommandWords(cmd);
            ASSERT_TRUE(cw.ok) << n << ": " << cw.error.toStdString();
            EXPECT_EQ(cw.words.last(), name) << n;
        }
        // Inside double quotes the escaped form is never refused (POSIX keeps a
        // backslash before an ordinary character there, as a shell would).
        const CommandWords dq = splitCommandWords("ffmpeg -metadata \"title=" + shellPath(name) + "\"");
        if (!name.contains(u'\n') && !name.contains(u'\t') && !name.contains(u'\r') && !name.contains(QChar(0x7f))
            && !name.isEmpty()) {
            ASSERT_TRUE(dq.ok) << n << ": " << dq.error.toStdString();
        }
    }
}

TEST(ShellPath, SplitterQuotingRules)
{
    const struct { const char *cmd; QStringList words; } cases[] = {
        {"a  b\tc", {"a", "b", "c"}},
        {"'a b' \"c d\" e\\ f", {"a b", "c d", "e f"}},
        {"x'y'\"z\"", {"xyz"}},
        {"\"a\\\"b\\\\c\\$d\\`e\\x\"", {"a\"b\\c$d`e\\x"}},
        {"'a\\b'", {"a\\b"}},
        {"'' \"\"", {"", ""}},
        {"a\\\nb", {"ab"}},
        {"echo ';' \\| \"&&\" '>' \\< '`' '$(x)' \\$\\(y\\)", {"echo", ";", "|", "&&", ">", "<", "`", "$(x)", "$(y)"}},
        {"a $HOME ~ * {b}", {"a", "$HOME", "~", "*", "{b}"}},
        {"ffmpeg -i x 2>&1", {"ffmpeg", "-i", "x"}},
        {"ffmpeg -i x 2>&1  \n", {"ffmpeg", "-i", "x"}},
        {"ffmpeg x '2>&1'", {"ffmpeg", "x", "2>&1"}},
    };
    for (const auto &c : cases) {
        const CommandWords cw = splitCommandWords(QString::fromUtf8(c.cmd));
        EXPECT_TRUE(cw.ok) << c.cmd << ": " << cw.error.toStdString();
        EXPECT_EQ(cw.words, c.words) << c.cmd;
        EXPECT_TRUE(cw.env.isEmpty()) << c.cmd;
    }
}

TEST(ShellPath, SplitterRefusesUnquotedOperators)
{
    const char *refused[] = {
        "a ; b", "a;b", "a | b", "a || b", "a & b", "a && b", "a > f", "a < f", "a >> f", "a `id`",
        "a $(id)", "a\"$(id)\"", "a \"`id`\"", "a (b)", "a 2>&1 b", "a 2> f", "a x2>&1", "a\nb",
        "'open", "\"open", "trail\\", "", "   ", "2>&1", "export A=1", "export && a", "export 1A=2 && a",
        "export A=1 && ", "a && export B=1",
    };
    for (const char *r : refused) {
        const CommandWords cw = splitCommandWords(QString::fromUtf8(r));
        EXPECT_FALSE(cw.ok) << r;
        EXPECT_FALSE(cw.error.isEmpty()) << r;
        EXPECT_TRUE(cw.words.isEmpty()) << r;
    }
}

TEST(ShellPath, ExportPrefixGivesEnvironment)
{
    const QString dir = "/tmp/font dir/it's";
    const CommandWords cw = splitCommandWords("export FONTCONFIG_PATH=" + shellPath(dir)
                                              + " && /usr/bin/ffmpeg -i " + shellPath("a b.mov") + " 2>&1");
    ASSERT_TRUE(cw.ok) << cw.error.toStdString();
    EXPECT_EQ(cw.words, QStringList({"/usr/bin/ffmpeg", "-i", "a b.mov"}));
    ASSERT_EQ(cw.env.size(), 1);
    EXPECT_EQ(cw.env[0].first, "FONTCONFIG_PATH");
    EXPECT_EQ(cw.env[0].second, dir);

    const CommandWords two = splitCommandWords("export A=1 B='x y' C= && prog");
    ASSERT_TRUE(two.ok) << two.error.toStdString();
    EXPECT_EQ(two.words, QStringList({"prog"}));
    ASSERT_EQ(two.env.size(), 3);
    EXPECT_EQ(two.env[1].second, "x y");
    EXPECT_EQ(two.env[2].second, "");

    // A quoted word "export" is just a program name.
    const CommandWords quoted = splitCommandWords("'export' A=1");
    ASSERT_TRUE(quoted.ok);
    EXPECT_EQ(quoted.words, QStringList({"export", "A=1"}));
}

TEST(ShellPath, DoubleQuotesFollowPosix)
{
    // Only " \ $ ` lose their backslash inside double quotes; a shell-escaped
    // blank keeps it, as the filter texts that rely on it expect.
    const CommandWords cw = splitCommandWords("ffmpeg -vf \"subtitles=" + shellPath("/a b/x.srt") + "\" -metadata \"t=a\\\"\\$\\`\\\\\"");
    ASSERT_TRUE(cw.ok) << cw.error.toStdString();
    EXPECT_EQ(cw.words, QStringList({"ffmpeg", "-vf", "subtitles=/a\\ b/x.srt", "-metadata", "t=a\"$`\\"}));
}
