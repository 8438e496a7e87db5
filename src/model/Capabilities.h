#pragma once
#include <QString>

// The capability flags of Properties (LibXvidAvailable, LibVidStabAvailable, ...)
// come from one place: the active ffmpeg's build configuration and codec list.
namespace Capabilities {

// Sets every flag from the text of `ffmpeg -codecs` (banner included).
void applyFlags(const QString &codecsText);

// Brings the flags up to date with Properties::FFmpegPath: the executable is
// asked once per path and modification time, so a new or replaced ffmpeg is
// seen by the next reader (without an ffmpeg they stay). Call it before reading a flag.
void refresh();

// The same on a pool thread, for start-up: the first paint never waits for
// ffmpeg. A reader that calls refresh() meanwhile waits for this answer.
void refreshInBackground();

} // namespace Capabilities
