#include "command/AudioFilterKinds.h"
#include "platform/ShellPath.h"
#include "test_scratch_items.h"

#include <gtest/gtest.h>

using namespace SectionItems;

namespace {

class AudioFilterSections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        item = addItem();
        item->PlayTime = QStringLiteral("00:02:00.00");
    }

    FilterObject &add(const QString &kind)
    {
        auto f = std::make_shared<FilterObject>();
        f->filterType = kind;
        item->EncodeFilterObjects.append(f);
        return *f;
    }
    // The option text as the command holds it.
    QString compile() { return EncodeFunctions::compileAudioFilterOptions(indexOf(item)); }
    // The chain ffmpeg receives: the word after -af.
    QString chain()
    {
        const QString text = compile();
        if (text.isEmpty())
            return {};
        const CommandWords split = splitCommandWords(QStringLiteral("ffmpeg") + text);
        EXPECT_TRUE(split.ok);
        EXPECT_EQ(split.words.size(), 3) << text.toStdString();
        EXPECT_EQ(split.words.value(1), QStringLiteral("-af"));
        return split.words.value(2);
    }
    QString status() const { return item->StatusFilterText; }
    QString refusal() const { return EncodeFunctions::buildRefusal; }
    void clear()
    {
        item->EncodeFilterObjects.clear();
        item->StatusFilterText.clear();
        EncodeFunctions::clearScratchState();
    }

    std::shared_ptr<batchObject> item;
};

TEST_F(AudioFilterSections, NoAudioFilterWritesNothing)
{
    EXPECT_THROW(EncodeFunctions::compileAudioFilterOptions(1), std::out_of_range);
    EXPECT_THROW(EncodeFunctions::compileAdvancedOptions(-1), std::out_of_range);
    EXPECT_EQ(compile(), QString());
    add(QStringLiteral("Video Reverse")).VideoReverse = true;
    EXPECT_EQ(compile(), QString());
    EXPECT_EQ(status(), QString());
}

TEST_F(AudioFilterSections, ChainStatusAndJoining)
{
    add(QStringLiteral("Audio Tempo")).Atempo = 150;
    add(QStringLiteral("Video Reverse")).VideoReverse = true;
    add(QStringLiteral("earwax")).Earwax = true; // kinds are compared case-blind
    FilterObject &v = add(QStringLiteral("Adjust Volume"));
    v.Volume = -6;
    v.VolumeClipping = true;
    add(QStringLiteral("Audio Reverse")).AudioReverse = true;
    item->StatusFilterText = QStringLiteral("Scale");
    EXPECT_EQ(compile(), QStringLiteral(" -af atempo=1.5,earwax,volume=-6dB:replaygain_noclip=1,areverse"));
    EXPECT_EQ(status(), QStringLiteral("Scale,Atempo,Earwax,Adjust Volume"));

    // Switched-off kinds leave no empty entry but keep their status name.
    clear();
    add(QStringLiteral("Audio Tempo")).Atempo = 100;
    add(QStringLiteral("Earwax")).Earwax = false;
    add(QStringLiteral("Audio Reverse")).AudioReverse = false;
    add(QStringLiteral("Adjust Volume"));
    EXPECT_EQ(chain(), QStringLiteral("atempo=1,volume=0dB:replaygain_noclip=0"));
    EXPECT_EQ(status(), QStringLiteral("Atempo,Earwax,Adjust Volume"));
}

TEST_F(AudioFilterSections, TempoBelowHalfIsAChain)
{
    const std::pair<qint64, const char *> cases[] = {
        {200, "atempo=2"}, {75, "atempo=0.75"}, {50, "atempo=0.5"}, {25, "atempo=0.5,atempo=0.5"},
        {30, "atempo=0.5,atempo=0.6"}, {1, "atempo=0.5,atempo=0.5,atempo=0.5,atempo=0.5,atempo=0.5,atempo=0.5,atempo=0.64"}};
    for (const auto &[tempo, expected] : cases) {
        clear();
        add(QStringLiteral("Audio Tempo")).Atempo = tempo;
        EXPECT_EQ(chain(), QLatin1String(expected));
        EXPECT_EQ(status(), QStringLiteral("Atempo"));
    }
    clear();
    add(QStringLiteral("Audio Tempo")).Atempo = 0;
    compile();
    EXPECT_FALSE(refusal().isEmpty());
}

