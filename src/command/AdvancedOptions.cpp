#include "command/BuildInputs.h"
#include "command/CommandParts.h"
#include "command/EncodeFunctions.h"
#include "command/SectionText.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "text/Translations.h"

#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <stdexcept>

using namespace SectionText;

namespace EncodeFunctions {

namespace {

// Forms a typed or preset-borne text must have before it joins the command.
const char *const kDigits = "\\d+";
const char *const kLevel = "\\d+(\\.\\d+)?";
const char *const kTimecode = "\\d\\d:\\d\\d:\\d\\d[:;.]\\d\\d";
const char *const kNumberList = "\\d+(\\.\\d+)?(,\\d+(\\.\\d+)?)*";
const char *const kNumber = "\\d+(\\.\\d+)?";

// One advanced build: the item's records, the result text and the refusal.
class Advanced
{
public:
    Advanced(const batchObject &item, const VideoObject &video, const AdvancedObject &adv)
        : item(item), video(video), adv(adv)
    {
    }

    const batchObject &item;
    const VideoObject &video;
    const AdvancedObject &adv;
    QString out;

    bool codecIs(const char *literal) const { return same(video.codec, QLatin1String(literal)); }
    // The encoder the video section chose ("libx264"), empty when it chose none.
    QString encoder() const
    {
        static const QRegularExpression re(QStringLiteral(" -c:v (\\S+)"));
        const QRegularExpressionMatch m = re.match(videoSection);
        return m.hasMatch() ? m.captured(1) : QString();
    }
    bool codecHas(const char *literal) const { return has(video.codec, QLatin1String(literal)); }

    void add(const char *literal) { out += QLatin1String(literal); }
    void add(const QString &text) { out += text; }
    // The row's literal, when the row has one.
    template <std::size_t N>
    void pick(const Row (&rows)[N], qint64 value)
    {
        if (const char *text = rowText(rows, value))
            out += QLatin1String(text);
    }

    // Whether the text (blanks around it aside) has the form; when not, the
    // build is refused naming the field.
    bool fits(const char *field, const QString &text, const char *form)
    {
        static QHash<const char *, QRegularExpression> patterns;
        auto it = patterns.find(form);
        if (it == patterns.end())
            it = patterns.insert(form, QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(form))));
        if (it->match(text.trimmed()).hasMatch())
            return true;
        refuseBuild(QStringLiteral("The advanced option \"%1\" holds \"%2\", which ffmpeg cannot take; "
                                   "no command was built.")
                        .arg(QLatin1String(field), text));
        return false;
    }
    // The text as one word when it has the form; empty when refused.
    QString checked(const char *field, const QString &text, const char *form)
    {
        return fits(field, text, form) ? word(text) : QString();
    }
    // A whole number the encoder or muxer takes only from `low` to `high`; empty when refused.
    QString checkedNumber(const char *field, const QString &text, qint64 low, qint64 high)
    {
        if (!fits(field, text, kDigits))
            return {};
        const qint64 value = text.trimmed().toLongLong();
        if (value >= low && value <= high)
            return QString::number(value);
        refuseBuild(QStringLiteral("The advanced option \"%1\" holds %2; ffmpeg takes %3 to %4 only. "
                                   "No command was built.")
                        .arg(QLatin1String(field), text.trimmed())
                        .arg(low)
                        .arg(high));
        return {};
    }
};

QString number(qint64 value) { return QString::number(value); }
QString number(double value) { return Str(value); }

// The frame rate the GOP and decoder options count with: the Video page's,
// else the probed one.
double frameRate(const Advanced &a)
{
    const double fps = Val(a.video.fps);
    return fps > 0 ? fps : Val(a.item.VideoFPS);
}

// The GOP size as a multiple of the frame rate: rows x1, x2, x10; 0 otherwise.
qint64 gopMultiplier(qint64 row)
{
    static const qint64 factors[] = {1, 2, 10};
    return row >= 0 && row < 3 ? factors[row] : 0;
}

// Flags written end to end behind one option name; nothing when none is set.
class FlagList
{
public:
    void add(bool set, const char *token)
    {
        if (set)
            m_text += QLatin1String(token);
    }
    void writeTo(QString &out, const char *option) const
    {
        if (!m_text.isEmpty())
            out += QLatin1String(option) + m_text;
    }
    void writeTo(Advanced &a, const char *option) const { writeTo(a.out, option); }

private:
    QString m_text;
};

// key=value entries joined by ":" (the x264 and x265 parameter lists).
class ParamList
{
public:
    void add(const QString &entry)
    {
        if (!m_text.isEmpty())
            m_text += u':';
        m_text += entry;
    }
    void add(bool set, const char *entry)
    {
        if (set)
            add(QLatin1String(entry));
    }
    template <std::size_t N>
    void pick(const Row (&rows)[N], qint64 value)
    {
        if (const char *text = rowText(rows, value))
            add(QLatin1String(text));
    }
    void writeTo(Advanced &a, const char *option) const
    {
        if (!m_text.isEmpty())
            a.out += QLatin1String(option) + m_text;
    }

private:
    QString m_text;
};

// ---- decoder options, before the input ----

const Row kHardwareAcceleration[] = {
    // The macOS decoders (VDA, VideoToolbox) have no Linux build: ffmpeg picks one.
    {1, " -hwaccel auto"}, {2, " -hwaccel auto"}, {3, " -hwaccel qsv"}, {4, " -hwaccel auto"}};
// -er is gone from ffmpeg; -err_detect takes the same levels, aggressive at most.
const Row kErrorDetection[] = {
    {1, " -err_detect careful"}, {2, " -err_detect compliant"},
    {3, " -err_detect aggressive"}, {4, " -err_detect aggressive"}};
const Row kErrorConcealment[] = {{1, " -ec guess_mvs"}, {2, " -ec deblock"}};
const Row kSkipWords[] = {{1, "none"}, {2, "noref"}, {3, "bidir"}, {4, "nokey"}, {5, "all"}};
// -request_channels is gone: the layout of the popup's row.
const Row kRequestLayouts[] = {{1, "mono"}, {2, "stereo"}, {3, "3.0"}, {4, "4.0"},
                               {5, "5.0"},  {6, "5.1"},    {7, "7.0"}, {8, "7.1"}};

