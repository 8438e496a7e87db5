#include "ControlActions.h"
#include "LayoutTestHelpers.h"
#include "TestItems.h"
#include "TestMedia.h"
#include "app/SliderHUD.h"
#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/Records.h"
#include "model/batchObject.h"
#include "platform/FlagScope.h"
#include "platform/Fonts.h"
#include "platform/ShellPath.h"
#include "settings/ChannelMapSlots.h"
#include "settings/FilterDialogs.h"
#include "settings/LayoutRow.h"
#include "settings/SettingsControls.h"
#include "settings/SettingsHandlers.h"
#include "settings/ValueBindings.h"
#include "settings/WindowSettings.h"
#include "watch/FileTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using ValueBindings::Binding;
using ValueBindings::Conversion;

namespace {


const SettingsLayout::LayoutRow *layoutRowOf(const QString &name)
{
    for (const SettingsLayout::LayoutRow *row : LayoutTest::rowsOf())
        if (QString::fromUtf8(row->name) == name)
            return row;
    return nullptr;
}

// Runs `before` ahead of the handler registered as `method`, while it lives.
class HandlerSpy
{
public:
    HandlerSpy(const QString &method, std::function<void()> before)
        : m_method(method), m_saved(*SettingsHandlers::registry().find(method))
    {
        SettingsHandlers::registry().add(method, [saved = m_saved, before](WindowSettings &w, QWidget *c,
                                                                            SettingsHandlers::EventArgs &a) {
            before();
            return saved(w, c, a);
        });
    }
    ~HandlerSpy() { SettingsHandlers::registry().add(m_method, m_saved); }
    HandlerSpy(const HandlerSpy &) = delete;
    HandlerSpy &operator=(const HandlerSpy &) = delete;

private:
    QString m_method;
    SettingsHandlers::Handler m_saved;
};

// One item with one filter, selected; the dialogs answer from the test.
class FilterPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        win = std::make_unique<WindowSettings>();
        savedHooks = FilterDialogs::hooks();
        item = std::make_shared<batchObject>();
        item->VideoResolution = "1920x1080";
        item->EncodeFilterObjects << std::make_shared<FilterObject>();
        Properties::batchList = {item};
        Properties::selectedBatch = 0;
        Properties::selectedFilterStream = 0;
        Properties::dontChange = false;
        FilterDialogs::hooks().openFile = [this](const FilterDialogs::FileRequest &r) {
            requests << r;
            return answer;
        };
        FilterDialogs::hooks().chooseColour = [this](const QColor &start, const QString &prompt) {
            colourStart = start;
            colourPrompt = prompt;
            return colour;
        };
    }
    void TearDown() override
    {
        FilterDialogs::hooks() = savedHooks;
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::selectedFilterStream = 0;
        Properties::dontChange = false;
    }

    // A window of the test's own: the tests leave their values on it.
    WindowSettings &window() { return *win; }
    FilterObject &filter() { return *item->EncodeFilterObjects.first(); }
    template <class T> T *control(const char *name) { return window().control<T>(QString::fromLatin1(name)); }
    QVariant field(const char *name)
    {
        return fieldValue(filter(), *findField<FilterObject>(QString::fromLatin1(name)));
    }
    void raise(QWidget *c, const char *event)
    {
        SettingsHandlers::EventArgs args;
        window().raiseEvent(c, QString::fromLatin1(event), args);
    }

    std::unique_ptr<WindowSettings> win;
    std::shared_ptr<batchObject> item;
    FilterDialogs::Hooks savedHooks;
    QList<FilterDialogs::FileRequest> requests;
    QString answer;
    std::optional<QColor> colour;
    QColor colourStart;
    QString colourPrompt;
};

TEST_F(FilterPages, EveryBindingNamesARealFieldAndAControlThatRaisesItsEvent)
{
    int rows = 0;
    for (std::span<const Binding> table : ValueBindings::allTables())
        for (const Binding &b : table) {
            if (b.record != ValueBindings::Record::Filter)
                continue;
            ++rows;
            const QString control = QString::fromLatin1(b.control);
            const auto *def = findField<FilterObject>(QString::fromLatin1(b.field));
            ASSERT_TRUE(def) << b.field;
            EXPECT_STREQ(def->name, b.field);  // the exact spelling
            EXPECT_EQ(ValueBindings::find(control), &b) << b.control << ": one row per control";
            const SettingsLayout::LayoutRow *row = layoutRowOf(control);
            ASSERT_TRUE(row) << b.control;
            EXPECT_TRUE(QString::fromLatin1(row->events).split(u' ').contains(QLatin1String(b.event)))
                << b.control << " " << b.event;
            using K = SettingsLayout::Kind;
            const bool slider = row->kind == K::SliderHUD || row->kind == K::SliderHUDCenter;
            switch (b.conversion) {
            case Conversion::Value:
            case Conversion::ValueLess100: EXPECT_TRUE(slider) << b.control; break;
            case Conversion::RowIndex:
            case Conversion::RowText: EXPECT_EQ(row->kind, K::PopupMenuAdv) << b.control; break;
            case Conversion::Checked:
                EXPECT_TRUE(row->kind == K::CheckBox || row->kind == K::myChechbox) << b.control;
                break;
            case Conversion::FillColour: EXPECT_EQ(row->kind, K::Rectangle) << b.control; break;
            default: EXPECT_TRUE(row->kind == K::TextField || row->kind == K::ComboBox) << b.control;
            }
            EXPECT_EQ(b.divisor == 0 || slider, true) << b.control;
        }
    EXPECT_GT(rows, 200);

    // Every event the filter pages' controls bind has its handler.
    const SettingsHandlers::Registry &reg = SettingsHandlers::registry();
    for (const SettingsLayout::LayoutRow *row : LayoutTest::rowsOf())
        if (QByteArray(row->parent) == "PagePanel1" && row->page >= 8 && row->page != 38)
            for (const QString &event : QString::fromLatin1(row->events).split(u' ', Qt::SkipEmptyParts)) {
                EXPECT_TRUE(reg.contains(QString::fromUtf8(row->name) + u'_' + event))
                    << row->name << "_" << event.toStdString();
            }
}

