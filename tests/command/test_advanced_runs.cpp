#include "test_built_run.h"

namespace {

using AdvancedRun = BuiltRun;

TEST_F(AdvancedRun, NewItemH264IsNearBareFfmpegSize)
{
    auto item = newItem(QStringLiteral("MP4"), QStringLiteral(".mp4"), QStringLiteral("H264"), QString());
    item->EncodeVideoStreamsObjects[0]->CRF = 23;
    ASSERT_FALSE(encode(item, QStringLiteral("new item")).isNull());
    const QString bare = path(QStringLiteral("bare.mp4"));
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(), {"-v", "error", "-i", clip, "-an", "-c:v", "libx264", "-crf", "23", "-y", bare}), 0);
    const double ours = QFileInfo(output(item)).size();
    const double theirs = QFileInfo(bare).size();
    EXPECT_NEAR(ours / theirs, 1.0, 0.1) << ours << " vs " << theirs;
}

TEST_F(AdvancedRun, DecoderOptionsBeforeTheInput)
{
    eachRow(
        8,
        [](AdvancedObject &a, int row) {
            a.EncodeOption_DecodeHardwareAcceleration = row % 5 == 3 ? 1 : row % 5; // no QuickSync device here
            a.EncodeOption_DecodeSeekToAny = row % 2;
            a.EncodeOption_DecodeForceDecodeFPS = row % 2 == 0;
            a.EncodeOption_DecodeErrorDetectionAgressivity = row % 5;
            a.EncodeOption_DecodeErrorConcealment = row % 3;
            a.EncodeOption_DecodeSkipLoopFilter = row % 6;
            a.EncodeOption_DecodeIDCTFilter = row % 6;
            a.EncodeOption_DecodeFrameFilter = row % 5; // "all" leaves no frame to encode
            a.EncodeOption_DecodeRequestAudioChannels = row;
            a.EncodeOption_DecodeIgnidx = a.EncodeOption_DecodeGenPTS = a.EncodeOption_DecodeDoNotFillVal = row % 2;
            a.EncodeOption_DecodeDisableAVParser = a.EncodeOption_DecodeIgnoreDTS = row % 2 == 0;
            a.EncodeOption_Decodekeepside = a.EncodeOption_Decodesortdts = a.EncodeOption_Decodediscardcorrupt = true;
        },
        [this] { return newItem(QStringLiteral("MP4"), QStringLiteral(".mp4"), QStringLiteral("H264")); },
        [](const std::shared_ptr<batchObject> &item, int) {
            const QString line = item->encode_FFmpegCommandLine.get();
            EXPECT_LT(line.indexOf(QStringLiteral(" -fflags ")), line.indexOf(QStringLiteral(" -i ")));
            EXPECT_EQ(probe(output(item), QStringLiteral("stream=codec_name")), QStringLiteral("h264"));
        });
}

TEST_F(AdvancedRun, ProresRows)
{
    static const char *const profiles[] = {"Proxy", "LT", "Standard", "HQ", "4444"};
    eachRow(
        14,
        [](AdvancedObject &a, int row) {
            a.EncodeOption_ProresEncoder = 1; // prores_ks
            a.EncodeOption_ProresProfile = (row - 1) % 5 + 1;
            a.EncodeOption_ProresQuantizer = (row - 1) % 5 + 1;
            a.EncodeOption_ProresSlice = 1 << ((row - 1) % 4); // the encoder takes powers of two
            a.EncodeOption_ProresBitsMacro = row;
            a.EncodeOption_ProresVendor = QStringLiteral("apl0");
            a.EncodeOption_ProressAlphaBits = (row - 1) % 3 + 1;
        },
        [this] {
            auto item = newItem(QStringLiteral("MOV"), QStringLiteral(".mov"), QStringLiteral("Prores"), QStringLiteral("PCM_S16LE"));
            return item;
        },
        [](const std::shared_ptr<batchObject> &item, int row) {
            EXPECT_EQ(probe(output(item), QStringLiteral("stream=codec_name,profile")),
                      QStringLiteral("prores,") + QLatin1String(profiles[(row - 1) % 5]));
        });
}

