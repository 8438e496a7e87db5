#pragma once
#include <QString>
#include <QWidget>

class QPainter;

// Self-drawn horizontal slider of the dark settings pages: a rounded track, a light
// fill ending at the knob position, the caption on the left and the number on the
// right. Setting `value` from code publishes exactly like a drag does.
class SliderHUDBase : public QWidget
{
    Q_OBJECT
public:
    qint64 value() const { return mvalue; }
    void setValue(qint64 v);                 // clamps, places the knob, always emits
    qint64 Minimum() const { return mMinimum; }
    void setMinimum(qint64 m) { mMinimum = m; }   // bounds only store
    qint64 Maximum() const { return mMaximum; }
    void setMaximum(qint64 m) { mMaximum = m; }
    QString SliderName() const { return mSliderName; }
    void setSliderName(const QString &name) { mSliderName = name; }  // shows at next redraw

    // Knob position <-> value, as the track maps them (0..width). A zero span
    // puts the knob at 0; a zero width gives Minimum.
    static float knobFor(qint64 value, qint64 minimum, qint64 maximum, int width);
    static qint64 valueFor(double knobx, qint64 minimum, qint64 maximum, int width);

    // Runs once when the control first shows; windows may call it earlier.
    void open();
    bool isOpen() const { return mOpened; }
    // True while the opening raises its one valueChanged: value handlers run
    // their pre-guard steps then but store nothing (the window may be made
    // outside a load).
    bool isOpening() const { return mOpening; }

    QSize sizeHint() const override { return {342, 28}; }
    // The number the control shows on the right; empty when it shows none.
    virtual QString numberShown() const = 0;

    float Knobx = 0;        // knob position in pixels from the left edge
    bool isDragged = false; // from the first drag event of a press until its release

signals:
    void valueChanged(float newValue);  // handlers read value()

protected:
    explicit SliderHUDBase(QWidget *parent);
    virtual void openSlider() = 0;
    void UpdateValueSetter();
    void UpdateValue();
    void placeKnob() { Knobx = knobFor(mvalue, mMinimum, mMaximum, width()); }
    void fillRounded(QPainter &p, const QRectF &r, bool rounded) const;
    int baseline() const { return int(height() * 0.5 + 4); }
    static QString numberText(double v);

    void showEvent(QShowEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    qint64 mvalue = 0;
    qint64 mMinimum = 0;
    qint64 mMaximum = 0;
    float lastValue = 0;
    QString mSliderName;
    bool mOpened = false;
    bool mOpening = false;
};

// Fills from the left edge to the knob.
class SliderHUD : public SliderHUDBase
{
    Q_OBJECT
public:
    explicit SliderHUD(QWidget *parent = nullptr) : SliderHUDBase(parent) {}
    qint64 DisplayDeler = 0;  // divisor of the number shown; 1 from opening
    QString numberShown() const override;
protected:
    void openSlider() override;
    void paintEvent(QPaintEvent *) override;
};

// Fills from the middle towards the knob, for settings with a neutral centre.
class SliderHUDCenter : public SliderHUDBase
{
    Q_OBJECT
public:
    explicit SliderHUDCenter(QWidget *parent = nullptr) : SliderHUDBase(parent) {}
    qint64 displayDeler = 1;  // divisor of the number shown
    QString numberShown() const override;
protected:
    void openSlider() override;
    void paintEvent(QPaintEvent *) override;
};
