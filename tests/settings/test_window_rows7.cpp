#include "LayoutTestHelpers.h"
#include "app/ListBoxNSScroll.h"
#include "app/SliderHUD.h"
#include "app/StyledControls.h"
#include "settings/LayoutRow.h"
#include "settings/SettingsControls.h"
#include "settings/SettingsHandlers.h"
#include "settings/SettingsPages.h"
#include "settings/WindowSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <map>

// Controls 961 to 1,115: the chapter list, the last main-page controls, the
// forced subtitle styling, the metadata keys and the last filter pages.
using namespace SettingsLayout;

namespace {

using LayoutTest::itemsOf;
using LayoutTest::popup;
using LayoutTest::rowsOf;
using LayoutTest::window;

constexpr int kFirst = 961;
constexpr int kLast = 1115;


} // namespace

TEST(SettingsRows7, NumbersAreEachUsedOnceAndTheWindowIsWhole)
{
    std::map<int, int> uses;
    for (std::span<const LayoutRow> table : allTables())
        for (const LayoutRow &row : table)
            ++uses[row.n];
    for (int n = kFirst; n <= kLast; ++n)
        EXPECT_EQ(uses[n], 1) << "control " << n;
    EXPECT_EQ(rowsOf(kFirst, kLast).size(), 155);

    // With them the window is whole.
    for (int n = 1; n <= 1115; ++n)
        EXPECT_EQ(uses[n], 1) << "control " << n;
    EXPECT_EQ(uses.size(), 1115u);
    QHash<int, int> perPage;
    int onWindow = 0, advanced = 0;
    for (const LayoutRow *row : rowsOf()) {
        if (QByteArray(row->parent) == "PagePanel1")
            ++perPage[row->page];
        else if (QByteArray(row->parent) == "AdvancedPanel")
            ++advanced;
        else
            ++onWindow;
    }
    for (const SettingsPages::Page &p : SettingsPages::pages())
        EXPECT_EQ(perPage.value(p.page), p.controls) << p.section;
    EXPECT_EQ(advanced, 393);
    EXPECT_EQ(onWindow, 2);  // the page panel and the focus field
}

