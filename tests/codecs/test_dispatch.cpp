#include "codecs/ContainerTable.h"
#include "codecs/Dispatch.h"
#include "../settings/PageFixture.h"

#include <QElapsedTimer>

using namespace setCodecWindows;

namespace {

// Every row's slots record their calls into one list; the rows come back after.
struct Recording : PageTest::Fixture {
    std::vector<ContainerRow> saved;
    QStringList calls;
    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        saved = containerTable();
        for (ContainerRow &r : containerTable()) {
            const QString name = r.container;
            if (r.video)
                r.video = [this, name](const QString &codec, bool rebuild) {
                    calls << QStringLiteral("%1 video %2 %3").arg(name, codec).arg(rebuild);
                    return true;
                };
            if (r.audio)
                r.audio = [this, name](const QString &codec) {
                    calls << QStringLiteral("%1 audio %2").arg(name, codec);
                    return true;
                };
        }
    }
    void TearDown() override
    {
        containerTable() = saved;
        PageTest::Fixture::TearDown();
    }
};

} // namespace

TEST_F(Recording, CodesAndModesReachTheSetters)
{
    const struct {
        const char *container, *itemCodec;
        qint64 mode;
        QStringList calls;
    } cases[] = {
        {"FLV", "H264", 0, {"FLV video SORENSON 1", "FLV audio SORENSON"}},
        {"flv", "H264", 1, {"FLV video SORENSON 1", "FLV audio H264"}},
        {"MXF", "DNxHD", 0, {"MXF video DNxHD 1", "MXF audio MPEG2VIDEO"}},
        {"MXF", "DNxHD", 2, {"MXF video DNxHD 1", "MXF audio DNxHD"}},
        {"MOV", "PRORES", 0, {"MOV video PRORES 1", "MOV audio H264"}},
        {"RealMedia", "RV10", 1, {"RealMedia video RV20 1", "RealMedia audio RV10"}},
        {"AVS", "X", 1, {"AVS video AVS 1", "AVS audio X"}},
        {"GXF", "DVVIDEO", 1, {"GXF video MPEG2VIDEO 1", "GXF audio DVVIDEO"}},
        {"GIF", "GIF", 1, {"GIF video GIF 1"}},
        {"GIF", "GIF", 0, {"GIF video GIF 1"}},
        {"MP3", "H264", 0, {}},
        {"", "H264", 1, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.container);
        calls.clear();
        video().codec = QString::fromLatin1(c.itemCodec);
        Properties::dontChange = false;
        EXPECT_FALSE(setWindow(QString::fromLatin1(c.container), c.mode));
        EXPECT_EQ(calls, c.calls);
        // The loaders ran and left the guard off.
        EXPECT_FALSE(Properties::dontChange);
    }
}

