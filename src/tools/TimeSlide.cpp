#include "tools/TimeSlide.h"

#include "model/Properties.h"
#include "model/batchObject.h"
#include "services/Conversions.h"
#include "tools/TimeSelector.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

batchObject *selectedItem()
{
    const qint64 i = Properties::selectedBatch;
    if (i < 0 || i >= Properties::batchList.size())
        return nullptr;
    return Properties::batchList.at(i).get();
}

SlideCanvas::SlideCanvas(SlideOwner *owner, QWidget *parent) : QWidget(parent), m_owner(owner)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void SlideCanvas::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    for (const PaintStep &step : slidePaintSteps(m_owner->slide, width(), height(), m_owner->drawsStop())) {
        const QColor colour{QRgb(step.rgb)};
        if (step.rounded) {
            g.setPen(Qt::NoPen);
            g.setBrush(colour);
            g.drawRoundedRect(step.rect, 1.5, 1.5);
        } else {
            g.fillRect(step.rect, colour);
        }
    }
}

void SlideCanvas::mousePressEvent(QMouseEvent *event) { m_owner->slide.press(event->position().x()); }

void SlideCanvas::mouseMoveEvent(QMouseEvent *event)
{
    SlideCore &slide = m_owner->slide;
    const double x = event->position().x();
    if (event->buttons() & Qt::LeftButton) {
        slide.drag(x);
        if (slide.isDraggingStart || slide.isDraggingStop)
            setCursor(Qt::SizeHorCursor);
        m_owner->canvasDragged();
        update();
        return;
    }
    const SlideCore::Hit hit = slide.hitTest(x);
    if (hit == SlideCore::Start || (hit == SlideCore::Stop && m_owner->drawsStop()))
        setCursor(Qt::SizeHorCursor);
    else
        unsetCursor();
}

void SlideCanvas::mouseReleaseEvent(QMouseEvent *)
{
    m_owner->slide.release();
    unsetCursor();
    m_owner->canvasReleased();
}

void SlideCanvas::leaveEvent(QEvent *) { unsetCursor(); }

TimeSlide::TimeSlide(QWidget *parent) : QWidget(parent)
{
    resize(600, 135);
    setFocusPolicy(Qt::NoFocus);
    SliderCanvas = new SlideCanvas(this, this);
    SliderCanvas->setGeometry(1, 4, 596, 60);
    TextFieldLength = new QLineEdit(this);
    TextFieldLength->setGeometry(245, 80, 110, 30);
    TextFieldLength->setReadOnly(true);
    TextFieldLength->setFrame(false);
    TextFieldLength->setAlignment(Qt::AlignCenter);
    TextFieldLength->setFocusPolicy(Qt::NoFocus);
    TextFieldLength->setStyleSheet(QStringLiteral("background: transparent; color: #FFFFFF; font-size: 18px;"));
    TextFieldStartTime = new TimeSelector(this);
    TextFieldStartTime->setObjectName(QStringLiteral("TextFieldStartTime"));
    TextFieldStartTime->move(0, 76);
    TextFieldStopTime = new TimeSelector(this);
    TextFieldStopTime->setObjectName(QStringLiteral("TextFieldStopTime"));
    TextFieldStopTime->move(412, 76);
    CheckBoxLiveUpdate = new QCheckBox(QStringLiteral("Scrub Mode"), this);
    CheckBoxLiveUpdate->setGeometry(1, 111, 290, 20);
    slide.breedte = SliderCanvas->width() - 1;
    connect(TextFieldStartTime, &TimeSelector::Changed, this, [this] { startChanged(); });
    connect(TextFieldStopTime, &TimeSelector::Changed, this, [this] { stopChanged(); });
}

void TimeSlide::Initialise(const QString &playTime)
{
    TimeSelector *start = TextFieldStartTime;
    TimeSelector *stop = TextFieldStopTime;
    slide.breedte = SliderCanvas->width() - 1;
    const TimeValue duration{Functions::TimeToSecondsZONDERFRAME(playTime)};
    start->setCurDate({});
    start->setMinDate({});
    stop->setMinDate({});
    stop->setMaxDate(duration);
    start->setMaxDate(duration);
    slide.startPunt = 0;
    slide.stopPunt = double(slide.breedte);
    slide.totalPlayTimeSeconds = double(duration.seconds);
    // A new item starts with both frames cleared, never the last item's stop frame.
    start->setFrame(0);
    stop->setFrame(0);
    stop->setCurDate(duration);
    start->updateData();
    stop->updateData();
    SliderCanvas->update();
    updateSlider();
}

