#include "command/EncodeFunctions.h"
#include "command/VideoFilterKinds.h"
#include "model/batchObject.h"
#include "platform/Framework.h"

#include <algorithm>

// Kinds that change the picture's look: denoising, blur and sharpening,
// edges and quantisation, colour, curves and lookup tables, 3D conversion.
namespace VideoFilterKinds {

using FilterCatalogue::decimal;
using FilterCatalogue::graphValue;
using FilterCatalogue::hundredths;

namespace {

// unsharp takes odd matrix sizes from 3 to 23 whose half-sizes add up to 12 at
// most: the nearest such pair, the larger side given up first.
std::pair<qint64, qint64> unsharpSizes(qint64 x, qint64 y)
{
    const auto odd = [](qint64 size) {
        size = std::clamp<qint64>(size, 3, 23);
        return size % 2 ? size : size + 1;
    };
    x = odd(x);
    y = odd(y);
    while (x / 2 + y / 2 > 12)
        (x >= y ? x : y) -= 2;
    return {x, y};
}

} // namespace

void dctdnoiz(FilterBuild &build, const FilterObject &f)
{
    QString text = QStringLiteral("dctdnoiz=") + Str(f.dctdnoizSigma);
    if (f.dctdnoizOverlap != 15) {
        text += QStringLiteral(":overlap=") + Str(f.dctdnoizOverlap);
        // The overlap must stay below the block size: 8 and up need 16-pixel blocks.
        if (f.dctdnoizOverlap >= 8 && f.dctdnoizOverlap <= 14)
            text += QStringLiteral(":n=4");
    }
    build.append(text);
    build.status(QStringLiteral("DTCDNoiz"));
}

void hqdn3d(FilterBuild &build, const FilterObject &f)
{
    build.append(QStringLiteral("hqdn3d=luma_spatial=%1:chroma_spatial=%2:luma_tmp=%3:chroma_tmp=%4")
                     .arg(f.hqdn3dLumaSpatial)
                     .arg(f.hqdn3dChromaSpatial)
                     .arg(f.hqdn3dLumatmp)
                     .arg(f.hqdn3dchromatmp));
    build.status(QStringLiteral("3D Denoise"));
}

void owdenoise(FilterBuild &build, const FilterObject &f)
{
    // A chroma strength of 0 makes this ffmpeg abort; 1 is the nearest it takes.
    build.append(QStringLiteral("owdenoise=depth=%1:luma_strength=%2:chroma_strength=%3")
                     .arg(f.OwDenoiseDepth)
                     .arg(f.OwDenoiseLumaStrength)
                     .arg(std::max<qint64>(1, f.OwDenoiseChromaStrength)));
    build.status(QStringLiteral("Overcompl.Wavelet Denoiser"));
}

void atadenoise(FilterBuild &build, const FilterObject &f)
{
    // More frames than the source holds hang ffmpeg: the largest odd count below them.
    qint64 frames = f.atadenoiseS;
    const qint64 sourceFrames =
        qint64(Val(build.item->VideoFPS) * EncodeFunctions::TimeToMinutes(build.item->PlayTime));
    if (sourceFrames > 0 && frames >= sourceFrames) {
        frames = sourceFrames - 1;
        if (frames % 2 == 0)
            --frames;
        frames = std::max<qint64>(frames, 5);
    }
    build.append(QStringLiteral("atadenoise=0a=%1:0b=%2:1a=%3:1b=%4:2a=%5:2b=%6:s=%7")
                     .arg(hundredths(f.atadenoiseA1), hundredths(f.atadenoiseB1), hundredths(f.atadenoiseA2),
                          hundredths(f.atadenoiseB2), hundredths(f.atadenoiseA3), hundredths(f.atadenoiseB3),
                          Str(frames)));
    build.status(QStringLiteral("Ad.Temp.Averaging Denoiser"));
}

void boxblur(FilterBuild &build, const FilterObject &f)
{
    QString text = QStringLiteral("boxblur=luma_radius=%1:luma_power=%2").arg(f.BoxBlurLumaRadius).arg(f.BoxBlurLumaPower);
    if (f.BoxBlurChromaRadius >= 1)
        text += QStringLiteral(":chroma_radius=%1:chroma_power=%2").arg(f.BoxBlurChromaRadius).arg(f.BoxBlurChromaPower);
    if (f.BoxBlurAlphaRadius >= 1)
        text += QStringLiteral(":alpha_radius=%1:alpha_power=%2").arg(f.BoxBlurAlphaRadius).arg(f.BoxBlurAlphaPower);
    build.append(text);
    build.status(QStringLiteral("Boxblur"));
}

void unsharp(FilterBuild &build, const FilterObject &f)
{
    // unsharp takes amounts from -2 to 5.
    const auto amount = [](qint64 stored) { return decimal(std::clamp(double(stored - 50) / 10.0, -2.0, 5.0)); };
    const auto [lumaX, lumaY] = unsharpSizes(f.Unsharpenlumamsizex, f.Unsharpenlumamsizey);
    const auto [chromaX, chromaY] = unsharpSizes(f.UnsharpenChromamsizex, f.UnsharpenChromamsizey);
    build.append(QStringLiteral("unsharp=luma_msize_x=%1:luma_msize_y=%2:luma_amount=%3:"
                                "chroma_msize_x=%4:chroma_msize_y=%5:chroma_amount=%6")
                     .arg(Str(lumaX), Str(lumaY), amount(f.UnsharpenLumaAmount), Str(chromaX), Str(chromaY),
                          amount(f.UnsharpenChromaAmount)));
    build.status(QStringLiteral("(Un)Sharpen"));
}

void smartBlur(FilterBuild &build, const FilterObject &f)
{
    const auto radius = [](qint64 stored) { return decimal(double(stored + 100) / 100.0); };
    const auto threshold = [](qint64 stored) { return decimal(double(stored - 200) / 100.0); };
    build.append(QStringLiteral("smartblur=lr=%1:ls=%2:lt=%3:cr=%4:cs=%5:ct=%6")
                     .arg(radius(f.SmartblurLumaRadius), hundredths(f.SmartblurLumaStrength),
                          threshold(f.SmartblurLumaThreshold), radius(f.SmartblurChromaRadius),
                          hundredths(f.SmartblurChromaStrength), threshold(f.SmartblurChromaThreshold)));
    build.status(QStringLiteral("Smart Blur"));
}

void gradfun(FilterBuild &build, const FilterObject &f)
{
    // gradfun takes a strength from 0.51 and a radius from 4 to 32.
    build.append(QStringLiteral("gradfun=") + hundredths(std::max<qint64>(51, f.GradfunStrength)) + u':'
                 + hundredths(std::clamp<qint64>(f.GradfunRadius, 400, 3200)));
    build.status(QStringLiteral("Gradfun"));
}

void edgeDetect(FilterBuild &build, const FilterObject &f)
{
    build.append(QStringLiteral("edgedetect=low=%1:high=%2:mode=%3")
                     .arg(hundredths(f.EdgeDetectLow), hundredths(f.EdgeDetectHigh), Str(f.EdgeDetectMode)));
    build.status(QStringLiteral("Edge Detect"));
}

void elbg(FilterBuild &build, const FilterObject &f)
{
    // elbg takes a codebook and a step count of 1 or more.
    build.append(QStringLiteral("elbg=codebook_length=%1:nb_steps=%2:seed=%3")
                     .arg(std::max<qint64>(1, f.elbgLength))
                     .arg(std::max<qint64>(1, f.elbgSteps))
                     .arg(f.elbgSeed));
    build.status(QStringLiteral("Enhanced LBG"));
}

void colorBalance(FilterBuild &build, const FilterObject &f)
{
    const std::pair<const char *, qint64> shifts[] = {
        {"rs", f.ColorBalanceRS}, {"gs", f.ColorBalanceGS}, {"bs", f.ColorBalanceBS},
        {"rm", f.ColorBalanceRM}, {"gm", f.ColorBalanceGM}, {"bm", f.ColorBalanceBM},
        {"rh", f.ColorBalanceRH}, {"gh", f.ColorBalanceGH}, {"bh", f.ColorBalanceBH},
    };
    for (const auto &[name, value] : shifts)
        if (value != 0)
            build.append(QStringLiteral("colorbalance=") + QLatin1String(name) + u'=' + hundredths(value));
    build.status(QStringLiteral("Color Balance"));
}

void colorEq(FilterBuild &build, const FilterObject &f)
{
    QStringList options;
    if (f.EQContrast != 200)
        options << QStringLiteral("contrast=") + decimal(double(f.EQContrast - 100) / 100.0);
    if (f.EQBrightness != 0)
        options << QStringLiteral("brightness=") + hundredths(f.EQBrightness);
    if (f.EQSaturation != 0)
        options << QStringLiteral("saturation=") + decimal(double(f.EQSaturation + 100) / 100.0);
    if (f.EQGamma != 0)
        options << QStringLiteral("gamma=") + decimal(double(f.EQGamma + 100) / 100.0);
    if (!options.isEmpty())
        build.append(QStringLiteral("eq=") + options.join(u':'));
    build.status(QStringLiteral("Color EQ Adjustment"));
}

void histeq(FilterBuild &build, const FilterObject &f)
{
    static const Row banding[] = {{0, ":antibanding=none"}, {1, ":antibanding=weak"}, {2, ":antibanding=strong"}};
    build.append(QStringLiteral("histeq=strength=") + hundredths(f.HisteqStrength) + QStringLiteral(":intensity=")
                 + hundredths(f.HisteqIntensity) + rowOption(banding, f.HisteqAntibanding));
    build.status(QStringLiteral("Color Histogram EQ"));
}

void curves(FilterBuild &build, const FilterObject &f)
{
    static const Row presets[] = {
        {1, "curves=color_negative"}, {2, "curves=cross_process"}, {3, "curves=darker"},
        {4, "curves=increase_contrast"}, {5, "curves=lighter"}, {6, "curves=linear_contrast"},
        {7, "curves=medium_contrast"}, {8, "curves=negative"}, {9, "curves=strong_contrast"},
        {10, "curves=vintage"},
    };
    const char *preset = rowText(presets, f.CurvesPreset);
    const QString file = f.CurvesASVFile ? QStringLiteral("psfile=") + graphValue(f.CurvesASVFile->nativePath())
                                         : QString();
    if (preset)
        build.append(QLatin1String(preset) + (file.isEmpty() ? QString() : u':' + file));
    else if (!file.isEmpty())
        build.append(QStringLiteral("curves=") + file);
    build.status(QStringLiteral("Color Curves"));
}

void lut3d(FilterBuild &build, const FilterObject &f)
{
    static const Row interp[] = {{0, ":interp=nearest"}, {1, ":interp=trilinear"}, {2, ":interp=tetrahedral"}};
    if (!f.LUT3DFile)
        return;
    build.append(QStringLiteral("lut3d=file=") + graphValue(f.LUT3DFile->nativePath()) + rowOption(interp, f.LUT3DMode));
    build.status(QStringLiteral("LUT 3D"));
}

void colorMatrix(FilterBuild &build, const FilterObject &f)
{
    static const Row source[] = {{0, "colormatrix=bt709"}, {1, "colormatrix=bt601"},
                                 {2, "colormatrix=smpte240m"}, {3, "colormatrix=fcc"}};
    static const Row destination[] = {{0, ":bt709"}, {1, ":bt601"}, {2, ":smpte240m"}, {3, ":fcc"}};
    const char *from = namedRow(build, source, f.ColorMatrixSource, "Convert Color Matrix", "source matrix");
    // colormatrix refuses to convert a matrix into itself: that pair is no change.
    if (from && f.ColorMatrixSource != f.ColorMatrixDestination)
        build.append(QLatin1String(from) + rowOption(destination, f.ColorMatrixDestination));
    build.status(QStringLiteral("Convert Color Matrix"));
}

void vignette(FilterBuild &build, const FilterObject &f)
{
    static const Row mode[] = {{0, ":mode=forward"}, {1, ":mode=backward"}};
    static const Row eval[] = {{0, ":eval=init"}, {1, ":eval=frame"}};
    static const Row aspect[] = {{0, ":aspect=1/1"}, {1, ":aspect=3/2"}, {2, ":aspect=16/9"}, {3, ":aspect=4/3"}};
    QString text = QStringLiteral("vignette=angle=") + hundredths(f.VignetteAngle);
    text += rowOption(mode, f.VignetteMode) + rowOption(eval, f.VignetteEval);
    // The box asks for dithering against circular banding: ticked writes it on.
    text += f.VignetteDither ? QStringLiteral(":dither=1") : QStringLiteral(":dither=0");
    text += rowOption(aspect, f.VignetteAspect);
    build.append(text);
    build.status(QStringLiteral("Vignette"));
}

void stereo3d(FilterBuild &build, const FilterObject &f)
{
    static const Row input[] = {{0, "sbsl"}, {1, "sbsr"}, {2, "sbs2l"}, {3, "sbs2r"}, {4, "abl"},
                                {5, "abr"},  {6, "ab2l"}, {7, "ab2r"},  {8, "al"},    {9, "ar"}};
    static const Row output[] = {{0, "arbg"},  {1, "argg"},  {2, "arcg"},  {3, "arch"},  {4, "arcc"},  {5, "arcd"},
                                 {6, "agmg"},  {7, "agmh"},  {8, "agmc"},  {9, "agmd"},  {10, "aybg"}, {11, "aybh"},
                                 {12, "aybc"}, {13, "aybd"}, {14, "irl"},  {15, "irr"},  {16, "ml"},   {17, "mr"}};
    build.append(QStringLiteral("stereo3d=") + rowOption(input, f.Stereo3dInputFormat) + u':'
                 + rowOption(output, f.Stereo3dOutputFormat));
    build.status(QStringLiteral("Convert Stereo 3D"));
}

} // namespace VideoFilterKinds
