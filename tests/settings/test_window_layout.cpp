#include "LayoutTestHelpers.h"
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
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <map>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace SettingsLayout;

namespace {

QList<const LayoutRow *> everyRow()
{
    return LayoutTest::rowsOf();
}

QString fromCR(const char *text)
{
    return QString::fromUtf8(text).replace(u'\r', u'\n');
}

using LayoutTest::popup;
using LayoutTest::window;

} // namespace

TEST(SettingsLayout, EveryRowIsBuiltOnceOnItsPageWithItsFrameAndState)
{
    WindowSettings &w = window();
    const QList<const LayoutRow *> rows = everyRow();
    ASSERT_GE(rows.size(), 90);
    QStackedWidget *panel = w.PagePanel1();
    ASSERT_EQ(panel->count(), SettingsPages::kPageCount);

    for (const LayoutRow *row : rows) {
        const QString name = QString::fromUtf8(row->name);
        SCOPED_TRACE(name.toStdString());
        const QList<QWidget *> found = w.findChildren<QWidget *>(name);
        ASSERT_EQ(found.size(), 1);
        QWidget *c = found.first();
        EXPECT_EQ(w.find(name), c);
        EXPECT_STREQ(c->metaObject()->className(), WindowSettings::className(row->kind));

        if (*row->parent) {
            auto *parent = w.control<QStackedWidget>(QString::fromUtf8(row->parent));
            EXPECT_EQ(c->parentWidget(), parent->widget(row->page));
        } else {
            EXPECT_EQ(c->parentWidget(), &w);
        }
        // Combo boxes that their styling sets onto their backdrops keep
        // only their left edge (their frames are tested with their pages).
        static const QStringList reframed{"Convert_FilterRotateAngle", "Convert_FilterTimeCutterStart",
                                          "Convert_FilterTimeCutterEnd", "Convert_FilterFramerateFPS",
                                          "Convert_FilterFramestepStep", "Convert_FilterSetSAR",
                                          "Convert_FilterSetDAR", "Convert_FilterDetelecinePattern",
                                          "Convert_AudioBitrate"};
        if (reframed.contains(name))
            EXPECT_EQ(c->mapTo(&w, QPoint(0, 0)).x(), row->left);
        else
            EXPECT_EQ(QRect(c->mapTo(&w, QPoint(0, 0)), c->size()),
                      QRect(row->left, row->top, row->width, row->height));
        // The GOP multiplier and its label follow the automatic GOP box once built.
        static const QStringList followers{"Convert_AdvancedGOPAutoMultiplier", "GroupText34"};
        if (!followers.contains(name)) {
            EXPECT_EQ(c->isEnabled(), !(row->flags & Disabled));
        }
        EXPECT_EQ(c->toolTip(), fromCR(row->help));
        if (!*row->textKeys) {
            if (auto *label = qobject_cast<QLabel *>(c)) {
                EXPECT_EQ(label->text(), fromCR(row->text));
            }
            if (auto *box = qobject_cast<QAbstractButton *>(c)) {
                EXPECT_EQ(box->text(), QString::fromUtf8(row->text));
            }
        }
        if (auto *box = qobject_cast<QCheckBox *>(c)) {
            EXPECT_EQ(box->isChecked(), row->value != 0);
        }
    }
    // Creation order is the order of the creation numbers.
    QStringList names;
    for (const LayoutRow *row : rows)
        names << QString::fromUtf8(row->name);
    EXPECT_EQ(w.controlNames(), names);
}

TEST(SettingsLayout, PagesHoldNoMoreControlsThanTheirSection)
{
    QHash<int, int> perPage;
    for (const LayoutRow *row : everyRow())
        if (QByteArray(row->parent) == "PagePanel1")
            ++perPage[row->page];
    int total = 0;
    for (const SettingsPages::Page &p : SettingsPages::pages()) {
        EXPECT_LE(perPage.value(p.page), p.controls) << p.section;
        total += p.controls;
    }
    EXPECT_EQ(total, 720);  // 1,115 less the two on the window and the 393 of the advanced pages
    EXPECT_EQ(perPage.value(0), 0);  // the empty page
    EXPECT_EQ(perPage.value(8), 16);  // whole with its separator
    EXPECT_EQ(SettingsPages::page(9)->height, 310);
    EXPECT_EQ(SettingsPages::page(67), nullptr);
}

