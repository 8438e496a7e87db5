#include "TestItems.h"
#include "TestMedia.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"
#include "presets/Presets.h"
#include "test_builder_fixture.h"

#include <QDirIterator>
#include <QRegularExpression>

using namespace EncodeFunctions;

// Real ffmpeg runs of built lines, the way the worker runs them: the program's
// shell path, one blank, the line, through Shell (never a shell).
class BuilderRun : public BatchFixture
{
protected:
    std::shared_ptr<batchObject> item;

    void SetUp() override
    {
        BatchFixture::SetUp();
        ASSERT_TRUE(TestMedia::haveFFmpeg());
        item = addItem(QStringLiteral("clip ü 'a' $x;.mov"), QStringLiteral(".mp4"), QStringLiteral("in `b`"));
        ASSERT_TRUE(TestMedia::makeClip(item->sourcePath->nativePath(), 1.0));

        // The stream lines as the probe keeps them.
        QString probe;
        TestMedia::run(TestMedia::ffmpeg(), {"-hide_banner", "-i", item->sourcePath->nativePath()}, &probe);
        QStringList video, audio;
        for (const QString &line : probe.split(u'\n')) {
            if (!line.contains(QLatin1String("Stream #")))
                continue;
            (line.contains(QLatin1String(": Video:")) ? video : audio) << line.trimmed();
        }
        ASSERT_EQ(video.size(), 1);
        ASSERT_EQ(audio.size(), 1);
        item->VideoStreams = video.join(u'\n');
        item->AudioStreams = audio.join(u'\n');
        TestItems::describeClip(*item, 1.0);
        TestItems::addH264Aac(*item, 23, QStringLiteral("128kbit/s"));
    }

    bool runLine(const QString &line)
    {
        Shell shell;
        const bool ok = shell.Execute(shellPath(TestMedia::ffmpeg()) + u' ' + line, 120000);
        EXPECT_TRUE(ok) << shell.ErrorText().toStdString() << "\n" << shell.Result().toStdString();
        return ok;
    }

    QStringList codecs(const QString &file)
    {
        QString out;
        TestMedia::run(TestMedia::ffprobe(), {"-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", file}, &out);
        return out.split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(BuilderRun, OnePassH264AacPlays)
{
    ASSERT_TRUE(createCommandLine(0, QString()));
    const QString output = item->outputFile->nativePath();
    ASSERT_TRUE(runLine(item->encode_FFmpegCommandLine));
    EXPECT_EQ(codecs(output), (QStringList{QStringLiteral("h264"), QStringLiteral("aac")}));
    EXPECT_NEAR(TestMedia::duration(output), 1.0, 0.2);

    // Built again, the item keeps its base name and takes the next free one.
    ASSERT_TRUE(createCommandLine(0, QString()));
    EXPECT_TRUE(item->outputFile->nativePath().endsWith(QStringLiteral("/clip ü 'a' $x;_0.mp4")));
}

// The shipped presets, advanced and filters sections included, build lines
// that ffmpeg runs.
TEST_F(BuilderRun, ShippedPresetsConvertAClip)
{
    const struct
    {
        const char *preset;
        QStringList codecs;
    } shipped[] = {
        {"H264 Main Profile [.mp4]", {"h264", "aac"}},
        {"H265 Main Profile [.mp4]", {"hevc", "aac"}},
        {"MP3 [.mp3]", {"mp3"}},
    };
    Properties::selectedBatch = 0;
    for (const auto &s : shipped) {
        SCOPED_TRACE(s.preset);
        ASSERT_TRUE(Functions::UserPresets_Load(QString::fromUtf8(s.preset), 1));
        ASSERT_TRUE(createCommandLine(0, QString()));
        ASSERT_TRUE(runLine(item->encode_FFmpegCommandLine));
        EXPECT_EQ(codecs(item->outputFile->nativePath()), s.codecs);
        EXPECT_NEAR(TestMedia::duration(item->outputFile->nativePath()), 1.0, 0.2);
    }
}

TEST_F(BuilderRun, TwoPassesShareTheirStatistics)
{
    // A long name (180 bytes) whose statistics files must still be writable.
    const QString longSource = path(QStringLiteral("in `b`/") + QString(60, QChar(0x65E5)) + QStringLiteral(".mov"));
    ASSERT_TRUE(QFile::copy(item->sourcePath->nativePath(), longSource));
    item->sourcePath = makeFileRef(longSource);
    auto general = item->EncodeGeneralObject.at(0);
    general->EncodeOption_XPassEncoding = 1;
    // The encoder named here too, so the first pass (raw output) runs it as well.
    general->EncodeOption_CustomEncodeoptions = QStringLiteral("-c:v libx264 -b:v 200k");
    ASSERT_TRUE(createCommandLine(0, QString()));
    ASSERT_TRUE(runLine(item->encode_FFmpegCommandLinePass1));

    static const QRegularExpression logOption(QStringLiteral(" -passlogfile (\\S+)"));
    const QString prefix = logOption.match(QString(item->encode_FFmpegCommandLinePass1)).captured(1);
    const QString folder = prefix.left(prefix.lastIndexOf(u'/'));
    EXPECT_FALSE(QDir(folder).entryList({QStringLiteral("morvane_*")}, QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(item->outputFile->nativePath())); // the first pass writes no media

    ASSERT_TRUE(runLine(item->encode_FFmpegCommandLine));
    EXPECT_EQ(codecs(item->outputFile->nativePath()), (QStringList{QStringLiteral("h264"), QStringLiteral("aac")}));
}

TEST_F(BuilderRun, PreviewCutLandsInTheTemporaryFolder)
{
    previewParameters = {0, 0, 0, QStringLiteral("01"), true};
    ASSERT_TRUE(createCommandLine(0, QStringLiteral("Preview")));
    ASSERT_TRUE(runLine(item->encode_FFmpegCommandLine));
    EXPECT_FALSE(QFileInfo::exists(item->outputFile->nativePath()));
    EXPECT_EQ(TestMedia::streamTypes(item->outputPreviewFile->nativePath()), QStringList{QStringLiteral("video")});
}
