#include "codecs/CodecLists.h"
#include "CodecTestHelpers.h"
#include "codecs/ContainerTable.h"
#include "../settings/PageFixture.h"
#include "text/Translations.h"

#include <algorithm>
#include <functional>

using namespace setCodecWindows;
using CodecTest::rowsOf;

namespace {

struct Lists : PageTest::Fixture {
    std::unique_ptr<WindowTarget> target;
    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
        Properties::selectedAudioStream = 0;
        target = std::make_unique<WindowTarget>(*w);
    }
    AudioObject &audio() { return *item->EncodeAudioStreamsObjects.first(); }
};

using AudioFn = std::function<bool(const QString &, ControlTarget &)>;
using VideoFn = std::function<bool(const QString &, bool, ControlTarget &)>;

struct AudioSetterRow {
    const char *container;
    AudioFn set;
    std::span<const AudioCase> cases;
};

const AudioSetterRow kAudioSetters[] = {
    {"MOV", [](const QString &c, ControlTarget &t) { return SetMOVSettingsAudio(c, t); }, movAudio()},
    {"MKV", [](const QString &c, ControlTarget &t) { return SetMKVSettingsAudio(c, t); }, mkvAudio()},
    {"AVI", [](const QString &c, ControlTarget &t) { return SetAVISettingsAudio(c, t); }, aviAudio()},
};

} // namespace

TEST_F(Lists, TablesHaveTheirCasesAndRunOnTheRealWindow)
{
    EXPECT_EQ(movAudio().size(), 27u);
    EXPECT_EQ(mkvAudio().size(), 15u);
    EXPECT_EQ(aviAudio().size(), 14u);
    EXPECT_EQ(mkvVideo().entries.size(), 14u);
    EXPECT_EQ(aviVideo().entries.size(), 13u);
    // Every step names a control of the layout and selects a row it has.
    Properties::dontChange = true;
    for (const AudioSetterRow &s : kAudioSetters)
        for (const AudioCase &c : s.cases)
            EXPECT_TRUE(s.set(QString::fromLatin1(c.codec), *target)) << s.container << " " << c.codec;
    for (const ListSetter *v : {&mkvVideo(), &aviVideo()})
        for (const CodecEntry &e : v->entries)
            EXPECT_TRUE(runListSetter(*v, QString::fromLatin1(e.codec), true, *target)) << e.codec;
    // The guard held: nothing was stored.
    EXPECT_EQ(audio().codec, "");
    EXPECT_EQ(video().codec, "H264");
}

namespace {

struct AudioEnd {
    const char *container, *codec;
    const char *audioCodec;
    int codecRows;
    const char *rate;
    int rateRows;
    const char *bitrate; // nullptr: the localised "Original"
    const char *channels; // nullptr: "Original"
    int channelRows;
};

const AudioEnd kAudioEnds[] = {
    {"MOV", "H264", "AAC", 10, nullptr, 7, nullptr, nullptr, 10},
    {"MOV", "v308", "AC3", 6, nullptr, 7, nullptr, nullptr, 10},
    {"MOV", "HUFFYUV", "AC3", 5, nullptr, 7, nullptr, nullptr, 10},
    {"MOV", "PRORES", "PCM_S16LE", 8, nullptr, 7, nullptr, nullptr, 10},
    {"MOV", "DVVIDEO", "PCM_S16LE", 5, "48000Hz", 1, nullptr, "Stereo", 1},
    {"MOV", "MPEG1VIDEO", "AAC", 4, nullptr, 5, nullptr, "Stereo", 2},
    {"MKV", "MPEG1VIDEO", "AAC", 4, nullptr, 5, nullptr, "Stereo", 2},
    {"MKV", "VP9", "OGG", 2, nullptr, 5, nullptr, nullptr, 10},
    {"MKV", "XVID", "AC3", 4, nullptr, 7, nullptr, nullptr, 10},
    {"MKV", "FFV1", "PCM_S16LE", 7, nullptr, 7, nullptr, nullptr, 10},
    {"AVI", "MSMPEG4", "AC3", 7, nullptr, 6, nullptr, nullptr, 10},
    {"AVI", "AMV", "MP3", 3, "22050Hz", 2, "64kbit/s", "Mono", 2},
    {"AVI", "DVVIDEO", "PCM_S16LE", 5, "48000Hz", 1, nullptr, "Stereo", 1},
};

} // namespace

