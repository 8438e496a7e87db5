#include "PageFixture.h"

#include <QAbstractButton>

namespace {

using SettingsLayout::Kind;
using SettingsLayout::LayoutRow;

struct MetadataPage : PageTest::Fixture {
    std::vector<LayoutRow> keyRow;
    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        const LayoutRow key = {.n = 3201, .name = "Convert_MetadataAlbumName", .kind = Kind::TextField, .page = 38,
                               .left = 20, .top = 93, .width = 120, .height = 22, .events = "TextChange"};
        keyRow = PageTest::missingRows({&key, 1});
        w = PageTest::makeWindow(keyRow);
        item->EncodeMetadataObjects << std::make_shared<MetadataObject>();
    }
    MetadataObject &tags() { return *item->EncodeMetadataObjects.first(); }
};

} // namespace

TEST_F(MetadataPage, ValuesAsTypedKeysWithoutBlanks)
{
    field("Convert_MetadataTitle")->setText(QStringLiteral("  a  b "));
    EXPECT_EQ(tags().Title, "  a  b ");
    field("Convert_MetadataServiceProvider")->setText(QStringLiteral("Prov"));
    EXPECT_EQ(tags().ServiceProvider, "Prov");

    field("Convert_MetadataAlbumName")->setText(QStringLiteral("Album Artist=X"));
    EXPECT_EQ(field("Convert_MetadataAlbumName")->text(), "AlbumArtistX");
    EXPECT_EQ(tags().AlbumKeyName, "AlbumArtistX");
    field("Convert_MetadataAlbumName")->setText(QStringLiteral("   "));
    EXPECT_EQ(tags().AlbumKeyName, "");

    // A load cleans the field but stores nothing.
    Properties::dontChange = true;
    field("Convert_MetadataAlbumName")->setText(QStringLiteral("Dis c"));
    field("Convert_MetadataTitle")->setText(QStringLiteral("other"));
    c<QAbstractButton>("Convert_MetadataCopy")->click();
    Properties::dontChange = false;
    EXPECT_EQ(field("Convert_MetadataAlbumName")->text(), "Disc");
    EXPECT_EQ(tags().AlbumKeyName, "");
    EXPECT_EQ(tags().Title, "  a  b ");
    EXPECT_FALSE(tags().Copy);
    c<QAbstractButton>("Convert_MetadataRemove")->click();
    EXPECT_TRUE(tags().Remove);
    EXPECT_FALSE(tags().Copy);
}

TEST_F(MetadataPage, FieldsAreBorderlessAndWhiteOnTheirBackdrops)
{
    for (const char *name : {"Convert_MetadataTitle", "Convert_MetadataServiceProvider", "Convert_SubtitleExternalFile",
                             "Convert_AudioExternalFileDisplay"}) {
        QLineEdit *f = field(name);
        EXPECT_FALSE(f->hasFrame()) << name;
        EXPECT_EQ(f->palette().color(QPalette::Text), QColor(Qt::white)) << name;
    }
}
