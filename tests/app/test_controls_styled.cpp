#include "app/FadeTransition.h"
#include "app/ListBoxNSScroll.h"
#include "app/SliderHUD.h"
#include "app/StyledControls.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

void pumpUntil(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

TEST(ControlsPopup, SetStringSelectsTheFirstRowWithThatTextIgnoringCase)
{
    PopupMenuAdv popup;
    popup.addItems({"Original", "1920x1080", "720x576", "1920X1080", "Custom"});
    struct Case { const char *text; int row; };
    const Case cases[] = {
        {"720x576", 2}, {"custom", 4}, {"1920x1080", 1},  // the upper of two rows
        {"ORIGINAL", 0}, {"640x480", 0}, {"", 0},
    };
    for (const Case &c : cases) {
        popup.setCurrentIndex(3);
        popup.setString(c.text);
        EXPECT_EQ(popup.currentIndex(), c.row) << c.text;
    }

    // Selecting runs the change handler at once, as a user's choice does.
    std::vector<int> changes;
    QObject::connect(&popup, &QComboBox::currentIndexChanged, &popup, [&](int i) { changes.push_back(i); });
    popup.setCurrentIndex(0);
    popup.setString("Custom");
    EXPECT_EQ(changes, std::vector<int>{4});

    PopupMenuAdv empty;
    empty.setString("anything");
    EXPECT_EQ(empty.currentIndex(), -1);
}

TEST(ControlsPopup, OpenIsRaisedOnceAfterStyling)
{
    QWidget window;
    auto *popup = new PopupMenuAdv(&window);
    int opens = 0;
    bool styled = false;
    QObject::connect(popup, &PopupMenuAdv::Open, popup, [&] {
        ++opens;
        styled = window.styleSheet().contains("PopupMenuAdv");
    });
    window.show();
    window.hide();
    window.show();
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(styled);
    // The sheet goes on the window once, however many controls it holds.
    new myPopupMenu(&window);
    new myChechbox("x", &window);
    const QString sheet = window.styleSheet();
    QApplication::processEvents();
    EXPECT_EQ(window.styleSheet().count("myChechbox"), 1);
    EXPECT_EQ(sheet, window.styleSheet());
}

TEST(ControlsCheckbox, SettingFromCodeRunsTheHandler)
{
    myChechbox box("Deinterlace");
    std::vector<bool> seen;
    QObject::connect(&box, &QCheckBox::toggled, &box, [&](bool on) { seen.push_back(on); });
    box.setChecked(true);
    box.setChecked(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(box.text(), "Deinterlace");
}

TEST(ControlsLine, PaintsBlackAboveGreyCentredAndNothingElse)
{
    struct Case { int height, blackRow, greyRow; };
    const Case cases[] = {{4, 1, 2}, {5, 1, 2}, {1, -1, 0}, {2, 0, 1}, {19, 8, 9}};
    for (const Case &c : cases) {
        HUDLine line;
        line.resize(30, c.height);
        QImage img(30, c.height, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        line.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
        for (int y = 0; y < c.height; ++y) {
            for (int x : {0, 15, 29}) {
                const QRgb px = img.pixel(x, y);
                if (y == c.greyRow)
                    EXPECT_EQ(px, qRgba(0x5A, 0x5A, 0x5A, 255)) << c.height << " row " << y;
                else if (y == c.blackRow)
                    EXPECT_EQ(px, qRgba(0, 0, 0, 255)) << c.height << " row " << y;
                else
                    EXPECT_EQ(qAlpha(px), 0) << c.height << " row " << y;
            }
        }
    }
    HUDLine empty;
    empty.resize(0, 0);
    QImage img(1, 1, QImage::Format_ARGB32);
    empty.render(&img);  // nothing to paint, and no crash
}

TEST(ControlsFade, NullWindowOrNoSnapshotShowsNothing)
{
    auto f = FadeTransition::create(nullptr);
    EXPECT_EQ(f->overlay(), nullptr);
    f->Perform(0.5);
    EXPECT_FALSE(f->isRunning());

    QWidget tiny;
    tiny.resize(0, 0);
    auto g = FadeTransition::create(&tiny);
    EXPECT_EQ(g->overlay(), nullptr);
    g->Perform(0.5);
    EXPECT_FALSE(g->isRunning());
}

TEST(ControlsFade, RunsFiftyTicksHeldByItselfAndLetsClicksThrough)
{
    QWidget window;
    window.resize(200, 120);
    auto *button = new QPushButton("Below", &window);
    button->setGeometry(20, 20, 100, 30);
    window.show();

    auto fade = FadeTransition::create(&window);
    ASSERT_NE(fade->overlay(), nullptr);
    EXPECT_TRUE(fade->overlay()->isVisible());
    EXPECT_EQ(window.childAt(40, 30), button);  // the cover takes no clicks

    int ticks = 0;
    QObject::connect(&fade->timer(), &QTimer::timeout, &window, [&] { ++ticks; });
    fade->Perform(0.5);
    EXPECT_TRUE(fade->isRunning());
    EXPECT_EQ(fade->counter(), 500);
    std::weak_ptr<FadeTransition> weak = fade;
    fade.reset();  // the caller lets go; the fade holds itself
    ASSERT_FALSE(weak.expired());
    pumpUntil([&] { return weak.expired(); });
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(ticks, 50);
    EXPECT_TRUE(window.findChildren<QWidget *>().size() == 1);  // only the button is left
}

TEST(ControlsFade, DurationOffTheStepGridStillEnds)
{
    QWidget window;
    window.resize(50, 50);
    window.show();
    auto fade = FadeTransition::create(&window);
    fade->Perform(0.025);
    pumpUntil([&] { return !fade->isRunning(); });
    EXPECT_FALSE(fade->isRunning());
    EXPECT_EQ(fade->overlay(), nullptr);
}

TEST(ControlsList, DocumentFollowsTheContent)
{
    ListBoxNSScroll list;
    list.setColumnCount(2);
    list.header()->setStretchLastSection(false);
    list.header()->resizeSection(0, 300);
    list.header()->resizeSection(1, 250);
    list.header()->setFixedHeight(22);
    list.setRowHeight(20);
    list.resize(400, 150);
    for (int i = 0; i < 10; ++i)
        list.addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(i), "x"}));

    int opens = 0, changes = 0;
    QObject::connect(&list, &ListBoxNSScroll::Open, &list, [&] {
        ++opens;
        EXPECT_EQ(list.scrollView()->documentSize(), QSize(550, 242));
    });
    QObject::connect(&list, &ListBoxNSScroll::Change, &list, [&] { ++changes; });
    list.doRefresh();  // before opening there is nothing to size
    EXPECT_EQ(list.scrollView(), nullptr);
    list.show();
    QApplication::processEvents();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(list.RowHeight(), 20);

    list.setCurrentItem(list.topLevelItem(3));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.scrollView()->documentSize(), QSize(550, 220));

    list.clear();
    list.doRefresh();
    EXPECT_EQ(list.scrollView()->documentSize(), QSize(550, 20));  // one row high without rows
}

