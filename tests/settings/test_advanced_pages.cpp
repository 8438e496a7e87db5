#include "app/SliderHUD.h"
#include "settings/LayoutRow.h"
#include "settings/SettingsHandlers.h"
#include "settings/SettingsPages.h"
#include "settings/WindowSettings.h"
#include "LayoutTestHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

using namespace SettingsLayout;
using LayoutTest::itemsOf;
using LayoutTest::popup;
using LayoutTest::window;

// The option pages of the Advanced page's panel: controls 361 to 660.
namespace {

constexpr int kFirst = 361, kLast = 660;

QList<const LayoutRow *> advancedRows()
{
    return LayoutTest::rowsOf(kFirst, kLast);
}

// Every row on the panel's pages from 361 on, the last controls of 661 to 742 included.
QList<const LayoutRow *> panelRows()
{
    QList<const LayoutRow *> rows;
    for (const LayoutRow *row : LayoutTest::rowsOf(kFirst, 960))
        if (QByteArray(row->parent) == "AdvancedPanel")
            rows << row;
    return rows;
}

QRect frameOf(const LayoutRow *row)
{
    return {row->left, row->top, row->width, row->height};
}

QStringList numbered(int from, int to, const QString &format = QStringLiteral("%1"))
{
    QStringList rows;
    for (int i = from; i <= to; ++i)
        rows << format.arg(i);
    return rows;
}

void type(QWidget *field, const QString &keys)
{
    for (QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
    }
}

void backspace(QWidget *field, int times)
{
    for (int i = 0; i < times; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(field, &press);
    }
}

} // namespace

TEST(AdvancedPages, NumbersAreUsedOnceAndEveryPageHoldsItsControls)
{
    const QList<const LayoutRow *> rows = advancedRows();
    ASSERT_EQ(rows.size(), kLast - kFirst + 1);
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->n, kFirst + i);

    const int counts[18] = {14, 19, 21, 25, 16, 14, 22, 13, 21, 15, 17, 19, 25, 25, 12, 8, 5, 9};
    std::map<int, int> perPage;
    for (const LayoutRow *row : rows) {
        EXPECT_STREQ(row->parent, "AdvancedPanel") << row->name;
        ++perPage[row->page];
    }
    for (int page = 0; page < 18; ++page)
        EXPECT_EQ(perPage[page], counts[page]) << "page " << page;
    EXPECT_EQ(perPage.size(), 18u);  // nothing on page 18 or elsewhere

    // Each is built on its page of the panel, at its frame on the window.
    auto *panel = window().control<QStackedWidget>("AdvancedPanel");
    ASSERT_EQ(panel->count(), 19);
    for (const char *name : {"Convert_AdvancedDCTalgorithm", "VideoMpegTSPMTStart", "Convert_SegmentListType"}) {
        QWidget *c = window().find(name);
        const LayoutRow *row = window().layoutRow(name);
        EXPECT_EQ(c->parentWidget(), panel->widget(row->page)) << name;
        EXPECT_EQ(QRect(c->mapTo(&window(), QPoint()), c->size()), frameOf(row)) << name;
    }
}

TEST(AdvancedPages, ClassDefaultsOfThePages)
{
    for (const LayoutRow *row : panelRows()) {
        SCOPED_TRACE(row->name);
        switch (row->kind) {
        case Kind::PopupMenu:
            EXPECT_TRUE(row->flags & Disabled);
            EXPECT_STREQ(row->events, "Open");
            break;
        case Kind::CheckBox:
            EXPECT_STREQ(row->events, "Open Action");
            break;
        case Kind::myChechbox:
            EXPECT_STREQ(row->events, "Action");
            break;
        case Kind::PopupMenuAdv:
        case Kind::myPopupMenu:
            EXPECT_EQ(row->height, 20);
            EXPECT_STREQ(row->events, "Change");
            break;
        case Kind::Label:
        case Kind::HUDLine:
            EXPECT_STREQ(row->events, "");
            break;
        case Kind::SliderHUD:
            EXPECT_EQ(row->deler, 0);
            EXPECT_EQ(row->height, 19);
            break;
        case Kind::SliderHUDCenter:
            EXPECT_EQ(row->deler, 1);
            break;
        default:
            break;
        }
    }
    auto *gop = window().control<QLineEdit>("VideoGOPSize");
    EXPECT_EQ(gop->height(), 22);
    EXPECT_EQ(gop->text(), "");
    EXPECT_EQ(window().control<QLineEdit>("VideoMpegTSPMTStart")->text(), "-");
    EXPECT_EQ(window().control<QComboBox>("Convert_GIFLoopDelay")->currentText(), "No delay");
}