// (control, what the user does) -> (field, stored value, the slider's caption)
TEST_F(FilterPages, EachConversionStoresTheFieldsValue)
{
    struct Case {
        const char *control;
        std::function<void(QWidget *)> act;
        const char *field;
        QVariant stored;
        const char *caption = nullptr;
    };
    using namespace ControlActions;
    const Case cases[] = {
        {"Convert_FilterCurvesPreset", row(10), "CurvesPreset", qint64(10)},
        {"Convert_FilterCurvesPreset", row(0), "CurvesPreset", qint64(0)},
        {"Convert_FilterDrawTextSize", row(48), "DrawTextSize", QString("100")},
        {"Convert_FilterRenderTimecodeFontSize", row(51), "RenderTimecodeFontSize", QString("120")},
        {"Convert_FilterVignetteAngle", at(628), "VignetteAngle", qint64(628), "628"},
        {"Convert_FilterColorBalanceRS", at(0), "ColorBalanceRS", qint64(-100), "-100"},
        {"Convert_FilterColorBalanceRS", at(200), "ColorBalanceRS", qint64(100), "100"},
        {"Convert_FilterColorBalanceRS", at(100), "ColorBalanceRS", qint64(0), "0"},
        {"Convert_FilterEQContrast", at(300), "EQContrast", qint64(200), "1"},
        {"Convert_FilterEQBrightness", at(0), "EQBrightness", qint64(-100), "-1"},
        {"Convert_FilterEQSaturation", at(100), "EQSaturation", qint64(0), "1"},
        {"Convert_FilterEQGamma", at(0), "EQGamma", qint64(-100), "0"},
        {"Convert_FilterSmartBlurLumaRadius", at(250), "SmartblurLumaRadius", qint64(150), "2.5"},
        {"Convert_FilterUnsharpenLumaAmount", at(75), "UnsharpenLumaAmount", qint64(75), "2.5"},
        {"Convert_FilterATempo", at(200), "Atempo", qint64(200), "1"},
        {"Convert_FilterAResampleCutoff", at(97), "AResampleCutoff", qint64(97), "0.97"},
        {"Convert_FilterVidStabMincontrast", at(30), "VidStabMincontrast", qint64(30), "0.3"},
        {"Convert_FilterVidStabZoom", at(150), "VidStabZoom", qint64(150), "50"},
        {"Convert_FilterVolume", at(0), "Volume", qint64(-100), "-100"},
        {"Convert_FilterelbgSeed", at(-1), "elbgSeed", qint64(-1)},
        {"Convert_FilterVignetteDither", check(false), "VignetteDither", false},
        {"Convert_FilterVignetteDither", check(true), "VignetteDither", true},
        {"Convert_FilterAutoPad169", check(true), "PadAutoto196", true},
        {"Convert_FilterCropForceKeepAspectRatio1", check(true), "PadKeepAspectRatio", true},
        {"Convert_FilterDrawTextPosY", text("main_w-100"), "DrawTextPosY", QString("main_w-100")},
        {"Convert_FilterDrawTextPosY", text(""), "DrawTextPosY", QString("")},
        {"Convert_FilterDelogoTop", text(" 1x "), "DelogoTop", QString(" 1x ")},
        {"Convert_FilterCropTop", text("12.9"), "CropTop", qint64(12)},
        {"Convert_FilterCropTop", text("-3.7"), "CropTop", qint64(-3)},
        {"Convert_FilterCropTop", text(""), "CropTop", qint64(0)},
        {"Convert_FilterPadRight", text("1e3"), "PadRight", qint64(1000)},
        {"Convert_FilterRotateAngle", text("45.9"), "RotateAngle", qint64(45)},
        {"Convert_FilterRotateAngle", row(4), "RotateAngle", qint64(270)},
        {"Convert_FilterFadeIn", text("0.25"), "FadeIn", 0.25},
        {"Convert_FilterFadeOut", text("1.5 s"), "FadeOut", 1.5},
        {"Convert_FilterAudioFadeIn", text("abc"), "AudioFadeIn", 0.0},
        {"Convert_FilterAResampleAsync", row(1), "AResampleAsync", QString("1 (enable filling and trimming)")},
    };
    for (const Case &c : cases) {
        QWidget *w = control<QWidget>(c.control);
        c.act(w);
        EXPECT_EQ(field(c.field), c.stored) << c.control << " -> " << c.field;
        if (c.caption) {
            EXPECT_EQ(qobject_cast<SliderHUDBase *>(w)->numberShown(), c.caption) << c.control;
        }
    }
}

