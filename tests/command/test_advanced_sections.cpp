#include "command/BuildInputs.h"
#include "model/AdvancedDefaults.h"
#include "test_scratch_items.h"

#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace SectionItems;
using EncodeFunctions::compileAdvancedOptions;

namespace {

// An item whose advanced record starts where the pages start, so each test
// shows only what it changes.
class AdvancedSections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        EncodeFunctions::PrefCoreSelecting = 0;
        item = addItem();
        AdvancedDefaults::apply(adv());
    }
    void TearDown() override { EncodeFunctions::PrefCoreSelecting = 0; }

    AdvancedObject &adv() { return *item->EncodeAdvancedObject[0]; }
    VideoObject &video(const QString &codec) { return addVideo(*item, codec); }
    QString compile() { return compileAdvancedOptions(indexOf(item)); }
    QString refusal() const { return EncodeFunctions::buildRefusal; }

    std::shared_ptr<batchObject> item;
};

// What a page-default record writes besides the section under test.
const QString kQuantiserRange = QStringLiteral(" -sws_flags fast_bilinear -qmin 3 -qmax 52");

TEST_F(AdvancedSections, NoVideoRecordWritesNothingAnywhere)
{
    adv().EncodeOption_DecodeRequestAudioChannels = 2;
    EncodeFunctions::preOptionSection = QStringLiteral(" -probesize 5M");
    EXPECT_EQ(compile(), QString());
    EXPECT_EQ(EncodeFunctions::preOptionSection, QStringLiteral(" -probesize 5M"));
}

TEST_F(AdvancedSections, MissingAdvancedRecordIsAnError)
{
    video("MPEG4");
    item->EncodeAdvancedObject.clear();
    EXPECT_ANY_THROW(compile());
}

TEST_F(AdvancedSections, DecoderOptionsGoBeforeTheInputInTheirOrder)
{
    VideoObject &v = video("MPEG4");
    v.fps = QStringLiteral("29.97");
    adv().EncodeOption_DecodeHardwareAcceleration = 1;
    adv().EncodeOption_DecodeSeekToAny = true;
    adv().EncodeOption_DecodeForceDecodeFPS = true;
    adv().EncodeOption_DecodeErrorDetectionAgressivity = 4;
    adv().EncodeOption_DecodeErrorConcealment = 2;
    adv().EncodeOption_DecodeSkipLoopFilter = 1;
    adv().EncodeOption_DecodeIDCTFilter = 2;
    adv().EncodeOption_DecodeFrameFilter = 5;
    adv().EncodeOption_DecodeRequestAudioChannels = 6;
    for (bool AdvancedObject::*flag :
         {&AdvancedObject::EncodeOption_DecodeIgnidx, &AdvancedObject::EncodeOption_DecodeGenPTS,
          &AdvancedObject::EncodeOption_DecodeDoNotFillVal, &AdvancedObject::EncodeOption_DecodeDisableAVParser,
          &AdvancedObject::EncodeOption_DecodeIgnoreDTS, &AdvancedObject::EncodeOption_Decodekeepside,
          &AdvancedObject::EncodeOption_Decodesortdts, &AdvancedObject::EncodeOption_Decodediscardcorrupt})
        adv().*flag = true;
    EncodeFunctions::preOptionSection = QStringLiteral(" -probesize 5M");

    const QString result = compile();
    EXPECT_EQ(EncodeFunctions::preOptionSection,
              QStringLiteral(" -probesize 5M -hwaccel auto -seek2any 1 -r 29.97 -err_detect aggressive -ec deblock"
                             " -skip_loop_filter none -skip_idct noref -skip_frame all -request_channel_layout 5.1"
                             " -fflags +ignidx+genpts+nofillin+noparse+igndts+sortdts+discardcorrupt"));
    EXPECT_FALSE(result.contains(QStringLiteral("hwaccel")));
}