TEST(ControlsList, VisibleOriginBecomesTheScrollPosition)
{
    ListBoxNSScroll list;
    list.setColumnCount(2);
    list.header()->setStretchLastSection(false);
    list.header()->resizeSection(0, 300);
    list.header()->resizeSection(1, 250);
    list.setRowHeight(20);
    list.resize(400, 150);
    for (int i = 0; i < 30; ++i)
        list.addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(i), "x"}));
    list.show();
    QApplication::processEvents();
    list.scrollView()->DoBoundsChanged(QPointF(12.5, 95));
    EXPECT_EQ(list.ScrollPosition(), 4);
    EXPECT_EQ(list.ScrollPositionX(), 12);

    // Two lists scroll each only itself.
    ListBoxNSScroll other;
    other.setRowHeight(20);
    for (int i = 0; i < 30; ++i)
        other.addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(i)}));
    other.resize(200, 100);
    other.show();
    QApplication::processEvents();
    other.scrollView()->DoBoundsChanged(QPointF(0, 200));
    EXPECT_EQ(other.ScrollPosition(), 10);
    EXPECT_EQ(list.ScrollPosition(), 4);
}

// Renders a dark panel of the controls to a PNG (kept in the test's temp folder
// when MORVANE_KEEP_RENDER is set) and checks the pixels that matter.
TEST(ControlsRender, DarkPanelRendersOffscreen)
{
    QWidget panel;
    panel.setStyleSheet("QWidget#panel { background-color: rgb(40, 40, 40); }");
    panel.setObjectName("panel");
    panel.setAttribute(Qt::WA_StyledBackground);
    panel.resize(380, 230);

    auto *hud = new SliderHUD(&panel);
    hud->setGeometry(10, 10, 342, 19);
    hud->setMinimum(0);
    hud->setMaximum(100);
    hud->setValue(40);
    hud->setSliderName("Quality");
    auto *off = new SliderHUD(&panel);
    off->setGeometry(10, 40, 342, 19);
    off->setMaximum(10);
    off->setSliderName("OFF");
    auto *right = new SliderHUDCenter(&panel);
    right->setGeometry(10, 70, 342, 19);
    right->setMaximum(200);
    right->setSliderName("Brightness");
    auto *left = new SliderHUDCenter(&panel);
    left->setGeometry(10, 100, 342, 19);
    left->setMaximum(200);
    left->displayDeler = 100;
    left->setSliderName("Contrast");
    auto *line = new HUDLine(&panel);
    line->setGeometry(10, 128, 342, 4);
    auto *popup = new PopupMenuAdv(&panel);
    popup->addItems({"libx264", "libx265", "copy"});
    popup->setGeometry(10, 140, 160, 24);
    popup->setString("LIBX265");
    auto *plain = new myPopupMenu(&panel);
    plain->addItems({"Original"});
    plain->setGeometry(190, 140, 160, 24);
    auto *box = new myChechbox("Two-pass encoding", &panel);
    box->setGeometry(10, 180, 200, 24);
    box->setChecked(true);

    panel.show();
    QApplication::processEvents();
    right->setValue(170);  // after opening put the knobs off-centre
    left->setValue(40);
    QApplication::processEvents();

    const QImage img = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(img.isNull());
    if (qEnvironmentVariableIsSet("MORVANE_KEEP_RENDER"))
        img.save(QDir(qEnvironmentVariable("MORVANE_KEEP_RENDER")).filePath("controls.png"));

    // Filled part of the first slider (40 % of 342) is light, the rest dark grey.
    EXPECT_GT(qGray(img.pixel(10 + 60, 10 + 9)), 150);
    EXPECT_LT(qGray(img.pixel(10 + 250, 10 + 4)), 110);
    // Centred slider: fill right of the middle, the black centre mark, no fill on the left.
    EXPECT_GT(qGray(img.pixel(10 + 200, 70 + 4)), 150);
    EXPECT_EQ(img.pixel(10 + 171, 70 + 2), qRgb(0, 0, 0));
    EXPECT_LT(qGray(img.pixel(10 + 120, 70 + 4)), 110);
    // Separator rows over the panel colour.
    EXPECT_EQ(img.pixel(100, 128 + 1), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(100, 128 + 2), qRgb(0x5A, 0x5A, 0x5A));
    EXPECT_EQ(img.pixel(100, 128 + 0), qRgb(40, 40, 40));
    EXPECT_EQ(box->palette().color(QPalette::WindowText), QColor(Qt::white));
}
