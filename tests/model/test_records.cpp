#include "model/RecordCopies.h"
#include "model/Records.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <stdexcept>

namespace {

// ---- generic helpers walking a record's field table ----

template <class R>
bool sameValue(const R &a, const R &b, const FieldDef<R> &f, bool fileIdentity)
{
    return std::visit(
        [&](auto ptr) {
            using T = std::decay_t<decltype(a.*ptr)>;
            if constexpr (std::is_same_v<T, FileRef>) {
                if (fileIdentity)
                    return (a.*ptr).get() == (b.*ptr).get();
                return fieldValue(a, f) == fieldValue(b, f);
            } else {
                return a.*ptr == b.*ptr;
            }
        },
        f.member);
}

// Gives every field a value other than the class's initial one; `seed` varies it
// so two fills can differ from each other too.
template <class R>
void fillNonInitial(R &r, int seed = 1)
{
    const R fresh;
    int i = 0;
    for (const auto &f : R::fields()) {
        ++i;
        std::visit(
            [&](auto ptr) {
                auto &v = r.*ptr;
                using T = std::decay_t<decltype(v)>;
                const auto &init = fresh.*ptr;
                if constexpr (std::is_same_v<T, FileRef>)
                    v = makeFileRef(QStringLiteral("/tmp/morvane rec %1/%2").arg(seed).arg(QLatin1String(f.name)));
                else if constexpr (std::is_same_v<T, QString>)
                    v = init + QStringLiteral("v%1.%2").arg(seed).arg(i);
                else if constexpr (std::is_same_v<T, bool>)
                    v = seed % 2 ? !init : init; // even seeds only differ from odd ones
                else if constexpr (std::is_same_v<T, double>)
                    v = init + seed * 1000 + i + 0.25;
                else
                    v = init + seed * 1000 + i;
            },
            f.member);
    }
}

template <class R>
QList<QVariant> snapshot(const R &r)
{
    QList<QVariant> out;
    for (const auto &f : R::fields())
        out << fieldValue(r, f);
    return out;
}

// ---- per-class facts ----

template <class R>
struct Facts;

#define FACTS(Class, count, indexed)                  \
    template <>                                       \
    struct Facts<Class>                               \
    {                                                 \
        static constexpr int kCount = count;          \
        static constexpr bool kIndexed = indexed;     \
    };
FACTS(VideoObject, 20, true)
FACTS(AudioObject, 14, true)
FACTS(GeneralObject, 19, false)
FACTS(SubtitleObject, 22, true)
FACTS(MetadataObject, 30, false)
FACTS(ChaptersObject, 5, false)
FACTS(FilterObject, 250, true)
FACTS(AdvancedObject, 235, false)
#undef FACTS

template <class R>
class RecordTable : public ::testing::Test
{};
using AllRecords = ::testing::Types<VideoObject, AudioObject, GeneralObject, SubtitleObject,
                                    MetadataObject, ChaptersObject, FilterObject, AdvancedObject>;
TYPED_TEST_SUITE(RecordTable, AllRecords);

TYPED_TEST(RecordTable, CountNamesAndKeys)
{
    using R = TypeParam;
    const auto &fields = R::fields();
    EXPECT_EQ(int(fields.size()), Facts<R>::kCount);
    EXPECT_EQ(R::kIndexedKeys, Facts<R>::kIndexed);

    // Lookups ignore letter case, so names and keys must be unique that way too.
    QSet<QString> names, keys;
    for (const auto &f : fields) {
        const QString n = QString::fromLatin1(f.name).toLower();
        EXPECT_FALSE(names.contains(n)) << f.name;
        names.insert(n);
        EXPECT_EQ(findField<R>(QString::fromLatin1(f.name).toUpper()), &f);
        if (f.presetKey) {
            const QString k = QString::fromLatin1(f.presetKey).toLower();
            EXPECT_FALSE(k.isEmpty()) << f.name;
            EXPECT_FALSE(keys.contains(k)) << f.presetKey;
            keys.insert(k);
        }
        if (f.keyRule == KeyRule::RgbTriple) {
            EXPECT_EQ(f.kind, FieldKind::Color) << f.name;
        }
        if (f.keyRule == KeyRule::OnlyWhenSet) {
            EXPECT_EQ(f.kind, FieldKind::File) << f.name;
        }
    }
}

// Every field at its type's default except the listed ones.
template <class R>
void expectInitial(const QHash<QString, QVariant> &exceptions)
{
    const R r;
    int seen = 0;
    for (const auto &f : R::fields()) {
        const QString name = QString::fromLatin1(f.name);
        const QVariant v = fieldValue(r, f);
        if (exceptions.contains(name)) {
            ++seen;
            EXPECT_EQ(v, exceptions.value(name)) << f.name;
            continue;
        }
        switch (f.kind) {
        case FieldKind::Text:
        case FieldKind::File: EXPECT_EQ(v.toString(), QString()) << f.name; break;
        case FieldKind::Boolean: EXPECT_FALSE(v.toBool()) << f.name; break;
        case FieldKind::Double: EXPECT_EQ(v.toDouble(), 0.0) << f.name; break;
        case FieldKind::Integer:
        case FieldKind::Color: EXPECT_EQ(v.toLongLong(), 0) << f.name; break;
        }
    }
    EXPECT_EQ(seen, exceptions.size());
}

TEST(RecordInitialValues, PlainRecordsHoldTypeDefaults)
{
    expectInitial<VideoObject>({});
    expectInitial<AudioObject>({});
    expectInitial<GeneralObject>({});
    expectInitial<ChaptersObject>({});
    const FilterObject f;
    EXPECT_EQ(f.DrawTextShadowColor, kColorBlack);
    EXPECT_TRUE(f.filterType.isEmpty());
    expectInitial<FilterObject>({});
}

TEST(RecordInitialValues, Subtitle)
{
    expectInitial<SubtitleObject>({
        {"HardburnForceSize", QStringLiteral("20")},
        {"HardburnForceColor", qint64(16777215)},
        {"ExternalSubtitleCharEncoding", QStringLiteral("Auto")},
        {"HardburnForceOutlineColor", qint64(0)},
        {"HardburnForceTransparency", qint64(150)},
    });
}

TEST(RecordInitialValues, Metadata)
{
    expectInitial<MetadataObject>({
        {"TitleKeyName", "Title"},
        {"AlbumKeyName", "Album"},
        {"AuthorKeyName", "Author"},
        {"GenreKeyName", "Genre"},
        {"ComposerKeyName", "Composer"},
        {"DateKeyName", "Date"},
        {"LanguageKeyName", "Language"},
        {"CopyrightKeyName", "Copyright"},
        {"DescriptionKeyName", "Description"},
        {"CommentKeyName", "Comment"},
        {"TracknumberKeyName", "Track"},
        {"ShowKeyName", "Show"},
        {"EpisodeIDKeyName", "Episode_ID"},
    });
}

TEST(RecordInitialValues, Advanced)
{
    expectInitial<AdvancedObject>({
        {"EncodeOption_AudioAACCutoff", false},
        {"EncodeOption_265AQMode", qint64(1)},
        {"EncodeOption_265BframePlacement", qint64(2)},
        {"EncodeOption_265RDO", qint64(3)},
        {"EncodeOption_AutoGOPMultiplier", qint64(1)},
    });
    // The VP8 speed field starts at 0 although its slider rests at 19 (= 3).
    EXPECT_EQ(AdvancedObject().EncodeOption_VP8Speed, 0);
}

TEST(RecordKeys, SavedFieldCountsAndSpecialRules)
{
    auto keyed = [](const auto &fields) {
        int n = 0;
        for (const auto &f : fields)
            n += f.presetKey != nullptr;
        return n;
    };
    // Six advanced fields are never saved.
    EXPECT_EQ(keyed(AdvancedObject::fields()), 229);
    EXPECT_EQ(keyed(MetadataObject::fields()), 17);
    EXPECT_EQ(keyed(ChaptersObject::fields()), 2);

    struct Row
    {
        const char *key;
        KeyRule rule;
    };
    auto check = [](const auto *f, Row want) {
        ASSERT_NE(f, nullptr);
        EXPECT_STREQ(f->presetKey, want.key) << f->name;
        EXPECT_EQ(f->keyRule, want.rule) << f->name;
    };
    check(findField<VideoObject>(u"resolution"), {"Resolution", KeyRule::OriginalAsText});
    check(findField<VideoObject>(u"DoNotScaleUpResolution"), {"DonotscalResolution", KeyRule::Plain});
    check(findField<AudioObject>(u"channels"), {"AudioChannels", KeyRule::OriginalAsZero});
    check(findField<AudioObject>(u"ExternalFile"), {"AudioExternalFile", KeyRule::OnlyWhenSet});
    check(findField<FilterObject>(u"DrawTextShadowColor"), {"filterdrawTextShadowcolor", KeyRule::RgbTriple});
    check(findField<FilterObject>(u"CurvesASVFile"), {"FilterCurvesASVFile", KeyRule::NativePath});
    check(findField<AdvancedObject>(u"EncodeOption_264Partitions"), {"Videox264Partitions", KeyRule::EmptyAsDefault});
    check(findField<FilterObject>(u"WatermarkFile"), {"FilterWatermarkFile", KeyRule::Plain});
    check(findField<FilterObject>(u"MCDeintParity"), {"FilterMCDeintparity", KeyRule::Plain});
    check(findField<AdvancedObject>(u"EncodeOption_265DeblockBeta"), {"VideoX265DeblocktBeta", KeyRule::Plain});
    check(findField<AdvancedObject>(u"EncodeOption_265tskip"), {"videoX265tskip", KeyRule::Plain});
    check(findField<AdvancedObject>(u"EncodeOption_264a53cc"), {"Video264a53cc", KeyRule::Plain});
    EXPECT_EQ(findField<FilterObject>(u"LUT3DFile")->presetKey, nullptr);
    EXPECT_EQ(findField<AudioObject>(u"EncodeAudioSaveSeperateMapping")->presetKey, nullptr);
}

TEST(RecordKeys, MCDeintParityRowsFollowFfmpeg)
{
    // mcdeint's parity option: 0 = tff, 1 = bff; the row index is passed as is.
    EXPECT_EQ(MCDeintTopFieldFirst, 0);
    EXPECT_EQ(MCDeintBottomFieldFirst, 1);
}

// ---- generic field access ----

TEST(RecordFieldAccess, EveryKindThroughTheTable)
{
    FilterObject r;
    EXPECT_EQ(findField<FilterObject>(u"no such field"), nullptr);

    const auto *text = findField<FilterObject>(u"filtertype");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind, FieldKind::Text);
    setFieldValue(r, *text, QStringLiteral("Draw Text"));
    EXPECT_EQ(r.filterType, "Draw Text");
    EXPECT_EQ(fieldValue(r, *text).toString(), "Draw Text");

