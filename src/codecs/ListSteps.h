#pragma once
#include "codecs/CodecLists.h"
#include "settings/WindowSettings.h"

// Small helpers the MP4, 3GP, MPEG, MPEG PS, VOB and MPEG TS tables share.
namespace setCodecWindows::listSteps {

// The standard sizes on "Original", a bitrate row and a frame-rate list on its first row.
inline Steps standardLists(int bitrateRow, const char *fps)
{
    return {rows("VideoResolution", "=sizes"), select("VideoResolution", 0),
            rows("VideoBitrateManual", "=bitrates"), select("VideoBitrateManual", bitrateRow),
            rows("VideoFPS", fps), select("VideoFPS", 0)};
}

// ...followed by constant quality (-1: off).
inline Steps standardLists(int bitrateRow, const char *fps, int crf)
{
    Steps s = standardLists(bitrateRow, fps);
    s.push_back(value("VideoCRF", crf));
    return s;
}

// The setters as their callers run them: on the settings window.
inline bool videoOnWindow(const ListSetter &setter, const QString &codec, bool rebuild)
{
    WindowTarget target(*WindowSettings::instance());
    return runListSetter(setter, codec, rebuild, target);
}

inline bool audioOnWindow(std::span<const AudioCase> cases, const QString &codec)
{
    WindowTarget target(*WindowSettings::instance());
    return runAudioCases(cases, codec, target);
}

} // namespace setCodecWindows::listSteps
