#include "LayoutTestHelpers.h"
#include "TestMedia.h"
#include "app/ListBoxNSScroll.h"
#include "app/SliderHUD.h"
#include "command/ChapterFile.h"
#include "command/EncodeFunctions.h"
#include "intake/AddFiles.h"
#include "intake/MediaProbe.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "settings/PageLoaders.h"
#include "settings/SettingsControls.h"
#include "settings/SettingsPages.h"
#include "settings/WindowSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <variant>

// The page loaders on items that the real probe made from real files.
namespace {

using LayoutTest::window;

// Every field of two records, through the record's field table.
template <class R> bool sameRecord(const R &a, const R &b)
{
    for (const auto &f : R::fields()) {
        const bool same = std::visit([&](auto member) { return a.*member == b.*member; }, f.member);
        if (!same) {
            ADD_FAILURE() << "field " << f.name << " changed";
            return false;
        }
    }
    return true;
}

template <class R> bool sameRecords(const QList<std::shared_ptr<R>> &a, const QList<std::shared_ptr<R>> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!sameRecord(*a[i], *b[i]))
            return false;
    return true;
}

// A deep copy of the records a load could touch.
struct Snapshot {
    QList<GeneralRef> general;
    QList<VideoRef> video;
    QList<AudioRef> audio;
    QList<SubtitleRef> subtitles;
    QList<MetadataRef> metadata;
    QList<ChaptersRef> chapters;
    QString extension;
    bool normalise;
    qint64 sync;

    template <class R> static QList<std::shared_ptr<R>> copy(const QList<std::shared_ptr<R>> &from)
    {
        QList<std::shared_ptr<R>> to;
        for (const auto &r : from)
            to << std::make_shared<R>(*r);
        return to;
    }
    explicit Snapshot(const batchObject &b)
        : general(copy(b.EncodeGeneralObject)), video(copy(b.EncodeVideoStreamsObjects)),
          audio(copy(b.EncodeAudioStreamsObjects)), subtitles(copy(b.EncodeSubtitleObjects)),
          metadata(copy(b.EncodeMetadataObjects)), chapters(copy(b.EncodeChaptersObjects)),
          extension(b.EncodeFileExtension), normalise(b.EncodeAudioNormalisation), sync(b.EncodeAudioSyncType)
    {
    }
    bool matches(const batchObject &b) const
    {
        return sameRecords(general, b.EncodeGeneralObject) && sameRecords(video, b.EncodeVideoStreamsObjects) &&
               sameRecords(audio, b.EncodeAudioStreamsObjects) && sameRecords(subtitles, b.EncodeSubtitleObjects) &&
               sameRecords(metadata, b.EncodeMetadataObjects) && sameRecords(chapters, b.EncodeChaptersObjects) &&
               extension == b.EncodeFileExtension && normalise == b.EncodeAudioNormalisation &&
               sync == b.EncodeAudioSyncType;
    }
};

