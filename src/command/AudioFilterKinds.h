#pragma once
#include "command/FilterCatalogue.h"

// The compile functions of the audio filter kinds, one per catalogue row. Each
// appends the text ffmpeg receives and records its status names.
namespace AudioFilterKinds {

using FilterCatalogue::FilterBuild;

#define MORVANE_AUDIO_KIND(fn) void fn(FilterBuild &build, const FilterObject &f);
MORVANE_AUDIO_KIND(tempo)
MORVANE_AUDIO_KIND(earwax)
MORVANE_AUDIO_KIND(fades)
MORVANE_AUDIO_KIND(volume)
MORVANE_AUDIO_KIND(binaural)
MORVANE_AUDIO_KIND(normalizer)
MORVANE_AUDIO_KIND(resample)
MORVANE_AUDIO_KIND(channelMapping)
MORVANE_AUDIO_KIND(audioReverse)
#undef MORVANE_AUDIO_KIND

// Output channels of a channel layout as ffmpeg names it ("5.1(side)" -> 6,
// "6 channels" -> 6); 0 for a name it does not know.
int layoutChannels(const QString &layout);

} // namespace AudioFilterKinds