TEST(AdvancedPages, GoldenRowLists)
{
    QStringList slices{"Disable"};
    slices << numbered(1, 15, "%1 slices");
    for (int i = 1; i <= 15; ++i)
        slices[i] = QStringLiteral("%1 slices").arg(2 * i);
    EXPECT_EQ(itemsOf(popup("Convert_AdvancedThreadSlides")), slices);

    QStringList bframes{"Default", "Auto Depending on the Encoder", "No B-Frames", "1 Frame"};
    bframes << numbered(2, 16, "%1 Frames");
    EXPECT_EQ(itemsOf(popup("VideoBFrames")), bframes);

    QStringList refs{"Default", "None"};
    refs << numbered(1, 15);
    EXPECT_EQ(itemsOf(popup("VideoRefs")), refs);
    EXPECT_EQ(itemsOf(popup("VideoMBD")), (QStringList{"Simple", "Fewest Bits", "Rate Distortion"}));
    EXPECT_EQ(itemsOf(popup("VideoStrategy")), (QStringList{"Disabled", "Very fast", "Fast", "Slow"}));

    const QStringList deblock = numbered(-6, 6);
    for (const char *name : {"Videox264DeblockAlpha", "Videox264DeblockBeta"}) {
        EXPECT_EQ(itemsOf(popup(name)), deblock) << name;
        EXPECT_EQ(popup(name)->currentIndex(), 6) << name;
        EXPECT_EQ(popup(name)->currentText(), "0") << name;
    }
    EXPECT_EQ(itemsOf(popup("VideoX265maxref")), numbered(1, 16));
    EXPECT_EQ(itemsOf(popup("Videox264Preset")), itemsOf(popup("Videox265Preset")));
    EXPECT_EQ(popup("Videox264Partitions")->count(), 11);
    EXPECT_EQ(popup("Videox264Partitions")->itemText(10), "None");

    EXPECT_EQ(itemsOf(popup("Convert_AudioAACEncoder")),
              (QStringList{"Apple CoreAudio AAC encoder (Very Fast)", "FFmpeg build-in AAC encoder",
                           "LibFaac", "LibVo-AACenc", "Libfdk_AAC (AAC HE)"}));

    // Same texts, different capitals: each popup keeps its own.
    EXPECT_EQ(popup("VideoCMP")->itemText(1), "Squared errors");
    EXPECT_EQ(popup("VideoPreCMP")->itemText(1), "Squared Errors");
    EXPECT_EQ(popup("VideoPreCMP")->itemText(7), "Absolute vertical diff.");
    EXPECT_EQ(itemsOf(popup("VideoCMP")), itemsOf(popup("VideoSubCMP")));
    EXPECT_EQ(popup("Convert_AdvancedScalerDither")->itemText(1), "Bayer Dither ");
    EXPECT_EQ(popup("VideoProresBitsMacro")->itemText(11), "1028");

    struct Colour { const char *name; int rows; int row; const char *text; };
    const Colour colours[] = {
        {"VideoColorPrimaries", 9, 8, "SMPTE428-1"},
        {"VideoColorTransfert", 16, 15, "SMPTE ST 428-1"},
        {"VideoColorSpace", 10, 2, "BT.709"},
        {"VideoColorRange", 3, 2, "JPEG (0-255)"},
    };
    for (const Colour &c : colours) {
        EXPECT_EQ(popup(c.name)->count(), c.rows) << c.name;
        EXPECT_EQ(popup(c.name)->itemText(0), "Default") << c.name;
        EXPECT_EQ(popup(c.name)->itemText(c.row), c.text) << c.name;
        EXPECT_EQ(popup(c.name)->currentIndex(), 0) << c.name;
    }
    EXPECT_EQ(itemsOf(popup("Convert_SegmentListType")), (QStringList{"Flat", "CSV", "FFconcat", "M3U8"}));
    EXPECT_EQ(itemsOf(popup("VideoVP8Errorresilience2")), (QStringList{"Default", "Partitions"}));
    EXPECT_EQ(popup("VideoVP8ARNR")->itemText(0), "None");
    EXPECT_EQ(popup("Convert_SegmentTime")->count(), 12);
    EXPECT_TRUE(popup("Convert_SegmentTime")->isEditable());

    EXPECT_EQ(itemsOf(popup("Videox265Level")),
              (QStringList{"Disable", "1", "2", "2.1", "3", "3.1", "4", "4.1", "5", "5.1", "5.2", "6",
                           "6.1", "6.2", "8.5"}));
    const QStringList profiles = itemsOf(popup("Videox265Profile"));
    ASSERT_EQ(profiles.size(), 19);
    EXPECT_EQ(profiles.mid(0, 4), (QStringList{"Disable", "Main", "Main-Intra", "Mainstillpicture"}));
    EXPECT_EQ(profiles[7], "Main10");
    EXPECT_EQ(profiles[13], "Main12");
    EXPECT_EQ(profiles[18], "Main444-12-Intra");
    EXPECT_EQ(popup("Videox265badapt")->itemText(2), "Full (Trellis) ");
    // A stored list that ends in a carriage return keeps its empty last row.
    EXPECT_EQ(popup("VideoX265Interlaced")->count(), 4);
    EXPECT_EQ(popup("VideoX265Interlaced")->itemText(3), "");
    EXPECT_EQ(popup("VideoX265RDO")->count(), 6);
    EXPECT_EQ(popup("VideoX265RDO")->itemText(5), "");
    for (const char *name : {"Videox265DeblocktC", "Videox265DeblockBeta"}) {
        EXPECT_EQ(itemsOf(popup(name)), deblock) << name;
        EXPECT_EQ(popup(name)->currentText(), "0") << name;
    }
    EXPECT_EQ(itemsOf(popup("Convert_AdvancedGOPAutoMultiplier")), (QStringList{"x1", "x2", "x10"}));
    EXPECT_EQ(popup("Convert_AdvancedGOPAutoMultiplier")->currentIndex(), 1);
    EXPECT_EQ(itemsOf(popup("VideoMBcmp")), itemsOf(popup("VideoILDCTcmp")));
    EXPECT_EQ(popup("VideoMBcmp")->count(), 12);
    EXPECT_EQ(popup("VideoMBcmp")->itemText(3), "DCT transformed diff.");
    QStringList quality{"Default"};
    quality << numbered(1, 11);
    EXPECT_EQ(itemsOf(popup("VideoMotionQuality")), quality);
    EXPECT_EQ(itemsOf(popup("VideoDirectPrediction")), (QStringList{"None", "Spatial", "Temporal", "Auto"}));
    for (const char *name : {"VideoFFVCoder", "VideoFFVContext", "VideoFFVVersion", "VideoX265aqmode",
                             "VideoX265MaxTUSize", "VideoX265LimitRefs", "VideoX265rdpenalty",
                             "Videox265RDOQLevel", "Videox264PyramidBframes", "VideoMotionQuality"})
        EXPECT_EQ(popup(name)->currentIndex(), 0) << name;
    EXPECT_EQ(popup("VideoFFVCoder")->currentText(), "Golomb-Rice");
    EXPECT_EQ(itemsOf(popup("Convert_SegmentTimes")), QStringList{"1,2,3,5,8,13,21"});
    EXPECT_EQ(popup("Convert_SegmentTimes")->currentText(), "1,2,3,5,8,13,21");
    EXPECT_EQ(window().find("Convert_AudioAACCutoff")->property("text").toString().back(), u' ');
    EXPECT_EQ(window().find("VideoX265CUTree")->property("text").toString(),
              QString::fromUtf8("Disable the use of lookahead\u2019s lowres motion vector fields"));
    EXPECT_EQ(window().control<QLineEdit>("VideoTimeScale")->text(), "");
    EXPECT_FALSE(window().find("PopupMenuBack14142")->isEnabled());

    // Help tags: carriage returns become line breaks, blanks stay.
    EXPECT_EQ(window().find("Convert_AdvancedILDCT")->toolTip(),
              "FFmpeg command: -ildct\n\nUse when encoding Interlaced footage to ensure that FFMPEG "
              "doesn't field merge your DCT. Only affects Interlaced footage.  ");
    EXPECT_EQ(window().find("VideoX265pmode")->toolTip().left(21), QString::fromUtf8("x265 option : \u2014pmode\n"));
    EXPECT_TRUE(window().find("VideoKeyintMin")->toolTip().startsWith("FFmpeg command: -keyint_min        Sets"));
    // Option lines keep their dashes and the blanks before the text on their line.
    EXPECT_TRUE(window().find("VideoX265EMRange")->toolTip().startsWith("x265 option: --merange    The"));
    EXPECT_TRUE(window().find("Videox264DeadzoneInter")->toolTip().startsWith(
        QStringLiteral("x264 option: --deadzone-inter") + QString(26, u' ') + u'T'));
    EXPECT_TRUE(window().find("Convert_Advancedchromaoffset")->toolTip().startsWith(
        QStringLiteral("x264 option:--chroma-qp-offset") + QString(23, u' ') + u'T'));
    EXPECT_TRUE(window().find("VideoX265Interlaced")->toolTip().startsWith(
        QString::fromUtf8("x265 option: \u2014interlace\nHEVC encodes interlaced content as fields.")));
    EXPECT_EQ(window().find("Videox265DeblocktC")->toolTip(), window().find("Videox265DeblockBeta")->toolTip());
    EXPECT_TRUE(window().find("VideoMotionQuality")->toolTip().startsWith("  FFmpeg command: -subq\n\n"));
    EXPECT_TRUE(window().find("VideoMotionQuality")->toolTip().endsWith("  "));
    EXPECT_FALSE(window().find("VideoKeyintMin")->toolTip().contains('\n'));
}