TEST_F(AdvancedSections, DecoderRowsAndSourceRules)
{
    struct Case
    {
        qint64 hwaccel, detect, channels;
        const char *source, *fps, *probed;
        bool forceFps;
        const char *expected;
    };
    const Case cases[] = {
        {0, 0, 0, "/m/a.mov", "", "25", false, ""},
        {0, 0, 0, "/m/a.TS", "", "25", false, " -fflags +genpts"},
        {2, 1, 1, "/m/a.mov", "", "25", false, " -hwaccel auto -err_detect careful -request_channel_layout mono"},
        {3, 2, 3, "/m/a.mov", "", "25", false, " -hwaccel qsv -err_detect compliant -request_channel_layout 3.0"},
        {4, 3, 7, "/m/a.mov", "", "25", false, " -hwaccel auto -err_detect aggressive -request_channel_layout 7.0"},
        {5, 5, 9, "/m/a.mov", "Original", "23.976", true, " -r 23.976"},
        {0, 0, 8, "/m/a.mov", "x", "none", true, " -r 0 -request_channel_layout 7.1"},
    };
    VideoObject &v = video("MPEG4");
    for (const Case &c : cases) {
        adv().EncodeOption_DecodeHardwareAcceleration = c.hwaccel;
        adv().EncodeOption_DecodeErrorDetectionAgressivity = c.detect;
        adv().EncodeOption_DecodeRequestAudioChannels = c.channels;
        adv().EncodeOption_DecodeForceDecodeFPS = c.forceFps;
        item->sourcePath = makeFileRef(QLatin1String(c.source));
        v.fps = QLatin1String(c.fps);
        item->VideoFPS = QLatin1String(c.probed);
        EncodeFunctions::preOptionSection.clear();
        compile();
        EXPECT_EQ(EncodeFunctions::preOptionSection, QLatin1String(c.expected)) << c.source << ' ' << c.hwaccel;
    }
}

TEST_F(AdvancedSections, ProresOptionsAndVendor)
{
    video("prores");
    adv().EncodeOption_ProresProfile = 4;
    adv().EncodeOption_ProresQuantizer = 4;
    adv().EncodeOption_ProresSlice = 8;
    adv().EncodeOption_ProresBitsMacro = 11;
    adv().EncodeOption_ProresVendor = QStringLiteral("abcd");
    adv().EncodeOption_ProressAlphaBits = 3;
    EXPECT_TRUE(compile().startsWith(QStringLiteral(
        " -profile:v 3 -quant_mat hq -mbs_per_slice 8 -bits_per_mb 1028 -vendor abcd -alpha_bits 16 -trellis 0 -sws_flags")));

    // One character is nothing; another length than four is refused by name.
    adv().EncodeOption_ProresVendor = QStringLiteral("a");
    EXPECT_FALSE(compile().contains(QStringLiteral("-vendor")));
    EXPECT_TRUE(refusal().isEmpty());
    adv().EncodeOption_ProresVendor = QStringLiteral("ab -y");
    compile();
    EXPECT_TRUE(refusal().contains(QStringLiteral("ProRes vendor"))) << refusal().toStdString();

    // Only the codec "Prores" itself opens the section.
    EncodeFunctions::clearScratchState();
    item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("Prores 4444");
    EXPECT_FALSE(compile().contains(QStringLiteral("-profile:v")));
}

TEST_F(AdvancedSections, X264WorkedExampleAndFreshRecord)
{
    video("h264");
    adv().EncodeOption_264Preset = 6;
    adv().EncodeOption_264Tune = 1;
    adv().EncodeOption_264Level = QStringLiteral("4.1");
    adv().EncodeOption_264ForceConstantFPS = true;
    adv().EncodeOption_DirectPrediction = 3;
    adv().EncodeOption_264WeightedBframes = adv().EncodeOption_264HighTransform = adv().EncodeOption_264FastPskip = false;
    EXPECT_EQ(compile(), QStringLiteral(" -preset medium -tune film -level 41 -weightb 0 -8x8dct 0 -fast-pskip 0"
                                        " -direct-pred 3 -x264-params force-cfr=1 -trellis 0")
                             + kQuantiserRange);

    *item->EncodeAdvancedObject[0] = AdvancedObject();
    EXPECT_TRUE(compile().startsWith(QStringLiteral(
        " -aq-strength 0 -deblock -6:-6 -weightb 0 -8x8dct 0 -fast-pskip 0 -psy-rd 0:0"
        " -x264-params deadzone-inter=0:deadzone-intra=0")));
}

