#include "preset_fixture.h"

#include "model/AdvancedDefaults.h"
#include "presets/PresetTables.h"
#include "text/Translations.h"

#include <QFile>

// The advanced and filters sections, and the group of fields neither carries.

namespace {

QString fixture(const char *name)
{
    QFile f(QStringLiteral(MORVANE_FIXTURES "/presets/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("missing fixture");
}

// Every field away from its new-record value, different per field and per
// record: texts with blanks and non-ASCII, negatives, fractions, paths with
// blanks and quotes.
template <class R>
void setEveryField(R &record, int seed)
{
    int n = 0;
    for (const auto &f : R::fields()) {
        ++n;
        std::visit(
            [&](auto ptr) {
                auto &v = record.*ptr;
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, QString>)
                    v = QStringLiteral("Wert %1 mit Blanks é 'q' \"%2\"").arg(n).arg(seed);
                else if constexpr (std::is_same_v<T, bool>)
                    v = true;
                else if constexpr (std::is_same_v<T, double>)
                    v = -(n + seed) - 0.375;
                else if constexpr (std::is_same_v<T, FileRef>)
                    v = makeFileRef(QStringLiteral("/tmp/a folder/it's \"%1\" ü %2.png").arg(seed).arg(n));
                else if (f.kind == FieldKind::Color)
                    v = 0x10203 * (n % 80) + seed;
                else
                    v = -(n * 1000 + seed);
            },
            f.member);
    }
}

template <class R>
void expectSameFields(const R &got, const R &want, const char *what)
{
    for (const auto &f : R::fields())
        EXPECT_EQ(fieldValue(got, f).toString(), fieldValue(want, f).toString()) << what << "." << f.name;
}

} // namespace

TEST_F(PresetTest, AdvancedSectionOfANewRecord)
{
    addItem();
    EXPECT_EQ(Functions::UserPresets_Save_AdvancedOptions(0), fixture("advanced_new_record.txt"));
    EXPECT_EQ(Functions::UserPresets_Save_AdvancedOptions(1), QString());
    EXPECT_EQ(Functions::UserPresets_Save_AdvancedOptions(-1), QString());
}

TEST_F(PresetTest, FilterBlocksOfNewFilters)
{
    auto item = addItem();
    EXPECT_EQ(Functions::UserPresets_Save_FilterOptions(0), "<key>FilterStreamsCount 0</key><false/>\r");
    for (int i = 0; i < 11; ++i)
        item->EncodeFilterObjects.append(std::make_shared<FilterObject>());
    item->EncodeFilterObjects[10]->CurvesASVFile = makeFileRef(QStringLiteral("/curves/My Curves.asv"));
    const QString section = Functions::UserPresets_Save_FilterOptions(0);
    const QString block0 = fixture("filter_new_0.txt");
    const QString block10 = fixture("filter_new_10_curves.txt");
    EXPECT_TRUE(section.startsWith("<key>FilterStreamsCount 11</key><false/>\r" + block0));
    EXPECT_TRUE(section.endsWith(block10));
    EXPECT_EQ(section.count(u'\r'), 1 + 11 * 229 + 1);
}

// Saved to a real file and loaded into another item: every field of both
// records comes back.
TEST_F(PresetTest, AdvancedAndFiltersRoundTripThroughAFile)
{
    for (const int filters : {0, 1, 3, 12}) {
        SCOPED_TRACE(filters);
        Properties::batchList.clear();
        auto source = addItem();
        setEveryField(*source->EncodeAdvancedObject[0], filters);
        for (int i = 0; i < filters; ++i) {
            auto f = std::make_shared<FilterObject>();
            setEveryField(*f, i);
            f->CurvesASVFile = makeFileRef(QStringLiteral("/curves/set %1/it's \"x\".asv").arg(i));
            f->CurvesASVFileDisplay = f->CurvesASVFile->nativePath(); // what a read gives it
            source->EncodeFilterObjects.append(f);
        }
        ASSERT_TRUE(Functions::UserPresets_Save("Round trip", 0));

        auto target = addItem();
        target->EncodeFilterObjects.append(std::make_shared<FilterObject>());
        ASSERT_TRUE(Functions::UserPresets_Load("Round trip", 0));
        expectSameFields(*target->EncodeAdvancedObject[0], *source->EncodeAdvancedObject[0], "advanced");
        ASSERT_EQ(target->EncodeFilterObjects.size(), filters);
        for (int i = 0; i < filters; ++i)
            expectSameFields(*target->EncodeFilterObjects[i], *source->EncodeFilterObjects[i], "filter");
    }
}

// Without the group after the filters section a preset reads as the sections
// say: the group's advanced fields keep their values, filter ones start new.
TEST_F(PresetTest, PresetWithoutTheGroupKeepsWhatItDoesNotCarry)
{
    auto item = addItem();
    auto &adv = *item->EncodeAdvancedObject[0];
    adv.EncodeOption_DecodeSeekToAny = true;
    adv.EncodeOption_SegmentTimes = "1,2";
    adv.EncodeOption_265MinCUSize = 2;
    ASSERT_TRUE(Functions::UserPresets_Load_AdvancedOptions(
        presetText("<key>AdvancedQmin 4</key><false/>\n<key>AdvancedDecodeSeekToAny 0</key><false/>\n")));
    EXPECT_FALSE(adv.EncodeOption_DecodeSeekToAny); // present in the group: read
    EXPECT_EQ(adv.EncodeOption_SegmentTimes, "1,2");
    EXPECT_EQ(adv.EncodeOption_265MinCUSize, 2);
    EXPECT_EQ(adv.EncodeOption_Qmin, 4);
    EXPECT_EQ(adv.EncodeOption_Qmax, 0); // absent plain keys store 0
}

struct AdvancedCase
{
    const char *body;
    const char *field;
    QVariant before;
    QVariant after;
};

TEST_F(PresetTest, AdvancedKeyRules)
{
    const QString def = Translations::Option_Default();
    const AdvancedCase cases[] = {
        // GOP multiplier: kept when absent, an empty value is 0
        {"", "EncodeOption_AutoGOPMultiplier", 5, 5},
        {"<key>GOPAutoMultiplier </key><false/>", "EncodeOption_AutoGOPMultiplier", 5, 0},
        {"<key>gopautomultiplier 3</key><false/>", "EncodeOption_AutoGOPMultiplier", 5, 3},
        // GOP size: cut at "<", empty is "Auto", kept when absent
        {"", "EncodeOption_GOPSize", "12", "12"},
        {"<key>GOPSize </key><false/>", "EncodeOption_GOPSize", "12", "Auto"},
        {"<key>GOPSize  </key><false/>", "EncodeOption_GOPSize", "12", " "},
        {"<key>GOPSize 25<b></key><false/>", "EncodeOption_GOPSize", "12", "25"},
        // first timecode: empty by the type read just before it
        {"", "EncodeOption_TimeCodeStart", "01:00:00:00", "01:00:00:00"},
        {"<key>TimeCodeStart </key><false/>", "EncodeOption_TimeCodeStart", "x", "09:57:00:00"},
        {"<key>TimecodeType 1</key><false/>\n<key>TimeCodeStart </key><false/>", "EncodeOption_TimeCodeStart", "x",
         "09:57:00;00"},
        {"<key>TimecodeType -3</key><false/>\n<key>TimeCodeStart 10:00:00:00</key><false/>",
         "EncodeOption_TimeCodeStart", "x", "10:00:00:00"},
        // partitions: absent is the default text, empty stays empty
        {"", "EncodeOption_264Partitions", "p8x8", def},
        {"<key>Videox264Partitions </key><false/>", "EncodeOption_264Partitions", "p8x8", ""},
        {"<key>Videox264Partitions partp8x8+partp4x4<x</key><false/>", "EncodeOption_264Partitions", "",
         "partp8x8+partp4x4"},
        // plain keys: absent stores 0 also where a new record starts elsewhere
        {"", "EncodeOption_265RDO", 3, 0},
        {"<key>AdvancedQmin 12.9</key><false/>", "EncodeOption_Qmin", 0, 12},
        {"<key>AdvancedQmin -12.9</key><false/>", "EncodeOption_Qmin", 0, -12},
        {"<key>AdvancedQmin 3abc</key><false/>", "EncodeOption_Qmin", 0, 3},
        {"<key>QBlur 0.25</key><false/>", "EncodeOption_QBlur", 0.0, 0.25},
        {"<key>AdvancedThreadSlides  two</key><false/>", "EncodeOption_ThreadSlides", "", " two"},
        // flags: " 1" only as a whole key line
        {"<key>NAQ 1</key><false/>", "EncodeOption_NAQ", false, true},
        {"<key>naq 1</key><false/>", "EncodeOption_NAQ", false, true},
        {"<key>NAQ 0</key><false/>", "EncodeOption_NAQ", true, false},
        {"<key>NAQ1</key><false/>", "EncodeOption_NAQ", true, false},
        {"<key>PlaceGlobalHeaders 1</key><false/>", "EncodeOption_Globalheader", true, false},
        {"<key>VideoUserEncodeOptions Loop 1</key><false/>", "EncodeOption_Loop", true, false},
        {"<key>VideoX265nostrongintrasmoothing 1</key><false/>", "EncodeOption_265nostrongintrasmoothing", false, true},
    };
    for (const AdvancedCase &c : cases) {
        SCOPED_TRACE(c.body);
        Properties::batchList.clear();
        auto item = addItem();
        const auto *field = findField<AdvancedObject>(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        setFieldValue(*item->EncodeAdvancedObject[0], *field, c.before);
        ASSERT_TRUE(Functions::UserPresets_Load_AdvancedOptions(presetText(QString::fromUtf8(c.body) + u'\n')));
        EXPECT_EQ(fieldValue(*item->EncodeAdvancedObject[0], *field).toString(), c.after.toString());
    }
}

TEST_F(PresetTest, PartitionsAndDoublesAsWritten)
{
    auto item = addItem();
    auto &adv = *item->EncodeAdvancedObject[0];
    const QString def = Translations::Option_Default();
    for (const QString &value : {QString(), def, def.toUpper(), QStringLiteral("p8x8")}) {
        adv.EncodeOption_264Partitions = value;
        const QString want = value == QStringLiteral("p8x8") ? value : def;
        EXPECT_TRUE(Functions::UserPresets_Save_AdvancedOptions(0).contains(
            "\r<key>Videox264Partitions " + want + "</key><false/>\r<key>Videox264AQMode "));
    }
    adv.EncodeOption_265nostrongintrasmoothing = true;
    adv.EncodeOption_QBlur = 0.1;
    adv.EncodeOption_Qmin = -1;
    const QString text = Functions::UserPresets_Save_AdvancedOptions(0);
    EXPECT_EQ(text.count("<key>VideoX265nostrongintrasmoothing 1</key><false/>\r"), 2);
    EXPECT_TRUE(text.contains("\r<key>QBlur 0.1</key><false/>\r"));
    EXPECT_TRUE(text.contains("\r<key>AdvancedQmin -1</key><false/>\r"));
}

struct FilterCase
{
    const char *body;
    const char *field;
    QVariant after;
};

TEST_F(PresetTest, FilterKeyRules)
{
    const FilterCase cases[] = {
        // flag 0: False only for " 0"
        {"<key>FilterTelecineDecimate0 0</key><false/>", "TelecineDecimate", false},
        {"<key>FilterTelecineDecimate0 1</key><false/>", "TelecineDecimate", true},
        {"", "TelecineDecimate", true},
        {"", "VolumeClipping", true},
        {"<key>volumeclipping0 0</key><false/>", "VolumeClipping", false},
        // flag 1, and the written box flag is read back
        {"", "CropCustom", false},
        {"<key>Filter_CropCustom0 1</key><false/>", "CropCustom", true},
        {"<key>filterdrawTextBox0 1</key><false/>", "DrawTextBox", true},
        // colours: three components, each clamped to 0..255
        {"<key>filterdrawTextShadowcolorRed0 10</key><false/>\n<key>filterdrawTextShadowcolorGreen0 20</key><false/>\n"
         "<key>filterdrawTextShadowcolorBlue0 30</key><false/>",
         "DrawTextShadowColor", 0x0A141E},
        {"<key>filterdrawTextColorRed0 300</key><false/>\n<key>filterdrawTextColorGreen0 -5</key><false/>\n"
         "<key>filterdrawTextColorBlue0 12.9</key><false/>",
         "DrawTextColor", 0xFF000C},
        {"", "DrawTextBoxColor", 0},
        // watermark in shell form, one absolute word
        {"<key>FilterWatermarkFile0 /pics/my\\ logo\\ \\\"1\\\".png</key><false/>", "WatermarkFile",
         "/pics/my logo \"1\".png"},
        {"<key>FilterWatermarkFile0 logo.png</key><false/>", "WatermarkFile", ""},
        {"<key>FilterWatermarkFile0 /a b</key><false/>", "WatermarkFile", ""},
        {"<key>FilterWatermarkFile0</key><false/>", "WatermarkFile", ""},
        // curves as a native path, cut at "<"
        {"<key>FilterCurvesASVFile0 /c d/it's.asv</key><false/>", "CurvesASVFile", "/c d/it's.asv"},
        {"<key>FilterCurvesASVFile0 /c d/x<y.asv</key><false/>", "CurvesASVFile", "/c d/x"},
        {"<key>FilterCurvesASVFile0 c.asv</key><false/>", "CurvesASVFile", ""},
        {"<key>FilterCurvesASVFile0 /c d/it's.asv</key><false/>", "CurvesASVFileDisplay", "/c d/it's.asv"},
        // numbers and texts
        {"<key>FilterfadeIn0 -2.5</key><false/>", "FadeIn", -2.5},
        {"<key>FilterVolume0 -12.9</key><false/>", "Volume", -12},
        {"<key>filterDrawTextText0  two  blanks</key><false/>", "DrawTextText", " two  blanks"},
        {"<key>filterDrawTextText0 a\nb</key><false/>", "DrawTextText", "a\rb"},
    };
    for (const FilterCase &c : cases) {
        SCOPED_TRACE(c.body);
        Properties::batchList.clear();
        auto item = addItem();
        const auto *field = findField<FilterObject>(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        const QString text = presetText("<key>FilterStreamsCount 1</key><false/>\n" + QString::fromUtf8(c.body) + u'\n');
        ASSERT_TRUE(Functions::UserPresets_Load_FiltersOptions(text));
        ASSERT_EQ(item->EncodeFilterObjects.size(), 1);
        EXPECT_EQ(fieldValue(*item->EncodeFilterObjects[0], *field).toString(), c.after.toString());
    }
}

TEST_F(PresetTest, FilterCountsAndIndexes)
{
    const struct
    {
        const char *count;
        qsizetype filters;
    } counts[] = {{nullptr, 0}, {"0", 0}, {"-2", 0}, {"abc", 0}, {"2.9", 2}, {"3abc", 3}};
    for (const auto &c : counts) {
        SCOPED_TRACE(c.count ? c.count : "absent");
        Properties::batchList.clear();
        auto item = addItem();
        item->EncodeFilterObjects.append(std::make_shared<FilterObject>());
        const QString body = c.count ? QStringLiteral("<key>FilterStreamsCount %1</key><false/>\n").arg(c.count) : QString();
        ASSERT_TRUE(Functions::UserPresets_Load_FiltersOptions(presetText(body)));
        EXPECT_EQ(item->EncodeFilterObjects.size(), c.filters);
    }

    auto item = addItem();
    ASSERT_TRUE(Functions::UserPresets_Load_FiltersOptions(presetText(
        "<key>FilterStreamsCount 12</key><false/>\n<key>Filter_Croptop11 7</key><false/>\n"
        "<key>Filter_filterType11 Cropping</key><false/>\n<key>Filter_Croptop12 9</key><false/>\n")));
    ASSERT_EQ(item->EncodeFilterObjects.size(), 12);
    EXPECT_EQ(item->EncodeFilterObjects[1]->CropTop, 0);
    EXPECT_EQ(item->EncodeFilterObjects[11]->CropTop, 7);
    EXPECT_EQ(item->EncodeFilterObjects[11]->filterType, "Cropping");
    EXPECT_EQ(item->EncodeFilterObjects[1]->filterType, "");
}

// A second, shorter preset replaces the chain; with no selection nothing changes.
TEST_F(PresetTest, FilterChainIsReplacedWholeOrNotAtAll)
{
    auto item = addItem();
    for (int i = 0; i < 3; ++i)
        item->EncodeFilterObjects.append(std::make_shared<FilterObject>());
    item->EncodeFilterObjects[0]->filterType = "Scale";
    ASSERT_TRUE(Functions::UserPresets_Save("Three", 0));
    item->EncodeFilterObjects.resize(1);
    item->EncodeFilterObjects[0] = std::make_shared<FilterObject>();
    item->EncodeFilterObjects[0]->filterType = "Rotate";
    ASSERT_TRUE(Functions::UserPresets_Save("One", 0));

    ASSERT_TRUE(Functions::UserPresets_Load("Three", 0));
    ASSERT_EQ(item->EncodeFilterObjects.size(), 3);
    EXPECT_EQ(item->EncodeFilterObjects[0]->filterType, "Scale");
    ASSERT_TRUE(Functions::UserPresets_Load("One", 0));
    ASSERT_EQ(item->EncodeFilterObjects.size(), 1);
    EXPECT_EQ(item->EncodeFilterObjects[0]->filterType, "Rotate");

    const FilterRef kept = item->EncodeFilterObjects[0];
    item->EncodeAdvancedObject[0]->EncodeOption_Qmin = 9;
    Properties::selectedBatch = -1;
    const QString text = presetText("<key>FilterStreamsCount 2</key><false/>\n<key>AdvancedQmin 1</key><false/>\n");
    EXPECT_FALSE(Functions::UserPresets_Load_FiltersOptions(text));
    EXPECT_FALSE(Functions::UserPresets_Load_AdvancedOptions(text));
    ASSERT_EQ(item->EncodeFilterObjects.size(), 1);
    EXPECT_EQ(item->EncodeFilterObjects[0], kept);
    EXPECT_EQ(item->EncodeAdvancedObject[0]->EncodeOption_Qmin, 9);
}

TEST_F(PresetTest, CurvesFilesReachTheSettingsField)
{
    QStringList shown;
    const auto previous = Functions::curvesFileFieldHook;
    Functions::curvesFileFieldHook = [&](const QString &path) { shown << path; };
    addItem();
    EXPECT_TRUE(Functions::UserPresets_Load_FiltersOptions(presetText(
        "<key>FilterStreamsCount 3</key><false/>\n<key>FilterCurvesASVFile0 /a/one.asv</key><false/>\n"
        "<key>FilterCurvesASVFile2 /b/two three.asv</key><false/>\n")));
    Functions::curvesFileFieldHook = previous;
    EXPECT_EQ(shown, QStringList({"/a/one.asv", "/b/two three.asv"}));
}

// A key of the group never shares the tail of an existing key's name, and every
// field either has a key in its section, a key in the group or is derived.
TEST(PresetTables, TheGroupCoversWhatTheSectionsLeaveOut)
{
    QStringList existing;
    auto collect = [&](const auto &keys) {
        for (const PresetTables::Key &k : keys)
            existing << QLatin1String(k.name);
    };
    collect(PresetTables::keysOf<AdvancedObject>());
    collect(PresetTables::keysOf<FilterObject>());
    collect(PresetTables::keysOf<VideoObject>());
    collect(PresetTables::keysOf<AudioObject>());
    for (const auto *fields : {&PresetTables::extraFieldsOf<AdvancedObject>(), &PresetTables::extraFieldsOf<FilterObject>()})
        for (const char *field : *fields) {
            const QString key = PresetTables::extraKeyName(field);
            for (const QString &old : existing)
                EXPECT_FALSE(key.endsWith(old, Qt::CaseInsensitive)) << key.toStdString() << " ends in " << old.toStdString();
        }

    auto covered = [](auto tag, const QStringList &derived) {
        using R = decltype(tag);
        QStringList listed;
        for (const PresetTables::Key &k : PresetTables::keysOf<R>())
            listed << QLatin1String(PresetTables::fieldByKey<R>(k.name)->name);
        for (const char *field : PresetTables::extraFieldsOf<R>())
            listed << QLatin1String(field);
        for (const auto &f : R::fields())
            EXPECT_TRUE(listed.contains(QLatin1String(f.name)) || derived.contains(QLatin1String(f.name))) << f.name;
    };
    covered(AdvancedObject{}, {});
    covered(FilterObject{}, {"CurvesASVFileDisplay"});
    EXPECT_EQ(PresetTables::keysOf<AdvancedObject>().size(), 230u);
}

// The shipped presets carry both sections, written by the writer, and the
// advanced values a new item starts from.
TEST_F(PresetTest, ShippedPresetsCarryTheAdvancedStartingValues)
{
    AdvancedObject start;
    AdvancedDefaults::apply(start);
    for (const char *name : {"H264 Main Profile [.mp4]", "H265 Main Profile [.mp4]", "MP3 [.mp3]"}) {
        SCOPED_TRACE(name);
        Properties::batchList.clear();
        auto item = addItem();
        item->EncodeFilterObjects.append(std::make_shared<FilterObject>());
        ASSERT_TRUE(Functions::UserPresets_Load(QString::fromUtf8(name), 1));
        AdvancedObject want = start;
        want.EncodeOption_264Partitions = Translations::Option_Default();
        // A profile preset sets the profile it is named after.
        if (QLatin1String(name) == QLatin1String("H264 Main Profile [.mp4]"))
            want.EncodeOption_264Profile = 2;
        expectSameFields(*item->EncodeAdvancedObject[0], want, "advanced");
        EXPECT_TRUE(item->EncodeFilterObjects.isEmpty());
    }
}
