#include "command/CommandParts.h"
#include "command/EncodeFunctions.h"
#include "command/SectionText.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/FolderItem.h"

#include <QRegularExpression>

using namespace SectionText;

namespace EncodeFunctions {

namespace {

// Layout words in the order they are looked for: every specific layout comes
// before the shorter word it contains ("5.1(side)" before "5.1").
const char *const kLayoutWords[] = {"mono",      "stereo",     "2 channels", "2.1",        "3 channels",
                                    "4 channels", "4.1",       "5 channels", "5.1(side)",  "5.1",
                                    "6 channels", "7.1(wide)", "7.1(wide-side)", "7.1",    "8 channels"};

struct LayoutRow
{
    const char *word;
    const char *names; // the channels' file names, channel index 0 first
};

// Named layouts list their channels in ffmpeg's order for that layout.
const LayoutRow kLayouts[] = {
    {"mono", "mono"},
    {"stereo", "left right"},
    {"2 channels", "channel1 channel2"},
    {"2.1", "FL FR LFE"},
    {"3 channels", "channel1 channel2 channel3"},
    {"4 channels", "channel1 channel2 channel3 channel4"},
    {"4.1", "FL FR FC LFE BC"},
    {"5 channels", "channel1 channel2 channel3 channel4 channel5"},
    {"5.1", "FL FR FC LFE BL BR"},
    {"6 channels", "channel1 channel2 channel3 channel4 channel5 channel6"},
    {"5.1(side)", "FL FR FC LFE SL SR"},
    {"7.1", "FL FR FC LFE BL BR SL SR"},
    {"7.1(wide)", "FL FR FC LFE BL BR FLC FRC"},
    {"7.1(wide-side)", "FL FR FC LFE FLC FRC SL SR"},
    {"8 channels", "channel1 channel2 channel3 channel4 channel5 channel6 channel7 channel8"},
};

struct EncoderRow
{
    const char *codec; // the Audio page's codec text, letter case ignored
    const char *encoder;
    const char *extension;
};

// Stream copy ignores -map_channel, and the native vorbis and dca encoders
// refuse one channel or run only as experimental, hence libvorbis and strict.
const EncoderRow kEncoders[] = {
    {"ac3", "ac3", ".ac3"},
    {"eac3", "eac3", ".ac3"},
    {"dts", "dca -strict -2", ".wav"},
    {"aac", "aac -strict -2", ".m4a"},
    {"flac", "flac", ".flac"},
    {"alac", "alac", ".m4a"},
    {"pcm_s16le", "pcm_s16le", ".wav"},
    {"pcm_s24le", "pcm_s24le", ".wav"},
    {"pcm_s32le", "pcm_s32le", ".wav"},
    {"libmp3lame", "libmp3lame", ".mp3"},
    {"mp3", "libmp3lame", ".mp3"},
    {"mp2", "mp2", ".mp2"},
    {"vorbis", "libvorbis", ".ogg"},
    {"libvorbis", "libvorbis", ".ogg"},
    {"ogg", "libvorbis", ".ogg"},
};
const EncoderRow kFallbackEncoder = {"", "pcm_s16le", ".wav"};

// A passed-through stream is encoded again with the encoder of its source
// codec: the last word the source codec text contains wins.
struct SourceRow
{
    const char *contains;
    const char *codec; // a row of kEncoders
};
const SourceRow kSourceCodecs[] = {
    {"ac3", "ac3"},        {"eac3", "eac3"},           {"dts", "dts"},
    {"AAC", "aac"},        {"mp3", "mp3"},             {"vorbis", "vorbis"},
    {"pcm_s16le", "pcm_s16le"}, {"pcm_s24le", "pcm_s24le"}, {"pcm_s32le", "pcm_s32le"},
    {"flac", "flac"},      {"alac", "alac"},
};

const EncoderRow &encoderRow(const QString &codec)
{
    for (const EncoderRow &row : kEncoders)
        if (same(codec, QLatin1String(row.codec)))
            return row;
    return kFallbackEncoder;
}

const EncoderRow &channelEncoder(const batchObject &item, const AudioObject &audio)
{
    if (!same(audio.codec, QStringLiteral("Passthru")))
        return encoderRow(audio.codec);
    const char *codec = nullptr;
    for (const SourceRow &row : kSourceCodecs)
        if (has(item.AudioCodec, QLatin1String(row.contains)))
            codec = row.codec;
    return codec ? encoderRow(QLatin1String(codec)) : kFallbackEncoder;
}

// The items before index that split channels into folder: each claims one
// free name per channel before this one does, so two items never share files.
qint64 earlierSplits(qint64 index, const FileRef &folder)
{
    qint64 count = 0;
    for (qint64 i = 0; i < index; ++i) {
        const auto &other = Properties::batchList.at(i);
        if (other && other->EncodeAudioSplitChannels && other->outputFile
            && other->outputFile->parent()->nativePath() == folder->nativePath())
            ++count;
    }
    return count;
}

// "_<name><ext>" when it may be written, else the first free numbered name
// after those earlier items took theirs; null when none is left.
FileRef channelFile(const FileRef &folder, const QString &name, const QString &extension, qint64 skip)
{
    const bool overwrite = overwriteExistingAudioFiles && overwriteExistingAudioFiles();
    const QString base = QStringLiteral("_") + name;
    for (int n = -1; n <= 100; ++n) {
        const FileRef file = folder->child(n < 0 ? base + extension : base + u'_' + QString::number(n) + extension);
        bool taken = !overwrite && file->exists();
        for (const auto &other : Properties::batchList)
            taken = taken || (other && other->outputFile && other->outputFile->nativePath() == file->nativePath());
        if (!taken && skip-- == 0)
            return file;
    }
    return nullptr;
}

} // namespace

QString getChannelConfiguration(qint64 index, const QString &streamLine)
{
    for (const char *word : kLayoutWords)
        if (has(streamLine, QLatin1String(word)))
            return QLatin1String(word);
    return Properties::batchList.at(index)->AudioChannels;
}

QString SplitAudioChannelsCommandline(qint64 index, const FileRef &output)
{
    const auto &item = Properties::batchList.at(index);
    if (!item->EncodeAudioSplitChannels || item->EncodeAudioStreamsObjects.isEmpty() || !output)
        return {};
    const AudioObject &audio = *item->EncodeAudioStreamsObjects.at(0);
    const QString line = probeLine(item->AudioStreams, audio.streamID + 1);
    if (line.trimmed().isEmpty())
        return {};
    const QString specifier = streamSpecifier(line);
    static const QRegularExpression digits(QStringLiteral("^\\d+:\\d+$"));
    if (!digits.match(specifier).hasMatch())
        return {};
    const QString identifier = QString(specifier).replace(u':', u'.');

    const QString layout = getChannelConfiguration(index, line);
    const LayoutRow *row = nullptr;
    for (const LayoutRow &candidate : kLayouts)
        if (same(layout, QLatin1String(candidate.word)))
            row = &candidate;
    if (!row)
        return {};

    const EncoderRow &encoder = channelEncoder(*item, audio);
    const FileRef folder = output->parent();
    const qint64 skip = earlierSplits(index, folder);
    const QStringList names = QString::fromLatin1(row->names).split(u' ');
    QString text;
    for (qsizetype channel = 0; channel < names.size(); ++channel) {
        const FileRef file = channelFile(folder, names.at(channel), QLatin1String(encoder.extension), skip);
        if (!file) {
            refuseBuild(QStringLiteral("Every name for the \"%1\" channel file in \"%2\" is already taken; no command "
                                       "was built.")
                            .arg(names.at(channel), folder->nativePath()));
            return {};
        }
        text += QStringLiteral(" -map ") + specifier + QStringLiteral(" -map_channel ") + identifier + u'.'
            + QString::number(channel) + QStringLiteral(" -c:a ") + QLatin1String(encoder.encoder)
            + QStringLiteral(" -ac 1 -vn -y ") + file->shellPath();
    }
    return text;
}

} // namespace EncodeFunctions
