#include "codecs/CodecListsMP4.h"
#include "codecs/ContainerTable.h"
#include "../settings/PageFixture.h"

using namespace setCodecWindows;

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
    for (const char *container : {"MP4", "3gp"})
        EXPECT_TRUE(containerRow(QString::fromLatin1(container))->video) << container;
}