TEST_F(AdvancedSections, X264TextsAreCheckedAndListJoined)
{
    video("H264");
    struct Case
    {
        const char *level, *lookAhead, *partitions;
        qint64 chroma;
        bool interlaced;
        const char *expected; // within the result
        const char *refusedField;
    };
    const Case cases[] = {
        {"3.10", "40", "All", 0, false, " -level 310", nullptr},
        {"Disable", "auto", "partp8x8+partp4x4", 0, false, " -partitions partp8x8+partp4x4", nullptr},
        {"", "", "", -3, true, " -x264-params interlaced=1:chroma_qp_offset=-3", nullptr},
        {"", "Auto", "default", 0, false, " -weightb 1 -8x8dct 1 -fast-pskip 1 -trellis 0 -sws_flags", nullptr},
        {"4.1 -y", "Auto", "", 0, false, "", "x264 level"},
        {"", "20:pools=none", "", 0, false, "", "x264 look-ahead"},
    };
    for (const Case &c : cases) {
        EncodeFunctions::clearScratchState();
        adv().EncodeOption_264Level = QLatin1String(c.level);
        adv().EncodeOption_RCLookAhead = QLatin1String(c.lookAhead);
        adv().EncodeOption_264Partitions = QLatin1String(c.partitions);
        adv().EncodeOption_Chromaoffset = c.chroma;
        adv().EncodeOption_264ForceInterlaced = c.interlaced;
        const QString result = compile();
        EXPECT_TRUE(result.contains(QLatin1String(c.expected))) << result.toStdString();
        if (c.refusedField)
            EXPECT_TRUE(refusal().contains(QLatin1String(c.refusedField))) << refusal().toStdString();
        else
            EXPECT_TRUE(refusal().isEmpty()) << refusal().toStdString();
    }
}

TEST_F(AdvancedSections, X265ParameterList)
{
    VideoObject &v = video("H265");
    v.CRF = 23;
    v.fps = QStringLiteral("29.97");
    adv().EncodeOption_265Profile = 1;
    adv().EncodeOption_265Level = 3;
    adv().EncodeOption_265Preset = 3;
    adv().EncodeOption_265Tune = 4;
    adv().EncodeOption_BFrames = 1; // x265 refuses -1: nothing
    adv().EncodeOption_265rdoqlevel = 1;
    adv().EncodeOption_GOPAutoSet = true;
    adv().EncodeOption_265UHDBD = true;
    EXPECT_EQ(compile(), QStringLiteral(" -preset veryfast -tune fast-decode -x265-params profile=main:level=21:crf=23:"
                                        "me=hex:no-rdoq-level=1:min-keyint=30:keyint=60:uhd-bd=1")
                             + kQuantiserRange);

    // Manual intervals; the second group's rows.
    adv().EncodeOption_GOPAutoSet = false;
    adv().EncodeOption_KeyintMin = 10;
    adv().EncodeOption_GOPSize = QStringLiteral("12.5");
    adv().EncodeOption_BFrames = 6;
    adv().EncodeOption_265rdoqlevel = 2;
    adv().EncodeOption_265DeblocktC = 0;
    adv().EncodeOption_265DeblockBeta = 12;
    adv().EncodeOption_265LimitRefs = 0;
    adv().EncodeOption_265psyrd = 5;
    adv().EncodeOption_Qcompress = 0;
    EXPECT_TRUE(compile().contains(QStringLiteral(
        "me=hex:qcomp=0.5:bframes=4:limit-refs=0:psy-rd=0.05:deblock=-6,6:rdoq-level=0:min-keyint=10:keyint=12.5:uhd-bd=1 ")));
}

