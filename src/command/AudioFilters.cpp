#include "command/AudioFilterKinds.h"
#include "command/EncodeFunctions.h"
#include "command/FilterCatalogue.h"
#include "command/SectionText.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Framework.h"
#include "platform/ShellPath.h"
#include "services/Conversions.h"

#include <QRegularExpression>

#include <stdexcept>

namespace AudioFilterKinds {

namespace {

using FilterCatalogue::decimal;
using FilterCatalogue::hundredths;
using SectionText::Row;
using SectionText::rowText;

// The output layouts of the Channel Mapping page: ffmpeg's layout name and the
// page's slots in that layout's channel order.
enum Slot { FL, FC, FR, ML, MC, MR, BL, BR };
struct LayoutRow
{
    const char *name;
    std::initializer_list<Slot> channels;
};
const LayoutRow kLayouts[] = {
    {"mono", {FC}},
    {"stereo", {FL, FR}},
    {"2.1", {FL, FR, FC}},
    {"3.0", {FL, FR, FC}},
    {"3.0(back)", {FL, FR, MC}},
    {"4.0", {FL, FR, FC, MC}},
    {"quad", {FL, FR, ML, MR}},
    {"quad(side)", {FL, FR, ML, MR}},
    {"3.1", {FL, FR, FC, MC}},
    {"5.0", {FL, FR, FC, ML, MR}},
    {"5.0(side)", {FL, FR, FC, ML, MR}},
    {"4.1", {FL, FR, FC, MC, BL}},
    {"5.1", {FL, FR, FC, MC, ML, MR}},
    {"5.1(side)", {FL, FR, FC, MC, ML, MR}},
    {"6.0", {FL, FR, FC, MC, ML, MR}},
    {"6.0(front)", {FL, FR, FC, MC, ML, MR}},
    {"6.1", {FL, FR, FC, MC, BL, ML, MR}},
    {"6.1(front)", {FL, FR, FC, ML, MR, BL, BR}},
    {"7.0", {FL, FR, FC, BL, BR, ML, MR}},
    {"7.0(front)", {FL, FR, FC, ML, MR, BL, BR}},
    {"7.1", {FL, FR, FC, MC, BL, BR, ML, MR}},
    {"7.1(wide)", {FL, FR, FC, MC, BL, BR, ML, MR}},
    {"7.1(wide-side)", {FL, FR, FC, MC, ML, MR, BL, BR}},
    {"downmix", {FL, FR}},
};

// Source layouts ffmpeg names that no output row carries.
const Row kOtherLayouts[] = {{6, "hexagonal"}, {7, "6.1(back)"}, {8, "octagonal"}, {16, "hexadecagonal"}, {24, "22.2"}};

qint64 slotValue(const FilterObject &f, Slot slot)
{
    const qint64 values[] = {f.ChannelMappingFL, f.ChannelMappingFC, f.ChannelMappingFR, f.ChannelMappingML,
                             f.ChannelMappingMC, f.ChannelMappingMR, f.ChannelMappingBL, f.ChannelMappingBR};
    return values[slot];
}

// Channels of the source audio stream the filters work on, from its probe
// line ("Stream #0:1: Audio: aac, 48000 Hz, 5.1, fltp"); 0 when unknown.
int sourceChannels(const batchObject &item)
{
    const QStringList lines = SplitLines(item.AudioStreams);
    qint64 stream = item.EncodeAudioStreamsObjects.isEmpty() ? 0 : item.EncodeAudioStreamsObjects.at(0)->streamID;
    if (stream < 0 || stream >= lines.size())
        stream = 0;
    if (lines.isEmpty())
        return 0;
    static const QRegularExpression layout(QStringLiteral("Hz, ([^,]+)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = layout.match(lines.at(stream));
    return m.hasMatch() ? layoutChannels(m.captured(1).trimmed()) : 0;
}

const Row kProfiles[] = {{0, "bs2b=profile=default"}, {1, "bs2b=profile=cmoy"}, {2, "bs2b=profile=jmeier"}};
const Row kDitherMethods[] = {
    {0, "aresample=dither_method=0"},          {1, "aresample=dither_method=rectangular"},
    {2, "aresample=dither_method=triangular"}, {3, "aresample=dither_method=triangular_hp"},
    {4, "aresample=dither_method=lipshitz"},   {5, "aresample=dither_method=shibata"},
    {6, "aresample=dither_method=low_shibata"}, {7, "aresample=dither_method=high_shibata"},
    {8, "aresample=dither_method=f_weighted"}, {9, "aresample=dither_method=modified_e_weighted"},
    {10, "aresample=dither_method=improved_e_weighted"}};
const Row kFilterTypes[] = {
    {1, ":filter_type=cubic"}, {2, ":filter_type=blackman_nuttall"}, {3, ":filter_type=kaiser"}};
const Row kSampleBits[] = {{1, ":output_sample_bits=8"},  {2, ":output_sample_bits=16"}, {3, ":output_sample_bits=24"},
                           {4, ":output_sample_bits=32"}, {5, ":output_sample_bits=64"}};

// ffmpeg's resampler takes a phase shift of 0 to 24.
constexpr qint64 kMaxPhaseShift = 24;
// atempo takes 0.5 to 100: a slower tempo is a chain of halvings.
constexpr double kMinTempo = 0.5;

} // namespace

int layoutChannels(const QString &layout)
{
    for (const LayoutRow &row : kLayouts)
        if (layout.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return int(row.channels.size());
    for (const Row &row : kOtherLayouts)
        if (layout.compare(QLatin1String(row.text), Qt::CaseInsensitive) == 0)
            return int(row.key);
    static const QRegularExpression counted(QStringLiteral("^(\\d+) channels"));
    const QRegularExpressionMatch m = counted.match(layout);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

void tempo(FilterBuild &build, const FilterObject &f)
{
    double factor = f.Atempo / 100.0;
    if (factor <= 0) {
        build.refuse(QStringLiteral("An audio tempo of %1 cannot be played; no command was built.").arg(decimal(factor)));
    } else {
        for (; factor < kMinTempo; factor /= kMinTempo)
            build.append(QStringLiteral("atempo=") + decimal(kMinTempo));
        build.append(QStringLiteral("atempo=") + decimal(factor));
    }
    build.status(QStringLiteral("Atempo"));
}

void earwax(FilterBuild &build, const FilterObject &f)
{
    if (f.Earwax)
        build.append(QStringLiteral("earwax"));
    build.status(QStringLiteral("Earwax"));
}

void fades(FilterBuild &build, const FilterObject &f)
{
    if (f.AudioFadeIn > 0) {
        build.append(QStringLiteral("afade=in:st=0:d=") + decimal(f.AudioFadeIn));
        build.status(QStringLiteral("Audio Fade In"));
    }
    if (f.AudioFadeOut > 0) {
        const batchObject &item = *build.item;
        // Trimming texts are "HH:MM:SS"; the duration carries hundredths.
        const qint64 length = Functions::TimeToSecondsZONDERFRAME(item.EncodeTrimmingLength);
        const qint64 start = Functions::TimeToSecondsZONDERFRAME(item.EncodeTrimmingStart);
        const qint64 end = length != 0 ? length : Functions::TimeToSeconds(item.PlayTime) - start;
        // A fade longer than the output starts with it.
        const double fadeStart = qMax(0.0, double(end) - f.AudioFadeOut);
        build.append(QStringLiteral("afade=out:st=") + decimal(fadeStart) + QStringLiteral(":d=")
                     + decimal(f.AudioFadeOut));
        build.status(QStringLiteral("Audio Fade Out"));
    }
}

void volume(FilterBuild &build, const FilterObject &f)
{
    build.append(QStringLiteral("volume=") + QString::number(f.Volume) + QStringLiteral("dB:replaygain_noclip=")
                 + (f.VolumeClipping ? u'1' : u'0'));
    build.status(QStringLiteral("Adjust Volume"));
}

void binaural(FilterBuild &build, const FilterObject &f)
{
    if (const char *profile = rowText(kProfiles, f.bs2bProfile))
        build.append(QLatin1String(profile));
    else if (f.bs2bProfile == 3)
        build.append(QStringLiteral("bs2b=fcut=") + QString::number(f.bs2bFcut) + QStringLiteral(":feed=")
                     + QString::number(f.bs2bFeed));
    build.status(QStringLiteral("Bauer stereo to binaural"));
}

void normalizer(FilterBuild &build, const FilterObject &f)
{
    QString text = QStringLiteral("dynaudnorm=f=") + QString::number(f.DynaudnormF) + QStringLiteral(":g=")
        + QString::number(f.DynaudnormG) + QStringLiteral(":p=") + hundredths(f.DynaudnormP) + QStringLiteral(":m=")
        + QString::number(f.DynaudnormM);
    if (f.DynaudnormR > 0)
        text += QStringLiteral(":r=") + hundredths(f.DynaudnormR);
    if (!f.DynaudnormN)
        text += QStringLiteral(":n=0");
    if (f.DynaudnormB)
        text += QStringLiteral(":b=1");
    text += QStringLiteral(":s=") + QString::number(f.DynaudnormS);
    build.append(text);
    build.status(QStringLiteral("Dynamic Normalizer"));
}

void resample(FilterBuild &build, const FilterObject &f)
{
    // A dither row no page offers keeps the default method, so the options still have their head.
    const char *head = rowText(kDitherMethods, f.AResampleDitherMethod);
    QString text = QLatin1String(head ? head : kDitherMethods[0].text);
    if (f.AResampleDitherScale != 100)
        text += QStringLiteral(":dither_scale=") + hundredths(f.AResampleDitherScale);
    if (f.AResampleFilterScale != 32)
        text += QStringLiteral(":filter_size=") + QString::number(f.AResampleFilterScale);
    if (const char *type = rowText(kFilterTypes, f.AResampleFilterType))
        text += QLatin1String(type);
    if (const char *bits = rowText(kSampleBits, f.AResampleDitherSamples))
        text += QLatin1String(bits);
    if (f.AResamplePhaseShift != 10)
        text += QStringLiteral(":phase_shift=") + QString::number(qMin(f.AResamplePhaseShift, kMaxPhaseShift));
    if (f.AResampleCutoff != 97)
        text += QStringLiteral(":cutoff=") + hundredths(f.AResampleCutoff);
    const double async = Val(f.AResampleAsync);
    if (async > 0)
        text += QStringLiteral(":async=") + decimal(async);
    if (f.AResampleLinInterpolation)
        text += QStringLiteral(":linear_interp=1");
    build.append(text);
    build.status(QStringLiteral("Resample"));
}

void channelMapping(FilterBuild &build, const FilterObject &f)
{
    const qint64 row = f.ChannelMappingLayout;
    if (row >= 0 && row < qint64(std::size(kLayouts))) {
        const LayoutRow &layout = kLayouts[row];
        const int available = sourceChannels(*build.item);
        QStringList values;
        for (const Slot slot : layout.channels) {
            const qint64 channel = slotValue(f, slot);
            // ffmpeg refuses a channel the source lacks; say which before anything runs.
            if (channel < 0 || (available > 0 && channel >= available)) {
                build.refuse(QStringLiteral("The channel mapping asks for source channel %1, but the source has %2; "
                                            "no command was built.")
                                 .arg(channel + 1)
                                 .arg(available > 0 ? QString::number(available) : QStringLiteral("no such channel")));
                break;
            }
            values << QString::number(channel);
        }
        // Mono keeps the unquoted form; the others quote their "|" list.
        if (row == 0)
            build.append(QStringLiteral("channelmap=") + values.join(u'|') + QStringLiteral(":mono"));
        else
            build.append(QStringLiteral("channelmap='") + values.join(u'|') + u':' + QLatin1String(layout.name) + u'\'');
    }
    build.status(QStringLiteral("Channel Mapping"));
}

void audioReverse(FilterBuild &build, const FilterObject &f)
{
    if (f.AudioReverse)
        build.append(QStringLiteral("areverse"));
}

} // namespace AudioFilterKinds

namespace EncodeFunctions {

QString compileAudioFilterOptions(qint64 index)
{
    if (index < 0 || index >= Properties::batchList.size() || !Properties::batchList.at(index))
        throw std::out_of_range("No batch item at this index.");
    const std::shared_ptr<batchObject> item = Properties::batchList.at(index);
    FilterCatalogue::FilterBuild build;
    build.index = index;
    build.item = item.get();
    build.stream = FilterCatalogue::Stream::Audio;
    for (qsizetype pass = 0; pass < item->EncodeFilterObjects.size(); ++pass) {
        const FilterRef record = item->EncodeFilterObjects.at(pass);
        if (record)
            FilterCatalogue::compileRecord(build, *record);
    }
    if (build.chain.isEmpty())
        return {};
    return QStringLiteral(" -af ") + shellPath(build.chain);
}

} // namespace EncodeFunctions