TEST_F(AdvancedRun, X264Rows)
{
    static const char *const profiles[] = {"Constrained Baseline", "Main", "High"};
    eachRow(
        10,
        [](AdvancedObject &a, int row) {
            a.EncodeOption_264Profile = row <= 3 ? row : 0;
            a.EncodeOption_264Preset = row;
            a.EncodeOption_264Tune = row % 8;
            static const char *const levels[] = {"Disable", "1.0", "1.3", "2.0", "2.1", "3.0", "3.1", "4.0", "4.1", "5.1"};
            a.EncodeOption_264Level = QLatin1String(levels[row - 1]);
            a.EncodeOption_264WeightedP = row % 4;
            static const char *const partitions[] = {"Default", "partp4x4", "partp8x8", "partp8x8+partp4x4",
                                                     "partp4x4+partp8x8+partb8x8", "parti4x4+partp8x8+partb8x8",
                                                     "partb8x8+partp4x4+partp8x8+parti8x8",
                                                     "parti4x4+parti8x8+partp8x8+partb8x8",
                                                     "parti8x8+partb8x8+partp4x4+partp8x8+parti4x4", "All"};
            a.EncodeOption_264Partitions = QLatin1String(partitions[row - 1]);
            a.EncodeOption_264AQMode = row % 3;
            a.EncodeOption_264AQStrength = row * 30;
            a.EncodeOption_264DeblockAlpha = row;
            a.EncodeOption_264DeblockBeta = 12 - row;
            a.EncodeOption_264PyramidBframes = row % 3;
            a.EncodeOption_264Nalhrd = row % 3;
            a.EncodeOption_MacroblockTree = a.EncodeOption_264ForceBluray = a.EncodeOption_264PsyVisOptimazation = row % 2;
            a.EncodeOption_264IntraRefresh = a.EncodeOption_264SSim = a.EncodeOption_264MixedRefs = row % 2 == 0;
            a.EncodeOption_264AcessUnitDelimiters = a.EncodeOption_264a53cc = row % 2;
            a.EncodeOption_264WeightedBframes = a.EncodeOption_264HighTransform = a.EncodeOption_264FastPskip = row % 2;
            a.EncodeOption_DirectPrediction = row % 4;
            a.EncodeOption_PsyStrength = row * 10;
            a.EncodeOption_PsyTrellis = row / 10.0;
            a.EncodeOption_RCLookAhead = row % 2 ? QStringLiteral("Auto") : QString::number(row * 5);
            a.EncodeOption_264ForceInterlaced = row == 4;
            a.EncodeOption_264ForceNoInterlaced = row == 5;
            a.EncodeOption_264ForceConstantFPS = a.EncodeOption_264nodctdecimate = row % 2;
            a.EncodeOption_264DeadzoneInter = row * 3;
            a.EncodeOption_264DeadzoneIntra = 32 - row * 3;
            a.EncodeOption_Chromaoffset = row - 6;
            a.EncodeOption_ClosedGOP = row % 2;
        },
        [this] {
            auto item = newItem(QStringLiteral("MP4"), QStringLiteral(".mp4"), QStringLiteral("H264"));
            item->EncodeVideoStreamsObjects[0]->CRF = 23;
            return item;
        },
        [](const std::shared_ptr<batchObject> &item, int row) {
            const QStringList v = probe(output(item), QStringLiteral("stream=codec_name,profile,pix_fmt,level")).split(u',');
            ASSERT_EQ(v.size(), 4);
            EXPECT_EQ(v[0], QStringLiteral("h264"));
            if (row <= 3) {
                EXPECT_EQ(v[1], QLatin1String(profiles[row - 1]));
            }
            EXPECT_EQ(v[2], QStringLiteral("yuv420p"));
            static const char *const levels[] = {"", "10", "13", "20", "21", "30", "31", "40", "41", "51"};
            if (row > 1) {
                EXPECT_EQ(v[3], QLatin1String(levels[row - 1]));
            }
        });
}