TEST_F(AdvancedSections, GenericRowsAndCodecGates)
{
    struct Case
    {
        const char *codec, *encoder, *target;
        qint64 coder, trellis, motion;
        const char *expected;
    };
    // Each coder and motion row is written in the form the build's encoder takes.
    const Case cases[] = {
        {"Passthru", "copy", "", 5, 1, 5, ""},
        {"MPEG4", "mpeg4", "", 0, 0, 0, " -trellis 0"},
        {"vp9", "libvpx-vp9", "", 0, 1, 0, " -speed 3 -lag-in-frames 16"},
        {"H265", "libx265", "", 6, 1, 7, " -x265-params me=hex"},
        {"MPEG2VIDEO", "mpeg2video", "DVD-Video", 0, 2, 8, " -trellis 2"},
        {"MPEG4", "mpeg4", "", 0, 1, 4, " -trellis 1 -motion_est epzs"},
        {"MSMPEG4", "msmpeg4", "", 0, 1, 6, " -trellis 1 -motion_est xone"},
        {"MPEG2VIDEO", "mpeg2video", "", 0, 1, 10, " -trellis 1 -motion_est zero"},
    };
    for (const Case &c : cases) {
        item->EncodeVideoStreamsObjects.clear();
        video(QLatin1String(c.codec));
        EncodeFunctions::isVideoPassthru = QLatin1String(c.encoder) == QLatin1String("copy");
        EncodeFunctions::videoSection = QStringLiteral(" -c:v ") + QLatin1String(c.encoder);
        item->EncodeGeneralObject[0]->EncodeOption_TargetType = QLatin1String(c.target);
        adv().EncodeOption_CoderType = c.coder;
        adv().EncodeOption_Trellis = c.trellis;
        adv().EncodeOption_MotionEstimation = c.motion;
        const QString result = compile();
        const qsizetype end = result.indexOf(QStringLiteral(" -sws_flags"));
        EXPECT_EQ(result.left(end), QLatin1String(c.expected)) << c.codec;
        EXPECT_EQ(refusal(), QString()) << c.codec;
    }
    adv().EncodeOption_FieldDominance = 2;
    adv().EncodeOption_DCTalgorithm = 4;
    adv().EncodeOption_CMP = adv().EncodeOption_SubCMP = adv().EncodeOption_PreCMP = 11;
    adv().EncodeOption_MBcmp = 1;
    adv().EncodeOption_ILDCTcmp = 10;
    adv().EncodeOption_ColorPrimaries = 8;
    adv().EncodeOption_ColorTransfert = 11;
    adv().EncodeOption_ColorSpace = 4;
    adv().EncodeOption_ColorRange = 2;
    EXPECT_TRUE(compile().startsWith(QStringLiteral(
        " -top 0 -dct faan -trellis 1 -motion_est zero -cmp zero -subcmp zero -precmp zero -mbcmp sse -ildctcmp chroma"
        " -color_primaries smpte428_1 -color_trc log_sqrt -colorspace bt2020_ncl -color_range jpeg")));
}