TEST_F(Recording, OggAudioAlwaysGetsTheoraAndNoVideoRunsNothing)
{
    ContainerRow *ogg = containerRow(QStringLiteral("OGG"));
    ogg->audio = [this](const QString &codec) {
        calls << QStringLiteral("OGG audio ") + codec;
        return true;
    };
    video().codec = QStringLiteral("DIRAC");
    setWindow(QStringLiteral("OGG"), 1);
    EXPECT_EQ(calls, QStringList({"OGG video THEORA 1", "OGG audio THEORA"}));

    calls.clear();
    item->EncodeVideoStreamsObjects.clear();
    for (const char *code : {"OGG", "FLV", "GIF", "MOV"})
        setWindow(QString::fromLatin1(code), 0);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(Recording, LoadersShowTheFirstAudioStream)
{
    item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>() << std::make_shared<AudioObject>();
    Properties::selectedAudioStream = 1;
    setWindow(QStringLiteral("ASF"), 1);
    EXPECT_EQ(Properties::selectedAudioStream, 0);
}

// The real setters and loaders on the real window, as a batch-row click runs them.
struct Dispatch : PageTest::Fixture {};

TEST_F(Dispatch, BatchRowClickUnder100ms)
{
    item->EncodeContainer = QStringLiteral("FLV");
    item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    video().codec = QStringLiteral("H264");
    setWindow(QStringLiteral("FLV"), 1);  // warm-up: texts and lists built once
    QElapsedTimer t;
    t.start();
    Properties::dontChange = true;
    setWindow(QStringLiteral("FLV"), 1);
    const qint64 ms = t.elapsed();
    std::printf("setWindow(FLV, 1): %lld ms\n", static_cast<long long>(ms));
    EXPECT_LT(ms, 100);
    // The setters and loaders work on the program's one window.
    WindowSettings *real = WindowSettings::instance();
    auto popup = [real](const char *name) { return real->control<QComboBox>(QString::fromLatin1(name)); };
    EXPECT_EQ(popup("Convert_FileExtension")->itemText(0), ".flv");
    EXPECT_EQ(popup("Convert_AudioCodec")->count(), 7);
    EXPECT_EQ(popup("Convert_VideoCodec")->currentText(), "H264");
}

TEST_F(Recording, SetAudioRunsOnlyTheAudioSetterThenShowsTheFirstStream)
{
    const struct {
        const char *container, *itemCodec;
        qint64 mode;
        QStringList calls;
    } cases[] = {
        {"mov", "PRORES", 0, {"MOV audio H264"}},
        {"MOV", "PRORES", 1, {"MOV audio PRORES"}},
        {"AVI", "XVID", 0, {"AVI audio MSMPEG4"}},
        {"MPEG TS", "H264", 1, {"MPEG TS audio H264"}},
        {"RealMedia", "RV10", 1, {"RealMedia audio RV10"}},
        {"AVS", "PassThru", 2, {"AVS audio PassThru"}},
        {"FLV", "H264", 0, {"FLV audio SORENSON"}},
        {"GIF", "GIF", 1, {}},
        {"MP3", "H264", 0, {}},
        {"", "H264", 0, {}},
    };
    item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>() << std::make_shared<AudioObject>();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.container);
        calls.clear();
        video().codec = QString::fromLatin1(c.itemCodec);
        Properties::dontChange = false;
        Properties::selectedAudioStream = 1;
        // The setter runs first, under the caller's guard and before the Audio page loader.
        for (ContainerRow &r : containerTable())
            if (r.audio)
                r.audio = [this, name = r.container](const QString &codec) {
                    calls << QStringLiteral("%1 audio %2").arg(name, codec);
                    EXPECT_FALSE(Properties::dontChange);
                    EXPECT_EQ(Properties::selectedAudioStream, 1);
                    return true;
                };
        EXPECT_FALSE(setAudio(QString::fromLatin1(c.container), c.mode));
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(Properties::selectedAudioStream, 0);
        EXPECT_FALSE(Properties::dontChange);
    }
}

TEST_F(Recording, SetAudioOggTakesTheoraAndAnItemWithoutVideoRunsNoSetter)
{
    ContainerRow *ogg = containerRow(QStringLiteral("OGG"));
    ogg->audio = [this](const QString &codec) {
        calls << QStringLiteral("OGG audio ") + codec;
        return true;
    };
    video().codec = QStringLiteral("DIRAC");
    setAudio(QStringLiteral("OGG"), 1);
    EXPECT_EQ(calls, QStringList({"OGG audio THEORA"}));

    calls.clear();
    item->EncodeVideoStreamsObjects.clear();
    for (const char *code : {"OGG", "MOV", "FLV"})
        for (qint64 mode : {0, 1})
            setAudio(QString::fromLatin1(code), mode);
    EXPECT_TRUE(calls.isEmpty());
    // No audio stream for the loader: the guard stays on, as the dispatch leaves it.
    EXPECT_TRUE(Properties::dontChange);
}

// The real MXF audio lists land in the new stream, as the add-audio button runs it.
TEST_F(Dispatch, SetAudioFillsTheAudioPageForTheFirstStream)
{
    item->EncodeContainer = QStringLiteral("MXF");
    video().codec = QStringLiteral("DNxHD");
    item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    Properties::dontChange = false;
    Properties::selectedAudioStream = 0;
    setAudio(QStringLiteral("MXF"), 0);
    WindowSettings *real = WindowSettings::instance();
    auto popup = [real](const char *name) { return real->control<QComboBox>(QString::fromLatin1(name)); };
    // Mode 0 takes MXF's MPEG2VIDEO case: no PCM_S32LE.
    EXPECT_EQ(popup("Convert_AudioCodec")->count(), 4);
    EXPECT_EQ(popup("Convert_AudioCodec")->currentText(), "PCM_S16LE");
    EXPECT_EQ(item->EncodeAudioStreamsObjects.first()->codec, "PCM_S16LE");
    EXPECT_EQ(popup("Convert_AudioSampleRate")->currentText(), "48000Hz");
}
