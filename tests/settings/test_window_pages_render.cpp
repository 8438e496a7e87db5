#include "LayoutTestHelpers.h"
#include "settings/SettingsPages.h"
#include "settings/WindowSettings.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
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
    for (int page = 1; page < SettingsPages::kPageCount; ++page)
        shown << page;
    for (int page : shown) {
        const SettingsPages::Page *p = SettingsPages::page(page);
        // The Advanced frame takes the height of the group its selector shows.
        const int height = p->height ? p->height : SettingsPages::advancedPage(0)->height;
        w.PagePanel1()->setCurrentIndex(page);
        w.ResizeWindow(SettingsPages::kWindowWidth, height);
        w.setWindowTitle(QString::fromUtf8(p->section));
        w.show();
        QApplication::processEvents();
        LayoutTest::waitForSize(w, QSize(450, height));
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

// One-line captions (labels and check boxes) fit the place their row gives
// them in this system's fonts: none loses its ends on any page.
TEST(SettingsPagesRender, OneLineCaptionsFitTheirPlace)
{
    using SettingsLayout::Kind;
    WindowSettings w;
    QStringList clipped;
    for (std::span<const SettingsLayout::LayoutRow> table : SettingsLayout::allTables())
        for (const SettingsLayout::LayoutRow &row : table) {
            QWidget *c = w.find(QString::fromLatin1(row.name));
            QString text;
            int room = row.width;
            if (auto *label = qobject_cast<QLabel *>(c); label && row.kind == Kind::Label && !label->wordWrap())
                text = label->text();
            else if (auto *box = qobject_cast<QAbstractButton *>(c);
                     box && (row.kind == Kind::CheckBox || row.kind == Kind::myChechbox)) {
                text = box->text();
                room -= 20;
            }
            if (text.isEmpty() || text.contains(u'\n') || c->font().pixelSize() == 9)
                continue;
            if (QFontMetricsF(c->font()).horizontalAdvance(text) > room)
                clipped << QString::fromLatin1(row.name) + ": " + text;
        }
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
}
