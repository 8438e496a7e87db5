#include "intake/MediaProbe.h"

#include "intake/IntakeUi.h"
#include "intake/ProbeText.h"
#include "model/Properties.h"
#include "platform/ConsoleEcho.h"
#include "platform/Framework.h"
#include "platform/Shell.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
constexpr auto CI = Qt::CaseInsensitive;

qsizetype indentOf(const QString &line)
{
    qsizetype n = 0;
    while (n < line.size() && line.at(n).isSpace())
        ++n;
    return n;
}

// "key   : value" pairs of a metadata block: the key and the text after the colon.
bool metadataPair(const QString &trimmed, const QString &key, QString *value)
{
    if (!trimmed.startsWith(key, CI))
        return false;
    const QString rest = trimmed.mid(key.size());
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    if (colon < 0 || !rest.left(colon).trimmed().isEmpty())
        return false;
    *value = rest.mid(colon + 1);
    return true;
}

// The kind word after a stream line's id: "Video", "Audio", "Subtitle", ...
QString streamKind(const QString &trimmed)
{
    const qsizetype sep = trimmed.indexOf(QStringLiteral(": "), 8);
    if (sep < 0)
        return {};
    const QString rest = trimmed.mid(sep + 2);
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : rest.left(colon).trimmed();
}

void videoChain(QString line, ProbeValues &v)
{
    using namespace Functions;
    v.videoLine = line;
    v.videoStreamID = getFFmpegVideoStreamID(line);
    line = Replace(line, v.videoStreamID, {});
    v.videoCodec = getFFmpegVideoCodec(line);
    line = Replace(line, v.videoCodec, {});
    v.pixelFormat = getFFmpegVideoPixelFormat(line);
    line = Replace(line, v.pixelFormat, {});
    v.frameSize = getFFmpegVideoResolution(line);
    line = Replace(line, v.frameSize, {});
    v.aspect = getFFmpegVideoSAR(line);
    line = Replace(line, v.aspect, {});
    v.videoBitrate = getFFmpegVideoBitrate(line);
    line = Replace(line, v.videoBitrate, {});
    v.fps = getFFmpegVideoFPS(line);
    v.videoFound = true;
}

void audioChain(QString line, ProbeValues &v)
{
    using namespace Functions;
    v.audioList += getFFmpegAudioStreamID(line) + QLatin1Char('\n');
    if (v.audioCodec.isEmpty())
        v.audioCodec = getFFmpegAudioCodec(line);
    line = Replace(line, v.audioCodec, {});
    const qsizetype a = line.indexOf(QStringLiteral("audio:"), 0, CI);
    QString work = a < 0 ? QString() : line.mid(a + 7);
    if (v.sampleRate.isEmpty())
        v.sampleRate = getFFmpegAudioSampelRate(work);
    work = Replace(work, v.sampleRate, {});
    work = Replace(work, QStringLiteral(","), {});
    work = Replace(work, QStringLiteral(","), {});
    if (v.channels.isEmpty())
        v.channels = getFFmpegAudioChannels(work);
    work = Replace(work, v.channels, {});
    if (v.audioBitrate.isEmpty())
        v.audioBitrate = getFFmpegAudioBitrate(work);
    v.audioFound = true;
}
} // namespace

namespace MediaProbe {

QString fileArgument(const QString &path)
{
    if (path.isEmpty())
        return path;
    return QDir::isAbsolutePath(path) ? path : QFileInfo(path).absoluteFilePath();
}

QStringList probeArguments(const QString &sourcePath)
{
    return {QStringLiteral("-probesize"), QStringLiteral("50M"), QStringLiteral("-analyzeduration"),
            QStringLiteral("100M"), QStringLiteral("-i"), fileArgument(sourcePath)};
}

QStringList batchProbeArguments(const QStringList &sourcePaths)
{
    QStringList args;
    for (const QString &path : sourcePaths)
        args += probeArguments(path);
    return args;
}

QStringList splitBatchReport(const QString &reportIn, qsizetype inputs)
{
    QString report = reportIn;
    report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    report.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Stream and chapter ids carry the input's number: "Stream #3:1" alone is "Stream #0:1".
    static const QRegularExpression numbered(QStringLiteral("^(\\s+(?:Stream|Chapter) #)\\d+:"));
    QStringList sections(inputs);
    qsizetype current = -1;
    for (const QString &line : report.split(QLatin1Char('\n'))) {
        // ffmpeg's own lines of an input are its header at the margin and the
        // indented lines under it; any other line at the margin (an error, the
        // next input's header, the closing complaint) ends the section.
        if (!line.isEmpty() && !line.at(0).isSpace()) {
            current = -1;
            static const QRegularExpression header(QStringLiteral("^Input #(\\d+), "));
            const auto m = header.match(line);
            if (!m.hasMatch())
                continue;
            const qsizetype k = m.captured(1).toLongLong();
            if (k < 0 || k >= inputs || !sections.at(k).isEmpty())
                continue;
            current = k;
            sections[k] = QStringLiteral("Input #0, ") + line.mid(m.capturedLength()) + QLatin1Char('\n');
            continue;
        }
        if (current < 0)
            continue;
        const auto id = numbered.match(line);
        sections[current] += (id.hasMatch() ? id.captured(1) + QStringLiteral("0:") + line.mid(id.capturedLength())
                                            : line)
                             + QLatin1Char('\n');
    }
    return sections;
}

bool waitWithEvents(Shell &shell, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever : timeoutMs);
    while (!shell.WaitForFinished(10)) {
        if (deadline.hasExpired()) {
            shell.Close();
            return false;
        }
        intakeUi().processEvents(0);
    }
    return true;
}

