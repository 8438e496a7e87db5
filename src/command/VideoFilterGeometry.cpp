#include "command/EncodeFunctions.h"
#include "command/VideoFilterKinds.h"
#include "model/batchObject.h"
#include "platform/Framework.h"
#include "platform/ShellPath.h"

#include <QFileInfo>

#include <algorithm>

// Kinds that change the frame's size or shape: padding, cropping, scale,
// rotate, and the two kinds that replace the chain with a whole graph.
namespace VideoFilterKinds {

using FilterCatalogue::decimal;

namespace {

const VideoRef firstVideo(const batchObject &item)
{
    return item.EncodeVideoStreamsObjects.isEmpty() ? VideoRef() : item.EncodeVideoStreamsObjects.first();
}

// ",scale=W:H" back to the video page's size, else to the source's size
// (unless the aspect is kept); empty when neither applies.
QString rescale(const FilterBuild &build, bool keepAspect)
{
    const VideoRef video = firstVideo(*build.item);
    if (video && Val(video->resolutionX) != 0)
        return QStringLiteral(",scale=") + numberText(video->resolutionX) + u':' + numberText(video->resolutionY);
    if (keepAspect)
        return {};
    const QString source = build.item->VideoResolution;
    const qsizetype x = source.indexOf(u'x', 0, Qt::CaseInsensitive);
    return QStringLiteral(",scale=") + numberText(source.left(x < 0 ? source.size() : x)) + u':'
        + numberText(x < 0 ? QString() : source.mid(x + 1));
}

struct Shape
{
    const char *ratio;  // "16/9"
    const char *aspect; // " -aspect 16:9"
    double squareBelow; // upper bound of the square-pixel window
};
const Shape kWide{"16/9", " -aspect 16:9", 1.09};
const Shape kNarrow{"4/3", " -aspect 4:3", 1.0};

void padShape(FilterBuild &build, const Shape &shape)
{
    const QString r = QLatin1String(shape.ratio);
    if (build.sourceSar > 0.96 && build.sourceSar < shape.squareBelow) {
        build.sourceSar = 1.0;
        build.append(QStringLiteral("scale=iw*1:ih,pad=max(iw\\,ih*(%1)):ow/(%1):(ow-iw)/2:(oh-ih)/2").arg(r));
    } else {
        build.append(QStringLiteral("scale=iw*sar:ih,pad=max(iw\\,ih*(%1))+1:ow/(%1):(ow-iw)/2:(oh-ih)/2").arg(r));
    }
    EncodeFunctions::addLaterText += QLatin1String(shape.aspect);
}

void cropShape(FilterBuild &build, const Shape &shape, const char *status)
{
    build.append(QStringLiteral("scale=iw*sar:ih,crop=min(iw\\,ih*(%1)):ow/(%1)").arg(QLatin1String(shape.ratio)));
    EncodeFunctions::addLaterText += QLatin1String(shape.aspect);
    build.status(QLatin1String(status));
}

// The custom and automatic crop forms end alike: keep the cut area's aspect,
// or scale it back, then leave the size to the filter.
QString cropTail(const FilterBuild &build, const FilterObject &f)
{
    if (f.CropKeepAspectRatio)
        return QStringLiteral(":1");
    return f.CropRescaleResolution ? rescale(build, false) : QString();
}

} // namespace

void removeSizeAndAspect(const FilterBuild &build)
{
    QString &section = EncodeFunctions::videoSection;
    if (EncodeFunctions::ScreenSizeBuffer.size() >= 2)
        section = Replace(section, EncodeFunctions::ScreenSizeBuffer, QString());
    const VideoRef video = firstVideo(*build.item);
    if (video && video->aspectratio == 1 && !EncodeFunctions::ScreenAspectRatioBuffer.isEmpty())
        section = Replace(section, EncodeFunctions::ScreenAspectRatioBuffer, QString());
}

void refuseRow(FilterBuild &build, const char *kind, const char *option, qint64 value)
{
    build.refuse(QStringLiteral("The \"%1\" filter has no %2 choice %3; choose one on its page. No command was built.")
                     .arg(QLatin1String(kind), QLatin1String(option))
                     .arg(value));
}

void padding(FilterBuild &build, const FilterObject &f)
{
    if (f.PadAutoto196)
        padShape(build, kWide);
    if (f.PadAutoto43)
        padShape(build, kNarrow);
    if (f.PadCustom) {
        if (f.PadLeft < 0 || f.PadRight < 0 || f.PadTop < 0 || f.PadBottom < 0) {
            build.refuse(QStringLiteral("The Padding filter has a negative border width; borders are 0 or more "
                                        "pixels. No command was built."));
        } else {
            build.append(QStringLiteral("pad=in_w+%1:in_h+%2:%3:%4")
                             .arg(f.PadLeft + f.PadRight)
                             .arg(f.PadTop + f.PadBottom)
                             .arg(f.PadLeft)
                             .arg(f.PadTop)
                         + (f.PadRescaleResolution ? rescale(build, f.PadKeepAspectRatio) : QString()));
            removeSizeAndAspect(build);
        }
    }
    build.status(QStringLiteral("Padding"));
}

void cropping(FilterBuild &build, const FilterObject &f)
{
    if (f.CropAutoto196)
        cropShape(build, kWide, "Cropping to 16:9");
    if (f.CropAutoto43)
        cropShape(build, kNarrow, "Cropping to 4:3");
    if (f.CropCustom) {
        build.append(QStringLiteral("crop=in_w-") + decimal(double(f.CropLeft) + double(f.CropRight))
                     + QStringLiteral(":in_h-") + decimal(double(f.CropTop) + double(f.CropBottom)) + u':'
                     + Str(f.CropLeft) + u':' + Str(f.CropTop) + cropTail(build, f));
        removeSizeAndAspect(build);
        build.status(QStringLiteral("Cropping"));
    }
    if (f.CropAutoDetect) {
        // The worker puts the detected "crop=w:h:x:y" in place of the marker.
        build.append(QStringLiteral("***detectedcropsize***") + cropTail(build, f));
        build.item->checkCropDetectSize = true;
        removeSizeAndAspect(build);
        build.status(QStringLiteral("Auto Cropping"));
    }
}

void scale(FilterBuild &build, const FilterObject &f)
{
    static const Row interlacing[] = {{1, ":interl=1"}, {2, ":interl=-1"}};
    static const Row inMatrix[] = {{1, ":in_color_matrix=bt709"}, {2, ":in_color_matrix=fcc"},
                                   {3, ":in_color_matrix=bt601"}, {4, ":in_color_matrix=smpte240m"}};
    static const Row outMatrix[] = {{1, ":out_color_matrix=bt709"}, {2, ":out_color_matrix=fcc"},
                                    {3, ":out_color_matrix=bt601"}, {4, ":out_color_matrix=smpte240m"}};
    static const Row inRange[] = {{1, ":in_range=full"}, {2, ":in_range=mpeg"}, {3, ":in_range=jpeg"},
                                  {4, ":in_range=tv"}, {5, ":in_range=pc"}};
    static const Row outRange[] = {{1, ":out_range=full"}, {2, ":out_range=mpeg"}, {3, ":out_range=jpeg"},
                                   {4, ":out_range=tv"}, {5, ":out_range=pc"}};
    static const Row fit[] = {{1, ":force_original_aspect_ratio=decrease"},
                              {2, ":force_original_aspect_ratio=increase"}};
    static const Row dither[] = {{1, ":sws_dither=none"}, {2, ":sws_dither=bayer"}, {3, ":sws_dither=ed"},
                                 {4, ":sws_dither=a_dither"}, {5, ":sws_dither=x_dither"}};
    build.append(QStringLiteral("scale=w=%1:h=%2").arg(f.ScaleWidth).arg(f.ScaleHeight)
                 + rowOption(interlacing, f.ScaleInterlacingMode) + rowOption(inMatrix, f.ScaleInColorMatrix)
                 + rowOption(outMatrix, f.ScaleOutColorMatrix) + rowOption(inRange, f.ScaleInRange)
                 + rowOption(outRange, f.ScaleOutRange) + rowOption(fit, f.ScaleforceOriginalAspectRatio)
                 + rowOption(dither, f.ScaleDither));
    removeSizeAndAspect(build);
    build.status(QStringLiteral("Scale"));
}

void rotate(FilterBuild &build, const FilterObject &f)
{
    static const Row turns[] = {{1, "transpose=1"}, {2, "transpose=2"}, {3, "transpose=0"}, {4, "transpose=3"}};
    if (f.RotateFlipHorizontal)
        build.append(QStringLiteral("hflip"));
    if (f.RotateFlipVertical)
        build.append(QStringLiteral("vflip"));
    if (f.RotateAngle > 0) {
        // rotate's second unnamed option is the output width: the switch is named.
        build.append(QStringLiteral("rotate=%1*PI/180").arg(f.RotateAngle)
                     + (f.RotateBilinearInterpolation ? QString() : QStringLiteral(":bilinear=0")));
    }
    if (f.RotateTurn > 0) {
        if (const char *turn = rowText(turns, f.RotateTurn))
            build.append(QLatin1String(turn));
        removeSizeAndAspect(build);
    }
    build.status(QStringLiteral("Rotate"));
}

void framePack(FilterBuild &build, const FilterObject &f)
{
    static const Row graphs[] = {
        {0, "[0:v]scale=iw/2:ih[left],[1:v]scale=iw/2:ih[right],[left][right]framepack=sbs"},
        {1, "[0:v]scale=iw:ih/2[left],[1:v]scale=iw:ih/2[right],[left][right]framepack=tab"},
        {2, "framepack=lines"},
        {3, "framepack=columns"},
        {4, "framepack=frameseq"},
    };
    if (f.FramePackExternalFile.isEmpty())
        return;
    const char *graph = rowText(graphs, f.FramePackFormat);
    if (!graph)
        return;
    // The page stores the second video in shell form: it must read back as one
    // absolute path of an existing file.
    const CommandWords words = splitCommandWords(QStringLiteral("file ") + f.FramePackExternalFile);
    const QString path = words.ok && words.words.size() == 2 && words.env.isEmpty() ? words.words.at(1) : QString();
    if (path.isEmpty() || !QFileInfo(path).isAbsolute() || !QFileInfo(path).isFile()) {
        build.refuse(QStringLiteral("The second video of the FramePack (3D) filter is not one existing file: %1. "
                                    "No command was built.")
                         .arg(f.FramePackExternalFile));
        return;
    }
    EncodeFunctions::FramePackSecondInputFile = path;
    build.complex = QStringLiteral(" -filter_complex ") + shellPath(QLatin1String(graph));
    build.kindText = QLatin1String(graph);
    build.status(QStringLiteral("FramePack"));
}

void backgroundBlur(FilterBuild &build, const FilterObject &f)
{
    // A preset-made record has no strength: the page's default.
    // boxblur takes a radius of at most half the shorter side: a divisor under
    // 2 (the slider's end) is the strongest blur it allows.
    const qint64 strength = f.BlurBackgroundBlurStrength < 1 ? 40 : std::max<qint64>(f.BlurBackgroundBlurStrength, 2);
    const QString graph = f.BlurBackgroundOrientation == 0
        ? QStringLiteral("[0:v]scale=256/81*iw:256/81*ih,boxblur=luma_radius=min(h\\,w)/%1:luma_power=3:"
                         "chroma_radius=min(cw\\,ch)/40:chroma_power=1[bg];[bg][0:v]overlay=(W-w)/2:(H-h)/2,"
                         "setsar=1,crop=w=iw*81/256")
              .arg(strength)
        : QStringLiteral("[0:v]scale=ih*16/9:-1,boxblur=luma_radius=min(h\\,w)/%1:luma_power=1:"
                         "chroma_radius=min(cw\\,ch)/20:chroma_power=1[bg];[bg][0:v]overlay=(W-w)/2:(H-h)/2,"
                         "crop=h=iw*9/16")
              .arg(strength);
    build.complex = QStringLiteral(" -filter_complex ") + shellPath(graph);
    build.kindText = graph;
    // The graph turns the picture: the video settings' size (the source's own
    // when they keep it) would squeeze it back, so it goes with the aspect.
    QString &section = EncodeFunctions::videoSection;
    if (EncodeFunctions::ScreenSizeBuffer.size() >= 2)
        section = Replace(section, EncodeFunctions::ScreenSizeBuffer, QString());
    if (!EncodeFunctions::ScreenAspectRatioBuffer.isEmpty())
        section = Replace(section, EncodeFunctions::ScreenAspectRatioBuffer, QString());
    build.status(QStringLiteral("Background Blur"));
}

} // namespace VideoFilterKinds
