#include "command/EncodeFunctions.h"
#include "command/VideoFilterKinds.h"
#include "model/batchObject.h"
#include "platform/Framework.h"
#include "services/Conversions.h"

#include <QRegularExpression>

#include <cmath>

// Kinds that change timing or fields: fades, the time cutter, timestamps,
// frame rate and step, telecine, deinterlacing and field interlacing.
namespace VideoFilterKinds {

using FilterCatalogue::decimal;
using FilterCatalogue::graphValue;
using FilterCatalogue::hundredths;

namespace {

qint64 rounded(double value) { return std::llround(value); }

} // namespace

void fade(FilterBuild &build, const FilterObject &f)
{
    const batchObject &item = *build.item;
    const double rate = Val(item.VideoFPS);
    // fade's fourth option is the alpha switch, not an amount.
    const QString alpha = f.FadeAlpha >= 1 ? QStringLiteral(":1") : QString();
    if (f.FadeIn > 0) {
        build.append(QStringLiteral("fade=in:0:") + Str(std::max<qint64>(1, rounded(rate * f.FadeIn))) + alpha);
        build.status(QStringLiteral("Fade In"));
    }
    if (f.FadeOut > 0) {
        const qint64 length = Functions::TimeToSecondsZONDERFRAME(item.EncodeTrimmingLength);
        const qint64 output = length != 0
            ? length
            : Functions::TimeToSeconds(item.PlayTime) - Functions::TimeToSecondsZONDERFRAME(item.EncodeTrimmingStart);
        const qint64 first = std::max<qint64>(0, rounded(rate * double(output) - rate * f.FadeOut));
        build.append(QStringLiteral("fade=out:") + Str(first) + u':'
                     + Str(std::max<qint64>(1, rounded(rate * f.FadeOut))) + alpha);
        build.status(QStringLiteral("Fade Out"));
    }
}

void timeCutter(FilterBuild &build, const FilterObject &f)
{
    batchObject &item = *build.item;
    const bool cutStart = f.CutTimerStart != QLatin1String("0");
    const bool cutEnd = f.CutTimerEnd != QLatin1String("0");
    const double start = Val(f.CutTimerStart);
    const double end = Val(f.CutTimerEnd);
    const double duration = double(Functions::TimeToSeconds(item.PlayTime));
    EncodeFunctions::TrimSSValue.clear();
    if ((cutStart || cutEnd) && (cutStart ? start : 0.0) + (cutEnd ? end : 0.0) >= duration) {
        build.refuse(QStringLiteral("The Time Cutter cuts %1 s and %2 s off a source of %3 s: nothing would be "
                                    "left. No command was built.")
                         .arg(decimal(cutStart ? start : 0.0), decimal(cutEnd ? end : 0.0), decimal(duration)));
        build.status(QStringLiteral("Time Cutter"));
        return;
    }
    if (cutStart) {
        EncodeFunctions::TrimSSValue = QStringLiteral(" -ss ") + numberText(f.CutTimerStart);
        item.EncodeTrimmingStart = Functions::SecondstoTimeCut(start);
    }
    if (cutEnd) {
        const double left = cutStart ? duration - end - start : duration - end;
        EncodeFunctions::TrimTValue = QStringLiteral(" -t ") + decimal(left);
        item.EncodeTrimmingLength = Functions::SecondstoTimeCut(left);
    }
    build.status(QStringLiteral("Time Cutter"));
}

void setPts(FilterBuild &build, const FilterObject &f)
{
    if (f.SetPTSValue.isEmpty())
        return;
    const qsizetype bracket = f.SetPTSValue.indexOf(u'[');
    const QString expression = (bracket < 0 ? f.SetPTSValue : f.SetPTSValue.left(bracket)).trimmed();
    build.append(QStringLiteral("setpts=") + graphValue(expression));
    build.status(QStringLiteral("Set PTS"));
}

void framerate(FilterBuild &build, const FilterObject &f)
{
    const double fps = Val(f.FramerateFPS);
    if (fps <= 0) {
        build.refuse(QStringLiteral("The Frame Rate (by Interpolating) filter has no frame rate (\"%1\"); choose "
                                    "one on its page. No command was built.")
                         .arg(f.FramerateFPS.trimmed()));
    } else {
        build.append(QStringLiteral("framerate=fps=%1:interp_start=%2:interp_end=%3:scene=%4")
                         .arg(decimal(fps))
                         .arg(f.FramerateInterpStart)
                         .arg(f.FramerateInterpEnd)
                         .arg(f.FramerateScene));
    }
    build.status(QStringLiteral("Frame Rate (by Interpolating)"));
}

void framestep(FilterBuild &build, const FilterObject &f)
{
    // framestep takes a whole step of 1 or more.
    build.append(QStringLiteral("framestep=") + Str(std::max<qint64>(1, rounded(Val(f.FramestepStep)))));
    build.status(QStringLiteral("Framestep"));
}

void telecine(FilterBuild &build, const FilterObject &f)
{
    static const Row order[] = {{0, "order=auto"}, {1, "order=bff"}, {2, "order=tff"}};
    static const Row mode[] = {{0, ":mode=pc"}, {1, ""}, {2, ":mode=pc_u"},
                               {3, ":mode=pc_n_ub"}, {4, ":mode=pcn"}, {5, ":mode=pcn_ub"}};
    static const Row field[] = {{1, ":field=bottom"}, {2, ":field=top"}};
    static const Row combMatch[] = {{1, ":combmatch=sc"}, {2, ":combmatch=full"}};
    static const Row combDbg[] = {{1, ":combdbg=pcn"}, {2, ":combdbg=pcnub"}};
    QString text = QStringLiteral("fieldmatch=") + rowOption(order, f.TelecineOrder) + rowOption(mode, f.TelecineMode)
        + rowOption(field, f.TelecineField) + rowOption(combMatch, f.TelecineCombMatch)
        + rowOption(combDbg, f.TelecineCombdbg);
    if (f.TelecineDecimate)
        text += QStringLiteral(",decimate");
    build.append(text);
    build.status(QStringLiteral("Telecine"));
}

void detelecine(FilterBuild &build, const FilterObject &f)
{
    static const Row first[] = {{0, "detelecine=first_field=0"}, {1, "detelecine=first_field=1"}};
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const char *head = namedRow(build, first, f.DeTelecineFirstField, "Detelecine", "first field");
    if (!head)
        return;
    if (!digits.match(f.DeTelecinePatern).hasMatch()) {
        build.refuse(QStringLiteral("The Detelecine pattern \"%1\" is not a row of digits such as 23. "
                                    "No command was built.")
                         .arg(f.DeTelecinePatern));
        return;
    }
    build.append(QLatin1String(head) + QStringLiteral(":pattern=") + f.DeTelecinePatern
                 + QStringLiteral(":start_frame=") + Str(f.DeTelecineStartFrame));
}

void dejudder(FilterBuild &build, const FilterObject &f)
{
    static const Row cycles[] = {{0, "dejudder=4"}, {1, "dejudder=5"}, {2, "dejudder=20"}};
    if (const char *text = namedRow(build, cycles, f.Dejudder, "Dejudder", "cycle"))
        build.append(QLatin1String(text));
    build.status(QStringLiteral("Dejudder"));
}

void fieldorder(FilterBuild &build, const FilterObject &f)
{
    build.append(f.FieldOrder == 0 ? QStringLiteral("fieldorder=tff") : QStringLiteral("fieldorder=bff"));
    build.status(QStringLiteral("Fieldorder"));
}

void yadif(FilterBuild &build, const FilterObject &f)
{
    static const Row parity[] = {{0, ":parity=-1"}, {1, ":parity=0"}, {2, ":parity=1"}};
    build.append(QStringLiteral("yadif=mode=") + Str(f.YadifMode) + rowOption(parity, f.Yadifparity)
                 + QStringLiteral(":deint=") + Str(f.YadifAuto));
    build.status(QStringLiteral("Yadif"));
}

void kernelDeint(FilterBuild &build, const FilterObject &f)
{
    build.append(QStringLiteral("kerndeint=thresh=%1:map=%2:order=%3:sharp=%4:twoway=%5")
                     .arg(f.Kerndeintthres)
                     .arg(int(f.Kerndeintmap))
                     .arg(int(f.Kerndeintorder))
                     .arg(int(f.Kerndeintsharp))
                     .arg(int(f.Kerndeinttwosharp)));
    build.status(QStringLiteral("Kerndeinterlace"));
}

void mcdeint(FilterBuild &build, const FilterObject &f)
{
    static const Row mode[] = {{0, "mcdeint=mode=fast:"}, {1, "mcdeint=mode=medium:"},
                               {2, "mcdeint=mode=slow:"}, {3, "mcdeint=mode=extra_slow:"}};
    static const Row parity[] = {{0, "parity=tff:"}, {1, "parity=bff:"}};
    if (const char *head = namedRow(build, mode, f.MCDeintMode, "Motion-compensation Deinterlacing", "mode"))
        build.append(QLatin1String(head) + rowOption(parity, f.MCDeintParity) + QStringLiteral("qp=") + Str(f.MCDeintQP));
    build.status(QStringLiteral("Motion-compensation Deinterlacing"));
}

void w3fdif(FilterBuild &build, const FilterObject &f)
{
    static const Row filter[] = {{0, "w3fdif=filter=complex"}, {1, "w3fdif=filter=simple"}};
    static const Row deint[] = {{0, ":deint=all"}, {1, ":deint=interlaced"}};
    if (const char *head = namedRow(build, filter, f.w3fdifFilter, "W3F Deinterlacing Filter", "filter"))
        build.append(QLatin1String(head) + rowOption(deint, f.w3fdifDeint));
    build.status(QStringLiteral("W3F Deinterlacing Filter"));
}

void tinterlace(FilterBuild &build, const FilterObject &f)
{
    build.append(QStringLiteral("tinterlace=") + Str(f.TInterlacedMode)
                 + (f.TInterlacedLowPass ? QStringLiteral(":low_pass_filter") : QString()));
    build.status(QStringLiteral("Tinterlace"));
}

void interleave(FilterBuild &build, const FilterObject &f)
{
    static const Row luma[] = {{0, "il=luma_mode=none"}, {1, "il=luma_mode=deinterleave"},
                               {2, "il=luma_mode=interleave"}};
    static const Row chroma[] = {{0, ":chroma_mode=none"}, {1, ":chroma_mode=deinterleave"},
                                 {2, ":chroma_mode=interleave"}};
    static const Row alpha[] = {{0, ":alpha_mode=none"}, {1, ":alpha_mode=deinterleave"},
                                {2, ":alpha_mode=interleave"}};
    if (const char *head = namedRow(build, luma, f.ILluma_mode, "(De)interleave Fields", "luma mode")) {
        QString text = QLatin1String(head) + rowOption(chroma, f.ILChroma_mode) + rowOption(alpha, f.ILAlpha_mode);
        if (f.ILluma_swap)
            text += QStringLiteral(":luma_swap=1");
        if (f.ILChroma_swap)
            text += QStringLiteral(":chroma_swap=1");
        if (f.ILAlpha_swap)
            text += QStringLiteral(":alpha_swap=1");
        build.append(text);
    }
    build.status(QStringLiteral("(De)Interleave Fields"));
}

} // namespace VideoFilterKinds
