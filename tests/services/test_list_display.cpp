#include "TestItems.h"
#include "Printers.h"
#include "app/ListBoxNSScroll.h"
#include "mainwindow/MainWindow.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "services/ListDisplay.h"
#include "text/Translations.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

struct Row
{
    QString label;
    QString code;
    bool operator==(const Row &o) const { return label == o.label && code == o.code; }
};

std::ostream &operator<<(std::ostream &os, const Row &r)
{
    return os << '[' << r.label.toStdString() << "|" << r.code.toStdString() << ']';
}

std::vector<Row> settingsRows()
{
    ListBoxNSScroll *list = MainWindow::instance()->SettingsListbox;
    std::vector<Row> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        EXPECT_EQ(list->topLevelItem(i)->text(0), QString());
        rows.push_back({list->topLevelItem(i)->text(1), list->topLevelItem(i)->text(2)});
    }
    return rows;
}

template <class T>
std::shared_ptr<T> record() { return std::make_shared<T>(); }

class ListDisplay : public ::testing::Test
{
protected:
    void SetUp() override { Properties::batchList.clear(); }
    void TearDown() override
    {
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        MainWindow::instance()->ClickedRow = -1;
    }

    // Makes an item with a general and an advanced record and selects it.
    batchObject &selectNewItem()
    {
        auto item = TestItems::item();
        item->EncodeGeneralObject.append(record<GeneralObject>());
        item->EncodeAdvancedObject.append(record<AdvancedObject>());
        TestItems::append(item, true);
        MainWindow::instance()->ClickedRow = Properties::selectedBatch;
        return *item;
    }

    static std::shared_ptr<batchObject> itemWithState(qint64 status, bool converting)
    {
        return TestItems::inState(status, converting);
    }

    static QString statusLine() { return MainWindow::instance()->filecountLabel->text(); }
};

} // namespace

TEST_F(ListDisplay, NoSelectedRowLeavesOneBlankRow)
{
    selectNewItem();
    MainWindow::instance()->ClickedRow = -1;
    EXPECT_FALSE(Functions::populateSettingsListbox());
    EXPECT_EQ(settingsRows(), (std::vector<Row>{{"", ""}}));
}

TEST_F(ListDisplay, GeneralAndAdvancedOnly)
{
    batchObject &item = selectNewItem();
    item.EncodeTrimmingStart = "00:00:10"; // stored times without trimming on add no row
    EXPECT_TRUE(Functions::populateSettingsListbox());
    EXPECT_EQ(settingsRows(), (std::vector<Row>{{" General", "G"}, {" Advanced", "D"}}));
}

TEST_F(ListDisplay, EveryKindInOrderWithLabelsAndCodes)
{
    batchObject &item = selectNewItem();
    item.EncodeTrimming = true;
    item.EncodeMetadataObjects.append(record<MetadataObject>());
    item.EncodeChaptersObjects.append(record<ChaptersObject>());
    auto video = record<VideoObject>();
    video->codec = "H.264";
    item.EncodeVideoStreamsObjects.append(video);
    for (const char *codec : {"AAC", "MP3", "Copy"}) {
        auto audio = record<AudioObject>();
        audio->codec = codec;
        item.EncodeAudioStreamsObjects.append(audio);
    }
    for (const char *type : {"Soft", "Hard"}) {
        auto subtitle = record<SubtitleObject>();
        subtitle->Type = type;
        item.EncodeSubtitleObjects.append(subtitle);
    }
    for (const char *kind : {"Draw Text", "Draw Text", "Deinterlace"}) {
        auto filter = record<FilterObject>();
        filter->filterType = kind;
        item.EncodeFilterObjects.append(filter);
    }

    EXPECT_TRUE(Functions::populateSettingsListbox());
    EXPECT_EQ(settingsRows(), (std::vector<Row>{
                                  {" General", "G"},
                                  {" Advanced", "D"},
                                  {" Trimming", "T"},
                                  {" Metadata", "M0"},
                                  {" Chapters", "C0"},
                                  {" Video (H.264)", "V0"},
                                  {" Audio 1 (AAC)", "A0"},
                                  {" Audio 2 (MP3)", "A1"},
                                  {" Audio 3 (Copy)", "A2"},
                                  {" Subtitle 1 (Soft)", "S0"},
                                  {" Subtitle 2 (Hard)", "S1"},
                                  {" Draw Text", "F0"},
                                  {" Draw Text", "F1"},
                                  {" Deinterlace", "F2"},
                              }));

    // A second call gives the same rows, not more.
    Functions::populateSettingsListbox();
    EXPECT_EQ(settingsRows().size(), 14u);
}

