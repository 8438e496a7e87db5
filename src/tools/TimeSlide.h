#pragma once
#include "tools/TimeCore.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLineEdit;
class TimeSelector;
class batchObject;

// What a slider canvas reports its mouse to and draws from.
class SlideOwner
{
public:
    virtual ~SlideOwner() = default;
    SlideCore slide;
    // After each drag event has moved the handles.
    virtual void canvasDragged() = 0;
    // After the release has ended the drag.
    virtual void canvasReleased() = 0;
    // The stop handle is drawn and can be grabbed by the pointer's look.
    virtual bool drawsStop() const { return true; }
};

// The drawn track of a slider; its mouse events go to the slider.
class SlideCanvas : public QWidget
{
    Q_OBJECT
public:
    SlideCanvas(SlideOwner *owner, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *) override;

private:
    SlideOwner *m_owner;
};

// The trimming window's range slider: a track with a start and a stop handle,
// two time selectors and the length, kept in step with the selected item's
// five trim fields.
class TimeSlide : public QWidget, public SlideOwner
{
    Q_OBJECT
public:
    explicit TimeSlide(QWidget *parent = nullptr);

    SlideCanvas *SliderCanvas = nullptr;
    QLineEdit *TextFieldLength = nullptr;
    TimeSelector *TextFieldStartTime = nullptr;
    TimeSelector *TextFieldStopTime = nullptr;
    QCheckBox *CheckBoxLiveUpdate = nullptr;  // "Scrub Mode"

    // Sets the slider up for a source of the given duration ("hh:mm:ss.xx").
    void Initialise(const QString &playTime);
    // Handles from the selectors' times; writes the item; asks for a thumbnail.
    void updateSlider();
    // Selectors' times from the handles; writes the item; a thumbnail in Scrub Mode.
    void updateTimers();
    // Loads an item's range and frames, then makes both thumbnails (start, then end).
    void showRange(TimeValue start, TimeValue stop, const QString &startFrame, const QString &stopFrame);

    void canvasDragged() override { updateTimers(); }
    void canvasReleased() override;

signals:
    // The thumbnail of the side slide.LeftOrRight is wanted.
    void previewWanted();

private:
    void startChanged();
    void stopChanged();
    void writeItem();
    void showLength(double seconds);
};

// The selected batch item, or null when none is selected.
batchObject *selectedItem();
