#include "app/Morvane.h"
#include "platform/UnixSignals.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    installQuitOnSignals();
    Morvane morvane;
    morvane.start(QApplication::arguments());
    return app.exec();
}
