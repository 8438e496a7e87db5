#pragma once
#include <QString>

#include <functional>
#include <vector>

// The output containers the settings window knows, one row each: the list
// setters that fill the Video and Audio pages for a codec, and the defaults
// a container starts from. Codec-list code fills the setter slots; an empty
// slot does nothing.
namespace setCodecWindows {

// (video codec text, rebuild the extension and codec lists) -> handled
using VideoSetter = std::function<bool(const QString &videoCodec, bool rebuild)>;
// (video codec text) -> handled
using AudioSetter = std::function<bool(const QString &videoCodec)>;

struct ContainerRow {
    QString container;          // the item's EncodeContainer, e.g. "MPEG TS", "RealMedia"
    VideoSetter video;          // empty: nothing to set
    AudioSetter audio;          // empty: nothing to set
    QString defaultVideoCodec;  // the container's own default ("VP8" for WEBM)
    QString firstVideoCodec;    // what a newly added first video stream gets: "H264" where offered
    bool onCodecChange = true;  // the Video page's codec change runs the setters (GIF keeps its lists)
    bool videoFromItem = false; // the dispatch hands the video setter the item's codec (MOV, AVI, MXF)
    bool audioDefaultAlways = false; // the audio setter always gets the default codec (OGG)
};

// Every row, in the order the containers are listed; rows may be filled in
// place (the setters), never added or removed at run time.
std::vector<ContainerRow> &containerTable();

// The row whose container equals the text exactly (letter case ignored):
// "MPEG TS" finds the MPEG TS row only, never MPEG's. nullptr when none.
ContainerRow *containerRow(const QString &container);

// Run the row's setter; false when the container is unknown or the slot empty.
bool runVideoSetter(const QString &container, const QString &videoCodec, bool rebuild);
bool runAudioSetter(const QString &container, const QString &videoCodec);

}  // namespace setCodecWindows
