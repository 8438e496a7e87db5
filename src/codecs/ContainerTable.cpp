#include "codecs/ContainerTable.h"

#include "codecs/CodecLists.h"
#include "codecs/OtherVideoLists.h"
#include "codecs/CodecListsMP4.h"
#include "codecs/CodecListsMPEG.h"
#include "codecs/CodecListsTS.h"
#include "codecs/CodecListsWeb.h"

namespace setCodecWindows {

namespace {

ContainerRow row(const char *container, const char *defaultCodec, const char *firstCodec)
{
    ContainerRow r;
    r.container = QString::fromLatin1(container);
    r.defaultVideoCodec = QString::fromLatin1(defaultCodec);
    r.firstVideoCodec = QString::fromLatin1(firstCodec);
    return r;
}

std::vector<ContainerRow> makeTable()
{
    std::vector<ContainerRow> rows = {
        row("MOV", "H264", "H264"),
        row("MP4", "H264", "H264"),
        row("MKV", "H264", "H264"),
        row("MPEG", "MPEG2VIDEO", "MPEG2VIDEO"),
        row("AVI", "MSMPEG4", "H264"),
        row("MPEG TS", "MPEG2VIDEO", "H264"),
        row("MPEG PS", "MPEG2VIDEO", "H264"),
        row("AVCHD", "MPEG2VIDEO", "H264"),
        row("VOB", "MPEG2VIDEO", "MPEG2VIDEO"),
        row("MXF", "MPEG2VIDEO", "MPEG2VIDEO"),
        row("WEBM", "VP8", "VP8"),
        row("GXF", "MPEG2VIDEO", "MPEG2VIDEO"),
        row("OGG", "THEORA", "THEORA"),
        row("FLV", "SORENSON", "H264"),
        row("3GP", "H264", "H264"),
        row("ASF", "WMV2", "WMV2"),
        row("RealMedia", "RV20", "RV20"),
        row("AVS", "AVS", "AVS"),
        row("GIF", "GIF", "GIF"),
    };
    // A GIF's lists are fixed: changing its codec refills nothing.
    rows.back().onCodecChange = false;
    for (ContainerRow &r : rows) {
        r.videoFromItem = r.container == QLatin1String("MOV") || r.container == QLatin1String("AVI")
                          || r.container == QLatin1String("MXF");
        r.audioDefaultAlways = r.container == QLatin1String("OGG");
    }
    const struct {
        const char *container;
        bool (*video)(const QString &, bool);
        bool (*audio)(const QString &);
    } setters[] = {
        {"MOV", SetMOVSettingsVideo, SetMOVSettingsAudio},
        {"MKV", SetMKVSettingsVideo, SetMKVSettingsAudio},
        {"AVI", SetAVISettingsVideo, SetAVISettingsAudio},
        {"FLV", SetFLVSettingsVideo, SetFLVSettingsAudio},
        {"GIF", SetGIFSettingsVideo, nullptr},
        {"MXF", SetMXFSettingsVideo, SetMXFSettingsAudio},
        {"GXF", SetGXFSettingsVideo, SetGXFSettingsAudio},
        {"ASF", SetASFSettingsVideo, SetASFSettingsAudio},
        {"RealMedia", SetRMSettingsVideo, SetRMSettingsAudio},
        {"AVS", SetAVSSettingsVideo, SetAVSSettingsAudio},
        {"MP4", SetMP4SettingsVideo, SetMP4SettingsAudio},
        {"3GP", Set3GPSettingsVideo, Set3GPSettingsAudio},
        {"MPEG", SetMPEGSettingsVideo, SetMPEGSettingsAudio},
        {"MPEG PS", SetMPEGPSSettingsVideo, SetMPEGPSSettingsAudio},
        {"VOB", SetVOBSettingsVideo, SetVOBSettingsAudio},
        {"MPEG TS", SetMPEGTSSettingsVideo, SetMPEGTSSettingsAudio},
        {"AVCHD", SetAVCHDSettingsVideo, SetAVCHDSettingsAudio},
        {"WEBM", SetWEBMSettingsVideo, SetWEBMSettingsAudio},
        {"OGG", SetOGGSettingsVideo, SetOGGSettingsAudio},
    };
    for (const auto &s : setters)
        for (ContainerRow &r : rows)
            if (r.container == QLatin1String(s.container)) {
                r.video = s.video;
                if (s.audio)
                    r.audio = s.audio;
            }
    return rows;
}

}  // namespace

std::vector<ContainerRow> &containerTable()
{
    static std::vector<ContainerRow> table = makeTable();
    return table;
}

ContainerRow *containerRow(const QString &container)
{
    for (ContainerRow &r : containerTable())
        if (r.container.compare(container, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

bool runVideoSetter(const QString &container, const QString &videoCodec, bool rebuild)
{
    const ContainerRow *r = containerRow(container);
    return r && r->video && r->video(videoCodec, rebuild);
}

bool runAudioSetter(const QString &container, const QString &videoCodec)
{
    const ContainerRow *r = containerRow(container);
    return r && r->audio && r->audio(videoCodec);
}

}  // namespace setCodecWindows
