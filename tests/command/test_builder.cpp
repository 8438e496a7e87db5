#include "command/CommandParts.h"
#include "platform/ShellPath.h"
#include "platform/SpecialFolders.h"
#include "test_builder_fixture.h"

#include <QRegularExpression>

using namespace EncodeFunctions;

// The video and audio sections as their compilers give them for an item; the
// builder's own pieces are checked around them.
struct Compiled
{
    QString video;
    QString audio;
};

class Builder : public BatchFixture
{
protected:
    std::shared_ptr<batchObject> item;
    QString src;
    QString out;

    void SetUp() override
    {
        BatchFixture::SetUp();
        item = addItem(QStringLiteral("clip.mov"));
        src = item->sourcePath->shellPath();
        out = shellPath(path(QStringLiteral("out/clip.mp4")));
    }
    Compiled compiled(qint64 index = 0)
    {
        Compiled c{compileVideoOptions(index), compileAudioOptions(index)};
        clearScratchState();
        return c;
    }
    QString build(const QString &mode = QString())
    {
        QString why;
        EXPECT_TRUE(createCommandLine(0, mode, &why)) << why.toStdString();
        EXPECT_TRUE(why.isEmpty());
        return item->encode_FFmpegCommandLine;
    }
    QString pass1() const { return item->encode_FFmpegCommandLinePass1; }
    QString pass3() const { return item->encode_FFmpegCommandLinePass3; }
};

TEST_F(Builder, OnePassLineAndItemFields)
{
    const Compiled c = compiled();
    item->encode_FFmpegCommandLinePass1 = QStringLiteral("old first");
    item->encode_FFmpegCommandLinePass3 = QStringLiteral("old middle");
    item->checkCropDetectSize = true;
    EXPECT_EQ(build(), QStringLiteral(" -i ") + src + c.audio + c.video + QStringLiteral(" -sn -y ") + out);
    EXPECT_EQ(pass1(), QString());
    EXPECT_EQ(pass3(), QString());
    EXPECT_EQ(item->outputFile->nativePath(), path(QStringLiteral("out/clip.mp4")));
    EXPECT_EQ(item->StatusOutputText, path(QStringLiteral("out/clip.mp4")));
    EXPECT_EQ(item->StatusOutputFileText, out);
    EXPECT_FALSE(item->checkCropDetectSize);
}

TEST_F(Builder, NoSubtitleDropWithAllStreamsOrSubtitleEntries)
{
    const Compiled c = compiled();
    item->EncodeGeneralObject.at(0)->EncodeOption_AllwayAllStream = true;
    EXPECT_EQ(build(), QStringLiteral(" -i ") + src + c.audio + c.video + QStringLiteral(" -map 0 -c:s copy -y ") + out);

    item->EncodeGeneralObject.at(0)->EncodeOption_AllwayAllStream = false;
    auto subtitle = std::make_shared<SubtitleObject>();
    subtitle->Type = QStringLiteral("Soft");
    item->EncodeSubtitleObjects << subtitle;
    EXPECT_FALSE(build().contains(QLatin1String(" -sn")));
}

TEST_F(Builder, TrimAroundTheInput)
{
    const Compiled c = compiled();
    item->EncodeTrimming = true;
    item->EncodeTrimmingStart = QStringLiteral("00:00:10");
    item->EncodeTrimmingStartFrame = QStringLiteral("12");
    item->EncodeTrimmingLength = QStringLiteral("00:01:00");
    item->EncodeTrimmingStopFrame = QStringLiteral("05");
    EXPECT_EQ(build(), QStringLiteral(" -ss 00:00:10.12 -i ") + src + c.audio + c.video
                           + QStringLiteral(" -sn -t 00:01:00.05 -y ") + out);
}

