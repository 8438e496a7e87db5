#include "codecs/CodecListsTS.h"
#include "codecs/CodecListsWeb.h"
#include "codecs/ContainerTable.h"
#include "../settings/PageFixture.h"
#include "CodecTestHelpers.h"

#include <QCheckBox>

using namespace setCodecWindows;
using CodecTest::Recorder;
using CodecTest::rowsOf;

// The WebM, OGG, MPEG TS audio and AVCHD lists on the real settings window.
namespace {


using WebTsSetter = PageTest::Fixture;

} // namespace

TEST_F(WebTsSetter, WebmVideoTakesTheDvdBitratesAndRates)
{
    Recorder t(*w);
    for (const char *codec : {"vp8", "VP9"}) {
        SCOPED_TRACE(codec);
        c<QCheckBox>("Convert_AdvancedCopyTimestamp")->setChecked(false);
        t.order.clear();
        ASSERT_TRUE(SetWEBMSettingsVideo(QString::fromLatin1(codec), true, t));
        EXPECT_EQ(rowsOf(c("Convert_FileExtension")), QStringList({".webm"}));
        EXPECT_EQ(rowsOf(c("Convert_VideoCodec")), QStringList({"PassThru", "VP8", "VP9"}));
        EXPECT_EQ(c("VideoResolution")->count(), 34);
        EXPECT_EQ(c("VideoBitrateManual")->currentText(), "7500");
        EXPECT_EQ(rowsOf(c("VideoFPS")), QStringList({"Original", "23.97fps NTSC", "25fps PAL", "29.97fps NTSC"}));
        EXPECT_EQ(c("VideoFPS")->currentIndex(), 0);
        EXPECT_EQ(c("Convert_VideoPixFormat")->currentIndex(), 3);
        const bool vp9 = codec[2] == '9';
        EXPECT_EQ(c<QCheckBox>("Convert_AdvancedCopyTimestamp")->isChecked(), vp9);
        EXPECT_EQ(t.order.indexOf("Convert_VideoPixFormat") < t.order.indexOf("VideoBFrames"), vp9);
    }
    // PassThru with rebuild False: nothing at all.
    t.order.clear();
    EXPECT_TRUE(SetWEBMSettingsVideo(QStringLiteral("PassThru"), false, t));
    EXPECT_TRUE(t.order.isEmpty());
}

TEST_F(WebTsSetter, OggVideoSetsFourTwoTwoForBothCodecs)
{
    WindowTarget t(*w);
    for (const char *codec : {"THEORA", "dirac"}) {
        SCOPED_TRACE(codec);
        ASSERT_TRUE(SetOGGSettingsVideo(QString::fromLatin1(codec), true, t));
        EXPECT_EQ(rowsOf(c("Convert_FileExtension")), QStringList({".ogg", ".ogv", ".ogm"}));
        EXPECT_EQ(rowsOf(c("Convert_VideoCodec")), QStringList({"PassThru", "THEORA", "DIRAC"}));
        EXPECT_EQ(c("VideoBitrateManual")->currentText(), "2048");
        EXPECT_EQ(c("VideoFPS")->count(), 10);
        EXPECT_EQ(c("Convert_VideoPixFormat")->currentIndex(), 5);
        EXPECT_EQ(c<SliderHUDBase>("VideoCRF")->value(), -1);
    }
}

namespace {

using ListAudioSetter = bool (*)(const QString &, ControlTarget &);

struct AudioEnd {
    ListAudioSetter setter;
    const char *codec;
    bool answers;  // AVCHD's setters answer False on every path
    const char *selected;
    int codecs, rates, bitrates;
    const char *channel;
    bool enables;  // the bitrate box is enabled by the case
};

} // namespace

