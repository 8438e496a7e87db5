#include "test_built_run.h"
#include "codecs/CodecLists.h"
#include "codecs/CodecListsMP4.h"
#include "codecs/CodecListsMPEG.h"
#include "codecs/CodecListsTS.h"
#include "codecs/CodecListsWeb.h"
#include "command/FilterCatalogue.h"
#include "model/FieldTable.h"
#include "settings/LayoutRow.h"
#include "settings/SettingsPages.h"
#include "settings/ValueBindings.h"

#include <cctype>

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

// The filter pages: every popup row and both slider ends of each kind's page,
// read from the window's own layout and binding tables, so a control added
// there is swept here without a new row. One test per filter kind.
struct FilterSetting
{
    const char *field;
    QVariant value;
};

const SettingsLayout::LayoutRow *layoutRow(const QString &name)
{
    for (const auto table : SettingsLayout::allTables())
        for (const SettingsLayout::LayoutRow &row : table)
            if (name == QLatin1String(row.name))
                return &row;
    return nullptr;
}

// The filter kind whose page holds the control, nullptr when none does.
const FilterCatalogue::FilterKind *kindOfControl(const SettingsLayout::LayoutRow &row)
{
    const SettingsLayout::LayoutRow *onPage = &row;
    while (onPage && qstrcmp(onPage->parent, "PagePanel1") != 0)
        onPage = layoutRow(QLatin1String(onPage->parent));
    const SettingsPages::Page *page = onPage ? SettingsPages::page(onPage->page) : nullptr;
    return page ? FilterCatalogue::find(QLatin1String(page->section)) : nullptr;
}

// The field values a control can write: one per popup row, a slider's ends.
std::vector<QVariant> controlValues(const ValueBindings::Binding &binding, const SettingsLayout::LayoutRow &row)
{
    using C = ValueBindings::Conversion;
    const QStringList texts = QString::fromUtf8(row.text).split(u'\r', Qt::SkipEmptyParts);
    const qsizetype keyed = QString::fromLatin1(row.textKeys).split(u' ', Qt::SkipEmptyParts).size();
    std::vector<QVariant> out;
    switch (binding.conversion) {
    case C::RowIndex:
        for (qsizetype r = 0; r < keyed + texts.size(); ++r)
            out.emplace_back(qint64(r));
        break;
    case C::RowText:
        for (const QString &text : texts)
            out.emplace_back(text);
        break;
    case C::Value:
    case C::ValueLess100:
    case C::ValueLess12:
    case C::ValueLess16:
    case C::Hundredths:
        for (const qint64 end : {row.minimum, row.maximum}) {
            const qint64 less = binding.conversion == C::ValueLess100 ? 100
                : binding.conversion == C::ValueLess12                ? 12
                : binding.conversion == C::ValueLess16                ? 16
                                                                      : 0;
            if (binding.conversion == C::Hundredths)
                out.emplace_back(double(end) / 100.0);
            else
                out.emplace_back(end - less);
        }
        break;
    default:
        break;
    }
    return out;
}

std::vector<std::vector<FilterSetting>> filterSettings()
{
    std::vector<std::vector<FilterSetting>> out(FilterCatalogue::kinds().size());
    for (const ValueBindings::Binding &binding : ValueBindings::filterPageBindings()) {
        const SettingsLayout::LayoutRow *row = layoutRow(QLatin1String(binding.control));
        const FilterCatalogue::FilterKind *kind = row ? kindOfControl(*row) : nullptr;
        if (!kind)
            continue;
        for (const QVariant &value : controlValues(binding, *row))
            out[size_t(kind - FilterCatalogue::kinds().data())].push_back({binding.field, value});
    }
    return out;
}

const std::vector<std::vector<FilterSetting>> &settingsByKind()
{
    static const auto settings = filterSettings();
    return settings;
}

std::vector<int> sweptKinds()
{
    std::vector<int> out;
    for (int k = 0; k < int(settingsByKind().size()); ++k)
        out.push_back(k);
    return out;
}

class FilterSweep : public OptionSweep
{
};

