#include "test_scratch_items.h"

#include <gtest/gtest.h>

using namespace SectionItems;
using namespace EncodeFunctions;

namespace {

class ScratchState : public ::testing::Test
{
protected:
    void SetUp() override { reset(); }
    // What the builder does with these sections: clear, then compile in order.
    void buildSections(const std::shared_ptr<batchObject> &item)
    {
        clearScratchState();
        videoSection = compileVideoOptions(indexOf(item));
        compileAudioOptions(indexOf(item));
        ExtraInputFiles += compileChapter(indexOf(item));
    }
};

TEST_F(ScratchState, NothingOfAnEarlierBuildReachesTheNext)
{
    auto a = addItem();
    VideoObject &va = addVideo(*a, "H264");
    va.CRF = 23;
    va.aspectratio = 10;
    AudioObject &sep = addAudio(*a, "AC3");
    sep.EncodeAudioSaveSeperate = true;
    addAudio(*a, "AC3").ExternalFile = makeFileRef("/x/ext.ac3");
    buildSections(a);
    ASSERT_TRUE(useCRF);
    ASSERT_FALSE(ScreenSizeBuffer.isEmpty());
    ASSERT_FALSE(ScreenAspectRatioBuffer.isEmpty());
    ASSERT_FALSE(AudioSeperateFileText.isEmpty());
    ASSERT_FALSE(ExtraInputFiles.isEmpty());

    auto b = addItem();
    addVideo(*b, "PassThru");
    buildSections(b);
    EXPECT_TRUE(isVideoPassthru);
    EXPECT_FALSE(useCRF);
    EXPECT_TRUE(ScreenSizeBuffer.isEmpty());
    EXPECT_TRUE(ScreenAspectRatioBuffer.isEmpty());
    EXPECT_TRUE(AudioSeperateFileText.isEmpty());
    EXPECT_TRUE(ExtraInputFiles.isEmpty());
    EXPECT_EQ(videoSection, " -c:v copy");
}

TEST_F(ScratchState, ItemWithoutVideoLeavesVideoStateCleared)
{
    auto a = addItem();
    addVideo(*a, "H264").CRF = 20;
    a->EncodeVideoStreamsObjects[0]->aspectratio = 1;
    buildSections(a);
    ASSERT_EQ(QString(Properties::VOBAspectratio), "1920:1080");

    auto b = addItem();
    buildSections(b);
    EXPECT_EQ(videoSection, " -vn");
    EXPECT_FALSE(isVideoPassthru);
    EXPECT_FALSE(useCRF);
    EXPECT_TRUE(ScreenSizeBuffer.isEmpty());
    EXPECT_TRUE(ScreenAspectRatioBuffer.isEmpty());
    // Without video the aspect step does not run at all.
    EXPECT_EQ(QString(Properties::VOBAspectratio), "1920:1080");
}

TEST_F(ScratchState, RemovingTheBuffersFromTheVideoSection)
{
    auto a = addItem();
    VideoObject &v = addVideo(*a, "MPEG4");
    v.bitrateManual = "800";
    v.aspectratio = 10;
    buildSections(a);
    QString section = videoSection;
    section.replace(section.indexOf(ScreenSizeBuffer), ScreenSizeBuffer.size(), QString());
    section.replace(section.indexOf(ScreenAspectRatioBuffer), ScreenAspectRatioBuffer.size(), QString());
    EXPECT_EQ(section, " -c:v mpeg4 -b:v 800k -maxrate 1600k -bufsize 1600k -r 25");

    v.aspectratio = 12;
    buildSections(a);
    EXPECT_TRUE(ScreenAspectRatioBuffer.isEmpty());
}

TEST_F(ScratchState, ExternalInputsComeBeforeTheChapterInput)
{
    auto a = addItem();
    addAudio(*a, "AC3").ExternalFile = makeFileRef("/x/one.ac3");
    addAudio(*a, "AC3");
    addAudio(*a, "AC3").ExternalFile = makeFileRef("/x/two.ac3");
    a->EncodeChaptersObjects.append(std::make_shared<ChaptersObject>());
    a->EncodeChaptersObjects[0]->ChaptersCreateChapterMarkers = true;
    buildSections(a);
    const QStringList inputs = ExtraInputFiles.split(" -i ", Qt::SkipEmptyParts);
    ASSERT_EQ(inputs.size(), 3);
    EXPECT_EQ(inputs[0], "/x/one.ac3");
    EXPECT_EQ(inputs[1], "/x/two.ac3");
    EXPECT_TRUE(inputs[2].endsWith("clip_chaptermetadata.txt"));
}

} // namespace