QString decoderOptions(const Advanced &a)
{
    const AdvancedObject &adv = a.adv;
    QString pre;
    auto pick = [&pre](const auto &rows, qint64 value) {
        if (const char *text = rowText(rows, value))
            pre += QLatin1String(text);
    };
    pick(kHardwareAcceleration, adv.EncodeOption_DecodeHardwareAcceleration);
    if (adv.EncodeOption_DecodeSeekToAny)
        pre += QStringLiteral(" -seek2any 1");
    if (adv.EncodeOption_DecodeForceDecodeFPS)
        pre += QStringLiteral(" -r ") + Str(frameRate(a));
    pick(kErrorDetection, adv.EncodeOption_DecodeErrorDetectionAgressivity);
    pick(kErrorConcealment, adv.EncodeOption_DecodeErrorConcealment);
    const std::pair<const char *, qint64> skips[] = {
        {" -skip_loop_filter ", adv.EncodeOption_DecodeSkipLoopFilter},
        {" -skip_idct ", adv.EncodeOption_DecodeIDCTFilter},
        {" -skip_frame ", adv.EncodeOption_DecodeFrameFilter},
    };
    for (const auto &[option, row] : skips)
        if (const char *value = rowText(kSkipWords, row))
            pre += QLatin1String(option) + QLatin1String(value);
    if (const char *layout = rowText(kRequestLayouts, adv.EncodeOption_DecodeRequestAudioChannels))
        pre += QStringLiteral(" -request_channel_layout ") + QLatin1String(layout);

    FlagList flags;
    flags.add(adv.EncodeOption_DecodeIgnidx, "+ignidx");
    flags.add(adv.EncodeOption_DecodeGenPTS
                  || same(nameExtension(a.item.sourcePath->name()), QStringLiteral("ts")),
              "+genpts");
    flags.add(adv.EncodeOption_DecodeDoNotFillVal, "+nofillin");
    flags.add(adv.EncodeOption_DecodeDisableAVParser, "+noparse");
    flags.add(adv.EncodeOption_DecodeIgnoreDTS, "+igndts");
    // +keepside is gone from ffmpeg: side data is kept apart anyway.
    flags.add(adv.EncodeOption_Decodesortdts, "+sortdts");
    flags.add(adv.EncodeOption_Decodediscardcorrupt, "+discardcorrupt");
    flags.writeTo(pre, " -fflags ");
    // The decoder hands its motion vectors to the codecview filter (see the video filters).
    if (adv.EncodeOption_VisMotionVectors > 0)
        pre += QStringLiteral(" -flags2 +export_mvs");
    return pre;
}

// ---- ProRes ----

const Row kProresProfiles[] = {
    {1, " -profile:v 0"}, {2, " -profile:v 1"}, {3, " -profile:v 2"}, {4, " -profile:v 3"}, {5, " -profile:v 4"}};
const Row kProresMatrices[] = {
    {1, " -quant_mat proxy"}, {2, " -quant_mat lt"}, {3, " -quant_mat standard"},
    {4, " -quant_mat hq"},    {5, " -quant_mat default"}};
// The encoder takes 128 bits and more: the rows below ask for its least.
const Row kProresBits[] = {
    {1, " -bits_per_mb 128"},   {2, " -bits_per_mb 128"},   {3, " -bits_per_mb 128"},   {4, " -bits_per_mb 128"},
    {5, " -bits_per_mb 128"},   {6, " -bits_per_mb 128"},   {7, " -bits_per_mb 128"},   {8, " -bits_per_mb 128"},
    {9, " -bits_per_mb 256"},   {10, " -bits_per_mb 512"},  {11, " -bits_per_mb 1028"}, {12, " -bits_per_mb 2056"},
    {13, " -bits_per_mb 4112"}, {14, " -bits_per_mb 8192"}};
const Row kProresAlpha[] = {{1, " -alpha_bits 4"}, {2, " -alpha_bits 8"}, {3, " -alpha_bits 16"}};

void proresOptions(Advanced &a)
{
    if (!a.codecIs("Prores"))
        return;
    const AdvancedObject &adv = a.adv;
    a.pick(kProresProfiles, adv.EncodeOption_ProresProfile);
    a.pick(kProresMatrices, adv.EncodeOption_ProresQuantizer);
    if (adv.EncodeOption_ProresSlice > 0)
        a.add(QStringLiteral(" -mbs_per_slice ") + number(adv.EncodeOption_ProresSlice));
    a.pick(kProresBits, adv.EncodeOption_ProresBitsMacro);
    // ffmpeg takes a vendor of exactly four characters.
    if (adv.EncodeOption_ProresVendor.size() > 1)
        a.add(QStringLiteral(" -vendor ") + a.checked("ProRes vendor", adv.EncodeOption_ProresVendor, ".{4}"));
    a.pick(kProresAlpha, adv.EncodeOption_ProressAlphaBits);
}

// ---- x264 ----

const Row k264Profiles[] = {
    {1, " -profile:v baseline"}, {2, " -profile:v main"},    {3, " -profile:v high"},
    {4, " -profile:v high10"},   {5, " -profile:v high422"}, {6, " -profile:v high444"}};
const Row kPresets[] = {
    {1, " -preset ultrafast"}, {2, " -preset superfast"}, {3, " -preset veryfast"}, {4, " -preset faster"},
    {5, " -preset fast"},      {6, " -preset medium"},    {7, " -preset slow"},     {8, " -preset slower"},
    {9, " -preset veryslow"},  {10, " -preset placebo"}};
const Row k264Tunes[] = {
    {1, " -tune film"}, {2, " -tune animation"}, {3, " -tune grain"},      {4, " -tune psnr"},
    {5, " -tune ssim"}, {6, " -tune fastdecode"}, {7, " -tune zerolatency"}};
const Row k264WeightedP[] = {{1, " -weightp 0"}, {2, " -weightp 1"}, {3, " -weightp 2"}};
const Row k264AQModes[] = {{1, " -aq-mode 1"}, {2, " -aq-mode 2"}};
const Row k264Pyramid[] = {{1, " -b-pyramid 1"}, {2, " -b-pyramid 2"}};
const Row k264Nalhrd[] = {{1, " -nal-hrd vbr"}, {2, " -nal-hrd cbr"}};

struct Switch
{
    bool AdvancedObject::*field;
    const char *whenSet;
    const char *whenClear; // nullptr: nothing
};

const Switch k264Switches[] = {
    {&AdvancedObject::EncodeOption_MacroblockTree, " -mbtree 0", nullptr},
    {&AdvancedObject::EncodeOption_264ForceBluray, " -bluray-compat 1", nullptr},
    {&AdvancedObject::EncodeOption_264PsyVisOptimazation, " -psy 1", nullptr},
    {&AdvancedObject::EncodeOption_264IntraRefresh, " -intra-refresh 1", nullptr},
    {&AdvancedObject::EncodeOption_264SSim, " -ssim 1", nullptr},
    {&AdvancedObject::EncodeOption_264MixedRefs, " -mixed-refs 1", nullptr},
    {&AdvancedObject::EncodeOption_264AcessUnitDelimiters, " -aud 1", nullptr},
    {&AdvancedObject::EncodeOption_264a53cc, " -a53cc 1", nullptr},
    {&AdvancedObject::EncodeOption_264WeightedBframes, " -weightb 1", " -weightb 0"},
    {&AdvancedObject::EncodeOption_264HighTransform, " -8x8dct 1", " -8x8dct 0"},
    {&AdvancedObject::EncodeOption_264FastPskip, " -fast-pskip 1", " -fast-pskip 0"},
};

template <std::size_t N>
void switches(Advanced &a, const Switch (&rows)[N])
{
    for (const Switch &s : rows) {
        const char *text = a.adv.*s.field ? s.whenSet : s.whenClear;
        if (text)
            a.add(text);
    }
}

// The look-ahead and GOP size texts: "Auto" or empty leave the encoder's own.
bool notAuto(const QString &text)
{
    return !text.trimmed().isEmpty() && !same(text.trimmed(), QStringLiteral("Auto"));
}

