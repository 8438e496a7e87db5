#include "platform/Notifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QVariantMap>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kShowAction = QStringLiteral("show");
}

UserNotificationCenter::UserNotificationCenter()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                SLOT(actionInvoked(uint, QString)));
    bus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this,
                SLOT(notificationClosed(uint, uint)));
}

UserNotificationCenter::~UserNotificationCenter() = default;

bool UserNotificationCenter::available()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    QDBusReply<bool> reply = bus.interface()->isServiceRegistered(kService);
    return reply.isValid() && reply.value();
}

void UserNotificationCenter::deliverNotification(const UserNotification &notification)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusInterface notify(kService, kPath, kService, bus);
    if (!notify.isValid())
        return;
    QStringList actions;
    if (notification.hasActionButton)
        actions << kShowAction << notification.actionButtonTitle;
    QVariantMap hints;
    hints.insert(QStringLiteral("suppress-sound"), true);
    // The texts are plain: markup-capable servers must not read a file name as markup.
    const QString body = notification.informativeText.toHtmlEscaped();
    QDBusReply<uint> reply = notify.call(QStringLiteral("Notify"), QCoreApplication::applicationName(), 0u,
                                         QString(), notification.Title, body, actions, hints, -1);
    if (reply.isValid() && notification.hasActionButton)
        m_pending.insert(reply.value(), notification.responsePlaceholder);
}

void UserNotificationCenter::actionInvoked(uint id, const QString &actionKey)
{
    auto it = m_pending.find(id);
    if (it == m_pending.end())
        return;
    const QString placeholder = it.value();
    m_pending.erase(it);
    if (actionKey == kShowAction && onAction)
        onAction(placeholder);
}

void UserNotificationCenter::notificationClosed(uint id, uint)
{
    m_pending.remove(id);
}
