#include "command/EncodeFunctions.h"
#include "command/SectionText.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/FolderItem.h"
#include "text/Translations.h"

using namespace SectionText;

namespace EncodeFunctions {

namespace {

struct AudioEncoderRow
{
    const char *codec;   // the codec row text, letter case ignored
    const char *encoder; // the ffmpeg encoder
    bool strict;         // the encoder needs " -strict -2"
};

// Codec rows whose encoder has another name. "AAC", "OGG" and "ALAC" depend
// on the build and the advanced record and are decided in code.
const AudioEncoderRow kAudioEncoders[] = {
    {"mp3", "libmp3lame", false},
    {"DTS", "dca", true},
    {"SMPTE 302M", "s302m", true},
    {"WMA2", "wmav2", false},
    {"OPUS", "opus", true},
    {"RA_144", "real_144", false},
    {"SPEEX", "libspeex", false},
    {"VORBIS", "libvorbis", false},  // ffmpeg's own vorbis encoder fails in MOV and MKV
};

struct AacLibrary
{
    const char *encoder;
    const char *row;                // as the popup shows it
    std::atomic<bool> *available;   // the ffmpeg check's flag
};
// Rows 2 to 4: encoders only some ffmpeg builds have.
const AacLibrary kAacLibraries[] = {{"libfaac", "LibFaac", &Properties::LibFAACAvailable},
                                    {"libvo_aacenc", "LibVo-AACenc", &Properties::LibVOAACENC},
                                    {"libfdk_aac", "Libfdk_AAC (AAC HE)", &Properties::LibFDKAAC}};

// The ffmpeg encoder text for a codec text ("copy" passes through). It may carry
// encoder options behind the name; sets `strict` and may mark the status line.
QString audioEncoder(const QString &codec, const AdvancedObject &adv, bool &strict, QString &status)
{
    if (same(codec, QStringLiteral("copy")))
        return QStringLiteral("copy");

    if (same(codec, QStringLiteral("aac"))) {
        const qint64 library = adv.EncodeOption_AudioAACEncoder;
        QString enc = QStringLiteral("aac");
        if (library == 0 || library == 1) {
            if (library == 0 && Properties::hasAACAudioCoreSuppport) {
                enc = QStringLiteral("aac_at");
                status += QStringLiteral(" (Hardware Accelerated)");
            }
            if (adv.EncodeOption_AudioAACCutoff)
                enc = QStringLiteral("aac -cutoff 15000");
        } else if (library >= 2 && library <= 4) {
            const AacLibrary &row = kAacLibraries[library - 2];
            enc = QLatin1String(row.encoder);
            if (!row.available->load())
                refuseBuild(QStringLiteral("The AAC encoder \"%1\" is not built into this ffmpeg. Choose \"FFmpeg "
                                           "build-in AAC encoder\"; no command was built.")
                                .arg(QLatin1String(row.row)));
        }
        static const Row coders[] = {{1, " -aac_coder faac"}, {2, " -aac_coder anmr"}, {3, " -aac_coder fast"}};
        if (const char *coder = rowText(coders, adv.EncodeOption_AudioAACEncoderMethod))
            enc += QLatin1String(coder);
        strict = true;
        return enc;
    }
    if (same(codec, QStringLiteral("OGG"))) {
        QString enc;
        switch (adv.EncodeOption_AudioVorbisEncoder) {
        case 0: enc = Properties::LibVorbisAvailable ? QStringLiteral("libvorbis") : QStringLiteral("vorbis"); break;
        case 1: enc = QStringLiteral("vorbis"); break;
        case 2: enc = QStringLiteral("libvorbis"); break;
        default: enc = QStringLiteral("ogg"); break;
        }
        if (enc == QLatin1String("vorbis"))
            strict = true;
        return enc;
    }
    if (same(codec, QStringLiteral("ALAC"))) {
        if (!Properties::hasAACAudioCoreSuppport)
            return QStringLiteral("alac");
        status += QStringLiteral(" (Hardware Accelerated)");
        return QStringLiteral("alac_at");
    }
    for (const AudioEncoderRow &row : kAudioEncoders) {
        if (same(codec, QLatin1String(row.codec))) {
            strict = strict || row.strict;
            return QLatin1String(row.encoder);
        }
    }
    // Other codec rows name their encoder themselves; kept one word whatever they hold.
    return word(codec.toLower());
}

struct ExtensionRow
{
    const char *codec;
    const char *extension;
};

// Encoded streams: the codec row decides the separate file's extension.
const ExtensionRow kEncodedExtensions[] = {
    {"ac3", ".ac3"},         {"eac3", ".ac3"},        {"dts", ".wav"},        {"aac", ".m4a"},
    {"flac", ".flac"},       {"alac", ".m4a"},        {"pcm_s16le", ".wav"},  {"pcm_s24le", ".wav"},
    {"pcm_s32le", ".wav"},   {"MP3", ".mp3"},         {"vorbis", ".ogg"},     {"OGG", ".ogg"},
    {"MP2", ".mp2"},         {"WMA2", ".wma"},        {"WMAV1", ".wma"},      {"WMAV2", ".wma"},
    {"SPEEX", ".ogg"},       {"OPUS", ".opus"},       {"SMPTE 302M", ".ts"},  {"ADPCM_SWF", ".flv"},
    {"RA_144", ".rm"},
};

// Copied streams: the stream's own codec decides; the last contained row wins.
const ExtensionRow kCopiedExtensions[] = {
    {"ac3", ".ac3"},  {"eac3", ".ac3"},       {"dts", ".wav"},       {"AAC", ".m4a"},
    {"mp3", ".mp3"},  {"vorbis", ".ogg"},     {"pcm_s16le", ".wav"}, {"pcm_s24le", ".wav"},
    {"pcm_s32le", ".wav"}, {"flac", ".flac"}, {"alac", ".m4a"},      {"opus", ".opus"},
};

// Matroska takes nearly every audio codec.
const char *const kFallbackExtension = ".mka";

// The codec words of a probe stream line ("... Audio: ac3, 48000 Hz" -> "ac3").
QString codecOfStreamLine(const QString &line)
{
    const qsizetype at = line.indexOf(QStringLiteral("audio:"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    const QString rest = line.mid(at + 6);
    return rest.left(rest.indexOf(QLatin1Char(','))).trimmed();
}

// The codec of the stream a copied output stream takes (not of the source's
// first stream, which may be another codec).
QString copiedCodec(const batchObject &item, const AudioObject &audio)
{
    const QStringList lines = SplitLines(audio.ExternalFile ? audio.ExternalaudioStreams : item.AudioStreams);
    const QString codec = audio.streamID >= 0 && audio.streamID < lines.size()
        ? codecOfStreamLine(lines.at(audio.streamID))
        : QString();
    return codec.isEmpty() && !audio.ExternalFile ? item.AudioCodec : codec;
}

QString separateExtension(const batchObject &item, const AudioObject &audio)
{
    QString extension;
    if (same(audio.codec, QStringLiteral("Passthru"))) {
        const QString codec = copiedCodec(item, audio);
        for (const ExtensionRow &row : kCopiedExtensions)
            if (has(codec, QLatin1String(row.codec)))
                extension = QLatin1String(row.extension);
    } else {
        for (const ExtensionRow &row : kEncodedExtensions)
            if (same(audio.codec, QLatin1String(row.codec)))
                extension = QLatin1String(row.extension);
    }
    return extension.isEmpty() ? QLatin1String(kFallbackExtension) : extension;
}

// The separate file of stream `number`: next to the main output, named after
// it. An existing file is kept unless the user allows overwriting.
FileRef separateFile(const batchObject &item, qint64 number, const QString &extension)
{
    const QString base = nameWithoutExtension(item.outputFile->name()) + Str(number);
    const FileRef folder = item.outputFile->parent();
    FileRef file = folder->child(base + extension);
    const bool overwrite = overwriteExistingAudioFiles && overwriteExistingAudioFiles();
    for (int n = 0; !overwrite && file->exists() && n < 100000; ++n)
        file = folder->child(base + QLatin1Char('_') + Str(n) + extension);
    return file;
}

// The options of one output audio stream.
class AudioStreamSteps
{
public:
    AudioStreamSteps(qint64 index, const batchObject &item, const AudioObject &audio, const QString &encoder,
                     bool single, qint64 position, QString &status)
        : m_index(index), m_item(item), m_audio(audio), m_encoder(encoder), m_single(single),
          m_position(Str(position)), m_status(status)
    {
    }

    QString build()
    {
        m_text = m_single ? QStringLiteral(" -c:a ") + m_encoder
                          : QStringLiteral(" -c:a:") + m_position + QLatin1Char(' ') + m_encoder;
        if (m_encoder == QLatin1String("copy")) {
            // Only for AAC that is copied, and only on that stream: the filter
            // refuses any other codec and would fail the whole run.
            if (has(m_item.EncodeContainer, QStringLiteral("MP4")) && has(copiedCodec(m_item, m_audio), QStringLiteral("AAC")))
                option("bsf", QStringLiteral("aac_adtstoasc"));
        } else {
            bitrate();
            sampleRate();
            channels();
            language();
        }
        aacOptions();
        return m_text;
    }

private:
    void status(const QString &piece) { m_status += QStringLiteral("  ") + piece; }

    // " -opt value" in the single-stream form, " -opt:a:<position> value"
    // otherwise; the bitstream filter names its stream type in both forms.
    void option(const char *name, const QString &value)
    {
        m_text += QStringLiteral(" -") + QLatin1String(name);
        if (!m_single)
            m_text += QStringLiteral(":a:") + m_position;
        else if (qstrcmp(name, "bsf") == 0)
            m_text += QStringLiteral(":a");
        m_text += QLatin1Char(' ') + value;
    }

    bool isOneChannel() const
    {
        return Val(m_item.AudioChannels) == 1 || same(m_audio.channels, QStringLiteral("mono"))
            || m_audio.ChannelMapping > 0;
    }

    void bitrate()
    {
        if (same(m_item.EncodeContainer, QStringLiteral("MXF")))
            return;
        QString b = number(m_audio.bitrate);
        if (Val(b) == 0) {
            b = getAudiobitrateFromSelectedStream(m_index, m_audio.streamID);
            const QString &codec = m_audio.codec;
            if (has(m_item.AudioCodec, QStringLiteral("HE-AAC")) && Val(b) < 96)
                b = QStringLiteral("96");
            if (same(m_encoder, QStringLiteral("aac_at")) && Val(b) < 96)
                b = QStringLiteral("96");
            if (same(codec, QStringLiteral("DTS")) && Val(b) <= 256)
                b = QStringLiteral("320");
            if (same(codec, QStringLiteral("AAC"))) {
                if (Val(b) > 500)
                    b = QStringLiteral("320");
                else if (Val(b) > 256 && isOneChannel())
                    b = QStringLiteral("128");
            }
        }
        if (same(m_audio.codec, QStringLiteral("FLAC")) || same(m_audio.codec, QStringLiteral("ALAC"))
            || has(m_audio.codec, QStringLiteral("PCM")))
            return;
        // No such source stream: the encoder's own default, as for "0".
        if (b.isEmpty())
            b = QStringLiteral("0");
        if (b != QLatin1String("0"))
            option("ab", b + QLatin1Char('k'));
        status(b + QStringLiteral("kbs"));
    }

    void sampleRate()
    {
        const double s = Val(m_audio.sampelrate);
        if (s != 0) {
            option("ar", Str(s));
            status(Str(s) + QStringLiteral(" HZ"));
        } else if (m_single && m_item.EncodeAdvancedObject.at(0)->EncodeOption_AudioAACEncoder == 0
                   && Val(m_item.AudioSampleRate) > 48000) {
            m_text += QStringLiteral(" -ar 48000");
            status(QStringLiteral("-ar 48000 HZ"));
        } else {
            status(m_item.AudioSampleRate);
        }
    }

    void channels()
    {
        struct ChannelRow
        {
            const char *row;
            const char *argument;
        };
        static const ChannelRow rows[] = {
            {"mono", "1"},
            {"Stereo", "2"},
            {"Dolby Surround", "2 -matrix_encoding dolby"},
            {"Dolby Pro Logic II", "2 -matrix_encoding dplii"},
            {"4.0", "4"},
            {"5.0", "5"},
            {"5.1", "6"},
            {"7", "7"},
            {"7.1", "8"},
        };
        const QString &c = m_audio.channels;
        if (same(c, Translations::Resolution_Original())) {
            if (m_single && same(m_audio.codec, QStringLiteral("AAC"))
                && (same(m_item.AudioChannels, QStringLiteral("7")) || same(m_item.AudioChannels, QStringLiteral("7.1")))) {
                m_text += QStringLiteral(" -ac 6");
                m_status += QStringLiteral("   5.1");
            } else {
                status(m_item.AudioChannels);
            }
            return;
        }
        for (const ChannelRow &row : rows) {
            if (same(c, QLatin1String(row.row))) {
                option("ac", QLatin1String(row.argument));
                status(c);
                return;
            }
        }
        // A channels text no row knows (a hand-edited preset): the source's layout stays.
    }

    static QString languageCode(const QString &language)
    {
        const qsizetype open = language.indexOf(QLatin1Char('['));
        const qsizetype close = language.indexOf(QLatin1Char(']'));
        if (open >= 0)
            return close > open ? language.mid(open + 1, close - open - 1) : language.mid(open + 1);
        return close >= 0 ? language.left(close) : language;
    }

    void language()
    {
        const QString &l = m_audio.language;
        if (same(l, Translations::Option_Default()) || (m_single && l.isEmpty()))
            return;
        m_text += QStringLiteral(" -metadata:s:a:") + (m_single ? QStringLiteral("0") : m_position)
            + QStringLiteral(" language=") + word(languageCode(l));
    }

    void aacOptions()
    {
        static const Row profiles[] = {
            {1, " -profile:a aac_main"}, {2, " -profile:a aac_low"}, {3, " -profile:a aac_ssr"},
            {4, " -profile:a aac_ltp"},  {5, " -profile:a aac_he"},  {6, " -profile:a aac_he_v2"},
            {7, " -profile:a aac_ld"},   {8, " -profile:a aac_eld"},
        };
        static const Row stereo[] = {
            {1, " -stereo_mode auto"}, {2, " -stereo_mode ms_off"}, {3, " -stereo_mode ms_force"},
        };
        const AdvancedObject &adv = *m_item.EncodeAdvancedObject.at(0);
        if (const char *text = rowText(profiles, adv.EncodeOption_AudioAACProfile))
            m_text += QLatin1String(text);
        if (adv.EncodeOption_AudioAACProfile == 5 && adv.EncodeOption_AudioAACImprovedEH)
            m_text += QStringLiteral(" -afterburner 1");
        if (const char *text = rowText(stereo, adv.EncodeOption_AudioAACStereoEncoding))
            m_text += QLatin1String(text);
    }

    qint64 m_index;
    const batchObject &m_item;
    const AudioObject &m_audio;
    QString m_encoder;
    bool m_single;
    QString m_position;
    QString &m_status;
    QString m_text;
};

} // namespace

QString compileAudioOptions(qint64 index)
{
    batchObject &item = *Properties::batchList.at(index);
    item.StatusAudioText.clear();
    const QList<AudioRef> streams = item.EncodeAudioStreamsObjects;
    if (streams.isEmpty() || (item.EncodeAudioSplitChannels && !same(item.EncodeContainer, QStringLiteral("wav"))))
        return QStringLiteral(" -an");

    const AdvancedObject &adv = *item.EncodeAdvancedObject.at(0);
    const bool single = streams.size() == 1;
    bool strict = false;
    QString section;
    QString status;
    qint64 mainPosition = 0;   // place of the next stream in the main output
    qint64 externalInputs = 0; // external inputs added so far (the source is input 0)

    for (qsizetype n = 0; n < streams.size(); ++n) {
        const AudioObject &audio = *streams.at(n);
        status += QStringLiteral("Audio : ") + audio.codec;
        QString encoderText = audio.codec;
        if (same(encoderText, QStringLiteral("Passthru")))
            encoderText = QStringLiteral("copy");
        const QString encoder = audioEncoder(encoderText, adv, strict, status);

        // Stream options are numbered within the file that carries the stream.
        const bool separate = audio.EncodeAudioSaveSeperate;
        const QString text =
            AudioStreamSteps(index, item, audio, encoder, single, separate ? 0 : mainPosition, status).build();

        if (audio.ExternalFile) {
            ++externalInputs;
            const QString &offset = audio.AudioItOffset;
            if (!offset.isEmpty() && offset != QLatin1String("0"))
                ExtraInputFiles += QStringLiteral(" -itsoffset ") + Str(Val(offset) / 1000);
            ExtraInputFiles += QStringLiteral(" -i ") + audio.ExternalFile->shellPath();
            status += QStringLiteral(" (External source file)");
        }
        if (n < streams.size() - 1)
            status += QLatin1Char('\n');

        if (!separate) {
            section += text;
            ++mainPosition;
            continue;
        }
        QString map = audio.EncodeAudioSaveSeperateMapping;
        // The mapping section maps only source streams for separate files.
        if (map.isEmpty() && audio.ExternalFile)
            map = QStringLiteral(" -map ") + Str(externalInputs) + QStringLiteral(":a:") + Str(audio.streamID);
        const FileRef file = separateFile(item, n, separateExtension(item, audio));
        AudioSeperateFileText += map + text + (strict ? QStringLiteral(" -strict -2") : QString())
            + QStringLiteral(" -vn -y ") + file->shellPath();
    }

    QString result = section.isEmpty() ? QStringLiteral(" -an") : section;
    item.StatusAudioText = status;
    if (strict)
        result += QStringLiteral(" -strict -2");

    static const Row syncRows[] = {{1, " -async 1"}, {2, " -async 0"}};
    if (const char *sync = rowText(syncRows, item.EncodeAudioSyncType)) {
        result += QLatin1String(sync);
    } else if (item.EncodeAudioSyncType == 3) {
        QString rate = streams.at(0)->sampelrate;
        if (Val(rate) == 0)
            rate = item.AudioSampleRate;
        // Without any rate there is nothing to match the timestamps to.
        if (Val(rate) != 0)
            result += QStringLiteral(" -async ") + number(rate);
    }
    if (item.EncodeAudioNormalisation)
        result += QStringLiteral(" ***detectedaudionormalisation***");
    return result;
}

QString getAudiobitrateFromSelectedStream(qint64 index, qint64 stream)
{
    const QStringList lines = SplitLines(Properties::batchList.at(index)->AudioStreams);
    if (stream < 0 || stream >= lines.size())
        return {};
    const QString &line = lines.at(stream);
    if (!has(line, QStringLiteral("audio:")))
        return {};
    const qsizetype start = line.indexOf(QStringLiteral("Stream #"), 0, Qt::CaseInsensitive);
    const QString streamText = start < 0 ? QString() : line.mid(start).trimmed();
    const qsizetype kbs = streamText.indexOf(QStringLiteral("kb/s"), 0, Qt::CaseInsensitive);
    if (kbs < 0)
        return QStringLiteral("0");
    const qsizetype comma = streamText.lastIndexOf(QStringLiteral(", "), kbs);
    return Str(Val(streamText.mid(comma < 0 ? 0 : comma + 2).trimmed()));
}

} // namespace EncodeFunctions