void x264Options(Advanced &a)
{
    if (!a.codecIs("H264"))
        return;
    const AdvancedObject &adv = a.adv;
    a.pick(k264Profiles, adv.EncodeOption_264Profile);
    a.pick(kPresets, adv.EncodeOption_264Preset);
    a.pick(k264Tunes, adv.EncodeOption_264Tune);
    if (Val(adv.EncodeOption_264Level) != 0)
        a.add(QStringLiteral(" -level ")
              + Replace(a.checked("x264 level", adv.EncodeOption_264Level, kLevel), QStringLiteral("."), QString()));
    a.pick(k264WeightedP, adv.EncodeOption_264WeightedP);
    // An empty text (a record no page filled) writes nothing: a bare option would take the next one.
    const QString &partitions = adv.EncodeOption_264Partitions;
    if (!partitions.trimmed().isEmpty() && !same(partitions, Translations::Option_Default()))
        a.add(QStringLiteral(" -partitions ") + word(partitions.toLower()));
    a.pick(k264AQModes, adv.EncodeOption_264AQMode);
    if (adv.EncodeOption_264AQStrength != 100)
        a.add(QStringLiteral(" -aq-strength ") + number(adv.EncodeOption_264AQStrength / 100.0));
    if (adv.EncodeOption_264DeblockAlpha != 6 || adv.EncodeOption_264DeblockBeta != 6)
        a.add(QStringLiteral(" -deblock ") + number(adv.EncodeOption_264DeblockAlpha - 6) + u':'
              + number(adv.EncodeOption_264DeblockBeta - 6));
    a.pick(k264Pyramid, adv.EncodeOption_264PyramidBframes);
    a.pick(k264Nalhrd, adv.EncodeOption_264Nalhrd);
    switches(a, k264Switches);
    if (adv.EncodeOption_DirectPrediction > 0)
        a.add(QStringLiteral(" -direct-pred ") + number(adv.EncodeOption_DirectPrediction));
    const double strength = adv.EncodeOption_PsyStrength / 100.0;
    if (strength != 1.0 || adv.EncodeOption_PsyTrellis > 0)
        a.add(QStringLiteral(" -psy-rd ") + number(strength) + u':' + number(adv.EncodeOption_PsyTrellis));
    if (notAuto(adv.EncodeOption_RCLookAhead))
        a.add(QStringLiteral(" -rc-lookahead ") + a.checked("x264 look-ahead", adv.EncodeOption_RCLookAhead, kDigits));

    ParamList params;
    params.add(adv.EncodeOption_264ForceInterlaced, "interlaced=1");
    params.add(adv.EncodeOption_264ForceNoInterlaced, "no-interlaced=1");
    params.add(adv.EncodeOption_264ForceConstantFPS, "force-cfr=1");
    params.add(adv.EncodeOption_264nodctdecimate, "no-dct-decimate=1");
    if (adv.EncodeOption_264DeadzoneInter != 21 || adv.EncodeOption_264DeadzoneIntra != 11)
        params.add(QStringLiteral("deadzone-inter=") + number(adv.EncodeOption_264DeadzoneInter)
                   + QStringLiteral(":deadzone-intra=") + number(adv.EncodeOption_264DeadzoneIntra));
    if (adv.EncodeOption_Chromaoffset != 0)
        params.add(QStringLiteral("chroma_qp_offset=") + number(adv.EncodeOption_Chromaoffset));
    params.writeTo(a, " -x264-params ");
}

// ---- x265 ----

const Row k265Profiles[] = {
    {1, "profile=main"},           {2, "profile=main-intra"},       {3, "profile=mainstillpicture"},
    {4, "profile=main444-8"},      {5, "profile=main444-intra"},    {6, "profile=main444-stillpicture"},
    {7, "profile=main10"},         {8, "profile=main10-intra"},     {9, "profile=main422-10"},
    {10, "profile=main422-10-intra"}, {11, "profile=main444-10"},   {12, "profile=main444-10-intra"},
    {13, "profile=main12"},        {14, "profile=main12-intra"},    {15, "profile=main422-12"},
    {16, "profile=main422-12-intra"}, {17, "profile=main444-12"},   {18, "profile=main444-12-intra"}};
const Row k265Tunes[] = {
    {1, " -tune psnr"}, {2, " -tune ssim"}, {3, " -tune grain"}, {4, " -tune fast-decode"}, {5, " -tune zero-latency"}};
const Row k265Levels[] = {
    {1, "level=1"},  {2, "level=2"},   {3, "level=21"},  {4, "level=3"},   {5, "level=31"},
    {6, "level=4"},  {7, "level=41"},  {8, "level=5"},   {9, "level=51"},  {10, "level=52"},
    {11, "level=6"}, {12, "level=61"}, {13, "level=62"}, {14, "level=85"}};
const Row k265CUSizes[] = {{1, "ctu=64"}, {2, "ctu=32"}, {3, "ctu=16"}};
const Row k265MinCUSizes[] = {{1, "min-cu-size=64"}, {2, "min-cu-size=32"}, {3, "min-cu-size=16"}, {4, "min-cu-size=8"}};
const Row k265MotionSearch[] = {{0, "me=dia"}, {1, "me=hex"}, {2, "me=umh"}, {3, "me=star"}, {4, "me=full"}};
const Row k265MaxTUSizes[] = {{1, "max-tu-size=16"}, {2, "max-tu-size=8"}, {3, "max-tu-size=4"}};
const Row k265LimitRefs[] = {{0, "limit-refs=0"}, {1, "limit-refs=1"}, {2, "limit-refs=2"}};

