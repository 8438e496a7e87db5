#include "app/ListBoxNSScroll.h"
#include "settings/FilterPageSelector.h"
#include "settings/WindowSettings.h"
#include "window_fixture.h"

#include <QStackedWidget>
#include <QTreeWidgetItem>

namespace {

using Functions::filterPageFor;

TEST(FilterPageSelector, EveryKindEndsOnItsOwnPage)
{
    int kinds = 0;
    for (const SettingsPages::Page &page : SettingsPages::pages()) {
        // Pages 8 to 66 but the Metadata page 38 are the filter kinds'.
        if (page.page < 8 || page.page == 38)
            continue;
        ++kinds;
        const SettingsPages::Page *found = filterPageFor(QStringLiteral(" ") + page.section);
        ASSERT_NE(found, nullptr) << page.section;
        EXPECT_EQ(found->page, page.page) << page.section;
    }
    EXPECT_EQ(kinds, 58);
    EXPECT_EQ(filterPageFor(" detelecine")->page, 64);
    EXPECT_EQ(filterPageFor(" Audio Tempo")->page, 21);
    EXPECT_EQ(filterPageFor(" Audio Fade-In Fade-Out")->page, 25);
    EXPECT_EQ(filterPageFor(" Audio Fade-In Fade-Out Tempo"), nullptr);
    EXPECT_EQ(filterPageFor(" General"), nullptr);
}

class FilterPageWindow : public WindowTest
{
};

TEST_F(FilterPageWindow, TurnsSizesAndTitlesTheSettingsWindow)
{
    auto *row = new QTreeWidgetItem(w->SettingsListbox);
    row->setText(1, " Detelecine");
    row->setText(2, "F0");
    auto *none = new QTreeWidgetItem(w->SettingsListbox);
    none->setText(1, " General");
    WindowSettings *settings = WindowSettings::instance();
    ASSERT_TRUE(Functions::showWindowFilter(0));
    EXPECT_EQ(settings->PagePanel1()->currentIndex(), 64);
    EXPECT_EQ(settings->windowTitle(), " Detelecine");
    EXPECT_EQ(settings->size(), QSize(450, 120));
    // A row naming no kind leaves the window as it was.
    EXPECT_TRUE(Functions::showWindowFilter(1));
    EXPECT_EQ(settings->PagePanel1()->currentIndex(), 64);
    EXPECT_EQ(settings->windowTitle(), " Detelecine");
    EXPECT_FALSE(Functions::showWindowFilter(2));
}

} // namespace
