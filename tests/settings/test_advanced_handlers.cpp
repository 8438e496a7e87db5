#include "ControlActions.h"
#include "LayoutTestHelpers.h"
#include "TestMedia.h"
#include "intake/ProbeText.h"
#include "command/EncodeFunctions.h"
#include "model/AdvancedDefaults.h"
#include "platform/FolderItem.h"
#include "settings/ChannelMapSlots.h"
#include "app/SliderHUD.h"
#include "model/Properties.h"
#include "model/Records.h"
#include "model/batchObject.h"
#include "platform/FlagScope.h"
#include "settings/LayoutRow.h"
#include "settings/PageHandlers.h"
#include "settings/SettingsHandlers.h"
#include "settings/SettingsPages.h"
#include "settings/ValueBindings.h"
#include "settings/WindowSettings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QProcess>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using ValueBindings::Binding;
using ValueBindings::Conversion;
using ValueBindings::Record;

namespace {

const SettingsLayout::LayoutRow *layoutRowOf(const QString &name)
{
    for (const SettingsLayout::LayoutRow *row : LayoutTest::rowsOf())
        if (QString::fromUtf8(row->name) == name)
            return row;
    return nullptr;
}

// One item with a video and an advanced record, selected, on a real window.
class AdvancedHandlers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        win = std::make_unique<WindowSettings>();
        item = std::make_shared<batchObject>();
        item->EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
        item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
        Properties::batchList = {item};
        Properties::selectedBatch = 0;
        Properties::dontChange = false;
    }
    void TearDown() override
    {
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::dontChange = false;
    }

    AdvancedObject &advanced() { return *item->EncodeAdvancedObject.first(); }
    template <class T> T *control(const char *name) { return win->control<T>(QString::fromLatin1(name)); }
    QVariant field(const char *name)
    {
        return fieldValue(advanced(), *findField<AdvancedObject>(QString::fromLatin1(name)));
    }
    SliderHUDBase *slider(const char *name) { return control<SliderHUDBase>(name); }

    std::unique_ptr<WindowSettings> win;
    std::shared_ptr<batchObject> item;
};

bool isAdvanced(const Binding &b)
{
    return b.record == Record::Advanced;
}

TEST_F(AdvancedHandlers, EveryBindingNamesARealFieldAndAControlThatRaisesItsEvent)
{
    using K = SettingsLayout::Kind;
    int rows = 0;
    for (const Binding &b : ValueBindings::advancedPageBindings()) {
        ++rows;
        ASSERT_TRUE(isAdvanced(b));
        const QString control = QString::fromLatin1(b.control);
        const auto *def = findField<AdvancedObject>(QString::fromLatin1(b.field));
        ASSERT_TRUE(def) << b.field;
        EXPECT_STREQ(def->name, b.field);
        EXPECT_EQ(ValueBindings::find(control), &b) << b.control << ": one row per control";
        const SettingsLayout::LayoutRow *row = layoutRowOf(control);
        ASSERT_TRUE(row) << b.control;
        EXPECT_STREQ(row->parent, "AdvancedPanel") << b.control;
        EXPECT_TRUE(QString::fromLatin1(row->events).split(u' ').contains(QLatin1String(b.event)))
            << b.control << " " << b.event;
        const bool slider = row->kind == K::SliderHUD || row->kind == K::SliderHUDCenter;
        switch (b.conversion) {
        case Conversion::Value:
        case Conversion::Hundredths: EXPECT_EQ(row->kind, K::SliderHUD) << b.control; break;
        case Conversion::ValueLess12:
        case Conversion::ValueLess16: EXPECT_EQ(row->kind, K::SliderHUDCenter) << b.control; break;
        case Conversion::RowIndex:
        case Conversion::RowText:
            EXPECT_TRUE(row->kind == K::PopupMenuAdv || row->kind == K::myPopupMenu) << b.control;
            break;
        case Conversion::Checked:
            EXPECT_TRUE(row->kind == K::CheckBox || row->kind == K::myChechbox) << b.control;
            break;
        case Conversion::Text: EXPECT_TRUE(row->kind == K::TextField || row->kind == K::ComboBox) << b.control; break;
        default: ADD_FAILURE() << b.control << ": a conversion these pages do not use";
        }
        EXPECT_TRUE((b.divisor == 0 && b.offAt == ValueBindings::kNoOff) || slider) << b.control;
    }
    EXPECT_GT(rows, 230);

    // Every value event of the panel's controls has its handler.
    const SettingsHandlers::Registry &reg = SettingsHandlers::registry();
    for (const SettingsLayout::LayoutRow *row : LayoutTest::rowsOf())
        if (QByteArray(row->parent) == "AdvancedPanel") {
            for (const QString &event : QString::fromLatin1(row->events).split(u' ', Qt::SkipEmptyParts)) {
                EXPECT_TRUE(reg.contains(QString::fromUtf8(row->name) + u'_' + event))
                    << row->name << "_" << event.toStdString();
            }
        }
    EXPECT_TRUE(reg.contains(QStringLiteral("AdvancedPageSelector_Change")));
}

