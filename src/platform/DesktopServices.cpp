#include "platform/DesktopServices.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QUrl>
#include <QVariantMap>

#include <csignal>
#include <sys/types.h>

namespace {

constexpr int kCallTimeoutMs = 3000;

const QString kNotifyService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotifyPath = QStringLiteral("/org/freedesktop/Notifications");

// libdbus would otherwise try to autolaunch a bus (and may spawn a daemon or
// wait on X11) when no address is known; only use a bus that is plainly there.
bool sessionBusAddressKnown()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

bool systemBusAddressKnown()
{
    const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    if (!address.isEmpty())
        return true;
    return QFileInfo::exists(QStringLiteral("/run/dbus/system_bus_socket"))
           || QFileInfo::exists(QStringLiteral("/var/run/dbus/system_bus_socket"));
}

bool callSucceeds(QDBusConnection bus, const QDBusMessage &call, QDBusMessage *replyOut = nullptr)
{
    if (!bus.isConnected())
        return false;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (replyOut)
        *replyOut = reply;
    return reply.type() == QDBusMessage::ReplyMessage;
}

// Receives the notification server's action signal on the main thread.
class NotificationListener : public QObject
{
    Q_OBJECT
public:
    std::function<void(const QString &)> handler;
    QHash<uint, QString> pathsById;
    bool connected = false;

public slots:
    void actionInvoked(uint id, const QString &key)
    {
        const QString path = pathsById.value(id);
        if (key == QLatin1String("show") && !path.isEmpty() && handler)
            handler(path);
    }
    void closed(uint id, uint) { pathsById.remove(id); }
};

NotificationListener *listener()
{
    static NotificationListener *l = [] {
        auto *made = new NotificationListener;
        if (QCoreApplication::instance())
            made->setParent(QCoreApplication::instance());
        return made;
    }();
    return l;
}

struct PlayerEntry
{
    qint64 pid = 0;
    QByteArray startTime;
};

QList<PlayerEntry> &players()
{
    static QList<PlayerEntry> list;
    return list;
}

// Field 22 of /proc/<pid>/stat: when the process started, in clock ticks. Empty
// when the process no longer exists (or is a zombie we must not signal).
QByteArray processStartTime(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')'); // the name may hold blanks
    if (close < 0)
        return {};
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // fields[0] is field 3 (state); field 22 is fields[19].
    if (fields.size() < 20 || fields.at(0) == "Z" || fields.at(0) == "X")
        return {};
    return fields.at(19);
}

bool stillOurs(const PlayerEntry &entry)
{
    return entry.pid > 0 && processStartTime(entry.pid) == entry.startTime;
}

QString launcherAppUri()
{
    QString id = QGuiApplication::desktopFileName();
    if (id.isEmpty())
        id = QStringLiteral("morvane");
    if (!id.endsWith(QLatin1String(".desktop")))
        id += QLatin1String(".desktop");
    return QStringLiteral("application://") + id;
}

void sendLauncherUpdate(const QVariantMap &properties)
{
    if (!DesktopServices::sessionBusAvailable())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/com/canonical/unity/launcherentry/morvane"),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    signal << launcherAppUri() << properties;
    QDBusConnection::sessionBus().send(signal);
}

bool logindCall(const QString &method)
{
    if (!systemBusAddressKnown())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), method);
    call << true; // interactive: let polkit ask when needed
    return callSucceeds(QDBusConnection::systemBus(), call);
}

} // namespace

namespace DesktopServices {

bool sessionBusAvailable()
{
    return sessionBusAddressKnown() && QDBusConnection::sessionBus().isConnected();
}

void setNotificationShowHandler(std::function<void(const QString &)> handler)
{
    listener()->handler = std::move(handler);
}

bool notify(const QString &summary, const QString &body, const QString &filePath)
{
    if (!sessionBusAvailable())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    NotificationListener *l = listener();
    if (!l->connected) {
        bus.connect(kNotifyService, kNotifyPath, kNotifyService, QStringLiteral("ActionInvoked"), l,
                    SLOT(actionInvoked(uint, QString)));
        bus.connect(kNotifyService, kNotifyPath, kNotifyService,
                    QStringLiteral("NotificationClosed"), l, SLOT(closed(uint, uint)));
        l->connected = true;
    }
    QStringList actions;
    if (!filePath.isEmpty())
        actions << QStringLiteral("show") << QStringLiteral("Show");
    QDBusMessage call = QDBusMessage::createMethodCall(kNotifyService, kNotifyPath, kNotifyService,
                                                       QStringLiteral("Notify"));
    call << QCoreApplication::applicationName() << uint(0) << QString() << summary << body
         << actions << QVariantMap() << int(-1);
    QDBusMessage reply;
    if (!callSucceeds(bus, call, &reply))
        return false;
    if (!filePath.isEmpty() && !reply.arguments().isEmpty())
        l->pathsById.insert(reply.arguments().constFirst().toUInt(), filePath);
    return true;
}

bool showInFileManager(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return false;
    const QString absolute = info.absoluteFilePath();
    if (sessionBusAvailable()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded)} << QString();
        if (callSucceeds(QDBusConnection::sessionBus(), call))
            return true;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath()));
    return true;
}

bool powerOff() { return logindCall(QStringLiteral("PowerOff")); }
bool suspend() { return logindCall(QStringLiteral("Suspend")); }

void setLauncherProgress(double progress, qint64 count, bool countVisible)
{
    sendLauncherUpdate({
        {QStringLiteral("progress"), qBound(0.0, progress, 1.0)},
        {QStringLiteral("progress-visible"), true},
        {QStringLiteral("count"), count},
        {QStringLiteral("count-visible"), countVisible},
    });
}

void clearLauncherProgress()
{
    sendLauncherUpdate({
        {QStringLiteral("progress-visible"), false},
        {QStringLiteral("count-visible"), false},
    });
}

bool startPlayer(const QString &program, const QStringList &args, qint64 *pid)
{
    qint64 started = 0;
    if (!QProcess::startDetached(program, args, QString(), &started) || started <= 0)
        return false;
    const QByteArray startTime = processStartTime(started);
    if (!startTime.isEmpty())
        players().append({started, startTime});
    if (pid)
        *pid = started;
    return true;
}

int quitPlayers()
{
    int asked = 0;
    for (const PlayerEntry &entry : std::as_const(players())) {
        if (stillOurs(entry) && ::kill(pid_t(entry.pid), SIGTERM) == 0)
            ++asked;
    }
    players().clear();
    return asked;
}

int runningPlayerCount()
{
    int running = 0;
    for (const PlayerEntry &entry : std::as_const(players()))
        running += stillOurs(entry) ? 1 : 0;
    return running;
}

} // namespace DesktopServices

#include "DesktopServices.moc"
