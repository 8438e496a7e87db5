#pragma once
#include <QString>

#include <functional>
#include <span>

class batchObject;

// What this ffmpeg cannot write in a container, found before anything runs:
// one row per container, extension and codec. A row refuses the build with
// its message, swaps the video encoder, or adds an option the output needs.
// The command builder consults the table once every section is compiled.
namespace setCodecWindows {

// The compiled build a rule looks at (and may change).
struct RuleBuild {
    const batchObject &item;
    QString &videoSection;  // " -c:v <encoder> ..."
    QString &audioSection;
    QString size;           // "WxH" the video section writes, or empty
    bool ownStreams = true; // the build maps the item's own streams (not a merge or an image sequence)
};

enum class RuleKind {
    Refuse,      // the build is refused with `message` when `broken` answers true
    Substitute,  // `value` replaces the video encoder when `broken` answers true
    Force,       // " `value`" is added to the video section when `broken` answers true
    AudioSubstitute,  // `value` "from=to" swaps that audio encoder when `broken` answers true
    AudioLimit,  // `audio`: an "Original" rate or channel count is written as the accepted value,
                 // another explicit choice refuses the build with `message`
    AudioForce,  // " `value`" is added to the audio section when `broken` answers true
};

// The sample rates and channel count a muxer or encoder takes for some audio codecs.
struct AudioLimit {
    const char *codecs = "";    // audio codec rows, "|"-separated; "" every encoded stream
    const char *rates = "";     // "44100|22050|11025": the first is written for "Original"
    int channels = 0;           // 0 any; else the only count, written for "Original"
    const char *channelCounts = "";  // "2|4|6": the counts taken, the first written for "Original"
};

struct ContainerRule {
    const char *container;  // the item's EncodeContainer, letter case ignored; "" any
    const char *extension;  // "" any; else the item's output extension
    const char *codec;      // "" any; else the first video record's codec
    RuleKind kind;
    std::function<bool(const RuleBuild &)> broken;  // empty: always
    const char *value;      // Substitute, Force
    const char *message;    // Refuse, AudioLimit; "%1" is the build's size, "%2" its video codec,
                            // "%3" its container
    AudioLimit audio = {};  // AudioLimit
};

std::span<const ContainerRule> containerRules();

// Applies every matching row; a refusal goes to EncodeFunctions::refuseBuild.
void applyContainerRules(RuleBuild &build);

} // namespace setCodecWindows
