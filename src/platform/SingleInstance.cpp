#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>

namespace SingleInstance {

namespace {
QPointer<QLocalServer> g_server;

// One message: the files' paths, one a line, UTF-8, ended by an empty line.
// The receiver answers "ok\n" once it has them.
QByteArray message(const QStringList &files)
{
    QByteArray bytes;
    for (const QString &file : files)
        if (!file.contains(u'\n'))
            bytes += file.toUtf8() + '\n';
    return bytes + '\n';
}

void serve(QLocalSocket *peer, const std::function<void(const QStringList &)> &onFiles)
{
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer, buffer, onFiles] {
        *buffer += peer->readAll();
        if (buffer->size() > (1 << 22)) { // no file list is this long
            peer->abort();
            return;
        }
        if (!buffer->endsWith("\n\n") && *buffer != "\n")
            return;
        QStringList files;
        for (const QByteArray &line : buffer->split('\n'))
            if (!line.isEmpty())
                files << QString::fromUtf8(line);
        buffer->clear();
        peer->write("ok\n");
        peer->flush();
        if (onFiles)
            onFiles(files);
    });
    QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
}
} // namespace

QString socketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("morvane.socket"));
}

bool handOver(const QStringList &files, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(message(files));
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray answer;
    while (!answer.contains('\n') && socket.waitForReadyRead(timeoutMs))
        answer += socket.readAll();
    socket.disconnectFromServer();
    return answer.startsWith("ok");
}

bool listen(std::function<void(const QStringList &files)> onFiles, QString *error)
{
    stop();
    auto *server = new QLocalServer(QCoreApplication::instance());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = socketPath();
    bool ok = server->listen(path);
    if (!ok && server->serverError() == QAbstractSocket::AddressInUseError) {
        // Still answering: another instance runs. Else a crash left the socket.
        QLocalSocket probe;
        probe.connectToServer(path);
        if (!probe.waitForConnected(500)) {
            QLocalServer::removeServer(path);
            ok = server->listen(path);
        }
    }
    if (!ok) {
        if (error)
            *error = server->errorString();
        delete server;
        return false;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, onFiles] {
        while (QLocalSocket *peer = server->nextPendingConnection())
            serve(peer, onFiles);
    });
    g_server = server;
    return true;
}

void stop()
{
    if (g_server) {
        g_server->close();
        delete g_server;
    }
}

} // namespace SingleInstance
