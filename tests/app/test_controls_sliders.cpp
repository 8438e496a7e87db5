#include "app/SliderHUD.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Counts the published changes and what value() held while the handler ran.
struct Recorder
{
    std::vector<float> args;
    std::vector<qint64> seen;
    explicit Recorder(SliderHUDBase &s)
    {
        QObject::connect(&s, &SliderHUDBase::valueChanged, &s, [this, &s](float v) {
            args.push_back(v);
            seen.push_back(s.value());
        });
    }
};

void mouse(QWidget &w, QEvent::Type type, double x, Qt::MouseButtons buttons)
{
    const QPointF pos(x, w.height() / 2.0);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, pos, w.mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}
void press(QWidget &w, double x) { mouse(w, QEvent::MouseButtonPress, x, Qt::LeftButton); }
void drag(QWidget &w, double x) { mouse(w, QEvent::MouseMove, x, Qt::LeftButton); }
void release(QWidget &w, double x) { mouse(w, QEvent::MouseButtonRelease, x, Qt::NoButton); }

template <class S> void setUp(S &s, qint64 min, qint64 max, int width, qint64 value)
{
    s.resize(width, 19);
    s.setMinimum(min);
    s.setMaximum(max);
    s.setValue(value);
}

} // namespace

TEST(ControlsSlider, KnobAndValueArithmetic)
{
    struct Row { qint64 min, max; int width; double knob; qint64 value; };
    // Pointer to value, truncated toward zero.
    const Row toValue[] = {
        {-1, 50, 200, 0, -1},     {-1, 50, 200, 2, 0},   // -0.49 truncates to 0
        {-1, 50, 200, 200, 50},   {0, 100, 200, 100, 50}, {0, 100, 200, 99, 49},
        {-100, 100, 200, 0, -100}, {-100, 100, 200, 1, -99}, {-100, 100, 200, 100, 0},
        {5, 5, 200, 120, 5},      // zero span: Minimum, no division
        {0, 10, 0, 0, 0},         // zero width: Minimum, no division
        {10, 0, 100, 50, 5},      // crossed bounds still map linearly
    };
    for (const Row &r : toValue)
        EXPECT_EQ(SliderHUDBase::valueFor(r.knob, r.min, r.max, r.width), r.value)
            << r.min << ".." << r.max << " w" << r.width << " knob " << r.knob;

    // Value to knob: the exact inverse at the ends and in the middle.
    const Row toKnob[] = {
        {-1, 50, 200, 200, 50}, {-1, 50, 200, 0, -1}, {0, 100, 200, 100, 50},
        {0, 200, 220, 110, 100}, {-100, 100, 201, 100.5, 0},
        {5, 5, 200, 0, 5}, {0, 0, 200, 0, 0},       // zero span: knob at 0
    };
    for (const Row &r : toKnob) {
        const float k = SliderHUDBase::knobFor(r.value, r.min, r.max, r.width);
        EXPECT_TRUE(std::isfinite(k));
        EXPECT_FLOAT_EQ(k, float(r.knob)) << r.min << ".." << r.max << " value " << r.value;
    }
}

TEST(ControlsSlider, SetValueClampsAndPublishesOnceEveryTime)
{
    SliderHUD s;
    setUp(s, -1, 50, 200, 10);
    Recorder rec(s);
    struct Case { qint64 assigned, stored; float knob; };
    const Case cases[] = {{-5, -1, 0}, {80, 50, 200}, {50, 50, 200}, {50, 50, 200}, {-1, -1, 0}};
    for (const Case &c : cases) {
        const size_t before = rec.args.size();
        s.setValue(c.assigned);
        EXPECT_EQ(s.value(), c.stored) << c.assigned;
        EXPECT_FLOAT_EQ(s.Knobx, c.knob) << c.assigned;
        ASSERT_EQ(rec.args.size(), before + 1) << "exactly one publication, also when unchanged";
        EXPECT_EQ(rec.seen.back(), c.stored) << "value() already new inside the handler";
        EXPECT_FLOAT_EQ(rec.args.back(), float(c.stored));
    }

    // Crossed bounds: Maximum wins.
    s.setMinimum(10);
    s.setMaximum(5);
    s.setValue(20);
    EXPECT_EQ(s.value(), 5);
    s.setValue(0);
    EXPECT_EQ(s.value(), 10);
}

TEST(ControlsSlider, BoundsOnlyStore)
{
    SliderHUD s;
    setUp(s, 0, 100, 200, 80);
    Recorder rec(s);
    s.setMinimum(0);
    s.setMaximum(50);
    EXPECT_EQ(s.value(), 80);
    EXPECT_FLOAT_EQ(s.Knobx, 160);
    EXPECT_TRUE(rec.args.empty());
}

TEST(ControlsSlider, EqualBoundsNeverDivideByZero)
{
    SliderHUDCenter s;
    s.resize(200, 19);
    Recorder rec(s);
    s.setValue(7);  // bounds still 0 and 0, as a window assigns the value first
    EXPECT_EQ(s.value(), 0);
    EXPECT_FLOAT_EQ(s.Knobx, 0);
    s.setMinimum(3);
    s.setMaximum(3);
    s.setValue(3);
    EXPECT_FLOAT_EQ(s.Knobx, 0);
    press(s, 150);
    drag(s, 150);
    release(s, 150);
    EXPECT_EQ(s.value(), 3);
    EXPECT_EQ(rec.args.size(), 2u);  // the two assignments; the drag changed nothing
}

