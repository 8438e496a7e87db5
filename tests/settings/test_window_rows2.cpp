#include "LayoutTestHelpers.h"
#include "app/SliderHUD.h"
#include "app/StyledControls.h"
#include "settings/LayoutRow.h"
#include "settings/SettingsControls.h"
#include "settings/SettingsHandlers.h"
#include "settings/SettingsPages.h"
#include "settings/WindowSettings.h"
#include "text/Translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <vector>
#include <memory>

// Controls 91 to 360: the rest of the main pages, the Advanced frame and the
// first filter pages.
using namespace SettingsLayout;

namespace {

using LayoutTest::itemsOf;
using LayoutTest::popup;
using LayoutTest::rowsOf;
using LayoutTest::window;

} // namespace

TEST(SettingsRows2, NumbersUpTo960AreEachUsedOnce)
{
    std::map<int, int> uses;
    for (std::span<const LayoutRow> table : allTables())
        for (const LayoutRow &row : table) {
            ++uses[row.n];
            EXPECT_GE(row.n, 1) << row.name;
            EXPECT_LE(row.n, 1115) << row.name;
        }
    for (int n = 1; n <= 960; ++n)
        EXPECT_EQ(uses[n], 1) << "control " << n;
}

TEST(SettingsRows2, EachPageHoldsItsShareOfTheControls)
{
    struct Share {
        const char *panel;
        int page;
        int here;      // controls of the range on the page
        bool whole;    // the page is complete with them
    };
    struct Range {
        int first, last;
        std::vector<Share> shares;
    };
    const Range ranges[] = {
        {91, 360, {
        {"PagePanel1", 1, 21, false},  {"PagePanel1", 2, 3, true},    {"PagePanel1", 3, 18, false},
        {"PagePanel1", 4, 10, false},  {"PagePanel1", 5, 0, false},   {"PagePanel1", 6, 10, false},
        {"PagePanel1", 7, 9, false},   {"PagePanel1", 8, 1, false},   {"PagePanel1", 9, 6, false},
        {"PagePanel1", 10, 11, true},  {"PagePanel1", 11, 6, true},   {"PagePanel1", 12, 6, true},
        {"PagePanel1", 13, 3, true},   {"PagePanel1", 14, 9, true},   {"PagePanel1", 15, 4, true},
        {"PagePanel1", 16, 19, false}, {"PagePanel1", 17, 8, false},  {"PagePanel1", 18, 18, false},
        {"PagePanel1", 19, 4, true},   {"PagePanel1", 20, 2, true},   {"PagePanel1", 21, 2, true},
        {"PagePanel1", 22, 1, true},   {"PagePanel1", 23, 4, false},  {"PagePanel1", 24, 7, false},
        {"PagePanel1", 25, 4, false},  {"PagePanel1", 26, 12, true},  {"PagePanel1", 27, 7, false},
        {"PagePanel1", 28, 3, true},   {"PagePanel1", 29, 6, true},   {"PagePanel1", 30, 6, true},
        {"PagePanel1", 31, 6, true},   {"PagePanel1", 32, 6, true},   {"PagePanel1", 33, 27, false},
        {"AdvancedPanel", 0, 7, false}, {"AdvancedPanel", 16, 3, false}, {"AdvancedPanel", 17, 1, false},
        }},
        // With these the Advanced panel and most filter pages are whole.
        {661, 960, {
        {"AdvancedPanel", 0, 2, true},  {"AdvancedPanel", 3, 5, true},  {"AdvancedPanel", 4, 6, true},
        {"AdvancedPanel", 6, 8, true},  {"AdvancedPanel", 7, 5, true},  {"AdvancedPanel", 8, 9, true},
        {"AdvancedPanel", 9, 3, true},  {"AdvancedPanel", 10, 9, true}, {"AdvancedPanel", 14, 1, true},
        {"AdvancedPanel", 17, 7, true}, {"AdvancedPanel", 18, 27, true},
        {"PagePanel1", 1, 10, false},  {"PagePanel1", 3, 3, false},   {"PagePanel1", 4, 8, false},
        {"PagePanel1", 5, 5, false},   {"PagePanel1", 6, 3, false},   {"PagePanel1", 7, 4, false},
        {"PagePanel1", 8, 1, true},    {"PagePanel1", 9, 1, true},    {"PagePanel1", 16, 2, true},
        {"PagePanel1", 17, 2, true},   {"PagePanel1", 18, 2, true},   {"PagePanel1", 33, 7, true},
        {"PagePanel1", 34, 4, true},   {"PagePanel1", 35, 6, true},   {"PagePanel1", 36, 4, true},
        {"PagePanel1", 37, 9, true},   {"PagePanel1", 38, 21, false}, {"PagePanel1", 39, 12, true},
        {"PagePanel1", 40, 8, true},   {"PagePanel1", 41, 6, true},   {"PagePanel1", 42, 2, false},
        {"PagePanel1", 43, 2, true},   {"PagePanel1", 44, 5, true},   {"PagePanel1", 45, 4, true},
        {"PagePanel1", 46, 14, false}, {"PagePanel1", 47, 8, true},   {"PagePanel1", 48, 12, true},
        {"PagePanel1", 49, 17, true},  {"PagePanel1", 50, 34, true},  {"PagePanel1", 51, 2, true},
        }},
    };
    // Controls of each Advanced panel page in all: 393 in all.
    const int advancedWhole[SettingsPages::kAdvancedPageCount] = {
        23, 19, 21, 30, 22, 14, 30, 18, 30, 18, 26, 19, 25, 25, 13, 8, 8, 17, 27};
    auto wholeCount = [&](const Share &s) {
        return QByteArray(s.panel) == "AdvancedPanel" ? advancedWhole[s.page]
                                                      : SettingsPages::page(s.page)->controls;
    };
    EXPECT_EQ(std::accumulate(std::begin(advancedWhole), std::end(advancedWhole), 0), 393);

    QHash<QString, int> all;
    for (const LayoutRow *row : rowsOf(1, 1115))
        ++all[QStringLiteral("%1/%2").arg(row->parent).arg(row->page)];
    for (const Range &range : ranges) {
        SCOPED_TRACE(range.first);
        QHash<QString, int> here;
        for (const LayoutRow *row : rowsOf(range.first, range.last))
            ++here[QStringLiteral("%1/%2").arg(row->parent).arg(row->page)];
        int listed = 0;
        for (const Share &s : range.shares) {
            const QString key = QStringLiteral("%1/%2").arg(s.panel).arg(s.page);
            EXPECT_EQ(here.value(key), s.here) << key.toStdString();
            listed += s.here;
            if (s.whole) {
                EXPECT_EQ(all.value(key), wholeCount(s)) << key.toStdString();
            }
        }
        EXPECT_EQ(listed, range.last - range.first + 1);
        EXPECT_EQ(rowsOf(range.first, range.last).size(), range.last - range.first + 1);
    }
}