class PageLoaders : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        const QString ffmpeg = TestMedia::ffmpeg();
        ASSERT_FALSE(ffmpeg.isEmpty());
        Properties::FFmpegPath = makeFileRef(ffmpeg);

        // Two SRT streams, two audio streams (stereo and 5.1) and two chapters.
        for (const char *name : {"a.srt", "b.srt"}) {
            QFile srt(dir->filePath(name));
            ASSERT_TRUE(srt.open(QIODevice::WriteOnly));
            srt.write("1\n00:00:00,000 --> 00:00:00,500\nHello\n\n");
        }
        QFile meta(dir->filePath("chapters.txt"));
        ASSERT_TRUE(meta.open(QIODevice::WriteOnly));
        meta.write(";FFMETADATA1\ntitle=Film\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=500\ntitle=Opening\n"
                   "[CHAPTER]\nTIMEBASE=1/1000\nSTART=500\nEND=1000\ntitle=Close\\=Up\n");
        meta.close();
        mkv = dir->filePath("movie.mkv");
        const QStringList args{
            "-y", "-v", "error", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=1", "-f", "lavfi",
            "-i", "sine=frequency=440:duration=1", "-f", "lavfi", "-i", "sine=frequency=660:duration=1", "-i",
            dir->filePath("a.srt"), "-i", dir->filePath("b.srt"), "-i", meta.fileName(), "-map", "0", "-map", "1",
            "-map", "2", "-map", "3", "-map", "4", "-map_chapters", "5", "-ac:a:0", "2", "-ac:a:1", "6",
            "-c:v", "mpeg4", "-c:a", "ac3", "-c:s", "srt", mkv};
        QString out;
        ASSERT_EQ(TestMedia::run(ffmpeg, args, &out), 0) << out.toStdString();
        audioOnly = dir->filePath("tone only.wav");
        ASSERT_TRUE(TestMedia::makeClip(audioOnly, 1.0, false, true));
    }
    static void TearDownTestSuite()
    {
        // The loads changed the shared window: the tests after these get a new one.
        if (WindowSettings::exists())
            delete WindowSettings::instance();
        delete dir;
        dir = nullptr;
    }

    void SetUp() override
    {
        Properties::batchList.clear();
        Properties::dontChange = false;
    }
    void TearDown() override
    {
        Properties::batchList.clear();
        Properties::dontChange = false;
    }

    // An item as adding the file makes it, appended to the batch list.
    static qint64 add(const QString &path)
    {
        const FileRef file = makeFileRef(path);
        const ProbeValues values = MediaProbe::readProbeReport(Functions::getFFmpegdata(file), path);
        Properties::batchList.append(Intake::makeProbedItem(file, values));
        return Properties::batchList.size() - 1;
    }

    static QTemporaryDir *dir;
    static QString mkv, audioOnly;
};

QTemporaryDir *PageLoaders::dir = nullptr;
QString PageLoaders::mkv;
QString PageLoaders::audioOnly;

template <class T> T *at(const char *name)
{
    return window().control<T>(QString::fromLatin1(name));
}

QStringList rowsOf(const char *popup)
{
    return LayoutTest::itemsOf(at<QComboBox>(popup));
}

// Every event a load raises is recorded with the guard as the handler saw it.
struct GuardWatch {
    QStringList methods = window().boundMethods();
    LayoutTest::RecordingHandlers recorded{methods};
    QStringList unguarded;
    int raised = 0;
    GuardWatch()
    {
        for (const QString &m : std::as_const(methods))
            SettingsHandlers::registry().add(m, [this, m](WindowSettings &, QWidget *, SettingsHandlers::EventArgs &) {
                ++raised;
                if (!Properties::dontChange)
                    unguarded << m;
                return false;
            });
    }
};

} // namespace

TEST_F(PageLoaders, ProbeLinesEndAtLineFeedsAndAreTrimmed)
{
    using Functions::probeLines;
    EXPECT_EQ(probeLines("  a \n\nb\n"), QStringList({"a", "", "b"}));
    EXPECT_EQ(probeLines("a\nb"), QStringList({"a"}));  // no line end: no line
    EXPECT_TRUE(probeLines("No Chapters").isEmpty());
    EXPECT_TRUE(probeLines("").isEmpty());
}

TEST_F(PageLoaders, GeneralPageShowsTheRecordUnderTheGuard)
{
    const qint64 i = add(mkv);
    batchObject &b = *Properties::batchList[i];
    GeneralObject &g = *b.EncodeGeneralObject[0];
    b.EncodeFileExtension = ".nothere";
    g.EncodeOption_XPassEncoding = 1;
    g.EncodeOption_AddRTP = true;
    g.EncodeOption_MetadataRotate = true;
    g.EncodeOption_FOURCC = "XVID";
    g.EncodeOption_TargetType = "ntsc-dvd";  // rows match in any letter case
    g.EncodeOption_AlwaysSetEncodeandTagDate = 2;
    g.EncodeOption_Brand = "";
    at<QComboBox>("Convert_FileExtension")->addItems({".mkv", ".mp4"});
    at<QComboBox>("Convert_FileExtension")->setCurrentIndex(1);
    const Snapshot before(b);

    {
        GuardWatch watch;
        Properties::dontChange = true;  // as the codec dispatch calls it
        ASSERT_TRUE(Functions::Load_WindowGeneralOptions(i));
        EXPECT_FALSE(Properties::dontChange);
        EXPECT_GT(watch.raised, 5);
        EXPECT_TRUE(watch.unguarded.isEmpty()) << watch.unguarded.join(' ').toStdString();
    }
    EXPECT_EQ(at<QComboBox>("Convert_FileExtension")->currentIndex(), 0);  // no such row
    EXPECT_EQ(at<QComboBox>("Convert_XPassEncodig")->currentIndex(), 1);
    EXPECT_TRUE(at<QCheckBox>("Convert_AddRTP")->isChecked());
    EXPECT_TRUE(at<QCheckBox>("Convert_DisableMetadataRotating")->isChecked());
    EXPECT_EQ(at<QLineEdit>("VideoFOURCC")->text(), "XVID");
    EXPECT_EQ(at<QComboBox>("VideoTargetsType")->currentText(), "NTSC-DVD");
    EXPECT_EQ(at<QComboBox>("Convert_SetEncodeandTagedDate")->currentText(), "Original Time");
    EXPECT_TRUE(before.matches(b));

    // Refused: outside the list, guard and controls as they were.
    for (qint64 outside : {qint64(-1), qint64(5)}) {
        Properties::dontChange = true;
        EXPECT_FALSE(Functions::Load_WindowGeneralOptions(outside));
        EXPECT_TRUE(Properties::dontChange);
    }
    Properties::dontChange = false;
    EXPECT_TRUE(at<QCheckBox>("Convert_AddRTP")->isChecked());
}

