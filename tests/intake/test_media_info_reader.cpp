#include "IntakeTestSupport.h"

#include "intake/AddFiles.h"
#include "intake/MediaInfoReader.h"
#include "platform/SpecialFolders.h"
#include "platform/Tools.h"
#include "services/Conversions.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {
QString mediainfoReport(const QString &file)
{
    QString out;
    TestMedia::run(findTool("mediainfo"), {file}, &out);
    return out;
}
} // namespace

TEST(MediaInfoReader, ReadsRealReports)
{
    QTemporaryDir dir;
    const QString big = dir.filePath("big.mkv");
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(),
                             {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=1920x1080:d=1", "-f", "lavfi",
                              "-i", "sine=d=1", "-f", "lavfi", "-i", "sine=f=600:sample_rate=48000:d=1", "-map", "0",
                              "-map", "1", "-map", "2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a:0", "aac", "-c:a:1", "mp3", big}),
              0);
    const MediaInfoValues v = MediaInfoReader::parseReport(mediainfoReport(big));
    EXPECT_EQ(v.videoFormat, "H264");
    EXPECT_EQ(v.width, "1920");
    EXPECT_EQ(v.height, "1080");
    EXPECT_EQ(v.displayAspect, "DAR16:9");
    EXPECT_EQ(v.frameRate, "25.000 FPS");
    EXPECT_EQ(v.chroma, "420");
    // The second audio section's values replace the first's.
    EXPECT_EQ(v.audioFormat, "MPEG Audio");
    EXPECT_EQ(v.sampleRate, "48.0kHz");
    EXPECT_EQ(v.channels, "1channel");
    EXPECT_TRUE(v.fileSize.endsWith("KiB"));
    EXPECT_FALSE(v.duration.isEmpty());
}

TEST(MediaInfoReader, SectionsAndEdits)
{
    const QString report = QStringLiteral(
        "General\nFile size : 1 MiB\nDuration : 1 min 23 s\n\n"
        "Video #1\nFormat : ignored\n\n"
        "Video\nFormat : AVC\nColor space : YUV\nChroma subsampling : 4:2:0\nFormat : after\n"
        "Duration : 9 s\n\nAudio\nFormat : AVC\n");
    const MediaInfoValues v = MediaInfoReader::parseReport(report);
    EXPECT_EQ(v.videoFormat, "H264");
    EXPECT_EQ(v.colorSpace + v.chroma, "YUV420");
    EXPECT_EQ(v.duration, "9 s");  // a general field after the video section's end
    EXPECT_EQ(v.audioFormat, "AVC"); // only the video format is renamed
    EXPECT_TRUE(v.frameRate.isEmpty());

    const std::pair<const char *, const char *> clocks[] = {
        {"2 s 23 ms", "00:00:02.02"}, {"1 min 23 s", "00:01:23.00"}, {"1 h 2 min", "01:02:00.00"},
        {"500 ms", "00:00:00.50"}, {"", ""}, {"unknown", ""}};
    for (const auto &[in, out] : clocks)
        EXPECT_EQ(MediaInfoReader::durationAsClock(in), QString(out)) << in;
}

TEST(MediaInfoReader, NoFFmpegMakesOneItemFromTheTool)
{
    IntakeEnv env;
    Properties::FFmpegPath = FileRef();
    QTemporaryDir dir;
    const QString first = dir.filePath("first clip.mp4");
    ASSERT_TRUE(TestMedia::makeClip(first, 2.0));
    ASSERT_TRUE(TestMedia::makeClip(dir.filePath("second.mp4"), 1.0));
    Properties::bestanden = {makeFileRef(dir.filePath("notes.txt")), makeFileRef(first),
                             makeFileRef(dir.filePath("second.mp4"))};
    Functions::ProcesDroppedFiles();

    ASSERT_EQ(Properties::batchList.size(), 1); // the walk ends after the first media file
    const auto item = Properties::batchList.first();
    EXPECT_EQ(item->sourcePath->nativePath(), first);
    EXPECT_EQ(item->VideoCodec, "H264");
    EXPECT_EQ(item->VideoResolution, "320X240");
    EXPECT_EQ(item->VideoSARDAR, "DAR4:3");
    EXPECT_EQ(item->AudioChannelCount, 1);
    EXPECT_EQ(item->EncodeVideoStreamsObjects.size(), 1);
    EXPECT_EQ(item->EncodeAudioStreamsObjects.size(), 1);
    EXPECT_EQ(item->destinationPath, Properties::OutputPath);
    EXPECT_EQ(item->PlayTime, "00:00:02.00");
    EXPECT_EQ(Functions::TimeToSeconds(item->PlayTime), 2);
    EXPECT_EQ(Properties::selectedBatch, 0);
    EXPECT_FALSE(QFile::exists(QDir(SpecialFolders::privateTemporary()).filePath("morvanelog.txt")));
}
