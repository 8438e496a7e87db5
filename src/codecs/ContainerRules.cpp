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

const ContainerRule kRules[] = {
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
};

} // namespace

std::span<const ContainerRule> containerRules() { return kRules; }

void applyContainerRules(RuleBuild &build)
{
    const QString codec = firstVideoCodec(build.item);
    for (const ContainerRule &rule : kRules) {
        if (!same(build.item.EncodeContainer, rule.container)
            || (*rule.extension && !same(build.item.EncodeFileExtension, rule.extension))
            || (*rule.codec && !same(codec, rule.codec)) || !rule.broken(build))
            continue;
        switch (rule.kind) {
        case RuleKind::Refuse:
            EncodeFunctions::refuseBuild(QString::fromUtf8(rule.message)
                                             .replace(QLatin1String("%1"), build.size.isEmpty() ? "the source size" : build.size)
                                             .replace(QLatin1String("%2"), codec.isEmpty() ? "no video" : codec));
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
        }
    }
}

} // namespace setCodecWindows