TEST_F(Lists, AudioDefaultsLandInTheSelectedStream)
{
    const QString original = Translations::Resolution_Original();
    for (const bool guard : {false, true}) {
        for (const AudioEnd &e : kAudioEnds) {
            SCOPED_TRACE(std::string(e.container) + " " + e.codec + (guard ? " guarded" : ""));
            audio() = AudioObject();
            item->EncodeAudioSyncType = 0;
            Properties::dontChange = guard;
            const auto *s = std::find_if(std::begin(kAudioSetters), std::end(kAudioSetters),
                                         [&](const AudioSetterRow &r) { return !qstrcmp(r.container, e.container); });
            ASSERT_TRUE(s->set(QString::fromLatin1(e.codec), *target));
            Properties::dontChange = false;
            const QString rate = e.rate ? e.rate : original;
            const QString bitrate = e.bitrate ? e.bitrate : original;
            const QString channels = e.channels ? e.channels : original;
            EXPECT_EQ(c("Convert_AudioCodec")->currentText(), e.audioCodec);
            EXPECT_EQ(c("Convert_AudioCodec")->count(), e.codecRows);
            EXPECT_EQ(c("Convert_AudioSampleRate")->currentText(), rate);
            EXPECT_EQ(c("Convert_AudioSampleRate")->count(), e.rateRows);
            EXPECT_EQ(c("Convert_AudioBitrate")->currentText(), bitrate);
            EXPECT_EQ(c("Convert_AudioChannels")->currentText(), channels);
            EXPECT_EQ(c("Convert_AudioChannels")->count(), e.channelRows);
            EXPECT_EQ(c("Convert_AudioSync")->currentIndex(), 1);
            if (guard) {
                EXPECT_EQ(audio().codec, "");
                EXPECT_EQ(item->EncodeAudioSyncType, 0);
            } else {
                EXPECT_EQ(audio().codec, e.audioCodec);
                EXPECT_EQ(audio().sampelrate, rate);
                EXPECT_EQ(audio().bitrate, bitrate);
                EXPECT_EQ(audio().channels, channels);
                EXPECT_EQ(item->EncodeAudioSyncType, 1);
            }
        }
    }
    EXPECT_EQ(rowsOf(c("Convert_AudioChannels")), QStringList({"Stereo"}));
}

TEST_F(Lists, MkvMpeg1ChannelsAndRepeatedCallsKeepTheRows)
{
    ASSERT_TRUE(SetMKVSettingsAudio(QStringLiteral("MPEG1VIDEO"), *target));
    EXPECT_EQ(rowsOf(c("Convert_AudioChannels")), QStringList({"Mono", "Stereo"}));
    EXPECT_EQ(c("Convert_AudioChannels")->currentText(), "Stereo");
    ASSERT_TRUE(SetMOVSettingsAudio(QStringLiteral("H265"), *target));
    const QStringList codecs = rowsOf(c("Convert_AudioCodec"));
    const QStringList bitrates = rowsOf(c("Convert_AudioBitrate"));
    ASSERT_TRUE(SetMOVSettingsAudio(QStringLiteral("H265"), *target));
    EXPECT_EQ(rowsOf(c("Convert_AudioCodec")), codecs);
    EXPECT_EQ(rowsOf(c("Convert_AudioBitrate")), bitrates);
    EXPECT_EQ(bitrates.size(), 13);
    EXPECT_TRUE(c("Convert_AudioBitrate")->isEnabled());
}

TEST_F(Lists, UnknownCodecNoStreamAndLetterCase)
{
    ASSERT_TRUE(SetMKVSettingsAudio(QStringLiteral("THEORA"), *target));
    const QStringList codecs = rowsOf(c("Convert_AudioCodec"));
    c("Convert_AudioSync")->setCurrentIndex(0);
    for (const char *name : {"AYUV", "THEORA ", ""}) {
        EXPECT_TRUE(SetMKVSettingsAudio(QString::fromLatin1(name), *target)) << name;
        EXPECT_TRUE(SetAVISettingsVideo(QString::fromLatin1(name), false, *target)) << name;
    }
    EXPECT_EQ(rowsOf(c("Convert_AudioCodec")), codecs);
    EXPECT_EQ(c("Convert_AudioSync")->currentIndex(), 0);
    // Letter case is ignored.
    EXPECT_TRUE(SetAVISettingsAudio(QStringLiteral("amv"), *target));
    EXPECT_EQ(c("Convert_AudioCodec")->currentText(), "MP3");
    // No audio stream: False, nothing changed; no video stream likewise for the video lists.
    item->EncodeAudioStreamsObjects.clear();
    EXPECT_FALSE(SetMOVSettingsAudio(QStringLiteral("H264"), *target));
    EXPECT_EQ(c("Convert_AudioCodec")->currentText(), "MP3");
    item->EncodeVideoStreamsObjects.clear();
    const QStringList extensions = rowsOf(c("Convert_FileExtension"));
    EXPECT_FALSE(SetMKVSettingsVideo(QStringLiteral("H264"), true, *target));
    EXPECT_EQ(rowsOf(c("Convert_FileExtension")), extensions);
    // Out of range: False before anything is read.
    Properties::selectedBatch = 3;
    EXPECT_FALSE(SetAVISettingsAudio(QStringLiteral("H264"), *target));
}

