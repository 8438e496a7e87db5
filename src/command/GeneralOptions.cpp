#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/ShellPath.h"

#include <utility>

namespace EncodeFunctions {

QString compileGeneralOptions(qint64 index)
{
    const auto &item = Properties::batchList.at(index);
    const auto &general = item->EncodeGeneralObject.at(0);
    QString section;

    // The filter takes H.264 only: an H.264 source copied or encoded to H.264
    // again, never a stream re-encoded to another codec.
    const QString outCodec =
        item->EncodeVideoStreamsObjects.isEmpty() ? QString() : item->EncodeVideoStreamsObjects.first()->codec;
    const bool h264Out = outCodec.isEmpty() || outCodec.compare(QLatin1String("H264"), Qt::CaseInsensitive) == 0
                         || outCodec.compare(QLatin1String("PassThru"), Qt::CaseInsensitive) == 0;
    if (general->EncodeOption_H264Bitstream && item->VideoCodec.contains(QLatin1String("264")) && h264Out)
        section += QStringLiteral(" -bsf:v h264_mp4toannexb");

    const std::pair<bool, const char *> movFlags[] = {
        {general->EncodeOption_WriteMoovAtom, "faststart"},
        {general->EncodeOption_WriteSeparateMoov, "separate_moof"},
        {general->EncodeOption_DisableChpl, "disable_chpl"},
        {general->EncodeOption_AddRTP, "rtphint"},
    };
    QStringList flags;
    for (const auto &[set, flag] : movFlags)
        if (set)
            flags << QLatin1String(flag);
    if (!flags.isEmpty())
        section += QStringLiteral(" -movflags ") + flags.join(u'+');

    if (general->EncodeOption_ForceKeyFramesChapter)
        section += QStringLiteral(" -force_key_frames chapters-0.1");
    if (general->EncodeOption_AllwayAllStream) {
        section += QStringLiteral(" -map 0 -c:s copy");
        isOverlayHardburningSubtitles = true;
    }
    if (general->EncodeOption_CopyAllDataStreams)
        section += QStringLiteral(" -c:d copy");
    if (general->EncodeOption_FinishShortestStream)
        section += QStringLiteral(" -shortest");

    if (general->EncodeOption_MetadataRotate)
        preOptionSection += QStringLiteral(" -noautorotate");
    const QString probeSize = general->EncodeOption_ProbeSize;
    if (!probeSize.isEmpty() && probeSize.compare(QLatin1String("Auto"), Qt::CaseInsensitive) != 0) {
        const QString value = shellPath(probeSize) + u'M';
        preOptionSection += QStringLiteral(" -probesize ") + value + QStringLiteral(" -analyzeduration ") + value;
    }
    return section;
}

} // namespace EncodeFunctions
