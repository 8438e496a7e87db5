#include "RecordDiff.h"
#include "app/SliderHUD.h"
#include "model/FieldTable.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "settings/FilterDialogs.h"
#include "settings/FilterPageSelector.h"
#include "settings/PageLoaders.h"
#include "settings/SettingsControls.h"
#include "settings/SettingsHandlers.h"
#include "settings/SettingsPages.h"
#include "settings/ValueBindings.h"
#include "settings/WindowSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <map>
#include <variant>

// The filter and advanced loaders on the real settings window.
namespace {

using ValueBindings::Binding;
using ValueBindings::Conversion;

WindowSettings &window()
{
    return *WindowSettings::instance();
}

template <class T> T *at(const char *name)
{
    return window().control<T>(QString::fromLatin1(name));
}


// Wraps every bound handler: each raised event notes whether the guard was
// on, then the real handler runs.
struct GuardWatch {
    std::map<QString, SettingsHandlers::Handler> saved;
    QStringList unguarded;
    int raised = 0;
    GuardWatch()
    {
        SettingsHandlers::Registry &reg = SettingsHandlers::registry();
        for (const QString &m : window().boundMethods()) {
            const SettingsHandlers::Handler *h = reg.find(m);
            if (!h)
                continue;
            saved[m] = *h;
            reg.add(m, [this, m, real = *h](WindowSettings &w, QWidget *c, SettingsHandlers::EventArgs &a) {
                ++raised;
                if (!Properties::dontChange)
                    unguarded << m;
                return real(w, c, a);
            });
        }
    }
    ~GuardWatch()
    {
        for (auto &[m, h] : saved)
            SettingsHandlers::registry().add(m, h);
    }
};

// A value the row's control can show other than what it shows now, in the
// field's terms; invalid when the control can show only one.
QVariant anotherValue(const Binding &row, QWidget *c, int k)
{
    switch (row.conversion) {
    case Conversion::RowIndex:
    case Conversion::RowText: {
        auto *popup = qobject_cast<QComboBox *>(c);
        if (!popup || popup->count() < 2)
            return {};
        const int next = (popup->currentIndex() + 1) % popup->count();
        return row.conversion == Conversion::RowIndex ? QVariant(qint64(next)) : QVariant(popup->itemText(next));
    }
    case Conversion::Value:
    case Conversion::ValueLess100:
    case Conversion::ValueLess12:
    case Conversion::ValueLess16:
    case Conversion::Hundredths: {
        auto *slider = qobject_cast<SliderHUDBase *>(c);
        if (!slider)
            return {};
        const qint64 v = slider->value() == slider->Minimum() + 1 ? slider->Minimum() + 2 : slider->Minimum() + 1;
        if (row.conversion == Conversion::Hundredths)
            return double(v) / 100.0;
        return ValueBindings::read(row, c).toLongLong() - slider->value() + v;  // undo the offset
    }
    case Conversion::Checked:
        return !ValueBindings::read(row, c).toBool();
    case Conversion::Text: return QStringLiteral("t%1").arg(k);
    case Conversion::TextInteger: return qint64(k + 3);
    case Conversion::TextDouble: return double(k) + 0.5;
    case Conversion::FillColour: return qint64(0x102030 + k);
    }
    return {};
}

class PaneLoaders : public ::testing::Test
{
protected:
    // The loads change the shared window: a fresh one before, none after, so
    // the tests around these see the window as built.
    static void SetUpTestSuite() { dropWindow(); }
    static void TearDownTestSuite() { dropWindow(); }
    static void dropWindow()
    {
        if (WindowSettings::exists())
            delete WindowSettings::instance();
    }

    void SetUp() override
    {
        savedHooks = FilterDialogs::hooks();
        FilterDialogs::hooks().fontNames = [] { return QStringList{"Arial", "Courier", "Helvetica"}; };
        item = std::make_shared<batchObject>();
        item->EncodeFilterObjects << std::make_shared<FilterObject>() << std::make_shared<FilterObject>();
        item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
        Properties::batchList = {item};
        Properties::selectedBatch = 0;
        Properties::selectedFilterStream = 0;
        Properties::dontChange = false;
    }
    void TearDown() override
    {
        FilterDialogs::hooks() = savedHooks;
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::selectedFilterStream = 0;
        Properties::dontChange = false;
    }

