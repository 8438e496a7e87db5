#include "platform/SleepInhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>

#include <unistd.h>

ProcessActivity::~ProcessActivity()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_cookie != 0) {
        QDBusInterface saver(QStringLiteral("org.freedesktop.ScreenSaver"),
                             QStringLiteral("/org/freedesktop/ScreenSaver"),
                             QStringLiteral("org.freedesktop.ScreenSaver"), QDBusConnection::sessionBus());
        if (saver.isValid())
            saver.call(QStringLiteral("UnInhibit"), m_cookie);
    }
}

std::shared_ptr<ProcessInfoObject> ProcessInfoObject::processInfo()
{
    static auto info = std::make_shared<ProcessInfoObject>();
    return info;
}

std::shared_ptr<ProcessActivity> ProcessInfoObject::beginActivity(const QString &reason)
{
    std::shared_ptr<ProcessActivity> activity(new ProcessActivity);
    const QString who = QCoreApplication::applicationName().isEmpty()
                            ? QStringLiteral("Morvane") : QCoreApplication::applicationName();
    QDBusConnection system = QDBusConnection::systemBus();
    if (system.isConnected()) {
        QDBusInterface login(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                             QStringLiteral("org.freedesktop.login1.Manager"), system);
        if (login.isValid()) {
            QDBusReply<QDBusUnixFileDescriptor> reply =
                login.call(QStringLiteral("Inhibit"), QStringLiteral("idle:sleep"), who, reason,
                           QStringLiteral("block"));
            if (reply.isValid() && reply.value().isValid()) {
                activity->m_fd = ::dup(reply.value().fileDescriptor());
                if (activity->m_fd >= 0)
                    return activity;
            }
        }
    }
    QDBusConnection session = QDBusConnection::sessionBus();
    if (session.isConnected()) {
        QDBusInterface saver(QStringLiteral("org.freedesktop.ScreenSaver"),
                             QStringLiteral("/org/freedesktop/ScreenSaver"),
                             QStringLiteral("org.freedesktop.ScreenSaver"), session);
        if (saver.isValid()) {
            QDBusReply<quint32> reply = saver.call(QStringLiteral("Inhibit"), who, reason);
            if (reply.isValid())
                activity->m_cookie = reply.value();
        }
    }
    return activity;
}
