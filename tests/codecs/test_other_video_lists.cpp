#include "codecs/ContainerTable.h"
#include "CodecTestHelpers.h"
#include "codecs/OtherVideoLists.h"
#include "../settings/PageFixture.h"
#include "text/Translations.h"

#include <QCheckBox>

using namespace setCodecWindows;
using CodecTest::rowsOf;

namespace {

struct VideoList {
    const char *container;
    const ListSetter &(*setter)();
    const char *extensions;
    const char *codecs;
};

const VideoList kLists[] = {
    {"FLV", flvVideo, ".flv", "PassThru|H264|SORENSON|SCREEN VIDEO|SCREEN VIDEO 2"},
    {"GIF", gifVideo, ".gif", "PassThru|GIF"},
    {"MXF", mxfVideo, ".mxf", "PassThru|MPEG2VIDEO|DNxHD"},
    {"GXF", gxfVideo, ".gxf", "PassThru|MPEG2VIDEO|DVVIDEO"},
    {"ASF", asfVideo, ".wmv|.asf|.dvr-ms", "PassThru|WMV2|WMV1|MPEG2VIDEO"},
    {"RealMedia", rmVideo, ".rm", "PassThru|RV20|RV10"},
    {"AVS", avsVideo, ".cavs", "PassThru|AVS"},
};

struct SmallLists : PageTest::Fixture {
    bool set(const ListSetter &setter, const QString &codec, bool rebuild)
    {
        WindowTarget target(*w);
        return runListSetter(setter, codec, rebuild, target);
    }
};

} // namespace

// Every codec row of every list runs to its end on the real window: each
// control exists and each selected row lies within the rows just filled.
TEST_F(SmallLists, EveryCodecRowRunsOnTheRealWindow)
{
    for (const VideoList &l : kLists) {
        item->EncodeContainer = QString::fromLatin1(l.container);
        const QStringList codecs = QString::fromLatin1(l.codecs).split(u'|');
        for (const QString &codec : codecs) {
            SCOPED_TRACE(std::string(l.container) + " " + codec.toStdString());
            ASSERT_TRUE(set(l.setter(), codec.toLower(), true));
            EXPECT_EQ(rowsOf(c("Convert_FileExtension")), QString::fromLatin1(l.extensions).split(u'|'));
            EXPECT_EQ(rowsOf(c("Convert_VideoCodec")), codecs);
            EXPECT_EQ(c("Convert_VideoCodec")->currentIndex(), -1);
        }
        // Every listed codec but PassThru has its entry, and no entry is unlisted.
        EXPECT_EQ(l.setter().entries.size(), size_t(codecs.size() - 1)) << l.container;
        for (const CodecEntry &e : l.setter().entries)
            EXPECT_TRUE(codecs.contains(QString::fromLatin1(e.codec))) << e.codec;
        EXPECT_TRUE(containerRow(QString::fromLatin1(l.container))->video) << l.container;
    }
}

namespace {

struct EndState {
    const ListSetter &(*setter)();
    const char *codec;
    const char *size, *bitrate, *fps, *pixel;
    int crf, preset;
    const char *gop;
};

const EndState kEndStates[] = {
    {flvVideo, "H264", "@", "2048", "@", "YUV420p", 20, -2, "Auto"},
    {flvVideo, "SCREEN VIDEO 2", "@", "2048", "@", "BGR24", -1, -2, "240"},
    {gifVideo, "GIF", "320x200 (CGA)", "2048", "@", "YUV420p", 20, -2, "240"},
    {mxfVideo, "MPEG2VIDEO", "@", "4096", "@", "@Default", -1, 5, nullptr},
    {mxfVideo, "DNxHD", "1920x1080 (HD1080)", "120000", "23.976fps NTSC", "YUV422p", -1, 0, nullptr},
    {gxfVideo, "MPEG2VIDEO", "720x576 (PAL)", "50000", "@", "@Default", -1, 5, nullptr},
    {gxfVideo, "DVVIDEO", "720x576 (PAL)", "", "25fps PAL", nullptr, -1, 5, nullptr},
    {asfVideo, "WMV1", "@", "2048", "@", "YUV422p", -1, 5, nullptr},
    {asfVideo, "MPEG2VIDEO", "720x576 (PAL)", "7500", "25fps PAL", "YUV420p", -1, 5, nullptr},
    {rmVideo, "RV10", "720x576 (PAL)", "7500", "25fps PAL", "YUV420p", -1, 5, nullptr},
    {avsVideo, "AVS", "720x576 (PAL)", "7500", "25fps PAL", "YUV420p", -1, 5, nullptr},
};

QString expected(const char *t)
{
    if (QLatin1String(t) == QLatin1String("@"))
        return Translations::Resolution_Original();
    if (QLatin1String(t) == QLatin1String("@Default"))
        return Translations::Option_Default();
    return QString::fromLatin1(t);
}

} // namespace

