#include "PageFixture.h"
#include "LayoutTestHelpers.h"

#include "codecs/ContainerTable.h"
#include "command/EncodeFunctions.h"
#include "settings/PageHandlers.h"

#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QStackedWidget>
#include <QFocusEvent>
#include <QLabel>

using PageTest::setRows;

namespace {

struct VideoPage : PageTest::Fixture {};
struct GeneralPage : PageTest::Fixture {};

constexpr const char *kEncodingControls[] = {
    "VideoResolution", "VideoResolutionX", "VideoResolutionY", "VideoFPS", "Convert_VideoPixFormat",
    "VideoCRF", "VideoBitRatePreset", "VideoBitrateManual", "VideoBufsize", "VideoMaxrate",
    "VideoVSync", "Convert_VideoForceCBR", "Convert_VideoForceFrameRate", "Convert_VideoDoNotScale",
};

// Records every call of a container's setters, and what the record held then.
struct Recorder {
    setCodecWindows::ContainerRow *row;
    setCodecWindows::ContainerRow saved;
    QStringList *calls;
    Recorder(const char *container, QStringList *log, VideoObject *video)
        : row(setCodecWindows::containerRow(QString::fromLatin1(container))), saved(*row), calls(log)
    {
        const QString name = QString::fromLatin1(container);
        row->video = [=](const QString &codec, bool rebuild) {
            *log << name + " video " + codec + (rebuild ? " rebuild" : "") + " record " + video->codec;
            return true;
        };
        row->audio = [=](const QString &codec) {
            *log << name + " audio " + codec;
            return true;
        };
    }
    ~Recorder() { *row = saved; }
};

} // namespace

TEST_F(VideoPage, PlainSwitchesStoreRowsTextsAndStatesOnlyWithTheGuardOff)
{
    c("Convert_ASpectratio")->setCurrentIndex(10);  // "16:9"
    c("VideoRotation")->setCurrentIndex(2);
    c("VideoFPSMode")->setCurrentIndex(1);
    c("VideoVSync")->setCurrentIndex(3);
    c("Convert_VideoPixFormat")->setCurrentIndex(3);
    c<QCheckBox>("Convert_VideoForceCBR")->setChecked(true);
    c<QCheckBox>("Convert_DisableMetadataRotating")->setChecked(true);
    EXPECT_EQ(video().aspectratio, 10);
    EXPECT_EQ(video().VideoRotation, 2);
    EXPECT_EQ(video().FPSMode, 1);
    EXPECT_EQ(video().VSync, 3);
    EXPECT_EQ(video().PixelFormat, c("Convert_VideoPixFormat")->itemText(3));
    EXPECT_TRUE(video().CBRMode);
    EXPECT_TRUE(general().EncodeOption_MetadataRotate);

    Properties::dontChange = true;
    c("Convert_ASpectratio")->setCurrentIndex(11);
    c<QCheckBox>("Convert_VideoForceCBR")->setChecked(false);
    EXPECT_EQ(video().aspectratio, 10);
    EXPECT_TRUE(video().CBRMode);

    // Without a selected item nothing is stored and nothing fails.
    Properties::dontChange = false;
    Properties::selectedBatch = -1;
    c("Convert_ASpectratio")->setCurrentIndex(3);
    EXPECT_EQ(video().aspectratio, 10);
}

TEST_F(VideoPage, CodecChangeSwitchesTheEncodingControlsAlsoWhileLoading)
{
    auto *codec = c("Convert_VideoCodec");
    setRows(codec, {"PassThru", "H264", "XVID"});
    Properties::dontChange = true;
    codec->setCurrentIndex(0);
    for (const char *name : kEncodingControls)
        EXPECT_FALSE(w->control<QWidget>(name)->isEnabled()) << name;
    for (const char *name : {"Convert_ASpectratio", "VideoRotation", "VideoFPSMode", "Convert_DisableMetadataRotating"})
        EXPECT_TRUE(w->control<QWidget>(name)->isEnabled()) << name;
    EXPECT_EQ(video().codec, "H264");  // loading stores nothing
    codec->setCurrentIndex(1);
    for (const char *name : kEncodingControls)
        EXPECT_TRUE(w->control<QWidget>(name)->isEnabled()) << name;
    EXPECT_EQ(listRebuilds, 0);
}