TEST_F(Builder, TwoAndThreePasses)
{
    const Compiled c = compiled();
    auto general = item->EncodeGeneralObject.at(0);
    general->EncodeOption_CustomEncodeoptions = QStringLiteral("-b:v 100k");
    general->EncodeOption_XPassEncoding = 1;
    const QString final = build();
    static const QRegularExpression logOption(QStringLiteral(" -passlogfile (\\S+)"));
    const QString prefix = logOption.match(final).captured(1);
    ASSERT_FALSE(prefix.isEmpty());
    const QString hexName = QStringLiteral("636C69702E6D7034"); // clip.mp4
    EXPECT_TRUE(prefix.endsWith(QStringLiteral("/morvane_") + hexName));
    const QString logFolder = prefix.left(prefix.lastIndexOf(u'/'));
    EXPECT_TRUE(QFileInfo(logFolder).isDir());
    EXPECT_TRUE(logFolder.startsWith(SpecialFolders::privateTemporary()));

    const QString tail = QStringLiteral(" -sn -b:v 100k");
    EXPECT_EQ(final, QStringLiteral(" -i ") + src + QStringLiteral(" -pass 2 -passlogfile ") + prefix + c.audio + c.video
                         + tail + QStringLiteral(" -y ") + out);
    EXPECT_EQ(pass1(), QStringLiteral(" -i ") + src + QStringLiteral(" -pass 1 -passlogfile ") + prefix
                           + QStringLiteral(" -fastfirstpass 1 -an") + c.video + tail
                           + QStringLiteral(" -f rawvideo -y /dev/null"));
    EXPECT_EQ(pass3(), QString());

    general->EncodeOption_XPassEncoding = 2;
    const QString final3 = build();
    const QString prefix3 = logOption.match(final3).captured(1);
    EXPECT_EQ(pass3(), QStringLiteral(" -i ") + src + QStringLiteral(" -pass 3 -passlogfile ") + prefix3
                           + QStringLiteral(" -an") + c.video + tail + QStringLiteral(" -f rawvideo -y /dev/null"));
    EXPECT_TRUE(pass1().contains(QStringLiteral(" -pass 1 -passlogfile ") + prefix3));
    EXPECT_TRUE(final3.contains(QStringLiteral(" -pass 2 -passlogfile ") + prefix3));

    // A one-pass build never leaves the earlier passes to run again.
    general->EncodeOption_XPassEncoding = 0;
    build();
    EXPECT_EQ(pass1(), QString());
    EXPECT_EQ(pass3(), QString());
}

TEST_F(Builder, PassCountOutsideTheRangeBuildsNothing)
{
    for (qint64 passes : {3, -1, 99}) {
        item->EncodeGeneralObject.at(0)->EncodeOption_XPassEncoding = passes;
        item->encode_FFmpegCommandLine = QStringLiteral("old");
        item->encode_FFmpegCommandLinePass1 = QStringLiteral("old");
        item->encode_FFmpegCommandLinePass3 = QStringLiteral("old");
        QString why;
        EXPECT_FALSE(createCommandLine(0, QString(), &why)) << passes;
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(QString(item->encode_FFmpegCommandLine), QString());
        EXPECT_EQ(pass1(), QString());
        EXPECT_EQ(pass3(), QString());
        EXPECT_EQ(item->outputFile, nullptr);
    }
}