TEST_F(WebTsSetter, AudioCasesWithTheRealHandlers)
{
    item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    Properties::selectedAudioStream = 0;
    const AudioEnd cases[] = {
        {SetWEBMSettingsAudio, "PassThru", true, "OGG", 2, 5, 11, "Original", true},
        {SetWEBMSettingsAudio, "vp8", true, "OGG", 2, 5, 11, "Original", true},
        {SetWEBMSettingsAudio, "vp9", true, "OGG", 2, 5, 11, "Mono", true},
        {SetOGGSettingsAudio, "passthru", true, "OGG", 4, 7, 13, "Original", false},
        {SetOGGSettingsAudio, "Theora", true, "OGG", 4, 7, 13, "Original", false},
        {SetOGGSettingsAudio, "DIRAC", true, "OGG", 4, 7, 13, "Original", false},
        {SetMPEGTSSettingsAudio, "PassThru", true, "AC3", 6, 6, 13, "Original", true},
        {SetMPEGTSSettingsAudio, "mpeg2video", true, "AC3", 6, 6, 13, "Original", true},
        {SetMPEGTSSettingsAudio, "MPEG1VIDEO", true, "AAC", 5, 5, 13, "Stereo", true},
        {SetMPEGTSSettingsAudio, "h264", true, "AAC", 8, 6, 13, "Original", false},
        {SetMPEGTSSettingsAudio, "MPEG4", true, "AAC", 4, 6, 13, "Original", true},
        {SetMPEGTSSettingsAudio, "H265", true, "AAC", 8, 6, 13, "Original", true},
        {SetAVCHDSettingsAudio, "passthru", false, "AC3", 3, 7, 13, "Original", true},
        {SetAVCHDSettingsAudio, "MPEG2VIDEO", false, "AC3", 3, 7, 13, "Original", true},
        {SetAVCHDSettingsAudio, "H264", false, "AC3", 3, 7, 13, "Original", false},
    };
    for (const AudioEnd &k : cases) {
        SCOPED_TRACE(k.codec);
        c("Convert_AudioBitrate")->setEnabled(false);
        WindowTarget target(*w);
        EXPECT_EQ(k.setter(QString::fromLatin1(k.codec), target), k.answers);
        EXPECT_EQ(c("Convert_AudioCodec")->currentText(), k.selected);
        EXPECT_EQ(c("Convert_AudioCodec")->count(), k.codecs);
        EXPECT_EQ(c("Convert_AudioSampleRate")->count(), k.rates);
        EXPECT_EQ(c("Convert_AudioBitrate")->count(), k.bitrates);
        EXPECT_EQ(c("Convert_AudioChannels")->currentText(), k.channel);
        EXPECT_EQ(c("Convert_AudioSync")->currentIndex(), 1);
        if (k.enables) {
            EXPECT_TRUE(c("Convert_AudioBitrate")->isEnabled());
        }
        EXPECT_EQ(item->EncodeAudioStreamsObjects.first()->codec, k.selected);
    }
    EXPECT_EQ(c("Convert_AudioBitrate")->itemText(10), "512kbit/s");
    // MPEG TS: H264 and H265 clear the loop filter, MPEG4 resets motion estimation.
    WindowTarget t(*w);
    c<QCheckBox>("Convert_AdvancedLoop")->setChecked(true);
    c("VideoMotionEstimation")->setCurrentIndex(7);
    ASSERT_TRUE(SetMPEGTSSettingsAudio(QStringLiteral("H265"), t));
    EXPECT_FALSE(c<QCheckBox>("Convert_AdvancedLoop")->isChecked());
    EXPECT_EQ(c("VideoMotionEstimation")->currentIndex(), 7);
    ASSERT_TRUE(SetMPEGTSSettingsAudio(QStringLiteral("MPEG4"), t));
    EXPECT_EQ(c("VideoMotionEstimation")->currentIndex(), 0);
    // No case: True for WebM, OGG and MPEG TS, nothing changes.
    for (ListAudioSetter setter : std::initializer_list<ListAudioSetter>{SetWEBMSettingsAudio, SetOGGSettingsAudio, SetMPEGTSSettingsAudio}) {
        Recorder r(*w);
        EXPECT_TRUE(setter(QStringLiteral("VP8 "), r));
        EXPECT_TRUE(r.order.isEmpty());
    }
    // No audio stream: False, nothing changes.
    item->EncodeAudioStreamsObjects.clear();
    for (ListAudioSetter setter : std::initializer_list<ListAudioSetter>{SetWEBMSettingsAudio, SetOGGSettingsAudio, SetMPEGTSSettingsAudio,
                               SetAVCHDSettingsAudio}) {
        Recorder r(*w);
        EXPECT_FALSE(setter(QStringLiteral("PassThru"), r));
        EXPECT_TRUE(r.order.isEmpty());
    }
}

TEST_F(WebTsSetter, AvchdVideoAnswersFalseAfterItsSteps)
{
    WindowTarget t(*w);
    EXPECT_FALSE(SetAVCHDSettingsVideo(QStringLiteral("H264"), true, t));
    EXPECT_EQ(rowsOf(c("Convert_FileExtension")), QStringList({".m2ts", ".mts"}));
    EXPECT_EQ(rowsOf(c("Convert_VideoCodec")), QStringList({"PassThru", "H264", "MPEG2VIDEO"}));
    EXPECT_EQ(c<SliderHUDBase>("VideoCRF")->value(), 20);
    EXPECT_EQ(c("VideoMotionEstimation")->currentIndex(), 7);
    EXPECT_EQ(c("VideoFPS")->count(), 10);
    EXPECT_FALSE(SetAVCHDSettingsVideo(QStringLiteral("mpeg2video"), false, t));
    EXPECT_EQ(c<SliderHUDBase>("VideoCRF")->value(), -1);
    EXPECT_EQ(c("VideoBitrateManual")->currentText(), "4096");
    EXPECT_EQ(c("VideoFPS")->count(), 7);
    EXPECT_EQ(c("VideoFPS")->itemText(6), "24fps");
    // What H264 set and MPEG-2 leaves alone stays.
    EXPECT_EQ(c<QLineEdit>("VideoRCLookAhead")->text(), "40");
    EXPECT_EQ(c("Convert_VideoPixFormat")->currentIndex(), 3);
}

TEST_F(WebTsSetter, ContainerTableHoldsThem)
{
    for (const char *container : {"MPEG TS", "AVCHD", "webm", "OGG"})
        EXPECT_TRUE(containerRow(QString::fromLatin1(container))->video && containerRow(QString::fromLatin1(container))->audio)
            << container;
}