TEST_F(AdvancedRun, X265Rows)
{
    eachRow(
        5,
        [](AdvancedObject &a, int row) {
            a.EncodeOption_265Profile = row <= 2 ? row : 0; // 8-bit profiles of a yuv420p source
            a.EncodeOption_265Level = row + 5;
            a.EncodeOption_265Preset = row * 2 - 1;
            a.EncodeOption_265Tune = row;
            a.EncodeOption_265WaveFrontParallel = a.EncodeOption_265cutree = a.EncodeOption_265MotionPartitions = row % 2;
            a.EncodeOption_265CUSize = (row + 1) % 4; // x265 crashes with a 16 CTU and 4 TUs
            a.EncodeOption_265MinCUSize = row == 1 ? 0 : 3 + row % 2;
            a.EncodeOption_265intradepth = a.EncodeOption_265interdepth = row % 5;
            a.EncodeOption_265ME = row - 1;
            a.EncodeOption_Qcompress = row / 10.0;
            a.EncodeOption_265AQMode = row % 4;
            a.EncodeOption_265AQStrength = row * 50;
            a.EncodeOption_265SUBME = row + 2;
            a.EncodeOption_265EMRange = row * 20;
            a.EncodeOption_SCThreshold = row * 40;
            a.EncodeOption_265maxmerge = row - 1;
            a.EncodeOption_265AsymmetricMotionPartitions = a.EncodeOption_265earlyskip = a.EncodeOption_265pmode = row % 2 == 0;
            a.EncodeOption_265maxref = row; // within what the levels allow
            a.EncodeOption_265noweightp = a.EncodeOption_265noweightb = a.EncodeOption_265tskip = row % 2;
            a.EncodeOption_265rdpenalty = row % 3;
            a.EncodeOption_265tskipfast = a.EncodeOption_265noconstrainedintra = row % 2 == 0;
            a.EncodeOption_265nostrongintrasmoothing = row % 2;
            a.EncodeOption_BFrames = row;
            a.EncodeOption_ClosedGOP = row % 2;
            a.EncodeOption_RCLookAhead = QStringLiteral("30"); // more than the B-frames
            a.EncodeOption_265bpyramid = a.EncodeOption_265fastintra = row % 2 == 0;
            a.EncodeOption_265bintra = a.EncodeOption_265culossless = a.EncodeOption_265psnr = row % 2;
            a.EncodeOption_265BframePlacement = row % 3;
            a.EncodeOption_265Interlaced = 0;
            a.EncodeOption_265RDO = row - 1;
            a.EncodeOption_265rdrefine = row % 2;
            a.EncodeOption_265NRIntra = row * 100;
            a.EncodeOption_265MaxTUSize = row % 4;
            a.EncodeOption_265NoTemporalMVP = row % 2 == 0;
            a.EncodeOption_265LimitRefs = row % 4;
            a.EncodeOption_265psyrd = row * 80;
            a.EncodeOption_265DeblocktC = row;
            a.EncodeOption_265DeblockBeta = 12 - row;
            a.EncodeOption_265NoSignhide = a.EncodeOption_265NoSao = row % 2;
            a.EncodeOption_265saonondeblock = row % 2 == 0;
            a.EncodeOption_265rdoqlevel = row - 1;
            a.EncodeOption_GOPAutoSet = row % 2;
            a.EncodeOption_AutoGOPMultiplier = row % 3;
            a.EncodeOption_KeyintMin = 5;
            a.EncodeOption_GOPSize = QStringLiteral("50");
        },
        [this] {
            auto item = newItem(QStringLiteral("MP4"), QStringLiteral(".mp4"), QStringLiteral("H265"));
            VideoObject &v = *item->EncodeVideoStreamsObjects[0];
            v.CRF = 28;
            v.resolution = QStringLiteral("128x96"); // the slow presets stay quick
            v.resolutionX = QStringLiteral("128");
            v.resolutionY = QStringLiteral("96");
            return item;
        },
        [](const std::shared_ptr<batchObject> &item, int) {
            EXPECT_EQ(probe(output(item), QStringLiteral("stream=codec_name,pix_fmt")), QStringLiteral("hevc,yuv420p"));
        });
}