    const auto *integer = findField<FilterObject>(u"CropTop");
    setFieldValue(r, *integer, qint64(-12));
    EXPECT_EQ(r.CropTop, -12);
    EXPECT_EQ(fieldValue(r, *integer).toLongLong(), -12);

    const auto *boolean = findField<FilterObject>(u"CropCustom");
    setFieldValue(r, *boolean, true);
    EXPECT_TRUE(r.CropCustom);
    EXPECT_EQ(fieldValue(r, *boolean).typeId(), QMetaType::Bool);

    const auto *dbl = findField<FilterObject>(u"FadeIn");
    EXPECT_EQ(dbl->kind, FieldKind::Double);
    setFieldValue(r, *dbl, 2.5);
    EXPECT_DOUBLE_EQ(r.FadeIn, 2.5);
    EXPECT_DOUBLE_EQ(fieldValue(r, *dbl).toDouble(), 2.5);

    const auto *color = findField<FilterObject>(u"DrawTextColor");
    EXPECT_EQ(color->kind, FieldKind::Color);
    setFieldValue(r, *color, kColorWhite);
    EXPECT_EQ(r.DrawTextColor, 16777215);
    EXPECT_EQ(fieldValue(r, *color).toLongLong(), 16777215);

    const auto *file = findField<FilterObject>(u"WatermarkFile");
    EXPECT_EQ(file->kind, FieldKind::File);
    setFieldValue(r, *file, QStringLiteral("/tmp/logo with blank.png"));
    ASSERT_TRUE(r.WatermarkFile);
    EXPECT_EQ(r.WatermarkFile->nativePath(), "/tmp/logo with blank.png");
    EXPECT_EQ(fieldValue(r, *file).toString(), "/tmp/logo with blank.png");
    setFieldValue(r, *file, QString());
    EXPECT_FALSE(r.WatermarkFile);
    EXPECT_EQ(fieldValue(r, *file).toString(), QString());
}

