// The notification service is a stand-in on a private session bus: the test
// runs itself again under dbus-run-session, where the inner run does the work.
#include "platform/Notifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <future>

namespace {

const char *const kInner = "MORVANE_INNER_DBUS_RUN";
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
constexpr uint kOurId = 42;

// Answers Notify with a fixed id, on its own connection and thread.
class StandInServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList summaries;

public slots:
    uint Notify(const QString &, uint, const QString &, const QString &summary, const QString &,
                const QStringList &, const QVariantMap &, int)
    {
        summaries << summary;
        return kOurId;
    }
};

void sendActionInvoked(uint id, const QString &key)
{
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kService, QStringLiteral("ActionInvoked"));
    signal << id << key;
    QDBusConnection(QStringLiteral("standin")).send(signal);
}

} // namespace

TEST(NotificationCentre, ShowRevealsOurNotificationsOnly)
{
    if (qEnvironmentVariableIsEmpty(kInner)) {
        const QString runner = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        ASSERT_FALSE(runner.isEmpty()) << "dbus-run-session is not installed";
        QTemporaryDir home;
        QProcess inner;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kInner), QStringLiteral("1"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        inner.setProcessEnvironment(env);
        inner.setProcessChannelMode(QProcess::MergedChannels);
        inner.start(runner, {QStringLiteral("--"), QCoreApplication::applicationFilePath(),
                             QStringLiteral("--gtest_filter=NotificationCentre.ShowRevealsOurNotificationsOnly")});
        ASSERT_TRUE(inner.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(inner.readAll());
        EXPECT_EQ(inner.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
        return;
    }

    // Inside: the stand-in server on a thread of its own, so our blocking Notify call is answered.
    // Its setup and teardown are tied to the thread's start and end and report back through a
    // future: hand-overs made inside Qt's event queue are invisible to thread checkers.
    QThread serverThread;
    auto *server = new StandInServer;
    server->moveToThread(&serverThread);
    std::promise<bool> registeredPromise;
    std::future<bool> registered = registeredPromise.get_future();
    QObject::connect(&serverThread, &QThread::started, server, [server, &registeredPromise] {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("standin"));
        registeredPromise.set_value(bus.registerObject(kPath, server, QDBusConnection::ExportAllSlots)
                                    && bus.registerService(kService));
    }, Qt::DirectConnection);
    QObject::connect(&serverThread, &QThread::finished, server, [server] {
        QDBusConnection::disconnectFromBus(QStringLiteral("standin"));
        delete server;
    }, Qt::DirectConnection);
    serverThread.start();
    const bool ok = registered.get();
    if (!ok) {
        serverThread.quit();
        serverThread.wait();
    }
    ASSERT_TRUE(ok);
    ASSERT_TRUE(UserNotificationCenter::available());

    QStringList revealed;
    {
        UserNotificationCenter centre;
        centre.onAction = [&](const QString &path) { revealed << path; };
        UserNotification n;
        n.Title = QStringLiteral("Ready");
        n.informativeText = QStringLiteral("clip.mp4");
        n.responsePlaceholder = QStringLiteral("/tmp/out/clip.mp4");
        n.actionButtonTitle = QStringLiteral("Show");
        n.hasActionButton = true;
        centre.deliverNotification(n);

        sendActionInvoked(kOurId + 1, QStringLiteral("show"));  // someone else's notification
        QTest::qWait(300);
        EXPECT_TRUE(revealed.isEmpty());
        sendActionInvoked(kOurId, QStringLiteral("show"));
        QTRY_COMPARE_WITH_TIMEOUT(revealed.size(), 1, 5000);
        EXPECT_EQ(revealed.first(), QStringLiteral("/tmp/out/clip.mp4"));
        sendActionInvoked(kOurId, QStringLiteral("show"));  // answered once only
        QTest::qWait(300);
        EXPECT_EQ(revealed.size(), 1);
    }

    serverThread.quit();
    serverThread.wait();
}

#include "test_notification_centre.moc"