TEST(SettingsRows7, GoldenRowLists)
{
    QComboBox *layout = popup("Convert_FilterChannelMapLayout");
    ASSERT_EQ(layout->count(), 24);
    EXPECT_EQ(layout->currentText(), "2.1");
    EXPECT_EQ(layout->itemText(0), "Mono");
    EXPECT_EQ(layout->itemText(22), "7.1 (wide-side)");
    EXPECT_EQ(layout->itemText(23), "Down Mix");

    QComboBox *step = popup("Convert_FilterFramestepStep");
    ASSERT_EQ(step->count(), 28);
    EXPECT_EQ(itemsOf(step).mid(8, 4), QStringList({"9", "10", "20", "30"}));
    EXPECT_EQ(step->itemText(27), "1000");
    EXPECT_EQ(step->currentText(), "1");

    QComboBox *rates = popup("Convert_FilterFramerateFPS");
    ASSERT_EQ(rates->count(), 10);
    EXPECT_EQ(rates->itemText(3), "23.976fps NTSC");
    EXPECT_EQ(rates->itemText(9), "    ");
    EXPECT_EQ(rates->currentText(), "12fps");
    EXPECT_EQ(rates->completer(), nullptr);

    QComboBox *sizes = popup("Convert_HardburningFontSize");
    ASSERT_EQ(sizes->count(), 49);
    EXPECT_EQ(sizes->currentIndex(), 8);
    EXPECT_EQ(sizes->currentText(), "20");
    EXPECT_EQ(sizes->itemText(0), "4");
    EXPECT_EQ(sizes->itemText(48), "100");

    QComboBox *charsets = popup("Convert_SubtitleExternalCharsetEncoding");
    ASSERT_EQ(charsets->count(), 98);
    EXPECT_EQ(charsets->currentText(), "Auto");
    EXPECT_EQ(charsets->findText("ISO-8859-8"), -1);
    EXPECT_EQ(charsets->itemText(97), "TDS565");

    EXPECT_EQ(itemsOf(popup("Convert_FilterTimeCutterStart")).size(), 12);
    EXPECT_EQ(popup("Convert_FilterTimeCutterEnd")->itemText(11), "60");
    EXPECT_EQ(popup("Convert_FilterSetPTSValue")->currentText(), "0.25*PTS  [Time Lapse x4]");
    for (const char *ratio : {"Convert_FilterSetSAR", "Convert_FilterSetDAR"}) {
        EXPECT_EQ(popup(ratio)->count(), 10) << ratio;
        EXPECT_EQ(popup(ratio)->itemText(3), "16:9") << ratio;
    }
    EXPECT_EQ(itemsOf(popup("Convert_ChapterSelector1")).join(u'|'),
              "None|Every minute|Every 5 minutes|Every 10 minutes|Every 15 minutes|Every 30 minutes");
    EXPECT_EQ(popup("Convert_SetEncodeandTagedDate")->currentText(), "Disabled");
    EXPECT_EQ(itemsOf(popup("VideoRotation")).join(u'|'), "Disable|Rotate 0°|Rotate 90°|Rotate 180°|Rotate 270°");
    EXPECT_EQ(popup("Convert_FilterDeshakeEdge")->currentIndex(), 1);
    EXPECT_EQ(popup("Convert_FilterDeshakeSearchStrategy")->currentText(), "Set less exhaustive search.");
    EXPECT_EQ(popup("Convert_FilterLUT3DMode")->currentIndex(), 1);
    EXPECT_EQ(popup("Convert_HardburningFont")->count(), 1);
    EXPECT_EQ(popup("Convert_AudioBitrate")->count(), 0);
    EXPECT_EQ(popup("Convert_AudioBitrate")->currentText(), "");
    EXPECT_EQ(popup("VideoFPSMode")->toolTip().count(u'\n'), 1);

    // The rotation's first row follows the language current at creation.
    const auto translated = LayoutTest::windowInLanguage("Translations.Option_Disable\tUit\n");
    ASSERT_TRUE(translated);
    EXPECT_EQ(translated->control<QComboBox>("VideoRotation")->itemText(0), "Uit");
    EXPECT_EQ(translated->control<QComboBox>("VideoRotation")->itemText(1), "Rotate 0°");
}