// The loaders' direction: a field shown on its control reads back as the
// field, and showing under the guard stores nothing.
TEST_F(FilterPages, ShowingAFieldReadsBackAsTheField)
{
    filter().DrawTextSize = "40";
    filter().DrawTextFont = "Arial";  // a name the menu lacks shows its first row
    filter().RenderTimecodeFontSize = "20";
    filter().DrawTextColor = 0x102030;
    filter().FadeIn = 2.5;
    filter().RotateAngle = -30;
    filter().EQContrast = 200;
    filter().CropTop = 12;
    filter().Yadifparity = 2;
    filter().DrawTextPosX = "main_w/3";
    filter().VignetteDither = true;
    const FilterObject before = filter();
    int shown = 0;
    const FlagScope guard(Properties::dontChange);
    for (std::span<const Binding> table : ValueBindings::allTables())
        for (const Binding &b : table) {
            QWidget *c = window().find(QString::fromLatin1(b.control));
            if (!c || b.record != ValueBindings::Record::Filter)
                continue;
            const QVariant value = ValueBindings::selectedValue(b);
            ValueBindings::show(b, c, value);
            if (auto *slider = qobject_cast<SliderHUDBase *>(c)) {
                const qint64 at = value.toLongLong() + (b.conversion == Conversion::ValueLess100 ? 100 : 0);
                if (at < slider->Minimum() || at > slider->Maximum())
                    continue;  // the slider holds its nearest end; the field stays
            }
            auto *popup = qobject_cast<QComboBox *>(c);
            if (b.conversion == Conversion::RowIndex && value.toLongLong() >= popup->count()) {
                EXPECT_FALSE(ValueBindings::read(b, c).isValid()) << b.control;  // no such row: none shown
                continue;
            }
            EXPECT_EQ(ValueBindings::read(b, c), value) << b.control;
            ++shown;
        }
    EXPECT_GT(shown, 150);
    for (const auto &f : FilterObject::fields())
        EXPECT_EQ(fieldValue(filter(), f), fieldValue(before, f)) << f.name;

    // A stored row the popup lacks shows none; the field keeps it.
    const Binding *overlap = ValueBindings::find("Convert_FilterdctdnoizOverlap");
    ValueBindings::show(*overlap, control<QWidget>("Convert_FilterdctdnoizOverlap"), qint64(16));
    EXPECT_EQ(control<QComboBox>("Convert_FilterdctdnoizOverlap")->currentIndex(), -1);
}

TEST_F(FilterPages, NothingIsStoredUnderTheGuardWhileOpeningOrWithoutASelection)
{
    const FilterObject before = filter();
    auto same = [&] {
        for (const auto &f : FilterObject::fields())
            if (fieldValue(filter(), f) != fieldValue(before, f))
                return QString::fromLatin1(f.name);
        return QString();
    };
    auto *contrast = control<SliderHUD>("Convert_FilterEQSaturation");
    {
        const FlagScope guard(Properties::dontChange);
        control<QLineEdit>("Convert_FilterCropTop")->setText("77");
        control<QComboBox>("Convert_FilterYadifMode")->setCurrentIndex(2);
        contrast->DisplayDeler = 1;
        contrast->setValue(250);
        EXPECT_EQ(contrast->DisplayDeler, 100);  // the caption step runs whatever the guard
    }
    EXPECT_EQ(same(), "");

    // A window made outside a load: its sliders' opening events store nothing.
    WindowSettings fresh;
    auto *opening = fresh.control<SliderHUD>("Convert_FilterAResampleDitherScale");
    opening->setValue(40);  // as a loader would, before the page shows
    filter().AResampleDitherScale = 5;
    opening->open();
    EXPECT_EQ(opening->DisplayDeler, 100);
    EXPECT_EQ(filter().AResampleDitherScale, 5);
    filter().AResampleDitherScale = before.AResampleDitherScale;

    // No item, no such filter, no row: nothing, and no failure.
    for (auto select : std::initializer_list<std::function<void()>>{
             [] { Properties::selectedBatch = -1; }, [] { Properties::selectedBatch = 3; },
             [] { Properties::selectedFilterStream = 1; }, [] { Properties::selectedFilterStream = -1; }}) {
        Properties::selectedBatch = 0;
        Properties::selectedFilterStream = 0;
        select();
        control<QLineEdit>("Convert_FilterCropLeft")->setText("5");
        control<QCheckBox>("Convert_FilterAutoCrop43")->toggle();
    }
    Properties::selectedBatch = 0;
    Properties::selectedFilterStream = 0;
    auto *mode = control<QComboBox>("Convert_FilterYadifMode");
    mode->setCurrentIndex(-1);  // Qt's "no row"
    EXPECT_EQ(same(), "");
    mode->setCurrentIndex(0);
}

TEST_F(FilterPages, ExclusiveModesDisableEachOtherAlsoDuringALoad)
{
    auto *a169 = control<QCheckBox>("Convert_FilterAutoCrop169");
    const QStringList others{"Convert_FilterAutoCrop43", "Convert_FilterAutoCrop", "Convert_FilterCustomCropping"};
    const QStringList free{"Convert_FilterCropForceKeepAspectRatio", "Convert_FilterCropRescale",
                           "Convert_FilterCropTop", "Convert_FilterCropLeft"};
    a169->setChecked(true);
    for (const QString &n : others)
        EXPECT_FALSE(window().find(n)->isEnabled()) << n.toStdString();
    for (const QString &n : free)
        EXPECT_TRUE(window().find(n)->isEnabled()) << n.toStdString();
    EXPECT_TRUE(filter().CropAutoto196);
    a169->setChecked(false);
    for (const QString &n : others)
        EXPECT_TRUE(window().find(n)->isEnabled()) << n.toStdString();

    {
        const FlagScope guard(Properties::dontChange);
        control<QCheckBox>("Convert_FilterCustomPadding")->setChecked(true);
    }
    EXPECT_FALSE(window().find("Convert_FilterAutoPad169")->isEnabled());
    EXPECT_FALSE(window().find("Convert_FilterAutoPad43")->isEnabled());
    EXPECT_TRUE(window().find("Convert_FilterCropForceKeepAspectRatio1")->isEnabled());
    EXPECT_FALSE(filter().PadCustom);
    control<QCheckBox>("Convert_FilterCustomPadding")->setChecked(false);
    EXPECT_TRUE(window().find("Convert_FilterAutoPad43")->isEnabled());

    // The previews follow the record's custom flag, not the box.
    auto *canvas = control<QWidget>("Canvas20");
    const QImage plain = canvas->grab().toImage();
    filter().CropCustom = true;
    const QImage custom = canvas->grab().toImage();
    EXPECT_NE(plain, custom);
    filter().PadCustom = true;
    EXPECT_EQ(canvas->grab().toImage(), custom);
}

