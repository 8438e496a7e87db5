#pragma once
#include "tools/TimeSlide.h"

class QLabel;
class QLineEdit;
class UpDownArrows;

// The preview window's position control: one start marker over the source's
// whole duration, the start time and the preview length (01..59 seconds).
// Keeps EncodeFunctions::previewParameters current.
class TimeSlidePreview : public QWidget, public SlideOwner
{
    Q_OBJECT
public:
    explicit TimeSlidePreview(QWidget *parent = nullptr);

    QLabel *TextFieldLength = nullptr;
    SlideCanvas *SliderCanvas = nullptr;
    QLineEdit *TextFieldBug = nullptr;  // outside the control: holds the focus after opening
    QLabel *Label3 = nullptr;
    TimeSelector *TextFieldStopTime = nullptr;  // outside the control: carries the source's end
    TimeSelector *TextFieldStartTime = nullptr;
    UpDownArrows *UpDownArrows3 = nullptr;

    void Initialise(const QString &duration);
    void updateSlider();
    void updateTimers();

    void canvasDragged() override { updateTimers(); }
    void canvasReleased() override;
    bool drawsStop() const override { return false; }

signals:
    // The start marker was let go; the thumbnail request that follows is the drag's last.
    void released();

private:
    void stepLength(int delta);
    void keepParameters();
};
