#include "mainwindow/FadeModule.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

namespace {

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

void animateTo(QWidget *control, double target)
{
    if (!control)
        return;
    QGraphicsOpacityEffect *effect = effectOf(control);
    for (QPropertyAnimation *old : effect->findChildren<QPropertyAnimation *>())
        old->stop();  // deletes itself
    auto *anim = new QPropertyAnimation(effect, "opacity", effect);
    anim->setDuration(FadeModule::DurationMs);
    anim->setStartValue(effect->opacity());
    anim->setEndValue(target);
    effect->setProperty("morvaneFadeTarget", target);
    if (target >= 1.0) {
        // Fully shown again: drop the effect so the control paints directly.
        QObject::connect(anim, &QPropertyAnimation::finished, control, [control, effect] {
            if (control->graphicsEffect() == effect && effect->opacity() >= 1.0)
                control->setGraphicsEffect(nullptr);
        });
    }
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

namespace FadeModule {

void FadeIn(QWidget *control) { animateTo(control, 1.0); }
void FadeOut(QWidget *control) { animateTo(control, 0.0); }

double opacity(const QWidget *control)
{
    auto *effect = control ? qobject_cast<QGraphicsOpacityEffect *>(control->graphicsEffect()) : nullptr;
    if (!effect)
        return 1.0;
    const QVariant target = effect->property("morvaneFadeTarget");
    return target.isValid() ? target.toDouble() : effect->opacity();
}

} // namespace FadeModule