TEST_F(FilterPages, ScalePresetsFillBothSizesWidthFirst)
{
    auto *preset = control<QComboBox>("Convert_FilterScalePreset");
    auto *width = control<QLineEdit>("Convert_FilterScaleWidth");
    auto *height = control<QLineEdit>("Convert_FilterScaleHeight");
    const QRegularExpression size(QStringLiteral("^(\\d+)x(\\d+) \\("));
    ASSERT_EQ(preset->count(), 30);
    for (int i = 2; i < 30; ++i) {
        preset->setCurrentIndex(i);
        const auto m = size.match(preset->itemText(i));
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(width->text(), m.captured(1));
        EXPECT_EQ(height->text(), m.captured(2));
        EXPECT_EQ(filter().ScaleWidth, m.captured(1).toLongLong());
        EXPECT_EQ(filter().ScaleHeight, m.captured(2).toLongLong());
    }

    // The width is in the record before the height arrives.
    QList<qint64> widthSeen;
    {
        const HandlerSpy spy("Convert_FilterScaleHeight_TextChange", [&] { widthSeen << filter().ScaleWidth; });
        preset->setCurrentIndex(preset->findText("1280x720 (HD720)"));
    }
    EXPECT_EQ(widthSeen, QList<qint64>{1280});
    EXPECT_EQ(filter().ScaleHeight, 720);

    preset->setCurrentIndex(0);  // Original: the source's size
    EXPECT_EQ(width->text(), "1920");
    EXPECT_EQ(height->text(), "1080");
    width->setText("333");
    preset->setCurrentIndex(1);  // Manual: nothing
    EXPECT_EQ(width->text(), "333");
    EXPECT_EQ(filter().ScaleWidth, 333);

    auto *keep = control<QCheckBox>("Convert_FilterScaleKeepAspectRatio");
    keep->setChecked(true);
    EXPECT_EQ(height->text(), "-1");
    EXPECT_EQ(filter().ScaleHeight, -1);
    EXPECT_TRUE(filter().ScaleKeepAspectRatio);
    keep->setChecked(false);  // Manual: the fields stay
    EXPECT_EQ(height->text(), "-1");
    EXPECT_FALSE(filter().ScaleKeepAspectRatio);
    keep->setChecked(true);
    preset->setCurrentIndex(preset->findText("2048x858 (2kSCOPE)"));
    keep->setChecked(false);
    EXPECT_EQ(filter().ScaleWidth, 2048);
    EXPECT_EQ(filter().ScaleHeight, 858);
    preset->setCurrentIndex(0);
}

TEST_F(FilterPages, TimecodeTypeWritesItsStartFirst)
{
    auto *type = control<QComboBox>("Convert_FilterRenderTimecodeType");
    auto *start = control<QLineEdit>("Convert_FilterRenderTimeCodeStart");
    QList<qint64> typeSeen;
    {
        const HandlerSpy spy("Convert_FilterRenderTimeCodeStart_TextChange",
                             [&] { typeSeen << filter().RenderTimecodeType; });
        start->setText("01:00:00:00");
        type->setCurrentIndex(1);
    }
    EXPECT_EQ(start->text(), "09:57:00;00");
    EXPECT_EQ(filter().RenderTimeCodeStart, "09:57:00;00");
    EXPECT_EQ(filter().RenderTimecodeType, 1);
    EXPECT_EQ(typeSeen, (QList<qint64>{0, 0}));  // typed, then the type's start before the type

    {
        const FlagScope guard(Properties::dontChange);
        type->setCurrentIndex(3);
    }
    EXPECT_EQ(start->text(), "09:57:00:00");
    EXPECT_EQ(filter().RenderTimeCodeStart, "09:57:00;00");
    EXPECT_EQ(filter().RenderTimecodeType, 1);
    type->setCurrentIndex(0);
}

TEST_F(FilterPages, DrawTextSetTextEnablesTheTextForCustomAlsoWhenLoaded)
{
    auto *setText = control<QComboBox>("Convert_FilterDrawTextSetText");
    auto *text = control<QLineEdit>("Convert_FilterDrawTextText");
    text->setText("typed");
    setText->setCurrentIndex(3);
    EXPECT_FALSE(text->isEnabled());
    EXPECT_EQ(filter().DrawTextsetText, 3);
    EXPECT_EQ(filter().DrawTextText, "typed");
    {
        const FlagScope guard(Properties::dontChange);  // a "Custom" record loaded
        setText->setCurrentIndex(0);
    }
    EXPECT_TRUE(text->isEnabled());
    EXPECT_EQ(filter().DrawTextsetText, 3);
    setText->setCurrentIndex(5);
    setText->setCurrentIndex(0);
    EXPECT_TRUE(text->isEnabled());
    EXPECT_EQ(filter().DrawTextsetText, 0);
}