TEST_F(AdvancedSections, CoderAndMotionRowsTheEncoderLacksAreRefusedByName)
{
    struct Case
    {
        const char *codec, *encoder;
        qint64 coder, motion;
        const char *written; // nullptr: refused naming `refused`
        const char *refused;
    };
    const Case cases[] = {
        {"H264", "libx264", 1, 0, " -coder 0", nullptr},
        {"H264", "libx264", 2, 0, " -coder vlc", nullptr},
        {"H264", "libx264", 3, 0, " -coder ac", nullptr},
        {"H264", "libx264", 4, 0, nullptr, "\"Raw\""},
        {"H264", "libx264", 5, 0, nullptr, "\"Run_lenght\""},
        {"H264", "libx264", 6, 0, nullptr, "\"Deflate-based\""},
        {"H264", "libx264", 0, 2, " -me_method esa", nullptr},
        {"H264", "libx264", 0, 3, " -me_method tesa", nullptr},
        {"H264", "libx264", 0, 4, " -me_method dia", nullptr},
        {"H264", "libx264", 0, 7, " -me_method hex", nullptr},
        {"H264", "libx264", 0, 8, " -me_method umh", nullptr},
        {"H264", "libx264", 0, 1, nullptr, "\"Full motion estimation\""},
        {"H264", "libx264", 0, 5, nullptr, "\"PHODS motion estimation\""},
        {"H264", "libx264", 0, 6, nullptr, "\"X1 motion estimation\""},
        {"H264", "libx264", 0, 9, nullptr, "\"ITER motion estimation\""},
        {"H264", "libx264", 0, 10, nullptr, "\"ZERO motion estimation\""},
        {"MPEG4", "mpeg4", 0, 7, nullptr, "\"HEX motion estimation\""},
        // Encoders without the choice at all take nothing.
        {"MPEG4", "mpeg4", 3, 0, "", nullptr},
        {"VP8", "libvpx", 2, 0, "", nullptr},
        {"Prores", "prores_ks", 0, 8, "", nullptr},
    };
    for (const Case &c : cases) {
        EncodeFunctions::buildRefusal.clear();
        item->EncodeVideoStreamsObjects.clear();
        video(QLatin1String(c.codec));
        EncodeFunctions::videoSection = QStringLiteral(" -c:v ") + QLatin1String(c.encoder);
        adv().EncodeOption_CoderType = c.coder;
        adv().EncodeOption_MotionEstimation = c.motion;
        const QString result = compile();
        const std::string what = std::string(c.encoder) + " coder " + std::to_string(c.coder) + " motion "
            + std::to_string(c.motion);
        if (c.written) {
            EXPECT_TRUE(result.contains(QLatin1String(c.written))) << what << result.toStdString();
            EXPECT_EQ(refusal(), QString()) << what;
        } else {
            EXPECT_TRUE(refusal().contains(QLatin1String(c.refused))) << what << refusal().toStdString();
            EXPECT_TRUE(refusal().contains(QLatin1String(c.encoder))) << what;
        }
    }
}

TEST_F(AdvancedSections, GifAndVpxBlocks)
{
    video("GIF");
    adv().EncodeOption_GIFLoops = QStringLiteral("Indefinitely");
    adv().EncodeOption_GIFLoopDelay = QStringLiteral("No delay");
    EXPECT_TRUE(compile().contains(QStringLiteral(" -trellis 0 -gifflags  -offsetting-transdiff -loop 0 -sws_flags")));

    adv().EncodeOption_GIFpictureOffsetting = true;
    adv().EncodeOption_GIFLoops = QStringLiteral("No loop");
    adv().EncodeOption_GIFLoopDelay = QStringLiteral("500ms");
    EXPECT_TRUE(compile().contains(QStringLiteral(" -gifflags  +offsetting-transdiff -loop -1 -final_delay 500 ")));
    adv().EncodeOption_GIFLoops = QStringLiteral("2.5");
    compile();
    EXPECT_TRUE(refusal().contains(QStringLiteral("GIF loops")));

    EncodeFunctions::clearScratchState();
    item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("VP9");
    *item->EncodeAdvancedObject[0] = AdvancedObject();
    EXPECT_TRUE(compile().startsWith(QStringLiteral(" -speed 0 -arnr_strength 0 -qsquish")));
    adv().EncodeOption_VP8Profile = 2;
    adv().EncodeOption_VP8Speed = 1;
    adv().EncodeOption_VP8Quality = 1;
    adv().EncodeOption_VP8DeadLine = 3;
    adv().EncodeOption_VP8Errorresilience2 = 1;
    adv().EncodeOption_VP8ARNR = 3;
    adv().EncodeOption_VP8maxintrarate = 1;
    adv().EncodeOption_VP8autoaltref = adv().EncodeOption_VP8Resilience = adv().EncodeOption_VP8UseALTREF = true;
    adv().EncodeOption_VP8LagFrames = 16;
    adv().EncodeOption_VP8arnrmax = 4;
    adv().EncodeOption_VP8strength = 5;
    adv().EncodeOption_VP8ALTREFNRMaxFrames = -1;
    EXPECT_TRUE(compile().startsWith(QStringLiteral(
        " -profile 2 -quality best -deadline realtime -error-resilient partitions -arnr_type 3 -max-intra-rate 0"
        " -auto-alt-ref 1 -vp8flags -error_resilient-altref -lag-in-frames 16 -arnr_max_frames 4 -arnr_strength 5"
        " -arnr_max_frames -1 -qsquish 0")));
}