TEST_F(PageLoaders, AThrowingWriteLeavesTheGuardOff)
{
    const qint64 i = add(mkv);
    Properties::batchList[i]->EncodeGeneralObject[0]->EncodeOption_AddRTP =
        !at<QCheckBox>("Convert_AddRTP")->isChecked();
    LayoutTest::RecordingHandlers recorded(QStringList{"Convert_AddRTP_Action"});
    SettingsHandlers::registry().add("Convert_AddRTP_Action",
                                     [](WindowSettings &, QWidget *, SettingsHandlers::EventArgs &) -> bool {
                                         throw std::runtime_error("handler failed");
                                     });
    EXPECT_THROW(Functions::Load_WindowGeneralOptions(i), std::runtime_error);
    EXPECT_FALSE(Properties::dontChange);
}

TEST_F(PageLoaders, VideoPageShowsTheRecordOrRefusesWithoutOne)
{
    const qint64 i = add(mkv);
    VideoObject &v = *Properties::batchList[i]->EncodeVideoStreamsObjects[0];
    v.CRF = 80;                 // above the slider's range
    v.aspectratio = 40;         // a row the popup lacks
    v.bitratePreset = 3;
    v.resolutionX = "640";
    v.Maxrate = "";
    v.VideoRotation = 2;
    v.FPSMode = 1;
    v.ForceFrameRate = true;
    v.fps = "29.97";
    const Snapshot before(*Properties::batchList[i]);
    {
        GuardWatch watch;
        ASSERT_TRUE(Functions::Load_WindowVideoOptions(i));
        EXPECT_TRUE(watch.unguarded.isEmpty());
    }
    EXPECT_EQ(at<SliderHUDBase>("VideoCRF")->value(), 50);
    EXPECT_EQ(at<QComboBox>("Convert_ASpectratio")->currentIndex(), -1);
    EXPECT_EQ(at<QComboBox>("VideoBitRatePreset")->currentIndex(), 3);
    EXPECT_EQ(at<QLineEdit>("VideoResolutionX")->text(), "640");
    EXPECT_EQ(at<QComboBox>("VideoRotation")->currentText(), "Rotate 90°");
    EXPECT_EQ(at<QComboBox>("VideoFPSMode")->currentIndex(), 1);
    EXPECT_EQ(at<QComboBox>("VideoFPS")->currentText(), "29.97");
    EXPECT_TRUE(at<QCheckBox>("Convert_VideoForceFrameRate")->isChecked());
    EXPECT_TRUE(before.matches(*Properties::batchList[i]));

    // The audio-only file has no video record: nothing written, guard kept.
    const qint64 tone = add(audioOnly);
    ASSERT_TRUE(Properties::batchList[tone]->EncodeVideoStreamsObjects.isEmpty());
    Properties::dontChange = true;
    EXPECT_FALSE(Functions::Load_WindowVideoOptions(tone));
    EXPECT_TRUE(Properties::dontChange);
    EXPECT_EQ(at<QLineEdit>("VideoResolutionX")->text(), "640");
}

