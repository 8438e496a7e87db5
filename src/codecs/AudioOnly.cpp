#include "codecs/AudioOnly.h"

#include "codecs/Dispatch.h"
#include "codecs/CodecLists.h"
#include "settings/WindowSettings.h"

namespace setCodecWindows {

namespace {

struct Row {
    const char *name;
    const char *extensions;
    const char *codecs;  // after "PassThru"
    const char *rates;
    const char *bitrates;
    const char *channels;
    int rateRow, channelRow;
};

constexpr const char *kBase = "=samplerates96";
constexpr const char *kExtended = "=samplerates";
constexpr const char *kShortBitrates =
    "@Resolution_Original|64kbit/s|96kbit/s|128kbit/s|160kbit/s|192kbit/s|256kbit/s|320kbit/s|384kbit/s|448kbit/s|"
    "512kbit/s";
constexpr const char *kBitrates = "=audiobitrates";
constexpr const char *kChannels = "=channels";

const Row kRows[] = {
    {"MP3", ".mp3", "PassThru|MP3", kBase, kShortBitrates, kChannels, 0, 0},
    {"AAC", ".m4a|.aac|.m4r", "PassThru|AAC", kBase, kBitrates, kChannels, 0, 0},
    {"WAV", ".wav|.aiff", "PassThru|PCM_S16LE|PCM_S24LE|PCM_S32LE", kExtended, kBitrates, kChannels, 0, 0},
    {"OGG", ".ogg|.oga", "PassThru|OGG", kBase, kShortBitrates, kChannels, 0, 0},
    {"AC3", ".ac3", "PassThru|AC3", kBase, kBitrates, kChannels, 0, 0},
    {"ALAC", ".m4a|.caf", "PassThru|ALAC", kBase, kBitrates, kChannels, 0, 0},
    {"FLAC", ".flac", "PassThru|FLAC", kExtended, kBitrates, kChannels, 0, 0},
    {"WMA2", ".wma", "PassThru|WMA2", kBase, kBitrates, "@Resolution_Original|Mono|Stereo", 3, 2},
    {"CAF", ".caf", "PassThru|PCM_S16LE|PCM_S24LE|ALAC", kBase, kShortBitrates, kChannels, 0, 0},
};

std::vector<AudioOnlyFormat> make()
{
    std::vector<AudioOnlyFormat> out;
    for (const Row &r : kRows) {
        Steps s{rows("Convert_FileExtension", r.extensions), select("Convert_AudioSync", 1),
                rows("Convert_AudioCodec", r.codecs), select("Convert_AudioCodec", 1),
                rows("Convert_AudioSampleRate", r.rates), select("Convert_AudioSampleRate", r.rateRow),
                rows("Convert_AudioBitrate", r.bitrates), select("Convert_AudioBitrate", 0),
                rows("Convert_AudioChannels", r.channels), select("Convert_AudioChannels", r.channelRow)};
        // WAV clears the loop filter after the sync mode, as the video containers' PCM cases do.
        if (QLatin1String(r.name) == QLatin1String("WAV"))
            s.insert(s.begin() + 2, check("Convert_AdvancedLoop", false));
        out.push_back({r.name, std::move(s)});
    }
    return out;
}

bool runNamed(const char *name) { return runAudioOnly(QString::fromLatin1(name)); }

} // namespace

std::span<const AudioOnlyFormat> audioOnlyFormats()
{
    static const std::vector<AudioOnlyFormat> formats = make();
    return formats;
}

const AudioOnlyFormat *audioOnlyFormat(const QString &name)
{
    for (const AudioOnlyFormat &f : audioOnlyFormats())
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

bool runAudioOnly(const AudioOnlyFormat &format, ControlTarget &target)
{
    return hasAudio() && runSteps(format.steps, target);
}

bool runAudioOnly(const QString &name)
{
    const AudioOnlyFormat *f = audioOnlyFormat(name);
    if (!f)
        return false;
    WindowTarget target(*WindowSettings::instance());
    return runAudioOnly(*f, target);
}

bool SetMP3SettingsAudio() { return runNamed("MP3"); }
bool SetAACSettingsAudio() { return runNamed("AAC"); }
bool SetAC3SettingsAudio() { return runNamed("AC3"); }
bool SetWAVSettingsAudio() { return runNamed("WAV"); }
bool SetOGGAUDIOSettingsAudio() { return runNamed("OGG"); }
bool SetFLACSettingsAudio() { return runNamed("FLAC"); }
bool SetALACSettingsAudio() { return runNamed("ALAC"); }
bool SetCAFAUDIOSettingsAudio() { return runNamed("CAF"); }
bool SetWMASettingsAudio() { return runNamed("WMA2"); }

bool setWindowAudioOnly(const QString &format)
{
    if (!leaveShownItem())
        return false;
    runAudioOnly(format);
    reloadPanes();
    return false;
}

} // namespace setCodecWindows
