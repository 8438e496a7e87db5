#include "tools/TimeSlidePreview.h"

#include "command/BuildInputs.h"
#include "services/Conversions.h"
#include "tools/PreviewHooks.h"
#include "tools/TimeSelector.h"

#include <QLabel>
#include <QLineEdit>

Hooks::Table PreviewHooks::table()
{
    return {QStringLiteral("PreviewHooks"), {MORVANE_HOOK(PreviewHooks::PreviewUpdate), MORVANE_HOOK(PreviewHooks::scrubMode)}};
}

TimeSlidePreview::TimeSlidePreview(QWidget *parent) : QWidget(parent)
{
    resize(436, 135);
    setFocusPolicy(Qt::NoFocus);
    slide.gap = 0;
    TextFieldLength = new QLabel(QStringLiteral("03"), this);
    TextFieldLength->setGeometry(318, 77, 32, 30);
    TextFieldLength->setAlignment(Qt::AlignCenter);
    TextFieldLength->setStyleSheet(QStringLiteral("color: #FFFFFF; font-size: 18px;"));
    SliderCanvas = new SlideCanvas(this, this);
    SliderCanvas->setGeometry(1, 4, 432, 60);
    TextFieldBug = new QLineEdit(this);
    TextFieldBug->setGeometry(478, 73, 24, 22);
    Label3 = new QLabel(QStringLiteral("Preview Length"), this);
    Label3->setGeometry(203, 80, 114, 20);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3->setStyleSheet(QStringLiteral("color: #FFFFFF;"));
    TextFieldStopTime = new TimeSelector(this);
    TextFieldStopTime->setGeometry(-161, 75, 114, 24);
    TextFieldStartTime = new TimeSelector(this);
    TextFieldStartTime->setGeometry(20, 75, 179, 36);
    UpDownArrows3 = new UpDownArrows(this);
    UpDownArrows3->setGeometry(350, 81, 13, 23);
    connect(TextFieldStopTime, &TimeSelector::Changed, this, [this] {
        TextFieldStopTime->setMinDate(TextFieldStartTime->curDate());
        updateSlider();
    });
    connect(TextFieldStartTime, &TimeSelector::Changed, this, [this] {
        TextFieldStartTime->setMaxDate(TextFieldStopTime->curDate());
        updateSlider();
    });
    connect(UpDownArrows3, &UpDownArrows::Up, this, [this] { stepLength(1); });
    connect(UpDownArrows3, &UpDownArrows::Down, this, [this] { stepLength(-1); });
}

void TimeSlidePreview::Initialise(const QString &duration)
{
    slide.breedte = SliderCanvas->width() - 5;
    const TimeValue end{Functions::TimeToSecondsZONDERFRAME(duration)};
    TextFieldStartTime->setMinDate({});
    TextFieldStartTime->setCurDate({});
    TextFieldStopTime->setMinDate({});
    TextFieldStopTime->setMaxDate(end);
    TextFieldStartTime->setMaxDate(end);
    TextFieldStopTime->setCurDate(end);
    slide.startPunt = 0;
    slide.stopPunt = double(slide.breedte);
    slide.totalPlayTimeSeconds = double(end.seconds);
    for (int f : {SelectorCore::Seconds, SelectorCore::Minutes, SelectorCore::Hours})
        TextFieldStartTime->writeField(f, QStringLiteral("00"));
    SliderCanvas->update();
    updateSlider();
    TextFieldBug->setFocus();
}

void TimeSlidePreview::updateSlider()
{
    slide.startPunt = slide.positionOf(TextFieldStartTime->curDate().seconds);
    slide.stopPunt = slide.positionOf(TextFieldStopTime->curDate().seconds);
    SliderCanvas->update();
    keepParameters();
    Hooks::call(PreviewHooks::PreviewUpdate);
}

void TimeSlidePreview::updateTimers()
{
    TextFieldStartTime->setCurDatePadded(TimeValue{slide.secondsAt(slide.startPunt)});
    TextFieldStopTime->setCurDate(TimeValue{slide.secondsAt(slide.stopPunt)});
    keepParameters();
    if (Hooks::call(PreviewHooks::scrubMode))
        Hooks::call(PreviewHooks::PreviewUpdate);
}

void TimeSlidePreview::keepParameters()
{
    PreviewParameters &p = EncodeFunctions::previewParameters;
    const qint64 start = TextFieldStartTime->curDate().seconds;
    p.startHour = int(start / 3600);
    p.startMinute = int(start % 3600 / 60);
    p.startSecond = int(start % 60);
    p.lengthText = TextFieldLength->text();
}

void TimeSlidePreview::canvasReleased()
{
    emit released();
    updateTimers();
    if (!Hooks::call(PreviewHooks::scrubMode))
        Hooks::call(PreviewHooks::PreviewUpdate);
}


void TimeSlidePreview::stepLength(int delta)
{
    const qint64 v = leadingWhole(TextFieldLength->text()) + delta;
    if (v > 59 || v < 1)
        return;
    TextFieldLength->setText(twoDigits(QString::number(v)));
    updateSlider();
}
