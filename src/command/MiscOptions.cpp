#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/ShellPath.h"

namespace EncodeFunctions {

namespace {
struct ForcedMuxer
{
    const char *container;
    const char *fragment;
};
// Containers whose muxer ffmpeg would not pick from the extension alone.
constexpr ForcedMuxer forcedMuxers[] = {
    {"ASF", " -f asf"},     {"AVCHD", " -f mpegts"}, {"MPEG TS", " -f mpegts"},
    {"MPEG PS", " -f vob"}, {"MXF", " -f mxf"},      {"OGG", " -f ogg"},
};

bool sameText(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}
} // namespace

QString compileMiscOptions(qint64 index)
{
    const auto &item = Properties::batchList.at(index);
    const auto &general = item->EncodeGeneralObject.at(0);
    QString section;

    for (const auto &muxer : forcedMuxers) {
        if (!sameText(item->EncodeContainer, muxer.container))
            continue;
        // ".wmv" already makes ffmpeg choose the ASF muxer.
        if (!(sameText(item->EncodeContainer, "ASF") && sameText(item->EncodeFileExtension, ".wmv")))
            section += QLatin1String(muxer.fragment);
        break;
    }

    if (!general->EncodeOption_FOURCC.isEmpty())
        section += QStringLiteral(" -vtag ") + shellPath(general->EncodeOption_FOURCC);
    if (!general->EncodeOption_Brand.isEmpty())
        section += QStringLiteral(" -brand ") + shellPath(general->EncodeOption_Brand);
    if (sameText(item->EncodeFileExtension, ".m4r"))
        section += QStringLiteral(" -f ipod");

    // With a metadata record the metadata section writes the creation time.
    if (item->EncodeMetadataObjects.isEmpty()) {
        if (general->EncodeOption_AlwaysSetEncodeandTagDate == 1)
            section += QStringLiteral(" -metadata creation_time=now");
        else if (general->EncodeOption_AlwaysSetEncodeandTagDate == 2 && !item->OriginalCreationDate.isEmpty())
            section += QStringLiteral(" -metadata creation_time=") + shellPath(item->OriginalCreationDate);
    }
    return section;
}

} // namespace EncodeFunctions