TEST_F(AdvancedSections, QuantiserAndFlagBlocks)
{
    video("MPEG4");
    *item->EncodeAdvancedObject[0] = AdvancedObject();
    EXPECT_TRUE(compile().startsWith(QStringLiteral(" -trellis 0 -qsquish 0 -i_qfactor 0 -sws_flags")));

    AdvancedDefaults::apply(adv());
    for (bool AdvancedObject::*flag :
         {&AdvancedObject::EncodeOption_4Vector, &AdvancedObject::EncodeOption_PelMotion, &AdvancedObject::EncodeOption_Loop,
          &AdvancedObject::EncodeOption_Globalheader, &AdvancedObject::EncodeOption_GlobalMotionCompensation,
          &AdvancedObject::EncodeOption_AlwaysTryMB, &AdvancedObject::EncodeOption_NAQ, &AdvancedObject::EncodeOption_ILDCT,
          &AdvancedObject::EncodeOption_BitExact, &AdvancedObject::EncodeOption_IntraCoding,
          &AdvancedObject::EncodeOption_UnlVector, &AdvancedObject::EncodeOption_InterlacedMotion,
          &AdvancedObject::EncodeOption_RateCBP, &AdvancedObject::EncodeOption_RateQP, &AdvancedObject::EncodeOption_ClosedGOP,
          &AdvancedObject::EncodeOption_AllowSpeedTricks, &AdvancedObject::EncodeOption_EnforceGOP,
          &AdvancedObject::EncodeOption_Skipbitstream, &AdvancedObject::EncodeOption_PlaceGlobalHeaders,
          &AdvancedObject::EncodeOption_OptimalMB, &AdvancedObject::EncodeOption_DataPart,
          &AdvancedObject::EncodeOption_Altscantable, &AdvancedObject::EncodeOption_UseMPEGQuantizer,
          &AdvancedObject::EncodeOption_Scanoffset, &AdvancedObject::EncodeOption_IntraVLC})
        adv().*flag = true;
    adv().EncodeOption_VisMotionVectors = 1;
    adv().EncodeOption_IntraDCprecision = 9;
    adv().EncodeOption_KeepQuantizerBetween = 0.25;
    adv().EncodeOption_MotionQuality = 11;
    adv().EncodeOption_MERange = 64;
    adv().EncodeOption_PIQFactor = 33;
    adv().EncodeOption_PIQOffset = 5;
    adv().EncodeOption_BFrames = 18;
    adv().EncodeOption_Strategy = 3;
    adv().EncodeOption_Refs = 1;
    EXPECT_EQ(compile().section(QStringLiteral(" -sws_flags"), 0, 0),
              QStringLiteral(" -trellis 0 -qsquish 0.25 -subq 11 -me_range 64 -i_qfactor 0.33 -i_qoffset 0.05 -bf 16"
                             " -b_strategy 2 -refs 0 -flags +mv4+qpel+loop+global_header+ildct+bitexact+aic+ilme+cgop"
                             " -gmc 1 -umv 1 -mpv_flags +mv0+naq+cbp_rd+qp_rd+strict_gop+skip_rd"
                             " -flags2 +fast+noout+local_header -data_partitioning 1 -alternate_scan 1 -mpeg_quant 1"
                             " -scan_offset 1 -intra_vlc 1 -dc 9"));

    // DNxHD: only its interlaced DCT flag, and no B-frames; an x264 profile drops block one.
    item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("dnxhd");
    adv().EncodeOption_264Profile = 1;
    EXPECT_EQ(compile().section(QStringLiteral(" -sws_flags"), 0, 0),
              QStringLiteral(" -trellis 0 -flags +ildct -data_partitioning 1 -alternate_scan 1 -mpeg_quant 1"
                             " -scan_offset 1 -intra_vlc 1 -dc 9"));
}