// (control, what the user does) -> (field, stored value, the slider's caption)
TEST_F(AdvancedHandlers, EachControlStoresItsFieldInItsForm)
{
    struct Case {
        const char *control;
        std::function<void(QWidget *)> act;
        const char *field;
        QVariant stored;
        const char *caption = nullptr;  // "OFF" or the number shown
    };
    using namespace ControlActions;
    const Case cases[] = {
        // General Options
        {"Convert_AdvancedCoderType", row(3), "EncodeOption_CoderType", qint64(3)},
        {"Convert_AdvancedCoderType", row(5), "EncodeOption_CoderType", qint64(5)},
        {"Convert_AdvancedThreadSlides", row(4), "EncodeOption_ThreadSlides", QString("8 slices")},
        {"Convert_AdvancedThreadSlides", row(0), "EncodeOption_ThreadSlides", QString("Disable")},
        {"Convert_AdvancedScalerDither", row(1), "EncodeOption_ScalerDither", qint64(1)},
        {"Convert_AdvancedILDCT", check(true), "EncodeOption_ILDCT", true},
        {"Convert_AdvancedILDCT", check(false), "EncodeOption_ILDCT", false},
        {"Convert_AdvancedPsyTrellis", at(1), "EncodeOption_PsyTrellis", 0.01, "0.01"},
        {"Convert_AdvancedPsyTrellis", at(100), "EncodeOption_PsyTrellis", 1.0, "1"},
        {"Convert_AdvancedPsyTrellis", at(0), "EncodeOption_PsyTrellis", 0.0, "OFF"},
        {"VideoPsyStrength", at(35), "EncodeOption_PsyStrength", qint64(35), "0.35"},
        {"VideoPsyStrength", at(0), "EncodeOption_PsyStrength", qint64(0), "0"},
        // Quantizer Options
        {"Convert_AdvancedKeepQuantizerBetween", at(29), "EncodeOption_KeepQuantizerBetween", 0.29, "0.29"},
        {"Convert_AdvancedQBlur", at(0), "EncodeOption_QBlur", 0.0, "0"},
        {"Convert_AdvancedQConstant", at(0), "EncodeOption_QConstant", qint64(0), "OFF"},
        {"Convert_AdvancedQConstant", at(1), "EncodeOption_QConstant", qint64(1), "1"},
        {"Convert_AdvancedQDiff", at(40), "EncodeOption_QDiff", 40.0, "40"},
        {"Convert_AdvancedIntraDCprecision", at(16), "EncodeOption_IntraDCprecision", qint64(16), "16"},
        {"Convert_AdvancedNAQ", check(true), "EncodeOption_NAQ", true},
        // MPEG, GOP, motion, generic
        {"Convert_AdvancedLightMotionBlur", check(true), "EncodeOption_LightMotionBlur", true},
        {"Convert_AdvancedSeqDispExt", row(2), "EncodeOption_MPEG2SeqDispExt", qint64(2)},
        {"VideoGOPSize", text("250"), "EncodeOption_GOPSize", QString("250")},
        {"VideoKeyintMin", at(25), "EncodeOption_KeyintMin", qint64(25)},
        {"VideoTimeCodeStart", text("01:00:00:00"), "EncodeOption_TimeCodeStart", QString("01:00:00:00")},
        {"VideoSCThresholdSlider", at(-1), "EncodeOption_SCThreshold", qint64(-1), "OFF"},
        {"VideoSCThresholdSlider", at(0), "EncodeOption_SCThreshold", qint64(0), "0"},
        {"VideoPIQFactor", at(71), "EncodeOption_PIQFactor", qint64(71), "0.71"},
        {"VideoMERange", at(16), "EncodeOption_MERange", qint64(16)},
        // x264, x265
        {"Videox264Level", row(2), "EncodeOption_264Level", QVariant()},
        {"Videox264AQStrengthSlider", at(150), "EncodeOption_264AQStrength", qint64(150), "1.5"},
        {"Convert_Advancedchromaoffset", at(0), "EncodeOption_Chromaoffset", qint64(-12)},
        {"Convert_Advancedchromaoffset", at(24), "EncodeOption_Chromaoffset", qint64(12)},
        {"Videox264ForceBluray", check(true), "EncodeOption_264ForceBluray", true},
        {"VideoX265PSYRD", at(250), "EncodeOption_265psyrd", qint64(250), "2.5"},
        {"VideoX265NRIntra", at(2000), "EncodeOption_265NRIntra", qint64(2000)},
        // WebM, MPEG-TS, GIF, segments
        {"VideoVP8SpeedSlider", at(0), "EncodeOption_VP8Speed", qint64(-16)},
        {"VideoVP8SpeedSlider", at(19), "EncodeOption_VP8Speed", qint64(3)},
        {"VideoVP8maxintrarate", at(-1), "EncodeOption_VP8maxintrarate", qint64(-1)},
        {"VideoMpegTSPMTStart", text("4096"), "EncodeOption_MpegTSPMTStart", QString("4096")},
        {"Convert_GIFLoops", text("3"), "EncodeOption_GIFLoops", QString("3")},
        {"Convert_SegmentTime", text("10"), "EncodeOption_SegmentTime", QString("10")},
        {"Convert_SegmentListType", row(1), "EncodeOption_SegmentListFileFormat", qint64(1)},
        {"VideoColorRange", row(2), "EncodeOption_ColorRange", qint64(2)},
    };
    for (const Case &c : cases) {
        QWidget *w = control<QWidget>(c.control);
        if (!c.stored.isValid()) {  // a row text: whatever the row reads
            c.act(w);
            EXPECT_EQ(field(c.field), qobject_cast<QComboBox *>(w)->currentText()) << c.control;
            continue;
        }
        c.act(w);
        EXPECT_EQ(field(c.field), c.stored) << c.control << " -> " << c.field;
        if (c.caption) {
            auto *s = qobject_cast<SliderHUDBase *>(w);
            if (QByteArray(c.caption) == "OFF")
                EXPECT_EQ(s->SliderName(), "OFF") << c.control;
            else {
                EXPECT_EQ(s->SliderName(), "") << c.control;
                EXPECT_EQ(s->numberShown(), c.caption) << c.control;
            }
        }
    }
}

