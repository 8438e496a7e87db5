// The keyboard on the Video page, driven as a user does: clicks on the window
// and keys to whatever has the focus. A field that cannot be edited looks so,
// and a click on it never leaves the keys going to another field.
#include "PageFixture.h"

#include "platform/DesktopWindows.h"
#include "settings/SettingsPages.h"

#include <QApplication>
#include <QImage>
#include <QStackedWidget>
#include <QTest>
#include <QWindow>

namespace {

struct VideoKeys : PageTest::Fixture {
    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        DesktopWindows::install();
        item->VideoResolution = QStringLiteral("1280x720");
        item->VideoFPS = QStringLiteral("25");
        w->PagePanel1()->setCurrentIndex(3);
        w->ResizeWindow(SettingsPages::kWindowWidth, SettingsPages::page(3)->height);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
        c<SliderHUDBase>("VideoCRF")->setValue(-1);
    }

    void click(QWidget *control)
    {
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, control->mapTo(w.get(), control->rect().center()));
    }

    void type(const QString &text)
    {
        for (QChar ch : text)
            QTest::keyClick(w->windowHandle(), ch.toLatin1());
    }

    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(w->windowHandle(), k, m); }

    // Mean grey of a control's place in the window as drawn.
    double brightness(const QWidget *control)
    {
        const QImage img = w->grab(QRect(control->mapTo(w.get(), QPoint(0, 0)), control->size())).toImage();
        double sum = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                sum += qGray(img.pixel(x, y));
        return sum / (img.width() * img.height());
    }
};

} // namespace

// Frame Rate typed, Tab, a click on the Bitrate box of a non-Manual preset,
// Ctrl+A, 800, Tab: the 800 reaches no field at all (it landed in Buffer Size,
// or in Frame Rate when Frame Rate kept the keys).
TEST_F(VideoKeys, ClickOnBitrateThatCannotBeEditedTakesTheKeysFromTheOtherFields)
{
    c("VideoBitRatePreset")->setCurrentIndex(4);
    const QString proposed = c("VideoBitrateManual")->currentText();
    const struct {
        const char *name;
        bool tabAfterFrameRate;
    } orders[] = {{"Tab to Buffer Size", true}, {"Frame Rate keeps the keys", false}};
    for (const auto &order : orders) {
        SCOPED_TRACE(order.name);
        field("VideoBufsize")->clear();
        click(c("VideoFPS"));
        ASSERT_TRUE(c("VideoFPS")->hasFocus() || c("VideoFPS")->lineEdit()->hasFocus());
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("25"));
        if (order.tabAfterFrameRate) {
            key(Qt::Key_Tab);
            ASSERT_TRUE(QApplication::focusWidget());
        }
        click(c("VideoBitrateManual"));
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("800"));
        key(Qt::Key_Tab);

        EXPECT_EQ(c("VideoFPS")->currentText(), "25");
        EXPECT_EQ(field("VideoBufsize")->text(), "");
        EXPECT_EQ(video().bufsize, "");
        EXPECT_EQ(c("VideoBitrateManual")->currentText(), proposed);
        EXPECT_NE(video().bitrateManual, "800");
    }
}

// The Bitrate box (field and the backdrop it sits on) draws dimmer while it
// takes no value, whichever control switched it.
TEST_F(VideoKeys, BitrateBoxLooksDisabledWhileItTakesNoValue)
{
    QWidget *back = w->find(QStringLiteral("PopupMenuBack"));
    c("VideoBitRatePreset")->setCurrentIndex(0);
    const double editable = brightness(back);
    const struct {
        const char *how;
        std::function<void()> act;
    } switches[] = {
        {"preset popup", [&] { c("VideoBitRatePreset")->setCurrentIndex(4); }},
        {"quality slider", [&] { c<SliderHUDBase>("VideoCRF")->setValue(22); }},
        {"preset popup, box already off", [&] {
             c("VideoBitRatePreset")->setCurrentIndex(4);
             c("VideoBitRatePreset")->setCurrentIndex(5);
         }},
    };
    for (const auto &s : switches) {
        SCOPED_TRACE(s.how);
        c<SliderHUDBase>("VideoCRF")->setValue(-1);
        c("VideoBitRatePreset")->setCurrentIndex(0);
        s.act();
        ASSERT_FALSE(c("VideoBitrateManual")->isEnabled());
        EXPECT_LT(brightness(back), editable - 20) << "the box still looks editable";
    }
}