// ---- copies ----

template <class R>
struct Copy;
#define COPY(Class, fn)                                                                 \
    template <>                                                                         \
    struct Copy<Class>                                                                  \
    {                                                                                   \
        static std::shared_ptr<Class> of(const std::shared_ptr<Class> &s) { return fn(s); } \
    };
COPY(VideoObject, Functions::cloneVideoObject)
COPY(AudioObject, Functions::cloneAudioObject)
COPY(SubtitleObject, Functions::cloneSubtitleObject)
COPY(FilterObject, Functions::cloneFilterObject)
COPY(GeneralObject, Functions::cloneGeneralObject)
COPY(AdvancedObject, Functions::cloneAdvancedObject)
COPY(MetadataObject, Functions::cloneMetadataObject)
#undef COPY

// Fields a copy leaves at their initial value.
template <class R>
QStringList notCopied()
{
    if constexpr (std::is_same_v<R, AudioObject>)
        return {QStringLiteral("EncodeAudioSaveSeperateMapping")};
    return {};
}

template <class R>
class RecordCopy : public ::testing::Test
{};
using CopyableRecords = ::testing::Types<VideoObject, AudioObject, SubtitleObject, FilterObject,
                                         GeneralObject, AdvancedObject, MetadataObject>;
TYPED_TEST_SUITE(RecordCopy, CopyableRecords);

