#include "test_scratch_run.h"

using namespace SectionItems;

namespace {

TEST_F(SectionRun, H264ConstantRateFactorWithMetadata)
{
    VideoObject &v = addVideo(*item, "H264");
    v.CRF = 23;
    v.fps = "25fps PAL";
    v.resolution = "160x120";
    v.resolutionX = "160";
    v.resolutionY = "120";
    v.aspectratio = 0;
    v.PixelFormat = "YUV420p";
    addAudio(*item, "AAC");
    item->EncodeMetadataObjects.append(std::make_shared<MetadataObject>());
    item->EncodeMetadataObjects[0]->Title = "It's \"$5\" `now`";

    const QString out = dir.filePath("crf out.mp4");
    const QString cmd = command(out);
    EXPECT_TRUE(cmd.contains(" -c:v libx264 -crf 23 -r 25 -s 160x120 -aspect 320:240 -pix_fmt yuv420p"));
    ASSERT_TRUE(run(cmd));
    EXPECT_EQ(TestMedia::streamTypes(out), QStringList({"video", "audio"}));
    EXPECT_EQ(probe(out, "stream=codec_name,width,height").split('\n'), QStringList({"h264|160|120", "aac"}));
    EXPECT_EQ(probe(out, "format_tags=title"), "It's \"$5\" `now`");
}

TEST_F(SectionRun, TwoPassBitrateEncode)
{
    VideoObject &v = addVideo(*item, "H264");
    v.bitrateManual = "200";
    v.aspectratio = 1;
    item->VideoSARDAR = "SAR 1:1 DAR 4:3";
    addAudio(*item, "MP3", "64kbit/s");

    item->EncodeGeneralObject.at(0)->EncodeOption_XPassEncoding = 1;

    const QString out = dir.filePath("two pass.mkv");
    const QString final = command(out);
    const QString first = firstPass();
    EXPECT_TRUE(first.contains(" -c:v libx264 -b:v 200k -maxrate 400k -bufsize 400k -r 25 -s 320x240 -aspect 4:3"));
    ASSERT_TRUE(run(first));
    ASSERT_TRUE(run(final));
    EXPECT_EQ(probe(out, "stream=codec_name").split('\n'), QStringList({"h264", "mp3"}));
    EXPECT_EQ(probe(out, "stream=display_aspect_ratio").split('\n').value(0), "4:3");
}

} // namespace
