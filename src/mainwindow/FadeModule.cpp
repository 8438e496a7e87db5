#include "mainwindow/FadeModule.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

namespace {

constexpr int kFadeMs = 250;

QGraphicsOpacityEffect *effectOf(QWidget *control)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(control->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(control);
        effect->setOpacity(1.0);
        control->setGraphicsEffect(effect);
    }
    return effect;
}

void fadeTo(QWidget *control, double target)
{
    if (!control)
        return;
    QGraphicsOpacityEffect *effect = effectOf(control);
    // A newer fade replaces one still running.
    for (auto *running : effect->findChildren<QPropertyAnimation *>(QString(), Qt::FindDirectChildrenOnly))
        running->stop(); // deletes itself when stopped
    auto *animation = new QPropertyAnimation(effect, "opacity", effect);
    animation->setDuration(kFadeMs);
    animation->setStartValue(effect->opacity());
    animation->setEndValue(target);
    effect->setProperty("morvaneFadeTarget", target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

namespace FadeModule {

void FadeOut(QWidget *control) { fadeTo(control, 0.0); }
void FadeIn(QWidget *control) { fadeTo(control, 1.0); }

double opacity(const QWidget *control)
{
    auto *effect = control ? qobject_cast<QGraphicsOpacityEffect *>(control->graphicsEffect()) : nullptr;
    if (!effect)
        return 1.0;
    const QVariant target = effect->property("morvaneFadeTarget");
    return target.isValid() ? target.toDouble() : effect->opacity();
}

} // namespace FadeModule