TEST_F(AdvancedSections, ScalerGopAndQuantiserRange)
{
    VideoObject &v = video("MPEG4");
    v.fps = QStringLiteral("29.97");
    adv().EncodeOption_GOPAutoSet = true;
    adv().EncodeOption_LightMotionBlur = true;
    EXPECT_EQ(compile(), QStringLiteral(" -trellis 0 -sws_flags fast_bilinear -keyint_min 30 -g 60 -qmin 3 -qmax 52"));

    v.fps = QString();
    item->VideoFPS = QStringLiteral("25");
    adv().EncodeOption_AutoGOPMultiplier = 2;
    adv().EncodeOption_Scaler = 4;
    adv().EncodeOption_ScalerDither = 2;
    adv().EncodeOption_PredictionMethode = 3;
    adv().EncodeOption_MBD = 2;
    adv().EncodeOption_SCThreshold = 0;
    adv().EncodeOption_QDiff = 0;
    adv().EncodeOption_QBlur = 0.5;
    adv().EncodeOption_QConstant = 4;
    EncodeFunctions::useCRF = true;
    EXPECT_EQ(compile(), QStringLiteral(" -trellis 0 -sws_dither ed -pred median -mbd rd -sc_threshold 0 -keyint_min 25"
                                        " -g 250 -qmin 3 -qmax 52 -qdiff 0 -qcomp 0.6 -qblur 0.5 -qscale 4"));

    adv().EncodeOption_GOPAutoSet = false;
    adv().EncodeOption_GOPSize = QStringLiteral("auto");
    item->EncodeContainer = QStringLiteral("vob");
    EXPECT_EQ(compile(), QStringLiteral(" -trellis 0 -sws_dither ed -pred median -mbd rd -sc_threshold 0 -qscale 4"));
}

TEST_F(AdvancedSections, CopiedVideoKeepsOnlyMuxerOptions)
{
    video("Passthru");
    EncodeFunctions::isVideoPassthru = true;
    adv().EncodeOption_DecodeIgnidx = true;
    adv().EncodeOption_CopyTimestamp = true;
    adv().EncodeOption_StartAtZero = true;
    EXPECT_EQ(compile(), QStringLiteral("  -copyts  -start_at_zero"));
    EXPECT_EQ(EncodeFunctions::preOptionSection, QStringLiteral(" -fflags +ignidx"));
}