TEST(SettingsLayout, EveryFieldLiesAboveTheBackdropUnderIt)
{
    const QList<const LayoutRow *> rows = everyRow();
    for (const LayoutRow *back : rows) {
        if (back->kind != Kind::PopupMenu)
            continue;
        const QRect frame(back->left, back->top, back->width, back->height);
        for (const LayoutRow *field : rows) {
            if ((field->kind != Kind::TextField && field->kind != Kind::ComboBox) ||
                field->page != back->page || QByteArray(field->parent) != back->parent)
                continue;
            const QRect f(field->left, field->top, field->width, field->height);
            if (frame.contains(f.center())) {
                EXPECT_GT(field->n, back->n) << field->name << " under " << back->name;
            }
        }
    }
    // The margins of the Cropping page: each field 5 right of and 2 below its backdrop.
    QWidget *back = window().find("PopupMenuBack111");
    QWidget *top = window().find("Convert_FilterCropTop");
    EXPECT_EQ(top->pos() - back->pos(), QPoint(5, 2));
    EXPECT_GT(top->parentWidget()->children().indexOf(top), top->parentWidget()->children().indexOf(back));
}

TEST(SettingsLayout, PopupsStartWithTheirRowsAndSelection)
{
    QComboBox *aspect = popup("Convert_ASpectratio");
    EXPECT_EQ(aspect->count(), 12);
    EXPECT_EQ(aspect->currentText(), "Original");
    EXPECT_EQ(aspect->itemText(10), "16:9");

    QComboBox *pix = popup("Convert_VideoPixFormat");
    ASSERT_EQ(pix->count(), 75);
    EXPECT_EQ(pix->itemText(0), Translations::Option_Default());
    EXPECT_EQ(pix->currentIndex(), 1);
    EXPECT_EQ(pix->currentText(), "YUV410p");
    EXPECT_EQ(pix->itemText(7), "YUV440p ");   // trailing blanks kept
    EXPECT_EQ(pix->itemText(72), "BGRA64le ");
    EXPECT_EQ(pix->itemText(5), "YUV422p");
    EXPECT_EQ(pix->itemText(20), "UYVY422");
    EXPECT_EQ(pix->itemText(22), "ARGB");
    EXPECT_EQ(pix->itemText(74), "XYZ12be");

    QComboBox *preset = popup("VideoBitRatePreset");
    const QStringList presets{"Manual", "Same as Source", "Very Low Quality", "Low Quality",
                              "Medium Quality", "High Quality", "Very High Quality",
                              "Extreme High Quality"};
    ASSERT_EQ(preset->count(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(preset->itemText(i), presets[i]);
    EXPECT_EQ(preset->currentIndex(), 0);

    QComboBox *language = popup("Convert_AudioLanguage");
    ASSERT_EQ(language->count(), 109);
    EXPECT_EQ(language->itemText(1), "Afrikaans [afr]");
    EXPECT_EQ(language->itemText(22), "English [eng]");
    EXPECT_EQ(language->itemText(108), "Yiddish [yid]");
    EXPECT_EQ(language->currentIndex(), 0);

    QComboBox *sync = popup("Convert_AudioSync");
    EXPECT_EQ(sync->count(), 4);
    EXPECT_EQ(sync->itemText(0), "Disable");
    EXPECT_EQ(sync->itemText(3), "Match every timestamp");
    EXPECT_EQ(sync->toolTip(), "FFmpeg command: -async\n\nEnabling this can resolve audio sync issues.");

    // Filled later by the container's lists.
    for (const char *empty : {"Convert_VideoCodec", "VideoResolution", "Convert_AudioCodec",
                              "Convert_AudioChannels", "Convert_AudioSampleRate"})
        EXPECT_EQ(popup(empty)->count(), 0) << empty;
}

TEST(SettingsLayout, RowsSetInCodeFollowTheLanguageCurrentAtCreation)
{
    const auto translated = LayoutTest::windowInLanguage(
        "Translations.Option_Default\tStandard\nTranslations.OptionQt_Manual\tHandmatig\n"
        "Translations.Option_Disable\tUit\n");
    ASSERT_TRUE(translated);

    auto *pix = translated->control<QComboBox>("Convert_VideoPixFormat");
    EXPECT_EQ(pix->itemText(0), "Standard");
    EXPECT_EQ(pix->itemText(1), "YUV410p");
    EXPECT_EQ(translated->control<QComboBox>("VideoBitRatePreset")->itemText(0), "Handmatig");
    EXPECT_EQ(translated->control<QComboBox>("VideoBitRatePreset")->itemText(1), "Same as Source");
    EXPECT_EQ(translated->control<QComboBox>("Convert_AudioLanguage")->itemText(0), "Standard");
    EXPECT_EQ(translated->control<QComboBox>("Convert_AudioSync")->itemText(0), "Uit");
}

TEST(SettingsLayout, BackdropsAreStyledWhenTheyOpen)
{
    struct Case { const char *name; double alpha; bool enabled; };
    const Case cases[] = {
        {"PopupMenuBack40", 0.8, true},           {"PopupMenuBack1417", 0.7, false},
        {"PopupMenuBack141122111111", 0.8, false}, {"PopupMenuBack14112213111", 0.7, false},
        {"PopupMenuBack161", 0.8, false},          {"PopupMenuBack151", 0.7, true},
        {"PopupMenuBack", 0.8, false},             {"PopupMenuBack1", 0.7, false},
        {"PopupMenuBack30", 0.8, true},            {"PopupMenuBack1112", 0.7, false},
    };
    for (const Case &c : cases) {
        auto *back = window().control<PopupMenu>(c.name);
        EXPECT_DOUBLE_EQ(back->alpha(), c.alpha) << c.name;
        EXPECT_TRUE(back->squareBezel()) << c.name;
        EXPECT_FALSE(back->arrowShown()) << c.name;
        EXPECT_EQ(back->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(back->count(), 0);
    }
    // Every backdrop row binds Open and has its styling handler.
    for (const LayoutRow *row : everyRow())
        if (row->kind == Kind::PopupMenu) {
            EXPECT_TRUE(SettingsHandlers::registry().contains(QString(row->name) + "_Open")) << row->name;
        }

    // Margin fields show white text straight on their backdrop.
    auto *left = window().control<QLineEdit>("Convert_FilterPadLeft");
    EXPECT_FALSE(left->hasFrame());
    EXPECT_EQ(left->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(left->palette().color(QPalette::Base).alpha(), 0);
    EXPECT_EQ(left->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST(SettingsLayout, KeyboardOrderFollowsTabIndexWithinAPage)
{
    WindowSettings &w = window();
    // 5 is followed by 7: the top box of the column, not the one below it.
    EXPECT_EQ(w.find("Convert_ForceKeyFramesChapter")->nextInFocusChain(), w.find("Convert_WriteMoovAtom"));
    EXPECT_EQ(w.find("Convert_AudioCodec")->nextInFocusChain(), w.find("Convert_AudioChannels"));
    EXPECT_EQ(w.find("Convert_AudioChannels")->nextInFocusChain(), w.find("Convert_AudioSampleRate"));
    // Margin fields are left out of the tab key's stops but take a click.
    for (const char *name : {"Convert_FilterCropLeft", "Convert_FilterCropTop", "Convert_FilterPadLeft"})
        EXPECT_EQ(w.find(name)->focusPolicy(), Qt::ClickFocus) << name;
    EXPECT_EQ(w.find("Convert_FilterAutoCrop169")->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

TEST(SettingsLayout, BoundEventsReachTheirRegisteredHandler)
{
    WindowSettings w;
    struct Call { QWidget *control; QString event; };
    std::vector<Call> calls;
    auto record = [&calls](const QString &event) {
        return [&calls, event](WindowSettings &, QWidget *c, SettingsHandlers::EventArgs &) {
            calls.push_back({c, event});
            return false;
        };
    };
    SettingsHandlers::Registry &reg = SettingsHandlers::registry();
    const QStringList methods{"Convert_CopyAllDataStreams_Action", "Convert_ASpectratio_Change",
                              "Convert_FilterCropTop_TextChange"};
    // Stand-ins for the pages' own handlers, which come back afterwards.
    std::map<QString, SettingsHandlers::Handler> pageHandlers;
    for (const QString &m : methods)
        if (const SettingsHandlers::Handler *h = reg.find(m))
            pageHandlers[m] = *h;
    for (const QString &m : methods)
        reg.add(m, record(m.section(u'_', -1)));

    // Values set from code run the handler at once, like a user's change.
    auto *box = w.control<QCheckBox>("Convert_CopyAllDataStreams");
    box->setChecked(true);
    box->setChecked(false);
    w.control<QComboBox>("Convert_ASpectratio")->setCurrentIndex(10);
    w.control<QLineEdit>("Convert_FilterCropTop")->setText("12.7");
    // Other bound events do not reach the stand-ins.
    w.control<QCheckBox>("Convert_AddRTP")->setChecked(true);
    for (const QString &m : methods)
        reg.remove(m);
    for (const auto &[m, h] : pageHandlers)
        reg.add(m, h);

    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].control, box);
    EXPECT_EQ(calls[1].event, "Action");
    EXPECT_EQ(calls[2].control, w.find("Convert_ASpectratio"));
    EXPECT_EQ(calls[3].event, "TextChange");

    EXPECT_TRUE(w.boundMethods().contains("Convert_FilterCustomPadding_Action"));
    EXPECT_TRUE(w.boundMethods().contains("Convert_FilterPadLeft_Open"));
    EXPECT_FALSE(w.boundMethods().contains("Label1_Open"));
}

TEST(SettingsLayout, TheWindowIsMadeOnceAndOnlyHiddenOnClose)
{
    WindowSettings *first = WindowSettings::instance();
    EXPECT_TRUE(WindowSettings::exists());
    EXPECT_EQ(WindowSettings::instance(), first);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->size(), QSize(450, 560));
    EXPECT_EQ(first->PagePanel1()->currentIndex(), 0);
    EXPECT_EQ(first->PagePanel1()->size(), QSize(450, 631));

    first->PagePanel1()->setCurrentIndex(3);
    first->show();
    first->control<QComboBox>("Convert_ASpectratio")->setCurrentIndex(4);
    EXPECT_FALSE(first->close());
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(WindowSettings::instance(), first);
    EXPECT_EQ(first->control<QComboBox>("Convert_ASpectratio")->currentIndex(), 4);
    first->control<QComboBox>("Convert_ASpectratio")->setCurrentIndex(1);
    first->PagePanel1()->setCurrentIndex(0);
}

TEST(SettingsLayout, LookupsCheckNameAndClass)
{
    WindowSettings &w = window();
    EXPECT_NE(w.control<PopupMenuAdv>("Convert_VideoCodec"), nullptr);
    EXPECT_NE(w.control<QComboBox>("VideoBitRatePreset"), nullptr);
    EXPECT_THROW(w.control<QCheckBox>("Convert_VideoCodec"), SettingsLayoutError);
    EXPECT_THROW(w.control<QWidget>("NoSuchControl"), SettingsLayoutError);
    EXPECT_EQ(w.find("NoSuchControl"), nullptr);
    EXPECT_EQ(w.layoutRow("Label10")->top, 328);
}

TEST(SettingsLayout, AFaultyTableFailsTheWholeWindow)
{
    const LayoutRow panel{.n = 1, .name = "PagePanel1", .kind = Kind::PagePanel, .page = kOnWindow,
                          .width = 450, .height = 631, .parent = "", .panels = 67};
    struct Case { const char *what; LayoutRow row; };
    const Case cases[] = {
        {"twice", {.n = 2, .name = "PagePanel1", .kind = Kind::Label}},
        {"no page", {.n = 2, .name = "A", .kind = Kind::Label, .page = 67}},
        {"no panel", {.n = 2, .name = "A", .kind = Kind::Label, .page = 1, .parent = "AdvancedPanel"}},
        {"event", {.n = 2, .name = "A", .kind = Kind::Label, .page = 1, .events = "Change"}},
        {"text", {.n = 2, .name = "A", .kind = Kind::Label, .page = 1, .textKeys = "NoSuchText"}},
        {"number", {.n = 1, .name = "A", .kind = Kind::Label, .page = 1}},
    };
    for (const Case &c : cases) {
        const LayoutRow rows[] = {panel, c.row};
        const std::span<const LayoutRow> tables[] = {rows};
        EXPECT_THROW(WindowSettings w(tables), SettingsLayoutError) << c.what;
    }

    // Inside a panel that is not at the window's corner a frame stays on the window.
    const LayoutRow nested[] = {
        panel,
        {.n = 2, .name = "Inner", .kind = Kind::PagePanel, .page = 2, .left = 10, .top = 60,
         .width = 430, .height = 500, .panels = 3},
        {.n = 3, .name = "Deep", .kind = Kind::myChechbox, .page = 1, .left = 30, .top = 100,
         .width = 200, .height = 18, .text = "Deep", .parent = "Inner"},
    };
    const std::span<const LayoutRow> tables[] = {nested};
    WindowSettings w(tables);
    QWidget *deep = w.find("Deep");
    EXPECT_EQ(deep->pos(), QPoint(20, 40));
    EXPECT_EQ(deep->mapTo(&w, QPoint(0, 0)), QPoint(30, 100));
}

TEST(SettingsLayout, BuildTime)
{
    WindowSettings w;
    const double ms = w.buildNanoseconds() / 1e6;
    std::printf("settings window: %lld controls built in %.2f ms\n",
                static_cast<long long>(w.controlNames().size()), ms);

    // The full window will hold 1,115 controls: the same rows, repeated under
    // new names, give its cost.
    // Controls of the main page panel only: copies of nested panels would
    // leave their controls without the panel they name.
    QList<const LayoutRow *> rows;
    for (const LayoutRow *row : everyRow())
        if (QByteArray(row->parent) == "PagePanel1" && row->kind != Kind::PagePanel)
            rows << row;
    std::vector<QByteArray> names;
    std::vector<LayoutRow> many;
    names.reserve(1115);
    many.push_back(*everyRow().first());
    for (int n = 2; n <= 1115; ++n) {
        LayoutRow r = *rows[(n - 2) % rows.size()];
        names.push_back(QByteArray(r.name) + "_" + QByteArray::number(n));
        r.n = n;
        r.name = names.back().constData();
        many.push_back(r);
    }
    const std::span<const LayoutRow> tables[] = {many};
    WindowSettings full(tables);
    const double fullMs = full.buildNanoseconds() / 1e6;
    std::printf("settings window: %lld controls built in %.2f ms\n",
                static_cast<long long>(full.controlNames().size()), fullMs);
    // The first showing polishes every control under the popups' style sheet.
    QElapsedTimer shown;
    shown.start();
    full.PagePanel1()->setCurrentIndex(3);
    full.show();
    QApplication::processEvents();
    std::printf("settings window: first shown in %.2f ms\n", shown.nsecsElapsed() / 1e6);
    full.hide();
    RecordProperty("build_ms", QString::number(ms, 'f', 2).toStdString());
    RecordProperty("build_ms_1115", QString::number(fullMs, 'f', 2).toStdString());
    EXPECT_EQ(full.controlNames().size(), 1115);
    EXPECT_LT(fullMs, 3000.0);
}
