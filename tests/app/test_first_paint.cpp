#include "test_appshell_fixture.h"

#include "app/Morvane.h"
#include "app/StyledControls.h"
#include "platform/FirstPaint.h"
#include "settings/WindowSettings.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>

#include <algorithm>
#include <iterator>

namespace {

void pumpUntil(const std::function<bool()> &done, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The settings window among the top-level widgets, complete or not.
bool settingsWindowMade()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<WindowSettings *>(w))
            return true;
    return false;
}

// Runs `seen` at the first paint of the widget it filters.
struct OnFirstPaint : QObject {
    std::function<void()> seen;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && seen) {
            seen();
            seen = nullptr;
        }
        return false;
    }
};

class FirstPaintTest : public ShellTest
{};

} // namespace

TEST(FirstPaint, WorkWaitsForThePaintOrItsLatestTime)
{
    // Shown: after the first paint, not before. Never shown: at the latest time.
    for (const bool shown : {true, false}) {
        QWidget window;
        window.resize(200, 100);
        bool painted = false, paintedBeforeWork = false;
        int runs = 0;
        struct PaintSeen : QObject {
            bool *seen;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    *seen = true;
                return false;
            }
        } seen;
        seen.seen = &painted;
        window.installEventFilter(&seen);
        afterFirstPaint(&window, [&] {
            ++runs;
            paintedBeforeWork = painted;
        }, shown ? 10000 : 300);
        QApplication::processEvents();
        EXPECT_EQ(runs, 0) << shown;
        if (shown)
            window.show();
        pumpUntil([&] { return runs > 0; }, 5000);
        EXPECT_EQ(runs, 1) << shown;
        EXPECT_EQ(paintedBeforeWork, shown);
        window.update();
        pumpUntil([] { return false; }, 350);
        EXPECT_EQ(runs, 1) << "once only, " << shown;
    }
}

// The start builds only the first screen; the settings window, the notification
// service and the update check follow the main window's first paint, the window
// a slice at a time.
TEST_F(FirstPaintTest, NothingOffScreenIsMadeBeforeTheMainWindowPaints)
{
    if (settingsWindowMade() || (MainWindow::exists() && MainWindow::instance()->isVisible()))
        GTEST_SKIP() << "an earlier test in this process made the windows";
    Properties::FFmpegPath = makeFileRef(QStringLiteral("/usr/bin/ffmpeg"));
    int updateChecks = 0;
    Neighbours::CheckUpdate = [&](bool) { ++updateChecks; };
    Neighbours::showInstallGuide = [] {};
    Neighbours::Preferences_Load = [] { return true; };

    bool painted = false, settingsAtPaint = true;
    int checksAtPaint = -1;
    OnFirstPaint watch;
    watch.seen = [&] {
        painted = true;
        settingsAtPaint = settingsWindowMade();
        checksAtPaint = updateChecks;
    };
    MainWindow::instance()->installEventFilter(&watch);
    Morvane app;
    app.start({QStringLiteral("morvane")});
    EXPECT_FALSE(settingsWindowMade());
    pumpUntil([&] { return painted; });
    ASSERT_TRUE(painted);
    EXPECT_FALSE(settingsAtPaint);
    EXPECT_EQ(checksAtPaint, 0);

    pumpUntil([] { return WindowSettings::exists(); });
    ASSERT_TRUE(WindowSettings::exists());
    EXPECT_EQ(updateChecks, 1);
    const WindowSettings *settings = WindowSettings::instance();
    EXPECT_LT(settings->longestSliceNanoseconds(), settings->buildNanoseconds()) << "built in more than one slice";
    EXPECT_FALSE(settings->isVisible());
}

// The batch page's authoring panes and the upgrade notice's network set-up are
// not made for the first paint; a pane is made, shown, when its page comes up.
TEST_F(FirstPaintTest, PanesWaitForTheirPage)
{
    if (MainWindow::exists() && MainWindow::instance()->isVisible())
        GTEST_SKIP() << "an earlier test in this process made the windows";
    Properties::FFmpegPath = makeFileRef(QStringLiteral("/usr/bin/ffmpeg"));
    Neighbours::CheckUpdate = [](bool) {};
    Neighbours::showInstallGuide = [] {};
    Neighbours::Preferences_Load = [] { return true; };
    MainWindow *w = MainWindow::instance();
    const PaneSlot *panes[] = {&w->ContainerControlMerging1, &w->ContainerControlMakeISO1, &w->ContainerControlIMT1,
                               &w->ContainerControlMakeBLURAY1};
    int builtAtPaint = -1;
    bool networkAtPaint = true;
    OnFirstPaint watch;
    watch.seen = [&] {
        builtAtPaint = int(std::count_if(std::begin(panes), std::end(panes), [](auto *p) { return p->built(); }));
        networkAtPaint = w->DataSocketPellion != nullptr;
    };
    w->installEventFilter(&watch);
    Morvane app;
    app.start({QStringLiteral("morvane")});
    pumpUntil([&] { return builtAtPaint >= 0; });
    EXPECT_EQ(builtAtPaint, 0);
    EXPECT_FALSE(networkAtPaint);

    // On the batch page, on screen: a pane made now must be shown by hand.
    w->PagePanel1->setValue(0);
    ASSERT_TRUE(w->PagePanelListboxMergingISO->isVisible());
    for (int page = 1; page <= 4; ++page) {
        w->PagePanelListboxMergingISO->setValue(page);
        const PaneSlot &slot = *panes[page - 1];
        ASSERT_TRUE(slot.built()) << page;
        EXPECT_TRUE(slot->isVisible()) << page;
        // The real pane, under the name its users look for.
        EXPECT_EQ(slot->objectName(), QString::fromLatin1(slot->metaObject()->className()) + u'1') << page;
        if (page < 4) {
            EXPECT_FALSE(panes[page]->built()) << page;
        }
    }
    w->PagePanelListboxMergingISO->setValue(0);
}