TEST_F(AdvancedHandlers, GuardOpeningAndNoSelectionStoreNothing)
{
    const AdvancedObject before = advanced();
    auto changed = [&] {
        for (const auto &f : AdvancedObject::fields())
            if (fieldValue(advanced(), f) != fieldValue(before, f))
                return QString::fromLatin1(f.name);
        return QString();
    };
    {
        const FlagScope guard(Properties::dontChange);
        control<QComboBox>("Convert_AdvancedCoderType")->setCurrentIndex(4);
        auto *constant = slider("Convert_AdvancedQConstant");
        constant->setValue(5);
        constant->setValue(0);
        EXPECT_EQ(constant->SliderName(), "OFF");  // the caption step runs whatever the guard
        auto *blur = qobject_cast<SliderHUD *>(slider("Convert_AdvancedQBlur"));
        blur->DisplayDeler = 1;
        blur->setValue(50);
        EXPECT_EQ(blur->DisplayDeler, 100);
        control<QLineEdit>("VideoGOPSize")->setText("12");
        // Loaded out of order, the quantizer pair is shown as stored.
        slider("Convert_AdvancedQmin")->setValue(60);
        slider("Convert_AdvancedQmax")->setValue(10);
        EXPECT_EQ(slider("Convert_AdvancedQmin")->value(), 60);
        EXPECT_EQ(slider("Convert_AdvancedQmax")->value(), 10);
    }
    EXPECT_EQ(changed(), "");

    // A window's opening events store nothing: AQ strength 100, VP8 speed 19
    // and PSY-RD 200 would otherwise overwrite the item.
    WindowSettings fresh;
    for (const char *name : {"Videox264AQStrengthSlider", "VideoVP8SpeedSlider", "VideoX265PSYRD"})
        fresh.control<SliderHUDBase>(QString::fromLatin1(name))->open();
    EXPECT_EQ(changed(), "");
    EXPECT_EQ(qobject_cast<SliderHUD *>(fresh.control<SliderHUDBase>("VideoX265PSYRD"))->DisplayDeler, 100);

    // No item, an item without an advanced record, no row: nothing and no failure.
    Properties::selectedBatch = -1;
    control<QCheckBox>("Convert_AdvancedNAQ")->toggle();
    Properties::selectedBatch = 0;
    item->EncodeAdvancedObject.clear();
    slider("VideoX265AQStrength")->setValue(20);
    item->EncodeAdvancedObject << std::make_shared<AdvancedObject>(before);
    control<QComboBox>("VideoColorSpace")->setCurrentIndex(-1);
    EXPECT_EQ(changed(), "");
}