TEST_F(Lists, VideoEntriesOnTheRealWindow)
{
    const QString original = Translations::Resolution_Original();
    ASSERT_TRUE(SetAVISettingsVideo(QStringLiteral("MSMPEG4"), true, *target));
    EXPECT_EQ(rowsOf(c("Convert_FileExtension")), QStringList({".avi", ".amv", ".mtv"}));
    EXPECT_EQ(c("Convert_VideoCodec")->count(), 14);
    EXPECT_EQ(c("Convert_VideoCodec")->currentIndex(), -1);
    EXPECT_EQ(c("VideoBitrateManual")->currentText(), "4096");
    EXPECT_EQ(c("VideoBitrateManual")->currentIndex(), 4);
    EXPECT_EQ(rowsOf(c("VideoFPS")),
              QStringList({original, "23.976fps NTSC", "25fps PAL", "29.97fps NTSC", "50fps", "59.94fps"}));
    EXPECT_EQ(video().bitrateManual, "4096");

    ASSERT_TRUE(SetAVISettingsVideo(QStringLiteral("DX50"), false, *target));
    EXPECT_EQ(c<QLineEdit>("VideoFOURCC")->text(), "DX50");
    EXPECT_EQ(general().EncodeOption_FOURCC, "DX50");

    ASSERT_TRUE(SetMKVSettingsVideo(QStringLiteral("prores"), true, *target));
    EXPECT_EQ(c("Convert_VideoCodec")->count(), 15);
    EXPECT_EQ(c("VideoBitrateManual")->count(), 0);
    EXPECT_FALSE(c("VideoBitrateManual")->isEnabled());
    EXPECT_EQ(c("VideoBitRatePreset")->currentIndex(), 5);
    EXPECT_EQ(c("Convert_VideoPixFormat")->currentIndex(), 6);
    EXPECT_EQ(c<QLineEdit>("VideoGOPSize")->text(), "240");
    EXPECT_EQ(rowsOf(c("VideoFPS")).last(), "60fps");

    ASSERT_TRUE(SetMKVSettingsVideo(QStringLiteral("XVID"), false, *target));
    EXPECT_EQ(c<QLineEdit>("VideoGOPSize")->text(), "200");
    EXPECT_EQ(c("VideoMBD")->currentIndex(), 2);
    // XVID sets B-frames twice, around the GOP size and motion estimation.
    const Steps &xvid = mkvVideo().entries.at(6).steps;
    QStringList order;
    for (const Step &s : xvid)
        if (QByteArray(s.control).startsWith("VideoBFrames") || QByteArray(s.control) == "VideoGOPSize"
            || QByteArray(s.control) == "VideoMotionEstimation")
            order << QString::fromLatin1(s.control);
    EXPECT_EQ(order, QStringList({"VideoBFrames", "VideoGOPSize", "VideoMotionEstimation", "VideoBFrames"}));

    ASSERT_TRUE(SetMKVSettingsVideo(QStringLiteral("MPEG2VIDEO"), false, *target));
    EXPECT_EQ(c("VideoBitrateManual")->currentText(), "4096");
    EXPECT_EQ(c("VideoFPS")->count(), 6);
}

TEST_F(Lists, ContainerTableHoldsTheSetters)
{
    for (const char *name : {"MOV", "MKV", "AVI"}) {
        const ContainerRow *r = containerRow(QString::fromLatin1(name));
        ASSERT_TRUE(r && r->video && r->audio) << name;
    }
    // The table's slots drive the single window.
    EXPECT_TRUE(runVideoSetter(QStringLiteral("mkv"), QStringLiteral("H264"), true));
    auto *extensions = WindowSettings::instance()->control<QComboBox>(QStringLiteral("Convert_FileExtension"));
    EXPECT_EQ(rowsOf(extensions), QStringList({".mkv"}));
}