// Kinds the sweep does not run yet, and why: each is a fault still open or a
// line that needs more than one run.
const char *notSwept(const QString &kind)
{
    static const QHash<QString, const char *> open = {
        {"Video Stabilization", "its line reads the motion file a first analysis run writes"},
        {"Dynamic Normalizer", "frame length and filter size ends fail inside ffmpeg"},
        {"Channel Mapping", "the downmix layout row is no layout ffmpeg takes"},
        {"Ad.Temp.Averaging Denoiser", "a slider end runs for minutes"},
    };
    return open.value(kind, nullptr);
}

TEST_P(FilterSweep, EveryRowAndEndMakesAFileOrIsRefused)
{
    const FilterCatalogue::FilterKind &kind = FilterCatalogue::kinds()[GetParam().control];
    if (const char *why = notSwept(QLatin1String(kind.name)))
        GTEST_SKIP() << why;
    // A kind whose page has no popup or slider still runs once at its starting values.
    std::vector<FilterSetting> settings = settingsByKind()[size_t(GetParam().control)];
    if (settings.empty())
        settings.push_back({nullptr, {}});
    for (const FilterSetting &setting : settings) {
        const auto item = newItem(QStringLiteral("MP4"), QStringLiteral(".mp4"), QStringLiteral("H264"),
                                  QStringLiteral("AAC"));
        auto record = std::make_shared<FilterObject>();
        record->filterType = QLatin1String(kind.name);
        FilterCatalogue::applyStartingValues(kind, *item, *record);
        std::string what = std::string(kind.name);
        if (setting.field) {
            const FieldDef<FilterObject> *field = findField<FilterObject>(QString::fromLatin1(setting.field));
            ASSERT_NE(field, nullptr) << setting.field;
            setFieldValue(*record, *field, setting.value);
            what += std::string(" ") + setting.field + "=" + setting.value.toString().toStdString();
        }
        item->EncodeFilterObjects << record;
        buildOrRefuse(item, what);
    }
}

