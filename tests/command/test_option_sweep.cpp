#include "test_built_run.h"

// Every row (or both ends) of the advanced controls that write an encoder,
// muxer or filter option, for each encoder the row is gated on, through the
// real builder and ffmpeg: a cell either makes a file ffprobe reads or is
// refused at build time with a message. One test per control and encoder.
namespace {

struct Control
{
    const char *name;
    qint64 AdvancedObject::*field;
    std::vector<qint64> values; // every row, or a slider's ends
};

std::vector<qint64> rows(qint64 count)
{
    std::vector<qint64> out;
    for (qint64 r = 0; r < count; ++r)
        out.push_back(r);
    return out;
}

const Control kControls[] = {
    {"Coder", &AdvancedObject::EncodeOption_CoderType, rows(7)},
    {"MotionEstimation", &AdvancedObject::EncodeOption_MotionEstimation, rows(11)},
    {"Trellis", &AdvancedObject::EncodeOption_Trellis, rows(3)},
    {"FieldDominance", &AdvancedObject::EncodeOption_FieldDominance, rows(3)},
    {"DCT", &AdvancedObject::EncodeOption_DCTalgorithm, rows(5)},
    {"CMP", &AdvancedObject::EncodeOption_CMP, rows(12)},
    {"SubCMP", &AdvancedObject::EncodeOption_SubCMP, rows(12)},
    {"PreCMP", &AdvancedObject::EncodeOption_PreCMP, rows(12)},
    {"MBcmp", &AdvancedObject::EncodeOption_MBcmp, rows(12)},
    {"ColorPrimaries", &AdvancedObject::EncodeOption_ColorPrimaries, rows(9)},
    {"ColorTransfer", &AdvancedObject::EncodeOption_ColorTransfert, rows(16)},
    {"ColorSpace", &AdvancedObject::EncodeOption_ColorSpace, rows(10)},
    {"ColorRange", &AdvancedObject::EncodeOption_ColorRange, rows(3)},
    {"VisualizeMotionVectors", &AdvancedObject::EncodeOption_VisMotionVectors, rows(4)},
    {"Prediction", &AdvancedObject::EncodeOption_PredictionMethode, rows(4)},
    {"MacroblockDecision", &AdvancedObject::EncodeOption_MBD, rows(3)},
    {"Scaler", &AdvancedObject::EncodeOption_Scaler, rows(15)},
    {"ScalerDither", &AdvancedObject::EncodeOption_ScalerDither, rows(3)},
    {"BFrameStrategy", &AdvancedObject::EncodeOption_Strategy, rows(4)},
    {"References", &AdvancedObject::EncodeOption_Refs, {0, 1, 16}},
    {"MotionRange", &AdvancedObject::EncodeOption_MERange, {0, 1, 64}},
    {"X264Profile", &AdvancedObject::EncodeOption_264Profile, rows(7)},
    {"X264Tune", &AdvancedObject::EncodeOption_264Tune, rows(8)},
    {"X264WeightedP", &AdvancedObject::EncodeOption_264WeightedP, rows(4)},
    {"X264AQMode", &AdvancedObject::EncodeOption_264AQMode, rows(3)},
    {"X264Pyramid", &AdvancedObject::EncodeOption_264PyramidBframes, rows(3)},
    {"DirectPrediction", &AdvancedObject::EncodeOption_DirectPrediction, rows(4)},
};

struct Encoder
{
    const char *name, *container, *extension, *codec, *audio;
};

const Encoder kEncoders[] = {
    {"libx264", "MP4", ".mp4", "H264", "AAC"},
    {"mpeg4", "AVI", ".avi", "MPEG4", "MP3"},
    {"mpeg2video", "MPEG", ".mpg", "MPEG2VIDEO", "MP2"},
    {"msmpeg4", "AVI", ".avi", "MSMPEG4", "MP3"},
    {"libvpx", "WEBM", ".webm", "VP8", "OGG"},
};

struct Cell
{
    int control, encoder;
};

std::vector<Cell> cells()
{
    std::vector<Cell> out;
    for (int c = 0; c < int(std::size(kControls)); ++c)
        for (int e = 0; e < int(std::size(kEncoders)); ++e)
            out.push_back({c, e});
    return out;
}

class OptionSweep : public BuiltRun, public ::testing::WithParamInterface<Cell>
{
protected:
    void SetUp() override
    {
        BuiltRun::SetUp();
        // The encoder choices follow the capability check of this ffmpeg.
        Properties::FFmpegPath = makeFileRef(TestMedia::ffmpeg());
        // A shorter clip of the same shape: the cells only need a few frames.
        ASSERT_TRUE(TestMedia::makeClip(clip, 0.3));
    }