TEST_F(AdvancedRun, GenericRowsOnMpeg4)
{
    eachRow(
        15,
        [](AdvancedObject &a, int row) {
            a.EncodeOption_FieldDominance = row % 3;
            a.EncodeOption_DCTalgorithm = row % 5;
            // mpeg4 has no coder choice; its motion rows are the sweep's.
            a.EncodeOption_Trellis = row % 3;
            const qint64 motion[] = {0, 4, 6, 10};
            a.EncodeOption_MotionEstimation = motion[row % 4];
            a.EncodeOption_CMP = row % 12;
            a.EncodeOption_SubCMP = (row + 3) % 12;
            a.EncodeOption_PreCMP = (row + 6) % 12;
            a.EncodeOption_MBcmp = (row + 9) % 12;
            a.EncodeOption_ILDCTcmp = row % 12;
            a.EncodeOption_ColorPrimaries = row % 9;
            a.EncodeOption_ColorTransfert = row;
            a.EncodeOption_ColorSpace = row % 10;
            a.EncodeOption_ColorRange = row % 3;
        },
        [this] { return newItem(QStringLiteral("AVI"), QStringLiteral(".avi"), QStringLiteral("MPEG4"), QStringLiteral("MP3")); },
        [](const std::shared_ptr<batchObject> &item, int) {
            EXPECT_EQ(probe(output(item), QStringLiteral("stream=codec_name")), QStringLiteral("mpeg4"));
        });
}

TEST_F(AdvancedRun, AnimatedGif)
{
    auto item = newItem(QStringLiteral("GIF"), QStringLiteral(".gif"), QStringLiteral("GIF"), QString());
    item->EncodeVideoStreamsObjects[0]->PixelFormat = QStringLiteral("rgb8");
    AdvancedObject &a = *item->EncodeAdvancedObject[0];
    const std::tuple<bool, bool, const char *, const char *> rows[] = {
        {false, false, "Indefinitely", "No delay"}, {true, true, "No loop", "500ms"}, {true, false, "5", "100ms"}};
    for (const auto &[offsetting, transparency, loops, delay] : rows) {
        a.EncodeOption_GIFpictureOffsetting = offsetting;
        a.EncodeOption_GIFtransparencyDetection = transparency;
        a.EncodeOption_GIFLoops = QLatin1String(loops);
        a.EncodeOption_GIFLoopDelay = QLatin1String(delay);
        if (encode(item, QLatin1String(loops)).isNull())
            continue;
        EXPECT_EQ(probe(output(item), QStringLiteral("stream=codec_name")), QStringLiteral("gif"));
    }
}

TEST_F(AdvancedRun, Vp8AndVp9Rows)
{
    for (const char *codec : {"VP8", "VP9"}) {
        eachRow(
            codec[2] == '8' ? 3 : 1,
            [codec](AdvancedObject &a, int row) {
                a.EncodeOption_VP8Profile = codec[2] == '8' ? row : 0;
                a.EncodeOption_VP8Speed = row * 4 - 8;
                a.EncodeOption_VP8Quality = row;
                a.EncodeOption_VP8DeadLine = row;
                a.EncodeOption_VP8Errorresilience2 = row % 2;
                a.EncodeOption_VP8ARNR = row;
                a.EncodeOption_VP8maxintrarate = row * 20;
                a.EncodeOption_VP8autoaltref = row % 2;
                a.EncodeOption_VP8Resilience = a.EncodeOption_VP8UseALTREF = row % 2;
                a.EncodeOption_VP8LagFrames = row * 5;
                a.EncodeOption_VP8arnrmax = row * 2;
                a.EncodeOption_VP8strength = row * 2;
                a.EncodeOption_VP8ALTREFNRMaxFrames = row * 3;
            },
            [this, codec] {
                return newItem(QStringLiteral("WebM"), QStringLiteral(".webm"), QLatin1String(codec), QStringLiteral("OPUS"));
            },
            [codec](const std::shared_ptr<batchObject> &item, int) {
                EXPECT_EQ(probe(output(item), QStringLiteral("stream=codec_name")), QString::fromLatin1(codec).toLower());
            });
    }
}

