#include "command/CommandParts.h"
#include "command/EncodeFunctions.h"
#include "command/SubtitleOptions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Framework.h"
#include "platform/ShellPath.h"

namespace EncodeFunctions {

QString probeLine(const QString &probeText, qint64 n)
{
    const QStringList lines = SplitLines(probeText);
    return n >= 1 && n <= lines.size() ? lines.at(n - 1) : QString();
}

QString streamSpecifier(const QString &line)
{
    const qsizetype colon = line.indexOf(QLatin1String(": "));
    if (colon < 0)
        return {};
    QString head = line.left(colon + 1);
    const qsizetype start = head.indexOf(QLatin1Char('#')) + 1; // 0 when there is no '#'
    qsizetype end = head.indexOf(QLatin1Char('['));
    if (end < 0)
        end = head.indexOf(QLatin1Char('('));
    if (end < 0) {
        head += QLatin1Char(' ');
        end = head.indexOf(QLatin1String(": "));
    }
    return end > start ? head.mid(start, end - start) : QString();
}

qint64 mappedVideoCount(const batchObject &item)
{
    return probeLine(item.VideoStreams, 1).trimmed().isEmpty() ? 0 : item.EncodeVideoStreamsObjects.size();
}

QString streamNumber(const QString &line)
{
    const QString specifier = streamSpecifier(line);
    const qsizetype colon = specifier.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : specifier.mid(colon + 1);
}

namespace {
// A specifier as one command word. An empty one would reach ffmpeg as `-map ''`,
// which maps every stream: the build is refused naming the entry instead.
QString specifierWord(const QString &specifier, const QString &entry)
{
    if (specifier.isEmpty()) {
        refuseBuild(QStringLiteral("%1 has no stream in its source to take it from. Remove it from the item's "
                                   "settings; no command was built.")
                        .arg(entry));
        return QStringLiteral("''");
    }
    return shellPath(specifier);
}

QString audioEntry(qsizetype n) { return QStringLiteral("Audio stream %1").arg(n + 1); }
} // namespace

QString compileMapping(qint64 index)
{
    const auto &item = Properties::batchList.at(index);
    QString section;
    qint64 nextInput = 1; // input 0 is the source
    const qint64 videoCount = mappedVideoCount(*item);

    for (qint64 i = 0; i < videoCount; ++i)
        section += QStringLiteral(" -map ")
            + specifierWord(streamSpecifier(probeLine(item->VideoStreams, 1)), QStringLiteral("The video stream"));

    for (qsizetype n = 0; n < item->EncodeAudioStreamsObjects.size(); ++n) {
        const auto &audio = item->EncodeAudioStreamsObjects.at(n);
        const QString entry = audioEntry(n);
        QString channelSource;
        if (audio->ExternalFile) {
            const QString number = streamNumber(probeLine(audio->ExternalaudioStreams, audio->streamID + 1));
            section += QStringLiteral(" -map ") + specifierWord(QString::number(nextInput) + u':' + number, entry);
            channelSource = QString::number(nextInput) + u'.' + number;
            ++nextInput;
        } else {
            // An item never probed (no stream lines at all) names the stream by kind
            // and number, which ffmpeg checks itself.
            const bool probed = !item->AudioStreams.trimmed().isEmpty() || !item->VideoStreams.trimmed().isEmpty();
            const QString specifier = probed ? streamSpecifier(probeLine(item->AudioStreams, audio->streamID + 1))
                                             : QStringLiteral("0:a:%1").arg(audio->streamID);
            audio->EncodeAudioSaveSeperateMapping.clear();
            if (audio->EncodeAudioSaveSeperate) {
                QString mapping = QStringLiteral(" -map ") + specifierWord(specifier, entry);
                if (audio->ChannelMapping > 0)
                    mapping += QStringLiteral(" -map_channel ")
                        + shellPath(QString(specifier).replace(u':', u'.') + u'.' + QString::number(audio->ChannelMapping - 1));
                audio->EncodeAudioSaveSeperateMapping = mapping;
                continue;
            }
            section += QStringLiteral(" -map ") + specifierWord(specifier, entry);
            channelSource = QString(specifier).replace(u':', u'.');
        }
        if (audio->ChannelMapping > 0)
            section += QStringLiteral(" -map_channel ")
                + shellPath(channelSource + u'.' + QString::number(audio->ChannelMapping - 1) + QStringLiteral(":0.")
                                + QString::number(videoCount));
    }

    // Refused soft subtitles get no codec options and no inputs: map none of them.
    const bool softRefused = softSubtitlesRefused(*item);
    for (qsizetype n = 0; n < item->EncodeSubtitleObjects.size(); ++n) {
        const auto &subtitle = item->EncodeSubtitleObjects.at(n);
        if (softRefused || subtitle->Type.compare(QLatin1String("soft"), Qt::CaseInsensitive) != 0)
            continue;
        // The external file is looked at first, as the subtitle compiler does when
        // it adds the inputs, so the numbers here name the same inputs; an entry
        // without a file adds no input.
        if (subtitle->SoftUseExternalFile) {
            if (!softSubtitleAddsInput(*subtitle))
                continue;
            section += QStringLiteral(" -map ") + QString::number(nextInput) + QStringLiteral(":0");
            ++nextInput;
        } else if (subtitle->StreamCopy > 0) {
            section += QStringLiteral(" -map ")
                + specifierWord(streamSpecifier(probeLine(item->SubtitlesStreams, subtitle->StreamCopy)),
                                QStringLiteral("Subtitle %1").arg(n + 1));
        }
    }

    for (const auto &chapters : item->EncodeChaptersObjects) {
        if (chapters->ChaptersNotCopyChapters)
            return section + QStringLiteral(" -map_chapters -1");
        if (chapters->ChaptersCreateChapterMarkers)
            section += QStringLiteral(" -map_chapters ") + QString::number(nextInput);
    }
    return section;
}

} // namespace EncodeFunctions