TEST(SettingsRows2, GeneralAndAdvancedListsStandInStoredOrder)
{
    EXPECT_EQ(itemsOf(popup("VideofourccSelector")),
              QStringList({"Disable", "Manual", "XVID", "DIVX", "DX50", "DV25", "DV50", "FMP4", "MP2T",
                           "MP2V", "MP4T", "MP4V", "MPEG", "MPG4", "MX5N", "MX5P", "XDV9", "hvc1"}));
    EXPECT_EQ(itemsOf(popup("VideoFileSizePresets")),
              QStringList({"Disable", "Manual", "Same as original", "CD", "DVD", "DVD-DL", "BLU-RAY",
                           "BLU-RAY DL", "BLU-RAY TL"}));
    EXPECT_EQ(itemsOf(popup("VideoTargetsType")),
              QStringList({"Disable", "PAL-DVD", "NTSC-DVD", "PAL-VCD", "NTSC-VCD", "PAL-SVCD",
                           "NTSC-SVCD", "PAL-DV", "NTSC-DV", "PAL-DV50", "NTSC-DV50"}));
    EXPECT_EQ(itemsOf(popup("AdvancedPageSelector")),
              QStringList({"General Options", "Generic Options", "MPEG Options", "GOP and TS Options",
                           "Motion Estimation Options", "Quantizer Options", "X264 Options Part 1",
                           "X264 Options Part 2", "X265 Options Part 1", "X265 Options Part 2",
                           "X265 Options Part 3", "WebM Options", "MPEGTS Options",
                           "Prores + DNxHD Options + FFV", "Animated GIF Options", "Decoding Options",
                           "Audio Options", "Color Options", "Segment Options"}));
    for (const char *name : {"VideofourccSelector", "VideoFileSizePresets", "VideoTargetsType",
                             "AdvancedPageSelector", "VideoVSync", "Convert_SubtitleLanguage"})
        EXPECT_EQ(popup(name)->currentIndex(), 0) << name;
    EXPECT_EQ(itemsOf(popup("VideoVSync")),
              QStringList({"Disable", "Each Frame", "Duplicated Frames", "Passed Frames"}));
    EXPECT_EQ(itemsOf(popup("Convert_AdvancedCoderType")),
              QStringList({"None", "No CABAC", "Huffman", "Arithmetic (CABAC)", "Raw", "Run_lenght",
                           "Deflate-based"}));
    EXPECT_TRUE(popup("Convert_AdvancedCoderType")->toolTip().startsWith(" FFmpeg command: -coder\n\n"));
    EXPECT_TRUE(popup("Convert_AdvancedCoderType")->toolTip().endsWith("enabled)  "));
    EXPECT_TRUE(window().find("VideoFOURCC")->toolTip().endsWith("media files.  "));
    EXPECT_TRUE(window().find("VideoCRF")->toolTip().startsWith("FFmpeg command: -crf    Constant"));

    QComboBox *gif = popup("Convert_GIFLoops");
    ASSERT_EQ(gif->count(), 21);
    EXPECT_EQ(gif->itemText(0), "Indefinitely");
    EXPECT_EQ(gif->itemText(1), "No loop");
    for (int i = 2; i <= 20; ++i)
        EXPECT_EQ(gif->itemText(i), QString::number(i));
    EXPECT_EQ(gif->currentText(), "Indefinitely");
    // The General and Video page hold no rows until a container fills them.
    EXPECT_EQ(popup("Convert_FileExtension")->count(), 0);
    EXPECT_EQ(popup("VideoBitrateManual")->count(), 0);
    EXPECT_EQ(popup("VideoBitrateManual")->currentText(), "");
}

