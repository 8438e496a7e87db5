#include "command/BuildInputs.h"
#include "command/CommandParts.h"
#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Framework.h"
#include "platform/ShellPath.h"
#include "platform/SpecialFolders.h"

namespace EncodeFunctions {

namespace {
bool sameText(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}
} // namespace

void applyComplexFilterMerge(BuildSections &s)
{
    isOverlayHardburningSubtitles = true;
    const auto &first = Properties::batchList.at(0);
    const QString count = QString::number(Properties::batchList.size());
    QString graph = QStringLiteral("'");
    QString video;
    QString audio;
    for (qint64 i = 0; i < Properties::batchList.size(); ++i) {
        const auto &item = Properties::batchList.at(i);
        const QString input = QString::number(i);
        if (i > 0)
            ExtraInputFiles += QStringLiteral(" -i ") + item->sourcePath->shellPath();
        video = streamNumber(probeLine(item->VideoStreams, 1));
        if (!first->EncodeAudioStreamsObjects.isEmpty())
            audio = streamNumber(probeLine(item->AudioStreams, first->EncodeAudioStreamsObjects.at(0)->streamID + 1));
        if (audio.isEmpty()) {
            graph += u'[' + input + u':' + video + QStringLiteral("] ");
            s.videoFilter = QStringLiteral(" -filter_complex ") + graph + QStringLiteral(" concat=n=") + count
                + QStringLiteral(":v=1:a=0:unsafe=1 [v]' -map '[v]'");
        } else {
            graph += u'[' + input + u':' + video + QStringLiteral("] [") + input + u':' + audio + QStringLiteral("] ");
            s.videoFilter = QStringLiteral(" -filter_complex ") + graph + QStringLiteral(" concat=n=") + count
                + QStringLiteral(":v=1:a=1:unsafe=1 [v] [a]' -map '[v]' -map '[a]'");
        }
    }
    // DVD sources carry no usable timestamps for MP4.
    if (sameText(first->EncodeContainer, "MP4") && sameText(nameExtension(first->sourcePath->name()), "VOB"))
        s.customDecode = QStringLiteral(" -fflags +genpts");
}

bool applyConcatMerge(qint64 index, BuildSections &s, QString *why)
{
    const auto &item = Properties::batchList.at(index);
    for (QString *section : {&s.mapping, &s.audio, &s.subtitle, &s.general, &s.advanced, &s.audioFilter,
                             &s.videoFilter, &s.customEncode, &s.mainInput})
        section->clear();
    TrimTValue.clear();

    const QString folder = SpecialFolders::makeJobFolder();
    if (folder.isEmpty()) {
        *why = QStringLiteral("The temporary folder for the merge list could not be made.");
        return false;
    }
    concatListFile = makeFileRef(folder)->child(QStringLiteral("concatfile.txt"));
    ExtraInputFiles = QStringLiteral(" -auto_convert 1 -safe 0 -f concat -i ") + concatListFile->shellPath();

    const QString bsf = item->EncodeContainer.contains(QLatin1String("MP4"), Qt::CaseInsensitive)
            && item->AudioCodec.contains(QLatin1String("AAC"), Qt::CaseInsensitive)
        ? QStringLiteral(" -bsf:a aac_adtstoasc")
        : QString();
    const bool subtitles = mergeParameters.MergingCopySubtitles;
    const bool allStreams = mergeParameters.MergingCopyAllStreams;
    if (subtitles && !allStreams)
        videoSection = QStringLiteral(" -c copy -c:s copy ") + bsf;
    else if (subtitles && allStreams)
        videoSection = QStringLiteral(" -c copy -c:s copy -ignore_unknown -map 0 ") + bsf;
    else if (!allStreams)
        videoSection = QStringLiteral(" -c copy") + bsf;
    else
        videoSection = QStringLiteral(" -c copy -ignore_unknown -map 0 ") + bsf;
    return true;
}

void applyImagesToMovie(BuildSections &s)
{
    const ImagesToMovieParameters &p = imagesToMovieParameters;
    s.mainInput = QStringLiteral(" -i ") + shellPath(p.imageSequencePath);

    if (sameText(p.ImageSourceFrameDuration, "disabled")) {
        s.customDecode = QStringLiteral(" -framerate ") + shellPath(p.ImageSourceFPS);
    } else {
        // Each image lasts the chosen time; the output rate comes from fps= below.
        s.customDecode = QStringLiteral(" -framerate 1/") + Str(Val(p.ImageSourceFrameDuration));
    }

    // Inside the filter graph the rate is a number, so the text cannot add a filter.
    s.customEncode += QStringLiteral(" -vf fps=") + Str(Val(p.ImageSourceFPS))
        + (p.ImageSourceTransparancy
               ? QStringLiteral(" -pix_fmt yuva420p -flags +loop -metadata:s:v:0 alpha_mode='1'")
               : QStringLiteral(" -pix_fmt yuv420p -flags +loop"));
    s.customDecode += QStringLiteral(" -start_number ") + shellPath(p.ImageSourceStart);
    s.customDecode += QStringLiteral(" -start_number_range ") + Str(Val(p.ImageSourceEnd) - Val(p.ImageSourceStart));
    if (p.ImageSourceLoop) {
        s.customDecode += QStringLiteral(" -loop 1 ");
        if (!sameText(p.ImageSourceLength, "disabled"))
            s.customEncode += QStringLiteral(" -t ") + Str(Val(p.ImageSourceLength));
    }
}

} // namespace EncodeFunctions
