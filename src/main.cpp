#include "app/Morvane.h"
#include "mainwindow/MainWindow.h"
#include "platform/ProgramEnd.h"
#include "platform/SingleInstance.h"
#include "platform/UnixSignals.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setOrganizationName(QStringLiteral("Morvane"));

    // One instance per user: a later start hands its files to the running one.
    const QStringList files = Morvane::documentsFromArguments(QApplication::arguments());
    if (SingleInstance::handOver(files))
        return 0;
    Morvane morvane;
    const auto takeFiles = [&morvane](const QStringList &handed) {
        for (const QString &path : handed)
            morvane.OpenDocument(makeFileRef(path));
        if (MainWindow::exists()) {
            MainWindow *w = MainWindow::instance();
            w->showNormal();
            w->raise();
            w->activateWindow();
        }
    };
    // Two starts at once: the one that lost the socket hands over after all.
    if (!SingleInstance::listen(takeFiles) && SingleInstance::handOver(files))
        return 0;

    installQuitOnSignals();
    morvane.start(QApplication::arguments());
    const int code = app.exec();
    ProgramEnd::run();
    return code;
}
