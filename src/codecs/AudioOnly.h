#pragma once
#include "codecs/CodecSetter.h"

#include <span>

// The nine audio-only output formats: each fills the extension list and the
// Audio page's lists with the format's choices. False, with nothing changed,
// when the selected item has no audio stream.
namespace setCodecWindows {

struct AudioOnlyFormat {
    const char *name;  // "MP3", "AAC", ... "WMA2", as the dispatch names it
    Steps steps;
};

// The nine, in the order the dispatch tries them.
std::span<const AudioOnlyFormat> audioOnlyFormats();
const AudioOnlyFormat *audioOnlyFormat(const QString &name);

bool runAudioOnly(const AudioOnlyFormat &format, ControlTarget &target);
// On the settings window; false also for an unknown name.
bool runAudioOnly(const QString &name);

bool SetMP3SettingsAudio();
bool SetAACSettingsAudio();
bool SetAC3SettingsAudio();
bool SetWAVSettingsAudio();
bool SetOGGAUDIOSettingsAudio();
bool SetFLACSettingsAudio();
bool SetALACSettingsAudio();
bool SetCAFAUDIOSettingsAudio();
bool SetWMASettingsAudio();

// Runs the named format's setter, then the settings list and page loaders. Always false.
bool setWindowAudioOnly(const QString &format);

} // namespace setCodecWindows