TEST_F(AudioFilterSections, FadesFromDurationAndTrimming)
{
    struct Case
    {
        const char *duration, *start, *length;
        double in, out;
        const char *expected, *statusText;
    };
    const Case cases[] = {
        {"00:02:00.00", "", "", 2, 2, "afade=in:st=0:d=2,afade=out:st=118:d=2", "Audio Fade In,Audio Fade Out"},
        {"00:02:00.00", "00:00:30", "00:01:30", 0, 5, "afade=out:st=85:d=5", "Audio Fade Out"},
        {"00:02:00.90", "00:00:30", "", 0, 2.5, "afade=out:st=87.5:d=2.5", "Audio Fade Out"},
        {"00:02:00.00", "00:00:30", "00:00:00", 0.25, 0.25, "afade=in:st=0:d=0.25,afade=out:st=89.75:d=0.25",
         "Audio Fade In,Audio Fade Out"},
        {"00:00:02.50", "", "", 0, 5, "afade=out:st=0:d=5", "Audio Fade Out"},
        {"", "", "", -1, 4, "afade=out:st=0:d=4", "Audio Fade Out"},
        {"00:02:00.00", "", "", 0, 0, "", ""},
    };
    for (const Case &c : cases) {
        clear();
        item->PlayTime = QLatin1String(c.duration);
        item->EncodeTrimmingStart = QLatin1String(c.start);
        item->EncodeTrimmingLength = QLatin1String(c.length);
        FilterObject &f = add(QStringLiteral("Audio Fade-In Fade-Out"));
        f.AudioFadeIn = c.in;
        f.AudioFadeOut = c.out;
        EXPECT_EQ(chain(), QLatin1String(c.expected)) << c.duration << ' ' << c.out;
        EXPECT_EQ(status(), QLatin1String(c.statusText));
    }
}

TEST_F(AudioFilterSections, BinauralAndNormalizer)
{
    const std::pair<qint64, const char *> profiles[] = {
        {0, "bs2b=profile=default"}, {1, "bs2b=profile=cmoy"}, {2, "bs2b=profile=jmeier"}, {3, "bs2b=fcut=500:feed=45"}, {4, ""}};
    for (const auto &[row, expected] : profiles) {
        clear();
        FilterObject &f = add(QStringLiteral("Bauer stereo to binaural"));
        f.bs2bProfile = row;
        f.bs2bFcut = 500;
        f.bs2bFeed = 45;
        EXPECT_EQ(chain(), QLatin1String(expected));
        EXPECT_EQ(status(), QStringLiteral("Bauer stereo to binaural"));
    }

    clear();
    FilterObject &n = add(QStringLiteral("Dynamic Normalizer"));
    n.DynaudnormF = 500;
    n.DynaudnormG = 31;
    n.DynaudnormP = 95;
    n.DynaudnormM = 10;
    n.DynaudnormN = true;
    EXPECT_EQ(chain(), QStringLiteral("dynaudnorm=f=500:g=31:p=0.95:m=10:s=0"));
    n.DynaudnormF = 250;
    n.DynaudnormG = 15;
    n.DynaudnormP = 90;
    n.DynaudnormM = 20;
    n.DynaudnormR = 30;
    n.DynaudnormN = false;
    n.DynaudnormB = true;
    n.DynaudnormS = 5;
    EXPECT_EQ(chain(), QStringLiteral("dynaudnorm=f=250:g=15:p=0.9:m=20:r=0.3:n=0:b=1:s=5"));
    EXPECT_EQ(status(), QStringLiteral("Dynamic Normalizer,Dynamic Normalizer"));
}