TEST(SettingsRows2, SubtitleAndFilterListsKeepEveryRow)
{
    QComboBox *language = popup("Convert_SubtitleLanguage");
    ASSERT_EQ(language->count(), 109);
    EXPECT_EQ(itemsOf(language), itemsOf(popup("Convert_AudioLanguage")));
    for (const char *odd : {"Galician [gig]", "Hungarian [hmn]", "Kataallisut [kal]", "Tongan [tog]"})
        EXPECT_GE(language->findText(odd), 1) << odd;

    QComboBox *charset = popup("Convert_SubtitleCharsetEncoding");
    ASSERT_EQ(charset->count(), 98);
    EXPECT_EQ(charset->itemText(0), "Auto");
    EXPECT_EQ(charset->itemText(1), "UTF-8");
    EXPECT_EQ(charset->itemText(charset->findText("ISO-8859-7") + 1), "ISO-8859-9");
    EXPECT_EQ(charset->itemText(97), "TDS565");
    EXPECT_EQ(charset->currentIndex(), 0);

    QComboBox *overlap = popup("Convert_FilterdctdnoizOverlap");
    ASSERT_EQ(overlap->count(), 16);  // the row index is the overlap in pixels
    EXPECT_EQ(overlap->itemText(1), "1 Pixel");
    EXPECT_EQ(overlap->itemText(15), "15 Pixels");
    EXPECT_EQ(overlap->currentIndex(), 0);  // the layout's row 16 is past the last

    QComboBox *scale = popup("Convert_FilterScalePreset");
    ASSERT_EQ(scale->count(), 30);
    EXPECT_EQ(scale->itemText(0), "Original");
    EXPECT_EQ(scale->itemText(1), "Manual");
    EXPECT_EQ(scale->itemText(22), "1920x1080 (HD1080)");
    const QRegularExpression size(QStringLiteral("^\\d+x\\d+ \\([^)]+\\)$"));
    for (int i = 2; i < 30; ++i)
        EXPECT_TRUE(size.match(scale->itemText(i)).hasMatch()) << scale->itemText(i).toStdString();
    EXPECT_EQ(popup("Convert_FilterScaleInRange")->count(), 6);  // no empty row
    EXPECT_EQ(popup("Convert_FilterScaleOutRange")->count(), 6);

    QComboBox *timecodeSize = popup("Convert_FilterRenderTimecodeFontSize");
    ASSERT_EQ(timecodeSize->count(), 52);
    EXPECT_EQ(timecodeSize->currentText(), "20");
    EXPECT_EQ(timecodeSize->itemText(40), "84");
    EXPECT_EQ(timecodeSize->itemText(51), "120");
    QComboBox *textSize = popup("Convert_FilterDrawTextSize");
    ASSERT_EQ(textSize->count(), 49);
    for (int i = 0; i < 49; ++i)
        EXPECT_EQ(textSize->itemText(i), QString::number(4 + 2 * i));

    const QStringList fades{"0", "0.25", "0.5", "1", "1.5", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (const char *name : {"Convert_FilterFadeIn", "Convert_FilterFadeOut", "Convert_FilterAudioFadeIn",
                             "Convert_FilterAudioFadeOut"}) {
        EXPECT_EQ(itemsOf(popup(name)), fades) << name;
        EXPECT_EQ(popup(name)->currentText(), "0") << name;
    }
    for (const char *name : {"Convert_FilterILluma_mode", "Convert_FilterILChroma_mode", "Convert_FilterILAlpha_mode"})
        EXPECT_EQ(popup(name)->itemText(1), "Deinterleave Fiels") << name;
    // Row 0 goes to ffmpeg as top field first.
    EXPECT_EQ(itemsOf(popup("Convert_FilterMCDeintParity")),
              QStringList({"Assume Top Field First", "Assume Bottom Field First"}));
    EXPECT_EQ(itemsOf(popup("Convert_FilterDrawTextFont")), QStringList{"Arial"});
    EXPECT_EQ(itemsOf(popup("Convert_FilterWatermarkPosition")),
              QStringList({"Top Left", "Top right", "Middle", "Bottom left", "Bottom right"}));
    EXPECT_EQ(popup("Convert_FilterRenderTimecodePos")->count(), 7);
    EXPECT_EQ(window().control<QLabel>("Label50")->text(), "Position");
    EXPECT_EQ(window().control<QLabel>("VideoFieldOrderText111")->text(), "Position");
}

TEST(SettingsRows2, InitialStatesFollowTheRows)
{
    WindowSettings &w = window();
    // Radio pairs: the external file is chosen on both subtitle pages.
    EXPECT_TRUE(w.control<QRadioButton>("Convert_SubtitleAddExternalSubtitleFile")->isChecked());
    EXPECT_FALSE(w.control<QRadioButton>("Convert_SubtitleCopyEmbendedSubtitleFile")->isChecked());
    EXPECT_TRUE(w.control<QRadioButton>("Convert_HardburningUseExternalFile")->isChecked());
    EXPECT_FALSE(w.control<QRadioButton>("Convert_HardburningUseEmbedded")->isChecked());
    for (const char *on : {"Convert_FilterTelecineDecimate", "Convert_FilterRotateBilinearInterpolation",
                           "Convert_FilterVolumeClipping", "Convert_FilterDrawTextBox"})
        EXPECT_TRUE(w.control<QAbstractButton>(on)->isChecked()) << on;
    for (const char *readOnly : {"Convert_SubtitleExternalFile", "Convert_HardburningSubtitleExternalFile",
                                 "Convert_AudioExternalFileDisplay", "Convert_FilterWatermarkFileDisplay"})
        EXPECT_TRUE(w.control<QLineEdit>(readOnly)->isReadOnly()) << readOnly;
    EXPECT_FALSE(w.control<QLineEdit>("Convert_FilterRenderTimeCodeStart")->isReadOnly());
    for (const char *skipped : {"Convert_FilterPadTop", "Convert_FilterScaleWidth", "Convert_FilterScaleHeight",
                                "Convert_FilterRenderTimeCodeStart"})
        EXPECT_EQ(w.find(skipped)->focusPolicy(), Qt::ClickFocus) << skipped;
    EXPECT_EQ(w.find("Convert_SubtitleExternalFile")->font().pixelSize(), 12);
    EXPECT_TRUE(w.find("PopupMenuBack15")->isEnabled());
    EXPECT_FALSE(w.find("PopupMenuBack14")->isEnabled());
    EXPECT_EQ(w.control<QLabel>("Label39")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(w.control<QLabel>("Label19")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(w.control<QLineEdit>("VideoUserDecodeOptions")->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);

    // Sliders take their bounds before their value: nothing is clamped to 0..0.
    struct Slider { const char *name; qint64 minimum, maximum, value; };
    const Slider sliders[] = {
        {"VideoCRF", -1, 50, 20},           {"Convert_FilterelbgSeed", -1, 20, -1},
        {"Convert_FilterelbgLength", 0, 1000, 256}, {"Convert_FilterKerndeintthres", 0, 255, 10},
        {"Convert_Filterbs2bFcut", 0, 1000, 100},   {"Convert_FilterATempo", 0, 200, 100},
        {"Convert_FilterColorBalanceBH", 0, 200, 100},
    };
    for (const Slider &s : sliders) {
        auto *slider = w.control<SliderHUDBase>(s.name);
        EXPECT_EQ(slider->Minimum(), s.minimum) << s.name;
        EXPECT_EQ(slider->Maximum(), s.maximum) << s.name;
        EXPECT_EQ(slider->value(), s.value) << s.name;
    }
    EXPECT_EQ(w.control<SliderHUDCenter>("Convert_FilterVolume")->displayDeler, 1);

    // The Advanced page's panel, its pages and what lies on them.
    auto *panel = w.control<QStackedWidget>("AdvancedPanel");
    EXPECT_EQ(panel->count(), 19);
    EXPECT_EQ(panel->currentIndex(), 0);
    EXPECT_EQ(panel->parentWidget(), w.PagePanel1()->widget(2));
    EXPECT_EQ(w.find("Convert_AdvancedTrellis")->parentWidget(), panel->widget(0));
    EXPECT_EQ(w.find("Convert_GIFLoops")->parentWidget(), panel->widget(16));
    EXPECT_EQ(w.find("PopupMenuBack29")->parentWidget(), panel->widget(17));
    EXPECT_EQ(w.find("Convert_GIFLoops")->pos(), QPoint(214, 122 - 40));
}

TEST(SettingsRows2, CodeBuiltRowsFollowTheLanguageCurrentAtCreation)
{
    const auto translated = LayoutTest::windowInLanguage(
        "Translations.Option_Disable\tUit\nTranslations.OptionQt_Manual\tHandmatig\n"
        "Translations.OptionOriginalFileSize\tAls origineel\nTranslations.Option_Default\tStandaard\n"
        "Translations.Label_Position\tPositie\nTranslations.Option_PositionTL\tLinksboven\n"
        "Translations.Option_PositionBR\tRechtsonder\n");
    ASSERT_TRUE(translated);

    auto rows = [&](const char *name) { return itemsOf(translated->control<QComboBox>(name)); };
    EXPECT_EQ(rows("VideofourccSelector").mid(0, 3), QStringList({"Uit", "Handmatig", "XVID"}));
    EXPECT_EQ(rows("VideofourccSelector").size(), 18);
    EXPECT_EQ(rows("VideoFileSizePresets").mid(0, 4), QStringList({"Uit", "Handmatig", "Als origineel", "CD"}));
    EXPECT_EQ(rows("VideoFileSizePresets").size(), 9);
    EXPECT_EQ(rows("VideoTargetsType").mid(0, 2), QStringList({"Uit", "PAL-DVD"}));
    EXPECT_EQ(rows("VideoTargetsType").size(), 11);
    EXPECT_EQ(rows("VideoVSync"), QStringList({"Uit", "Each Frame", "Duplicated Frames", "Passed Frames"}));
    EXPECT_EQ(rows("Convert_SubtitleLanguage").first(), "Standaard");
    EXPECT_EQ(rows("Convert_SubtitleLanguage").size(), 109);
    EXPECT_EQ(rows("Convert_FilterWatermarkPosition"),
              QStringList({"Linksboven", "Top right", "Middle", "Bottom left", "Rechtsonder"}));
    EXPECT_EQ(translated->control<QLabel>("Label50")->text(), "Positie");
    EXPECT_EQ(translated->control<QLabel>("VideoFieldOrderText111")->text(), "Positie");
    EXPECT_EQ(rows("VideobrandSelector"),
              QStringList({"Uit", "Handmatig", "MP42 (MP4 v2 ISO 14496-14)", "MP43", "ISOM", "QT"}));
    EXPECT_EQ(translated->control<QComboBox>("VideobrandSelector")->currentIndex(), 0);
    // Fixed texts stay English.
    EXPECT_EQ(rows("Convert_FilterRenderTimecodePos").first(), "Top Left");
}

TEST(SettingsRows2, FieldsLieAboveTheBackdropsMadeFarEarlier)
{
    WindowSettings &w = window();
    struct Pair { const char *field, *backdrop; double alpha; };
    const Pair pairs[] = {
        {"Convert_FilterScaleHeight", "PopupMenuBack1113", 0.7}, // control 38
        {"Convert_FilterFadeIn", "PopupMenuBack16", 0.8},
        {"Convert_FilterFadeOut", "PopupMenuBack1621", 0.8},
        {"Convert_FilterAudioFadeIn", "PopupMenuBack162", 0.8},
        {"Convert_FilterRotateAngle", "PopupMenuBack1621", 0.8},
        {"VideoBitrateManual", "PopupMenuBack", 0.8},
        {"Convert_FilterScaleWidth", "PopupMenuBack113", 0.7},
        {"VideoFOURCC", "PopupMenuBack14", 0.7},
        {"Convert_FilterPadBottom", "PopupMenuBack11113", 0.7},
        {"Convert_FilterDrawTextText", "PopupMenuBack14112", 0.7},
        {"Convert_GIFLoops", "PopupMenuBack23", 0.8},
        {"Convert_FilterCurvesASVFile", "PopupMenuBack14122", 0.7},  // control 31
        {"Convert_FramePackExternalFileDisplay", "PopupMenuBack1416", 0.7},
        {"Convert_FilterAResampleAsync", "PopupMenuBack37", 0.8},
        {"Convert_MetadataTitle", "PopupMenuBack141122", 0.7},
        {"Convert_MetadataAlbum", "PopupMenuBack1411221", 0.7},
        {"Convert_MetadataAuthor", "PopupMenuBack14112211", 0.7},
        {"Convert_MetadataComposer", "PopupMenuBack14112212", 0.7},
        {"Convert_MetadataDate", "PopupMenuBack14112213", 0.7},
        {"Convert_MetadataGenre", "PopupMenuBack141122111", 0.7},
        {"Convert_MetadataLanguage", "PopupMenuBack141122121", 0.7},
        {"Convert_MetadataCopyright", "PopupMenuBack141122131", 0.7},
        {"Convert_MetadataDescription", "PopupMenuBack1411221111", 0.7},
        {"Convert_MetadataComment", "PopupMenuBack1411221211", 0.7},
        {"Convert_MetadataTracknumber", "PopupMenuBack1411221311", 0.7},
        {"Convert_MetadataShow", "PopupMenuBack14112211111", 0.7},
        {"Convert_MetadataEpisodeID", "PopupMenuBack14112212111", 0.7},
        {"Convert_MetadataServiceName", "PopupMenuBack14112213111", 0.7},
        {"Convert_MetadataServiceProvider", "PopupMenuBack141122111111", 0.8},
        {"VideoProbeSize", "PopupMenuBack1415", 0.7},
        {"VideoBrand", "PopupMenuBack22", 0.7},
        {"VideoFPS", "PopupMenuBack25", 0.8},
        {"Convert_Audioitoffset", "PopupMenuBack1413111", 0.7},
        {"Convert_FilterDelogoTop", "PopupMenuBack18", 0.7},
        {"Convert_FilterDelogoLeft", "PopupMenuBack19", 0.7},
        {"Convert_FilterDelogoWidth", "PopupMenuBack20", 0.7},
        {"Convert_FilterDelogoHeight", "PopupMenuBack21", 0.7},
    };
    for (const Pair &p : pairs) {
        QWidget *field = w.find(p.field);
        auto *back = w.control<PopupMenu>(p.backdrop);
        SCOPED_TRACE(p.field);
        if (field->parentWidget() != back->parentWidget())
            continue;  // the fade-out boxes lie on other pages than 27's backdrop
        EXPECT_TRUE(back->geometry().contains(field->geometry().center()));
        const QObjectList siblings = field->parentWidget()->children();
        EXPECT_GT(siblings.indexOf(field), siblings.indexOf(back));
        EXPECT_LT(w.layoutRow(p.backdrop)->n, w.layoutRow(p.field)->n);
        EXPECT_DOUBLE_EQ(back->alpha(), p.alpha);
        EXPECT_FALSE(back->arrowShown());
    }
    EXPECT_EQ(w.layoutRow("PopupMenuBack1113")->n, 38);
}

TEST(SettingsRows2, CanvasPicturesAreResources)
{
    window();
    for (const char *name : {":/Pictures/TBLRImage2.png", ":/Pictures/TBLRImage.png"}) {
        const QImage picture(QString::fromLatin1(name));
        EXPECT_EQ(picture.size(), QSize(200, 173)) << name;
    }
}

// Every bound event of controls 91 to 360 reaches exactly its own handler,
// from values set in code as much as from the mouse and the keyboard.
TEST(SettingsRows2, BoundHandlersRunForTheirOwnControlAndEvent)
{
    const QStringList methods = LayoutTest::boundMethodsOf(91, 360);
    ASSERT_EQ(methods.size(), 189);
    LayoutTest::RecordingHandlers recording(methods);
    QStringList &calls = recording.calls;
    WindowSettings w;
    LayoutTest::expectOwnHandlersRun(w, recording, 91, 360);

    // A text shown by a read-only field runs no handler.
    calls.clear();
    w.control<QLineEdit>("Convert_AudioExternalFileDisplay")->setText(QStringLiteral("/tmp/a.wav"));
    EXPECT_TRUE(calls.isEmpty());

    // Showing a page raises each of its sliders' valueChanged once, and only the first time.
    struct Page { int page; int sliders; };
    for (const Page p : {Page{18, 9}, Page{26, 6}, Page{3, 1}}) {
        calls.clear();
        w.PagePanel1()->setCurrentIndex(p.page);
        w.show();
        QApplication::processEvents();
        QStringList expected;
        for (const LayoutRow *row : rowsOf(1, 1115))
            if (row->page == p.page && QByteArray(row->parent) == "PagePanel1" &&
                QByteArray(row->events) == "valueChanged")
                expected << QString::fromUtf8(row->name) + QStringLiteral("_valueChanged");
        EXPECT_EQ(expected.size(), p.sliders);
        expected.sort();
        QStringList got = calls.filter(QStringLiteral("_valueChanged"));
        got.sort();
        EXPECT_EQ(got, expected) << p.page;
        w.hide();
        calls.clear();
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(calls.filter(QStringLiteral("_valueChanged")).isEmpty());
        w.hide();
    }
}

TEST(SettingsRows2, AdvancedGroupsShowTheirPageAtTheirHeight)
{
    const int pageOfRow[] = {0, 5, 2, 3, 4, 1, 6, 7, 8, 9, 18, 12, 11, 10, 16, 13, 14, 15, 17};
    const int heightOfRow[] = {485, 345, 560, 575, 485, 445, 560, 555, 560, 560,
                               550, 560, 420, 500, 200, 560, 310, 220, 400};
    ASSERT_EQ(SettingsPages::advancedPages().size(), 19u);
    for (int row = 0; row < 19; ++row) {
        EXPECT_EQ(SettingsPages::advancedPage(row)->page, pageOfRow[row]) << row;
        EXPECT_EQ(SettingsPages::advancedPage(row)->height, heightOfRow[row]) << row;
    }
    for (qint64 outside : {-1, 19, 1000})
        EXPECT_EQ(SettingsPages::advancedPage(outside), nullptr) << outside;
    // One selector row per panel page, and as many rows as the selector holds.
    QList<int> seen;
    for (const SettingsPages::AdvancedPage &p : SettingsPages::advancedPages())
        seen << p.page;
    std::sort(seen.begin(), seen.end());
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(seen[i], i);
    EXPECT_EQ(popup("AdvancedPageSelector")->count(), SettingsPages::kAdvancedPageCount);
    EXPECT_EQ(window().control<QStackedWidget>("AdvancedPanel")->count(), SettingsPages::kAdvancedPageCount);
}