void x265Options(Advanced &a)
{
    if (!a.codecIs("H265"))
        return;
    const AdvancedObject &adv = a.adv;
    ParamList params;
    params.pick(k265Profiles, adv.EncodeOption_265Profile);
    a.pick(kPresets, adv.EncodeOption_265Preset);
    a.pick(k265Tunes, adv.EncodeOption_265Tune);

    params.pick(k265Levels, adv.EncodeOption_265Level);
    if (a.video.CRF >= 0)
        params.add(QStringLiteral("crf=") + number(a.video.CRF));
    params.add(adv.EncodeOption_265WaveFrontParallel, "no-wpp=1");
    params.pick(k265CUSizes, adv.EncodeOption_265CUSize);
    params.pick(k265MinCUSizes, adv.EncodeOption_265MinCUSize);
    if (adv.EncodeOption_265intradepth > 0)
        params.add(QStringLiteral("tu-intra-depth=") + number(adv.EncodeOption_265intradepth));
    if (adv.EncodeOption_265interdepth > 0)
        params.add(QStringLiteral("tu-inter-depth=") + number(adv.EncodeOption_265interdepth));
    params.pick(k265MotionSearch, adv.EncodeOption_265ME);
    // x265 takes a curve compression of 0.5 to 1 and a decision level of 1 to 6:
    // the nearest of them, the record unchanged.
    if (adv.EncodeOption_Qcompress != 0.6)
        params.add(QStringLiteral("qcomp=") + number(qBound(0.5, adv.EncodeOption_Qcompress, 1.0)));
    if (adv.EncodeOption_265AQMode != 1)
        params.add(QStringLiteral("aq-mode=") + number(adv.EncodeOption_265AQMode));
    if (adv.EncodeOption_265AQStrength != 100)
        params.add(QStringLiteral("aq-strength=") + number(adv.EncodeOption_265AQStrength / 100.0));
    params.add(adv.EncodeOption_265cutree, "no-cutree=1");
    if (adv.EncodeOption_265SUBME != 2)
        params.add(QStringLiteral("subme=") + number(adv.EncodeOption_265SUBME));
    if (adv.EncodeOption_265EMRange != 57)
        params.add(QStringLiteral("merange=") + number(adv.EncodeOption_265EMRange));
    if (adv.EncodeOption_SCThreshold >= 0)
        params.add(QStringLiteral("scenecut=") + number(adv.EncodeOption_SCThreshold));
    if (adv.EncodeOption_265maxmerge != 1)
        params.add(QStringLiteral("max-merge=") + number(adv.EncodeOption_265maxmerge + 1));
    params.add(adv.EncodeOption_265MotionPartitions, "rect=1");
    params.add(adv.EncodeOption_265AsymmetricMotionPartitions, "amp=1");
    params.add(adv.EncodeOption_265earlyskip, "early-skip=1");
    params.add(adv.EncodeOption_265pmode, "pmode=1");
    if (adv.EncodeOption_265maxref != 2)
        params.add(QStringLiteral("ref=") + number(adv.EncodeOption_265maxref + 1));
    params.add(adv.EncodeOption_265noweightp, "no-weightp=1");
    params.add(adv.EncodeOption_265noweightb, "weightb=1");
    if (adv.EncodeOption_265rdpenalty > 0)
        params.add(QStringLiteral("rdpenalty=") + number(adv.EncodeOption_265rdpenalty));
    params.add(adv.EncodeOption_265tskip, "tskip=1");
    params.add(adv.EncodeOption_265tskipfast, "tskip-fast=1");
    params.add(adv.EncodeOption_265noconstrainedintra, "constrained-intra=1");
    params.add(adv.EncodeOption_265nostrongintrasmoothing, "no-strong-intra-smoothing=1");
    // x265 refuses bframes=-1 (row 1, the encoder's own choice): nothing is its own choice.
    if (adv.EncodeOption_BFrames > 1)
        params.add(QStringLiteral("bframes=") + number(adv.EncodeOption_BFrames - 2));
    params.add(adv.EncodeOption_ClosedGOP, "no-open-gop=1");
    if (notAuto(adv.EncodeOption_RCLookAhead))
        params.add(QStringLiteral("rc-lookahead=") + a.checked("x265 look-ahead", adv.EncodeOption_RCLookAhead, kDigits));
    params.add(adv.EncodeOption_265bpyramid, "no-b-pyramid=1");
    params.add(adv.EncodeOption_265fastintra, "fast-intra=1");
    params.add(adv.EncodeOption_265bintra, "b-intra=1");
    params.add(adv.EncodeOption_265culossless, "cu-lossless=1");
    params.add(adv.EncodeOption_265psnr, "psnr=1");

    if (adv.EncodeOption_265BframePlacement != 2)
        params.add(QStringLiteral("b-adapt=") + number(adv.EncodeOption_265BframePlacement));
    if (adv.EncodeOption_265Interlaced > 0)
        params.add(QStringLiteral("interlace=") + number(adv.EncodeOption_265Interlaced));
    if (adv.EncodeOption_265RDO != 3)
        params.add(QStringLiteral("rd=") + number(qMax<qint64>(1, adv.EncodeOption_265RDO)));
    params.add(adv.EncodeOption_265rdrefine, "rd-refine=1");
    if (adv.EncodeOption_265NRIntra > 0)
        params.add(QStringLiteral("nr-intra=") + number(adv.EncodeOption_265NRIntra));
    params.pick(k265MaxTUSizes, adv.EncodeOption_265MaxTUSize);
    params.add(adv.EncodeOption_265NoTemporalMVP, "no-temporal-mvp=1");
    params.pick(k265LimitRefs, adv.EncodeOption_265LimitRefs);
    if (adv.EncodeOption_265psyrd != 200)
        params.add(QStringLiteral("psy-rd=") + number(adv.EncodeOption_265psyrd / 100.0));
    if (adv.EncodeOption_265DeblocktC != 6 || adv.EncodeOption_265DeblockBeta != 6)
        params.add(QStringLiteral("deblock=") + number(adv.EncodeOption_265DeblocktC - 6) + u','
                   + number(adv.EncodeOption_265DeblockBeta - 6));
    params.add(adv.EncodeOption_265NoSignhide, "no-signhide=1");
    params.add(adv.EncodeOption_265NoSao, "no-sao=1");
    params.add(adv.EncodeOption_265saonondeblock, "sao-non-deblock=1");
    if (adv.EncodeOption_265rdoqlevel == 1)
        params.add(QStringLiteral("no-rdoq-level=1"));
    else if (adv.EncodeOption_265rdoqlevel > 1)
        params.add(QStringLiteral("rdoq-level=") + number(adv.EncodeOption_265rdoqlevel - 2));

    if (adv.EncodeOption_GOPAutoSet) {
        const double r = std::round(frameRate(a));
        params.add(QStringLiteral("min-keyint=") + number(r) + QStringLiteral(":keyint=")
                   + number(qint64(r * gopMultiplier(adv.EncodeOption_AutoGOPMultiplier))));
    } else {
        if (adv.EncodeOption_KeyintMin > 0)
            params.add(QStringLiteral("min-keyint=") + number(adv.EncodeOption_KeyintMin));
        if (notAuto(adv.EncodeOption_GOPSize))
            params.add(QStringLiteral("keyint=") + number(Val(adv.EncodeOption_GOPSize)));
    }
    params.add(adv.EncodeOption_265UHDBD, "uhd-bd=1");
    params.writeTo(a, " -x265-params ");
}

// ---- field order, DCT, coder, motion search, comparison and colour ----

const Row kFieldOrder[] = {{1, " -top 1"}, {2, " -top 0"}};
const Row kDCT[] = {{1, " -dct auto"}, {2, " -dct fastint"}, {3, " -dct int"}, {4, " -dct faan"}};
const Row kTrellis[] = {{0, " -trellis 0"}, {1, " -trellis 1"}, {2, " -trellis 2"}};

// The encoders built on ffmpeg's MPEG-video core: they take -motion_est.
bool mpegVideoEncoder(const QString &encoder)
{
    static const QStringList encoders{"mpeg1video", "mpeg2video", "mpeg4", "msmpeg4v2", "msmpeg4", "wmv1",
                                      "wmv2",       "h263",       "h263p", "h261",      "flv",     "rv10",
                                      "rv20",       "snow",       "speedhq"};
    return encoders.contains(encoder);
}

// One popup row and what each encoder family writes for it; nullptr: the
// family has no such choice and the row is refused.
struct EncoderChoice
{
    qint64 row;
    const char *name;   // the row as the popup shows it
    const char *x264;   // libx264
    const char *mpeg;   // the MPEG-video encoders
};