TEST_F(AdvancedHandlers, SelectorShowsEachRowsPageAtItsHeight)
{
    struct Expect {
        int page, height;
    };
    const Expect table[] = {{0, 485},  {5, 345},  {2, 560}, {3, 575},  {4, 485},  {1, 445},  {6, 560},
                            {7, 555},  {8, 560},  {9, 560}, {18, 550}, {12, 560}, {11, 420}, {10, 500},
                            {16, 200}, {13, 560}, {14, 310}, {15, 220}, {17, 400}};
    auto *selector = control<QComboBox>("AdvancedPageSelector");
    auto *panel = control<QStackedWidget>("AdvancedPanel");
    ASSERT_EQ(selector->count(), 19);
    const AdvancedObject before = advanced();
    for (int row = 18; row >= 0; --row) {
        Properties::dontChange = row % 2 == 0;  // turns during a load too
        selector->setCurrentIndex(row);
        Properties::dontChange = false;
        EXPECT_EQ(panel->currentIndex(), table[row].page) << row;
        EXPECT_EQ(win->size(), QSize(450, table[row].height)) << row;
    }
    selector->setCurrentIndex(5);
    EXPECT_EQ(selector->currentText(), "Quantizer Options");
    EXPECT_EQ(panel->currentIndex(), 1);
    EXPECT_EQ(win->size(), QSize(450, 445));
    selector->setCurrentIndex(-1);  // no row: page and size stay
    EXPECT_EQ(panel->currentIndex(), 1);
    EXPECT_EQ(win->size(), QSize(450, 445));
    for (const auto &f : AdvancedObject::fields())
        EXPECT_EQ(fieldValue(advanced(), f), fieldValue(before, f)) << f.name;
}

TEST_F(AdvancedHandlers, QuantizerBoundsNeverCross)
{
    auto *lower = slider("Convert_AdvancedQmin");
    auto *upper = slider("Convert_AdvancedQmax");
    struct Case {
        qint64 lowerStart, upperStart;
        bool moveLower;
        qint64 to, ends;
    };
    const Case cases[] = {
        {3, 52, true, 52, 52},  {3, 52, true, 53, 51}, {3, 52, true, 69, 51}, {0, 0, true, 1, 0},
        {3, 52, false, 3, 3},   {3, 52, false, 2, 4},  {69, 69, false, 10, 69},
    };
    for (const Case &c : cases) {
        {
            const FlagScope guard(Properties::dontChange);
            lower->setValue(c.lowerStart);
            upper->setValue(c.upperStart);
        }
        advanced().EncodeOption_Qmin = -7;
        advanced().EncodeOption_Qmax = -7;
        (c.moveLower ? lower : upper)->setValue(c.to);
        SliderHUDBase *moved = c.moveLower ? lower : upper;
        SliderHUDBase *other = c.moveLower ? upper : lower;
        EXPECT_EQ(moved->value(), c.ends) << c.lowerStart << "/" << c.upperStart << " -> " << c.to;
        EXPECT_EQ(other->value(), c.moveLower ? c.upperStart : c.lowerStart);
        EXPECT_EQ(c.moveLower ? advanced().EncodeOption_Qmin : advanced().EncodeOption_Qmax, c.ends);
        EXPECT_EQ(c.moveLower ? advanced().EncodeOption_Qmax : advanced().EncodeOption_Qmin, -7);  // untouched
    }
}

void leave(QWidget *field)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

