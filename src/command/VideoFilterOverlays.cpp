#include "command/EncodeFunctions.h"
#include "command/VideoFilterKinds.h"
#include "model/batchObject.h"
#include "platform/Fonts.h"
#include "platform/Framework.h"
#include "platform/SpecialFolders.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

// Kinds that draw on the picture or steady it: timecode, watermark, text,
// logo removal, stabilisation and deshaking.
namespace VideoFilterKinds {

using FilterCatalogue::decimal;
using FilterCatalogue::graphValue;
using FilterCatalogue::hundredths;

namespace {

// drawtext expands "%{...}" and reads "\x" as x: a text drawn as typed
// ("50%" stays "50%") escapes both before ffmpeg's option and graph levels.
QString drawnText(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%')
            out += u'\\';
        out += c;
    }
    return graphValue(out);
}

// ":fontfile=<file>" for a font name, or nothing when the system has no such
// font (drawtext then takes fontconfig's default).
QString fontOption(const QString &prefix, const QString &name)
{
    const QString file = Fonts::fontFile(name);
    return file.isEmpty() ? QString() : prefix + graphValue(file);
}

QString colour(Color24 value, qint64 alpha)
{
    return QStringLiteral("%1").arg(value & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper() + u'@' + hundredths(alpha);
}

} // namespace

void renderTimecode(FilterBuild &build, const FilterObject &f)
{
    static const Row rates[] = {{0, "25"}, {1, "30"}, {2, "23.976"}, {3, "24"}, {4, "29.97"}};
    static const QRegularExpression timecode(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d[:;]\\d\\d$"));
    const char *rate = rowText(rates, f.RenderTimecodeType);
    if (rate && !timecode.match(f.RenderTimeCodeStart).hasMatch()) {
        build.refuse(QStringLiteral("The Render Timecode start \"%1\" is not a timecode such as 09:57:00:00. "
                                    "No command was built.")
                         .arg(f.RenderTimeCodeStart));
        build.status(QStringLiteral("Render Timecode"));
        return;
    }
    if (rate) {
        const double size = Val(f.RenderTimecodeFontSize);
        const QString w = decimal(size * 6);
        const QString h = decimal(size + 10);
        const QString positions[] = {
            QStringLiteral("x=20: y=20"),
            QStringLiteral("x=(main_w/2)-60: y=20"),
            QStringLiteral("x=main_w-") + w + QStringLiteral(": y=20"),
            QStringLiteral("x=(main_w/2)-60:y=(main_h/2)-10"),
            QStringLiteral("x=20: y=main_h-") + h,
            QStringLiteral("x=(main_w/2)-(tw/2): y=main_h-") + h,
            QStringLiteral("x=main_w-") + w + QStringLiteral(": y=main_h-") + h,
        };
        const QString position = f.RenderTimecodePos >= 0 && f.RenderTimecodePos < 7
            ? positions[f.RenderTimecodePos] + QStringLiteral(": ")
            : QString();
        build.append(QStringLiteral("drawtext=fontsize=") + numberText(f.RenderTimecodeFontSize)
                     + fontOption(QStringLiteral(":fontfile="), QStringLiteral("tahoma"))
                     + QStringLiteral(": timecode=") + graphValue(f.RenderTimeCodeStart) + QStringLiteral(": r=")
                     + QLatin1String(rate) + QStringLiteral(": ") + position
                     + QStringLiteral("fontcolor=white@1: box=1: boxcolor=0x00000000@")
                     + hundredths(f.RenderTimecodeOpacity));
    }
    build.status(QStringLiteral("Render Timecode"));
}

void watermark(FilterBuild &build, const FilterObject &f)
{
    static const Row overlays[] = {
        {0, "overlay=10:10"},
        {1, "overlay=main_w-overlay_w-10:10"},
        {2, "overlay=main_w/2-overlay_w/2:main_h/2-overlay_h/2"},
        {3, "overlay=10:main_h-overlay_h-10"},
        {4, "overlay=main_w-overlay_w-10:main_h-overlay_h-10"},
    };
    if (!f.WatermarkFile)
        return;
    if (const char *overlay = rowText(overlays, f.WatermarkPosition)) {
        // Labels of their own per watermark; the chain so far ends in a label
        // the overlay reads, so the picture source is never linked after a filter.
        static const QRegularExpression earlier(QStringLiteral("\\[wm\\d+\\];"));
        const QString n = Str(build.chain.count(earlier) + 1);
        const QString picture = QStringLiteral("movie=") + graphValue(f.WatermarkFile->nativePath())
            + QStringLiteral("[wm") + n + QStringLiteral("];");
        const QString main = build.chain.isEmpty() ? QStringLiteral("[in]") : QStringLiteral("[wmbase") + n + u']';
        const QString text = picture + main + QStringLiteral("[wm") + n + u']' + QLatin1String(overlay);
        if (build.chain.isEmpty())
            build.append(text);
        else
            build.appendJoined(main + u';', text);
    }
    build.status(QStringLiteral("Watermark"));
}

void drawText(FilterBuild &build, const FilterObject &f)
{
    QString text = QStringLiteral("drawtext=") + fontOption(QStringLiteral("fontfile="), f.DrawTextFont);
    if (!text.endsWith(u'='))
        text += u':';
    text += QStringLiteral("fontsize=") + numberText(f.DrawTextSize) + QStringLiteral(":fontcolor=0x")
        + colour(f.DrawTextColor, f.DrawTextAlpha);
    switch (f.DrawTextsetText) {
    case 0:
        text += QStringLiteral(":text=") + drawnText(f.DrawTextText);
        break;
    case 1:
        text += QStringLiteral(":text=") + drawnText(build.item->outputFile ? build.item->outputFile->name() : QString());
        break;
    case 2:
        text += QStringLiteral(":text=") + drawnText(QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
        break;
    case 3:
        text += QStringLiteral(":text=%{n}");
        break;
    case 4:
        text += QStringLiteral(":text=%{pts}");
        break;
    case 5:
        text += QStringLiteral(":text=") + graphValue(QStringLiteral("%{pts:hms}"));
        break;
    default:
        break;
    }
    static const Row xs[] = {{1, ":x=20"}, {2, ":x=main_w/2-tw/2"}, {3, ":x=main_w-30"}};
    static const Row ys[] = {{1, ":y=20"}, {2, ":y=main_h/2"}, {3, ":y=main_h-30"}};
    if (f.DrawTextPosXSet == 0)
        text += QStringLiteral(":x=") + graphValue(f.DrawTextPosX);
    else if (const char *x = rowText(xs, f.DrawTextPosXSet))
        text += QLatin1String(x);
    if (f.DrawTextPosYSet == 0)
        text += QStringLiteral(":y=") + graphValue(f.DrawTextPosY);
    else if (const char *y = rowText(ys, f.DrawTextPosYSet))
        text += QLatin1String(y);
    text += QStringLiteral(":shadowx=%1:shadowy=%2:shadowcolor=")
                .arg(f.DrawTextShadowX)
                .arg(f.DrawTextShadowY)
        + colour(f.DrawTextShadowColor, f.DrawTextAlpha);
    if (f.DrawTextBox)
        text += QStringLiteral(":box=1:boxcolor=") + colour(f.DrawTextBoxColor, f.DrawTextAlpha)
            + QStringLiteral(":borderw=") + Str(f.DrawTextBoxBorderW);
    build.append(text);
    build.status(QStringLiteral("Draw Text"));
}

void delogo(FilterBuild &build, const FilterObject &f)
{
    // delogo refuses a rectangle touching the picture's edge; it has no band option.
    const auto edge = [](const QString &typed) { return Str(std::max(1.0, Val(typed))); };
    build.append(QStringLiteral("delogo=x=%1:y=%2:w=%3:h=%4")
                     .arg(edge(f.DelogoLeft), edge(f.DelogoTop), numberText(f.DelogoWidth), numberText(f.DelogoHeight))
                 + (f.DelogoShow ? QStringLiteral(":show=1") : QString()));
    build.status(QStringLiteral("Delogo"));
}

void vidStab(FilterBuild &build, const FilterObject &f)
{
    // The transforms file sits in a folder of this build, so parallel jobs never
    // share it; the engine's first pass writes the path this filter names.
    if (build.jobFolder.isEmpty())
        build.jobFolder = SpecialFolders::makeJobFolder();
    if (build.jobFolder.isEmpty()) {
        build.refuse(QStringLiteral("The temporary folder for the stabilisation transforms could not be made. "
                                    "No command was built."));
        return;
    }
    QString options;
    const auto add = [&](bool when, const QString &piece) {
        if (when)
            options += piece + u':';
    };
    add(f.VidStabSmoothing != 10, QStringLiteral("smoothing=") + Str(f.VidStabSmoothing));
    add(f.VidStabMaxshift >= 0, QStringLiteral("maxshift=") + Str(f.VidStabMaxshift));
    add(f.VidStabMaxangle >= 0, QStringLiteral("maxangle=") + Str(f.VidStabMaxangle));
    add(f.VidStabOptalgo == 1, QStringLiteral("optalgo=avg"));
    add(f.VidStabCrop == 1, QStringLiteral("crop=black"));
    add(f.VidStabZoom != 100, QStringLiteral("zoom=") + Str(f.VidStabZoom - 100));
    add(f.VidStabZoomspeed != 25, QStringLiteral("zoomspeed=") + hundredths(f.VidStabZoomspeed));
    add(f.VidStabOptZoom != 1, QStringLiteral("optzoom=") + Str(f.VidStabOptZoom));
    add(f.VidStabInterpol != 2, QStringLiteral("interpol=") + Str(f.VidStabInterpol));
    add(f.VidStabInvert, QStringLiteral("invert=1"));
    add(f.VidStabRelative, QStringLiteral("relative=1"));
    add(f.VidStabVirtualTripod, QStringLiteral("tripod=1"));
    build.append(QStringLiteral("vidstabtransform=") + options + QStringLiteral("input=")
                 + graphValue(build.jobFolder + QStringLiteral("/VidStabPassOne.trf")));
    build.status(QStringLiteral("Video Stabilizer"));
}

void deshake(FilterBuild &build, const FilterObject &f)
{
    // A preset carries no Deshake field: such a record takes the add-menu values.
    const bool presetMade = f.DeShakeLeft.isEmpty() && f.DeShakeTop.isEmpty() && f.DeShakeWidth.isEmpty()
        && f.DeShakeHeight.isEmpty() && f.DeShakeEdge == 0 && f.DeShakeBlockSize == 0 && f.DeShakeContrast == 0
        && f.DeShakeSearch == 0;
    if (presetMade) {
        build.append(QStringLiteral("deshake=x=-1:y=-1:w=-1:h=-1:edge=3:blocksize=8:contrast=125:search=0"));
    } else {
        build.append(QStringLiteral("deshake=x=%1:y=%2:w=%3:h=%4:edge=%5:blocksize=%6:contrast=%7:search=%8")
                         .arg(numberText(f.DeShakeLeft), numberText(f.DeShakeTop), numberText(f.DeShakeWidth),
                              numberText(f.DeShakeHeight), Str(f.DeShakeEdge), Str(f.DeShakeBlockSize),
                              Str(f.DeShakeContrast), Str(f.DeShakeSearch)));
    }
    build.status(QStringLiteral("Deshake"));
}

} // namespace VideoFilterKinds
