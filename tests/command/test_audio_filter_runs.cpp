#include "test_built_run.h"
#include "test_scratch_items.h"

namespace {

// Every audio kind with the add menu's values, every popup row and every
// slider end, built and run; the audio is written as PCM so any layout fits.
class AudioFilterRun : public BuiltRun
{
protected:
    std::shared_ptr<batchObject> item;

    std::shared_ptr<batchObject> audioItem()
    {
        item = newItem(QStringLiteral("MKV"), QStringLiteral(".mka"), QStringLiteral("H264"), QStringLiteral("PCM_S16LE"));
        item->EncodeVideoStreamsObjects.clear();
        return item;
    }
    FilterObject &add(const QString &kind)
    {
        auto f = std::make_shared<FilterObject>();
        f->filterType = kind;
        item->EncodeFilterObjects.append(f);
        return *f;
    }
    // Runs the item; the output audio's entries, empty when it failed.
    QString run(const QString &what, const QString &entries = QStringLiteral("stream=codec_name"))
    {
        if (encode(item, what).isNull())
            return {};
        EXPECT_TRUE(item->encode_FFmpegCommandLine.get().contains(QStringLiteral(" -af "))) << what.toStdString();
        return probe(output(item), entries, QStringLiteral("a:0"));
    }
    double audioSeconds() { return TestMedia::duration(output(item)); }
};

TEST_F(AudioFilterRun, TempoEarwaxVolumeAndReverse)
{
    const std::pair<qint64, double> tempos[] = {{200, 0.5}, {100, 1.0}, {25, 4.0}};
    for (const auto &[tempo, seconds] : tempos) {
        audioItem();
        add(QStringLiteral("Audio Tempo")).Atempo = tempo;
        if (!run(QStringLiteral("tempo %1").arg(tempo)).isEmpty()) {
            EXPECT_NEAR(audioSeconds(), seconds, 0.15) << tempo;
        }
    }
    audioItem();
    add(QStringLiteral("Audio Tempo")).Atempo = 0;
    QString why;
    EXPECT_FALSE(createCommandLine(0, QString(), &why));
    EXPECT_FALSE(why.isEmpty());

    audioItem();
    add(QStringLiteral("Earwax")).Earwax = true;
    EXPECT_EQ(run(QStringLiteral("earwax"), QStringLiteral("stream=sample_rate,channels")), QStringLiteral("44100,2"));

    for (const auto &[gain, clipping] : {std::pair{-100, false}, std::pair{0, true}, std::pair{100, true}}) {
        audioItem();
        FilterObject &v = add(QStringLiteral("Adjust Volume"));
        v.Volume = gain;
        v.VolumeClipping = clipping;
        EXPECT_EQ(run(QStringLiteral("volume %1").arg(gain)), QStringLiteral("pcm_s16le"));
    }

    audioItem();
    add(QStringLiteral("Audio Reverse")).AudioReverse = true;
    EXPECT_EQ(run(QStringLiteral("reverse")), QStringLiteral("pcm_s16le"));
}

TEST_F(AudioFilterRun, Fades)
{
    const std::pair<double, double> lengths[] = {{0.25, 0.25}, {1, 10}, {10, 0.5}};
    for (const auto &[in, out] : lengths) {
        audioItem();
        FilterObject &f = add(QStringLiteral("Audio Fade-In Fade-Out"));
        f.AudioFadeIn = in;
        f.AudioFadeOut = out;
        EXPECT_EQ(run(QStringLiteral("fade %1 %2").arg(in).arg(out)), QStringLiteral("pcm_s16le"));
        EXPECT_NEAR(audioSeconds(), 1.0, 0.15);
    }
}

TEST_F(AudioFilterRun, BinauralAndNormalizer)
{
    for (qint64 row = 0; row <= 3; ++row) {
        for (const auto &[cut, feed] : {std::pair{0, 0}, std::pair{1000, 100}}) {
            if (row < 3 && cut)
                continue;
            audioItem();
            FilterObject &f = add(QStringLiteral("Bauer stereo to binaural"));
            f.bs2bProfile = row;
            f.bs2bFcut = cut;
            f.bs2bFeed = feed;
            EXPECT_EQ(run(QStringLiteral("bs2b %1 %2").arg(row).arg(cut), QStringLiteral("stream=channels")),
                      QStringLiteral("2"));
        }
    }

    struct Ends
    {
        qint64 f, g, p, m, r, s;
        bool n, b;
    };
    const Ends ends[] = {{500, 31, 95, 10, 0, 0, true, false},
                         {10, 3, 1, 1, 0, 0, false, true},
                         {8000, 301, 100, 100, 100, 30, true, true},
                         {200, 30, 50, 50, 50, 15, false, false}};
    // ffmpeg 5.1 crashes on a frame longer than the whole input: a 9 s tone.
    const QString tone = path(QStringLiteral("tone.mka"));
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(), {"-v", "error", "-f", "lavfi", "-i", "sine=d=9", "-y", tone}), 0);
    for (const Ends &e : ends) {
        audioItem();
        QFile::remove(item->sourcePath->nativePath());
        QFile::copy(tone, item->sourcePath->nativePath());
        item->AudioStreams = QStringLiteral("Stream #0:0: Audio: pcm_s16le, 44100 Hz, mono, s16, 705 kb/s");
        FilterObject &f = add(QStringLiteral("Dynamic Normalizer"));
        f.DynaudnormF = e.f;
        f.DynaudnormG = e.g;
        f.DynaudnormP = e.p;
        f.DynaudnormM = e.m;
        f.DynaudnormR = e.r;
        f.DynaudnormS = e.s;
        f.DynaudnormN = e.n;
        f.DynaudnormB = e.b;
        EXPECT_EQ(run(QStringLiteral("dynaudnorm f=%1").arg(e.f)), QStringLiteral("pcm_s16le"));
    }
}