// A lookup while the slices run finishes the window at once: every control is
// there and the opening handlers have run, as in a window made in one go.
TEST_F(FirstPaintTest, ALookupDuringTheSlicesFinishesTheWindow)
{
    if (settingsWindowMade())
        GTEST_SKIP() << "an earlier test in this process made the settings window";
    const WindowSettings whole;
    WindowSettings::buildInSlices();
    QApplication::processEvents();  // one slice
    EXPECT_FALSE(WindowSettings::exists());
    const QString last = whole.controlNames().constLast();
    WindowSettings *sliced = WindowSettings::instance();
    EXPECT_TRUE(WindowSettings::exists());
    ASSERT_NE(sliced->find(last), nullptr);
    EXPECT_EQ(sliced->controlNames(), whole.controlNames());
    EXPECT_EQ(sliced->boundMethods(), whole.boundMethods());
    EXPECT_EQ(sliced->windowFlags(), whole.windowFlags());
    // The values the opening handlers set, control by control.
    for (const QString &name : whole.controlNames()) {
        const QWidget *a = whole.find(name), *b = sliced->find(name);
        if (const auto *combo = qobject_cast<const QComboBox *>(a)) {
            EXPECT_EQ(qobject_cast<const QComboBox *>(b)->count(), combo->count()) << name.toStdString();
            EXPECT_EQ(qobject_cast<const QComboBox *>(b)->currentIndex(), combo->currentIndex()) << name.toStdString();
        }
        EXPECT_EQ(b->isEnabled(), a->isEnabled()) << name.toStdString();
        EXPECT_EQ(b->font(), a->font()) << name.toStdString();
    }
    // A popup's font was set without making its list; the list, made as it
    // first opens, shows the popup's font.
    sliced->show();
    int lists = 0;
    for (const QString &name : whole.controlNames()) {
        auto *combo = qobject_cast<QComboBox *>(sliced->find(name));
        if (!combo || sliced->layoutRow(name)->parent != QByteArray("PagePanel1") || lists == 20)
            continue;
        sliced->PagePanel1()->setCurrentIndex(sliced->layoutRow(name)->page);
        if (!combo->isVisible())
            continue;
        ++lists;
        combo->showPopup();
        EXPECT_EQ(combo->view()->font().family(), combo->font().family()) << name.toStdString();
        EXPECT_EQ(combo->view()->font().pixelSize(), combo->font().pixelSize()) << name.toStdString();
        combo->hidePopup();
    }
    sliced->hide();
    EXPECT_GT(lists, 0);
    QApplication::processEvents();  // the queued slice finds nothing left
    EXPECT_EQ(WindowSettings::instance(), sliced);
}

// The first opening styles nothing again: the dark controls' style sheet is on
// the window before its controls are made, so showing a page of them sends no
// control a style change.
TEST(SettingsWindowOpening, FirstShowRestylesNoControl)
{
    WindowSettings window;
    for (const QString &name : window.controlNames())
        if (qobject_cast<myChechbox *>(window.find(name)) && window.layoutRow(name)->parent == QByteArray("PagePanel1")) {
            window.PagePanel1()->setCurrentIndex(window.layoutRow(name)->page);
            break;
        }
    struct StyleChanges : QObject {
        const QWidget *window = nullptr;
        int count = 0;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::StyleChange && o->isWidgetType() && o != window
                && window->isAncestorOf(static_cast<QWidget *>(o)))
                ++count;
            return false;
        }
    } changes;
    changes.window = &window;
    qApp->installEventFilter(&changes);
    const QString sheet = window.styleSheet();
    window.show();
    QApplication::processEvents();
    qApp->removeEventFilter(&changes);
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(window.styleSheet(), sheet);
    EXPECT_TRUE(sheet.contains(QStringLiteral("myChechbox")));
}
