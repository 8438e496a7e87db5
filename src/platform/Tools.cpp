#include "platform/Tools.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QStringList>

QString findTool(const QString &name)
{
    if (name.isEmpty() || name.contains(u'/'))
        return QString();
    if (QCoreApplication::instance()) {
        const QString own = QStandardPaths::findExecutable(name, {QCoreApplication::applicationDirPath()});
        if (!own.isEmpty())
            return own;
    }
    QStringList systemNames{name};
    if (name == u"atools")
        systemNames = {QStringLiteral("dvdauthor")};
    else if (name == u"isotool")
        systemNames = {QStringLiteral("genisoimage"), QStringLiteral("mkisofs")};
    for (const QString &candidate : systemNames) {
        const QString found = QStandardPaths::findExecutable(candidate);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}