TEST_F(FilterPages, FontListComesFromEveryTrueTypeFileAndOnlyAChoiceStoresIt)
{
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    for (const char *file : {"Arial.ttf", "sub/Mono Sans.TTF", "Script.ttc", "Display.otf", "Readme",
                             "sub/deeper/Zeta.ttf", "other/Arial.ttf", "sub/a.b.ttf"}) {
        const QString path = tree.filePath(QString::fromUtf8(file));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QStringList fonts = Fonts::trueTypeFonts({tree.path()});
    EXPECT_EQ(fonts, QStringList({"a.b", "Arial", "Mono Sans", "Zeta"}));
    EXPECT_EQ(Fonts::trueTypeFonts({tree.path() + "/none"}), QStringList());

    auto *font = control<QComboBox>("Convert_FilterDrawTextFont");
    ASSERT_EQ(font->count(), 1);
    FilterDialogs::hooks().fontNames = [&] { return fonts; };
    filter().DrawTextFont = "Kept";
    raise(font, "MouseDown");
    EXPECT_EQ(LayoutTest::itemsOf(font), fonts);
    EXPECT_EQ(font->currentText(), "Arial");  // the row it showed
    EXPECT_EQ(filter().DrawTextFont, "Kept");
    font->setCurrentIndex(font->findText("Mono Sans"));
    EXPECT_EQ(filter().DrawTextFont, "Mono Sans");

    FilterDialogs::hooks().fontNames = [] { return QStringList{"Other"}; };
    raise(font, "MouseDown");  // two rows or more: kept
    EXPECT_EQ(LayoutTest::itemsOf(font), fonts);
}

TEST_F(FilterPages, ColourWellsAskAndStoreTheirColour)
{
    auto *shadow = control<RectangleControl>("Convert_FilterDrawTextShadowColor");
    colour = QColor(Qt::red);
    SettingsHandlers::EventArgs args;
    EXPECT_TRUE(window().raiseEvent(shadow, "MouseDown", args));  // the press is taken
    raise(shadow, "MouseUp");
    EXPECT_EQ(colourPrompt, "Choose a Font color");
    EXPECT_EQ(colourStart, QColor(Qt::white));
    EXPECT_EQ(shadow->FillColor, QColor(Qt::red));
    EXPECT_EQ(filter().DrawTextShadowColor, 0xFF0000);

    auto *box = control<RectangleControl>("Convert_FilterDrawTextBoxColor");
    box->FillColor = QColor(0x12, 0x34, 0x56);
    colour.reset();  // cancelled: the well's own colour is stored
    raise(box, "MouseUp");
    EXPECT_EQ(box->FillColor, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(filter().DrawTextBoxColor, 0x123456);
    {
        const FlagScope guard(Properties::dontChange);
        colour = QColor(Qt::blue);
        raise(box, "MouseUp");
    }
    EXPECT_EQ(box->FillColor, QColor(Qt::blue));
    EXPECT_EQ(filter().DrawTextBoxColor, 0x123456);
    shadow->FillColor = box->FillColor = Qt::white;
}

TEST_F(FilterPages, FileButtonsStoreTheChosenFileAndCancelKeepsIt)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    auto *watermark = control<QWidget>("PushButton5");
    answer = "/some where/logo.png";
    raise(watermark, "Action");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].title, "Select a PNG file");
    EXPECT_EQ(requests[0].folder, documents);
    EXPECT_TRUE(requests[0].filter.contains("*.png"));
    ASSERT_TRUE(filter().WatermarkFile);
    EXPECT_EQ(filter().WatermarkFile->nativePath(), answer);
    EXPECT_EQ(filter().WatermarkFileDisplay, "logo.png");
    EXPECT_EQ(control<QLineEdit>("Convert_FilterWatermarkFileDisplay")->text(), "logo.png");
    answer.clear();
    raise(watermark, "Action");
    EXPECT_EQ(filter().WatermarkFile->nativePath(), "/some where/logo.png");
    EXPECT_EQ(control<QLineEdit>("Convert_FilterWatermarkFileDisplay")->text(), "logo.png");

    answer = "/c/curve.asv";
    raise(control<QWidget>("PushButton6"), "Action");
    EXPECT_EQ(requests.last().title, "Select .asv file.");
    EXPECT_TRUE(requests.last().filter.contains("*.asv"));
    EXPECT_EQ(filter().CurvesASVFile->nativePath(), answer);
    EXPECT_EQ(filter().CurvesASVFileDisplay, "curve.asv");
    EXPECT_EQ(control<QLineEdit>("Convert_FilterCurvesASVFile")->text(), "curve.asv");

    answer = "/v/a b.mp4";
    raise(control<QWidget>("PushButton8"), "Action");
    EXPECT_EQ(requests.last().title, "Select video file.");
    EXPECT_EQ(requests.last().filter, FileTypes1().dialogFilter());
    EXPECT_EQ(filter().FramePackExternalFile, "/v/a\\ b.mp4");
    EXPECT_EQ(control<QLineEdit>("Convert_FramePackExternalFileDisplay")->text(), "/v/a\\ b.mp4");
    raise(control<QWidget>("PushButton9"), "Action");
    EXPECT_EQ(filter().FramePackExternalFile, "");
    EXPECT_EQ(control<QLineEdit>("Convert_FramePackExternalFileDisplay")->text(), "");
}