TEST(AdvancedPages, SlidersTakeTheirRangesAndShowTheirNumber)
{
    struct Case { const char *name; qint64 minimum, maximum, value; };
    const Case cases[] = {
        {"Convert_AdvancedQmin", 0, 69, 3},       {"Convert_AdvancedQmax", 0, 69, 52},
        {"Convert_AdvancedKeepQuantizerBetween", 0, 100, 50}, {"VideoKeyintMin", 0, 250, 0},
        {"VideoSCThresholdSlider", -1, 500, 0},   {"Videox264AQStrengthSlider", 0, 300, 100},
        {"VideoVP8maxintrarate", -1, 99, -1},     {"VideoVP8SpeedSlider", 0, 32, 19},
        {"VideoVP8LagFramesSlider", 0, 25, 16},   {"VideoMERange", 0, 64, 0},
        {"VideoX265EMRange", 0, 100, 0},          {"VideoX265NRIntra", 0, 2000, 0},
        {"VideoX265PSYRD", 0, 500, 200},          {"VideoX265AQStrength", 0, 300, 100},
        {"Videox264DeadzoneInter", 0, 32, 0},     {"Videox264DeadzoneIntra", 0, 32, 0},
        {"Convert_Advancedchromaoffset", 0, 24, 12}, {"VideoPsyStrength", 0, 100, 0},
    };
    for (const Case &c : cases) {
        auto *s = window().control<SliderHUDBase>(c.name);
        EXPECT_EQ(s->Minimum(), c.minimum) << c.name;
        EXPECT_EQ(s->Maximum(), c.maximum) << c.name;
        EXPECT_EQ(s->value(), c.value) << c.name;
    }
    // The chroma offset counts from its middle: 0 at 12, -12 and 12 at the ends.
    auto *chroma = window().control<SliderHUDCenter>("Convert_Advancedchromaoffset");
    EXPECT_EQ(chroma->numberShown(), "0");
    chroma->setValue(0);
    EXPECT_EQ(chroma->numberShown(), "-12");
    chroma->setValue(24);
    EXPECT_EQ(chroma->numberShown(), "12");
    chroma->setValue(12);

    // The speed slider counts from its middle: 3 at 19.
    auto *speed = window().control<SliderHUDCenter>("VideoVP8SpeedSlider");
    EXPECT_EQ(speed->displayDeler, 1);
    EXPECT_EQ(speed->numberShown(), "3");
}