TEST_F(AdvancedSections, TransportStreamOptions)
{
    video("MPEG2VIDEO");
    item->EncodeContainer = QStringLiteral("mpeg ts");
    EncodeFunctions::isVideoPassthru = true;
    adv().EncodeOption_MpegTSm2tsMode = true;
    adv().EncodeOption_MpegTSLATM = true;
    adv().EncodeOption_MpegTSResendHeaders = QStringLiteral("12");
    adv().EncodeOption_MpegTSDontoffset = true;
    adv().EncodeOption_MpegTSPMTStart = QStringLiteral("1000");
    adv().EncodeOption_MpegTSStart_pid = QStringLiteral("-");
    adv().EncodeOption_MpegTSPayloadSize = QStringLiteral("2930");
    adv().EncodeOption_MpegTSMuxrate = QStringLiteral("10080");
    adv().EncodeOption_MPEG2SeqDispExt = 1;
    adv().EncodeOption_DNXHDNitrisCompatibility = true;
    adv().EncodeOption_CopyTimeBase = 2;
    adv().EncodeOption_Copynonkeyframes = true;
    adv().EncodeOption_Avoidnegativetimestamps = true;
    adv().EncodeOption_StartAtZero = true;
    EXPECT_EQ(compile(), QStringLiteral(" -f mpegts -mpegts_m2ts_mode 1 -mpegts_flags resend_headers+latm"
                                        " -mpegts_copyts 1 -mpegts_pmt_start_pid 1000 -pes_payload_size 2930"
                                        " -muxrate 10080k -seq_disp_ext 0 -nitris_compat 1  -copytb 1  -copyinkf"
                                        "  -avoid_negative_ts 1"));

    adv().EncodeOption_MpegTSStart_pid = QStringLiteral("1g");
    compile();
    EXPECT_TRUE(refusal().contains(QStringLiteral("TS start PID")));
}

TEST_F(AdvancedSections, TimecodeSegmentsFFV1SlicesAndThreads)
{
    QTemporaryDir dir;
    item->outputFile = makeFileRef(dir.filePath(QStringLiteral("my out/clip.mkv")));
    QDir().mkpath(dir.filePath(QStringLiteral("my out")));
    QFile(dir.filePath(QStringLiteral("my out/listfile.m3u8"))).open(QIODevice::WriteOnly);
    video("FFV1");
    EncodeFunctions::isVideoPassthru = true;
    adv().EncodeOption_WriteTimeCode = true;
    adv().EncodeOption_TimeCodeStart = QStringLiteral("01:00:00;00");
    adv().EncodeOption_VideoTrackTimescale = QStringLiteral("90000");
    adv().EncodeOption_SegmentsUse = true;
    adv().EncodeOption_SegmentTimes = QStringLiteral("5,12");
    adv().EncodeOption_SegmentResetTS = adv().EncodeOption_SegmentBreakNonKeyframes = true;
    adv().EncodeOption_SegmentGenerateListFile = true;
    adv().EncodeOption_SegmentListFileFormat = 3;
    adv().EncodeOption_SegmentCache = adv().EncodeOption_SegmentLive = true;
    adv().EncodeOption_ThreadType = 2;
    adv().EncodeOption_ThreadSlides = QStringLiteral("16 slices");
    EncodeFunctions::PrefCoreSelecting = 5;
    EXPECT_EQ(compile(), QStringLiteral(" -timecode \"01:00:00;00\"  -video_track_timescale 90000  -f segment"
                                        " -segment_times 5,12 -reset_timestamps 1 -break_non_keyframes 1 -segment_list ")
                             + makeFileRef(dir.filePath(QStringLiteral("my out/listfile_0.m3u8")))->shellPath()
                             + QStringLiteral(" -segment_list_flags +cache+live -coder 0 -context 0 -level 1"
                                              " -thread_type frame -slices 16 -threads 4"));

    EncodeFunctions::PrefCoreSelecting = 1;
    EXPECT_TRUE(compile().endsWith(QStringLiteral(" -threads ") + QString::number(QThread::idealThreadCount())));
    item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("wmv2");
    EXPECT_FALSE(compile().contains(QStringLiteral("-threads")));

    const std::pair<const char *, const char *> refused[] = {
        {"EncodeOption_TimeCodeStart", "1:00"}, {"EncodeOption_SegmentTimes", "5;rm"}, {"EncodeOption_ThreadSlides", "2.5 slices"}};
    for (const auto &[field, text] : refused) {
        AdvancedObject bad = adv();
        setFieldValue(bad, *findField<AdvancedObject>(QString::fromLatin1(field)), QString::fromLatin1(text));
        std::swap(bad, adv());
        EncodeFunctions::clearScratchState();
        compile();
        EXPECT_FALSE(refusal().isEmpty()) << field;
        std::swap(bad, adv());
    }
}

} // namespace