// The LUT button and a moved combo box of each kind, on a window of their own.
TEST_F(FilterPages, LutButtonAndTheMovedComboBoxes)
{
    using namespace SettingsLayout;
    const LayoutRow rows[] = {
        {.n = 1, .name = "PagePanel1", .kind = Kind::PagePanel, .page = kOnWindow, .width = 450, .height = 631,
         .parent = "", .panels = 66},
        {.n = 2, .name = "Convert_FilterLUT3DFIle", .kind = Kind::TextField, .page = 57, .width = 200, .height = 22,
         .events = "Open"},
        {.n = 3, .name = "PushButton11", .kind = Kind::PushButton, .page = 57, .top = 30, .width = 120, .height = 20,
         .text = "Add 3D LUT File", .events = "Action"},
        {.n = 4, .name = "Convert_FilterSetSAR", .kind = Kind::ComboBox, .page = 60, .left = 150, .top = 22,
         .width = 75, .height = 22, .text = "1:1", .events = "Open Change"},
        {.n = 5, .name = "Convert_FilterTimeCutterStart", .kind = Kind::ComboBox, .page = 52, .left = 150,
         .top = 16, .width = 100, .height = 22, .text = "0", .events = "Open Change"},
    };
    const std::span<const LayoutRow> table(rows);
    WindowSettings w(std::span<const std::span<const LayoutRow>>(&table, 1));

    answer = "/luts/film look.cube";
    SettingsHandlers::EventArgs args;
    w.raiseEvent(w.find("PushButton11"), "Action", args);
    EXPECT_EQ(requests.last().title, "Select LUT file (.dat, .cube, .m3d and .3dl)");
    EXPECT_EQ(requests.last().filter, FileTypes11().dialogFilter());
    ASSERT_TRUE(filter().LUT3DFile);
    EXPECT_EQ(filter().LUT3DFile->nativePath(), answer);
    EXPECT_EQ(w.control<QLineEdit>("Convert_FilterLUT3DFIle")->text(), answer);

    auto *sar = w.control<QComboBox>("Convert_FilterSetSAR");  // black, left, moved
    EXPECT_EQ(sar->geometry(), QRect(150, 631 - 589 - 20, 81, 20));
    EXPECT_TRUE(sar->styleSheet().contains("#000000"));
    EXPECT_EQ(sar->lineEdit()->alignment() & Qt::AlignHCenter, 0);
    auto *start = w.control<QComboBox>("Convert_FilterTimeCutterStart");  // white, centred, moved
    EXPECT_EQ(start->geometry(), QRect(150, 631 - 594 - 21, 104, 21));
    EXPECT_TRUE(start->styleSheet().contains("#ffffff"));
    sar->setEditText("16:11 ,x");
    start->setEditText("1:02.5");
    EXPECT_EQ(filter().SetSAR, "16:11 ,x");  // free texts stay raw; the compiler checks them
    EXPECT_EQ(filter().CutTimerStart, "1:02.5");
}

// The 2nd video's stored text, split as the command is, names exactly the file.
TEST_F(FilterPages, SecondVideoPathSurvivesTheWordSplitter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromUtf8("side b 'q' $HOME ÿé.mp4"));
    ASSERT_TRUE(TestMedia::makeClip(path, 0.2, true, false));
    answer = path;
    raise(control<QWidget>("PushButton8"), "Action");
    const CommandWords words = splitCommandWords("ffprobe " + filter().FramePackExternalFile);
    ASSERT_TRUE(words.ok) << words.error.toStdString();
    ASSERT_EQ(words.words.size(), 2);
    EXPECT_EQ(words.words[1], path);
    EXPECT_EQ(TestMedia::streamTypes(words.words[1]), QStringList{"video"});
}

TEST_F(FilterPages, BauerProfileMovesItsSlidersBeforeItIsStored)
{
    auto *profile = control<QComboBox>("Convert_Filterbs2bProfile");
    QList<qint64> seen;
    {
        const HandlerSpy spy("Convert_Filterbs2bFeed_valueChanged",
                             [&] { seen << filter().bs2bFcut << filter().bs2bProfile; });
        profile->setCurrentIndex(1);  // "Chu Moy circuit (fcut=700, feed=60)"
    }
    EXPECT_EQ(seen, (QList<qint64>{700, 0}));
    EXPECT_EQ(control<SliderHUDBase>("Convert_Filterbs2bFcut")->value(), 700);
    EXPECT_EQ(control<SliderHUDBase>("Convert_Filterbs2bFeed")->value(), 60);
    EXPECT_EQ(filter().bs2bFcut, 700);
    EXPECT_EQ(filter().bs2bFeed, 60);
    EXPECT_EQ(filter().bs2bProfile, 1);

    filter().bs2bFcut = 300;
    profile->setCurrentIndex(3);  // User Defined: the sliders stay
    EXPECT_EQ(filter().bs2bFcut, 300);
    EXPECT_EQ(filter().bs2bProfile, 3);
    {
        const FlagScope guard(Properties::dontChange);
        profile->setCurrentIndex(2);
    }
    EXPECT_EQ(control<SliderHUDBase>("Convert_Filterbs2bFcut")->value(), 650);
    EXPECT_EQ(filter().bs2bFcut, 300);
    EXPECT_EQ(filter().bs2bProfile, 3);
    profile->setCurrentIndex(0);
}