// Row 0 (EPZS) is every encoder's own default and writes nothing.
const EncoderChoice kMotionMethods[] = {
    {1, "Full motion estimation", nullptr, nullptr},
    {2, "ESA motion estimation", " -me_method esa", nullptr},
    {3, "TESA motion estimation", " -me_method tesa", nullptr},
    {4, "DIA motion estimation", " -me_method dia", " -motion_est epzs"},
    {5, "PHODS motion estimation", nullptr, nullptr},
    {6, "X1 motion estimation", nullptr, " -motion_est xone"},
    {7, "HEX motion estimation", " -me_method hex", nullptr},
    {8, "UMH motion estimation", " -me_method umh", nullptr},
    {9, "ITER motion estimation", nullptr, nullptr},
    {10, "ZERO motion estimation", nullptr, " -motion_est zero"}};
// Row 0 (None) writes nothing; x264 is the only encoder here with a choice of
// entropy coder (FFV1's has a control of its own).
const EncoderChoice kCoders[] = {
    {1, "No CABAC", " -coder 0", nullptr},           {2, "Huffman", " -coder vlc", nullptr},
    {3, "Arithmetic (CABAC)", " -coder ac", nullptr}, {4, "Raw", nullptr, nullptr},
    {5, "Run_lenght", nullptr, nullptr},             {6, "Deflate-based", nullptr, nullptr}};

// Writes the row's option for the build's encoder, or refuses a row its
// family of encoders lacks, naming it.
template <std::size_t N>
void encoderChoice(Advanced &a, const EncoderChoice (&rows)[N], qint64 value, const char *control)
{
    const QString encoder = a.encoder();
    if (encoder == QLatin1String("copy"))
        return; // a copied stream takes no encoder option
    for (const EncoderChoice &c : rows) {
        if (c.row != value)
            continue;
        const char *EncoderChoice::*family = encoder == QLatin1String("libx264") ? &EncoderChoice::x264
            : mpegVideoEncoder(encoder)                                        ? &EncoderChoice::mpeg
                                                                               : nullptr;
        // An encoder with no such choice at all takes nothing, as ffmpeg ignored it.
        if (!family || std::none_of(std::begin(rows), std::end(rows),
                                    [family](const EncoderChoice &r) { return r.*family != nullptr; }))
            return;
        if (const char *text = c.*family)
            a.add(text);
        else
            refuseBuild(QStringLiteral("The %1 \"%2\" is not one the %3 encoder has. Choose another row or "
                                       "another video codec; no command was built.")
                            .arg(QLatin1String(control), QLatin1String(c.name), encoder));
        return;
    }
}
const Row kCompare[] = {{1, "sse"},  {2, "satd"}, {3, "dct"},  {4, "psnr"},   {5, "bit"},   {6, "rd"},
                        {7, "vsad"}, {8, "vsse"}, {9, "nsse"}, {10, "chroma"}, {11, "zero"}};
const Row kPrimaries[] = {
    {1, " -color_primaries bt709"},     {2, " -color_primaries bt470m"},    {3, " -color_primaries bt470bg"},
    {4, " -color_primaries smpte170m"}, {5, " -color_primaries smpte240m"}, {6, " -color_primaries film"},
    {7, " -color_primaries bt2020"},    {8, " -color_primaries smpte428_1"}};
const Row kTransfers[] = {
    {1, " -color_trc bt709"},         {2, " -color_trc bt1361"},        {3, " -color_trc bt2020_10bit"},
    {4, " -color_trc bt2020_12bit"},  {5, " -color_trc gamma22"},       {6, " -color_trc gamma28"},
    {7, " -color_trc smpte170m"},     {8, " -color_trc smpte240m"},     {9, " -color_trc linear"},
    {10, " -color_trc log"},          {11, " -color_trc log_sqrt"},     {12, " -color_trc iec61966_2_4"},
    {13, " -color_trc iec61966_2_1"}, {14, " -color_trc smpte2084"},    {15, " -color_trc smpte428_1"}};
const Row kColorSpaces[] = {
    {1, " -colorspace rgb"},       {2, " -colorspace bt709"},     {3, " -colorspace bt470bg"},
    {4, " -colorspace bt2020_ncl"}, {5, " -colorspace bt2020_cl"}, {6, " -colorspace smpte170m"},
    {7, " -colorspace smpte240m"}, {8, " -colorspace ycocg"},     {9, " -colorspace fcc"}};
const Row kColorRanges[] = {{1, " -color_range mpeg"}, {2, " -color_range jpeg"}};

void genericOptions(Advanced &a)
{
    const AdvancedObject &adv = a.adv;
    a.pick(kFieldOrder, adv.EncodeOption_FieldDominance);
    a.pick(kDCT, adv.EncodeOption_DCTalgorithm);
    if (!a.codecIs("H265")) {
        if (!a.codecHas("FFV1"))
            encoderChoice(a, kCoders, adv.EncodeOption_CoderType, "coder");
        if (!a.codecIs("VP8") && !a.codecIs("VP9"))
            a.pick(kTrellis, adv.EncodeOption_Trellis);
        if (!a.item.EncodeGeneralObject.at(0)->EncodeOption_TargetType.contains(u'-'))
            encoderChoice(a, kMotionMethods, adv.EncodeOption_MotionEstimation, "motion estimation method");
    }
    const std::pair<const char *, qint64> compares[] = {
        {" -cmp ", adv.EncodeOption_CMP},     {" -subcmp ", adv.EncodeOption_SubCMP},
        {" -precmp ", adv.EncodeOption_PreCMP}, {" -mbcmp ", adv.EncodeOption_MBcmp},
        {" -ildctcmp ", adv.EncodeOption_ILDCTcmp}};
    for (const auto &[option, row] : compares)
        if (const char *value = rowText(kCompare, row))
            a.add(QLatin1String(option) + QLatin1String(value));
    a.pick(kPrimaries, adv.EncodeOption_ColorPrimaries);
    a.pick(kTransfers, adv.EncodeOption_ColorTransfert);
    a.pick(kColorSpaces, adv.EncodeOption_ColorSpace);
    a.pick(kColorRanges, adv.EncodeOption_ColorRange);
}

// ---- animated GIF, VP8 and VP9 ----

const Row kVP8Profiles[] = {{1, " -profile 1"}, {2, " -profile 2"}, {3, " -profile 3"}};
const Row kVP8Quality[] = {{1, " -quality best"}, {2, " -quality good"}, {3, " -quality realtime"}};
const Row kVP8Deadline[] = {{1, " -deadline best"}, {2, " -deadline good"}, {3, " -deadline realtime"}};
const Row kVP8Resilience[] = {{1, " -error-resilient partitions"}};
const Row kVP8NoiseTypes[] = {{1, " -arnr_type 1"}, {2, " -arnr_type 2"}, {3, " -arnr_type 3"}};

