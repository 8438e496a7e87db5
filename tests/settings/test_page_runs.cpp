#include "PageFixture.h"

#include "TestItems.h"
#include "TestMedia.h"
#include "command/EncodeFunctions.h"
#include "settings/ChannelLayouts.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"

#include <QDir>
#include <QTemporaryDir>

// Values chosen on the General and Video pages, built by the real builder and
// run by the real ffmpeg; ffprobe checks what came out.
namespace {

class PageRun : public PageTest::Fixture
{
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        if (TestMedia::ffmpeg().isEmpty())
            GTEST_SKIP() << "ffmpeg is not installed";
        EncodeFunctions::clearScratchState();
        item->EncodeVideoStreamsObjects.clear();
        item->sourcePath = makeFileRef(dir.filePath("page 'run' $x.mov"));
        item->destinationPath = makeFileRef(dir.path());
        item->EncodeFileExtension = ".mp4";
        item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
    }

    // Probe lines as the intake keeps them.
    void describe()
    {
        QString probe;
        TestMedia::run(TestMedia::ffmpeg(), {"-hide_banner", "-i", item->sourcePath->nativePath()}, &probe);
        QStringList video, audio;
        for (const QString &line : probe.split(u'\n'))
            if (line.contains("Stream #"))
                (line.contains(": Video:") ? video : audio) << line.trimmed();
        item->VideoStreams = video.join(u'\n');
        item->AudioStreams = audio.join(u'\n');
    }

    QString build()
    {
        EXPECT_TRUE(EncodeFunctions::createCommandLine(0, QString()));
        Shell shell;
        EXPECT_TRUE(shell.Execute(shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine, 120000))
            << shell.Result().toStdString();
        return item->outputFile->nativePath();
    }

    QString probe(const QString &file, const QString &entries)
    {
        QString out;
        TestMedia::run(TestMedia::ffprobe(), {"-v", "error", "-show_entries", entries, "-of", "default=nw=1", file}, &out);
        return out.trimmed();
    }
};

} // namespace

TEST_F(PageRun, SizeRowWithSixteenByNineAndTheMp4Tags)
{
    ASSERT_TRUE(TestMedia::makeClip(item->sourcePath->nativePath(), 1.0));
    describe();
    TestItems::describeClip(*item, 1.0);
    TestItems::addH264Aac(*item, 23);

    auto *codec = c("Convert_VideoCodec");
    PageTest::setRows(codec, {"PassThru", "H264", "H265"});
    codec->setCurrentIndex(2);
    PageTest::setRows(c("VideoResolution"), {"Original", "Custom", "1280x720 (HD720)"});
    c("VideoResolution")->setCurrentIndex(2);
    c("Convert_ASpectratio")->setCurrentIndex(10);  // "16:9"
    EXPECT_EQ(video().aspectratio, 10);
    c("VideofourccSelector")->setCurrentIndex(c("VideofourccSelector")->findText("hvc1"));
    c("VideobrandSelector")->setCurrentIndex(2);
    ASSERT_EQ(general().EncodeOption_Brand, "mp42");

    const QString out = build();
    const QString v = probe(out, "stream=codec_name,codec_tag_string,width,height,display_aspect_ratio");
    EXPECT_TRUE(v.contains("codec_name=hevc")) << v.toStdString();
    EXPECT_TRUE(v.contains("codec_tag_string=hvc1")) << v.toStdString();
    EXPECT_TRUE(v.contains("width=1280")) << v.toStdString();
    EXPECT_TRUE(v.contains("height=720")) << v.toStdString();
    EXPECT_TRUE(v.contains("display_aspect_ratio=16:9")) << v.toStdString();
    EXPECT_EQ(probe(out, "format_tags=major_brand"), "TAG:major_brand=mp42");
}

TEST_F(PageRun, FrontRightChannelRowTakesTheRightChannelOnly)
{
    // Stereo with a silent left and a tone on the right.
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(),
                             {"-nostdin", "-y", "-f", "lavfi", "-i", "anullsrc=r=44100:cl=mono", "-f", "lavfi", "-i",
                              "sine=frequency=440:sample_rate=44100", "-filter_complex", "[0:a][1:a]amerge=inputs=2",
                              "-t", "1", "-c:a", "pcm_s16le", item->sourcePath->nativePath()}),
              0);
    describe();
    item->EncodeFileExtension = ".m4a";
    item->EncodeContainer = "MP4";
    auto audio = std::make_shared<AudioObject>();
    audio->codec = "AAC";
    audio->bitrate = "128kbit/s";
    item->EncodeAudioStreamsObjects << audio;

    QComboBox rows;
    Functions::appendChannelLayout(rows, item->AudioStreams);
    ASSERT_EQ(rows.itemText(0), "Default (Stereo)");
    audio->ChannelMapping = rows.findText("Front Right");
    ASSERT_EQ(audio->ChannelMapping, 2);

    const QString out = build();
    EXPECT_EQ(probe(out, "stream=channels"), "channels=1");
    QString volume;
    TestMedia::run(TestMedia::ffmpeg(), {"-nostdin", "-i", out, "-af", "volumedetect", "-f", "null", "-"}, &volume);
    EXPECT_FALSE(volume.contains("mean_volume: -inf")) << volume.toStdString();
    EXPECT_TRUE(volume.contains("mean_volume: -")) << volume.toStdString();
    EXPECT_FALSE(volume.contains("max_volume: -91")) << volume.toStdString();
}
