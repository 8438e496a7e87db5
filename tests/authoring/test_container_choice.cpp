#include "authoring/ContainerChoice.h"
#include "codecs/Dispatch.h"
#include "engine/JobStarters.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "presets/Presets.h"
#include "settings/WindowSettings.h"
#include "TestItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

class ContainerChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box()->setChecked(true);
        Neighbours::setWindow = [this](const QString &container, qint64 mode) {
            calls << QStringLiteral("setWindow %1 %2").arg(container).arg(mode);
            return true;
        };
        Neighbours::populateSettingsListbox = [this] {
            calls << QStringLiteral("settings list");
            return true;
        };
        JobStarters::hooks().showMessage = [this](const QString &text) { messages << text; };
    }
    void TearDown() override
    {
        Neighbours::setWindow = nullptr;
        Neighbours::populateSettingsListbox = nullptr;
        JobStarters::hooks() = {};
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        box()->setChecked(true);
    }

    static QCheckBox *box()
    {
        // Without the program's wiring the window holds a bare pane: give it the box.
        QWidget *pane = MainWindow::instance()->ContainerControlMerging1;
        auto *b = pane->findChild<QCheckBox *>(QStringLiteral("MergingSameFormatAsSource"));
        if (!b) {
            b = new QCheckBox(pane);
            b->setObjectName(QStringLiteral("MergingSameFormatAsSource"));
        }
        return b;
    }

    std::shared_ptr<batchObject> first(const QString &source, const QString &container, const QString &extension)
    {
        auto item = TestItems::append(TestItems::listItem(source));
        TestItems::addH264Aac(*item);
        item->EncodeContainer = container;
        item->EncodeFileExtension = extension;
        TestItems::append(TestItems::listItem(QStringLiteral("/tmp/second.mp4")));
        Properties::selectedBatch = 1;
        return item;
    }

    QStringList calls, messages;
};

} // namespace

TEST(ContainerChoiceRows, EveryRowsPresetShipsAndNamesItsContainer)
{
    const char *extensions[] = {"mp4", "m4v", "mov", "mkv", "avi", "mpg", "ts", "ps", "m2ts",
                                "vob", "mxf", "webm", "gxf", "flv", "ASF", "dvr-ms", "wmv"};
    for (const char *extension : extensions) {
        SCOPED_TRACE(extension);
        const ContainerChoice::Row *row = ContainerChoice::rowFor(QString::fromLatin1(extension));
        ASSERT_NE(row, nullptr);
        Properties::batchList.clear();
        TestItems::append(TestItems::listItem(), true);
        ASSERT_TRUE(Functions::UserPresets_Load(QString::fromLatin1(row->preset), 1));
        EXPECT_EQ(Properties::batchList.first()->EncodeContainer, QString::fromLatin1(row->container));
    }
    for (const char *other : {"3gp", "ogg", "mts", "mpeg", "wav", ""})
        EXPECT_EQ(ContainerChoice::rowFor(QString::fromLatin1(other)), nullptr) << other;
    // Menus spell built-in names in their own case.
    EXPECT_TRUE(Functions::UserPresets_Load(QStringLiteral("MATROSKA Container [.mkv]"), 1));
    Properties::batchList.clear();
    Properties::selectedBatch = -1;
}

