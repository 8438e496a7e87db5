#include "model/Capabilities.h"

#include "model/Properties.h"
#include "platform/ChildProcesses.h"
#include "platform/FolderItem.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QThreadPool>

#include <mutex>

namespace Capabilities {

namespace {

struct Flag
{
    const char *needle;
    std::atomic<bool> *flag;
};

const Flag kFlags[] = {
    {"enable-libxvid", &Properties::LibXvidAvailable},
    {"enable-libvorbis", &Properties::LibVorbisAvailable},
    {"enable-libtheora", &Properties::LibTheoraAvailable},
    {"enable-libmp3lame", &Properties::LibMP3LameAvailable},
    {"enable-libvpx", &Properties::LibVPXAvailable},
    {"enable-libfaac", &Properties::LibFAACAvailable},
    {"enable-libvo-aacenc", &Properties::LibVOAACENC},
    {"enable-libfdk-aac", &Properties::LibFDKAAC},
    {"enable-libvidstab", &Properties::LibVidStabAvailable},
    {"aac_at", &Properties::hasAACAudioCoreSuppport},
    {"enable-libass", &Properties::LibAssAvailable},
};

std::mutex g_lock;
QHash<QString, QString> g_answers;    // key -> its `-codecs` text

QString askCodecs(const QString &program)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    ChildProcesses::tieToProgram(process);
    process.start(program, {QStringLiteral("-codecs")});
    if (!process.waitForStarted(5000))
        return {};
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    return QString::fromLocal8Bit(process.readAll());
}

} // namespace

void applyFlags(const QString &codecsText)
{
    for (const Flag &f : kFlags)
        f.flag->store(codecsText.contains(QLatin1String(f.needle), Qt::CaseInsensitive));
}

void refresh()
{
    const FileRef ffmpeg = Properties::FFmpegPath.get();
    const QString path = ffmpeg ? ffmpeg->nativePath() : QString();
    const QFileInfo info(path);
    const QString key = path.isEmpty() || !info.exists()
        ? QString()
        : path + u'\n' + QString::number(info.lastModified().toMSecsSinceEpoch());
    const std::lock_guard guard(g_lock);
    if (key.isEmpty())
        return;
    auto it = g_answers.constFind(key);
    if (it == g_answers.constEnd()) {
        const QString answer = askCodecs(path);
        // An executable that did not answer is asked again next time.
        if (answer.isEmpty())
            return;
        it = g_answers.insert(key, answer);
    }
    // Applied every time, so no earlier write of a flag outlives the check.
    applyFlags(*it);
}

void refreshInBackground()
{
    QThreadPool::globalInstance()->start([] { refresh(); });
}

} // namespace Capabilities