// The styling rows: borderless fields, the combo box family and the Rotate box's frame.
TEST_F(FilterPages, StyledControlsOfTheFilterPages)
{
    for (const char *name : {"Convert_FilterScaleWidth", "Convert_FilterDrawTextPosY", "Convert_FilterDelogoTop"})
        EXPECT_FALSE(control<QLineEdit>(name)->hasFrame()) << name;
    auto *angle = control<QComboBox>("Convert_FilterRotateAngle");
    EXPECT_EQ(angle->geometry(), QRect(207, 631 - 507 - 21, 80, 21));
    EXPECT_EQ(angle->lineEdit()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_TRUE(control<QComboBox>("Convert_FilterFadeIn")->styleSheet().contains("#ffffff"));
    EXPECT_EQ(control<QComboBox>("Convert_FilterFadeIn")->geometry().top(), layoutRowOf("Convert_FilterFadeIn")->top);
    struct Moved {
        const char *name;
        int frameTop, extraWidth, height;
    };
    for (const Moved &m : {Moved{"Convert_FilterTimeCutterEnd", 552, 4, 21}, Moved{"Convert_FilterFramerateFPS", 588, 4, 21},
                           Moved{"Convert_FilterDetelecinePattern", 527, 6, 20}}) {
        const SettingsLayout::LayoutRow *row = layoutRowOf(m.name);
        EXPECT_EQ(control<QComboBox>(m.name)->geometry(),
                  QRect(row->left, 631 - m.frameTop - m.height, row->width + m.extraWidth, m.height))
            << m.name;
    }
    EXPECT_EQ(control<QComboBox>("Convert_FilterdctdnoizOverlap")->currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>("Convert_FilterScaleInRange")->count(), 6);
}

// A page of its own for the channel map: the layout popup, the Audio page's
// stream and the eight slots with their labels.
std::vector<SettingsLayout::LayoutRow> channelMapRows()
{
    using namespace SettingsLayout;
    std::vector<LayoutRow> rows;
    int n = 1;
    rows.push_back({.n = n++, .name = "PagePanel1", .kind = Kind::PagePanel, .page = kOnWindow, .width = 450,
                    .height = 500, .parent = "", .panels = 63});
    rows.push_back({.n = n++, .name = "Convert_AudioStream", .kind = Kind::PopupMenuAdv, .page = 4, .width = 200,
                    .height = 20});
    static const QByteArray layouts =
        QByteArray("Mono\rStereo\r2.1\r3.0\r3.0 (back)\r4.0\rQuad\rQuad (side)\r3.1\r5.0\r5.0 (side)\r4.1\r5.1\r"
                   "5.1 (side)\r6.0\r6.0 (front)\r6.1\r6.1 (front)\r7.0\r7.0 (front)\r7.1\r7.1 (wide)\r"
                   "7.1 (wide-side)\rDown Mix");
    rows.push_back({.n = n++, .name = "Convert_FilterChannelMapLayout", .kind = Kind::PopupMenuAdv, .page = 62,
                    .width = 200, .height = 20, .text = layouts.constData(), .events = "Change", .value = -1});
    for (int slot = 0; slot < ChannelMapSlots::kSlots; ++slot) {
        rows.push_back({.n = n++, .name = ChannelMapSlots::slotPopup(slot), .kind = Kind::PopupMenuAdv, .page = 62,
                        .top = 30 + 40 * slot, .width = 120, .height = 20, .events = "Change"});
        rows.push_back({.n = n++, .name = ChannelMapSlots::slotLabel(slot), .kind = Kind::Label, .page = 62,
                        .top = 50 + 40 * slot, .width = 120, .height = 20, .text = "design"});
    }
    return rows;
}

TEST_F(FilterPages, ChannelLayoutsShowTheirSlotsAndAUsersChoiceResetsThem)
{
    // Expected captions of FL FC FR ML MC MR BL BR, "-" hidden.
    const char *expected[24] = {
        "- Mono - - - - - -",
        "FL - FR - - - - -",
        "FL CS FR - - - - -",
        "FL FC FR - - - - -",
        "FL - FR - BC - - -",
        "FL FC FR - BC - - -",
        "FL - FR BL - BR - -",
        "FL - FR SL - SR - -",
        "FL FC FR - SC - - -",
        "FL FC FR BL - BR - -",
        "FL FC FR SL - SR - -",
        "FL FC FR - CS - BC -",
        "FL FC FR BL CS BR - -",
        "FL FC FR SL CS SR - -",
        "FL FC FR SL BC SR - -",
        "FL FLC FR SL FRC SR - -",
        "FL FC FR SL CS SR BC -",
        "FL SC FR FCL - FCR SL SR",
        "FL FC FR SL - SR BL BR",
        "FL FC FR FCL - FCR SL SR",
        "FL FC FR SL SC SR BL BR",
        "FL FC FR FLC SC FRC BL BR",
        "FL FC FR FLC SC FRC SL SR",
        "FL - FR - - - - -",
    };
    const QHash<QString, QString> names = {
        {"FL", "Front Left"},  {"FR", "Front Right"}, {"FC", "Front Center"},       {"BC", "Back Center"},
        {"BL", "Back Left"},   {"BR", "Back Right"},  {"SL", "Side Left"},          {"SR", "Side Right"},
        {"CS", "Center Sub"},  {"SC", "Sub Center"},  {"FLC", "Front Left Center"}, {"FRC", "Front Right Center"},
        {"FCL", "Front Center Left"}, {"FCR", "Front Center Right"}, {"Mono", "Mono"}};
    const std::vector<SettingsLayout::LayoutRow> rows = channelMapRows();
    const std::span<const SettingsLayout::LayoutRow> table(rows);
    WindowSettings w(std::span<const std::span<const SettingsLayout::LayoutRow>>(&table, 1));
    w.control<QComboBox>("Convert_AudioStream")->addItem("Stream #0:1: Audio: aac (LC), 48000 Hz, 5.1, fltp");
    auto *layout = w.control<QComboBox>("Convert_FilterChannelMapLayout");
    QWidget *page = w.PagePanel1()->widget(62);
    // The built window keeps the layout's design: every slot shows.
    EXPECT_TRUE(w.control<QLabel>("LabelFL")->isVisibleTo(page));
    EXPECT_EQ(filter().ChannelMappingLayout, 0);
    for (int r : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 0}) {
        layout->setCurrentIndex(r);
        const QStringList want = QString::fromLatin1(expected[r]).split(u' ');
        for (int slot = 0; slot < ChannelMapSlots::kSlots; ++slot) {
            auto *label = w.control<QLabel>(ChannelMapSlots::slotLabel(slot));
            auto *popup = w.control<QComboBox>(ChannelMapSlots::slotPopup(slot));
            const bool shown = want[slot] != "-";
            EXPECT_EQ(label->isVisibleTo(page), shown) << r << " " << slot;
            EXPECT_EQ(popup->isVisibleTo(page), shown) << r << " " << slot;
            if (shown) {
                EXPECT_EQ(label->text(), names.value(want[slot])) << r << " " << slot;
            }
            EXPECT_EQ(popup->count(), 6);
        }
        EXPECT_EQ(filter().ChannelMappingLayout, r);
        // A user's choice: the source's second channel front right, its first elsewhere.
        EXPECT_EQ(filter().ChannelMappingFR, 1);
        EXPECT_EQ(filter().ChannelMappingFL, 0);
        EXPECT_EQ(filter().ChannelMappingBR, 0);
    }

    // A load shows the stored rows and stores nothing; a row the source lacks shows none.
    filter().ChannelMappingFL = 5;
    filter().ChannelMappingML = 9;
    filter().ChannelMappingLayout = 12;
    {
        const FlagScope guard(Properties::dontChange);
        layout->setCurrentIndex(12);
    }
    EXPECT_EQ(w.control<QComboBox>("ChannelMapFrontLeft")->currentIndex(), 5);
    EXPECT_EQ(w.control<QComboBox>("ChannelMapMidLeft")->currentIndex(), -1);
    EXPECT_EQ(filter().ChannelMappingFL, 5);
    EXPECT_EQ(filter().ChannelMappingML, 9);
    EXPECT_EQ(filter().ChannelMappingFR, 1);
}