TEST(SettingsRows7, InitialStatesAndPlaces)
{
    WindowSettings &w = window();
    struct Slider { const char *name; double value, minimum, maximum; };
    for (const Slider s : {Slider{"Convert_FilterdynaudnormF", 500, 10, 8000}, {"Convert_FilterdynaudnormG", 31, 3, 301},
                           {"Convert_FilterdynaudnormP", 95, 1, 100}, {"Convert_FilterdynaudnormM", 10, 1, 100},
                           {"Convert_FilterdynaudnormR", 0, 0, 100}, {"Convert_FilterdynaudnormS", 0, 0, 30},
                           {"Convert_HardburningTransparency", 200, 0, 255}, {"Convert_FilteratadenoiseA3", 4, 0, 30},
                           {"Convert_FilteratadenoiseS", 33, 5, 129}, {"Convert_FilterGradfunStrength", 1200, 1, 6400},
                           {"Convert_FilterDeshakeContrast", 125, 1, 255}}) {
        auto *slider = w.control<SliderHUDBase>(s.name);
        EXPECT_EQ(slider->value(), s.value) << s.name;
        EXPECT_EQ(slider->Minimum(), s.minimum) << s.name;
        EXPECT_EQ(slider->Maximum(), s.maximum) << s.name;
    }
    // A value outside the range shows clamped.
    WindowSettings other;
    auto *frame = other.control<SliderHUDBase>("Convert_FilterdynaudnormF");
    frame->setValue(9000);
    EXPECT_EQ(frame->value(), 8000);

    for (const char *on : {"Convert_FilterdynaudnormN", "Convert_FilterAudioReverse", "Convert_FilterVideoReverse",
                           "Convert_FilterFramerateSceneDetect"})
        EXPECT_TRUE(w.control<QCheckBox>(on)->isChecked()) << on;
    for (const char *off : {"Convert_FilterdynaudnormB", "Convert_NotCopyChapters", "Convert_CreateChapterMarkers",
                            "Convert_DisableMetadataRotating", "Convert_HardburningForceStyle",
                            "Convert_HardburningForceBackground"})
        EXPECT_FALSE(w.control<QCheckBox>(off)->isChecked()) << off;
    EXPECT_EQ(w.control<RectangleControl>("Convert_HardburningFontColor")->FillColor, QColor(Qt::white));
    EXPECT_EQ(w.control<QLabel>("Label193")->text(), "Font Size ");

    // Slots start empty and shown, captions say where they sit.
    for (const char *slot : {"ChannelMapFrontLeft", "ChannelMapMidCenter", "ChannelMapBackRight"}) {
        EXPECT_EQ(popup(slot)->count(), 0) << slot;
        EXPECT_FALSE(popup(slot)->isHidden()) << slot;
    }
    EXPECT_EQ(w.control<QLabel>("LabelMC")->text(), "Mid Center");
    EXPECT_EQ(w.control<QLabel>("LabelBR")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // Metadata keys: their default names, a cue when emptied, right-aligned.
    const QStringList keys{"Title", "Album", "Author", "Genre", "Composer", "Date", "Language",
                           "Copyright", "Description", "Comment", "Track", "Show", "Episode_ID"};
    int i = 0;
    for (const LayoutRow *row : rowsOf(996, 1008)) {
        auto *field = w.control<QLineEdit>(row->name);
        EXPECT_EQ(field->text(), keys[i++]);
        EXPECT_EQ(field->placeholderText(), "Metadata Key");
        EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    // The chapter list: five columns, the title taking the rest, no heading.
    auto *list = w.control<ListBoxNSScroll>("Convert_ChapterListbox");
    EXPECT_EQ(list->ColumnCount(), 5);
    EXPECT_EQ(list->columnWidth(0), 20);
    EXPECT_EQ(list->columnWidth(1), 90);
    EXPECT_EQ(list->columnWidth(4), 100);
    EXPECT_TRUE(list->header()->isHidden());
    EXPECT_EQ(list->RowHeight(), 20);
    EXPECT_EQ(list->ListCount(), 0);

    // The focus field lies on the window, above what shows, on no page.
    QWidget *focus = w.find("FocusFixLable");
    EXPECT_EQ(focus->parentWidget(), &w);
    EXPECT_EQ(focus->geometry(), QRect(370, -62, 80, 22));

    // Neither frame field can be reached by the tab key or typed into.
    for (const char *name : {"VideoResolutionX", "VideoResolutionY"}) {
        EXPECT_FALSE(w.find(name)->isEnabled()) << name;
        EXPECT_EQ(w.find(name)->focusPolicy() & Qt::TabFocus, 0) << name;
    }
    EXPECT_TRUE(w.control<QLineEdit>("Convert_FilterLUT3DFIle")->isReadOnly());
    EXPECT_EQ(w.find("Convert_FilterDeshakeLeft")->focusPolicy(), Qt::ClickFocus);
}

TEST(SettingsRows7, KeyboardOrderFollowsCreationWhereItIsNotThePageOrder)
{
    WindowSettings &w = window();
    EXPECT_EQ(w.find("Convert_MetadataAuthorName")->nextInFocusChain(), w.find("Convert_MetadataGenreName"));
    EXPECT_EQ(w.find("Convert_MetadataGenreName")->nextInFocusChain(), w.find("Convert_MetadataComposerName"));
    // The styling group and the key fields come after the pages' other controls.
    struct Group { int page, first, last; };
    for (const Group g : {Group{7, 988, 995}, Group{7, 1067, 1071}, Group{38, 996, 1008}}) {
        int before = -1;
        for (const LayoutRow *row : rowsOf())
            if (row->page == g.page && QByteArray(row->parent) == "PagePanel1" && (row->n < 988 || row->n > 1071))
                before = std::max(before, row->tabIndex);
        for (const LayoutRow *row : rowsOf(g.first, g.last))
            EXPECT_GT(row->tabIndex, before) << row->name;
    }
    // The compress factor comes after the two check boxes below it.
    EXPECT_EQ(w.find("Convert_FilterdynaudnormN")->nextInFocusChain(), w.find("Convert_FilterdynaudnormB"));
    EXPECT_EQ(w.find("Convert_FilterdynaudnormB")->nextInFocusChain(), w.find("Convert_FilterdynaudnormS"));
}

// Every bound event of controls 961 to 1,115 reaches exactly its own handler,
// the chapter list's cell paints included.
TEST(SettingsRows7, BoundHandlersRunForTheirOwnControlAndEvent)
{
    const QStringList methods = LayoutTest::boundMethodsOf(kFirst, kLast);
    EXPECT_TRUE(methods.contains("Convert_ChapterListbox_CellBackgroundPaint"));
    EXPECT_TRUE(methods.contains("Convert_ChapterListbox_CellTextPaint"));
    EXPECT_TRUE(methods.contains("VideoResolutionX_KeyUp"));
    LayoutTest::RecordingHandlers recording(methods);
    WindowSettings w;
    LayoutTest::expectOwnHandlersRun(w, recording, kFirst, kLast);
}

TEST(SettingsRows7, ChapterCellsPaintThroughTheirHandlersAndEditInPlace)
{
    WindowSettings w;
    auto *list = w.control<ListBoxNSScroll>("Convert_ChapterListbox");
    list->resize(410, 60);
    auto *row = new QTreeWidgetItem(QStringList{"1", "WWWWWWWW", "0:00:00", "0:01:00", "1/1000"});
    list->addTopLevelItem(row);
    list->setCellType(0, 1, ListBoxNSScroll::TypeEditable);

    const auto pixelAt = [list](QPoint p) {
        return list->viewport()->grab().toImage().pixelColor(p);
    };
    const QRect title = list->visualItemRect(row).adjusted(20, 0, 0, 0);

    // Handlers that answer nothing (the page's come back after): the default look.
    LayoutTest::RecordingHandlers recording(
        {"Convert_ChapterListbox_CellBackgroundPaint", "Convert_ChapterListbox_CellTextPaint"});
    EXPECT_NE(pixelAt(title.topLeft() + QPoint(60, 2)), QColor(0x37, 0x31, 0x35));
    EXPECT_TRUE(recording.calls.contains("Convert_ChapterListbox_CellTextPaint"));

    SettingsHandlers::Registry &reg = SettingsHandlers::registry();
    std::vector<std::pair<int, int>> cells;
    reg.add("Convert_ChapterListbox_CellBackgroundPaint",
            [&cells](WindowSettings &, QWidget *, SettingsHandlers::EventArgs &a) {
                cells.emplace_back(a.row, a.column);
                a.graphics->fillRect(QRect(0, 0, 500, 100), QColor(0x37, 0x31, 0x35));
                return true;
            });
    reg.add("Convert_ChapterListbox_CellTextPaint", [](WindowSettings &, QWidget *, SettingsHandlers::EventArgs &a) {
        a.graphics->setPen(Qt::white);  // the default text then draws in white
        return false;
    });
    const QImage painted = list->viewport()->grab().toImage();

    EXPECT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells.front(), std::make_pair(0, 0));
    // The hook's fill stays inside its cell: its top left is the cell's.
    EXPECT_EQ(painted.pixelColor(title.topLeft() + QPoint(60, 2)), QColor(0x37, 0x31, 0x35));
    int white = 0;
    for (int x = title.left(); x < title.left() + 80; ++x)
        for (int y = title.top(); y <= title.bottom(); ++y)
            white += painted.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_GT(white, 10);  // the title's letters

    // Only the editable cell opens an editor in place.
    EXPECT_EQ(list->cellType(0, 1), ListBoxNSScroll::TypeEditable);
    EXPECT_EQ(list->cellType(0, 2), ListBoxNSScroll::TypeDefault);
    list->EditCell(0, 2);
    EXPECT_EQ(list->findChild<QLineEdit *>(), nullptr);
    list->EditCell(0, 1);
    auto *editor = list->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText("Opening");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();
    EXPECT_EQ(row->text(1), "Opening");
    EXPECT_EQ(row->text(2), "0:00:00");
}