TEST_F(AudioFilterRun, ResampleRowsAndEnds)
{
    static const char *const syncs[] = {"0 (no compensation is applied)", "1 (enable filling and trimming)",
                                        "11025Hz", "22050Hz", "32000Hz", "44100Hz", "48000Hz", "96000Hz"};
    for (qint64 row = 0; row <= 10; ++row) {
        audioItem();
        FilterObject &f = add(QStringLiteral("Resample"));
        f.AResampleDitherMethod = row;
        f.AResampleDitherScale = row % 2 ? 1 : 100;
        f.AResampleFilterScale = row % 3 == 0 ? 32 : (row % 3 == 1 ? 8 : 1024);
        f.AResampleFilterType = row % 4;
        f.AResampleDitherSamples = row % 6;
        f.AResamplePhaseShift = row % 3 == 0 ? 10 : (row % 3 == 1 ? 0 : 30);
        f.AResampleCutoff = row % 3 == 0 ? 97 : (row % 3 == 1 ? 0 : 100);
        f.AResampleAsync = QLatin1String(syncs[row % 8]);
        f.AResampleLinInterpolation = row % 2;
        EXPECT_EQ(run(QStringLiteral("resample %1").arg(row), QStringLiteral("stream=sample_rate")),
                  QStringLiteral("44100"));
    }
}

TEST_F(AudioFilterRun, ChannelMappingEveryLayoutFromFiveOne)
{
    const QString source = path(QStringLiteral("surround.mkv"));
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(),
                             {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:d=1", "-f", "lavfi", "-i",
                              "aevalsrc=sin(400*2*PI*t)|sin(500*2*PI*t)|sin(600*2*PI*t)|sin(60*2*PI*t)|"
                              "sin(700*2*PI*t)|sin(800*2*PI*t):c=5.1:s=48000:d=1",
                              "-c:v", "libx264", "-c:a", "pcm_s16le", "-y", source}),
              0);
    QString probeText;
    TestMedia::run(TestMedia::ffmpeg(), {"-hide_banner", "-i", source}, &probeText);
    QString surroundLine;
    for (const QString &line : probeText.split(u'\n'))
        if (line.contains(QLatin1String(": Audio:")))
            surroundLine = line.trimmed();
    ASSERT_TRUE(surroundLine.contains(QLatin1String("Hz, 5.1"))) << surroundLine.toStdString();

    static const int channels[] = {1, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8, 2};
    for (qint64 layout = 0; layout < 24; ++layout) {
        audioItem();
        QFile::remove(item->sourcePath->nativePath());
        QFile::copy(source, item->sourcePath->nativePath());
        item->AudioStreams = surroundLine;
        item->AudioChannels = QStringLiteral("5.1");
        item->AudioSampleRate = QStringLiteral("48000 HZ");
        FilterObject &f = add(QStringLiteral("Channel Mapping"));
        f.ChannelMappingLayout = layout;
        SectionItems::setChannelSlots(f, {1, 2, 0, 4, 3, 5, 4, 5});
        EXPECT_EQ(run(QStringLiteral("layout %1").arg(layout), QStringLiteral("stream=sample_rate,channels")),
                  QStringLiteral("48000,%1").arg(channels[layout]));
    }

    // A channel the source lacks is refused before anything runs.
    item->EncodeFilterObjects[0]->ChannelMappingFL = 6;
    QString why;
    EXPECT_FALSE(createCommandLine(0, QString(), &why));
    EXPECT_TRUE(why.contains(QStringLiteral("channel"))) << why.toStdString();
}

} // namespace