TEST_F(PageLoaders, AudioPageListsTheSourceStreamsAndTheirChannels)
{
    const qint64 i = add(mkv);
    batchObject &b = *Properties::batchList[i];
    ASSERT_EQ(Functions::probeLines(b.AudioStreams).size(), 2) << b.AudioStreams.toStdString();
    b.EncodeAudioStreamsObjects.append(std::make_shared<AudioObject>());
    AudioObject &second = *b.EncodeAudioStreamsObjects[1];
    second.streamID = 1;        // the 5.1 stream
    second.ChannelMapping = 2;
    second.bitrate = "321k";
    second.language = "english [eng]";
    second.AudioItOffset = "120";
    second.AudioExternalFileDisplay = "left over.wav";  // no file: not shown
    b.EncodeAudioSyncType = 2;
    b.EncodeAudioNormalisation = true;
    const Snapshot before(b);

    Properties::selectedAudioStream = 0;
    {
        GuardWatch watch;
        ASSERT_TRUE(Functions::Load_WindowAudioOptions(i, 1));
        EXPECT_TRUE(watch.unguarded.isEmpty());
    }
    EXPECT_EQ(Properties::selectedAudioStream, 1);
    const QStringList streams = rowsOf("Convert_AudioStream");
    ASSERT_EQ(streams.size(), 2);
    EXPECT_TRUE(streams[0].startsWith("Stream #0:1")) << streams[0].toStdString();
    EXPECT_EQ(at<QComboBox>("Convert_AudioStream")->currentIndex(), 1);
    const QStringList channels = rowsOf("Convert_AudioMapChannelMapping");
    ASSERT_GE(channels.size(), 7) << channels.join('|').toStdString();  // default and six channels
    EXPECT_TRUE(channels[0].startsWith("Default"));
    EXPECT_EQ(at<QComboBox>("Convert_AudioMapChannelMapping")->currentIndex(), 2);
    EXPECT_EQ(at<QComboBox>("Convert_AudioBitrate")->currentText(), "321k");
    EXPECT_EQ(at<QComboBox>("Convert_AudioLanguage")->currentText(), "English [eng]");
    EXPECT_EQ(at<QLineEdit>("Convert_AudioExternalFileDisplay")->text(), "");
    EXPECT_EQ(at<QLineEdit>("Convert_Audioitoffset")->text(), "120");
    EXPECT_EQ(at<QComboBox>("Convert_AudioSync")->currentIndex(), 2);
    EXPECT_TRUE(at<QCheckBox>("Convert_AudioNormalisation")->isChecked());
    EXPECT_TRUE(before.matches(b));

    // An external file lists its own audio streams, from "Stream #" on.
    second.ExternalFile = makeFileRef(audioOnly);
    second.AudioExternalFileFFmpegOutput = Functions::getFFmpegdata(second.ExternalFile) +
                                           "  Metadata: AUDIO: none\nlast line without end Audio:";
    // A row it lacks: the popup's own handler, guard or not, repairs the
    // shown item's record to row 0, so page and record agree.
    second.streamID = 7;
    ASSERT_TRUE(Functions::Load_WindowAudioOptions(i, 1));
    const QStringList external = rowsOf("Convert_AudioStream");
    ASSERT_EQ(external.size(), 2) << external.join('|').toStdString();
    EXPECT_TRUE(external[0].startsWith("Stream #0:0")) << external[0].toStdString();
    EXPECT_EQ(external[1], "No Codec");
    EXPECT_EQ(at<QComboBox>("Convert_AudioStream")->currentIndex(), 0);
    EXPECT_EQ(second.streamID, 0);
    EXPECT_EQ(at<QLineEdit>("Convert_AudioExternalFileDisplay")->text(), "left over.wav");

    // A stream past the last, or an item without audio: refused.
    Properties::selectedAudioStream = 1;
    EXPECT_FALSE(Functions::Load_WindowAudioOptions(i, 2));
    b.EncodeAudioStreamsObjects.clear();
    EXPECT_FALSE(Functions::Load_WindowAudioOptions(i, 0));
    EXPECT_EQ(Properties::selectedAudioStream, 1);
    EXPECT_FALSE(Properties::dontChange);
}