    // Gives every loaded field a value its control can show and that differs
    // from what it shows; loads; expects each control to show its field, the
    // record unchanged and every event under the guard.
    template <class R> void loadsDistinctValues(R &record, std::span<const char *const> rows, auto load)
    {
        std::map<const char *, QVariant> expected;
        int k = 0;
        for (const char *name : rows) {
            QWidget *c = window().find(QString::fromLatin1(name));
            ASSERT_NE(c, nullptr) << name;
            const Binding *row = ValueBindings::find(QString::fromLatin1(name));
            if (!row)
                continue;  // the names of chosen files: below
            const FieldDef<R> *field = findField<R>(QString::fromLatin1(row->field));
            ASSERT_NE(field, nullptr) << name;
            // A control of another class reads nothing.
            const QVariant shown = ValueBindings::read(*row, c);
            const QVariant value = anotherValue(*row, c, ++k);
            if (!value.isValid())
                continue;
            EXPECT_TRUE(shown.isValid() || row->conversion == Conversion::RowIndex ||
                        row->conversion == Conversion::RowText)
                << name << " is a " << c->metaObject()->className();
            setFieldValue(record, *field, value);
            expected[name] = fieldValue(record, *field);
        }
        EXPECT_GT(expected.size(), rows.size() * 3 / 4);
        const R before = record;
        {
            GuardWatch watch;
            ASSERT_TRUE(load());
            EXPECT_GT(watch.raised, int(rows.size()) / 2);
            EXPECT_TRUE(watch.unguarded.isEmpty()) << watch.unguarded.join(' ').toStdString();
        }
        EXPECT_FALSE(Properties::dontChange);
        EXPECT_EQ(changedFields(before, record), QStringList());
        for (const auto &[name, value] : expected) {
            const Binding &row = *ValueBindings::find(QString::fromLatin1(name));
            EXPECT_EQ(ValueBindings::read(row, at<QWidget>(name)).toString(), value.toString()) << name;
        }
    }

