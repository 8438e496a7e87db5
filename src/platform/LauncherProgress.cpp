#include "platform/LauncherProgress.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace {

void send(const QVariantMap &properties)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/com/morvane/LauncherEntry"),
                                                     QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                     QStringLiteral("Update"));
    signal << QStringLiteral("application://morvane.desktop") << properties;
    bus.send(signal);
}

} // namespace

namespace LauncherProgress {

void show(double fraction, int count)
{
    QVariantMap p;
    p.insert(QStringLiteral("progress"), qBound(0.0, fraction, 1.0));
    p.insert(QStringLiteral("progress-visible"), true);
    p.insert(QStringLiteral("count"), qint64(count));
    p.insert(QStringLiteral("count-visible"), count > 0);
    send(p);
}

void reset()
{
    QVariantMap p;
    p.insert(QStringLiteral("progress-visible"), false);
    p.insert(QStringLiteral("count-visible"), false);
    send(p);
}

} // namespace LauncherProgress
