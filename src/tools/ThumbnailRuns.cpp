#include "tools/ThumbnailRuns.h"

#include "platform/ChildProcesses.h"
#include "platform/SpecialFolders.h"
#include "tools/TimeCore.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTimer>

void ThumbnailCanvas::paintEvent(QPaintEvent *)
{
    if (picture.isNull())
        return;
    QPainter g(this);
    g.drawImage(0, int((height() - picture.height()) * 0.5), picture);
}

ThumbnailRuns::ThumbnailRuns(int lanes, QString name, QString extension, int width, QObject *parent)
    : QObject(parent), m_lanes(size_t(lanes)), m_name(std::move(name)), m_extension(std::move(extension)), m_width(width)
{
}

void ThumbnailRuns::request(int lane, const Request &request, bool supersede)
{
    Lane &l = m_lanes[size_t(lane)];
    if (supersede && l.process)
        abandon(lane);
    if (l.process || l.current) {
        l.pending = request;  // only the latest one matters
        return;
    }
    l.current = request;
    l.shot = 0;
    start(lane);
}

void ThumbnailRuns::abandon(int lane)
{
    Lane &l = m_lanes[size_t(lane)];
    QProcess *process = l.process;
    // Its end no longer reaches finish(): the lane is free for the new request.
    disconnect(process, nullptr, this, nullptr);
    connect(process, &QProcess::finished, process, [process, file = l.file] {
        QFile::remove(file);
        process->deleteLater();
    });
    process->kill();
    l.process = nullptr;
    l.file.clear();
    l.current.reset();
    l.pending.reset();
}

int ThumbnailRuns::running() const
{
    int n = 0;
    for (const Lane &l : m_lanes)
        n += int(bool(l.process));
    return n;
}

void ThumbnailRuns::start(int lane)
{
    static int serial = 0;
    Lane &l = m_lanes[size_t(lane)];
    const QString folder = SpecialFolders::privateTemporary();
    if (folder.isEmpty() || l.shot >= l.current->seeks.size())
        return finish(lane, false);
    // No "%" in the name: ffmpeg's image writer would read it as a pattern.
    l.file = folder + u'/' + m_name + u'-' + QString::number(++serial) + u'.' + m_extension;
    QFile::remove(l.file);
    auto *process = new QProcess(this);
    ChildProcesses::tieToProgram(*process);
    l.process = process;
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    auto *timer = new QTimer(process);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, process, &QProcess::kill);
    connect(process, &QProcess::finished, this, [this, lane, process](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        finish(lane, status == QProcess::NormalExit && code == 0);
    });
    connect(process, &QProcess::errorOccurred, this, [this, lane, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            process->deleteLater();
            finish(lane, false);
        }
    });
    process->start(l.current->program,
                   thumbnailArguments(l.current->seeks.at(l.shot), l.current->source, l.file, m_width));
    timer->start(kTimeoutMs);
}

void ThumbnailRuns::finish(int lane, bool ok)
{
    Lane &l = m_lanes[size_t(lane)];
    l.process = nullptr;
    // A failed run or a missing file leaves the canvas empty, never an old picture.
    QImage picture;
    if (ok && !l.file.isEmpty() && QFile::exists(l.file))
        picture.load(l.file);
    if (!l.file.isEmpty())
        QFile::remove(l.file);
    l.file.clear();
    const int shot = l.shot++;
    if (l.current && shot < l.current->seeks.size())
        emit shown(lane, shot, picture);
    if (l.current && l.shot < l.current->seeks.size() && !l.pending)
        return start(lane);
    l.current.reset();
    if (l.pending) {
        l.current = std::move(l.pending);
        l.pending.reset();
        l.shot = 0;
        start(lane);
    }
}