    std::shared_ptr<batchObject> item;
    FilterDialogs::Hooks savedHooks;
};

TEST_F(PaneLoaders, FilterLoadShowsEveryFieldOfTheFilterUnderTheGuard)
{
    FilterObject &f = *item->EncodeFilterObjects[1];
    loadsDistinctValues(f, Functions::filterLoadRows(), [] { return Functions::Load_WindowFilterOptions(0, 1); });
    EXPECT_EQ(Properties::selectedFilterStream, 1);
}

TEST_F(PaneLoaders, AdvancedLoadShowsEveryFieldOfTheRecordUnderTheGuard)
{
    AdvancedObject &a = *item->EncodeAdvancedObject[0];
    a.EncodeOption_GIFLoops = "5";  // no default texts in the way
    a.EncodeOption_GIFLoopDelay = "1";
    a.EncodeOption_SegmentTime = "3";
    loadsDistinctValues(a, Functions::advancedLoadRows(), [] { return Functions::Load_WindowAdvancedOptions(0); });
}

TEST_F(PaneLoaders, RefusedLoadsLeaveGuardSelectionAndControlsAlone)
{
    auto *crop = at<QAbstractButton>("Convert_FilterAutoCrop");
    const bool shown = crop->isChecked();
    item->EncodeFilterObjects[0]->CropAutoDetect = !shown;
    item->EncodeAdvancedObject[0]->EncodeOption_GIFLoops.clear();
    for (bool guard : {false, true}) {
        Properties::dontChange = guard;
        Properties::selectedFilterStream = 0;
        EXPECT_FALSE(Functions::Load_WindowFilterOptions(-1, 0));
        EXPECT_FALSE(Functions::Load_WindowFilterOptions(1, 0));
        EXPECT_FALSE(Functions::Load_WindowFilterOptions(0, 2));
        EXPECT_FALSE(Functions::Load_WindowFilterOptions(0, -1));
        EXPECT_FALSE(Functions::Load_WindowAdvancedOptions(-1));
        EXPECT_FALSE(Functions::Load_WindowAdvancedOptions(1));
        EXPECT_EQ(Properties::dontChange, guard);
        EXPECT_EQ(Properties::selectedFilterStream, 0);
    }
    item->EncodeFilterObjects.clear();
    item->EncodeAdvancedObject.clear();
    EXPECT_FALSE(Functions::Load_WindowFilterOptions(0, 0));
    EXPECT_FALSE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(crop->isChecked(), shown);
}

TEST_F(PaneLoaders, FilterRowsWhoseHandlersMoveOtherControlsShowTheRecord)
{
    FilterObject &f = *item->EncodeFilterObjects[0];
    f.ColorBalanceRS = 150;  // beyond the slider: its end, the record keeps it
    f.Volume = 0;
    f.Atempo = 100;
    f.RenderTimecodeType = 1;
    f.RenderTimeCodeStart = "01:00:00;00";
    f.bs2bProfile = 1;
    f.bs2bFcut = 650;
    f.bs2bFeed = 80;
    f.DrawTextFont = "Courier";
    f.RenderTimecodeFontSize = "77";  // no such row: the first row
    f.WatermarkFileDisplay = "logo.png";
    f.ScaleKeepAspectRatio = !at<QAbstractButton>("Convert_FilterScaleKeepAspectRatio")->isChecked();
    f.ScaleWidth = -1;
    f.ScaleHeight = 360;
    at<QLineEdit>("Convert_FilterLUT3DFIle")->setText("/shown/before.cube");
    const FilterObject before = f;

    ASSERT_TRUE(Functions::Load_WindowFilterOptions(0, 0));
    EXPECT_EQ(changedFields(before, f), QStringList());
    EXPECT_EQ(at<SliderHUDBase>("Convert_FilterColorBalanceRS")->value(), 200);
    EXPECT_EQ(at<SliderHUDBase>("Convert_FilterVolume")->value(), 100);
    EXPECT_EQ(at<SliderHUDBase>("Convert_FilterATempo")->value(), 100);
    EXPECT_EQ(at<QLineEdit>("Convert_FilterRenderTimeCodeStart")->text(), "01:00:00;00");
    EXPECT_EQ(at<SliderHUDBase>("Convert_Filterbs2bFcut")->value(), 650);
    EXPECT_EQ(at<SliderHUDBase>("Convert_Filterbs2bFeed")->value(), 80);
    EXPECT_EQ(at<QComboBox>("Convert_FilterDrawTextFont")->currentText(), "Courier");
    EXPECT_EQ(at<QComboBox>("Convert_FilterRenderTimecodeFontSize")->currentIndex(), 0);
    EXPECT_EQ(at<QLineEdit>("Convert_FilterWatermarkFileDisplay")->text(), "logo.png");
    EXPECT_EQ(at<QLineEdit>("Convert_FilterScaleWidth")->text(), "-1");
    EXPECT_EQ(at<QLineEdit>("Convert_FilterScaleHeight")->text(), "360");
    // No LUT file: the path field keeps what it showed.
    EXPECT_EQ(at<QLineEdit>("Convert_FilterLUT3DFIle")->text(), "/shown/before.cube");
    f.LUT3DFile = makeFileRef(QStringLiteral("/luts/film look.cube"));
    ASSERT_TRUE(Functions::Load_WindowFilterOptions(0, 0));
    EXPECT_EQ(at<QLineEdit>("Convert_FilterLUT3DFIle")->text(), "/luts/film look.cube");
}

TEST_F(PaneLoaders, AdvancedSlidersConvertAndEmptyTextsGetTheirDefaults)
{
    AdvancedObject &a = *item->EncodeAdvancedObject[0];
    a.EncodeOption_Chromaoffset = 0;
    a.EncodeOption_VP8Speed = -16;
    a.EncodeOption_QDiff = 3.7;     // truncated
    a.EncodeOption_PsyTrellis = 0.29;  // rounded: 28 would drift when nudged
    a.EncodeOption_Qmin = 80;       // beyond the slider
    a.EncodeOption_GIFLoops.clear();
    a.EncodeOption_GIFLoopDelay.clear();
    a.EncodeOption_SegmentTime.clear();
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_FALSE(Properties::dontChange);
    EXPECT_EQ(at<SliderHUDBase>("Convert_Advancedchromaoffset")->value(), 12);
    EXPECT_EQ(at<SliderHUDBase>("VideoVP8SpeedSlider")->value(), 0);
    EXPECT_EQ(at<SliderHUDBase>("Convert_AdvancedQDiff")->value(), 3);
    EXPECT_EQ(at<SliderHUDBase>("Convert_AdvancedPsyTrellis")->value(), 29);
    EXPECT_EQ(at<SliderHUDBase>("Convert_AdvancedQmin")->value(), at<SliderHUDBase>("Convert_AdvancedQmin")->Maximum());
    EXPECT_EQ(a.EncodeOption_Qmin, 80);
    EXPECT_EQ(a.EncodeOption_QDiff, 3.7);
    EXPECT_EQ(a.EncodeOption_GIFLoops, "Indefinitely");
    EXPECT_EQ(a.EncodeOption_GIFLoopDelay, "No delay");
    EXPECT_EQ(a.EncodeOption_SegmentTime, "2");
    EXPECT_EQ(at<QComboBox>("Convert_GIFLoopDelay")->currentText(), "No delay");
}

TEST_F(PaneLoaders, BothLoadsTakeUnderFiftyMilliseconds)
{
    window();  // built before timing
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(Functions::Load_WindowFilterOptions(0, 0));
    const double filterMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    const double advancedMs = timer.nsecsElapsed() / 1e6;
    RecordProperty("filter_load_ms", QString::number(filterMs, 'f', 2).toStdString());
    RecordProperty("advanced_load_ms", QString::number(advancedMs, 'f', 2).toStdString());
    EXPECT_LT(filterMs, 50.0);
    EXPECT_LT(advancedMs, 50.0);

    // With MORVANE_SCREENSHOT_DIR set, loaded pages are kept as pictures.
    const QString keep = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    if (keep.isEmpty())
        return;
    WindowSettings &w = window();
    const auto save = [&](int page, int height, const QString &name) {
        w.PagePanel1()->setCurrentIndex(page);
        w.ResizeWindow(SettingsPages::kWindowWidth, height);
        w.show();
        QApplication::processEvents();
        w.grab().toImage().save(QDir(keep).filePath(name + QStringLiteral(".png")));
    };
    for (const char *kind : {" Draw Text", " Channel Mapping", " Video Stabilization"}) {
        const SettingsPages::Page *page = Functions::filterPageFor(QString::fromLatin1(kind));
        ASSERT_NE(page, nullptr) << kind;
        save(page->page, page->height, QString::fromLatin1(kind).trimmed());
    }
    at<QComboBox>("AdvancedPageSelector")->setCurrentIndex(8);  // x265, first part
    save(2, 640, QStringLiteral("x265"));
    w.hide();
}

} // namespace
