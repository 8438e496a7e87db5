#include "TestMedia.h"

#include <QProcess>
#include <QStandardPaths>

namespace TestMedia {

QString ffmpeg() { return QStandardPaths::findExecutable(QStringLiteral("ffmpeg")); }
QString ffprobe() { return QStandardPaths::findExecutable(QStringLiteral("ffprobe")); }

::testing::AssertionResult haveFFmpeg()
{
    if (ffmpeg().isEmpty() || ffprobe().isEmpty())
        return ::testing::AssertionFailure() << "ffmpeg or ffprobe is not installed (the test command installs it)";
    return ::testing::AssertionSuccess();
}

int run(const QString &program, const QStringList &args, QString *output, int timeoutMs)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return -1;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool makeClip(const QString &path, double seconds, bool video, bool audio)
{
    QStringList args{QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error")};
    const QString d = QString::number(seconds);
    if (video)
        args << "-f" << "lavfi" << "-i" << QStringLiteral("testsrc=size=320x240:rate=25:duration=%1").arg(d);
    if (audio)
        args << "-f" << "lavfi" << "-i" << QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(d);
    if (video)
        args << "-pix_fmt" << "yuv420p";
    args << path;
    return run(ffmpeg(), args) == 0;
}

QStringList streamTypes(const QString &path)
{
    QString out;
    if (run(ffprobe(), {"-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0", path}, &out) != 0)
        return {};
    return out.split('\n', Qt::SkipEmptyParts);
}

double duration(const QString &path)
{
    QString out;
    if (run(ffprobe(), {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path}, &out) != 0)
        return -1;
    bool ok = false;
    const double d = out.trimmed().toDouble(&ok);
    return ok ? d : -1;
}

} // namespace TestMedia
