#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// The desktop's own services over D-Bus. Every call returns quietly (false) when
// the bus or the service is not there, and no call waits longer than a few
// seconds for an answer.
namespace DesktopServices {

// A session bus to talk to; never starts one.
bool sessionBusAvailable();

// A desktop notification. With a file path the notification offers "Show",
// which hands the path to the show handler. False when nothing was shown.
bool notify(const QString &summary, const QString &body, const QString &filePath = {});
void setNotificationShowHandler(std::function<void(const QString &path)> handler);

// Shows the file selected in the desktop's file manager; when no file manager
// answers, opens the file's folder instead. False when the file does not exist.
bool showInFileManager(const QString &path);

// logind's PowerOff and Suspend on the system bus (polkit may ask the user).
// True when logind accepted the request.
bool powerOff();
bool suspend();

// Progress on the application's launcher entry (docks and task bars that listen
// to the launcher-entry signal). progress is 0..1; the count shows when asked.
void setLauncherProgress(double progress, qint64 count, bool countVisible);
void clearLauncherProgress();

// Media players this program started. Only these are ever quit: a process is
// recognised by its id and start time, so a reused id never matches.
bool startPlayer(const QString &program, const QStringList &args, qint64 *pid = nullptr);
int quitPlayers();            // asks every still-running player of ours to quit; how many
int runningPlayerCount();

} // namespace DesktopServices