TEST_F(PageLoaders, SubtitlePagesListTheStreamsAndShowTheEntry)
{
    const qint64 i = add(mkv);
    batchObject &b = *Properties::batchList[i];
    ASSERT_EQ(Functions::probeLines(b.SubtitlesStreams).size(), 2) << b.SubtitlesStreams.toStdString();
    EXPECT_FALSE(Functions::Load_WindowSoftSubtitleOptions(i, 0));  // no entry yet

    b.EncodeSubtitleObjects << std::make_shared<SubtitleObject>() << std::make_shared<SubtitleObject>();
    SubtitleObject &s = *b.EncodeSubtitleObjects[1];
    s.StreamCopy = 1;
    s.StreamHardBurnStreamID = 1;
    s.ExternalSoftSubtitleFile = makeFileRef("/tmp/my subs.srt");
    s.ExternalSubtitleCharEncoding = "utf-16";
    s.HardburnForceTransparency = 300;
    s.HardburnForceOutlineColor = 0x102030;
    s.HardburnForceSize = "21";  // no such row
    const Snapshot before(b);
    {
        GuardWatch watch;
        ASSERT_TRUE(Functions::Load_WindowSoftSubtitleOptions(i, 1));
        ASSERT_TRUE(Functions::Load_WindowHardSubtitleOptions(i, 1));
        EXPECT_TRUE(watch.unguarded.isEmpty());
    }
    EXPECT_EQ(Properties::selectedSubtitleStream, 1);
    const QStringList soft = rowsOf("Convert_SubtitleStreams");
    ASSERT_EQ(soft.size(), 3);
    EXPECT_EQ(soft[0], "None");
    EXPECT_EQ(rowsOf("Convert_HardburningSubtitleStream"), soft.mid(1));
    EXPECT_EQ(at<QComboBox>("Convert_SubtitleStreams")->currentText(), soft[1]);
    EXPECT_EQ(at<QComboBox>("Convert_HardburningSubtitleStream")->currentText(), soft[2]);
    EXPECT_EQ(at<QLineEdit>("Convert_SubtitleExternalFile")->text(), "/tmp/my\\ subs.srt");
    EXPECT_EQ(at<QLineEdit>("Convert_HardburningSubtitleExternalFile")->text(), "");
    EXPECT_EQ(at<QComboBox>("Convert_SubtitleExternalCharsetEncoding")->currentText(), "UTF-16");
    EXPECT_EQ(at<QComboBox>("Convert_SubtitleCharsetEncoding")->currentIndex(), 0);  // empty: "Auto"
    EXPECT_EQ(at<SliderHUDBase>("Convert_HardburningTransparency")->value(), 255);
    EXPECT_EQ(at<RectangleControl>("Convert_HardburningOutlineColor")->FillColor, QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(at<QComboBox>("Convert_HardburningFontSize")->currentText(), "4");
    // Both radio fields false: neither button selected.
    for (const char *radio : {"Convert_SubtitleAddExternalSubtitleFile", "Convert_SubtitleCopyEmbendedSubtitleFile",
                              "Convert_HardburningUseExternalFile", "Convert_HardburningUseEmbedded"}) {
        EXPECT_FALSE(at<QRadioButton>(radio)->isChecked()) << radio;
        EXPECT_TRUE(at<QRadioButton>(radio)->autoExclusive()) << radio;
    }
    EXPECT_TRUE(before.matches(b));

    s.HardburningUseEmbededStream = true;
    ASSERT_TRUE(Functions::Load_WindowHardSubtitleOptions(i, 1));
    EXPECT_TRUE(at<QRadioButton>("Convert_HardburningUseEmbedded")->isChecked());
    EXPECT_FALSE(at<QRadioButton>("Convert_HardburningUseExternalFile")->isChecked());
    EXPECT_FALSE(Functions::Load_WindowHardSubtitleOptions(i, 2));
    EXPECT_EQ(Properties::selectedSubtitleStream, 1);
}

TEST_F(PageLoaders, MetadataPageShowsValuesAndKeyNames)
{
    const qint64 i = add(mkv);
    batchObject &b = *Properties::batchList[i];
    EXPECT_FALSE(Functions::Load_WindowMetadataOptions(i));
    b.EncodeMetadataObjects << std::make_shared<MetadataObject>();
    MetadataObject &m = *b.EncodeMetadataObjects[0];
    m.Title = "A Film";
    m.ServiceProvider = "Studio";
    m.GenreKeyName = "";
    m.Copy = m.Remove = true;
    const Snapshot before(b);
    ASSERT_TRUE(Functions::Load_WindowMetadataOptions(i));
    EXPECT_EQ(at<QLineEdit>("Convert_MetadataTitle")->text(), "A Film");
    EXPECT_EQ(at<QLineEdit>("Convert_MetadataServiceProvider")->text(), "Studio");
    EXPECT_EQ(at<QLineEdit>("Convert_MetadataTitleName")->text(), "Title");
    EXPECT_EQ(at<QLineEdit>("Convert_MetadataGenreName")->text(), "");
    EXPECT_EQ(at<QLineEdit>("Convert_MetadataTrackNumberName")->text(), "Track");
    EXPECT_TRUE(at<QCheckBox>("Convert_MetadataCopy")->isChecked());
    EXPECT_TRUE(at<QCheckBox>("Convert_MetadataRemove")->isChecked());
    EXPECT_TRUE(before.matches(b));
}

TEST_F(PageLoaders, ChaptersPageReadsTheItemsOwnChapterFile)
{
    const qint64 i = add(mkv);
    batchObject &b = *Properties::batchList[i];
    EXPECT_FALSE(Functions::Load_WindowChaptersOptions(i));
    b.EncodeChaptersObjects << std::make_shared<ChaptersObject>();
    ChaptersObject &c = *b.EncodeChaptersObjects[0];
    c.ChaptersSelected = 1;
    c.ChaptersCreateChapterMarkers = true;
    ASSERT_EQ(Functions::probeLines(b.ChaptersStreams).size(), 2) << b.ChaptersStreams.toStdString();

    // ffmpeg writes the chapter file, as the chapter editor's button has it do.
    const QString file = EncodeFunctions::chapterMetadataFile(b)->nativePath();
    QFile::remove(file);
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(), {"-y", "-v", "error", "-i", mkv, "-f", "ffmetadata", file}), 0);
    const Snapshot before(b);
    {
        GuardWatch watch;
        ASSERT_TRUE(Functions::Load_WindowChaptersOptions(i));
        EXPECT_TRUE(watch.unguarded.isEmpty());
    }
    EXPECT_FALSE(Properties::dontChange);
    EXPECT_EQ(rowsOf("Convert_ChapterSelector").size(), 2);
    EXPECT_EQ(at<QComboBox>("Convert_ChapterSelector")->currentIndex(), 1);
    EXPECT_TRUE(at<QCheckBox>("Convert_ChaptersEncodeSelectedChapter")->isEnabled());
    EXPECT_TRUE(at<QCheckBox>("Convert_CreateChapterMarkers")->isChecked());

    // The chapters read survive the markers box being on.
    auto *list = at<ListBoxNSScroll>("Convert_ChapterListbox");
    ASSERT_EQ(list->ListCount(), 2);
    const QTreeWidgetItem *second = list->topLevelItem(1);
    EXPECT_EQ(second->text(0), "2");
    EXPECT_EQ(second->text(1), "Close=Up");  // the format's escape undone
    EXPECT_EQ(second->text(2), "00:00:00.500");
    EXPECT_EQ(second->text(3), "00:00:01.000");
    EXPECT_TRUE(second->text(4).startsWith("1/")) << second->text(4).toStdString();  // as ffmpeg wrote it
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(list->cellType(1, column) == ListBoxNSScroll::TypeEditable, column >= 1 && column <= 3) << column;
    EXPECT_TRUE(before.matches(b));

    // CR LF and lone CR lines, a chapter without END or TIMEBASE keeping the
    // time base before it, and a lower-case title.
    QFile edited(file);
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write(";FFMETADATA1\r\ntitle=Global\r\n[CHAPTER]\r\nTIMEBASE=1/1000\r\nSTART=90500\r\n"
                 "END=abc\r\ntitle=One\r[CHAPTER]\rSTART=1000\rtitle=Two");
    edited.close();
    ASSERT_TRUE(Functions::Load_WindowChaptersOptions(i));
    ASSERT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "One");
    EXPECT_EQ(list->topLevelItem(0)->text(2), "00:01:30.500");
    EXPECT_EQ(list->topLevelItem(0)->text(3), "00:00:00.000");
    EXPECT_EQ(list->topLevelItem(1)->text(1), "Two");
    EXPECT_EQ(list->topLevelItem(1)->text(2), "00:00:01.000");
    EXPECT_EQ(list->topLevelItem(1)->text(3), "");
    EXPECT_EQ(list->cellType(1, 3), ListBoxNSScroll::TypeDefault);
    EXPECT_EQ(list->topLevelItem(1)->text(4), "");

    // A source of the same name elsewhere has a list of its own: none yet.
    QTemporaryDir other;
    ASSERT_TRUE(QFile::copy(audioOnly, other.filePath("movie.mkv")));
    const qint64 j = add(other.filePath("movie.mkv"));
    Properties::batchList[j]->EncodeChaptersObjects << std::make_shared<ChaptersObject>();
    ASSERT_TRUE(Functions::Load_WindowChaptersOptions(j));
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(rowsOf("Convert_ChapterSelector").size(), 0);  // "No Chapters"
    EXPECT_FALSE(at<QCheckBox>("Convert_ChaptersEncodeSelectedChapter")->isEnabled());
    EXPECT_EQ(at<QComboBox>("Convert_ChapterSelector")->currentIndex(), -1);
    ASSERT_TRUE(Functions::Load_WindowChaptersOptions(i));
    EXPECT_EQ(list->ListCount(), 2);

    // A chapter file that cannot be read leaves the list empty; the rest loads.
    const QString unreadable = EncodeFunctions::chapterMetadataFile(*Properties::batchList[j])->nativePath();
    ASSERT_TRUE(QDir().mkpath(unreadable));
    Properties::batchList[j]->EncodeChaptersObjects[0]->ChaptersNotCopyChapters = true;
    ASSERT_TRUE(Functions::Load_WindowChaptersOptions(j));
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_TRUE(at<QCheckBox>("Convert_NotCopyChapters")->isChecked());
    EXPECT_FALSE(Properties::dontChange);
    QDir(unreadable).removeRecursively();
}

