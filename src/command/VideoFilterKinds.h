#pragma once
#include "command/FilterCatalogue.h"
#include "command/SectionText.h"

// The compile functions of the video filter kinds, one per catalogue row. Each
// appends the text ffmpeg receives (values through ffmpeg's escaping); the
// compiler protects the finished chain for the command string once.
namespace VideoFilterKinds {

using FilterCatalogue::FilterBuild;

#define MORVANE_VIDEO_KINDS(K) \
    K(padding) K(cropping) K(scale) K(rotate) K(framePack) K(backgroundBlur) \
    K(fade) K(timeCutter) K(setPts) K(framerate) K(framestep) \
    K(telecine) K(detelecine) K(dejudder) K(fieldorder) \
    K(yadif) K(kernelDeint) K(mcdeint) K(w3fdif) K(tinterlace) K(interleave) \
    K(dctdnoiz) K(hqdn3d) K(owdenoise) K(atadenoise) \
    K(boxblur) K(unsharp) K(smartBlur) K(gradfun) K(edgeDetect) K(elbg) \
    K(colorBalance) K(colorEq) K(histeq) K(curves) K(lut3d) K(colorMatrix) K(vignette) \
    K(renderTimecode) K(watermark) K(drawText) K(delogo) K(stereo3d) K(vidStab) K(deshake) \
    K(setSar) K(setDar) K(hqx) K(videoReverse)

#define MORVANE_DECLARE_KIND(fn) void fn(FilterBuild &build, const FilterObject &f);
MORVANE_VIDEO_KINDS(MORVANE_DECLARE_KIND)
#undef MORVANE_DECLARE_KIND

// ---- shared by the kinds ----
// The explicit output size, and with the aspect popup on "Original" the aspect
// option, taken out of the build's video section: the filter now decides them.
void removeSizeAndAspect(const FilterBuild &build);
// The text of a popup row, or nullptr for a value no row has.
using SectionText::rowText;
using Row = SectionText::Row;
// The text of a popup row, empty for a value no row has.
template <std::size_t N>
QString rowOption(const Row (&rows)[N], qint64 key)
{
    const char *text = rowText(rows, key);
    return text ? QString::fromLatin1(text) : QString();
}
// A value no row gives, where the row text carries the filter's name: the build
// is refused rather than sending a filter without its name.
void refuseRow(FilterBuild &build, const char *kind, const char *option, qint64 value);
// The row text that carries the filter's name, or nullptr after refusing.
template <std::size_t N>
const char *namedRow(FilterBuild &build, const Row (&rows)[N], qint64 key, const char *kind, const char *option)
{
    const char *text = rowText(rows, key);
    if (!text)
        refuseRow(build, kind, option, key);
    return text;
}
// The leading number of a text, as a number text.
inline QString numberText(const QString &text) { return SectionText::number(text); }

} // namespace VideoFilterKinds
