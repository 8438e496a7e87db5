// The whole program as main() runs it, for tests that end it from outside. It
// converts the files named on its command line (the last one as a preview when
// MORVANE_HELPER_PREVIEW is set), and once every job's program runs it prints
// one line "READY", the ids of its child processes, then one line "OUTPUT" and
// a path for each conversion's output. Then it runs its event loop until it is
// ended.
#include "app/Morvane.h"
#include "engine/JobStarters.h"
#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/ProgramEnd.h"
#include "platform/SingleInstance.h"
#include "platform/UnixSignals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

// Field 4 of /proc/<pid>/stat, counted after the command name's ")".
QList<qint64> childrenOfThisProcess()
{
    QList<qint64> found;
    for (const QString &name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(name));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(0) != "Z" && fields.at(1).toLongLong() == ::getpid())
            found << name.toLongLong();
    }
    return found;
}

bool childNamed(const QList<qint64> &pids, const QByteArray &name)
{
    for (qint64 pid : pids) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    const QStringList files = Morvane::documentsFromArguments(QApplication::arguments());
    const bool preview = qEnvironmentVariableIsSet("MORVANE_HELPER_PREVIEW");

    Morvane morvane;
    SingleInstance::listen([&morvane](const QStringList &handed) {
        for (const QString &path : handed)
            morvane.OpenDocument(makeFileRef(path));
    });
    installQuitOnSignals();
    morvane.start(QApplication::arguments());
    // The conversions run side by side.
    Neighbours::PrefMaxBatchThreads = [] { return qint64(3); };

    bool started = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const auto &batch = Properties::batchList;
        if (!started) {
            if (batch.size() < files.size())
                return;
            started = true;
            for (qsizetype i = 0; i < batch.size(); ++i) {
                if (preview && i == batch.size() - 1)
                    EncodeFunctions::startEncodingPreview(i);
                else
                    EncodeFunctions::startEncoding(i);
            }
            return;
        }
        const qsizetype conversions = batch.size() - (preview ? 1 : 0);
        for (qsizetype i = 0; i < conversions; ++i)
            if (!batch.at(i)->IsConverting.load() || batch.at(i)->Encoding_Progress.load() <= 0)
                return;
        const QList<qint64> children = childrenOfThisProcess();
        // The stand-in players the tests put on PATH run "sleep".
        if (preview && !childNamed(children, "sleep"))
            return;
        poll.stop();
        QByteArray ready = "READY";
        for (qint64 pid : children)
            ready += ' ' + QByteArray::number(pid);
        std::printf("%s\n", ready.constData());
        for (qsizetype i = 0; i < conversions; ++i)
            std::printf("OUTPUT %s\n", batch.at(i)->outputFile->nativePath().toLocal8Bit().constData());
        std::fflush(stdout);
    });
    poll.start(50);

    const int code = app.exec();
    ProgramEnd::run();
    return code;
}