TEST_F(SmallLists, DefaultsLandInTheControlsAndTheRecord)
{
    for (const EndState &e : kEndStates) {
        SCOPED_TRACE(e.codec);
        c("Convert_VideoPixFormat")->setCurrentIndex(1);
        c<QLineEdit>("VideoGOPSize")->setText(QStringLiteral("7"));
        const int presetBefore = c("VideoBitRatePreset")->currentIndex();
        ASSERT_TRUE(set(e.setter(), QString::fromLatin1(e.codec), false));
        EXPECT_EQ(c("VideoResolution")->currentText(), expected(e.size));
        // The high-quality preset's handler then writes its own bitrate text.
        if (*e.bitrate)
            EXPECT_TRUE(rowsOf(c("VideoBitrateManual")).contains(expected(e.bitrate)));
        else
            EXPECT_EQ(c("VideoBitrateManual")->count(), 0);
        EXPECT_EQ(c("VideoFPS")->currentText(), expected(e.fps));
        EXPECT_EQ(c("Convert_VideoPixFormat")->currentText(), e.pixel ? expected(e.pixel) : "YUV410p");
        EXPECT_EQ(c<SliderHUDBase>("VideoCRF")->value(), e.crf);
        EXPECT_EQ(c("VideoBitRatePreset")->currentIndex(), e.preset == -2 ? presetBefore : e.preset);
        EXPECT_EQ(c<QLineEdit>("VideoGOPSize")->text(), e.gop ? e.gop : "7");
        // The handlers stored what the setter chose.
        EXPECT_EQ(video().CRF, e.crf);
        EXPECT_EQ(video().fps, c("VideoFPS")->currentText());
    }
}

TEST_F(SmallLists, NoVideoRecordOrNoEntryChangesNothing)
{
    const QStringList sizes = rowsOf(c("VideoResolution"));
    for (const VideoList &l : kLists)
        EXPECT_TRUE(set(l.setter(), QStringLiteral("PassThru"), false));
    EXPECT_TRUE(set(flvVideo(), QStringLiteral("SCREEN VIDEO "), false));
    EXPECT_TRUE(set(asfVideo(), QStringLiteral("VP8"), false));
    EXPECT_EQ(rowsOf(c("VideoResolution")), sizes);
    item->EncodeVideoStreamsObjects.clear();
    const QStringList extensions = rowsOf(c("Convert_FileExtension"));
    for (const VideoList &l : kLists)
        EXPECT_FALSE(set(l.setter(), QString::fromLatin1(l.codecs).section(u'|', 1, 1), true)) << l.container;
    EXPECT_EQ(rowsOf(c("Convert_FileExtension")), extensions);
    EXPECT_EQ(rowsOf(c("VideoResolution")), sizes);
}