TYPED_TEST(RecordCopy, CopiesEveryFieldAndSharesFiles)
{
    using R = TypeParam;
    auto source = std::make_shared<R>();
    fillNonInitial(*source);
    const R fresh;
    for (const auto &f : R::fields()) // the fill really changed everything
        ASSERT_FALSE(sameValue(*source, fresh, f, false)) << f.name;

    const auto copy = Copy<R>::of(source);
    ASSERT_TRUE(copy);
    ASSERT_NE(copy.get(), source.get());
    const QStringList skipped = notCopied<R>();
    int copied = 0;
    for (const auto &f : R::fields()) {
        if (skipped.contains(QLatin1String(f.name))) {
            EXPECT_TRUE(sameValue(*copy, fresh, f, true)) << f.name;
        } else {
            ++copied;
            EXPECT_TRUE(sameValue(*copy, *source, f, true)) << f.name; // files: same object
        }
    }
    EXPECT_EQ(copied, Facts<R>::kCount - skipped.size());
}

TYPED_TEST(RecordCopy, CopyIsDistinct)
{
    using R = TypeParam;
    auto source = std::make_shared<R>();
    fillNonInitial(*source, 1);
    const auto before = snapshot(*source);
    auto copy = Copy<R>::of(source);

    fillNonInitial(*copy, 2); // new texts, numbers, flags and file items in the copy
    EXPECT_EQ(snapshot(*source), before);

    const auto copyNow = snapshot(*copy);
    fillNonInitial(*source, 4);
    EXPECT_NE(snapshot(*source), before);
    EXPECT_EQ(snapshot(*copy), copyNow);
}

TYPED_TEST(RecordCopy, EmptyFileReferencesStayEmpty)
{
    using R = TypeParam;
    const auto copy = Copy<R>::of(std::make_shared<R>());
    for (const auto &f : R::fields()) {
        if (f.kind == FieldKind::File) {
            EXPECT_TRUE(fieldValue(*copy, f).toString().isEmpty()) << f.name;
        }
    }
}

TYPED_TEST(RecordCopy, NullSourceThrows)
{
    using R = TypeParam;
    std::shared_ptr<R> result;
    EXPECT_THROW(result = Copy<R>::of(nullptr), std::invalid_argument);
    EXPECT_FALSE(result);
}

TEST(RecordCopyFiles, ReplacingAFileInOneRecordLeavesTheOther)
{
    auto source = std::make_shared<SubtitleObject>();
    source->ExternalSoftSubtitleFile = makeFileRef(QStringLiteral("/tmp/a.srt"));
    auto copy = Functions::cloneSubtitleObject(source);
    EXPECT_EQ(copy->ExternalSoftSubtitleFile, source->ExternalSoftSubtitleFile);
    copy->ExternalSoftSubtitleFile = makeFileRef(QStringLiteral("/tmp/b.srt"));
    EXPECT_EQ(source->ExternalSoftSubtitleFile->nativePath(), "/tmp/a.srt");
    source->ExternalSoftSubtitleFile.reset();
    EXPECT_EQ(copy->ExternalSoftSubtitleFile->nativePath(), "/tmp/b.srt");
}

TEST(RecordCopyFiles, FilterOfOneKindKeepsOtherKindsValues)
{
    auto source = std::make_shared<FilterObject>();
    source->filterType = QStringLiteral("Scale");
    source->ScaleWidth = 640;
    source->CropTop = 8;
    source->LUT3DFile = makeFileRef(QStringLiteral("/tmp/x.cube"));
    auto copy = Functions::cloneFilterObject(source);
    EXPECT_EQ(copy->filterType, "Scale");
    EXPECT_EQ(copy->ScaleWidth, 640);
    EXPECT_EQ(copy->CropTop, 8);
    EXPECT_EQ(copy->LUT3DFile.get(), source->LUT3DFile.get());
}

} // namespace
