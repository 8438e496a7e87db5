#pragma once
#include "command/FilterCatalogue.h"

// The compile functions of the video filter kinds, one per catalogue row. Each
// appends the text ffmpeg receives; the compiler protects the finished chain for
// the command string once.
namespace VideoFilterKinds {

using FilterCatalogue::FilterBuild;

#define MORVANE_VIDEO_KIND(fn) void fn(FilterBuild &build, const FilterObject &f);
MORVANE_VIDEO_KIND(setSar)
MORVANE_VIDEO_KIND(setDar)
MORVANE_VIDEO_KIND(hqx)
MORVANE_VIDEO_KIND(videoReverse)
#undef MORVANE_VIDEO_KIND

} // namespace VideoFilterKinds
