#include "test_subtitle_fixture.h"

#include "TestMedia.h"
#include "command/FontConfig.h"
#include "platform/Shell.h"
#include <QDir>
#include "platform/ShellPath.h"

#include <QFile>
#include <QTemporaryDir>

const SubtitleMedia &subtitleMedia()
{
    static QTemporaryDir root;
    static SubtitleMedia media = [] {
        SubtitleMedia m;
        m.folder = root.path() + QStringLiteral("/media dir [1]");
        if (!QDir().mkpath(m.folder))
            return m;
        m.clip = m.folder + QStringLiteral("/clip.mp4");
        m.srt = m.folder + QStringLiteral("/cue.srt");
        m.withSubs = m.folder + QStringLiteral("/with subs.mkv");
        QFile srt(m.srt);
        if (!srt.open(QIODevice::WriteOnly) || srt.write("1\n00:00:00,000 --> 00:00:00,900\nHello world\n\n") <= 0)
            return m;
        srt.close();
        if (!TestMedia::makeClip(m.clip))
            return m;
        if (TestMedia::run(TestMedia::ffmpeg(), {"-v", "error", "-i", m.clip, "-i", m.srt, "-map", "0", "-map", "1",
                                                 "-c:v", "copy", "-c:a", "copy", "-c:s", "srt", "-y", m.withSubs}) != 0)
            return m;
        QString out;
        TestMedia::run(TestMedia::ffmpeg(), {"-hide_banner", "-i", m.withSubs}, &out);
        for (const QString &line : out.split(u'\n'))
            if (line.contains(QStringLiteral("Subtitle:")))
                m.probeLines += line.trimmed() + u'\n';
        m.ok = !m.probeLines.isEmpty();
        return m;
    }();
    return media;
}

bool runCommand(const QString &command, QString *output)
{
    EncodeFunctions::writeFontsConfFile();
    Shell shell;
    const bool ok = shell.Execute(QStringLiteral("export FONTCONFIG_PATH=") + shellPath(EncodeFunctions::fontConfigFolder())
                                      + QStringLiteral(" && ") + command,
                                  60000);
    if (output)
        *output = shell.Result();
    return ok;
}

QStringList streamCodecs(const QString &path)
{
    QString out;
    TestMedia::run(TestMedia::ffprobe(), {"-v", "error", "-show_entries", "stream=codec_type,codec_name:stream_tags=language",
                                          "-of", "compact=p=0:nk=1:s=\\:", path},
                   &out);
    return out.split(u'\n', Qt::SkipEmptyParts);
}