void TimeSlide::showRange(TimeValue start, TimeValue stop, const QString &startFrame, const QString &stopFrame)
{
    batchObject *item = selectedItem();
    if (!item)
        return;
    const TimeValue duration{Functions::TimeToSeconds(item->PlayTime)};
    stop = qBound(TimeValue{}, stop, duration);
    start = qBound(TimeValue{}, start, stop);
    TextFieldStartTime->setMinDate({});
    TextFieldStartTime->setMaxDate(stop);
    TextFieldStopTime->setMinDate(start);
    TextFieldStopTime->setMaxDate(duration);
    TextFieldStartTime->setCurDate(start);
    TextFieldStopTime->setCurDate(stop);
    TextFieldStartTime->writeField(SelectorCore::Frames, startFrame.isEmpty() ? QStringLiteral("00") : startFrame);
    TextFieldStopTime->writeField(SelectorCore::Frames, stopFrame.isEmpty() ? QStringLiteral("00") : stopFrame);
    TextFieldStartTime->updateData();
    TextFieldStopTime->updateData();
    slide.LeftOrRight = 0;
    updateSlider();
    updateTimers();
    slide.LeftOrRight = 1;
    emit previewWanted();
}

void TimeSlide::updateSlider()
{
    batchObject *item = selectedItem();
    if (!item)
        return;
    slide.totalPlayTimeSeconds = double(Functions::TimeToSeconds(item->PlayTime));
    const qint64 s1 = TextFieldStartTime->curDate().seconds;
    const qint64 s2 = TextFieldStopTime->curDate().seconds;
    slide.startPunt = slide.positionOf(s1);
    slide.stopPunt = slide.positionOf(s2);
    showLength(double(s2 - s1));
    writeItem();
    SliderCanvas->update();
    emit previewWanted();
}

void TimeSlide::showLength(double seconds)
{
    TextFieldLength->setText(TimeValue{qMax<qint64>(0, std::llround(seconds))}.text());
}

void TimeSlide::updateTimers()
{
    batchObject *item = selectedItem();
    if (!item)
        return;
    TextFieldStopTime->setMaxDate(TimeValue{qint64(slide.totalPlayTimeSeconds)});
    TextFieldStartTime->setCurDatePadded(TimeValue{slide.secondsAt(slide.startPunt)});
    TextFieldStopTime->setCurDatePadded(TimeValue{slide.secondsAt(slide.stopPunt)});
    showLength(slide.secondsExact(slide.stopPunt) - slide.secondsExact(slide.startPunt));
    writeItem();
    if (CheckBoxLiveUpdate->isChecked())
        emit previewWanted();
}

void TimeSlide::writeItem()
{
    batchObject *item = selectedItem();
    if (!item)
        return;
    item->EncodeTrimmingStart = TextFieldStartTime->curDate().text();
    item->EncodeTrimmingStop = TextFieldStopTime->curDate().text();
    item->EncodeTrimmingLength = TextFieldLength->text();
    item->EncodeTrimmingStartFrame = TextFieldStartTime->fieldText(SelectorCore::Frames);
    item->EncodeTrimmingStopFrame = TextFieldStopTime->fieldText(SelectorCore::Frames);
}

void TimeSlide::startChanged()
{
    TextFieldStartTime->setMaxDate(TextFieldStopTime->curDate());
    TextFieldStopTime->setMinDate(TextFieldStartTime->curDate());
    slide.LeftOrRight = 0;
    updateSlider();
}

void TimeSlide::stopChanged()
{
    TextFieldStopTime->setMinDate(TextFieldStartTime->curDate());
    // A lower stop lowers the start's ceiling too, so start never passes stop.
    TextFieldStartTime->setMaxDate(TextFieldStopTime->curDate());
    slide.LeftOrRight = 1;
    updateSlider();
}

void TimeSlide::canvasReleased()
{
    if (!CheckBoxLiveUpdate->isChecked())
        emit previewWanted();
}