TEST(AdvancedPages, FirstRowsFollowTheLanguageLoadedAtCreation)
{
    const auto translated = LayoutTest::windowInLanguage(
        "Translations.Option_Default\tStandaard\nTranslations.Option_None\tGeen\n"
        "Translations.Option_Disable\tUit\nTranslations.Option_Disabled\tUitgeschakeld\n"
        "Translations.Option_VideoMBD_Simple\tEenvoudig\nTranslations.Option_VideoMBD_Few\tMinste bits\n"
        "Translations.Option_VideoMBD_Rate\tVervorming\n");
    ASSERT_TRUE(translated);

    struct Case { const char *name; QStringList first; QString next; };
    const Case cases[] = {
        {"Convert_AdvancedThreadSlides", {"Uit"}, "2 slices"},
        {"VideoVisMotionVectors", {"Geen"}, "P-Frames Forward Predicted"},
        {"VideoPredictionMethode", {"Geen"}, "Left"},
        {"VideoBFrames", {"Standaard"}, "Auto Depending on the Encoder"},
        {"VideoStrategy", {"Uitgeschakeld"}, "Very fast"},
        {"VideoRefs", {"Standaard", "Geen"}, "1"},
        {"VideoMBD", {"Eenvoudig", "Minste bits", "Vervorming"}, ""},
        {"Videox264WeightedP", {"Standaard"}, "None"},
        {"Videox264Partitions", {"Standaard"}, "partp4x4"},
        {"VideoVP8Quality", {"Standaard"}, "Best"},
        {"VideoVP8Profile", {"Standaard"}, "1"},
        {"VideoVP8DeadLine", {"Standaard"}, "Best"},
        {"VideoVP8ARNR", {"Geen"}, "Backward Blur"},
        {"VideoVP8Errorresilience2", {"Standaard"}, "Partitions"},
        {"VideoColorPrimaries", {"Standaard"}, "BT.709"},
        {"VideoColorTransfert", {"Standaard"}, "BT.709"},
        {"VideoColorSpace", {"Standaard"}, "RGB"},
        {"VideoColorRange", {"Standaard"}, "MPEG (16-235)"},
        {"VideoDirectPrediction", {"Geen"}, "Spatial"},
        {"VideoMotionQuality", {"Standaard"}, "1"},
    };
    for (const Case &c : cases) {
        auto *p = translated->control<QComboBox>(c.name);
        const QStringList rows = itemsOf(p);
        EXPECT_EQ(rows.mid(0, c.first.size()), c.first) << c.name;
        EXPECT_EQ(rows.value(c.first.size()), c.next) << c.name;
        EXPECT_EQ(p->currentIndex(), 0) << c.name;
    }
    // Design rows that happen to read "Disable" or "None" stay as they are.
    EXPECT_EQ(translated->control<QComboBox>("Videox264Profile")->itemText(0), "Disable");
    EXPECT_EQ(translated->control<QComboBox>("VideoDecodeHardwareAcceleration")->itemText(0), "None");
}