TEST_F(ContainerChoiceTest, AppliesTheRowOnlyWhenItemZeroDiffers)
{
    const struct
    {
        const char *source, *container, *extension;
        bool applied;
        const char *containerAfter, *extensionAfter;
    } cases[] = {
        {"/m/clip.mov", "MP4", ".mp4", true, "MOV", ".mov"},
        {"/m/clip.MP4", "mp4", ".mp4", false, "mp4", ".mp4"},
        {"/m/clip.m4v", "MOV", ".mov", true, "MP4", ".mp4"},
        {"/m/clip.m4v", "MP4", ".m4v", false, "MP4", ".m4v"}, // the user's edits stay
        {"/m/clip.ts", "MP4", ".mp4", true, "MPEG TS", ".ts"},
        {"/m/clip.ts", "MPEG TS", ".ts", false, "MPEG TS", ".ts"},
        {"/m/rec.wmv", "MP4", ".mp4", true, "ASF", ".wmv"},
        {"/m/rec.dvr-ms", "ASF", ".asf", true, "ASF", ".dvr-ms"},
        {"/m/rec.dvr-ms", "ASF", ".dvr-ms", false, "ASF", ".dvr-ms"},
        {"/m/clip.mkv", "MATROSKA", ".mkv", true, "MKV", ".mkv"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source);
        calls.clear();
        Properties::batchList.clear();
        auto item = first(QString::fromLatin1(c.source), QString::fromLatin1(c.container), QString::fromLatin1(c.extension));
        EXPECT_TRUE(Functions::checkContainerSettings());
        EXPECT_EQ(item->EncodeContainer, QString::fromLatin1(c.containerAfter));
        EXPECT_EQ(item->EncodeFileExtension, QString::fromLatin1(c.extensionAfter));
        if (c.applied) {
            EXPECT_EQ(Properties::selectedBatch, 0);
            EXPECT_EQ(calls, (QStringList{QStringLiteral("setWindow %1 0").arg(QString::fromLatin1(c.containerAfter)),
                                          QStringLiteral("settings list")}));
            EXPECT_EQ(Properties::CurrentEncodeContainer, QString::fromLatin1(c.containerAfter));
        } else {
            EXPECT_EQ(Properties::selectedBatch, 1);
            EXPECT_TRUE(calls.isEmpty());
        }
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ContainerChoiceTest, UncheckedEmptyAndUnknownExtensions)
{
    box()->setChecked(false);
    auto item = first(QStringLiteral("/m/clip.mov"), QStringLiteral("MP4"), QStringLiteral(".mp4"));
    EXPECT_TRUE(Functions::checkContainerSettings());
    EXPECT_EQ(Properties::selectedBatch, 1);
    EXPECT_EQ(item->EncodeContainer, QStringLiteral("MP4"));

    box()->setChecked(true);
    item->sourcePath = makeFileRef(QStringLiteral("/m/clip.ogg"));
    EXPECT_TRUE(Functions::checkContainerSettings());
    EXPECT_EQ(Properties::selectedBatch, 0);
    EXPECT_EQ(item->EncodeContainer, QStringLiteral("MP4"));
    EXPECT_TRUE(calls.isEmpty());

    Properties::batchList.clear();
    Properties::selectedBatch = -1;
    EXPECT_TRUE(Functions::checkContainerSettings());
    EXPECT_EQ(Properties::selectedBatch, -1);
}

// A preset the reader refuses (item 0 has lost its general record) changes
// nothing of the item, turns the settings window back to item 0's container
// and says so.
TEST_F(ContainerChoiceTest, AFailedLoadRestoresItemZerosContainerAndSaysSo)
{
    auto item = first(QStringLiteral("/m/clip.mov"), QStringLiteral("MP4"), QStringLiteral(".mp4"));
    item->EncodeGeneralObject.clear();
    EXPECT_TRUE(Functions::checkContainerSettings());
    EXPECT_EQ(item->EncodeContainer, QStringLiteral("MP4"));
    EXPECT_EQ(item->EncodeFileExtension, QStringLiteral(".mp4"));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("setWindow MOV 0"), QStringLiteral("setWindow MP4 0")}));
    EXPECT_EQ(messages, QStringList{QStringLiteral("The preset \"MOV Container [.mov]\" could not be loaded; the "
                                                   "settings of the first batch file were kept.")});

    // The real window shows the MP4 lists again, not the MOV ones.
    const auto rows = [] {
        QStringList out;
        const auto *codecs = WindowSettings::instance()->control<QComboBox>(QStringLiteral("Convert_VideoCodec"));
        for (int i = 0; i < codecs->count(); ++i)
            out << codecs->itemText(i);
        return out;
    };
    Properties::selectedBatch = 0;
    ASSERT_FALSE(setCodecWindows::setWindow(QStringLiteral("MP4"), 0));
    const QStringList mp4 = rows();
    setCodecWindows::setWindow(QStringLiteral("MOV"), 0);
    ASSERT_NE(rows(), mp4);
    setCodecWindows::setWindow(QStringLiteral("MP4"), 0);
    Neighbours::setWindow = setCodecWindows::setWindow;
    Properties::selectedBatch = 1;
    messages.clear();
    EXPECT_TRUE(Functions::checkContainerSettings());
    EXPECT_EQ(rows(), mp4);
    EXPECT_EQ(messages.size(), 1);
}