TEST_F(AudioFilterSections, ResampleOptions)
{
    FilterObject &r = add(QStringLiteral("Resample"));
    r.AResampleDitherScale = 100;
    r.AResampleFilterScale = 32;
    r.AResamplePhaseShift = 10;
    r.AResampleCutoff = 97;
    r.AResampleAsync = QStringLiteral("0 (no compensation is applied)");
    EXPECT_EQ(chain(), QStringLiteral("aresample=dither_method=0"));
    EXPECT_EQ(status(), QStringLiteral("Resample"));

    r.AResampleDitherMethod = 5;
    r.AResampleDitherScale = 50;
    r.AResampleFilterScale = 64;
    r.AResampleFilterType = 3;
    r.AResampleDitherSamples = 2;
    r.AResampleCutoff = 90;
    r.AResampleAsync = QStringLiteral("44100Hz");
    r.AResampleLinInterpolation = true;
    EXPECT_EQ(chain(), QStringLiteral("aresample=dither_method=shibata:dither_scale=0.5:filter_size=64:"
                                      "filter_type=kaiser:output_sample_bits=16:cutoff=0.9:async=44100:linear_interp=1"));

    // A row no page offers keeps the head; ffmpeg's phase shift ends at 24.
    r = FilterObject();
    r.filterType = QStringLiteral("Resample");
    r.AResampleDitherMethod = 11;
    r.AResampleDitherScale = -50;
    r.AResampleFilterScale = 32;
    r.AResampleFilterType = 4;
    r.AResamplePhaseShift = 30;
    r.AResampleCutoff = 100;
    r.AResampleAsync = QStringLiteral("2.5 s");
    EXPECT_EQ(chain(), QStringLiteral("aresample=dither_method=0:dither_scale=-0.5:phase_shift=24:cutoff=1:async=2.5"));
}

TEST_F(AudioFilterSections, ChannelMappingLayouts)
{
    struct Case
    {
        qint64 layout;
        qint64 fl, fc, fr, ml, mc, mr, bl, br;
        const char *expected;
    };
    const Case cases[] = {
        {1, 1, 0, 0, 0, 0, 0, 0, 0, "channelmap='1|0:stereo'"},
        {0, 0, 2, 0, 0, 0, 0, 0, 0, "channelmap=2:mono"},
        {2, 0, 2, 1, 0, 0, 0, 0, 0, "channelmap='0|1|2:2.1'"},
        {4, 0, 5, 1, 0, 2, 0, 0, 0, "channelmap='0|1|2:3.0(back)'"},
        {12, 0, 2, 1, 4, 3, 5, 0, 0, "channelmap='0|1|2|3|4|5:5.1'"},
        {18, 0, 2, 1, 5, 0, 4, 3, 3, "channelmap='0|1|2|3|3|5|4:7.0'"},
        {22, 0, 2, 1, 4, 3, 5, 0, 1, "channelmap='0|1|2|3|4|5|0|1:7.1(wide-side)'"},
        {24, 0, 0, 0, 0, 0, 0, 0, 0, ""},
        {-1, 0, 0, 0, 0, 0, 0, 0, 0, ""},
    };
    item->AudioStreams = QStringLiteral("Stream #0:1: Audio: ac3, 48000 Hz, 5.1(side), fltp, 448 kb/s\n");
    for (const Case &c : cases) {
        clear();
        FilterObject &f = add(QStringLiteral("Channel Mapping"));
        f.ChannelMappingLayout = c.layout;
        setChannelSlots(f, {c.fl, c.fc, c.fr, c.ml, c.mc, c.mr, c.bl, c.br});
        EXPECT_EQ(chain(), QLatin1String(c.expected)) << c.layout;
        EXPECT_EQ(status(), QStringLiteral("Channel Mapping"));
        EXPECT_TRUE(refusal().isEmpty()) << refusal().toStdString();
    }
}

TEST_F(AudioFilterSections, ChannelMappingRefusesChannelsTheSourceLacks)
{
    FilterObject &f = add(QStringLiteral("Channel Mapping"));
    f.ChannelMappingLayout = 1;
    f.ChannelMappingFL = -1;
    compile();
    EXPECT_FALSE(refusal().isEmpty());

    // The probe's stereo source has channels 0 and 1.
    EncodeFunctions::clearScratchState();
    f.ChannelMappingFL = 2;
    compile();
    EXPECT_TRUE(refusal().contains(QStringLiteral("has 2"))) << refusal().toStdString();

    // A source of unknown layout is not checked.
    EncodeFunctions::clearScratchState();
    item->AudioStreams = QStringLiteral("Stream #0:1: Audio: pcm_s16le\n");
    compile();
    EXPECT_TRUE(refusal().isEmpty());

    const std::pair<const char *, int> layouts[] = {{"mono", 1}, {"7.1(wide-side)", 8}, {"6 channels", 6}, {"hexagonal", 6}, {"odd", 0}};
    for (const auto &[name, count] : layouts)
        EXPECT_EQ(AudioFilterKinds::layoutChannels(QLatin1String(name)), count) << name;
}

} // namespace