TEST(AdvancedPages, FieldsLieOnTheirBackdrops)
{
    struct Pair { const char *field, *backdrop; };
    const Pair pairs[] = {
        {"VideoGOPSize", "PopupMenuBack1413"},
        {"VideoRCLookAhead", "PopupMenuBack14131"},
        {"VideoTimeCodeStart", "PopupMenuBack141311"},
        {"VideoProresVendor", "PopupMenuBack1414"},
        {"VideoMpegTSPMTStart", "PopupMenuBack14141"},
        {"VideoMpegTSStart_pid", "PopupMenuBack141411"},
        {"VideoMpegTSPayloadSize", "PopupMenuBack1414111"},
        {"VideoMpegTSResendHeaders", "PopupMenuBack14141111"},
        {"Videompegtsmuxrate", "PopupMenuBack141411111"},
        {"Convert_SegmentTime", "PopupMenuBack28"},
        {"Convert_GIFLoopDelay", "PopupMenuBack24"},
        {"VideoTimeScale", "PopupMenuBack14142"},
        {"Convert_SegmentTimes", "PopupMenuBack29"},
    };
    EXPECT_EQ(window().layoutRow("PopupMenuBack24")->n, 352);
    for (const Pair &p : pairs) {
        SCOPED_TRACE(p.field);
        const LayoutRow *field = window().layoutRow(p.field);
        const LayoutRow *back = window().layoutRow(p.backdrop);
        ASSERT_NE(field, nullptr);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->kind, Kind::PopupMenu);
        EXPECT_EQ(back->page, field->page);
        EXPECT_LT(back->n, field->n);
        EXPECT_TRUE(frameOf(back).contains(frameOf(field).center()));
        EXPECT_LE(std::abs(field->left - back->left), 4);
        EXPECT_LE(std::abs(field->top - back->top), 4);
        QWidget *f = window().find(p.field);
        QWidget *b = window().find(p.backdrop);
        // Later siblings paint on top.
        EXPECT_GT(f->parentWidget()->children().indexOf(f), b->parentWidget()->children().indexOf(b));
    }
}

