#include "test_builder_fixture.h"

using namespace EncodeFunctions;

class MiscOptions : public BatchFixture
{
protected:
    std::shared_ptr<batchObject> item;
    GeneralRef general;
    void SetUp() override
    {
        BatchFixture::SetUp();
        item = addItem(QStringLiteral("clip.mov"));
        general = item->EncodeGeneralObject.at(0);
    }
    QString with(const char *container, const char *extension)
    {
        item->EncodeContainer = QString::fromUtf8(container);
        item->EncodeFileExtension = QString::fromUtf8(extension);
        return compileMiscOptions(0);
    }
};

TEST_F(MiscOptions, ForcedMuxerByContainer)
{
    const struct { const char *container, *extension, *section; } cases[] = {
        {"MP4", ".mp4", ""},          {"ASF", ".asf", " -f asf"},      {"ASF", ".wmv", ""},
        {"asf", ".WMV", ""},          {"AVCHD", ".mts", " -f mpegts"}, {"MPEG TS", ".ts", " -f mpegts"},
        {"MPEG PS", ".mpg", " -f vob"}, {"MXF", ".mxf", " -f mxf"},    {"ogg", ".ogv", " -f ogg"},
        {"MKV", ".mkv", ""},          {"MP4", ".m4r", " -f ipod"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(with(c.container, c.extension), QString::fromUtf8(c.section)) << c.container << c.extension;
}

TEST_F(MiscOptions, TagBrandAndRingtoneInOrder)
{
    general->EncodeOption_FOURCC = QStringLiteral("XVID");
    general->EncodeOption_Brand = QStringLiteral("isom");
    EXPECT_EQ(with("MXF", ".mxf"), QStringLiteral(" -f mxf -vtag XVID -brand isom"));
    EXPECT_EQ(with("MP4", ".m4r"), QStringLiteral(" -vtag XVID -brand isom -f ipod"));
    general->EncodeOption_Brand = QStringLiteral("is om;");
    EXPECT_EQ(with("MP4", ".mp4"), QStringLiteral(" -vtag XVID -brand is\\ om\\;"));
}

TEST_F(MiscOptions, CreationTimeOnlyWithoutMetadataRecord)
{
    general->EncodeOption_AlwaysSetEncodeandTagDate = 1;
    EXPECT_EQ(with("MP4", ".mp4"), QStringLiteral(" -metadata creation_time=now"));
    item->EncodeMetadataObjects << std::make_shared<MetadataObject>();
    EXPECT_EQ(with("MP4", ".mp4"), QString());
    item->EncodeMetadataObjects.clear();

    general->EncodeOption_AlwaysSetEncodeandTagDate = 2;
    EXPECT_EQ(with("MP4", ".mp4"), QString());
    item->OriginalCreationDate = QStringLiteral("2024-05-01 10:00:00 'x'");
    EXPECT_EQ(with("MP4", ".mp4"), QStringLiteral(" -metadata creation_time=2024-05-01\\ 10:00:00\\ \\'x\\'"));
}