void gifAndVpxOptions(Advanced &a)
{
    const AdvancedObject &adv = a.adv;
    if (a.codecIs("GIF")) {
        a.add(QStringLiteral(" -gifflags ")
              + QLatin1String(adv.EncodeOption_GIFpictureOffsetting ? " +offsetting" : " -offsetting")
              + QLatin1String(adv.EncodeOption_GIFtransparencyDetection ? "+transdiff" : "-transdiff"));
        const QString &loops = adv.EncodeOption_GIFLoops;
        if (Val(loops) > 0)
            a.add(QStringLiteral(" -loop ") + a.checked("GIF loops", loops, kDigits));
        else if (same(loops, QStringLiteral("Indefinitely")))
            a.add(" -loop 0");
        else if (same(loops, QStringLiteral("No loop")))
            a.add(" -loop -1");
        const QString &delay = adv.EncodeOption_GIFLoopDelay;
        if (Val(delay) > 0)
            a.add(QStringLiteral(" -final_delay ") + a.checked("GIF delay", Replace(delay, QStringLiteral("ms"), {}), kDigits));
    }
    if (!a.codecIs("VP8") && !a.codecIs("VP9"))
        return;
    a.pick(kVP8Profiles, adv.EncodeOption_VP8Profile);
    if (adv.EncodeOption_VP8Speed != 1)
        a.add(QStringLiteral(" -speed ") + number(adv.EncodeOption_VP8Speed));
    a.pick(kVP8Quality, adv.EncodeOption_VP8Quality);
    a.pick(kVP8Deadline, adv.EncodeOption_VP8DeadLine);
    a.pick(kVP8Resilience, adv.EncodeOption_VP8Errorresilience2);
    a.pick(kVP8NoiseTypes, adv.EncodeOption_VP8ARNR);
    if (adv.EncodeOption_VP8maxintrarate > 0)
        a.add(QStringLiteral(" -max-intra-rate ") + number(adv.EncodeOption_VP8maxintrarate - 1));
    if (adv.EncodeOption_VP8autoaltref)
        a.add(" -auto-alt-ref 1");
    FlagList flags;
    flags.add(adv.EncodeOption_VP8Resilience, "-error_resilient");
    flags.add(adv.EncodeOption_VP8UseALTREF, "-altref");
    flags.writeTo(a, " -vp8flags ");
    if (adv.EncodeOption_VP8LagFrames > 0)
        a.add(QStringLiteral(" -lag-in-frames ") + number(adv.EncodeOption_VP8LagFrames));
    // Both noise-reduction counts are written; ffmpeg takes the later one.
    if (adv.EncodeOption_VP8arnrmax != 0)
        a.add(QStringLiteral(" -arnr_max_frames ") + number(adv.EncodeOption_VP8arnrmax));
    if (adv.EncodeOption_VP8strength != 3)
        a.add(QStringLiteral(" -arnr_strength ") + number(adv.EncodeOption_VP8strength));
    if (adv.EncodeOption_VP8ALTREFNRMaxFrames != 0)
        a.add(QStringLiteral(" -arnr_max_frames ") + number(adv.EncodeOption_VP8ALTREFNRMaxFrames));
}

// ---- quantiser ratios, B-frames, references and encoder flags ----

const Row kStrategies[] = {{1, " -b_strategy 0"}, {2, " -b_strategy 1"}, {3, " -b_strategy 2"}};

// A ticked box sets its flag; ffmpeg's own rules then apply (qp_rd needs
// -mbd rd, cbp_rd trellis, a closed GOP no scene cuts).
struct FlagRow
{
    bool AdvancedObject::*field;
    const char *token;
};
const FlagRow kFlags[] = {
    {&AdvancedObject::EncodeOption_4Vector, "+mv4"},         {&AdvancedObject::EncodeOption_PelMotion, "+qpel"},
    {&AdvancedObject::EncodeOption_Loop, "+loop"},           {&AdvancedObject::EncodeOption_Globalheader, "+global_header"},
    {&AdvancedObject::EncodeOption_ILDCT, "+ildct"},         {&AdvancedObject::EncodeOption_BitExact, "+bitexact"},
    {&AdvancedObject::EncodeOption_IntraCoding, "+aic"},     {&AdvancedObject::EncodeOption_InterlacedMotion, "+ilme"},
    {&AdvancedObject::EncodeOption_ClosedGOP, "+cgop"}};
// These left -flags and -flags2 in ffmpeg for the MPEG encoders' own flag set.
const FlagRow kMpegVideoFlags[] = {
    {&AdvancedObject::EncodeOption_AlwaysTryMB, "+mv0"},  {&AdvancedObject::EncodeOption_NAQ, "+naq"},
    {&AdvancedObject::EncodeOption_RateCBP, "+cbp_rd"},   {&AdvancedObject::EncodeOption_RateQP, "+qp_rd"},
    {&AdvancedObject::EncodeOption_EnforceGOP, "+strict_gop"}, {&AdvancedObject::EncodeOption_OptimalMB, "+skip_rd"}};
const FlagRow kFlags2[] = {
    {&AdvancedObject::EncodeOption_AllowSpeedTricks, "+fast"}, {&AdvancedObject::EncodeOption_Skipbitstream, "+noout"},
    {&AdvancedObject::EncodeOption_PlaceGlobalHeaders, "+local_header"}};
const Switch kMpegSwitches[] = {
    {&AdvancedObject::EncodeOption_GlobalMotionCompensation, " -gmc 1", nullptr},
    {&AdvancedObject::EncodeOption_UnlVector, " -umv 1", nullptr},
};
const Switch kMpegTableSwitches[] = {
    {&AdvancedObject::EncodeOption_DataPart, " -data_partitioning 1", nullptr},
    {&AdvancedObject::EncodeOption_Altscantable, " -alternate_scan 1", nullptr},
    {&AdvancedObject::EncodeOption_UseMPEGQuantizer, " -mpeg_quant 1", nullptr},
    {&AdvancedObject::EncodeOption_Scanoffset, " -scan_offset 1", nullptr},
    {&AdvancedObject::EncodeOption_IntraVLC, " -intra_vlc 1", nullptr},
};

template <std::size_t N>
void writeFlags(Advanced &a, const FlagRow (&rows)[N], const char *option)
{
    FlagList flags;
    for (const FlagRow &row : rows)
        flags.add(a.adv.*row.field, row.token);
    flags.writeTo(a, option);
}