TEST(AdvancedPages, MaskedFieldsTakeDigitsAndThePlaceholders)
{
    WindowSettings w;
    auto *gop = w.control<QLineEdit>("VideoGOPSize");
    type(gop, "123456");
    EXPECT_EQ(gop->text(), "1234");
    backspace(gop, 4);
    EXPECT_EQ(gop->text(), "");
    type(gop, "x7");
    EXPECT_EQ(gop->text(), "7");

    // "Auto" set by the page shows and can be erased key by key.
    gop->setText("Auto");
    EXPECT_EQ(gop->text(), "Auto");
    EXPECT_TRUE(gop->hasAcceptableInput());
    backspace(gop, 1);
    EXPECT_EQ(gop->text(), "Aut");
    backspace(gop, 3);
    EXPECT_EQ(gop->text(), "");
    type(gop, "Auto");  // the word is taken as typed too, nothing else
    EXPECT_EQ(gop->text(), "Auto");
    gop->clear();
    type(gop, "Ax");
    EXPECT_EQ(gop->text(), "A");

    auto *lookAhead = w.control<QLineEdit>("VideoRCLookAhead");
    type(lookAhead, "1234567");
    EXPECT_EQ(lookAhead->text(), "12345");

    auto *pmt = w.control<QLineEdit>("VideoMpegTSPMTStart");
    EXPECT_EQ(pmt->text(), "-");
    EXPECT_TRUE(pmt->hasAcceptableInput());
    pmt->end(false);
    backspace(pmt, 1);
    EXPECT_EQ(pmt->text(), "");
    type(pmt, "7936");
    EXPECT_EQ(pmt->text(), "7936");
    type(pmt, "-");
    EXPECT_EQ(pmt->text(), "7936");
    auto *payload = w.control<QLineEdit>("VideoMpegTSPayloadSize");
    payload->clear();
    type(payload, "123456789012");
    EXPECT_EQ(payload->text(), "1234567890");

    // Free text where no mask is set.
    auto *vendor = w.control<QLineEdit>("VideoProresVendor");
    type(vendor, "ap10 x");
    EXPECT_EQ(vendor->text(), "ap10 x");
}

TEST(AdvancedPages, CodeSetValuesRunExactlyTheirHandler)
{
    SettingsHandlers::Registry &reg = SettingsHandlers::registry();
    QStringList calls;
    std::map<QString, std::optional<SettingsHandlers::Handler>> saved;
    QStringList methods;
    for (const LayoutRow *row : advancedRows())
        for (const QString &event : QString::fromLatin1(row->events).split(u' ', Qt::SkipEmptyParts))
            methods << QString::fromUtf8(row->name) + u'_' + event;
    for (const QString &m : methods) {
        const SettingsHandlers::Handler *h = reg.find(m);
        saved[m] = h ? std::optional(*h) : std::nullopt;
        reg.add(m, [&calls, m](WindowSettings &, QWidget *, SettingsHandlers::EventArgs &) {
            calls << m;
            return false;
        });
    }
    struct Restore {
        std::map<QString, std::optional<SettingsHandlers::Handler>> &saved;
        ~Restore()
        {
            for (auto &[m, h] : saved)
                h ? SettingsHandlers::registry().add(m, *h) : SettingsHandlers::registry().remove(m);
        }
    } restore{saved};

    WindowSettings w;
    // Every method of these rows is bound, in creation order.
    QStringList bound;
    for (const QString &m : w.boundMethods())
        if (methods.contains(m))
            bound << m;
    EXPECT_EQ(bound, methods);

    // Each Open ran once, at creation, and nothing else did.
    QStringList opens;
    for (const QString &m : methods)
        if (m.endsWith("_Open"))
            opens << m;
    QStringList openCalls = calls;
    std::sort(openCalls.begin(), openCalls.end());
    std::sort(opens.begin(), opens.end());
    EXPECT_EQ(openCalls, opens);
    EXPECT_GT(opens.size(), 40);

    int lostFocus = 0;
    for (const LayoutRow *row : advancedRows()) {
        const QString name = QString::fromUtf8(row->name);
        SCOPED_TRACE(name.toStdString());
        QWidget *c = w.find(name);
        calls.clear();
        QString expected;
        switch (row->kind) {
        case Kind::PopupMenuAdv:
        case Kind::myPopupMenu: {
            auto *p = static_cast<QComboBox *>(c);
            p->setCurrentIndex(p->currentIndex() == p->count() - 1 ? 0 : p->count() - 1);
            expected = name + "_Change";
            break;
        }
        case Kind::ComboBox:
            static_cast<QComboBox *>(c)->setCurrentIndex(2);
            expected = name + "_Change";
            break;
        case Kind::CheckBox:
        case Kind::myChechbox: {
            auto *box = static_cast<QAbstractButton *>(c);
            box->setChecked(!box->isChecked());
            expected = name + "_Action";
            break;
        }
        case Kind::TextField:
            static_cast<QLineEdit *>(c)->setText("12");
            expected = name + "_TextChange";
            break;
        case Kind::SliderHUD:
        case Kind::SliderHUDCenter:
            static_cast<SliderHUDBase *>(c)->setValue(row->value);  // raised even when unchanged
            expected = name + "_valueChanged";
            break;
        default:
            break;
        }
        EXPECT_EQ(calls, expected.isEmpty() ? QStringList() : QStringList{expected});

        if (row->kind == Kind::TextField) {
            calls.clear();
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(c, &out);
            const bool binds = QByteArray(row->events).contains("LostFocus");
            EXPECT_EQ(calls, binds ? QStringList{name + "_LostFocus"} : QStringList());
            lostFocus += binds;
        }
    }
    EXPECT_EQ(lostFocus, 7);  // the GOP size and look-ahead fields and the five MPEGTS numbers
}