TEST_F(ListDisplay, AudioOnlyItemAndEmptyVideoCodec)
{
    batchObject &item = selectNewItem();
    item.EncodeAudioStreamsObjects.append(record<AudioObject>());
    Functions::populateSettingsListbox();
    EXPECT_EQ(settingsRows(), (std::vector<Row>{{" General", "G"}, {" Advanced", "D"}, {" Audio 1 ()", "A0"}}));

    item.EncodeVideoStreamsObjects.append(record<VideoObject>());
    Functions::populateSettingsListbox();
    EXPECT_EQ(settingsRows().at(2), (Row{" Video ()", "V0"}));
}

TEST_F(ListDisplay, SelectionOutsideTheListShowsTheBlankRow)
{
    selectNewItem();
    Properties::selectedBatch = 5; // the selection code keeps these equal; guard anyway
    EXPECT_FALSE(Functions::populateSettingsListbox());
    EXPECT_EQ(settingsRows(), (std::vector<Row>{{"", ""}}));
}

TEST_F(ListDisplay, EmptyBatchShowsNoFiles)
{
    EXPECT_FALSE(Functions::populateBatchListbox());
    EXPECT_EQ(MainWindow::instance()->BatchListBox->ListCount(), 0);
    EXPECT_EQ(statusLine(), Translations::StatusNoFiles());
}

TEST_F(ListDisplay, StatusLineForms)
{
    const struct
    {
        std::vector<std::pair<qint64, bool>> items; // status, IsConverting
        const char *line;
    } cases[] = {
        {{{0, false}}, "1 Files     0 Queued"},
        {{{1, false}, {1, false}, {2, true}}, "3 Files     2 Queued     1 Encoding"},
        {{{1, true}}, "1 Files     1 Queued     1 Encoding"}, // counted in both
        {{{2, false}, {0, false}}, "2 Files     0 Queued"},   // status 2 alone is not encoding
    };
    for (const auto &c : cases) {
        Properties::batchList.clear();
        for (auto [status, converting] : c.items)
            Properties::batchList.append(itemWithState(status, converting));
        EXPECT_FALSE(Functions::populateBatchListbox());
        EXPECT_EQ(MainWindow::instance()->BatchListBox->ListCount(), int(c.items.size()));
        EXPECT_EQ(statusLine(), QString::fromLatin1(c.line));
    }
}

TEST_F(ListDisplay, FilesCountIsTheRowCount)
{
    MainWindow *w = MainWindow::instance();
    Properties::batchList.append(itemWithState(0, false));
    Properties::batchList.append(itemWithState(0, false));
    w->BatchListBox->clear();
    Functions::updateStatusDisplay(); // items but no rows yet
    EXPECT_EQ(statusLine(), QString());

    new QTreeWidgetItem(w->BatchListBox);
    Functions::updateStatusDisplay();
    EXPECT_EQ(statusLine(), "1 Files     0 Queued");
}

TEST_F(ListDisplay, RefillSelectsNoRowAndKeepsSelectedBatch)
{
    MainWindow *w = MainWindow::instance();
    for (int i = 0; i < 3; ++i)
        Properties::batchList.append(itemWithState(0, false));
    Functions::populateBatchListbox();
    w->BatchListBox->topLevelItem(1)->setSelected(true);
    Properties::selectedBatch = 1;
    Functions::populateBatchListbox();
    EXPECT_TRUE(w->BatchListBox->selectedItems().isEmpty());
    EXPECT_EQ(Properties::selectedBatch, 1);
}
