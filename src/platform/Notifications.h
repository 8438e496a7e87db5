#pragma once
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// One desktop notification, filled in before it is delivered.
struct UserNotification
{
    QString Title;
    QString informativeText;
    QString responsePlaceholder;  // carried back to the delegate when its button is used
    QString actionButtonTitle;
    bool hasActionButton = false;
};

// Delivers notifications through the desktop's notification service
// (org.freedesktop.Notifications). Without that service delivering does nothing.
class UserNotificationCenter : public QObject
{
    Q_OBJECT
public:
    UserNotificationCenter();
    ~UserNotificationCenter() override;

    static bool available();  // a notification service answers on the session bus

    void deliverNotification(const UserNotification &notification);

    // Called with the notification's responsePlaceholder when its action button is used.
    std::function<void(const QString &placeholder)> onAction;

private slots:
    void actionInvoked(uint id, const QString &actionKey);
    void notificationClosed(uint id, uint reason);

private:
    QHash<uint, QString> m_pending;  // id -> responsePlaceholder
};