TEST_F(AdvancedHandlers, EmptyOrOutOfRangeTextsFallBackToTheirPlaceholder)
{
    struct Case {
        const char *control;
        const char *typed;
        bool leaveIt;
        const char *shown;  // the field, and the record through its store
    };
    const Case cases[] = {
        {"VideoGOPSize", "", false, ""},  // empty while it keeps the focus
        {"VideoGOPSize", "", true, "Auto"},
        {"VideoGOPSize", "0", true, "0"},
        {"VideoRCLookAhead", "300", true, "300"},
        {"VideoRCLookAhead", "", true, "Auto"},
        {"VideoMpegTSPMTStart", "7936", false, "7936"},
        {"VideoMpegTSPMTStart", "7937", false, "-"},
        {"VideoMpegTSPMTStart", "12", true, "12"},
        {"VideoMpegTSPMTStart", "", true, "-"},
        {"VideoMpegTSStart_pid", "5000", false, "5000"},
        {"VideoMpegTSStart_pid", "5000", true, "-"},
        {"VideoMpegTSStart_pid", "99", true, "99"},
        {"VideoMpegTSStart_pid", "100", true, "-"},
        {"VideoMpegTSStart_pid", "255", true, "-"},
        {"VideoMpegTSStart_pid", "256", true, "256"},
        {"VideoMpegTSStart_pid", "3840", true, "3840"},
        {"VideoMpegTSStart_pid", "3841", true, "-"},
        {"Videompegtsmuxrate", "", false, ""},
        {"Videompegtsmuxrate", "", true, "-"},
        {"VideoMpegTSPayloadSize", "", true, "-"},
        {"VideoMpegTSResendHeaders", "", true, "-"},
        {"VideoProresVendor", "apl0", false, "apl0"},
        {"VideoProresVendor", "", false, "-"},
    };
    for (const Case &c : cases) {
        auto *field = control<QLineEdit>(c.control);
        field->setText(QStringLiteral("x"));  // a change even when the typed text is empty
        field->setText(QString::fromLatin1(c.typed));
        if (c.leaveIt)
            leave(field);
        EXPECT_EQ(field->text(), c.shown) << c.control << " '" << c.typed << "'";
        const Binding *row = ValueBindings::find(QString::fromLatin1(c.control));
        EXPECT_EQ(ValueBindings::selectedValue(*row).toString(), c.shown) << c.control;
    }

    // The masks take "Auto" and "-" as well as digits; typing replaces them.
    auto *gop = control<QLineEdit>("VideoGOPSize");
    int pos = 0;
    QString auto_ = QStringLiteral("Auto"), digits = QStringLiteral("1234"), five = QStringLiteral("12345");
    EXPECT_EQ(gop->validator()->validate(auto_, pos), QValidator::Acceptable);
    EXPECT_EQ(gop->validator()->validate(digits, pos), QValidator::Acceptable);
    EXPECT_EQ(gop->validator()->validate(five, pos), QValidator::Invalid);

    // Under the guard the fields are tidied and nothing is stored.
    advanced().EncodeOption_MpegTSPMTStart = QStringLiteral("20");
    advanced().EncodeOption_ProresVendor = QString();
    Properties::dontChange = true;
    control<QLineEdit>("VideoMpegTSPMTStart")->setText(QStringLiteral("9000"));
    control<QLineEdit>("VideoProresVendor")->setText(QStringLiteral("x"));
    control<QLineEdit>("VideoProresVendor")->setText(QString());
    Properties::dontChange = false;
    EXPECT_EQ(control<QLineEdit>("VideoMpegTSPMTStart")->text(), "-");
    EXPECT_EQ(control<QLineEdit>("VideoProresVendor")->text(), "-");
    EXPECT_EQ(advanced().EncodeOption_MpegTSPMTStart, "20");
    EXPECT_EQ(advanced().EncodeOption_ProresVendor, "");
}