TEST_F(VideoPage, CodecChangeRunsOnlyTheItemsOwnContainerSettersBeforeStoring)
{
    QStringList calls;
    Recorder mpeg("MPEG", &calls, &video());
    Recorder ts("MPEG TS", &calls, &video());
    Recorder mp4("MP4", &calls, &video());
    auto *codec = c("Convert_VideoCodec");
    setRows(codec, {"PassThru", "H264", "MPEG2VIDEO", "XVID"});

    const struct { const char *container; int row; QStringList expected; } cases[] = {
        {"MPEG TS", 2, {"MPEG TS video MPEG2VIDEO record H264", "MPEG TS audio MPEG2VIDEO"}},
        {"mp4", 1, {"MP4 video H264 record MPEG2VIDEO", "MP4 audio H264"}},
        {"GIF", 3, {}},
        {"Unknown", 2, {}},
    };
    for (const auto &cs : cases) {
        calls.clear();
        item->EncodeContainer = QString::fromLatin1(cs.container);
        const int before = listRebuilds;
        codec->setCurrentIndex(cs.row);
        EXPECT_EQ(calls, cs.expected) << cs.container;
        EXPECT_EQ(video().codec, codec->itemText(cs.row)) << cs.container;
        EXPECT_EQ(listRebuilds, before + 1) << cs.container;
    }
    // XVID (the GIF case above) put its FOURCC through the field's own handler.
    EXPECT_EQ(field("VideoFOURCC")->text(), "XVID");
    EXPECT_EQ(general().EncodeOption_FOURCC, "XVID");
}

TEST_F(VideoPage, SizeRowsFillTheFieldsAndStoreWhatTheySet)
{
    auto *size = c("VideoResolution");
    setRows(size, {"Original", "Custom", "1920x1080 (HD1080)", "640x360", "1280x720 (HD720)"});
    const struct { int row; const char *x; const char *y; bool enabled; } cases[] = {
        {2, "1920", "1080", true}, {0, "", "", false}, {1, "100", "100", true}, {3, "640", "360", true},
    };
    for (const auto &cs : cases) {
        c("Convert_ASpectratio")->setCurrentIndex(10);  // the choice puts it back on "Original"
        size->setCurrentIndex(cs.row);
        EXPECT_EQ(field("VideoResolutionX")->text(), cs.x) << cs.row;
        EXPECT_EQ(field("VideoResolutionY")->text(), cs.y) << cs.row;
        for (const char *name : {"VideoResolutionX", "VideoResolutionY", "PopupMenuBack1", "PopupMenuBack11"})
            EXPECT_EQ(w->control<QWidget>(name)->isEnabled(), cs.enabled) << cs.row << name;
        EXPECT_EQ(c("Convert_ASpectratio")->currentIndex(), 1);
        EXPECT_EQ(video().resolution, size->itemText(cs.row));
        EXPECT_EQ(video().resolutionX, cs.x);
        EXPECT_EQ(video().resolutionY, cs.y);
    }
}

TEST_F(VideoPage, TypedWidthDerivesAnEvenHeightByTheAspectRow)
{
    const struct { const char *width; int aspect; const char *height; } cases[] = {
        {"1280", 10, "720"}, {"854", 10, "480"}, {"1366", 10, "768"}, {"1920", 8, "1078"},
        {"1920", 6, "818"}, {"1000", 3, "666"}, {"720", 11, "540"}, {"abc", 10, "0"}, {"abc", 2, "abc"},
    };
    for (const auto &cs : cases)
        EXPECT_EQ(SettingsHandlers::heightForWidth(cs.width, cs.aspect), cs.height) << cs.width << " " << cs.aspect;
    EXPECT_EQ(SettingsHandlers::heightForWidth("1280", 1), "");

    setRows(c("VideoResolution"), {"Original", "Custom"});
    c("VideoResolution")->setCurrentIndex(1);
    c("Convert_ASpectratio")->setCurrentIndex(10);
    field("VideoResolutionX")->setText("1280");
    EXPECT_EQ(field("VideoResolutionY")->text(), "720");
    EXPECT_EQ(video().resolutionX, "1280");
    EXPECT_EQ(video().resolutionY, "720");
    field("VideoResolutionX")->setText("0");  // ignored entirely
    EXPECT_EQ(video().resolutionX, "1280");
    field("VideoResolutionY")->setText("0");  // a typed height is stored as it stands
    EXPECT_EQ(video().resolutionY, "0");
}

