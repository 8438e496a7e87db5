#pragma once
#include <QString>

#include <memory>
#include <span>

class batchObject;

// The built-in presets as data: each row is what differs from one template
// item; the preset writer turns template + row into the shipped file. The
// same rows tell what a conversion with the preset must give.
namespace BuiltInPresets {

// A source made for a row's conversion.
enum class Source { Small, Hd1080, Pal, Ntsc };

struct Row
{
    const char *name;       // the preset name (":/Presets/<name>.prf")
    const char *container;  // EncodeContainer
    const char *extension;  // FileExtension
    // Video: nullptr removes the video record (an audio-only format).
    const char *videoCodec = nullptr;
    int width = 0, height = 0;        // 0: the source's size
    const char *fps = nullptr;        // nullptr: the source's rate
    qint64 crf = 20;                  // -1: the bitrate decides
    const char *bitrate = "2048";     // kbit/s, used with bitratePreset 0 or crf -1
    qint64 bitratePreset = 5;
    const char *pixelFormat = "YUV420p";
    // Audio: nullptr writes no audio stream.
    const char *audioCodec = nullptr;
    const char *audioBitrate = "128kbit/s";
    const char *sampleRate = nullptr; // "48000Hz"; nullptr: the source's
    const char *channels = nullptr;   // "Stereo", "mono"; nullptr: the source's
    // Advanced keys that are the preset's identity (row numbers of their lists).
    qint64 h264Profile = 0;           // 1 Baseline, 2 Main, 3 High
    const char *h264Level = nullptr;  // "3.1"
    qint64 proresProfile = 0;         // 3 Standard
    // A conversion with the preset: the source it starts from and what ffprobe
    // must find. A null video/audio codec: no such stream.
    Source source = Source::Small;
    const char *format = nullptr;     // ffprobe's format_name contains it
    const char *probeVideo = nullptr;
    const char *probeAudio = nullptr;
    const char *rate = nullptr;       // r_frame_rate, e.g. "25/1"; nullptr: the source's
    int probeSampleRate = 0;          // 0: not checked
    int probeChannels = 0;
    bool refused = false;             // this ffmpeg cannot encode it: the build refuses
};

std::span<const Row> rows();

// The resource file of a preset name: "MP4 Container [.mp4]" -> "mp4_container_mp4.prf".
QString fileName(const char *name);

// The template item every preset starts from, made and selected in the batch list.
std::shared_ptr<batchObject> makeTemplate();
// Applies the row to the selected item (made by makeTemplate).
void apply(const Row &row, batchObject &item);

} // namespace BuiltInPresets