TEST_F(AdvancedRun, QuantiserAndFlagRows)
{
    eachRow(
        16,
        [](AdvancedObject &a, int row) {
            a.EncodeOption_KeepQuantizerBetween = row / 16.0;
            a.EncodeOption_MotionQuality = row % 12;
            a.EncodeOption_MERange = row * 4;
            a.EncodeOption_PIQFactor = row * 6;
            a.EncodeOption_PIQOffset = row * 6;
            a.EncodeOption_BFrames = row;
            a.EncodeOption_Strategy = row % 4;
            a.EncodeOption_Refs = row;
            a.EncodeOption_4Vector = a.EncodeOption_Globalheader = row % 2;
            a.EncodeOption_PelMotion = row <= 2; // ffmpeg's mpeg4 crashes with quarter-pel and many B-frames
            a.EncodeOption_GlobalMotionCompensation = a.EncodeOption_AlwaysTryMB = a.EncodeOption_NAQ = row % 2 == 0;
            a.EncodeOption_ILDCT = a.EncodeOption_InterlacedMotion = a.EncodeOption_BitExact = row % 2;
            a.EncodeOption_IntraCoding = a.EncodeOption_UnlVector = row % 2 == 0;
            // cbp_rd needs trellis, qp_rd the rate-distortion decision.
            a.EncodeOption_RateCBP = a.EncodeOption_RateQP = row % 2;
            a.EncodeOption_Trellis = 1;
            a.EncodeOption_MBD = 2;
            a.EncodeOption_AllowSpeedTricks = a.EncodeOption_Skipbitstream = row % 2 == 0;
            a.EncodeOption_PlaceGlobalHeaders = a.EncodeOption_OptimalMB = a.EncodeOption_EnforceGOP = row % 2;
            a.EncodeOption_VisMotionVectors = row % 4;
            a.EncodeOption_DataPart = a.EncodeOption_Altscantable = a.EncodeOption_UseMPEGQuantizer = row % 2;
        },
        [this] { return newItem(QStringLiteral("AVI"), QStringLiteral(".avi"), QStringLiteral("MPEG4"), QStringLiteral("MP3")); },
        [](const std::shared_ptr<batchObject> &item, int) {
            EXPECT_EQ(probe(output(item), QStringLiteral("stream=codec_name")), QStringLiteral("mpeg4"));
        });

    // The MPEG-2 switches. (A closed GOP needs scene cuts off in these
    // encoders; the x264 rows run it.)
    auto item = newItem(QStringLiteral("MPEG"), QStringLiteral(".mpg"), QStringLiteral("MPEG2VIDEO"), QStringLiteral("MP2"));
    AdvancedObject &a = *item->EncodeAdvancedObject[0];
    a.EncodeOption_Scanoffset = a.EncodeOption_IntraVLC = a.EncodeOption_Loop = true;
    a.EncodeOption_IntraDCprecision = 9;
    a.EncodeOption_BFrames = 4;
    if (!encode(item, QStringLiteral("mpeg2")).isNull()) {
        EXPECT_EQ(probe(output(item), QStringLiteral("stream=codec_name")), QStringLiteral("mpeg2video"));
    }
}