TEST_F(VideoPage, BitrateProposalFollowsPresetSizeAndRate)
{
    item->VideoResolution = "320x240";
    item->VideoFPS = "25";
    setRows(c("Convert_VideoCodec"), {"PassThru", "H264", "DNxHD"});
    c("Convert_VideoCodec")->setCurrentIndex(1);
    setRows(c("VideoResolution"), {"Original", "Custom", "1920x1080 (HD1080)", "720x576 (PAL)"});
    setRows(c("VideoFPS"), {"Original", "25fps PAL", "29.97fps NTSC", "23.976fps NTSC"});
    c<SliderHUDBase>("VideoCRF")->setValue(-1);

    const struct { int preset; int size; const char *x; const char *y; int fps; const char *expected; } cases[] = {
        {4, 2, nullptr, nullptr, 1, "8294.4"},
        {3, 1, "1280", "720", 2, "2138.112"},
        {5, 2, nullptr, nullptr, 3, "16692.48"},
        {6, 3, nullptr, nullptr, 1, "5184"},
        {6, 0, nullptr, nullptr, 0, "960"},  // the source's own size and rate: 320x240 at 25
    };
    for (const auto &cs : cases) {
        c("VideoResolution")->setCurrentIndex(cs.size);
        if (cs.x) {
            field("VideoResolutionX")->setText(cs.x);
            field("VideoResolutionY")->setText(cs.y);
        }
        c("VideoFPS")->setCurrentIndex(cs.fps);
        c("VideoBitRatePreset")->setCurrentIndex(cs.preset);
        w->updateVideoBitrateInWindowSettings();
        EXPECT_EQ(c("VideoBitrateManual")->currentText(), cs.expected) << cs.preset << " " << cs.size;
        EXPECT_EQ(video().bitrateManual, cs.expected);
        EXPECT_EQ(video().bitratePreset, cs.preset);
    }

    // "Same as Source": the video bitrate, else the total less the audio.
    item->VideoBitrate = "0";
    item->TotalBitRate = "5000";
    item->AudioBitrate = "128";
    c("VideoBitRatePreset")->setCurrentIndex(1);
    EXPECT_EQ(c("VideoBitrateManual")->currentText(), "4872");
    // Audio above the total proposes nothing: the box keeps its text.
    item->AudioBitrate = "6000";
    c("VideoBitRatePreset")->setCurrentIndex(0);
    c("VideoBitRatePreset")->setCurrentIndex(1);
    EXPECT_EQ(c("VideoBitrateManual")->currentText(), "4872");
    // DNxHD proposes nothing either.
    c("VideoBitRatePreset")->setCurrentIndex(4);
    const QString kept = c("VideoBitrateManual")->currentText();
    c("Convert_VideoCodec")->setCurrentIndex(2);
    c("VideoBitRatePreset")->setCurrentIndex(7);
    EXPECT_EQ(c("VideoBitrateManual")->currentText(), kept);
}

