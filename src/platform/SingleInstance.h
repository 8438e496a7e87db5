#pragma once
#include <QString>
#include <QStringList>

#include <functional>

class QLocalServer;

// One running program per user. The first start listens on a local socket in
// the user's runtime folder (XDG_RUNTIME_DIR, private to the user); a later
// start hands its files to it over that socket and ends.
namespace SingleInstance {

// The socket's path: <runtime folder>/morvane.socket.
QString socketPath();

// A running instance took the files (absolute paths): true, and this start
// should end. False when none answers.
bool handOver(const QStringList &files, int timeoutMs = 3000);

// Becomes the running instance: files handed over later reach onFiles on the
// main thread. A socket left by an instance that is gone is replaced. False
// (with the reason in *error) when it cannot listen; the program still runs.
bool listen(std::function<void(const QStringList &files)> onFiles, QString *error = nullptr);

// Stops listening (tests).
void stop();

} // namespace SingleInstance