namespace {

struct AudioList {
    const char *container;
    std::span<const AudioCase> (*setter)();
    const char *cases;
};

const AudioList kAudioLists[] = {
    {"FLV", flvAudio, "PassThru|H264|SCREEN VIDEO|SCREEN VIDEO 2|SORENSON"},
    {"MXF", mxfAudio, "PassThru|MPEG2VIDEO|DNxHD"},
    {"GXF", gxfAudio, "PassThru|MPEG2VIDEO|DVVIDEO"},
    {"ASF", asfAudio, "PassThru|WMV2|WMV1|MPEG2VIDEO"},
    {"RealMedia", rmAudio, "RV20|RV10"},
    {"AVS", avsAudio, "PassThru|AVS"},
};

struct SmallAudioLists : SmallLists {
    void SetUp() override
    {
        SmallLists::SetUp();
        item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
        Properties::selectedAudioStream = 0;
    }
    bool setAudio(std::span<const AudioCase> setter, const QString &codec)
    {
        WindowTarget target(*w);
        return runAudioCases(setter, codec, target);
    }
};

} // namespace

TEST_F(SmallAudioLists, EveryCaseRunsOnTheRealWindow)
{
    for (const AudioList &l : kAudioLists) {
        const QStringList cases = QString::fromLatin1(l.cases).split(u'|');
        EXPECT_EQ(l.setter().size(), size_t(cases.size())) << l.container;
        for (const QString &codec : cases) {
            SCOPED_TRACE(std::string(l.container) + " " + codec.toStdString());
            ASSERT_TRUE(setAudio(l.setter(), codec));
            EXPECT_EQ(c("Convert_AudioCodec")->itemText(0), "PassThru");
            EXPECT_EQ(c("Convert_AudioSync")->currentIndex(), 1);
        }
        EXPECT_TRUE(containerRow(QString::fromLatin1(l.container))->audio) << l.container;
    }
}

TEST_F(SmallAudioLists, ListsPerVideoCodec)
{
    ASSERT_TRUE(setAudio(flvAudio(), QStringLiteral("sorenson")));
    EXPECT_EQ(rowsOf(c("Convert_AudioCodec")),
              QStringList({"PassThru", "AAC", "MP3", "PCM_S16LE", "ADPCM_SWF", "SPEEX"}));
    EXPECT_EQ(c("Convert_AudioCodec")->currentIndex(), 1);
    EXPECT_FALSE(c<QCheckBox>("Convert_AdvancedLoop")->isChecked());

    ASSERT_TRUE(setAudio(gxfAudio(), QStringLiteral("MPEG2VIDEO")));
    EXPECT_EQ(c("Convert_AudioSampleRate")->currentText(), "48000Hz");
    EXPECT_EQ(c("Convert_AudioChannels")->currentText(), "Mono");
    EXPECT_TRUE(c("Convert_AudioBitrate")->isEnabled());

    ASSERT_TRUE(setAudio(asfAudio(), QStringLiteral("WMV1")));
    EXPECT_EQ(c("Convert_AudioCodec")->currentText(), "WMAV1");
    EXPECT_EQ(c("Convert_AudioBitrate")->count(), 11);
    EXPECT_EQ(rowsOf(c("Convert_AudioChannels")).mid(1), QStringList({"Mono", "Stereo"}));
    EXPECT_EQ(c("Convert_AudioChannels")->currentIndex(), 2);

    ASSERT_TRUE(setAudio(rmAudio(), QStringLiteral("RV10")));
    EXPECT_EQ(rowsOf(c("Convert_AudioCodec")), QStringList({"PassThru", "AC3", "RA_144"}));
    EXPECT_EQ(c("Convert_AudioSampleRate")->count(), 6);
    // The handlers stored the chosen codec in the selected audio record.
    EXPECT_EQ(item->EncodeAudioStreamsObjects.first()->codec, "AC3");

    // RealMedia has no case for PassThru; an unknown codec changes nothing.
    const QStringList before = rowsOf(c("Convert_AudioCodec"));
    EXPECT_TRUE(setAudio(rmAudio(), QStringLiteral("PassThru")));
    EXPECT_TRUE(setAudio(flvAudio(), QStringLiteral("VP8")));
    EXPECT_EQ(rowsOf(c("Convert_AudioCodec")), before);

    item->EncodeAudioStreamsObjects.clear();
    EXPECT_FALSE(setAudio(mxfAudio(), QStringLiteral("MPEG2VIDEO")));
    EXPECT_EQ(rowsOf(c("Convert_AudioCodec")), before);
}
