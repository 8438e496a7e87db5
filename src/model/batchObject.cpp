#include "model/batchObject.h"

#include "model/Properties.h"

#include <QThread>
#include <QTimer>

#include <functional>

void TimerDeleter::operator()(QTimer *timer) const
{
    if (!timer)
        return;
    if (timer->thread() == QThread::currentThread())
        delete timer;
    else
        timer->deleteLater();
}

namespace {
quint64 nextSerial()
{
    static std::atomic<quint64> last{0};
    return ++last;
}
} // namespace

Hooks::Table ModelHooks::table() { return {QStringLiteral("ModelHooks"), {MORVANE_HOOK(repaintBatchListBand)}}; }

batchObject::batchObject() : serial(nextSerial()) {}
batchObject::~batchObject() = default;

namespace {

// Asks the batch list to repaint the band that holds every row's progress display.
void redrawProgressBand()
{
    Hooks::call(ModelHooks::repaintBatchListBand, int(Properties::inspring), batchObject::ProgressBandWidth);
}

TimerPtr makeSlideTimer(std::function<void(QTimer *)> step)
{
    TimerPtr timer(new QTimer);
    timer->setInterval(batchObject::ProgressTimerPeriodMs);
    timer->setSingleShot(false); // runs repeatedly once a job controller starts it
    QTimer *raw = timer.get();
    QObject::connect(raw, &QTimer::timeout, raw, [raw, step = std::move(step)] { step(raw); });
    return timer;
}

} // namespace

void batchObject::TimerAnim(QTimer *) {}

void batchObject::TimerAnim1(QTimer *) {}

void batchObject::AnimInitialise()
{
    mTimerProgressAnim = makeSlideTimer([this](QTimer *t) { TimerProgressAnim(t); });
    mTimerProgressAnim1 = makeSlideTimer([this](QTimer *t) { TimerProgressAnim1(t); });
}

void batchObject::slideProgressIn()
{
    if (mTimerProgressAnim1)
        mTimerProgressAnim1->stop();
    if (mTimerProgressAnim)
        mTimerProgressAnim->start();
}

void batchObject::slideProgressOut()
{
    if (mTimerProgressAnim)
        mTimerProgressAnim->stop();
    if (mTimerProgressAnim1)
        mTimerProgressAnim1->start();
}

void batchObject::TimerProgressAnim(QTimer *)
{
    if (AnimationProgressPos < ProgressInPlace) {
        AnimationProgressPos += ProgressStep;
        redrawProgressBand();
        Properties::isAnimating = true;
        Properties::isAnimating1 = true;
    } else {
        Properties::isAnimating = false;
        Properties::isAnimating1 = false;
        if (mTimerProgressAnim)
            mTimerProgressAnim->stop();
        AnimationProgressPos = ProgressInPlace;
        redrawProgressBand();
    }
}

void batchObject::TimerProgressAnim1(QTimer *)
{
    if (AnimationProgressPos < 0) {
        Properties::isAnimating = false;
        Properties::isAnimating1 = false;
        if (mTimerProgressAnim1)
            mTimerProgressAnim1->stop();
        AnimationProgressPos = 0;
        redrawProgressBand();
    } else {
        AnimationProgressPos -= ProgressStep;
        Properties::isAnimating = true;
        Properties::isAnimating1 = true;
        redrawProgressBand();
    }
}
