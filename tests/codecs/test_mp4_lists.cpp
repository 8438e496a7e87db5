#include "codecs/CodecListsMP4.h"
#include "codecs/CodecListsMPEG.h"
#include "codecs/CodecListsTS.h"
#include "codecs/ContainerTable.h"
#include "../settings/PageFixture.h"
#include "CodecTestHelpers.h"

#include <QCheckBox>

using namespace setCodecWindows;
using CodecTest::Recorder;

// The MP4 and 3GP video lists on the real settings window.
namespace {

QStringList rowsOf(QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

using Setter = bool (*)(const QString &, bool, ControlTarget &);

struct EndState {
    Setter setter;
    const char *codec;
    int fpsRows;
    const char *lastFps;
    const char *bitrate;
    int crf;
    const char *gop;     // nullptr: left as it was ("7")
    int keyintMin;       // 5: left as it was
    const char *lookAhead;
};

const EndState kEndStates[] = {
    {SetMP4SettingsVideo, "H264", 10, "24fps", "2048", 20, "Auto", 0, nullptr},
    {SetMP4SettingsVideo, "h265", 10, "24fps", "2048", 25, "Auto", 0, "40"},
    {SetMP4SettingsVideo, "MPEG2VIDEO", 6, "59.94fps", "4096", -1, nullptr, 5, nullptr},
    {SetMP4SettingsVideo, "MPEG4", 7, "59.94fps", "2048", -1, nullptr, 5, nullptr},
    {SetMP4SettingsVideo, "mjpeg", 5, "29.97fps NTSC", "2048", -1, nullptr, 5, nullptr},
    {Set3GPSettingsVideo, "H264", 10, "24fps", "2048", 20, "240", 23, "40"},
    {Set3GPSettingsVideo, "mpeg4", 8, "24fps", "2048", -1, nullptr, 5, nullptr},
};


struct Mp4Setter : PageTest::Fixture {
    bool set(Setter setter, const QString &codec, bool rebuild)
    {
        WindowTarget target(*w);
        return setter(codec, rebuild, target);
    }
};

} // namespace

TEST_F(Mp4Setter, RebuildOffersTheContainersRowsAndSelectsNothing)
{
    struct Case {
        Setter setter;
        QStringList extensions, codecs;
    };
    const Case cases[] = {
        {SetMP4SettingsVideo, {".mp4", ".m4v", ".h264"}, {"PassThru", "H264", "H265", "MPEG2VIDEO", "MPEG4", "MJPEG"}},
        {Set3GPSettingsVideo, {".3gp", ".3g2"}, {"PassThru", "H264", "MPEG4"}},
    };
    const QStringList sizes = rowsOf(c("VideoResolution"));
    for (const Case &k : cases)
        for (const char *codec : {"PassThru", "MPEG1VIDEO", ""}) {
            SCOPED_TRACE(codec);
            EXPECT_TRUE(set(k.setter, QString::fromLatin1(codec), true));
            EXPECT_EQ(rowsOf(c("Convert_FileExtension")), k.extensions);
            EXPECT_EQ(rowsOf(c("Convert_VideoCodec")), k.codecs);
            EXPECT_EQ(c("Convert_VideoCodec")->currentIndex(), -1);
            EXPECT_EQ(rowsOf(c("VideoResolution")), sizes);
        }
    // 3GP offers no H265: its lists stay as they were.
    EXPECT_TRUE(set(Set3GPSettingsVideo, QStringLiteral("H265"), false));
    EXPECT_EQ(rowsOf(c("VideoResolution")), sizes);
}

TEST_F(Mp4Setter, NoVideoChangesNothing)
{
    item->EncodeVideoStreamsObjects.clear();
    const QStringList before = rowsOf(c("Convert_FileExtension"));
    EXPECT_FALSE(set(SetMP4SettingsVideo, QStringLiteral("H264"), true));
    EXPECT_FALSE(set(Set3GPSettingsVideo, QStringLiteral("H264"), true));
    EXPECT_EQ(rowsOf(c("Convert_FileExtension")), before);
}

TEST_F(Mp4Setter, EndStatesWithTheRealHandlers)
{
    for (const bool guard : {false, true})
        for (const EndState &e : kEndStates) {
            SCOPED_TRACE(std::string(e.codec) + (guard ? " guarded" : ""));
            video() = VideoObject();
            c<QLineEdit>("VideoGOPSize")->setText(QStringLiteral("7"));
            c<SliderHUDBase>("VideoKeyintMin")->setValue(5);
            c<QLineEdit>("VideoRCLookAhead")->setText(QStringLiteral("9"));
            Properties::dontChange = guard;
            ASSERT_TRUE(set(e.setter, QString::fromLatin1(e.codec), false));
            Properties::dontChange = false;

            EXPECT_EQ(c("VideoResolution")->count(), 34);
            EXPECT_EQ(c("VideoResolution")->currentIndex(), 0);
            EXPECT_EQ(c("VideoBitrateManual")->currentText(), e.bitrate);
            EXPECT_EQ(c("VideoFPS")->count(), e.fpsRows);
            EXPECT_EQ(c("VideoFPS")->itemText(e.fpsRows - 1), e.lastFps);
            EXPECT_EQ(c<SliderHUDBase>("VideoCRF")->value(), e.crf);
            EXPECT_EQ(c<QLineEdit>("VideoGOPSize")->text(), e.gop ? e.gop : "7");
            EXPECT_EQ(c<SliderHUDBase>("VideoKeyintMin")->value(), e.keyintMin);
            EXPECT_EQ(c<QLineEdit>("VideoRCLookAhead")->text(), e.lookAhead ? e.lookAhead : "9");
            EXPECT_EQ(video().CRF, guard ? 0 : e.crf);
        }
}

TEST_F(Mp4Setter, H264ThenMpeg4KeepsWhatMpeg4LeavesAlone)
{
    ASSERT_TRUE(set(SetMP4SettingsVideo, QStringLiteral("H264"), false));
    ASSERT_TRUE(set(SetMP4SettingsVideo, QStringLiteral("MPEG4"), false));
    EXPECT_EQ(c("Convert_VideoPixFormat")->currentIndex(), 3);
    EXPECT_EQ(c<QLineEdit>("VideoGOPSize")->text(), "Auto");
    EXPECT_EQ(c<SliderHUDBase>("Convert_AdvancedQcompress")->value(), 50);
    EXPECT_EQ(c("VideoDirectPrediction")->currentIndex(), 0);
}

TEST_F(Mp4Setter, ContainerTableHoldsThem)
{
    EXPECT_TRUE(containerRow(QStringLiteral("MPEG TS"))->video);
    for (const char *container : {"MP4", "3gp", "MPEG", "mpeg ps", "VOB"})
        EXPECT_TRUE(containerRow(QString::fromLatin1(container))->video && containerRow(QString::fromLatin1(container))->audio) << container;
}

namespace {

using AudioSetter = bool (*)(const QString &, ControlTarget &);

struct AudioEnd {
    AudioSetter setter;
    const char *codec;
    QStringList codecs;
    int rates;
};

} // namespace

TEST_F(Mp4Setter, AudioCasesWithTheRealHandlers)
{
    item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    Properties::selectedAudioStream = 0;
    const AudioEnd cases[] = {
        {SetMP4SettingsAudio, "PassThru", {"PassThru", "AAC", "AC3"}, 6},
        {SetMP4SettingsAudio, "mpeg2video", {"PassThru", "AAC", "MP3", "MP2", "AC3", "PCM_S16LE"}, 7},
        {SetMP4SettingsAudio, "MPEG4", {"PassThru", "AAC", "MP3"}, 6},
        {SetMP4SettingsAudio, "MJPEG", {"PassThru", "AAC", "MP3", "AC3"}, 6},
        {Set3GPSettingsAudio, "h264", {"PassThru", "AAC"}, 6},
        {Set3GPSettingsAudio, "Mpeg4", {"PassThru", "AAC"}, 6},
    };
    for (const AudioEnd &k : cases) {
        SCOPED_TRACE(k.codec);
        item->EncodeAudioStreamsObjects.first()->codec = QStringLiteral("AC3");
        WindowTarget target(*w);
        ASSERT_TRUE(k.setter(QString::fromLatin1(k.codec), target));
        EXPECT_EQ(rowsOf(c("Convert_AudioCodec")), k.codecs);
        EXPECT_EQ(c("Convert_AudioCodec")->currentText(), "AAC");
        EXPECT_EQ(c("Convert_AudioSampleRate")->count(), k.rates);
        EXPECT_EQ(c("Convert_AudioBitrate")->count(), 13);
        EXPECT_EQ(c("Convert_AudioChannels")->count(), 10);
        EXPECT_EQ(c("Convert_AudioSync")->currentIndex(), 1);
        EXPECT_EQ(item->EncodeAudioStreamsObjects.first()->codec, "AAC");
    }
    // 3GP's cases reset one advanced control each: H264 the loop filter, MPEG4 motion estimation.
    WindowTarget target(*w);
    c<QCheckBox>("Convert_AdvancedLoop")->setChecked(true);
    c("VideoMotionEstimation")->setCurrentIndex(7);
    ASSERT_TRUE(Set3GPSettingsAudio(QStringLiteral("H264"), target));
    EXPECT_FALSE(c<QCheckBox>("Convert_AdvancedLoop")->isChecked());
    EXPECT_EQ(c("VideoMotionEstimation")->currentIndex(), 7);
    c<QCheckBox>("Convert_AdvancedLoop")->setChecked(true);
    ASSERT_TRUE(Set3GPSettingsAudio(QStringLiteral("MPEG4"), target));
    EXPECT_TRUE(c<QCheckBox>("Convert_AdvancedLoop")->isChecked());
    EXPECT_EQ(c("VideoMotionEstimation")->currentIndex(), 0);
    // No case: nothing changes, the result is still True for MP4.
    item->EncodeAudioStreamsObjects.first()->codec = QStringLiteral("AC3");
    EXPECT_TRUE(SetMP4SettingsAudio(QStringLiteral("MPEG1VIDEO"), target));
    EXPECT_EQ(item->EncodeAudioStreamsObjects.first()->codec, "AC3");
    EXPECT_EQ(rowsOf(c("Convert_AudioCodec")), QStringList({"PassThru", "AAC"}));
    // No audio stream: False, nothing changes.
    item->EncodeAudioStreamsObjects.clear();
    EXPECT_FALSE(SetMP4SettingsAudio(QStringLiteral("MPEG2VIDEO"), target));
    EXPECT_FALSE(Set3GPSettingsAudio(QStringLiteral("H264"), target));
    EXPECT_EQ(rowsOf(c("Convert_AudioCodec")), QStringList({"PassThru", "AAC"}));
}

TEST_F(Mp4Setter, MpegDefaultsComeBeforeItsListsForMpeg2Only)
{
    Recorder t(*w);
    ASSERT_TRUE(SetMPEGSettingsVideo(QStringLiteral("mpeg2video"), false, t));
    EXPECT_LT(t.order.indexOf("Convert_AdvancedCopyTimestamp"), t.order.indexOf("VideoResolution"));
    EXPECT_EQ(c("VideoBitrateManual")->currentText(), "4096");
    EXPECT_EQ(rowsOf(c("VideoFPS")), QStringList({"Original", "23.976fps NTSC", "25fps PAL", "29.97fps NTSC"}));
    t.order.clear();
    ASSERT_TRUE(SetMPEGSettingsVideo(QStringLiteral("MPEG1VIDEO"), false, t));
    EXPECT_GT(t.order.indexOf("Convert_AdvancedCopyTimestamp"), t.order.indexOf("VideoFPS"));
    EXPECT_EQ(t.order.last(), "VideoBFrames");
    EXPECT_EQ(c("VideoBitrateManual")->currentText(), "2048");
    // A leading blank is no match.
    t.order.clear();
    EXPECT_TRUE(SetMPEGSettingsVideo(QStringLiteral(" MPEG2VIDEO"), false, t));
    EXPECT_TRUE(t.order.isEmpty());

    item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    ASSERT_TRUE(SetMPEGSettingsAudio(QStringLiteral("Mpeg1Video"), t));
    EXPECT_EQ(rowsOf(c("Convert_AudioChannels")), QStringList({"Mono", "Stereo"}));
    EXPECT_EQ(c("Convert_AudioChannels")->currentText(), "Stereo");
    EXPECT_EQ(c("Convert_AudioCodec")->currentText(), "MP3");
    EXPECT_EQ(c("Convert_AudioSampleRate")->count(), 5);
    ASSERT_TRUE(SetMPEGSettingsAudio(QStringLiteral("PassThru"), t));
    EXPECT_EQ(c("Convert_AudioChannels")->count(), 10);
    EXPECT_EQ(c("Convert_AudioCodec")->itemText(4), "PCM_S16LE");
    EXPECT_EQ(c("Convert_AudioSampleRate")->count(), 7);
}

TEST_F(Mp4Setter, MpegPsVideoThenAudioAsTheCodecChangeRunsThem)
{
    item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    WindowTarget t(*w);
    c<QCheckBox>("Convert_AdvancedLoop")->setChecked(true);
    ASSERT_TRUE(SetMPEGPSSettingsVideo(QStringLiteral("H264"), false, t));
    ASSERT_TRUE(SetMPEGPSSettingsAudio(QStringLiteral("H264"), t));
    EXPECT_FALSE(c<QCheckBox>("Convert_AdvancedLoop")->isChecked());
    EXPECT_EQ(c("VideoMotionEstimation")->currentIndex(), 7);
    EXPECT_EQ(c("Convert_AudioCodec")->count(), 8);
    EXPECT_EQ(c("Convert_AudioCodec")->currentText(), "AAC");
    ASSERT_TRUE(SetMPEGPSSettingsVideo(QStringLiteral("mpeg4"), false, t));
    ASSERT_TRUE(SetMPEGPSSettingsAudio(QStringLiteral("MPEG4"), t));
    EXPECT_EQ(c("VideoMotionEstimation")->currentIndex(), 0);
    EXPECT_EQ(c<SliderHUDBase>("Convert_AdvancedQDiff")->value(), 60);
    ASSERT_TRUE(SetMPEGPSSettingsVideo(QStringLiteral("MPEG2VIDEO"), false, t));
    ASSERT_TRUE(SetMPEGPSSettingsAudio(QStringLiteral("mpeg2video"), t));
    EXPECT_TRUE(c<QCheckBox>("Convert_H264Bitstream")->isChecked());
    EXPECT_EQ(c("Convert_AudioCodec")->currentText(), "AC3");
    EXPECT_EQ(c("VideoFPS")->count(), 7);
    // H265 takes the H264 quality here; a trailing blank is no match.
    ASSERT_TRUE(SetMPEGPSSettingsVideo(QStringLiteral("h265"), false, t));
    EXPECT_EQ(c<SliderHUDBase>("VideoCRF")->value(), 20);
    EXPECT_EQ(c<SliderHUDBase>("Convert_AdvancedQcompress")->value(), 50);
    EXPECT_TRUE(c<QCheckBox>("Convert_H264Bitstream")->isChecked());
    c("VideoFPS")->setCurrentIndex(3);
    EXPECT_TRUE(SetMPEGPSSettingsVideo(QStringLiteral("H265 "), false, t));
    EXPECT_EQ(c("VideoFPS")->currentIndex(), 3);
}

TEST_F(Mp4Setter, VobTakesTheDvdRows)
{
    item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    Recorder t(*w);
    for (const char *codec : {"mpeg2video", "MPEG1VIDEO"}) {
        SCOPED_TRACE(codec);
        t.order.clear();
        ASSERT_TRUE(SetVOBSettingsVideo(QString::fromLatin1(codec), true, t));
        EXPECT_EQ(rowsOf(c("Convert_FileExtension")), QStringList({".vob"}));
        EXPECT_EQ(c("VideoResolution")->count(), 7);
        EXPECT_EQ(c("VideoResolution")->currentText(), "720x576 (PAL)");
        EXPECT_EQ(c("VideoBitrateManual")->itemText(5), "7500");
        EXPECT_EQ(rowsOf(c("VideoFPS")), QStringList({"Original", "23.97fps NTSC", "25fps PAL", "29.97fps NTSC"}));
        EXPECT_EQ(c("VideoFPS")->currentText(), "25fps PAL");
        EXPECT_EQ(c("Convert_VideoPixFormat")->currentIndex(), 3);
        const bool pixelFirst = codec[4] == '1';
        EXPECT_EQ(t.order.indexOf("Convert_VideoPixFormat") < t.order.indexOf("VideoBitRatePreset"), pixelFirst);
        ASSERT_TRUE(SetVOBSettingsAudio(QString::fromLatin1(codec), t));
        EXPECT_EQ(c("Convert_AudioCodec")->currentText(), "PCM_S16LE");
        EXPECT_EQ(c("Convert_AudioChannels")->currentText(), pixelFirst ? "Mono" : "Original");
        EXPECT_EQ(c("Convert_AudioSampleRate")->count(), pixelFirst ? 5 : 6);
    }
}

TEST_F(Mp4Setter, MpegTsPassThruChecksTheBitstreamBoxAndMpegClearsIt)
{
    WindowTarget t(*w);
    ASSERT_TRUE(SetMPEGTSSettingsVideo(QStringLiteral("H264"), false, t));
    c("VideoFPS")->setCurrentIndex(2);
    for (const char *passThru : {"PassThru", "passthru"}) {
        c<QCheckBox>("Convert_H264Bitstream")->setChecked(false);
        ASSERT_TRUE(SetMPEGTSSettingsVideo(QString::fromLatin1(passThru), true, t));
        EXPECT_TRUE(c<QCheckBox>("Convert_H264Bitstream")->isChecked());
        EXPECT_EQ(c("VideoFPS")->currentIndex(), 2);
        EXPECT_EQ(rowsOf(c("Convert_FileExtension")), QStringList({".ts"}));
    }
    ASSERT_TRUE(SetMPEGTSSettingsVideo(QStringLiteral("H264"), false, t));
    EXPECT_TRUE(c<QCheckBox>("Convert_H264Bitstream")->isChecked());
    EXPECT_TRUE(c<QCheckBox>("Videox264ForceConstantFPS")->isChecked());
    ASSERT_TRUE(SetMPEGTSSettingsVideo(QStringLiteral("MPEG2VIDEO"), false, t));
    EXPECT_FALSE(c<QCheckBox>("Convert_H264Bitstream")->isChecked());
    EXPECT_EQ(c("VideoFPS")->count(), 6);
    EXPECT_EQ(c("VideoBitrateManual")->itemText(c("VideoBitrateManual")->currentIndex()), "4096");
    ASSERT_TRUE(SetMPEGTSSettingsVideo(QStringLiteral("MPEG4"), false, t));
    EXPECT_EQ(c("VideoFPS")->count(), 8);
    ASSERT_TRUE(SetMPEGTSSettingsVideo(QStringLiteral("h265"), false, t));
    EXPECT_EQ(c<SliderHUDBase>("VideoCRF")->value(), 25);
    EXPECT_EQ(c<SliderHUDBase>("Convert_AdvancedQcompress")->value(), 60);
}