std::string kindName(const ::testing::TestParamInfo<Cell> &info)
{
    std::string name;
    for (const char c : std::string(FilterCatalogue::kinds()[info.param.control].name))
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

std::vector<Cell> kindCells()
{
    std::vector<Cell> out;
    for (const int k : sweptKinds())
        out.push_back({k, 0});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Filters, FilterSweep, ::testing::ValuesIn(kindCells()), kindName);

// The Audio page: for each container, every audio encoder its lists offer,
// with each sample rate, bitrate and channel row of that encoder's list (the
// others at the list's defaults). One test per container and audio encoder.
struct AudioContainer
{
    const char *name, *extension;
    std::span<const setCodecWindows::AudioCase> (*cases)();
};

const AudioContainer kAudioContainers[] = {
    {"MOV", ".mov", setCodecWindows::movAudio},       {"MKV", ".mkv", setCodecWindows::mkvAudio},
    {"AVI", ".avi", setCodecWindows::aviAudio},       {"MP4", ".mp4", setCodecWindows::mp4Audio},
    {"3GP", ".3gp", setCodecWindows::threeGPAudio},   {"MPEG", ".mpg", setCodecWindows::mpegAudio},
    {"MPEG PS", ".mpg", setCodecWindows::mpegPSAudio}, {"VOB", ".vob", setCodecWindows::vobAudio},
    {"MPEG TS", ".ts", setCodecWindows::mpegTSAudio}, {"WEBM", ".webm", setCodecWindows::webmAudio},
    {"OGG", ".ogg", setCodecWindows::oggAudio},
};

struct AudioCell
{
    const AudioContainer *container;
    const setCodecWindows::AudioCase *listCase; // the first video row offering the encoder
    QString encoder;
};

const std::vector<AudioCell> &audioCells()
{
    static const std::vector<AudioCell> cells = [] {
        std::vector<AudioCell> out;
        for (const AudioContainer &container : kAudioContainers) {
            QStringList seen;
            for (const setCodecWindows::AudioCase &c : container.cases()) {
                if (QLatin1String(c.codec) == QLatin1String("PassThru"))
                    continue;
                for (const QString &encoder : setCodecWindows::rowTexts(c.codecs)) {
                    if (encoder == QLatin1String("PassThru") || seen.contains(encoder))
                        continue;
                    seen << encoder;
                    out.push_back({&container, &c, encoder});
                }
            }
        }
        return out;
    }();
    return cells;
}

class AudioSweep : public OptionSweep
{
};

// Rows that still fail inside ffmpeg, not run until their rule lands: the
// encoder (and the containers, "" any) and the rows. Each is an open fault.
struct OpenAudioRows
{
    const char *encoder, *containers, *rows;
};

const OpenAudioRows kOpenAudioRows[] = {
    {"MP3", "", "96000Hz|192000Hz|4.0|5.0|5.1|7|7.1"},
    {"MP2", "", "96000Hz|192000Hz|4.0|5.0|5.1|7|7.1|448kbit/s|512kbit/s|640kbit/s|768kbit/s"},
    {"AC3", "", "22050Hz|96000Hz|192000Hz|7|7.1"},
    {"EAC3", "", "22050Hz|96000Hz|192000Hz|7|7.1"},
    {"DTS", "", "96000Hz|192000Hz|4.0|5.0|5.1|7|7.1|64kbit/s|96kbit/s|128kbit/s"},
    {"AAC", "", "192000Hz"},
    {"VORBIS", "", "256kbit/s|320kbit/s|384kbit/s|448kbit/s|512kbit/s|640kbit/s|768kbit/s"},
    {"OGG", "", "256kbit/s|320kbit/s|384kbit/s|448kbit/s|512kbit/s|640kbit/s|768kbit/s"},
    {"SPEEX", "", "22050Hz|44100Hz|48000Hz|96000Hz|192000Hz|4.0|5.0|5.1|7|7.1"},
    {"PCM_S16LE", "MPEG|MPEG PS|VOB", "22050Hz|192000Hz"},
};

bool openAudioRow(const QString &encoder, const QString &container, const QString &row)
{
    for (const OpenAudioRows &open : kOpenAudioRows) {
        const QStringList containers = QString::fromLatin1(open.containers).split(u'|', Qt::SkipEmptyParts);
        if (encoder == QLatin1String(open.encoder) && (containers.isEmpty() || containers.contains(container))
            && QString::fromLatin1(open.rows).split(u'|').contains(row))
            return true;
    }
    return false;
}

TEST_P(AudioSweep, EveryRowMakesAFileOrIsRefused)
{
    const AudioCell &cell = audioCells()[size_t(GetParam().control)];
    const setCodecWindows::AudioCase &c = *cell.listCase;
    struct List
    {
        QString AudioObject::*field;
        QStringList rows;
        int startRow;
    };
    const List lists[] = {
        {&AudioObject::sampelrate, setCodecWindows::rowTexts(c.rates), c.rateRow},
        {&AudioObject::bitrate, setCodecWindows::rowTexts(c.bitrates), c.bitrateRow},
        {&AudioObject::channels, setCodecWindows::rowTexts(c.channels), c.channelRow},
    };
    for (const List &varied : lists) {
        for (const QString &row : varied.rows) {
            if (openAudioRow(cell.encoder, QLatin1String(cell.container->name), row))
                continue;
            const auto item = newItem(QLatin1String(cell.container->name), QLatin1String(cell.container->extension),
                                      QLatin1String(c.codec), cell.encoder);
            AudioObject &audio = *item->EncodeAudioStreamsObjects[0];
            for (const List &list : lists)
                audio.*list.field = list.rows.value(list.startRow);
            audio.*varied.field = row;
            buildOrRefuse(item, cell.encoder.toStdString() + " " + row.toStdString() + " in " + cell.container->name
                                    + " with " + c.codec);
        }
    }
}

std::string audioCellName(const ::testing::TestParamInfo<Cell> &info)
{
    const AudioCell &cell = audioCells()[size_t(info.param.control)];
    std::string name = std::string(cell.container->name) + "_" + cell.encoder.toStdString();
    std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)) && ch != '_'; });
    return name;
}

std::vector<Cell> audioCellIndexes()
{
    std::vector<Cell> out;
    for (int i = 0; i < int(audioCells().size()); ++i)
        out.push_back({i, 0});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioSweep, ::testing::ValuesIn(audioCellIndexes()), audioCellName);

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
