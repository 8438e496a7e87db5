#include "codecs/ContainerTable.h"

#include "codecs/CodecListsMP4.h"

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

ContainerRow &containerRow(std::vector<ContainerRow> &rows, const char *container)
{
    for (ContainerRow &r : rows)
        if (r.container == QLatin1String(container))
            return r;
    Q_UNREACHABLE();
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
    rows.front().video = [](const QString &codec, bool rebuild) { return SetMOVSettingsVideo(codec, rebuild); };
    containerRow(rows, "MP4").video = [](const QString &codec, bool rebuild) { return SetMP4SettingsVideo(codec, rebuild); };
    containerRow(rows, "3GP").video = [](const QString &codec, bool rebuild) { return Set3GPSettingsVideo(codec, rebuild); };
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
