#include "test_item_fixture.h"

#include "model/ItemCopies.h"

namespace {

class PasteTest : public ModelTest
{
protected:
    std::shared_ptr<batchObject> S = listItem("s");
    std::shared_ptr<batchObject> T = listItem("t");
    void SetUp() override { Properties::batchList = {S, T}; }
};

class PastePlacing : public PasteTest, public ::testing::WithParamInterface<PlacingCase>
{};

} // namespace

TEST_P(PastePlacing, RecordsOfTheTarget)
{
    const PlacingCase &c = GetParam();
    withArray(c.array, [&](auto member) {
        fill(*S.*member, c.fromCount, "f");
        fill(*T.*member, c.toCount, "t");
        const auto sourceBefore = *S.*member;

        ASSERT_TRUE(Functions::cloneBatchList(0, 1));

        EXPECT_EQ(tagsOf(*T.*member), c.expected);
        EXPECT_EQ(*S.*member, sourceBefore);
        EXPECT_TRUE(sharesNoRecord(*S.*member, *T.*member));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Model, PastePlacing,
    ::testing::Values(
        PlacingCase{"AudioOneOntoThree", Arr::Audio, 1, 3, {"f0"}},
        PlacingCase{"AudioOneOntoFour", Arr::Audio, 1, 4, {"f0"}},
        PlacingCase{"AudioNoneOntoTwo", Arr::Audio, 0, 2, {}},
        PlacingCase{"AudioThreeOntoOne", Arr::Audio, 3, 1, {"f0", "f1", "f2"}},
        PlacingCase{"AudioTwoOntoTwo", Arr::Audio, 2, 2, {"f0", "f1"}},
        PlacingCase{"FilterOneOntoThree", Arr::Filter, 1, 3, {"f0", "t1", "t2"}},
        PlacingCase{"FilterNoneOntoTwo", Arr::Filter, 0, 2, {"t0", "t1"}},
        PlacingCase{"FilterTwoOntoNone", Arr::Filter, 2, 0, {"f0", "f1"}},
        PlacingCase{"SubtitleOneOntoThree", Arr::Subtitle, 1, 3, {"f0", "t1", "t2"}},
        PlacingCase{"SubtitleNoneOntoOne", Arr::Subtitle, 0, 1, {"t0"}},
        PlacingCase{"MetadataOneOntoNone", Arr::Metadata, 1, 0, {"f0"}},
        PlacingCase{"MetadataNoneOntoOne", Arr::Metadata, 0, 1, {}},
        PlacingCase{"MetadataOneOntoOne", Arr::Metadata, 1, 1, {"f0"}},
        PlacingCase{"MetadataTwoOntoOne", Arr::Metadata, 2, 1, {}},
        PlacingCase{"MetadataNoneOntoTwo", Arr::Metadata, 0, 2, {"t0", "t1"}},
        PlacingCase{"ChaptersOneOntoOneKeepsOwn", Arr::Chapters, 1, 1, {"t0"}},
        PlacingCase{"ChaptersNoneOntoOne", Arr::Chapters, 0, 1, {}},
        PlacingCase{"ChaptersOneOntoNone", Arr::Chapters, 1, 0, {}},
        PlacingCase{"ChaptersTwoOntoOne", Arr::Chapters, 2, 1, {}},
        PlacingCase{"ChaptersNoneOntoTwo", Arr::Chapters, 0, 2, {"t0", "t1"}},
        PlacingCase{"VideoOntoItemWithout", Arr::Video, 1, 0, {}},
        PlacingCase{"VideoNoneOntoOne", Arr::Video, 0, 1, {"t0"}},
        PlacingCase{"VideoOneOntoOne", Arr::Video, 1, 1, {"f0"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PasteTest, SettingsFieldsAndSingleRecordsComeFromTheSource)
{
    setSettings(*S, 1);
    setSettings(*T, 2);
    ASSERT_TRUE(Functions::cloneBatchList(0, 1));
    EXPECT_EQ(settingsOf(*T), settingsOf(*S));
    EXPECT_EQ(tagsOf(T->EncodeGeneralObject), QStringList{"sg"});
    EXPECT_EQ(tagsOf(T->EncodeAdvancedObject), QStringList{"sadv"});
    EXPECT_NE(T->EncodeGeneralObject[0], S->EncodeGeneralObject[0]);
    EXPECT_NE(T->EncodeAdvancedObject[0], S->EncodeAdvancedObject[0]);
}

TEST_F(PasteTest, TargetKeepsItsSourceFileProbeValuesAndJobState)
{
    auto file = makeFileRef("/tmp/t.mov");
    T->sourcePath = file;
    T->outputFile = makeFileRef("/tmp/out.mp4");
    T->VideoStreams = "Stream #0:0: Video: h264";
    T->PlayTime = "00:01:02.03";
    T->status = 1;
    T->IsConverted = true;
    T->EncodeTerminalOutput = "log";
    S->PlayTime = "00:09:09.00";
    S->status = 2;
    S->IsConverting = true; // a running source is only read

    ASSERT_TRUE(Functions::cloneBatchList(0, 1));
    EXPECT_EQ(T->sourcePath, file);
    EXPECT_EQ(T->outputFile->nativePath(), "/tmp/out.mp4");
    EXPECT_EQ(T->VideoStreams, "Stream #0:0: Video: h264");
    EXPECT_EQ(T->PlayTime, "00:01:02.03");
    EXPECT_EQ(T->status, 1);
    EXPECT_TRUE(T->IsConverted);
    EXPECT_FALSE(T->IsConverting);
    EXPECT_EQ(T->EncodeTerminalOutput.get(), "log");
}

TEST_F(PasteTest, PastedRecordsAreIndependentOfTheSource)
{
    fill(S->EncodeAudioStreamsObjects, 1, "a");
    ASSERT_TRUE(Functions::cloneBatchList(0, 1));
    T->EncodeAudioStreamsObjects[0]->codec = "changed";
    EXPECT_NE(S->EncodeAudioStreamsObjects[0]->codec, "changed");
    S->EncodeGeneralObject[0] = tagged<GeneralObject>("new");
    EXPECT_EQ(tagsOf(T->EncodeGeneralObject), QStringList{"sg"});
}

TEST_F(PasteTest, OntoItselfKeepsSettingsAndCountsWithFreshRecords)
{
    setSettings(*S, 3);
    fill(S->EncodeAudioStreamsObjects, 2, "a");
    fill(S->EncodeFilterObjects, 3, "f");
    fill(S->EncodeMetadataObjects, 1, "m");
    fill(S->EncodeChaptersObjects, 1, "c");
    const auto settings = settingsOf(*S);
    const auto audio = S->EncodeAudioStreamsObjects;
    const auto chapter = S->EncodeChaptersObjects;

    ASSERT_TRUE(Functions::cloneBatchList(0, 0));
    EXPECT_EQ(settingsOf(*S), settings);
    EXPECT_EQ(tagsOf(S->EncodeAudioStreamsObjects), (QStringList{"a0", "a1"}));
    EXPECT_EQ(tagsOf(S->EncodeFilterObjects), (QStringList{"f0", "f1", "f2"}));
    EXPECT_EQ(tagsOf(S->EncodeMetadataObjects), QStringList{"m0"});
    EXPECT_TRUE(sharesNoRecord(audio, S->EncodeAudioStreamsObjects));
    EXPECT_EQ(S->EncodeChaptersObjects, chapter);
}

namespace {
struct RefusedCase
{
    const char *name;
    qint64 source;
    qint64 target;
    bool targetConverting;
};
void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }
class PasteRefused : public PasteTest, public ::testing::WithParamInterface<RefusedCase>
{};
} // namespace

TEST_P(PasteRefused, ChangesNeitherItem)
{
    const RefusedCase &c = GetParam();
    setSettings(*S, 1);
    setSettings(*T, 2);
    fill(S->EncodeAudioStreamsObjects, 1, "s");
    fill(T->EncodeAudioStreamsObjects, 3, "t");
    fill(T->EncodeChaptersObjects, 1, "c");
    T->IsConverting = c.targetConverting;
    const auto before = settingsOf(*T);
    const auto sourceBefore = settingsOf(*S);
    const auto audio = T->EncodeAudioStreamsObjects;

    EXPECT_FALSE(Functions::cloneBatchList(c.source, c.target));
    EXPECT_EQ(settingsOf(*T), before);
    EXPECT_EQ(settingsOf(*S), sourceBefore);
    EXPECT_EQ(T->EncodeAudioStreamsObjects, audio);
    EXPECT_EQ(T->EncodeChaptersObjects.size(), 1);
    EXPECT_EQ(tagsOf(T->EncodeGeneralObject), QStringList{"tg"});
}

INSTANTIATE_TEST_SUITE_P(Model, PasteRefused,
                         ::testing::Values(RefusedCase{"NothingCopied", -1, 1, false},
                                           RefusedCase{"SourceGone", 2, 1, false},
                                           RefusedCase{"TargetGone", 0, 2, false},
                                           RefusedCase{"TargetNegative", 0, -1, false},
                                           RefusedCase{"TargetConverting", 0, 1, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PasteTest, QueuedTargetIsPastedOnto)
{
    T->status = 1;
    S->EncodePresetName = "Chosen";
    EXPECT_TRUE(Functions::cloneBatchList(0, 1));
    EXPECT_EQ(T->EncodePresetName, "Chosen");
}

TEST_F(PasteTest, SelectedRecordIndexesStayOnRecordsOfTheSelectedTarget)
{
    fill(S->EncodeAudioStreamsObjects, 1, "s");
    fill(T->EncodeAudioStreamsObjects, 3, "t");
    fill(T->EncodeFilterObjects, 3, "t");
    Properties::selectedAudioStream = 2;
    Properties::selectedFilterStream = 2;
    Properties::selectedSubtitleStream = 0;

    Properties::selectedBatch = 0; // the target is not the one being edited
    ASSERT_TRUE(Functions::cloneBatchList(0, 1));
    EXPECT_EQ(Properties::selectedAudioStream, 2);

    fill(T->EncodeAudioStreamsObjects, 3, "t");
    Properties::selectedBatch = 1;
    ASSERT_TRUE(Functions::cloneBatchList(0, 1));
    EXPECT_EQ(Properties::selectedAudioStream, 0);
    EXPECT_EQ(Properties::selectedFilterStream, 2); // filters are never removed
    EXPECT_EQ(Properties::selectedSubtitleStream, 0);
}

TEST_F(PasteTest, ItemsWithoutGeneralOrAdvancedRecordDoNotBreakThePaste)
{
    S->EncodeAdvancedObject.clear();
    T->EncodeGeneralObject.clear();
    ASSERT_TRUE(Functions::cloneBatchList(0, 1));
    EXPECT_EQ(tagsOf(T->EncodeGeneralObject), QStringList{"sg"});
    EXPECT_EQ(tagsOf(T->EncodeAdvancedObject), QStringList{"tadv"});
}