QString plainStreamID(const QString &id)
{
    static const QRegularExpression bracket(QStringLiteral("\\[[^\\]]*\\]"));
    QString plain = id;
    plain.remove(bracket);
    return plain;
}

ProbeValues readProbeReport(const QString &reportIn, const QString &sourcePath)
{
    using namespace Functions;
    ProbeValues v;
    QString report = reportIn;
    // ffmpeg quotes the input's name in its header and error lines, in its
    // log's form (control characters as '?').
    if (!sourcePath.isEmpty()) {
        report.replace(ffmpegLogForm(fileArgument(sourcePath)), QStringLiteral("<source>"));
        report.replace(ffmpegLogForm(sourcePath), QStringLiteral("<source>"));
    }
    report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    report.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    enum class Block { None, Metadata, SideData };
    Block block = Block::None;
    qsizetype blockIndent = 0;

    const QStringList lines = report.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        const qsizetype indent = indentOf(line);
        if (block != Block::None && indent > blockIndent) {
            QString value;
            if (block == Block::Metadata) {
                if (v.creationTime.isEmpty() && metadataPair(trimmed, QStringLiteral("creation_time"), &value))
                    v.creationTime = value.trimmed();
                if (metadataPair(trimmed, QStringLiteral("rotate"), &value))
                    v.rotation = value;
            } else if (metadataPair(trimmed, QStringLiteral("displaymatrix"), &value)) {
                // Newer ffmpeg shows rotation only as the display matrix.
                static const QRegularExpression deg(QStringLiteral("rotation of (-?[0-9.]+) degrees"));
                const auto m = deg.match(value);
                if (m.hasMatch() && Val(m.captured(1)) != 0)
                    v.rotation = QLatin1Char(' ') + Str(Val(m.captured(1)));
            }
            continue;
        }
        block = Block::None;
        if (trimmed.compare(QStringLiteral("Metadata:"), CI) == 0) {
            block = Block::Metadata;
            blockIndent = indent;
            continue;
        }
        if (trimmed.compare(QStringLiteral("Side data:"), CI) == 0) {
            block = Block::SideData;
            blockIndent = indent;
            continue;
        }
        if (trimmed.startsWith(QStringLiteral("Duration:"), CI)) {
            v.duration = GetFFmpegFileTime(line);
            v.totalBitrate = GetFFmpegTotalBitrate(line);
        } else if (trimmed.startsWith(QStringLiteral("Stream #"), CI)) {
            const QString kind = streamKind(trimmed);
            if (kind.compare(QStringLiteral("Video"), CI) == 0) {
                if (v.videoLine.isEmpty())
                    videoChain(line, v);
            } else if (kind.compare(QStringLiteral("Audio"), CI) == 0) {
                audioChain(line, v);
            } else if (kind.compare(QStringLiteral("Subtitle"), CI) == 0) {
                v.subtitleList += getFFmpegSubtitleStream(line) + QLatin1Char('\n');
                if (!v.subtitleLanguages.isEmpty())
                    v.subtitleLanguages += QLatin1Char(' ');
                v.subtitleLanguages += getFFmpegSubtitleLanguages(line);
            }
        } else if (trimmed.startsWith(QStringLiteral("Chapter #"), CI)) {
            v.chapterList += getFFmpegChaptersStreamID(line) + QLatin1Char('\n');
        }
    }
    if (v.chapterList.isEmpty())
        v.chapterList = QStringLiteral("No Chapters");
    return v;
}

} // namespace MediaProbe

namespace Functions {

QString getFFmpegdata(const FileRef &file, int timeoutMs)
{
    const FileRef ffmpeg = Properties::FFmpegPath.get();
    if (!ffmpeg || !file)
        return {};
    Shell shell;
    if (!shell.Start(ffmpeg->nativePath(), MediaProbe::probeArguments(file->nativePath())))
        return shell.ErrorText();
    MediaProbe::waitWithEvents(shell, timeoutMs);
    return shell.Result();
}

} // namespace Functions