TEST_F(VideoPage, RateFactorAndPresetSwitchTheBitrateControls)
{
    auto *crf = c<SliderHUDBase>("VideoCRF");
    auto *preset = c("VideoBitRatePreset");
    crf->setValue(20);
    EXPECT_EQ(crf->SliderName(), "");
    EXPECT_FALSE(preset->isEnabled());
    EXPECT_FALSE(c("VideoBitrateManual")->isEnabled());
    EXPECT_FALSE(w->find("PopupMenuBack")->isEnabled());
    EXPECT_TRUE(field("VideoBufsize")->isEnabled());
    EXPECT_EQ(c<QLabel>("Label20")->palette().color(QPalette::WindowText), QColor(100, 100, 100));
    EXPECT_EQ(video().CRF, 20);

    crf->setValue(-1);
    EXPECT_EQ(crf->SliderName(), "OFF");
    EXPECT_TRUE(preset->isEnabled());
    EXPECT_TRUE(c("VideoBitrateManual")->isEnabled());
    EXPECT_EQ(c<QLabel>("Label21")->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(video().CRF, -1);

    preset->setCurrentIndex(3);  // from the popup: the box and its backdrop off together
    EXPECT_FALSE(c("VideoBitrateManual")->isEnabled());
    EXPECT_FALSE(w->find("PopupMenuBack")->isEnabled());
    crf->setValue(30);
    crf->setValue(-1);  // the same preset reached through the slider: both off
    EXPECT_FALSE(w->find("PopupMenuBack")->isEnabled());

    Properties::dontChange = true;  // loading: states follow, nothing stored
    crf->setValue(12);
    EXPECT_FALSE(preset->isEnabled());
    EXPECT_EQ(video().CRF, -1);
}

TEST_F(VideoPage, EmptiedRateFieldsGetAutoAndStoreIt)
{
    for (const char *name : {"VideoBufsize", "VideoMaxrate"}) {
        field(name)->setText("900");
        field(name)->setText("");
        EXPECT_EQ(field(name)->text(), "Auto") << name;
    }
    EXPECT_EQ(video().bufsize, "Auto");
    EXPECT_EQ(video().Maxrate, "Auto");
}

TEST_F(VideoPage, FrameRateOfAVobItemSetsTheDvdTargetAlsoWhileLoading)
{
    item->EncodeContainer = "VOB";
    setRows(c("VideoFPS"), {"Original", "23.97fps NTSC", "25fps PAL", "29.97fps NTSC"});
    auto *target = c("VideoTargetsType");
    c("VideoFPS")->setCurrentIndex(2);
    EXPECT_EQ(target->currentIndex(), 1);
    EXPECT_EQ(general().EncodeOption_TargetType, "PAL-DVD");
    EXPECT_EQ(video().fps, "25fps PAL");
    Properties::dontChange = true;
    c("VideoFPS")->setCurrentIndex(3);
    EXPECT_EQ(target->currentIndex(), 2);
    EXPECT_EQ(general().EncodeOption_TargetType, "PAL-DVD");
    EXPECT_EQ(video().fps, "25fps PAL");
    c("VideoFPS")->setCurrentIndex(0);
    EXPECT_EQ(target->currentIndex(), 2);
}

TEST_F(GeneralPage, PassCountAsksBeforeTurningConstantQualityOff)
{
    int asked = 0;
    bool answer = true;
    SettingsHandlers::passCountQuestion = [&](int passes) {
        EXPECT_EQ(passes, 2);
        ++asked;
        return answer;
    };
    auto *passes = c("Convert_XPassEncodig");
    passes->setCurrentIndex(1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(video().CRF, -1);
    EXPECT_EQ(general().EncodeOption_XPassEncoding, 1);

    passes->setCurrentIndex(0);
    video().CRF = 20;
    answer = false;
    passes->setCurrentIndex(1);
    EXPECT_EQ(passes->currentIndex(), 0);
    EXPECT_EQ(general().EncodeOption_XPassEncoding, 0);
    EXPECT_EQ(video().CRF, 20);

    video().CRF = -1;  // already off: no question
    passes->setCurrentIndex(2);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(general().EncodeOption_XPassEncoding, 2);
    SettingsHandlers::passCountQuestion = nullptr;
}

TEST_F(GeneralPage, SelectorsPutTheirTextIntoTheField)
{
    auto *fourcc = c("VideofourccSelector");
    const int hvc1 = fourcc->findText("hvc1");
    ASSERT_GT(hvc1, 1);
    fourcc->setCurrentIndex(hvc1);
    EXPECT_EQ(general().EncodeOption_FOURCC, "hvc1");
    fourcc->setCurrentIndex(1);
    EXPECT_EQ(general().EncodeOption_FOURCC, "");

    auto *brand = c("VideobrandSelector");
    const struct { int row; const char *brand; } cases[] = {{2, "mp42"}, {5, "qt"}, {4, "isom"}, {0, ""}};
    for (const auto &cs : cases) {
        brand->setCurrentIndex(cs.row);
        EXPECT_EQ(general().EncodeOption_Brand, cs.brand) << cs.row;
    }

    field("VideoProbeSize")->setText("10");
    field("VideoProbeSize")->setText("");
    EXPECT_EQ(field("VideoProbeSize")->text(), "Auto");
    EXPECT_EQ(general().EncodeOption_ProbeSize, "Auto");
}

TEST_F(GeneralPage, FileSizePresetsAndTheirConstantQualityAlert)
{
    QStringList alerts;
    EncodeFunctions::alertHook = [&](const QString &text) { alerts << text; };
    auto *presets = c("VideoFileSizePresets");
    auto *crf = c<SliderHUDBase>("VideoCRF");
    crf->setValue(23);

    const struct { int row; const char *filesize; const char *expected; } cases[] = {
        {5, "", "9400"}, {3, "", "700"}, {8, "", "100000"}, {2, "734.52 MB", "734.52"},
        {2, "1.5 GB", "1536"}, {2, "512.00 KB", "0.5"}, {0, "", ""},
    };
    for (const auto &cs : cases) {
        item->Filesize = cs.filesize;
        {
            QSignalBlocker quiet(presets);  // no row: the next choice always changes it
            presets->setCurrentIndex(-1);
        }
        presets->setCurrentIndex(cs.row);
        EXPECT_EQ(field("VideoFileSize")->text(), cs.expected) << cs.row << cs.filesize;
        EXPECT_EQ(general().EncodeOption_TargetFileSize, cs.expected);
    }
    EXPECT_EQ(alerts, QStringList{"Constant Quality (CRF) is now disabled."});
    EXPECT_EQ(crf->value(), -1);
    EXPECT_EQ(video().CRF, -1);

    // Leaving the field with "0" empties it and picks "Disable"; "0.0" stays.
    presets->setCurrentIndex(1);
    field("VideoFileSize")->setText("0");
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(field("VideoFileSize"), &out);
    EXPECT_EQ(field("VideoFileSize")->text(), "");
    EXPECT_EQ(presets->currentIndex(), 0);
    EncodeFunctions::alertHook = nullptr;
}

TEST(PageHandlerNames, EveryHandlerOfALaidOutControlIsBoundToItsEvent)
{
    WindowSettings &w = *WindowSettings::instance();
    const QStringList bound = w.boundMethods();
    for (const QString &method : SettingsHandlers::registry().methods()) {
        const QString control = method.section(u'_', 0, -2);
        if (w.find(control)) {
            EXPECT_TRUE(bound.contains(method)) << method.toStdString();
        }
    }
}

TEST_F(VideoPage, TheTwoRateModesLookApart)
{
    setRows(c("Convert_VideoCodec"), {"PassThru", "H264"});
    c("Convert_VideoCodec")->setCurrentIndex(1);
    setRows(c("VideoResolution"), {"Original", "Custom", "1280x720 (HD720)"});
    c("VideoResolution")->setCurrentIndex(2);
    w->PagePanel1()->setCurrentIndex(3);
    w->ResizeWindow(450, 600);
    w->show();
    auto shot = [&](const char *name) {
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        if (const QString folder = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR"); !folder.isEmpty())
            img.save(QDir(folder).filePath(name));
        return img;
    };
    c<SliderHUDBase>("VideoCRF")->setValue(20);
    const QImage crf = shot("video-crf.png");
    c<SliderHUDBase>("VideoCRF")->setValue(-1);
    c("VideoBitRatePreset")->setCurrentIndex(0);
    const QImage bitrate = shot("video-bitrate.png");
    EXPECT_NE(crf, bitrate);
    w->PagePanel1()->setCurrentIndex(1);
    shot("general.png");
    w->hide();
}