void quantiserAndFlagOptions(Advanced &a)
{
    const AdvancedObject &adv = a.adv;
    const bool h265 = a.codecIs("H265");
    if (adv.EncodeOption_264Profile < 1) {
        if (adv.EncodeOption_KeepQuantizerBetween != 0.5)
            a.add(QStringLiteral(" -qsquish ") + number(adv.EncodeOption_KeepQuantizerBetween));
        if (!h265 && adv.EncodeOption_MotionQuality > 0)
            a.add(QStringLiteral(" -subq ") + number(adv.EncodeOption_MotionQuality));
        if (!h265 && adv.EncodeOption_MERange > 0)
            a.add(QStringLiteral(" -me_range ") + number(adv.EncodeOption_MERange));
        if (adv.EncodeOption_PIQFactor / 100.0 != 0.8)
            a.add(QStringLiteral(" -i_qfactor ") + number(adv.EncodeOption_PIQFactor / 100.0));
        if (adv.EncodeOption_PIQOffset / 100.0 != 0.0)
            a.add(QStringLiteral(" -i_qoffset ") + number(adv.EncodeOption_PIQOffset / 100.0));
        if (!h265 && !a.codecIs("SORENSON") && !a.codecIs("MSMPEG") && !a.codecIs("DNxHD")) {
            // Row 1, the encoder's own count, is what no option gives; ffmpeg's
            // MPEG encoders refuse -1.
            if (adv.EncodeOption_BFrames > 1)
                a.add(QStringLiteral(" -bf ") + number(adv.EncodeOption_BFrames - 2));
            a.pick(kStrategies, adv.EncodeOption_Strategy);
        }
        if (!h265 && adv.EncodeOption_Refs > 0)
            a.add(QStringLiteral(" -refs ") + number(adv.EncodeOption_Refs - 1));
    }
    if (h265)
        return;
    if (a.codecHas("DNxHD")) {
        if (adv.EncodeOption_ILDCT)
            a.add(" -flags +ildct");
    } else {
        writeFlags(a, kFlags, " -flags ");
        switches(a, kMpegSwitches);
        writeFlags(a, kMpegVideoFlags, " -mpv_flags ");
        writeFlags(a, kFlags2, " -flags2 ");
    }
    // -vismv is gone from ffmpeg: the codecview filter draws the vectors.
    switches(a, kMpegTableSwitches);
    if (adv.EncodeOption_IntraDCprecision > 0)
        a.add(QStringLiteral(" -dc ") + number(adv.EncodeOption_IntraDCprecision));
}

// ---- scaler, prediction, GOP and quantiser range ----

const Row kScalers[] = {
    {0, " -sws_flags fast_bilinear"}, {1, " -sws_flags bilinear"},      {2, " -sws_flags bicubic"},
    {3, " -sws_flags experimental"},  {5, " -sws_flags area"},          {6, " -sws_flags bicublin"},
    {7, " -sws_flags gauss"},         {8, " -sws_flags sinc"},          {9, " -sws_flags lanczos"},
    {10, " -sws_flags spline"},       {11, " -sws_flags accurate_rnd"}, {12, " -sws_flags error_diffusion"},
    {13, " -sws_flags full_chroma_int"}, {14, " -sws_flags full_chroma_inp"}};
const Row kScalerDither[] = {{1, " -sws_dither bayer"}, {2, " -sws_dither ed"}};
const Row kPrediction[] = {{1, " -pred left"}, {2, " -pred plane"}, {3, " -pred median"}};
const Row kMacroblockDecision[] = {{1, " -mbd bits"}, {2, " -mbd rd"}};

void scalerAndGopOptions(Advanced &a, bool useCRF)
{
    const AdvancedObject &adv = a.adv;
    a.pick(kScalers, adv.EncodeOption_Scaler);
    a.pick(kScalerDither, adv.EncodeOption_ScalerDither);
    a.pick(kPrediction, adv.EncodeOption_PredictionMethode);
    a.pick(kMacroblockDecision, adv.EncodeOption_MBD);
    // Light motion blur's rate equation ('blurCplx^(1-qComp)') is refused by
    // ffmpeg's native encoders and ignored by x264 and x265: not written.
    if (!a.codecIs("H265")) {
        if (adv.EncodeOption_SCThreshold >= 0)
            a.add(QStringLiteral(" -sc_threshold ") + number(adv.EncodeOption_SCThreshold));
        if (adv.EncodeOption_GOPAutoSet) {
            const double r = std::round(frameRate(a));
            a.add(QStringLiteral(" -keyint_min ") + number(r) + QStringLiteral(" -g ")
                  + number(qint64(r * gopMultiplier(adv.EncodeOption_AutoGOPMultiplier))));
        } else {
            if (adv.EncodeOption_KeyintMin > 0)
                a.add(QStringLiteral(" -keyint_min ") + number(adv.EncodeOption_KeyintMin));
            if (!adv.EncodeOption_GOPSize.isEmpty() && !same(adv.EncodeOption_GOPSize, QStringLiteral("Auto")))
                a.add(QStringLiteral(" -g ") + number(Val(adv.EncodeOption_GOPSize)));
        }
    }
    const bool vob = same(a.item.EncodeContainer, QStringLiteral("VOB"));
    if (!a.codecIs("DNxHD") && !vob && !a.codecIs("FFV1")) {
        a.add(QStringLiteral(" -qmin ") + number(adv.EncodeOption_Qmin) + QStringLiteral(" -qmax ")
              + number(adv.EncodeOption_Qmax));
        if (useCRF) {
            if (adv.EncodeOption_QDiff != 3)
                a.add(QStringLiteral(" -qdiff ") + number(adv.EncodeOption_QDiff));
            if (adv.EncodeOption_Qcompress != 0.5)
                a.add(QStringLiteral(" -qcomp ") + number(adv.EncodeOption_Qcompress));
            if (adv.EncodeOption_QBlur > 0)
                a.add(QStringLiteral(" -qblur ") + number(adv.EncodeOption_QBlur));
        }
    }
    if ((vob || (!a.codecIs("DNxHD") && !a.codecIs("FFV1"))) && adv.EncodeOption_QConstant > 0)
        a.add(QStringLiteral(" -qscale ") + number(adv.EncodeOption_QConstant));
}

// ---- transport stream and timestamps ----

const Row kSeqDispExt[] = {{1, " -seq_disp_ext 0"}, {2, " -seq_disp_ext 1"}};
const Row kCopyTimeBase[] = {{1, "  -copytb 0"}, {2, "  -copytb 1"}};

// A transport-stream text is written from two characters on (the page shows "-" when unset).
bool tsTextSet(const QString &text) { return text.size() > 1; }