TEST_F(Builder, RefusesUnknownModesAndItems)
{
    QString why;
    EXPECT_FALSE(createCommandLine(0, QStringLiteral("Nonsense"), &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(createCommandLine(5, QString(), &why));
    EXPECT_FALSE(createCommandLine(-1, QString(), &why));
    EXPECT_TRUE(createCommandLine(0, QStringLiteral("preview"), &why)); // letter case ignored
}

TEST_F(Builder, PreviewUsesThePreviewWindowAndAPrivateFile)
{
    const Compiled c = compiled();
    item->EncodeTrimming = true;
    item->EncodeTrimmingStart = QStringLiteral("00:00:10");
    item->EncodeTrimmingLength = QStringLiteral("00:01:00");
    previewParameters = {0, 1, 2, QStringLiteral("05"), false};
    const QString line = build(QStringLiteral("Preview"));

    ASSERT_TRUE(item->outputPreviewFile);
    const QString preview = item->outputPreviewFile->nativePath();
    EXPECT_EQ(item->outputFile->nativePath(), path(QStringLiteral("out/clip.mp4")));
    EXPECT_NE(preview, item->outputFile->nativePath());
    EXPECT_TRUE(preview.startsWith(SpecialFolders::privateTemporary() + u'/'));
    EXPECT_TRUE(preview.endsWith(QStringLiteral("/clip.mp4")));
    EXPECT_EQ(line, QStringLiteral(" -ss 00:01:02 -i ") + src + c.audio + c.video + QStringLiteral(" -sn -t 05 -y ")
                        + shellPath(preview));
    EXPECT_EQ(item->StatusOutputText, preview);

    previewParameters.muteAudio = true;
    const QString muted = build(QStringLiteral("Preview"));
    EXPECT_EQ(muted, QStringLiteral(" -ss 00:01:02 -i ") + src + QStringLiteral(" -an") + c.video
                         + QStringLiteral(" -sn -t 05 -y ") + shellPath(item->outputPreviewFile->nativePath()));
}

TEST_F(Builder, DiscImageLineHasThePlaceholderAndNoOutput)
{
    const Compiled c = compiled();
    item->EncodeGeneralObject.at(0)->EncodeOption_XPassEncoding = 7; // not read in this mode
    item->encode_FFmpegCommandLinePass1 = QStringLiteral("old");
    EXPECT_EQ(build(QStringLiteral("MakeISO")), QStringLiteral("***inputfileString***") + c.audio + c.video
                                                  + QStringLiteral(" -sn -y "));
    EXPECT_EQ(pass1(), QString());

    item->EncodeTrimming = true;
    item->EncodeTrimmingStart = QStringLiteral("00:00:10");
    item->EncodeTrimmingStartFrame = QStringLiteral("00");
    item->EncodeTrimmingLength = QStringLiteral("00:01:00");
    item->EncodeTrimmingStopFrame = QStringLiteral("00");
    EXPECT_EQ(build(QStringLiteral("MakeISO")), QStringLiteral(" -ss 00:00:10.00***inputfileString***") + c.audio
                                                  + c.video + QStringLiteral(" -sn -t 00:01:00.00 -y "));
}

// Words the custom decode options put before the input, as the command
// splitter hands them to ffmpeg.
class CustomOptions : public Builder
{
protected:
    QStringList decodeWords(const QString &typed)
    {
        item->EncodeGeneralObject.at(0)->EncodeOption_Customdecodeoptions = typed;
        const QString line = build();
        const CommandWords split = splitCommandWords(QStringLiteral("ffmpeg") + line);
        EXPECT_TRUE(split.ok) << split.error.toStdString();
        const QStringList words = split.words.mid(1);
        return words.mid(0, words.indexOf(QStringLiteral("-i")));
    }
};

TEST_F(CustomOptions, TypedTextBecomesLiteralWords)
{
    const struct { const char *typed; QStringList words; } cases[] = {
        {"-threads 2", {"-threads", "2"}},
        {"-metadata title=\"My Movie; rm -rf ~\"", {"-metadata", "title=My Movie; rm -rf ~"}},
        {"-metadata comment=a;b", {"-metadata", "comment=a;b"}},
        {"-metadata comment=$(touch x)", {"-metadata", "comment=$(touch", "x)"}},
        {"-metadata comment=`id` $HOME", {"-metadata", "comment=`id`", "$HOME"}},
        {"-x 'single quoted' \"double \\\"q\\\" $(no)\" back\\ slash", {"-x", "single quoted", "double \"q\" $(no)", "back slash"}},
        {"export A=1 && -y", {"export", "A=1", "&&", "-y"}},
        {"a > /tmp/f | b & c 2>&1", {"a", ">", "/tmp/f", "|", "b", "&", "c", "2>&1"}},
        {"-a\n-b\r\n", {"-a", "-b"}},
        {"  über  ", {"über"}},
        {"   ", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decodeWords(QString::fromUtf8(c.typed)), c.words) << c.typed;
}

TEST_F(CustomOptions, UnreadableTextIsRefused)
{
    for (const char *typed : {"-metadata title=\"open", "-x 'open", "trailing\\"}) {
        item->EncodeGeneralObject.at(0)->EncodeOption_CustomEncodeoptions = QString::fromUtf8(typed);
        item->encode_FFmpegCommandLine = QStringLiteral("old");
        QString why;
        EXPECT_FALSE(createCommandLine(0, QString(), &why)) << typed;
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(QString(item->encode_FFmpegCommandLine), QString());
    }
}

TEST_F(Builder, AwkwardFileNamesReachFfmpegUnchanged)
{
    Properties::batchList.clear();
    const QString folder = QStringLiteral("we ird \"q\" 'q' $HOME `x` ;semi & ü ñ 日本 (1)");
    QDir().mkpath(path(folder + QStringLiteral("/out $(x)")));
    auto odd = addItem(QStringLiteral("my clip;rm -rf ~ `id` $(x) 'a' \"b\" ü.mov"), QStringLiteral(".mkv"), folder);
    odd->destinationPath = makeFileRef(path(folder + QStringLiteral("/out $(x)")));
    for (qint64 passes : {0, 1}) {
        odd->EncodeGeneralObject.at(0)->EncodeOption_XPassEncoding = passes;
        ASSERT_TRUE(createCommandLine(0, QString()));
        for (const QString &line : {QString(odd->encode_FFmpegCommandLine), QString(odd->encode_FFmpegCommandLinePass1)}) {
            if (line.isEmpty())
                continue;
            const CommandWords split = splitCommandWords(QStringLiteral("ffmpeg") + line);
            ASSERT_TRUE(split.ok) << split.error.toStdString();
            const qsizetype input = split.words.indexOf(QStringLiteral("-i"));
            ASSERT_GT(input, 0);
            EXPECT_EQ(split.words.at(input + 1), odd->sourcePath->nativePath());
            const qsizetype log = split.words.indexOf(QStringLiteral("-passlogfile"));
            if (log > 0) {
                EXPECT_TRUE(QFileInfo(QFileInfo(split.words.at(log + 1)).path()).isDir());
            }
        }
        const CommandWords final = splitCommandWords(QStringLiteral("ffmpeg") + QString(odd->encode_FFmpegCommandLine));
        EXPECT_EQ(final.words.last(), odd->outputFile->nativePath());
        EXPECT_EQ(final.words.at(final.words.size() - 2), QStringLiteral("-y"));
        EXPECT_TRUE(odd->outputFile->nativePath().endsWith(QStringLiteral("/out $(x)/my clip;rm -rf ~ `id` $(x) 'a' \"b\" ü.mkv")));
    }
}

class SideTexts : public Builder
{
protected:
    BuildSections s;
    FileRef output;
    void SetUp() override
    {
        Builder::SetUp();
        output = makeFileRef(path(QStringLiteral("out/x y.mp4")));
        s.mapping = QStringLiteral(" -map 0:0");
        s.audio = QStringLiteral(" -c:a aac");
    }
    void fold(bool concatMerge = false, bool mute = false) { foldSideTexts(0, s, output, concatMerge, mute); }
};

TEST_F(SideTexts, BurnInFilterJoinsOrOpensTheChain)
{
    item->EncodeSubtitleObjects << std::make_shared<SubtitleObject>();
    SubtitleHardBurningFilterText = QStringLiteral("subtitles=a.srt");
    fold();
    EXPECT_EQ(s.videoFilter, QStringLiteral(" -vf subtitles=a.srt -sn"));
    s.videoFilter = QStringLiteral(" -vf scale=320:240");
    addLaterText = QStringLiteral(" -aspect 16:9");
    fold();
    EXPECT_EQ(s.videoFilter, QStringLiteral(" -vf scale=320:240,subtitles=a.srt -sn -aspect 16:9"));
    EXPECT_EQ(s.mapping, QStringLiteral(" -map 0:0"));
    EXPECT_EQ(item->StatusOutputFileText, output->shellPath());
}

TEST_F(SideTexts, OverlayGraphTakesThePlaceOfTheMapping)
{
    item->EncodeSubtitleObjects << std::make_shared<SubtitleObject>();
    OverlayHardburningSubtitles = QStringLiteral(" -filter_complex '[0:v][0:s]overlay[v]' -map '[v]'");
    fold();
    EXPECT_EQ(s.videoFilter, OverlayHardburningSubtitles + QStringLiteral(" -sn"));
    EXPECT_TRUE(isOverlayHardburningSubtitles);
    EXPECT_EQ(s.mapping, QString());
}

TEST_F(SideTexts, SubtitleDropOnlyOutsideConcatMerge)
{
    fold(true);
    EXPECT_EQ(s.videoFilter, QString());
    fold(false);
    EXPECT_EQ(s.videoFilter, QStringLiteral(" -sn"));
}

TEST_F(SideTexts, SeparateAudioFilesWinOverChannelSplitting)
{
    item->EncodeAudioSplitChannels = true;
    AudioSeperateFileText = QStringLiteral(" -map 0:1 -y a.m4a");
    fold();
    EXPECT_EQ(s.extraOutputs, AudioSeperateFileText);
}

TEST_F(SideTexts, FramePackInputReplacesOtherInputs)
{
    ExtraInputFiles = QStringLiteral(" -i extra.mp3 -i chapters.txt");
    FramePackSecondInputFile = path(QStringLiteral("right eye; $(x).mp4"));
    fold();
    EXPECT_EQ(ExtraInputFiles, QStringLiteral(" -i ") + shellPath(FramePackSecondInputFile));
}

TEST_F(SideTexts, MuteDropsTheWholeAudioSection)
{
    fold(false, false);
    EXPECT_EQ(s.audio, QStringLiteral(" -c:a aac"));
    fold(false, true);
    EXPECT_EQ(s.audio, QStringLiteral(" -an"));
}