TEST_F(AdvancedHandlers, ProfilesMoveTheirCoupledPopupOnlyOutsideALoad)
{
    struct Case {
        const char *control;
        int row;
        const char *target;
        int targetRow;  // -1: left alone
        const char *field;
    };
    const Case cases[] = {
        {"Videox264Profile", 5, "Convert_VideoPixFormat", 5, "EncodeOption_264Profile"},
        {"Videox264Profile", 6, "Convert_VideoPixFormat", 8, "EncodeOption_264Profile"},
        {"Videox264Profile", 4, "Convert_VideoPixFormat", -1, "EncodeOption_264Profile"},
        {"Videox265Profile", 7, "Convert_VideoPixFormat", 4, "EncodeOption_265Profile"},
        {"Videox265Profile", 9, "Convert_VideoPixFormat", 6, "EncodeOption_265Profile"},
        {"Videox265Profile", 12, "Convert_VideoPixFormat", 9, "EncodeOption_265Profile"},
        {"Videox265Profile", 5, "Convert_VideoPixFormat", 8, "EncodeOption_265Profile"},
        {"Videox265Profile", 3, "Convert_VideoPixFormat", -1, "EncodeOption_265Profile"},
        {"VideoProresProfile", 5, "VideoProresEncoder", 1, "EncodeOption_ProresProfile"},
        {"VideoProresProfile", 4, "VideoProresEncoder", -1, "EncodeOption_ProresProfile"},
    };
    auto *pixFormat = control<QComboBox>("Convert_VideoPixFormat");
    for (const Case &c : cases) {
        auto *target = control<QComboBox>(c.target);
        auto *popup = control<QComboBox>(c.control);
        {
            const FlagScope guard(Properties::dontChange);
            target->setCurrentIndex(0);
            popup->setCurrentIndex(0);
            // During a load nothing moves: the record holds what the page shows.
            popup->setCurrentIndex(c.row);
            EXPECT_EQ(target->currentIndex(), 0) << c.control << " " << c.row;
            popup->setCurrentIndex(0);
        }
        item->EncodeVideoStreamsObjects.first()->PixelFormat = QStringLiteral("kept");
        advanced().EncodeOption_ProresEncoder = 7;
        QStringList order;  // the target is stored before the profile
        const auto connection = QObject::connect(target, &QComboBox::currentIndexChanged, [&] {
            order << QStringLiteral("target");
            EXPECT_NE(field(c.field).toLongLong(), c.row) << c.control;
        });
        popup->setCurrentIndex(c.row);
        QObject::disconnect(connection);
        EXPECT_EQ(field(c.field).toLongLong(), c.row) << c.control;
        EXPECT_EQ(target->currentIndex(), c.targetRow < 0 ? 0 : c.targetRow) << c.control << " " << c.row;
        EXPECT_EQ(order.size(), c.targetRow < 0 ? 0 : 1);
        if (target == pixFormat)
            EXPECT_EQ(item->EncodeVideoStreamsObjects.first()->PixelFormat,
                      c.targetRow < 0 ? QStringLiteral("kept") : pixFormat->currentText());
        else
            EXPECT_EQ(advanced().EncodeOption_ProresEncoder, c.targetRow < 0 ? 7 : c.targetRow);
    }
    // "High422": YUV422p in the video record, then profile 5.
    control<QComboBox>("Videox264Profile")->setCurrentIndex(0);
    control<QComboBox>("Videox264Profile")->setCurrentIndex(5);
    EXPECT_EQ(item->EncodeVideoStreamsObjects.first()->PixelFormat, "YUV422p");
    EXPECT_EQ(advanced().EncodeOption_264Profile, 5);

    // Without a video record the profile is still stored.
    item->EncodeVideoStreamsObjects.clear();
    control<QComboBox>("Videox264Profile")->setCurrentIndex(6);
    EXPECT_EQ(advanced().EncodeOption_264Profile, 6);
}

TEST_F(AdvancedHandlers, GopMultiplierFollowsTheAutoBoxAfterBuildAndLoad)
{
    auto *box = control<QCheckBox>("Convert_AdvancedGOPAutoSet");
    auto *multiplier = control<QWidget>("Convert_AdvancedGOPAutoMultiplier");
    auto *label = control<QWidget>("GroupText34");
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(multiplier->isEnabled());  // set from the box once the window is built
    EXPECT_FALSE(label->isEnabled());
    control<QComboBox>("Convert_AdvancedGOPAutoMultiplier")->setCurrentIndex(2);
    EXPECT_EQ(advanced().EncodeOption_AutoGOPMultiplier, 2);  // x10 stores its row
    box->setChecked(true);
    EXPECT_TRUE(multiplier->isEnabled());
    EXPECT_TRUE(label->isEnabled());
    EXPECT_TRUE(advanced().EncodeOption_GOPAutoSet);
    EXPECT_EQ(advanced().EncodeOption_AutoGOPMultiplier, 2);
    {
        const FlagScope guard(Properties::dontChange);
        box->setChecked(false);
    }
    EXPECT_FALSE(multiplier->isEnabled());
    EXPECT_TRUE(advanced().EncodeOption_GOPAutoSet);
}

TEST_F(AdvancedHandlers, TimecodeTypeWritesItsDefaultStartFirst)
{
    auto *type = control<QComboBox>("VideoTimecodeType");
    auto *start = control<QLineEdit>("VideoTimeCodeStart");
    start->setText(QStringLiteral("01:02:03:04"));
    type->setCurrentIndex(1);
    EXPECT_EQ(start->text(), "09:57:00;00");
    EXPECT_EQ(advanced().EncodeOption_TimeCodeStart, "09:57:00;00");
    EXPECT_EQ(advanced().EncodeOption_TimecodeType, 1);
    type->setCurrentIndex(0);
    EXPECT_EQ(advanced().EncodeOption_TimeCodeStart, "09:57:00:00");
    EXPECT_EQ(advanced().EncodeOption_TimecodeType, 0);
    {
        const FlagScope guard(Properties::dontChange);
        type->setCurrentIndex(1);
        EXPECT_EQ(start->text(), "09:57:00;00");
    }
    EXPECT_EQ(advanced().EncodeOption_TimeCodeStart, "09:57:00:00");
    EXPECT_EQ(advanced().EncodeOption_TimecodeType, 0);
}