TEST_F(AdvancedRun, ScalerGopAndQuantiserRows)
{
    eachRow(
        14,
        [](AdvancedObject &a, int row) {
            a.EncodeOption_Scaler = row;
            a.EncodeOption_ScalerDither = row % 3;
            a.EncodeOption_PredictionMethode = row % 4;
            a.EncodeOption_MBD = row % 3;
            a.EncodeOption_LightMotionBlur = true;
            a.EncodeOption_SCThreshold = row * 30;
            a.EncodeOption_GOPAutoSet = row % 2;
            a.EncodeOption_AutoGOPMultiplier = row % 3;
            a.EncodeOption_KeyintMin = row;
            a.EncodeOption_GOPSize = row % 4 ? QString::number(row * 10) : QStringLiteral("Auto");
            a.EncodeOption_Qmin = row;
            a.EncodeOption_Qmax = 31;
            a.EncodeOption_QDiff = row;
            a.EncodeOption_Qcompress = row / 14.0;
            a.EncodeOption_QBlur = row / 14.0;
            a.EncodeOption_QConstant = row % 3 ? 0 : row;
        },
        [this] {
            auto item = newItem(QStringLiteral("MP4"), QStringLiteral(".mp4"), QStringLiteral("H264"));
            VideoObject &v = *item->EncodeVideoStreamsObjects[0];
            v.CRF = 23; // the quantiser curve options come with a rate factor
            v.resolution = QStringLiteral("160x120");
            v.resolutionX = QStringLiteral("160");
            v.resolutionY = QStringLiteral("120");
            return item;
        },
        [](const std::shared_ptr<batchObject> &item, int) {
            EXPECT_EQ(probe(output(item), QStringLiteral("stream=codec_name,width")), QStringLiteral("h264,160"));
        });
}

TEST_F(AdvancedRun, TransportStreamRows)
{
    eachRow(
        2,
        [](AdvancedObject &a, int row) {
            a.EncodeOption_MpegTSm2tsMode = row == 2;
            a.EncodeOption_MpegTSReemitPATPMT = row == 1;
            a.EncodeOption_MpegTSLATM = true;
            a.EncodeOption_MpegTSDontoffset = row == 2;
            // Decimal, as the fields show them: 7936 is the PMT field's top.
            a.EncodeOption_MpegTSPMTStart = row == 1 ? QStringLiteral("1000") : QStringLiteral("7936");
            a.EncodeOption_MpegTSStart_pid = row == 1 ? QStringLiteral("0100") : QStringLiteral("3840");
            a.EncodeOption_MpegTSPayloadSize = QStringLiteral("2930");
            a.EncodeOption_MpegTSResendHeaders = row == 2 ? QStringLiteral("10") : QStringLiteral("-");
            a.EncodeOption_MpegTSMuxrate = QStringLiteral("10080");
            a.EncodeOption_MPEG2SeqDispExt = row;
            a.EncodeOption_CopyTimestamp = a.EncodeOption_StartAtZero = row == 1;
            a.EncodeOption_CopyTimeBase = row;
            a.EncodeOption_Copynonkeyframes = a.EncodeOption_Avoidnegativetimestamps = true;
        },
        [this] { return newItem(QStringLiteral("MPEG TS"), QStringLiteral(".ts"), QStringLiteral("MPEG2VIDEO"), QStringLiteral("MP2")); },
        [](const std::shared_ptr<batchObject> &item, int) {
            EXPECT_EQ(probe(output(item), QStringLiteral("stream=codec_name")), QStringLiteral("mpeg2video"));
            QString format;
            TestMedia::run(TestMedia::ffprobe(),
                           {"-v", "error", "-show_entries", "format=format_name", "-of", "csv=p=0", output(item)}, &format);
            EXPECT_EQ(format.trimmed(), QStringLiteral("mpegts"));
        });
}