TEST_F(PageLoaders, FullReloadTime)
{
    QElapsedTimer built;
    built.start();
    WindowSettings fresh;
    const double buildMs = built.nsecsElapsed() / 1e6;

    const qint64 i = add(mkv);
    batchObject &b = *Properties::batchList[i];
    b.EncodeSubtitleObjects << std::make_shared<SubtitleObject>();
    b.EncodeMetadataObjects << std::make_shared<MetadataObject>();
    b.EncodeChaptersObjects << std::make_shared<ChaptersObject>();
    window();  // the loaders' window exists before timing
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(Functions::Load_WindowGeneralOptions(i));
    EXPECT_TRUE(Functions::Load_WindowVideoOptions(i));
    EXPECT_TRUE(Functions::Load_WindowAudioOptions(i, 0));
    EXPECT_TRUE(Functions::Load_WindowSoftSubtitleOptions(i, 0));
    EXPECT_TRUE(Functions::Load_WindowHardSubtitleOptions(i, 0));
    EXPECT_TRUE(Functions::Load_WindowMetadataOptions(i));
    EXPECT_TRUE(Functions::Load_WindowChaptersOptions(i));
    const double loadMs = timer.nsecsElapsed() / 1e6;
    std::printf("settings window built in %.2f ms; all seven loaders in %.2f ms\n", buildMs, loadMs);
    RecordProperty("build_ms", QString::number(buildMs, 'f', 2).toStdString());
    RecordProperty("reload_ms", QString::number(loadMs, 'f', 2).toStdString());
    EXPECT_LT(loadMs, 100.0);

    // With MORVANE_SCREENSHOT_DIR set, the loaded pages are kept as pictures.
    const QString keep = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    if (keep.isEmpty())
        return;
    WindowSettings &w = window();
    for (int page : {1, 3, 4, 5, 6, 7, 38}) {
        w.PagePanel1()->setCurrentIndex(page);
        w.ResizeWindow(SettingsPages::kWindowWidth, SettingsPages::page(page)->height);
        w.show();
        QApplication::processEvents();
        w.grab().toImage().save(QDir(keep).filePath(QStringLiteral("loaded%1.png").arg(page)));
    }
    w.hide();
}

TEST(ChapterFileText, EscapesAreUndone)
{
    EXPECT_EQ(ChapterFile::unescape("Close\\=Up \\\\ \\; \\#"), "Close=Up \\ ; #");
}
