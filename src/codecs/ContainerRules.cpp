#include "codecs/ContainerRules.h"

#include "command/EncodeFunctions.h"
#include "model/batchObject.h"
#include "platform/Framework.h"

#include <QRegularExpression>

namespace setCodecWindows {

namespace {

bool same(const QString &a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

QString firstVideoCodec(const batchObject &item)
{
    return item.EncodeVideoStreamsObjects.isEmpty() ? QString() : item.EncodeVideoStreamsObjects.first()->codec;
}

// Every value an option (with or without a stream specifier) takes in a section.
QStringList optionValues(const QString &section, const char *option)
{
    const QRegularExpression re(QStringLiteral(" -%1(?::\\S+)? (\\S+)").arg(QLatin1String(option)));
    QStringList out;
    for (auto it = re.globalMatch(section); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

// DV holds 16-bit PCM at 48 kHz in stereo, or no audio at all.
bool dvAudioBroken(const RuleBuild &b)
{
    const QStringList encoders = optionValues(b.audioSection, "c:a");
    if (encoders.isEmpty())
        return false;
    for (const QString &e : encoders)
        if (e != QLatin1String("pcm_s16le"))
            return true;
    QStringList rates = optionValues(b.audioSection, "ar");
    if (rates.isEmpty())
        rates << QString::number(Val(b.item.AudioSampleRate));
    QStringList channels = optionValues(b.audioSection, "ac");
    if (channels.isEmpty())
        channels << (b.item.AudioChannels.contains(QLatin1String("stereo"), Qt::CaseInsensitive) ? "2" : "0");
    for (const QString &r : rates)
        if (Val(r) != 48000)
            return true;
    for (const QString &c : channels)
        if (Val(c) != 2)
            return true;
    return false;
}

// MOV stores uncompressed video only packed (RGB, 4:2:2 pairs); planar YUV,
// the source's format when none is chosen, leaves a file no reader opens.
bool movRawPlanar(const RuleBuild &b)
{
    const QStringList formats = optionValues(b.videoSection, "pix_fmt");
    return formats.isEmpty() || (formats.last().startsWith(QLatin1String("yuv")) && formats.last() != QLatin1String("yuyv422"));
}

// Any audio stream written with one of these encoders.
bool audioEncoderIn(const RuleBuild &b, std::initializer_list<const char *> encoders)
{
    for (const QString &e : optionValues(b.audioSection, "c:a"))
        for (const char *bad : encoders)
            if (e == QLatin1String(bad))
                return true;
    return false;
}

bool anyAudioCodec(const RuleBuild &b, const char *codec)
{
    for (const AudioRef &a : b.item.EncodeAudioStreamsObjects)
        if (a && same(a->codec, codec))
            return true;
    return false;
}

bool mp4Pcm(const RuleBuild &b) { return anyAudioCodec(b, "PCM_S16LE"); }
constexpr const char *kMp4Pcm =
    "An MP4 file cannot hold PCM_S16LE audio. Choose AAC, AC3 or MP3, or the MOV container; no command was built.";

// A raw video stream file: ffmpeg writes it and silently drops the rest.
bool moreThanVideo(const RuleBuild &b)
{
    return !b.item.EncodeAudioStreamsObjects.isEmpty() || !b.item.EncodeSubtitleObjects.isEmpty();
}

// AVI keeps H.264 only in Annex B form; a copy from MP4 or MKV needs the
// start codes back, else ffmpeg stops at the first packet.
bool copiesH264(const RuleBuild &b)
{
    return optionValues(b.videoSection, "c:v").contains(QLatin1String("copy"))
           && b.item.VideoCodec.startsWith(QLatin1String("h264"), Qt::CaseInsensitive);
}

// Without a tag AVI leaves HEVC unnamed and readers take it for raw video.
bool hevcUntagged(const RuleBuild &b)
{
    return b.item.EncodeGeneralObject.isEmpty() || !b.item.EncodeGeneralObject.first()
           || b.item.EncodeGeneralObject.first()->EncodeOption_FOURCC.isEmpty();
}

// The source's frame height, from the size the build writes or else the probed one.
int frameHeight(const RuleBuild &b)
{
    const QString size = b.size.isEmpty() ? b.item.VideoResolution : b.size;
    const qsizetype x = size.indexOf(u'x', 0, Qt::CaseInsensitive);
    return x < 0 ? 0 : int(Val(size.mid(x + 1)));
}

// ffmpeg's gxf muxer takes PAL (576 or 608 lines) and NTSC (480 or 512) frames only.
bool gxfFrameBroken(const RuleBuild &b)
{
    const int h = frameHeight(b);
    return h != 0 && h != 480 && h != 512 && h != 576 && h != 608;
}

// DNxHD at 1280x720 has profiles at these bitrates only (Mbit/s).
bool dnxhd720Broken(const RuleBuild &b)
{
    if (b.size != QLatin1String("1280x720"))
        return false;
    const QStringList rates = optionValues(b.videoSection, "b:v");
    if (rates.isEmpty())
        return false;
    const double mbits = Val(rates.last()) / 1000;
    for (int ok : {60, 75, 90, 110, 120, 145, 180, 220})
        if (mbits == ok)
            return false;
    return true;
}

constexpr const char *kDnxhd720 =
    "DNxHD at 1280x720 takes only 60, 75, 90, 110, 120, 145, 180 or 220 Mbit/s, not this bitrate. Choose "
    "another frame rate (23.976, 25, 29.97 or 59.94 fps) or the 1920x1080 size; no command was built.";

// The option's value in one stream's part of the audio section, with where it stands.
struct Found {
    qsizetype at = -1, length = 0;
    QString value;
};

Found audioOption(const QString &part, const char *option)
{
    const QRegularExpression re(QStringLiteral(" -%1(?::a:\\d+)? (\\S+)").arg(QLatin1String(option)));
    const QRegularExpressionMatch m = re.match(part);
    if (!m.hasMatch())
        return {};
    return {m.capturedStart(1), m.capturedLength(1), m.captured(1)};
}

// One stream's part: its value when it is accepted; else, when the stream did
// not choose the value itself, the first accepted one written in; else false.
bool limitOption(QString &part, const QString &specifier, const char *option, const QStringList &accepted,
                 bool chosen)
{
    const Found f = audioOption(part, option);
    if (accepted.contains(f.value))
        return true;
    if (chosen)
        return false;
    if (f.at >= 0)
        part.replace(f.at, f.length, accepted.first());
    else
        part += QStringLiteral(" -") + QLatin1String(option) + specifier + u' ' + accepted.first();
    return true;
}

// The streams of the main output in section order (separate files are built elsewhere).
QList<const AudioObject *> mainStreams(const batchObject &item)
{
    QList<const AudioObject *> out;
    for (const AudioRef &a : item.EncodeAudioStreamsObjects)
        if (a && !a->EncodeAudioSaveSeperate)
            out << a.get();
    return out;
}

// Applies the limit to every encoded stream of its codecs; false: an explicit
// choice it does not take.
bool limitAudio(RuleBuild &b, const AudioLimit &limit)
{
    static const QRegularExpression streamStart(QStringLiteral(" -c:a(?::(\\d+))? (\\S+)"));
    QList<QRegularExpressionMatch> starts;
    for (auto it = streamStart.globalMatch(b.audioSection); it.hasNext();)
        starts << it.next();
    const QList<const AudioObject *> streams = mainStreams(b.item);
    if (starts.size() != streams.size())
        return true;  // a section this table cannot pair with its streams: left to ffmpeg
    const QStringList codecs = QString::fromLatin1(limit.codecs).split(u'|', Qt::SkipEmptyParts);
    const QStringList rates = QString::fromLatin1(limit.rates).split(u'|', Qt::SkipEmptyParts);
    // From the last stream back, so that a longer part leaves the earlier places as they are.
    for (qsizetype k = starts.size() - 1; k >= 0; --k) {
        const AudioObject &audio = *streams.at(k);
        if (starts.at(k).captured(2) == QLatin1String("copy")
            || (!codecs.isEmpty() && !codecs.contains(audio.codec, Qt::CaseInsensitive)))
            continue;
        const qsizetype from = starts.at(k).capturedStart();
        const qsizetype to = k + 1 < starts.size() ? starts.at(k + 1).capturedStart() : b.audioSection.size();
        QString part = b.audioSection.mid(from, to - from);
        const QString specifier = starts.at(k).captured(1).isEmpty() ? QString() : QStringLiteral(":a:") + starts.at(k).captured(1);
        if (!rates.isEmpty() && !limitOption(part, specifier, "ar", rates, Val(audio.sampelrate) != 0))
            return false;
        // A channel row other than "Original" writes -ac: that is the stream's own choice.
        if (limit.channels > 0
            && !limitOption(part, specifier, "ac", {QString::number(limit.channels)},
                            audioOption(part, "ac").at >= 0))
            return false;
        const QStringList counts = QString::fromLatin1(limit.channelCounts).split(u'|', Qt::SkipEmptyParts);
        if (!counts.isEmpty() && !limitOption(part, specifier, "ac", counts, audioOption(part, "ac").at >= 0))
            return false;
        b.audioSection.replace(from, to - from, part);
    }
    return true;
}

// The probe found audio and no video stream to take the picture from.
bool sourceLacksVideo(const RuleBuild &b)
{
    return b.item.VideoStreams.trimmed().isEmpty() && !b.item.AudioStreams.trimmed().isEmpty();
}

// The output would hold no stream: no video comes from the probed source and no
// audio stream is written into the main file. ffmpeg then stops with "Output
// file #0 does not contain any stream".
bool nothingMapped(const RuleBuild &b)
{
    const bool probedVideo = !b.item.VideoStreams.trimmed().isEmpty();
    if (!b.ownStreams || (!probedVideo && b.item.AudioStreams.trimmed().isEmpty()))
        return false; // nothing probed: nothing to judge by
    const bool video = probedVideo && !b.item.EncodeVideoStreamsObjects.isEmpty();
    return !video && mainStreams(b.item).isEmpty();
}

// DV interleaves a fixed amount of audio with each frame: audio that starts a
// little before the video fails the last frames unless it is aligned to it.
bool dvAudioUnaligned(const RuleBuild &b)
{
    return !optionValues(b.audioSection, "c:a").isEmpty() && optionValues(b.audioSection, "async").isEmpty();
}

constexpr const char *kNeedsVideo =
    "A %3 file needs a video stream, and this item's source has none. Choose an audio format; no command was built.";

const ContainerRule kRules[] = {
    {"", "", "", RuleKind::Refuse, nothingMapped, nullptr,
     "The %3 output would hold no stream: this item's source has none of the streams the format takes. Choose "
     "another format for it or remove it from the batch; no command was built."},
    {"GIF", "", "", RuleKind::Refuse, sourceLacksVideo, nullptr,
     "An animated GIF is made from video, and this item's source has none. Choose an audio format; no command "
     "was built."},
    {"MXF", "", "", RuleKind::Refuse, sourceLacksVideo, nullptr, kNeedsVideo},
    {"GXF", "", "", RuleKind::Refuse, sourceLacksVideo, nullptr, kNeedsVideo},
    {"RealMedia", "", "", RuleKind::Refuse, sourceLacksVideo, nullptr, kNeedsVideo},
    {"MOV", ".dv", "", RuleKind::Refuse, sourceLacksVideo, nullptr, kNeedsVideo},
    {"MOV", ".dv", "", RuleKind::AudioForce, dvAudioUnaligned, "-async 1", nullptr},
    {"AVI", "", "H265", RuleKind::Force, hevcUntagged, "-vtag HEVC", nullptr},
    // Matroska drops QuickTime RLE's bit depth: not even ffmpeg reads the file back.
    {"MKV", "", "QUICKTIME RLE", RuleKind::Refuse, [](const RuleBuild &) { return true; }, nullptr,
     "QuickTime RLE video written into an MKV file cannot be read back. Choose the MOV container or another "
     "video codec; no command was built."},
    {"AVI", "", "PassThru", RuleKind::Force, copiesH264, "-bsf:v h264_mp4toannexb", nullptr},
    {"MOV", "", "RAWVIDEO", RuleKind::Force, movRawPlanar, "-pix_fmt uyvy422", nullptr},
    {"MOV", "", "AVUI", RuleKind::Refuse,
     [](const RuleBuild &b) { return b.size != QLatin1String("720x486") && b.size != QLatin1String("720x576"); },
     nullptr,
     "AVUI video can only be written at 720x486 or 720x576, not at %1. Choose \"720x576 (PAL)\" as the size; "
     "no command was built."},
    {"MOV", ".dv", "", RuleKind::Refuse, [](const RuleBuild &b) { return !same(firstVideoCodec(b.item), "DVVIDEO"); },
     nullptr, "A .dv file can only hold DV video (DVVIDEO), not %2. Choose DVVIDEO or the .mov extension; "
              "no command was built."},
    {"MOV", ".dv", "", RuleKind::Refuse, dvAudioBroken, nullptr,
     "A .dv file can only hold 16-bit PCM audio at 48 kHz in stereo. Choose that audio, remove the audio "
     "streams or choose the .mov extension; no command was built."},
    {"MP4", ".mp4", "", RuleKind::Refuse, mp4Pcm, nullptr, kMp4Pcm},
    {"MP4", ".m4v", "", RuleKind::Refuse, mp4Pcm, nullptr, kMp4Pcm},
    // MPEG program streams take 16-bit LPCM only big-endian.
    {"MPEG", "", "", RuleKind::AudioSubstitute, [](const RuleBuild &) { return true; }, "pcm_s16le=pcm_s16be", nullptr},
    {"VOB", "", "", RuleKind::AudioSubstitute, [](const RuleBuild &) { return true; }, "pcm_s16le=pcm_s16be", nullptr},
    {"MPEG PS", "", "", RuleKind::AudioSubstitute, [](const RuleBuild &) { return true; }, "pcm_s16le=pcm_s16be",
     nullptr},
    {"MPEG PS", "", "", RuleKind::Refuse,
     [](const RuleBuild &b) {
         for (const char *codec : {"AAC", "EAC3", "SMPTE 302M", "PCM_S24LE", "PCM_S32LE"})
             if (anyAudioCodec(b, codec))
                 return true;
         return false;
     },
     nullptr,
     "An MPEG program stream cannot hold AAC, EAC3, SMPTE 302M or 24/32-bit PCM audio. Choose AC3, MP2, MP3 "
     "or PCM_S16LE, or the MPEG TS container; no command was built."},
    // A transport stream takes PCM without complaint and writes a data stream no reader plays.
    {"MPEG TS", "", "", RuleKind::Refuse,
     [](const RuleBuild &b) { return audioEncoderIn(b, {"pcm_s16le", "pcm_s24le", "pcm_s32le"}); }, nullptr,
     "An MPEG transport stream cannot hold PCM audio. Choose AAC, AC3, EAC3, MP2, MP3, DTS or SMPTE 302M, or the "
     "AVCHD container; no command was built."},
    // AVCHD keeps LPCM as Blu-ray PCM, and only in the 192-byte packets of an m2ts stream.
    {"AVCHD", "", "", RuleKind::Force, [](const RuleBuild &b) { return audioEncoderIn(b, {"pcm_s16le"}); },
     "-mpegts_m2ts_mode 1", nullptr},
    {"AVCHD", "", "", RuleKind::AudioSubstitute, [](const RuleBuild &) { return true; }, "pcm_s16le=pcm_bluray",
     nullptr},
    // The only Dirac encoder here writes VC-2, which the ogg muxer refuses.
    {"OGG", "", "DIRAC", RuleKind::Refuse, [](const RuleBuild &) { return true; }, nullptr,
     "This ffmpeg cannot write Dirac video into an OGG file. Choose THEORA; no command was built."},
    {"MPEG", ".m2v", "", RuleKind::Refuse, moreThanVideo, nullptr,
     "A .m2v file holds the video stream alone. Remove the audio and subtitle streams or choose the .mpg "
     "extension; no command was built."},
    {"MP4", ".h264", "", RuleKind::Refuse, moreThanVideo, nullptr,
     "A .h264 file holds the video stream alone. Remove the audio and subtitle streams or choose the .mp4 "
     "extension; no command was built."},
    {"MOV", "", "", RuleKind::Refuse,
     [](const RuleBuild &b) { return optionValues(b.audioSection, "c:a").contains(QLatin1String("flac")); }, nullptr,
     "FLAC audio cannot be stored in a MOV file. Choose ALAC or PCM for every audio stream, or the MKV container; "
     "no command was built."},
    // This ffmpeg writes .amv only with AMV video and IMA ADPCM audio at 22050 Hz mono, and .mtv not at all.
    {"AVI", ".amv", "", RuleKind::Refuse, [](const RuleBuild &) { return true; }, nullptr,
     "This ffmpeg cannot write .amv files with these settings. Choose the .avi extension; no command was built."},
    {"AVI", ".mtv", "", RuleKind::Refuse, [](const RuleBuild &) { return true; }, nullptr,
     "This ffmpeg cannot write .mtv files. Choose the .avi extension; no command was built."},
    {"AVS", "", "", RuleKind::Refuse, [](const RuleBuild &) { return true; }, nullptr,
     "This ffmpeg cannot encode AVS video (it has no AVS encoder). Choose another container; no command was built."},
    {"FLV", "", "", RuleKind::Refuse,
     [](const RuleBuild &b) { return audioEncoderIn(b, {"ac3", "eac3", "dca", "pcm_s24le"}); }, nullptr,
     "An FLV file cannot hold AC3, EAC3, DTS or 24-bit PCM audio. Choose AAC, MP3 or 16-bit PCM; "
     "no command was built."},
    {"MXF", "", "", RuleKind::Refuse, [](const RuleBuild &b) { return audioEncoderIn(b, {"ac3", "pcm_s32le"}); },
     nullptr, "An MXF file cannot hold AC3 or 32-bit PCM audio. Choose 16- or 24-bit PCM; no command was built."},
    {"GXF", "", "", RuleKind::Refuse, [](const RuleBuild &b) { return audioEncoderIn(b, {"pcm_s24le"}); }, nullptr,
     "A GXF file can only hold 16-bit PCM audio. Choose PCM_S16LE; no command was built."},
    {"GXF", "", "", RuleKind::Refuse, gxfFrameBroken, nullptr,
     "A GXF file holds PAL or NTSC frames only, not %1. Choose \"720x576 (PAL)\" or \"720x480 (NTSC)\" as the "
     "size; no command was built."},
    {"MOV", "", "DNxHD", RuleKind::Refuse, dnxhd720Broken, nullptr, kDnxhd720},
    {"MXF", "", "DNxHD", RuleKind::Refuse, dnxhd720Broken, nullptr, kDnxhd720},
    // Rates and channels a muxer or encoder takes, and nothing else.
    {"FLV", "", "", RuleKind::AudioLimit, {}, nullptr,
     "An FLV file takes PCM_S16LE and ADPCM_SWF audio only at 44100, 22050 or 11025 Hz. Choose 44100Hz, 22050Hz "
     "or \"Original\" as the sample rate; no command was built.",
     {"PCM_S16LE|ADPCM_SWF", "44100|22050|11025", 0}},
    {"FLV", "", "", RuleKind::AudioLimit, {}, nullptr,
     "An FLV file takes SPEEX audio only at 16000 Hz in mono. Choose \"Original\" as the sample rate and Mono or "
     "\"Original\" as the channels; no command was built.",
     {"SPEEX", "16000", 1}},
    {"MXF", "", "", RuleKind::AudioLimit, {}, nullptr,
     "An MXF file takes audio only at 48000 Hz. Choose 48000Hz or \"Original\" as the sample rate; no command "
     "was built.",
     {"", "48000", 0}},
    {"GXF", "", "", RuleKind::AudioLimit, {}, nullptr,
     "A GXF file takes audio only at 48000 Hz in mono. Choose 48000Hz or \"Original\" as the sample rate and Mono "
     "or \"Original\" as the channels; no command was built.",
     {"", "48000", 1}},
    {"", "", "", RuleKind::AudioLimit, {}, nullptr,
     "SMPTE 302M audio is written only at 48000 Hz with 2, 4, 6 or 8 channels. Choose 48000Hz or \"Original\" as "
     "the sample rate and Stereo, 4.0, 5.1, 7.1 or \"Original\" as the channels; no command was built.",
     {"SMPTE 302M", "48000", 0, "2|4|6|8"}},
    {"RealMedia", "", "", RuleKind::AudioLimit, {}, nullptr,
     "RA_144 audio is written only at 8000 Hz in mono. Choose \"Original\" as the sample rate and Mono or "
     "\"Original\" as the channels; no command was built.",
     {"RA_144", "8000", 1}},
};

void refuse(const ContainerRule &rule, const RuleBuild &build, const QString &codec)
{
    const QString size = build.size.isEmpty() ? build.item.VideoResolution : build.size;
    const QString extension = build.item.EncodeFileExtension;
    EncodeFunctions::refuseBuild(QString::fromUtf8(rule.message)
                                     .replace(QLatin1String("%1"), size.isEmpty() ? "the source size" : size)
                                     .replace(QLatin1String("%2"), codec.isEmpty() ? "no video" : codec)
                                     .replace(QLatin1String("%3"), extension.isEmpty() ? build.item.EncodeContainer
                                                                                       : extension));
}

} // namespace

std::span<const ContainerRule> containerRules() { return kRules; }

void applyContainerRules(RuleBuild &build)
{
    const QString codec = firstVideoCodec(build.item);
    for (const ContainerRule &rule : kRules) {
        if ((*rule.container && !same(build.item.EncodeContainer, rule.container))
            || (*rule.extension && !same(build.item.EncodeFileExtension, rule.extension))
            || (*rule.codec && !same(codec, rule.codec)) || (rule.broken && !rule.broken(build)))
            continue;
        switch (rule.kind) {
        case RuleKind::Refuse:
            refuse(rule, build, codec);
            break;
        case RuleKind::AudioLimit:
            if (!limitAudio(build, rule.audio))
                refuse(rule, build, codec);
            break;
        case RuleKind::Substitute: {
            static const QRegularExpression encoder(QStringLiteral("( -c:v )\\S+"));
            build.videoSection.replace(encoder, QStringLiteral("\\1") + QLatin1String(rule.value));
            break;
        }
        case RuleKind::AudioSubstitute: {
            const QStringList swap = QString::fromLatin1(rule.value).split(u'=');
            const QRegularExpression encoder(QStringLiteral("( -c:a(?::\\d+)? )%1(?=\\s|$)").arg(swap.first()));
            build.audioSection.replace(encoder, QStringLiteral("\\1") + swap.last());
            break;
        }
        case RuleKind::Force:
            build.videoSection += QLatin1Char(' ') + QLatin1String(rule.value);
            break;
        case RuleKind::AudioForce:
            build.audioSection += QLatin1Char(' ') + QLatin1String(rule.value);
            break;
        }
    }
}

} // namespace setCodecWindows
