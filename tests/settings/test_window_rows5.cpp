#include "LayoutTestHelpers.h"
#include "app/SliderHUD.h"
#include "settings/LayoutRow.h"
#include "settings/SettingsPages.h"
#include "settings/WindowSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

// Controls 661 to 960: the Metadata values, the main pages' shares and the
// filter pages from Color Curves to HQ magnification/scaling.
using namespace SettingsLayout;

namespace {

using LayoutTest::itemsOf;
using LayoutTest::popup;
using LayoutTest::window;

// The next control that the tab key reaches on `from`'s page.
QWidget *nextTabStop(QWidget *from)
{
    for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
        if (w->parentWidget() == from->parentWidget() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            return w;
    return nullptr;
}

} // namespace

TEST(SettingsRows5, FilterAndMainListsStandInStoredOrder)
{
    EXPECT_EQ(itemsOf(popup("Convert_FilterCurvesPreset")),
              QStringList({"None", "Color_negative", "Cross_process", "Darker", "Increase_contrast",
                           "Lighter", "Linear_contrast", "Medium_contrast", "Negative", "Strong_contrast",
                           "Vintage"}));
    EXPECT_EQ(itemsOf(popup("VideobrandSelector")),
              QStringList({"Disable", "Manual", "MP42 (MP4 v2 ISO 14496-14)", "MP43", "ISOM", "QT"}));
    EXPECT_EQ(itemsOf(popup("Convert_AudioNormalisationTreshold")),
              QStringList({"0 dB", "-1 dB", "-2 dB", "-3 dB", "-4 dB", "-5 dB"}));
    EXPECT_TRUE(popup("Convert_AudioNormalisationTreshold")->toolTip().startsWith("\nEnabling"));

    // Rows stored by position that do not open on their first row.
    struct Opens { const char *name; int rows; int row; const char *text; };
    const Opens opens[] = {
        {"Convert_FilterDelogoBand", 10, 1, "4"},
        {"Convert_FilterhqxScale", 3, 1, "Scale HQ 3x"},
        {"Convert_FilterVidStabOptZoom", 3, 1, "Optimal static zoom value is determined"},
        {"Convert_FilterVidStabInterpol", 4, 2, "Linear in both directions (default)"},
    };
    for (const Opens &o : opens) {
        EXPECT_EQ(popup(o.name)->count(), o.rows) << o.name;
        EXPECT_EQ(popup(o.name)->currentIndex(), o.row) << o.name;
        EXPECT_EQ(popup(o.name)->currentText(), o.text) << o.name;
    }
    EXPECT_EQ(popup("Convert_FilterDelogoBand")->itemText(9), "20");

    struct First { const char *name; int rows; const char *text; };
    const First firsts[] = {
        {"Convert_FilterHisteqAntibanding", 3, "None"},
        {"Convert_Filterw3fdifFilter", 2, "Complex"},
        {"Convert_Filterw3fdifDeint", 2, "All"},
        {"Convert_FilterVignetteMode", 2, "Forward"},
        {"Convert_FilterVignetteEval", 2, "Init"},
        {"Convert_FilterVignetteAspect", 4, "1:1"},
        {"Convert_FilterFieldOrder", 2, "Top Field First"},
        {"Convert_FilterVideoFramePackFormat", 5, "Views are next to each other"},
        {"Convert_Filterstereo3dInputFormat", 10, "Side by side parallel (left eye left, right eye right)"},
        {"Convert_Filterstereo3dOutputFormat", 18,
         "Anaglyph red/blue gray (red filter on left eye, blue filter on right eye)"},
        {"Convert_FilterAResampleDitherMethod", 11, "Default"},
        {"Convert_FilterAResampleFilterType", 4, "Default"},
        {"Convert_FilterAResampleDitherSamples", 6, "Disable"},
        {"Convert_FilterAResampleAsync", 8, "0 (no compensation is applied)"},
        {"Convert_FilterDrawTextSetText", 6, "Custom"},
        {"Convert_FilterDrawTextPosXSet", 4, "Custom"},
        {"Convert_FilterDrawTextPosYSet", 4, "Custom"},
        {"Convert_FilterScaleforceDither", 6, "Auto"},
        {"Convert_FilterVidStabOptalgo", 2, "Gaussian kernel low-pass filter on camera motion"},
        {"Convert_FilterVidStabCrop", 2, "Keep image information from previous frame"},
        {"VideobrandSelector", 6, "Disable"},
    };
    for (const First &f : firsts) {
        EXPECT_EQ(popup(f.name)->count(), f.rows) << f.name;
        EXPECT_EQ(popup(f.name)->currentIndex(), 0) << f.name;
        EXPECT_EQ(popup(f.name)->currentText(), f.text) << f.name;
    }
    EXPECT_EQ(popup("Convert_Filterstereo3dOutputFormat")->itemText(17), "Mono output (right eye only)");
    EXPECT_EQ(popup("Convert_FilterAResampleAsync")->itemText(7), "96000Hz");
    EXPECT_TRUE(popup("Convert_FilterAResampleAsync")->isEditable());

    // Filled later from the container, the stream's layout and the item's chapters.
    for (const char *empty : {"VideoFPS", "Convert_AudioMapChannelMapping", "Convert_ChapterSelector"}) {
        EXPECT_EQ(popup(empty)->count(), 0) << empty;
        EXPECT_EQ(popup(empty)->currentText(), "") << empty;
    }
    EXPECT_TRUE(popup("VideoFPS")->isEditable());
}

TEST(SettingsRows5, InitialStatesFollowTheRows)
{
    WindowSettings &w = window();
    EXPECT_TRUE(w.control<QAbstractButton>("Convert_FilterVignetteDither")->isChecked());
    for (const char *off : {"Convert_MetadataCopy", "Convert_MetadataRemove", "Convert_H264Bitstream",
                            "Convert_Disable_chpl", "Convert_AudioSaveSeperate", "Convert_HardburningScaler",
                            "Convert_ChaptersEncodeSelectedChapter", "Convert_FilterDelogoShow",
                            "Convert_FilterAResampleLinInterpolation", "Convert_FilterVidStabInvert",
                            "Convert_FilterVidStabRelative", "Convert_FilterVidStabVirtualTripod"})
        EXPECT_FALSE(w.control<QAbstractButton>(off)->isChecked()) << off;

    auto *offset = w.control<QLineEdit>("Convert_Audioitoffset");
    EXPECT_EQ(offset->text(), "0");
    // A sign or digit first, then up to five digits.
    offset->clear();
    QTest::keyClicks(offset, "-12345678");
    EXPECT_EQ(offset->text(), "-12345");
    offset->setText("0");
    for (const char *empty : {"VideoProbeSize", "VideoBrand", "Convert_MetadataTitle",
                              "Convert_MetadataServiceName", "Convert_FilterDelogoTop",
                              "Convert_FilterCurvesASVFile", "Convert_FramePackExternalFileDisplay"})
        EXPECT_EQ(w.control<QLineEdit>(empty)->text(), "") << empty;
    EXPECT_TRUE(w.control<QLineEdit>("Convert_FramePackExternalFileDisplay")->isReadOnly());
    EXPECT_FALSE(w.control<QLineEdit>("Convert_FilterCurvesASVFile")->isReadOnly());
    EXPECT_EQ(w.control<QLineEdit>("Convert_MetadataTitle")->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
    // The Delogo fields take any text but no tab stop.
    for (const char *name : {"Convert_FilterDelogoTop", "Convert_FilterDelogoLeft", "Convert_FilterDelogoWidth",
                             "Convert_FilterDelogoHeight"}) {
        EXPECT_EQ(w.find(name)->focusPolicy(), Qt::ClickFocus) << name;
        EXPECT_EQ(w.control<QLineEdit>(name)->validator(), nullptr) << name;
    }
    // Of the new backdrops only the frame-rate box's is enabled.
    for (const char *name : {"PopupMenuBack141122", "PopupMenuBack1415", "PopupMenuBack22",
                             "PopupMenuBack1413111", "PopupMenuBack17", "PopupMenuBack18",
                             "PopupMenuBack19", "PopupMenuBack20", "PopupMenuBack21"})
        EXPECT_FALSE(w.find(name)->isEnabled()) << name;
    EXPECT_TRUE(w.find("PopupMenuBack25")->isEnabled());

    for (const char *caption : {"Label100", "Label101", "Label102", "Label103", "Label166", "Label171"})
        EXPECT_EQ(w.control<QLabel>(caption)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft)
            << caption;
    EXPECT_EQ(w.control<QLabel>("Label153")->text(), "Chrome Threshiold");
    EXPECT_EQ(w.control<QLabel>("Label161")->text(), "Number of  sample bits for dithering");
    EXPECT_EQ(w.control<QPushButton>("PushButton7")->text(), "C");
    EXPECT_EQ(w.find("Convert_FilterVidStabShakiness")->toolTip(),
              "Set how shaky the video is and how quick the camera is. It accepts an integer in the "
              "range 1- 10, a value of 1 means little shakiness, a value of 10 means strong shakiness.");
}

TEST(SettingsRows5, SlidersTakeTheirRangesAndCentres)
{
    struct Slider { const char *name; bool centred; qint64 minimum, maximum, value; int deler; };
    const Slider sliders[] = {
        {"Convert_FilterHisteqStrength", false, 0, 100, 0, 0},
        {"Convert_FilterVignetteAngle", false, 0, 628, 0, 0},
        {"Convert_FilterUnsharpenlumamsizex", false, 3, 63, 5, 0},
        {"Convert_FilterUnsharpenLumaAmount", true, 0, 100, 25, 1},
        {"Convert_FilterUnsharpenChromaAmount", true, 0, 100, 25, 1},
        {"Convert_Filterhqdn3dchromatmp", false, 0, 20, 4, 0},
        {"Convert_FilterOwDenoiseDepth", false, 8, 16, 8, 0},
        {"Convert_FilterOwDenoiseLumaStrength", false, 0, 1000, 1, 0},
        {"Convert_FilterEQContrast", true, 0, 400, 300, 0},
        {"Convert_FilterEQBrightness", true, 0, 200, 100, 0},
        {"Convert_FilterEQSaturation", false, 0, 300, 100, 0},
        {"Convert_FilterEQGamma", false, 0, 1000, 10, 0},
        {"Convert_FilterSmartBlurLumaRadius", false, 10, 500, 100, 0},
        {"Convert_FilterSmartBlurChromaThreshold", true, 0, 600, 300, 0},
        {"Convert_FilterAResampleDitherScale", false, 1, 100, 1, 0},
        {"Convert_FilterAResampleFilterScale", false, 8, 1024, 32, 0},
        {"Convert_FilterAResampleCutoff", false, 0, 100, 97, 0},
        {"Convert_FilterRenderTimecodeOpacity", false, 0, 100, 0, 0},
        {"Convert_FilterVidStabAccuracy", false, 1, 15, 15, 0},
        {"Convert_FilterVidStabMaxshift", false, -1, 50, -1, 0},
        {"Convert_FilterVidStabMaxangle", false, -1, 360, -1, 0},
        {"Convert_FilterVidStabZoom", true, 0, 200, 100, 0},
        {"Convert_FilterVidStabZoomspeed", false, 0, 500, 25, 0},
    };
    WindowSettings &w = window();
    for (const Slider &s : sliders) {
        SCOPED_TRACE(s.name);
        auto *slider = w.control<SliderHUDBase>(s.name);
        EXPECT_EQ(qobject_cast<SliderHUDCenter *>(slider) != nullptr, s.centred);
        EXPECT_EQ(slider->Minimum(), s.minimum);
        EXPECT_EQ(slider->Maximum(), s.maximum);
        EXPECT_EQ(slider->value(), s.value);
        EXPECT_EQ(w.layoutRow(s.name)->deler, s.deler);
    }
    // Centre knobs stand where the value puts them, in the middle at the middle.
    auto *zoom = w.control<SliderHUDCenter>("Convert_FilterVidStabZoom");
    zoom->open();
    EXPECT_EQ(zoom->numberShown(), "0");
    EXPECT_FLOAT_EQ(zoom->Knobx, zoom->width() / 2.0f);
    auto *luma = w.control<SliderHUDCenter>("Convert_FilterUnsharpenLumaAmount");
    luma->open();
    EXPECT_FLOAT_EQ(luma->Knobx, luma->width() / 4.0f);
}

TEST(SettingsRows5, MetadataKeyboardOrderFollowsItsTable)
{
    WindowSettings &w = window();
    const QStringList order{
        "Convert_MetadataTitle",      "Convert_MetadataAlbum",       "Convert_MetadataAuthor",
        "Convert_MetadataComposer",   "Convert_MetadataDate",        "Convert_MetadataGenre",
        "Convert_MetadataDescription", "Convert_MetadataLanguage",   "Convert_MetadataCopyright",
        "Convert_MetadataShow",       "Convert_MetadataComment",     "Convert_MetadataTracknumber",
        "Convert_MetadataEpisodeID",  "Convert_MetadataServiceProvider", "Convert_MetadataServiceName",
        "Convert_MetadataCopy",       "Convert_MetadataRemove"};
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget *next = nextTabStop(w.find(order[i - 1]));
        ASSERT_NE(next, nullptr) << order[i - 1].toStdString();
        EXPECT_EQ(next->objectName(), order[i]) << "after " << order[i - 1].toStdString();
    }
    // Elsewhere, too, the keyboard order is the tables', not the screen's.
    EXPECT_EQ(nextTabStop(w.find("VideoProbeSize"))->objectName(), "Convert_H264Bitstream");
    EXPECT_EQ(nextTabStop(w.find("VideobrandSelector"))->objectName(), "Convert_Disable_chpl");
    EXPECT_EQ(nextTabStop(w.find("Convert_AudioSaveSeperate"))->objectName(), "Convert_Audioitoffset");
    EXPECT_EQ(nextTabStop(w.find("Convert_AudioNormalisationTreshold"))->objectName(),
              "Convert_AudioMapChannelMapping");
    EXPECT_EQ(nextTabStop(w.find("Convert_FilterVidStabCrop"))->objectName(), "Convert_FilterVidStabInvert");
    EXPECT_EQ(nextTabStop(w.find("Convert_FilterVidStabRelative"))->objectName(),
              "Convert_FilterVidStabOptZoom");
}

// Every bound event of controls 661 to 960 reaches exactly its own handler.
TEST(SettingsRows5, BoundHandlersRunForTheirOwnControlAndEvent)
{
    const QStringList methods = LayoutTest::boundMethodsOf(661, 960);
    ASSERT_EQ(methods.size(), 205);
    LayoutTest::RecordingHandlers recording(methods);
    WindowSettings w;
    LayoutTest::expectOwnHandlersRun(w, recording, 661, 960);
}

// A click on a radio button's caption: the press, which the caption's
// handler takes, then the release, to the same caption.
TEST(SettingsRows5, ACaptionClickDeliversMouseDownThenMouseUp)
{
    const QStringList methods = LayoutTest::boundMethodsOf(797, 800);
    ASSERT_EQ(methods.size(), 8);
    LayoutTest::RecordingHandlers recording(methods, true);
    WindowSettings w;
    w.PagePanel1()->setCurrentIndex(6);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.find("Label100"), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(recording.calls, QStringList({"Label100_MouseDown", "Label100_MouseUp"}));

    recording.calls.clear();
    w.PagePanel1()->setCurrentIndex(7);
    QTest::mouseClick(w.find("Label103"), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(recording.calls, QStringList({"Label103_MouseDown", "Label103_MouseUp"}));
    w.hide();
}

TEST(SettingsRows5, CaptionsAreWholeAndControlsStayOnTheirPage)
{
    WindowSettings &w = window();
    for (const LayoutRow *row : LayoutTest::rowsOf(743, 960)) {
        SCOPED_TRACE(row->name);
        const SettingsPages::Page *page = SettingsPages::page(row->page);
        EXPECT_LE(row->left + row->width, 450);
        EXPECT_LE(row->top + row->height, page->height);
        LayoutTest::expectCaptionWhole(w, *row);
    }
}