TEST_F(AdvancedRun, TimecodeFFV1SlicesAndThreads)
{
    eachRow(
        3,
        [this](AdvancedObject &a, int row) {
            a.EncodeOption_FFVCoder = row - 1;
            a.EncodeOption_FFVContext = row % 2;
            a.EncodeOption_FFVVersion = row == 1 ? 0 : 1;
            a.EncodeOption_ThreadType = row - 1;
            // FFV1 version 3 takes 4, 6, 9, 12, 16, 24 or 30 slices.
            a.EncodeOption_ThreadSlides = row == 1 ? QStringLiteral("Disable") : QStringLiteral("%1 slices").arg(row == 2 ? 4 : 16);
            PrefCoreSelecting = row - 1;
        },
        [this] { return newItem(QStringLiteral("MKV"), QStringLiteral(".mkv"), QStringLiteral("FFV1"), QStringLiteral("FLAC")); },
        [](const std::shared_ptr<batchObject> &item, int) {
            EXPECT_EQ(probe(output(item), QStringLiteral("stream=codec_name")), QStringLiteral("ffv1"));
        });

    // Timecodes: the general one in MOV with its track time scale, the GOP one in MPEG-2.
    auto item = newItem(QStringLiteral("MOV"), QStringLiteral(".mov"), QStringLiteral("H264"));
    AdvancedObject &a = *item->EncodeAdvancedObject[0];
    a.EncodeOption_WriteTimeCode = true;
    a.EncodeOption_TimeCodeStart = QStringLiteral("01:00:00:00");
    a.EncodeOption_VideoTrackTimescale = QStringLiteral("90000");
    if (!encode(item, QStringLiteral("timecode")).isNull()) {
        EXPECT_EQ(probe(output(item), QStringLiteral("stream=time_base")), QStringLiteral("1/90000"));
    }
    item = newItem(QStringLiteral("MPEG"), QStringLiteral(".mpg"), QStringLiteral("MPEG2VIDEO"), QStringLiteral("MP2"));
    item->EncodeAdvancedObject[0]->EncodeOption_WriteTimeCode = true;
    item->EncodeAdvancedObject[0]->EncodeOption_WriteGOPTimeCode = true;
    item->EncodeAdvancedObject[0]->EncodeOption_TimeCodeStart = QStringLiteral("09:57:00:00");
    encode(item, QStringLiteral("GOP timecode"));
}

TEST_F(AdvancedRun, SegmentsAndTheirLists)
{
    static const char *const lists[] = {"listfile.list", "listfile.csv", "listfile.ffconcat", "listfile.m3u8"};
    for (int row = 0; row < 4; ++row) {
        auto item = newItem(QStringLiteral("MP4"), QStringLiteral(".mp4"), QStringLiteral("H264"));
        item->destinationPath = makeFileRef(path(QStringLiteral("seg %1").arg(row)));
        QDir().mkpath(item->destinationPath->nativePath());
        AdvancedObject &a = *item->EncodeAdvancedObject[0];
        a.EncodeOption_SegmentsUse = true;
        a.EncodeOption_GOPSize = QStringLiteral("5"); // segments start on keyframes
        a.EncodeOption_SegmentTime = QStringLiteral("0.4");
        a.EncodeOption_SegmentTimes = row == 1 ? QStringLiteral("0.3,0.6") : QString();
        a.EncodeOption_SegmentResetTS = a.EncodeOption_SegmentBreakNonKeyframes = row % 2;
        a.EncodeOption_SegmentGenerateListFile = true;
        a.EncodeOption_SegmentListFileFormat = row;
        a.EncodeOption_SegmentCache = a.EncodeOption_SegmentLive = row == 3;
        if (encode(item, QStringLiteral("segments %1").arg(row)).isNull())
            continue;
        const QDir folder(item->destinationPath->nativePath());
        EXPECT_TRUE(folder.exists(QLatin1String(lists[row]))) << folder.entryList().join(u' ').toStdString();
        EXPECT_GE(folder.entryList({QStringLiteral("*.mp4")}).size(), 2) << folder.entryList().join(u' ').toStdString();
    }
}

} // namespace