TEST(AdvancedPages, EveryPageFitsItsWindowAndCaptionsEndBeforeTheirControls)
{
    std::map<int, int> heights;
    for (const SettingsPages::AdvancedPage &p : SettingsPages::advancedPages())
        heights[p.page] = p.height;
    const QList<const LayoutRow *> rows = panelRows();
    for (const LayoutRow *row : rows) {
        SCOPED_TRACE(row->name);
        const QRect frame = frameOf(row);
        EXPECT_GE(frame.left(), 0);
        EXPECT_LE(frame.left() + frame.width(), 450);
        EXPECT_GE(frame.top(), 40);  // below the page selector
        EXPECT_LE(frame.top() + frame.height(), heights[row->page]);
        if (row->kind != Kind::Label)
            continue;
        // A caption ends before any control that starts to its right on its line.
        for (const LayoutRow *other : rows) {
            if (other == row || other->page != row->page || other->kind == Kind::Label ||
                other->left <= row->left)
                continue;
            const QRect o = frameOf(other);
            if (o.top() < frame.bottom() && frame.top() < o.bottom()) {
                EXPECT_LE(frame.left() + frame.width(), o.left()) << "before " << other->name;
            }
        }
    }
}

// Shows every page at its window height; with MORVANE_SCREENSHOT_DIR set the
// pictures are kept.
TEST(AdvancedPages, PagesRenderAtTheirHeights)
{
    WindowSettings w;
    w.control<QLineEdit>("VideoGOPSize")->setText("Auto");
    w.control<QLineEdit>("VideoRCLookAhead")->setText("40");
    w.control<QLineEdit>("VideoTimeCodeStart")->setText("09:57:00:00");
    w.control<QLineEdit>("VideoProresVendor")->setText("-");
    auto *panel = w.control<QStackedWidget>("AdvancedPanel");
    w.PagePanel1()->setCurrentIndex(2);
    const QString keep = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    for (const SettingsPages::AdvancedPage &p : SettingsPages::advancedPages()) {
        panel->setCurrentIndex(p.page);
        w.ResizeWindow(SettingsPages::kWindowWidth, p.height);
        w.show();
        QApplication::processEvents();
        LayoutTest::waitForSize(w, QSize(450, p.height));
        const QImage img = w.grab().toImage();
        ASSERT_EQ(img.size(), QSize(450, p.height));
        int bright = 0;
        for (int y = 40; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                bright += qGray(img.pixel(x, y)) > 160;
        EXPECT_GT(bright, 200) << "page " << p.page;
        if (!keep.isEmpty())
            img.save(QDir(keep).filePath(QStringLiteral("advanced%1.png").arg(p.page, 2, 10, QChar(u'0'))));
    }
    w.hide();

    // Captions are drawn whole within their frames.
    for (const LayoutRow *row : panelRows())
        LayoutTest::expectCaptionWhole(w, *row);
}
