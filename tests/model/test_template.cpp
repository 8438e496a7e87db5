#include "test_item_fixture.h"

#include "model/ItemCopies.h"

namespace {

class TemplateCapture : public ModelTest, public ::testing::WithParamInterface<PlacingCase>
{};
class TemplateApply : public ModelTest, public ::testing::WithParamInterface<PlacingCase>
{};

} // namespace

TEST_P(TemplateCapture, RecordsOfTheTemplate)
{
    const PlacingCase &c = GetParam();
    auto item = listItem("s");
    withArray(c.array, [&](auto member) {
        fill(*item.*member, c.fromCount, "f");
        const auto before = *item.*member;
        ASSERT_TRUE(Functions::cloneBatchListtoDefaultObject(item));
        ASSERT_TRUE(Properties::DefaultBatchSettings);
        const auto &templ = *Properties::DefaultBatchSettings;
        EXPECT_EQ(tagsOf(templ.*member), c.expected);
        EXPECT_EQ(*item.*member, before);
        EXPECT_TRUE(sharesNoRecord(*item.*member, templ.*member));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Model, TemplateCapture,
    ::testing::Values(PlacingCase{"VideoOne", Arr::Video, 1, 0, {"f0"}},
                      PlacingCase{"VideoNone", Arr::Video, 0, 0, {}},
                      // Placed, without the tag value that marks it: tag values are the item's own.
                      PlacingCase{"MetadataOneWithoutItsValues", Arr::Metadata, 1, 0, {""}},
                      PlacingCase{"MetadataNone", Arr::Metadata, 0, 0, {}},
                      PlacingCase{"MetadataTwo", Arr::Metadata, 2, 0, {}},
                      PlacingCase{"AudioThree", Arr::Audio, 3, 0, {"f0", "f1", "f2"}},
                      PlacingCase{"FilterTwo", Arr::Filter, 2, 0, {"f0", "f1"}},
                      PlacingCase{"SubtitleNone", Arr::Subtitle, 0, 0, {}},
                      PlacingCase{"ChaptersNeverCaptured", Arr::Chapters, 1, 0, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(TemplateApply, RecordsOfTheNewItem)
{
    const PlacingCase &c = GetParam();
    Properties::DefaultBatchSettings = listItem("d");
    auto item = listItem("n");
    // A source with the audio stream the template's entries read.
    item->AudioStreams = "0:1\n";
    withArray(c.array, [&](auto member) {
        auto &templ = *Properties::DefaultBatchSettings;
        fill(templ.*member, c.fromCount, "f");
        fill(*item.*member, c.toCount, "t");
        const auto before = templ.*member;
        ASSERT_TRUE(Functions::cloneDefaulttoBatchObject(item));
        EXPECT_EQ(tagsOf(*item.*member), c.expected);
        EXPECT_EQ(templ.*member, before);
        EXPECT_TRUE(sharesNoRecord(templ.*member, *item.*member));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Model, TemplateApply,
    ::testing::Values(PlacingCase{"AudioOneOntoThree", Arr::Audio, 1, 3, {"f0", "t1", "t2"}},
                      PlacingCase{"AudioTwoOntoNone", Arr::Audio, 2, 0, {"f0", "f1"}},
                      PlacingCase{"FilterNoneOntoTwo", Arr::Filter, 0, 2, {"t0", "t1"}},
                      PlacingCase{"FilterTwoOntoThree", Arr::Filter, 2, 3, {"f0", "f1", "t2"}},
                      PlacingCase{"SubtitleOneOntoNone", Arr::Subtitle, 1, 0, {"f0"}},
                      PlacingCase{"MetadataOneOntoNone", Arr::Metadata, 1, 0, {"f0"}},
                      PlacingCase{"MetadataOneOntoOne", Arr::Metadata, 1, 1, {"f0"}},
                      PlacingCase{"MetadataNoneOntoOne", Arr::Metadata, 0, 1, {"t0"}},
                      PlacingCase{"MetadataTwoOntoOne", Arr::Metadata, 2, 1, {"t0"}},
                      PlacingCase{"VideoOntoItemWithout", Arr::Video, 1, 0, {}},
                      PlacingCase{"VideoNoneOntoOne", Arr::Video, 0, 1, {"t0"}},
                      PlacingCase{"VideoOneOntoOne", Arr::Video, 1, 1, {"f0"}},
                      PlacingCase{"ChaptersNeverApplied", Arr::Chapters, 1, 1, {"t0"}}),
    [](const auto &info) { return std::string(info.param.name); });

using DefaultTemplate = ModelTest;

TEST_F(DefaultTemplate, CaptureCarriesSettingsAndNothingOfTheItemsOwn)
{
    auto item = listItem("s");
    setSettings(*item, 1);
    item->EncodeTrimming = true;
    item->EncodeTrimmingStart = "00:00:05";
    item->EncodeTrimmingStop = "00:00:09";
    item->sourcePath = makeFileRef("/tmp/a.mov");
    item->PlayTime = "00:01:00.00";
    item->status = 1;
    item->IsConverted = true;

    ASSERT_TRUE(Functions::cloneBatchListtoDefaultObject(item));
    const auto &templ = *Properties::DefaultBatchSettings;
    EXPECT_EQ(settingsOf(templ), settingsOf(*item));
    EXPECT_TRUE(templ.EncodeTrimming);
    EXPECT_EQ(templ.EncodeTrimmingStop, "00:00:09");
    EXPECT_EQ(tagsOf(templ.EncodeGeneralObject), QStringList{"sg"});
    EXPECT_EQ(tagsOf(templ.EncodeAdvancedObject), QStringList{"sadv"});
    EXPECT_FALSE(templ.sourcePath);
    EXPECT_TRUE(templ.PlayTime.isEmpty());
    EXPECT_EQ(templ.status, 0);
    EXPECT_FALSE(templ.IsConverted);
    EXPECT_FALSE(templ.mTimerProgressAnim);
}

TEST_F(DefaultTemplate, EachCaptureMakesANewTemplateAndASnapshot)
{
    auto item = listItem("s");
    fill(item->EncodeAudioStreamsObjects, 1, "a");
    item->EncodePresetName = "First";
    ASSERT_TRUE(Functions::cloneBatchListtoDefaultObject(item));
    const auto first = Properties::DefaultBatchSettings;

    item->EncodePresetName = "Changed";
    item->EncodeAudioStreamsObjects[0]->codec = "changed";
    EXPECT_EQ(first->EncodePresetName, "First");
    EXPECT_NE(first->EncodeAudioStreamsObjects[0]->codec, "changed");

    ASSERT_TRUE(Functions::cloneBatchListtoDefaultObject(item));
    EXPECT_NE(Properties::DefaultBatchSettings, first);
    EXPECT_EQ(Properties::DefaultBatchSettings->EncodePresetName, "Changed");
}

TEST_F(DefaultTemplate, ApplyOverwritesSettingsButNotTheItemsSourceOrJob)
{
    auto selected = listItem("s");
    setSettings(*selected, 1);
    selected->EncodePresetName = "From template";
    ASSERT_TRUE(Functions::cloneBatchListtoDefaultObject(selected));

    auto item = listItem("n");
    setSettings(*item, 2);
    item->EncodePresetName = "Current preset";
    auto file = makeFileRef("/tmp/new.mkv");
    item->sourcePath = file;
    item->PlayTime = "00:00:10.00";
    fill(item->EncodeChaptersObjects, 1, "c");

    ASSERT_TRUE(Functions::cloneDefaulttoBatchObject(item));
    EXPECT_EQ(settingsOf(*item), settingsOf(*selected));
    EXPECT_EQ(item->EncodePresetName, "From template");
    EXPECT_EQ(tagsOf(item->EncodeGeneralObject), QStringList{"sg"});
    EXPECT_EQ(item->sourcePath, file);
    EXPECT_EQ(item->PlayTime, "00:00:10.00");
    EXPECT_EQ(tagsOf(item->EncodeChaptersObjects), QStringList{"c0"});
}

TEST_F(DefaultTemplate, EveryItemGetsItsOwnCopies)
{
    auto selected = listItem("s");
    fill(selected->EncodeFilterObjects, 1, "f");
    ASSERT_TRUE(Functions::cloneBatchListtoDefaultObject(selected));
    auto a = listItem("a");
    auto b = listItem("b");
    ASSERT_TRUE(Functions::cloneDefaulttoBatchObject(a));
    ASSERT_TRUE(Functions::cloneDefaulttoBatchObject(b));

    const auto &templ = *Properties::DefaultBatchSettings;
    EXPECT_TRUE(sharesNoRecord(a->EncodeFilterObjects, b->EncodeFilterObjects));
    EXPECT_TRUE(sharesNoRecord(a->EncodeFilterObjects, templ.EncodeFilterObjects));
    EXPECT_NE(a->EncodeGeneralObject[0], b->EncodeGeneralObject[0]);
    a->EncodeFilterObjects[0]->filterType = "changed";
    EXPECT_EQ(tagsOf(b->EncodeFilterObjects), QStringList{"f0"});
    EXPECT_EQ(tagsOf(templ.EncodeFilterObjects), QStringList{"f0"});
}

TEST_F(DefaultTemplate, NothingToApplyOrCaptureChangesNothing)
{
    auto item = listItem("n");
    setSettings(*item, 2);
    const auto before = settingsOf(*item);
    EXPECT_FALSE(Functions::cloneDefaulttoBatchObject(item)); // no template yet
    EXPECT_EQ(settingsOf(*item), before);

    ASSERT_TRUE(Functions::cloneBatchListtoDefaultObject(item));
    const auto templ = Properties::DefaultBatchSettings;
    EXPECT_FALSE(Functions::cloneBatchListtoDefaultObject(nullptr));
    EXPECT_EQ(Properties::DefaultBatchSettings, templ);
    EXPECT_FALSE(Functions::cloneDefaulttoBatchObject(nullptr));
}

TEST_F(DefaultTemplate, EntriesReachOnlyStreamsTheNewSourceHas)
{
    const auto audio = [](qint64 stream, bool external = false) {
        auto a = std::make_shared<AudioObject>();
        a->streamID = stream;
        if (external)
            a->ExternalFile = makeFileRef("/tmp/other.m4a");
        return a;
    };
    const auto subtitle = [](const char *type, qint64 stream, bool external = false) {
        auto s = std::make_shared<SubtitleObject>();
        s->Type = type;
        s->StreamCopy = stream;
        s->StreamHardBurnStreamID = stream;
        s->SoftUseExternalFile = s->HardburningUseExternalFile = external;
        return s;
    };
    const struct {
        const char *name;
        AudioRef audio;
        SubtitleRef subtitle;
        const char *audioStreams, *subtitleStreams;
        bool carried;
    } cases[] = {
        {"audio on the one stream", audio(0), nullptr, "0:1\n", "", true},
        {"audio on a second stream", audio(1), nullptr, "0:1\n", "", false},
        {"audio without audio", audio(0), nullptr, "", "", false},
        {"external audio track", audio(0, true), nullptr, "0:1\n", "", false},
        {"soft copy of all", nullptr, subtitle("Soft", 0), "", "0:2\n", true},
        {"soft copy without subtitles", nullptr, subtitle("Soft", 0), "", "", false},
        {"soft copy of a second stream", nullptr, subtitle("Soft", 2), "", "0:2\n", false},
        {"hardburn of the first stream", nullptr, subtitle("Hard", 0), "", "0:2\n", true},
        {"hardburn of a second stream", nullptr, subtitle("Hard", 1), "", "0:2\n", false},
        {"external soft file", nullptr, subtitle("Soft", 1, true), "", "0:2\n", false},
        {"external hardburn file", nullptr, subtitle("Hard", 0, true), "", "0:2\n", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto templ = listItem("d");
        if (c.audio)
            templ->EncodeAudioStreamsObjects = {c.audio};
        if (c.subtitle)
            templ->EncodeSubtitleObjects = {c.subtitle};
        Properties::DefaultBatchSettings = templ;
        auto item = listItem("n");
        item->AudioStreams = c.audioStreams;
        item->SubtitlesStreams = c.subtitleStreams;
        ASSERT_TRUE(Functions::cloneDefaulttoBatchObject(item));
        EXPECT_EQ(item->EncodeAudioStreamsObjects.size() + item->EncodeSubtitleObjects.size(), c.carried ? 1 : 0);
    }
}