    // Builds and runs item 0: refused with a message, or a file ffprobe reads.
    void TearDown() override
    {
        Properties::FFmpegPath = FileRef();
        BuiltRun::TearDown();
    }

    void buildOrRefuse(const std::shared_ptr<batchObject> &item, const std::string &what)
    {
        QString why;
        if (!createCommandLine(0, QString(), &why)) {
            EXPECT_FALSE(why.isEmpty()) << what;
            EXPECT_FALSE(QFileInfo::exists(item->outputFile ? output(item) : QString())) << what;
            return;
        }
        // A row its encoder ignores builds the line an earlier row built: run once.
        const QString line = shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine;
        QString key = line;
        key.replace(item->sourcePath->shellPath(), QStringLiteral("<in>"))
            .replace(item->outputFile->shellPath(), QStringLiteral("<out>"));
        if (m_ran.contains(key))
            return;
        m_ran.insert(key);
        Shell shell;
        ASSERT_TRUE(shell.Execute(line, 120000)) << what << "\n" << line.toStdString() << "\n"
                                                 << shell.Result().right(1500).toStdString();
        EXPECT_FALSE(probe(output(item), QStringLiteral("stream=codec_name")).isEmpty()) << what;
    }

private:
    QSet<QString> m_ran;
};

TEST_P(OptionSweep, EveryRowMakesAFileOrIsRefused)
{
    const Control &control = kControls[GetParam().control];
    const Encoder &encoder = kEncoders[GetParam().encoder];
    for (const qint64 value : control.values) {
        const auto item = newItem(QLatin1String(encoder.container), QLatin1String(encoder.extension),
                                  QLatin1String(encoder.codec), QLatin1String(encoder.audio));
        (*item->EncodeAdvancedObject[0]).*control.field = value;
        buildOrRefuse(item, std::string(control.name) + " " + std::to_string(value) + " on " + encoder.name);
    }
}

std::string cellName(const ::testing::TestParamInfo<Cell> &info)
{
    return std::string(kControls[info.param.control].name) + "_" + kEncoders[info.param.encoder].name;
}

INSTANTIATE_TEST_SUITE_P(Advanced, OptionSweep, ::testing::ValuesIn(cells()), cellName);

// The transport-stream PID fields at their ends: decimal as shown, and a
// number the muxer does not take is refused naming the field.
TEST_F(BuiltRun, TransportStreamPidEnds)
{
    ASSERT_TRUE(TestMedia::makeClip(clip, 0.3));
    const struct { const char *pmt, *start; const char *refused; } cases[] = {
        {"32", "256", nullptr},
        {"7936", "3840", nullptr},
        {"300", "300", "both hold 300"},
        {"8186", "8000", nullptr},
        {"16", "-", "TS PMT start PID"},
        {"-", "9000", "TS start PID"},
    };
    for (const auto &c : cases) {
        const auto item = newItem(QStringLiteral("MPEG TS"), QStringLiteral(".ts"), QStringLiteral("MPEG2VIDEO"),
                                  QStringLiteral("MP2"));
        item->EncodeAdvancedObject[0]->EncodeOption_MpegTSPMTStart = QLatin1String(c.pmt);
        item->EncodeAdvancedObject[0]->EncodeOption_MpegTSStart_pid = QLatin1String(c.start);
        QString why;
        const bool built = createCommandLine(0, QString(), &why);
        if (c.refused) {
            EXPECT_FALSE(built) << c.pmt;
            EXPECT_TRUE(why.contains(QLatin1String(c.refused))) << why.toStdString();
            continue;
        }
        ASSERT_TRUE(built) << why.toStdString();
        Shell shell;
        ASSERT_TRUE(shell.Execute(shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine, 120000))
            << c.pmt << " " << shell.Result().right(800).toStdString();
        QString pids;
        TestMedia::run(TestMedia::ffprobe(), {"-v", "error", "-show_entries", "program=pmt_pid", "-of", "csv=p=0",
                                              output(item)},
                       &pids);
        EXPECT_EQ(pids.trimmed().section(u',', 0, 0).toInt(), QByteArray(c.pmt).toInt()) << pids.toStdString();
    }
}

} // namespace
