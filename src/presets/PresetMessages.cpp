#include "presets/Presets.h"

#include <QApplication>
#include <QMessageBox>
#include <QtDebug>

namespace {

void defaultMessage(const QString &message)
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), message, QMessageBox::Ok);
        box.exec();
    } else {
        qWarning().noquote() << message;
    }
}

Functions::PresetMessageHook &hook()
{
    static Functions::PresetMessageHook current = defaultMessage;
    return current;
}

} // namespace

namespace Functions {

PresetMessageHook setPresetMessageHook(PresetMessageHook newHook)
{
    PresetMessageHook previous = hook();
    hook() = newHook ? std::move(newHook) : PresetMessageHook(defaultMessage);
    return previous;
}

void showPresetMessage(const QString &message)
{
    hook()(message);
}

} // namespace Functions