TEST(ControlsSlider, DraggingClampsToTheTrackAndPublishesOnlyOnChange)
{
    SliderHUD s;
    setUp(s, 0, 10, 200, 0);
    Recorder rec(s);
    press(s, 5);
    drag(s, 5);    // 0.25 of a step: nothing
    EXPECT_TRUE(rec.args.empty());
    EXPECT_FLOAT_EQ(s.Knobx, 5);
    EXPECT_TRUE(s.isDragged);
    drag(s, 25);   // 1.25 steps: value 1
    drag(s, 500);  // past the right edge
    EXPECT_FLOAT_EQ(s.Knobx, 200);
    EXPECT_EQ(s.value(), 10);
    drag(s, -40);  // left of the control
    EXPECT_FLOAT_EQ(s.Knobx, 0);
    EXPECT_EQ(s.value(), 0);
    EXPECT_EQ(rec.args, (std::vector<float>{1, 10, 0}));
    release(s, -40);  // a release after a drag changes nothing
    EXPECT_FALSE(s.isDragged);
    EXPECT_EQ(rec.args.size(), 3u);
    EXPECT_EQ(s.value(), 0);
}

TEST(ControlsSlider, ClickStepsOneTowardThePointer)
{
    SliderHUD s;
    setUp(s, 0, 10, 200, 5);  // knob at 100
    Recorder rec(s);
    press(s, 150);
    release(s, 150);
    EXPECT_EQ(s.value(), 6);
    EXPECT_FLOAT_EQ(s.Knobx, 120);
    press(s, 120);  // exactly at the knob: nothing
    release(s, 120);
    EXPECT_EQ(rec.args.size(), 1u);

    s.setValue(0);
    rec.args.clear();
    press(s, 0);    // at the knob (0): nothing
    release(s, 0);
    EXPECT_TRUE(rec.args.empty());
    s.Knobx = 3;    // knob a little off, value at Minimum: the click still publishes
    press(s, 1);
    release(s, 1);
    EXPECT_EQ(s.value(), 0);
    EXPECT_FLOAT_EQ(s.Knobx, 0);
    EXPECT_EQ(rec.args.size(), 1u);
}

TEST(ControlsSlider, OpeningPublishesOnceAndPlacesTheKnob)
{
    QWidget window;
    window.resize(400, 100);
    auto *hud = new SliderHUD(&window);
    auto *centre = new SliderHUDCenter(&window);
    setUp(*hud, 0, 100, 200, 25);
    setUp(*centre, 0, 200, 220, 150);
    hud->Knobx = 0;
    Recorder a(*hud), b(*centre);
    EXPECT_EQ(hud->DisplayDeler, 0);
    EXPECT_EQ(centre->displayDeler, 1);
    window.show();
    EXPECT_EQ(a.args, std::vector<float>{25});
    EXPECT_EQ(b.args, std::vector<float>{150});
    EXPECT_EQ(hud->DisplayDeler, 1);
    EXPECT_FLOAT_EQ(hud->Knobx, 50);
    EXPECT_FLOAT_EQ(centre->Knobx, 165);  // from the value (150 of 0..200), not the middle
    window.hide();
    window.show();
    EXPECT_EQ(a.args.size(), 1u);  // once only
}

TEST(ControlsSlider, NumberShown)
{
    SliderHUD hud;
    setUp(hud, 0, 100, 200, 25);
    hud.open();
    EXPECT_EQ(hud.numberShown(), "25");
    hud.DisplayDeler = 10;
    EXPECT_EQ(hud.numberShown(), "2.5");
    hud.DisplayDeler = 100;
    EXPECT_EQ(hud.numberShown(), "0.25");
    hud.setSliderName("OFF");
    EXPECT_EQ(hud.numberShown(), "");

    SliderHUDCenter centre;
    setUp(centre, 0, 200, 220, 150);
    centre.displayDeler = 100;
    centre.setSliderName("OFF");  // no effect on the centred one
    EXPECT_EQ(centre.numberShown(), "0.5");
    centre.setValue(100);
    EXPECT_FLOAT_EQ(centre.Knobx, 110);
    EXPECT_EQ(centre.numberShown(), "0");
    centre.setValue(0);
    EXPECT_EQ(centre.numberShown(), "-1");
}

TEST(ControlsSlider, HandlerCaptionShowsInTheSameRedraw)
{
    SliderHUD s;
    s.resize(200, 19);
    s.setMaximum(10);
    QObject::connect(&s, &SliderHUDBase::valueChanged, &s, [&s] {
        s.DisplayDeler = 10;
        s.setSliderName(s.value() == 0 ? "OFF" : "Gain");
    });
    s.setValue(0);
    EXPECT_EQ(s.numberShown(), "");
    s.setValue(5);
    EXPECT_EQ(s.numberShown(), "0.5");
    EXPECT_EQ(s.SliderName(), "Gain");
}
