#include "services/MediaInfoReport.h"

#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/ChildProcesses.h"
#include "platform/Tools.h"
#include "tools/WindowMediaInfo.h"

#include <QPlainTextEdit>
#include <QProcess>

namespace {
// Runs the tool with an argument list (no shell) and returns what it printed.
QString runTool(const QString &path, bool full)
{
    const QString tool = findTool(QStringLiteral("mediainfo"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    ChildProcesses::tieToProgram(process);
    process.start(tool, MediaInfoReport::arguments(path, full), QIODevice::ReadOnly);
    if (!process.waitForStarted())
        return {};
    if (!process.waitForFinished(MediaInfoReport::kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

namespace MediaInfoReport {

QStringList arguments(const QString &path, bool full)
{
    QStringList args;
    if (full)
        args << QStringLiteral("-f");
    args << (path.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + path : path);
    return args;
}

QString displayLine(const QString &line)
{
    const qsizetype p = line.indexOf(QLatin1String(" :")); // 0-based; -1 when absent
    QString key = p < 0 ? QString() : line.left(p + 1).trimmed();
    QString value = (p < 0 ? line : line.mid(p + 1)).trimmed();
    if (key.isEmpty()) {
        key = value;
        value.clear();
    }
    return key + QLatin1Char(' ') + value;
}

QString displayText(const QString &report)
{
    QString text;
    QStringList lines = report.split(QLatin1Char('\n'));
    if (report.endsWith(QLatin1Char('\n')))
        lines.removeLast(); // a final line end adds no line
    if (report.isEmpty())
        lines.clear();
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        text += displayLine(line) + QLatin1Char('\n');
    }
    return text;
}

} // namespace MediaInfoReport

namespace Functions {

bool ReadMediaFile(const QString &path, bool full)
{
    const QString report = runTool(path, full);

    QString title = path;
    const qint64 selected = Properties::selectedBatch;
    if (selected >= 0 && selected < Properties::batchList.size()) {
        const auto &item = Properties::batchList.at(selected);
        if (item && item->sourcePath)
            title = item->sourcePath->nativePath();
    }

    auto *window = new WindowMediaInfo();
    window->setWindowTitle(title);
    window->MediaTextArea->setPlainText(QString());
    window->show();

    if (!report.isEmpty())
        window->MediaTextArea->setPlainText(MediaInfoReport::displayText(report));
    return true;
}

} // namespace Functions
