#include "settings/LayoutRow.h"
#include "settings/SettingsPages.h"
#include "settings/WindowSettings.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QStackedWidget>

#include <gtest/gtest.h>

// Renders the main pages; with MORVANE_SCREENSHOT_DIR set the pictures are kept.
TEST(SettingsPagesRender, MainPagesShowTheirControls)
{
    WindowSettings w;
    // Margins as the loader shows them.
    for (const char *name : {"Convert_FilterCropLeft", "Convert_FilterCropTop", "Convert_FilterCropRight",
                             "Convert_FilterCropBottom", "Convert_FilterPadLeft"})
        w.control<QLineEdit>(name)->setText("0");
    const QString keep = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    QList<int> shown;
    for (int page = 1; page <= 51; ++page)
        shown << page;
    // And every later page once all its controls are made.
    QHash<int, int> made;
    for (std::span<const SettingsLayout::LayoutRow> table : SettingsLayout::allTables())
        for (const SettingsLayout::LayoutRow &row : table)
            if (QByteArray(row.parent) == "PagePanel1")
                ++made[row.page];
    for (int page : {5, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51,
                     52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66})
        if (made.value(page) == SettingsPages::page(page)->controls)
            shown << page;
    EXPECT_GE(shown.size(), 47);
    for (int page : shown) {
        const SettingsPages::Page *p = SettingsPages::page(page);
        // The Advanced frame takes the height of the group its selector shows.
        const int height = p->height ? p->height : SettingsPages::advancedPage(0)->height;
        w.PagePanel1()->setCurrentIndex(page);
        w.ResizeWindow(SettingsPages::kWindowWidth, height);
        w.setWindowTitle(QString::fromUtf8(p->section));
        w.show();
        QApplication::processEvents();
        const QImage img = w.grab().toImage();
        ASSERT_EQ(img.size(), QSize(450, height)) << p->section;
        // Bright pixels: white titles and labels, the light popups and backdrops.
        int bright = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                bright += qGray(img.pixel(x, y)) > 160;
        EXPECT_GT(bright, 150) << p->section;
        if (!keep.isEmpty())
            img.save(QDir(keep).filePath(QStringLiteral("page%1.png").arg(page)));
    }
    w.hide();
}