TEST(ChannelMapSources, TheLastTokenOfTheStreamTextDecides)
{
    using ChannelMapSlots::sourceChannels;
    EXPECT_EQ(sourceChannels("Stream #0:1: Audio: aac, 44100 Hz, stereo, fltp"),
              QStringList({"Front Left", "Front Right"}));
    EXPECT_EQ(sourceChannels("Audio: pcm, 48000 Hz, 5.1(side), s16"),
              QStringList({"Front Left", "Front Right", "Front Center", "Center Sub", "Side Left", "Side Right"}));
    EXPECT_EQ(sourceChannels("Audio: pcm, 48000 Hz, 3 channels, s16"),
              QStringList({"Channel 1", "Channel 2", "Channel 3"}));
    EXPECT_EQ(sourceChannels("Audio: mp3, 44100 Hz, mono, fltp"), QStringList({"Front Center"}));
    EXPECT_EQ(sourceChannels(""), QStringList());
}

// A font found by the list renders through the drawtext compiler.
TEST_F(FilterPages, ALookedUpFontRendersWithDrawtext)
{
    const QStringList fonts = Fonts::trueTypeFonts();
    ASSERT_FALSE(fonts.isEmpty()) << "no TrueType font on this system";
    auto *font = control<QComboBox>("Convert_FilterDrawTextFont");
    FilterDialogs::hooks().fontNames = [&] { return fonts; };
    while (font->count() > 1)
        font->removeItem(font->count() - 1);  // a fresh menu
    raise(font, "MouseDown");
    const QString name = fonts.contains("DejaVuSans") ? QString("DejaVuSans") : fonts.first();
    font->setCurrentIndex(font->findText(name));
    ASSERT_EQ(filter().DrawTextFont, name);
    filter().filterType = "Draw Text";
    filter().DrawTextColor = kColorWhite;
    control<QLineEdit>("Convert_FilterDrawTextText")->setText("Hi there");
    control<QLineEdit>("Convert_FilterDrawTextPosX")->setText("10");
    control<QLineEdit>("Convert_FilterDrawTextPosY")->setText("20");
    control<QComboBox>("Convert_FilterDrawTextSize")->setCurrentIndex(18);  // "40"
    control<SliderHUDBase>("Convert_FilterDrawTextAlpha")->setValue(100);
    TestItems::describeClip(*item);
    TestItems::addH264Aac(*item);

    const QString section = EncodeFunctions::compileVideoFilterOptions(0);
    ASSERT_TRUE(section.startsWith(" -vf ")) << section.toStdString();
    EXPECT_TRUE(section.contains(Fonts::fontFile(name).section(u'/', -1))) << section.toStdString();
    const CommandWords words = splitCommandWords("ffmpeg" + section);
    ASSERT_TRUE(words.ok);
    QString log;
    auto frame = [&log](const QString &graph, QByteArray *out) {
        QTemporaryDir dir;
        const QString file = dir.filePath("f.gray");
        QStringList args{"-v", "error", "-f", "lavfi", "-i", "color=black:s=320x240:d=0.04"};
        if (!graph.isEmpty())
            args << "-vf" << graph;
        args << "-frames:v" << "1" << "-f" << "rawvideo" << "-pix_fmt" << "gray" << file;
        const int code = TestMedia::run(TestMedia::ffmpeg(), args, &log);
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            *out = f.readAll();
        return code;
    };
    QByteArray plain, drawn;
    ASSERT_EQ(frame({}, &plain), 0);
    ASSERT_EQ(frame(words.words.value(2), &drawn), 0)
        << words.words.value(2).toStdString() << "\n" << log.toStdString();
    EXPECT_EQ(drawn.size(), plain.size());
    EXPECT_NE(drawn, plain);
    font->setCurrentIndex(0);
}

} // namespace