void transportStreamOptions(Advanced &a)
{
    const AdvancedObject &adv = a.adv;
    if (has(a.item.EncodeContainer, QStringLiteral("AVCHD")) || has(a.item.EncodeContainer, QStringLiteral("MPEG TS"))) {
        a.add(" -f mpegts");
        if (adv.EncodeOption_MpegTSm2tsMode)
            a.add(" -mpegts_m2ts_mode 1");
        // -resend_headers is gone from ffmpeg: a count asks for the muxer's flag.
        bool resend = adv.EncodeOption_MpegTSReemitPATPMT;
        if (tsTextSet(adv.EncodeOption_MpegTSResendHeaders))
            resend = Val(a.checked("TS resend headers", adv.EncodeOption_MpegTSResendHeaders, kDigits)) > 0 || resend;
        FlagList flags;
        flags.add(resend, "resend_headers");
        flags.add(adv.EncodeOption_MpegTSLATM, "+latm");
        flags.writeTo(a, " -mpegts_flags ");
        if (adv.EncodeOption_MpegTSDontoffset)
            a.add(" -mpegts_copyts 1");
        // The fields show decimal numbers; the muxer's PIDs run from 32 to 8186,
        // and the first stream must not take the PMT's PID (defaults 4096 and 256).
        QString pmt = QStringLiteral("4096"), first = QStringLiteral("256");
        if (tsTextSet(adv.EncodeOption_MpegTSPMTStart)) {
            pmt = a.checkedNumber("TS PMT start PID", adv.EncodeOption_MpegTSPMTStart, 32, 8186);
            a.add(QStringLiteral(" -mpegts_pmt_start_pid ") + pmt);
        }
        if (tsTextSet(adv.EncodeOption_MpegTSStart_pid)) {
            first = a.checkedNumber("TS start PID", adv.EncodeOption_MpegTSStart_pid, 32, 8186);
            a.add(QStringLiteral(" -mpegts_start_pid ") + first);
        }
        if (!pmt.isEmpty() && pmt == first)
            refuseBuild(QStringLiteral("The advanced options \"TS PMT start PID\" and \"TS start PID\" both hold %1; "
                                       "the streams need a PID of their own. No command was built.")
                            .arg(pmt));
        if (tsTextSet(adv.EncodeOption_MpegTSPayloadSize))
            a.add(QStringLiteral(" -pes_payload_size ")
                  + a.checked("TS payload size", adv.EncodeOption_MpegTSPayloadSize, kDigits));
        if (tsTextSet(adv.EncodeOption_MpegTSMuxrate))
            a.add(QStringLiteral(" -muxrate ") + a.checked("TS mux rate", adv.EncodeOption_MpegTSMuxrate, kDigits)
                  + u'k');
    }
    a.pick(kSeqDispExt, adv.EncodeOption_MPEG2SeqDispExt);
    if (adv.EncodeOption_DNXHDNitrisCompatibility)
        a.add(" -nitris_compat 1");
    if (adv.EncodeOption_CopyTimestamp) {
        a.add("  -copyts");
        if (adv.EncodeOption_StartAtZero)
            a.add("  -start_at_zero");
    }
    a.pick(kCopyTimeBase, adv.EncodeOption_CopyTimeBase);
    if (adv.EncodeOption_Copynonkeyframes)
        a.add("  -copyinkf");
    if (adv.EncodeOption_Avoidnegativetimestamps)
        a.add("  -avoid_negative_ts 1");
}

// ---- timecode, segments, FFV1, slices and threads ----

const Row kListFormats[] = {{0, ".list"}, {1, ".csv"}, {2, ".ffconcat"}, {3, ".m3u8"}};
const Row kFFV1Levels[] = {{0, " -level 1"}, {1, " -level 3"}};
const Row kThreadTypes[] = {{1, " -thread_type slice"}, {2, " -thread_type frame"}};

void muxerAndThreadOptions(Advanced &a, qint64 index)
{
    const AdvancedObject &adv = a.adv;
    if (adv.EncodeOption_WriteTimeCode)
        a.add((adv.EncodeOption_WriteGOPTimeCode ? QStringLiteral(" -gop_timecode ") : QStringLiteral(" -timecode "))
              + shellDoubleQuoted(a.fits("timecode start", adv.EncodeOption_TimeCodeStart, kTimecode)
                                       ? adv.EncodeOption_TimeCodeStart.trimmed()
                                       : QString()));
    if (!adv.EncodeOption_VideoTrackTimescale.isEmpty())
        a.add(QStringLiteral("  -video_track_timescale ")
              + a.checked("video track time scale", adv.EncodeOption_VideoTrackTimescale, kDigits));

    if (adv.EncodeOption_SegmentsUse) {
        a.add("  -f segment");
        if (adv.EncodeOption_SegmentTimes.isEmpty())
            a.add(QStringLiteral(" -segment_time ") + a.checked("segment time", adv.EncodeOption_SegmentTime, kNumber));
        else
            a.add(QStringLiteral(" -segment_times ")
                  + a.checked("segment times", adv.EncodeOption_SegmentTimes, kNumberList));
        if (adv.EncodeOption_SegmentResetTS)
            a.add(" -reset_timestamps 1");
        if (adv.EncodeOption_SegmentBreakNonKeyframes)
            a.add(" -break_non_keyframes 1");
        const char *extension = rowText(kListFormats, adv.EncodeOption_SegmentListFileFormat);
        if (adv.EncodeOption_SegmentGenerateListFile && extension) {
            // Items writing into one folder each get a list of their own.
            const FileRef list = freeOutputName(a.item.outputFile->parent(), QStringLiteral("listfile"),
                                                QLatin1String(extension), index);
            if (list)
                a.add(QStringLiteral(" -segment_list ") + list->shellPath());
            else
                refuseBuild(QStringLiteral("Every segment list name in \"%1\" is already taken; no command was built.")
                                 .arg(a.item.outputFile->parent()->nativePath()));
        }
        FlagList flags;
        flags.add(adv.EncodeOption_SegmentCache, "+cache");
        flags.add(adv.EncodeOption_SegmentLive, "+live");
        flags.writeTo(a, " -segment_list_flags ");
    }

    if (a.codecHas("FFV1")) {
        a.add(QStringLiteral(" -coder ") + number(adv.EncodeOption_FFVCoder) + QStringLiteral(" -context ")
              + number(adv.EncodeOption_FFVContext));
        a.pick(kFFV1Levels, adv.EncodeOption_FFVVersion);
    }
    a.pick(kThreadTypes, adv.EncodeOption_ThreadType);
    if (Val(adv.EncodeOption_ThreadSlides) > 0)
        a.add(QStringLiteral(" -slices ")
              + a.checked("slices", ReplaceAll(adv.EncodeOption_ThreadSlides, QStringLiteral(" slices"), {}), kDigits));

    if (!a.codecHas("WMV") && !a.codecHas("MJPEG") && !a.codecHas("RV20")) {
        const qint64 row = PrefCoreSelecting;
        if (row == 1) {
            // No count from the system: a fixed 24.
            const int cores = QThread::idealThreadCount();
            a.add(QStringLiteral(" -threads ") + number(qint64(cores > 0 ? cores : 24)));
        } else if (row >= 2) {
            a.add(QStringLiteral(" -threads ") + number(row - 1));
        }
    }
}

} // namespace

QString compileAdvancedOptions(qint64 index)
{
    if (index < 0 || index >= Properties::batchList.size() || !Properties::batchList.at(index))
        throw std::out_of_range("No batch item at this index.");
    const batchObject &item = *Properties::batchList.at(index);
    if (item.EncodeVideoStreamsObjects.isEmpty())
        return {};
    if (item.EncodeAdvancedObject.isEmpty() || !item.EncodeAdvancedObject.at(0) || !item.EncodeVideoStreamsObjects.at(0))
        throw std::out_of_range("The item has no advanced or video settings.");
    Advanced a(item, *item.EncodeVideoStreamsObjects.at(0), *item.EncodeAdvancedObject.at(0));
    preOptionSection += decoderOptions(a);
    proresOptions(a);
    x264Options(a);
    x265Options(a);
    genericOptions(a);
    gifAndVpxOptions(a);
    quantiserAndFlagOptions(a);
    scalerAndGopOptions(a, useCRF);
    // A copied video stream takes no encoder option.
    if (isVideoPassthru)
        a.out.clear();
    transportStreamOptions(a);
    muxerAndThreadOptions(a, index);
    return a.out;
}

} // namespace EncodeFunctions