TEST_F(AdvancedHandlers, AacRowZeroIsRefusedWithoutTheSystemEncoder)
{
    // Debian's ffmpeg has no such encoder.
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("/usr/bin/ffmpeg"), {QStringLiteral("-hide_banner"), QStringLiteral("-encoders")});
    ASSERT_TRUE(ffmpeg.waitForFinished(30000));
    ASSERT_FALSE(QString::fromUtf8(ffmpeg.readAllStandardOutput()).contains(QLatin1String("aac_at")));
    Properties::hasAACAudioCoreSuppport = false;

    QStringList notices;
    SettingsHandlers::aacRefusalNotice = [&](const QString &m) { notices << m; };
    auto *encoder = control<QComboBox>("Convert_AudioAACEncoder");
    encoder->setCurrentIndex(4);
    EXPECT_EQ(advanced().EncodeOption_AudioAACEncoder, 4);
    encoder->setCurrentIndex(0);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first(), "The installed FFmpeg version does not support Apple CoreAudio (hardware "
                               "accelerated encoding).\n\nThe FFmpeg native AAC encoder is used instead.");
    EXPECT_EQ(encoder->currentIndex(), 1);
    EXPECT_EQ(advanced().EncodeOption_AudioAACEncoder, 1);
    {
        const FlagScope guard(Properties::dontChange);
        encoder->setCurrentIndex(0);  // a load shows row 0 and says nothing
    }
    EXPECT_EQ(encoder->currentIndex(), 0);
    EXPECT_EQ(notices.size(), 1);
    Properties::hasAACAudioCoreSuppport = true;
    encoder->setCurrentIndex(2);
    encoder->setCurrentIndex(0);
    EXPECT_EQ(advanced().EncodeOption_AudioAACEncoder, 0);
    EXPECT_EQ(notices.size(), 1);
    Properties::hasAACAudioCoreSuppport = false;
    SettingsHandlers::aacRefusalNotice = nullptr;
}

// Real sources, probed by ffmpeg, fill the slots when a layout is chosen:
// front right the second channel (the only one of a mono source), the others
// the first; no channels, no rows and nothing stored.
TEST_F(AdvancedHandlers, ChannelMapSlotsFromRealProbeText)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    QTemporaryDir dir;
    struct Source {
        const char *file;
        QStringList args;
        const char *layoutToken;
        int channels;
    };
    const Source sources[] = {
        {"mono.wav", {"-ac", "1"}, "mono", 1},
        {"stereo.wav", {"-ac", "2"}, "stereo", 2},
        {"surround.ac3", {"-ac", "6", "-c:a", "ac3"}, "5.1(side)", 6},
        {"eight.wav", {"-ac", "8"}, "7.1", 8},
        {"three.wav", {"-ac", "3"}, "2.1", 3},
    };
    item->EncodeFilterObjects << std::make_shared<FilterObject>();
    Properties::selectedFilterStream = 0;
    FilterObject &filter = *item->EncodeFilterObjects.first();
    auto *stream = control<QComboBox>("Convert_AudioStream");
    auto *layout = control<QComboBox>("Convert_FilterChannelMapLayout");
    for (const Source &s : sources) {
        const QString path = dir.filePath(QString::fromLatin1(s.file));
        QStringList args = {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=d=0.2"};
        args << s.args << path;
        ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(), args), 0) << s.file;
        QString probe;
        TestMedia::run(TestMedia::ffmpeg(), {"-hide_banner", "-i", path}, &probe);
        QString line;
        for (const QString &l : probe.split(u'\n'))
            if (l.contains(QLatin1String("Audio:")))
                line = Functions::getFFmpegAudioStreamID(l);
        ASSERT_TRUE(line.contains(QLatin1String(s.layoutToken))) << line.toStdString();
        stream->clear();
        stream->addItem(line);

        filter.ChannelMappingFR = filter.ChannelMappingFL = filter.ChannelMappingBR = 9;
        layout->setCurrentIndex(-1);
        layout->setCurrentIndex(12);  // a user's choice of "5.1"
        for (int slot = 0; slot < ChannelMapSlots::kSlots; ++slot) {
            auto *popup = control<QComboBox>(ChannelMapSlots::slotPopup(slot));
            EXPECT_EQ(popup->count(), s.channels) << s.file << " " << slot;
            EXPECT_EQ(popup->currentIndex(), slot == 2 && s.channels > 1 ? 1 : 0) << s.file << " " << slot;
        }
        EXPECT_EQ(filter.ChannelMappingFR, s.channels > 1 ? 1 : 0) << s.file;
        EXPECT_EQ(filter.ChannelMappingFL, 0) << s.file;
        EXPECT_EQ(filter.ChannelMappingBR, 0) << s.file;
        EXPECT_EQ(filter.ChannelMappingLayout, 12);
    }
    // No stream text: no rows, no selection, and the -1 never reaches a field.
    stream->clear();
    filter.ChannelMappingFR = 4;
    layout->setCurrentIndex(3);
    EXPECT_EQ(control<QComboBox>("ChannelMapFrontRight")->count(), 0);
    EXPECT_EQ(control<QComboBox>("ChannelMapFrontRight")->currentIndex(), -1);
    EXPECT_EQ(filter.ChannelMappingFR, 4);
}

