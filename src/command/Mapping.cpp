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
// A specifier as one command word; an unreadable probe line still gives one
// (empty) word, so the options after it keep their places.
QString specifierWord(const QString &specifier)
{
    return specifier.isEmpty() ? QStringLiteral("''") : shellPath(specifier);
}
} // namespace

QString compileMapping(qint64 index)
{
    const auto &item = Properties::batchList.at(index);
    QString section;
    qint64 nextInput = 1; // input 0 is the source
    const qint64 videoCount = mappedVideoCount(*item);

    for (qint64 i = 0; i < videoCount; ++i)
        section += QStringLiteral(" -map ") + specifierWord(streamSpecifier(probeLine(item->VideoStreams, 1)));

    for (const auto &audio : item->EncodeAudioStreamsObjects) {
        QString channelSource;
        if (audio->ExternalFile) {
            const QString number = streamNumber(probeLine(audio->ExternalaudioStreams, audio->streamID + 1));
            section += QStringLiteral(" -map ") + specifierWord(QString::number(nextInput) + u':' + number);
            channelSource = QString::number(nextInput) + u'.' + number;
            ++nextInput;
        } else {
            const QString specifier = streamSpecifier(probeLine(item->AudioStreams, audio->streamID + 1));
            audio->EncodeAudioSaveSeperateMapping.clear();
            if (audio->EncodeAudioSaveSeperate) {
                QString mapping = QStringLiteral(" -map ") + specifierWord(specifier);
                if (audio->ChannelMapping > 0)
                    mapping += QStringLiteral(" -map_channel ")
                        + specifierWord(QString(specifier).replace(u':', u'.') + u'.' + QString::number(audio->ChannelMapping - 1));
                audio->EncodeAudioSaveSeperateMapping = mapping;
                continue;
            }
            section += QStringLiteral(" -map ") + specifierWord(specifier);
            channelSource = QString(specifier).replace(u':', u'.');
        }
        if (audio->ChannelMapping > 0)
            section += QStringLiteral(" -map_channel ")
                + specifierWord(channelSource + u'.' + QString::number(audio->ChannelMapping - 1) + QStringLiteral(":0.")
                                + QString::number(videoCount));
    }

    // Refused soft subtitles get no codec options and no inputs: map none of them.
    const bool softRefused = softSubtitlesRefused(*item);
    for (const auto &subtitle : item->EncodeSubtitleObjects) {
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
                + specifierWord(streamSpecifier(probeLine(item->SubtitlesStreams, subtitle->StreamCopy)));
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