// A coupled profile chosen on the page encodes: the moved pixel format and the
// compiled advanced section reach the real encoder, and ffprobe reads both back.
TEST_F(AdvancedHandlers, CoupledProfilesEncodeAtTheirPixelFormat)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    QTemporaryDir dir;
    struct Case {
        const char *codec, *encoder, *popup;
        int row;
        const char *pixFmt, *profile;
    };
    const Case cases[] = {
        {"H264", "libx264", "Videox264Profile", 5, "yuv422p", "High 4:2:2"},
        {"H264", "libx264", "Videox264Profile", 6, "yuv444p", "High 4:4:4 Predictive"},
        {"H265", "libx265", "Videox265Profile", 7, "yuv420p10le", "Main 10"},
        {"H265", "libx265", "Videox265Profile", 9, "yuv422p10le", "Rext"},
    };
    item->sourcePath = std::make_shared<FolderItem>(dir.filePath(QStringLiteral("source.mkv")));
    item->EncodeGeneralObject << std::make_shared<GeneralObject>();
    for (const Case &c : cases) {
        VideoObject &video = *item->EncodeVideoStreamsObjects.first();
        video.codec = QString::fromLatin1(c.codec);
        AdvancedDefaults::apply(advanced());
        control<QComboBox>(c.popup)->setCurrentIndex(0);
        control<QComboBox>(c.popup)->setCurrentIndex(c.row);
        ASSERT_EQ(video.PixelFormat.toLower(), c.pixFmt) << c.popup << " " << c.row;

        const QString advancedSection = EncodeFunctions::compileAdvancedOptions(0);
        const QString out = dir.filePath(QStringLiteral("%1_%2.mkv").arg(c.popup).arg(c.row));
        QStringList args = {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x64:rate=10:d=0.3",
                            "-c:v", c.encoder, "-pix_fmt", video.PixelFormat.toLower()};
        args << QProcess::splitCommand(advancedSection) << out;
        QString log;
        ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(), args, &log), 0) << args.join(' ').toStdString() << "\n"
                                                                      << log.toStdString();
        QString probe;
        TestMedia::run(TestMedia::ffprobe(), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                              "stream=profile,pix_fmt", "-of", "default=nw=1", out},
                       &probe);
        EXPECT_TRUE(probe.contains(QStringLiteral("pix_fmt=") + c.pixFmt)) << probe.toStdString();
        EXPECT_TRUE(probe.contains(QStringLiteral("profile=") + c.profile + u'\n')) << probe.toStdString();
    }
}

TEST_F(AdvancedHandlers, DarkFieldsWhiteTitlesAndCombosOfTheAdvancedPages)
{
    for (const char *name : {"Convert_AdvancedILDCT", "Convert_AdvancedGOPAutoSet", "Convert_AdvancedIntraVLC"})
        EXPECT_EQ(control<QAbstractButton>(name)->palette().color(QPalette::ButtonText), QColor(Qt::white)) << name;
    for (const char *name : {"VideoGOPSize", "VideoProresVendor", "Videompegtsmuxrate"}) {
        auto *field = control<QLineEdit>(name);
        EXPECT_FALSE(field->hasFrame()) << name;
        EXPECT_TRUE(field->styleSheet().contains(QLatin1String("transparent"))) << name;
    }
    for (const char *name : {"Convert_GIFLoops", "Convert_SegmentTime"})
        EXPECT_FALSE(control<QComboBox>(name)->hasFrame()) << name;
}

} // namespace
