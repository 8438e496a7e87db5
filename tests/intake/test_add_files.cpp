#include "TestItems.h"
#include "IntakeTestSupport.h"

#include "intake/AddFiles.h"
#include "mainwindow/Neighbours.h"
#include "intake/MediaProbe.h"
#include "intake/Thumbnail.h"
#include "model/ItemCopies.h"
#include "platform/SpecialFolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

bool ffmpegRun(const QStringList &args)
{
    return TestMedia::run(TestMedia::ffmpeg(), QStringList{"-v", "error", "-y"} + args) == 0;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The made sources of the real probes, one folder per test.
struct Sources
{
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

    bool make()
    {
        const QString srt = path("cue.srt");
        const QString meta = path("chapters.txt");
        return TestMedia::makeClip(path("av.mp4"), 4.0)
               && TestMedia::makeClip(path("audio.m4a"), 2.0, false, true)
               && ffmpegRun({"-f", "lavfi", "-i", "testsrc=size=320x240:d=2", "-f", "lavfi", "-i", "sine=d=2",
                             "-f", "lavfi", "-i", "sine=f=600:d=2", "-map", "0", "-map", "1", "-map", "2",
                             "-c:v", "mpeg4", "-c:a", "aac", "-metadata:s:a:1", "language=ger",
                             path("twoaudio.mkv")})
               && writeFile(srt, "1\n00:00:00,000 --> 00:00:01,000\nHello\n")
               && ffmpegRun({"-i", path("av.mp4"), "-i", srt, "-map", "0", "-map", "1", "-c:v", "copy", "-c:a",
                             "copy", "-c:s", "srt", "-metadata:s:s:0", "language=eng", path("subs.mkv")})
               && writeFile(meta, ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1000\ntitle=One\n"
                                  "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1000\nEND=2000\ntitle=Two\n")
               && ffmpegRun({"-i", path("av.mp4"), "-i", meta, "-map_metadata", "1", "-map_chapters", "1",
                             "-c", "copy", path("chapters.mkv")})
               && ffmpegRun({"-i", path("av.mp4"), "-c", "copy", "-metadata:s:v:0", "rotate=90",
                             path("rotated.mp4")})
               && writeFile(path("notmedia.mp4"), "this is plain text, not a movie\n");
    }
};

std::shared_ptr<batchObject> itemFor(const QString &name)
{
    for (const auto &item : Properties::batchList) {
        if (item->sourcePath && item->sourcePath->name() == name)
            return item;
    }
    return nullptr;
}

bool isPlaceholder(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32) == Functions::noImagePicture();
}

} // namespace

TEST(AddFiles, RealProbesFillTheItems)
{
    IntakeEnv env;
    Sources src;
    ASSERT_TRUE(src.make());
    for (const char *name : {"av.mp4", "audio.m4a", "twoaudio.mkv", "subs.mkv", "chapters.mkv", "rotated.mp4",
                             "notmedia.mp4"})
        Properties::bestanden << makeFileRef(src.path(name));
    Functions::ProcesDroppedFiles();

    ASSERT_EQ(Properties::batchList.size(), 6);
    EXPECT_EQ(Properties::selectedBatch, 5);
    ASSERT_EQ(env.ui->alerts.size(), 2);
    EXPECT_EQ(env.ui->alerts.at(1), Intake::notMediaMessage("notmedia.mp4"));
    EXPECT_TRUE(env.ui->alerts.at(0).startsWith("rotated.mp4 has Metadata to rotate the movie at 90°"));
    EXPECT_EQ(env.ui->statuses.first(), "Scanning Files..1/7");
    EXPECT_EQ(env.ui->recent.size(), 6);

    const auto av = itemFor("av.mp4");
    ASSERT_TRUE(av);
    EXPECT_TRUE(av->VideoCodec.startsWith("H264 (")) << av->VideoCodec.toStdString();
    EXPECT_EQ(av->VideoResolution, "320X240");
    EXPECT_EQ(av->VideoFPS, "25 FPS");
    EXPECT_EQ(av->PlayTime, "00:00:04.00");
    EXPECT_FALSE(av->TotalBitRate.startsWith(' '));
    EXPECT_TRUE(av->TotalBitRate.endsWith("kb/s"));
    EXPECT_EQ(av->AudioChannelCount, 1);
    EXPECT_EQ(av->AudioSampleRate, "44100 HZ");
    EXPECT_EQ(av->AudioChannels, "MONO");
    EXPECT_EQ(av->SubtitlesStreamsLanguages, "N/A");
    EXPECT_EQ(av->ChaptersStreams, "No Chapters");
    ASSERT_EQ(av->EncodeVideoStreamsObjects.size(), 1);
    EXPECT_EQ(av->EncodeVideoStreamsObjects.first()->streamID, "0:0(und)");
    EXPECT_EQ(av->EncodeAudioStreamsObjects.size(), 1);
    EXPECT_EQ(av->EncodeGeneralObject.size(), 1);
    EXPECT_EQ(av->EncodeAdvancedObject.size(), 1);
    EXPECT_EQ(av->EncodePresetSubCheckedNumber2, 20);
    EXPECT_EQ(av->EncodeContainer, "MP4");
    EXPECT_EQ(av->destinationPath, Properties::OutputPath);
    EXPECT_EQ(av->screenshot.size(), QSize(150, 113));
    EXPECT_FALSE(isPlaceholder(av->screenshot));
    EXPECT_TRUE(av->Filesize.endsWith(" KB"));
    EXPECT_TRUE(av->mTimerProgressAnim != nullptr);

    const auto audio = itemFor("audio.m4a");
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->VideoStreams.isEmpty());
    EXPECT_TRUE(audio->EncodeVideoStreamsObjects.isEmpty());
    EXPECT_EQ(audio->EncodeAudioStreamsObjects.size(), 1);
    EXPECT_TRUE(isPlaceholder(audio->screenshot));

    const auto two = itemFor("twoaudio.mkv");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->AudioChannelCount, 2);
    EXPECT_EQ(two->AudioStreams.count('\n'), 2);
    EXPECT_TRUE(two->AudioStreams.section('\n', 1, 1).contains("(ger): Audio:"));
    EXPECT_EQ(two->EncodeAudioStreamsObjects.size(), 1);

    const auto subs = itemFor("subs.mkv");
    ASSERT_TRUE(subs);
    EXPECT_EQ(subs->SubtitlesStreamsLanguages, "(eng)");
    EXPECT_TRUE(subs->SubtitlesStreams.contains("Subtitle: subrip"));

    const auto chapters = itemFor("chapters.mkv");
    ASSERT_TRUE(chapters);
    EXPECT_EQ(chapters->ChaptersStreams.count('\n'), 2);
    EXPECT_TRUE(chapters->ChaptersStreams.startsWith("Chapter #0:0: start 0.000000, end 1.000000\n"));

    const auto rotated = itemFor("rotated.mp4");
    ASSERT_TRUE(rotated);
    EXPECT_TRUE(rotated->EncodeGeneralObject.first()->EncodeOption_MetadataRotate);
    EXPECT_FALSE(av->EncodeGeneralObject.first()->EncodeOption_MetadataRotate);

    // No thumbnail file is left behind.
    EXPECT_TRUE(QDir(SpecialFolders::privateTemporary()).entryList({"thumbnail*"}, QDir::Files).isEmpty());
}

TEST(AddFiles, SideFilesPresetsAndProgress)
{
    IntakeEnv env;
    Sources src;
    ASSERT_TRUE(TestMedia::makeClip(src.path("clip.mp4")));
    for (const char *name : {"MOVIE.SRT", "notes.txt", "clip.json", "Thumbs.db", "a.DS_Store.mov", "old.ffp",
                             "old2.ffp"})
        ASSERT_TRUE(writeFile(src.path(name), "x"));
    const QByteArray preset = "<key>EncodeContainer MKV</key><false/>\r";
    ASSERT_TRUE(writeFile(src.path("mine.prf"), preset));
    // A preset that cannot be copied is reported, not announced as copied: the
    // preset folder's name is taken by a plain file.
    ASSERT_TRUE(writeFile(src.path("locked.prf"), preset));
    ASSERT_TRUE(writeFile(SpecialFolders::appFolder(), "in the way"));

    for (const char *name : {"MOVIE.SRT", "notes.txt", "clip.json", "Thumbs.db", "a.DS_Store.mov", "old.ffp",
                             "old2.ffp", "locked.prf", "clip.mp4"})
        Properties::bestanden << makeFileRef(src.path(name));
    Functions::ProcesDroppedFiles();
    ASSERT_EQ(Properties::batchList.size(), 1);
    EXPECT_EQ(env.ui->statuses, QStringList{"Scanning Files..9/9"});
    ASSERT_GE(env.ui->alerts.size(), 3);
    EXPECT_TRUE(env.ui->alerts.at(0).startsWith("Morvane 4 user preset detected."));
    EXPECT_TRUE(env.ui->alerts.at(1).startsWith("Morvane 4 user preset detected."));
    EXPECT_TRUE(env.ui->alerts.at(2).startsWith("The preset file locked.prf could not be copied"));
    EXPECT_FALSE(env.ui->alerts.join("|").contains("Found Morvane .prf files"));

    // Only presets: copied (replacing an older one), one notice, no item.
    env.ui->alerts.clear();
    ASSERT_TRUE(QFile::remove(SpecialFolders::appFolder()));
    ASSERT_TRUE(SpecialFolders::ensureAppFolder());
    ASSERT_TRUE(writeFile(QDir(SpecialFolders::appFolder()).filePath("mine.prf"), "old"));
    ASSERT_TRUE(writeFile(src.path("mine2.prf"), preset));
    // Files the preset reader cannot read are named and left where they are.
    ASSERT_TRUE(writeFile(src.path("junk.prf"), QByteArray("\x89PNG\r\n\x1a\n\0\0garbage", 16)));
    ASSERT_TRUE(writeFile(src.path("empty.prf"), ""));
    ASSERT_TRUE(writeFile(src.path("huge.prf"), "<key>AudioStreamsCount 5000000</key><false/>\r"));
    Properties::bestanden = {makeFileRef(src.path("mine.prf")), makeFileRef(src.path("junk.prf")),
                             makeFileRef(src.path("mine2.prf")), makeFileRef(src.path("empty.prf")),
                             makeFileRef(src.path("huge.prf"))};
    Functions::ProcesDroppedFiles();
    EXPECT_EQ(Properties::batchList.size(), 1);
    ASSERT_EQ(env.ui->alerts.size(), 4) << env.ui->alerts.join("|").toStdString();
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringList{"junk.prf", "empty.prf", "huge.prf"}.at(i);
        EXPECT_TRUE(env.ui->alerts.at(i).startsWith("The preset file " + name + " could not be copied"))
            << env.ui->alerts.at(i).toStdString();
        EXPECT_FALSE(QFileInfo::exists(QDir(SpecialFolders::appFolder()).filePath(name))) << name.toStdString();
    }
    EXPECT_EQ(env.ui->alerts.at(3), "Found Morvane .prf files !\n\nThe presets files are copied to Application "
                                    "Support/Morvane folder and are now available in the codec menu");
    QFile copied(QDir(SpecialFolders::appFolder()).filePath("mine.prf"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), preset);
}

TEST(AddFiles, SubtitleFilesBesideTheSource)
{
    IntakeEnv env;
    Sources src;
    for (const char *name : {"one.mp4", "two.mp4", "three.mp4"}) {
        ASSERT_TRUE(TestMedia::makeClip(src.path(name)));
        ASSERT_TRUE(writeFile(src.path(QString(name).replace(".mp4", ".srt")), "1\n"));
    }
    ASSERT_TRUE(writeFile(src.path("one.ass"), "x"));
    // The template carries a hard and a soft entry; the new entry replaces both.
    auto templ = TestItems::item();
    for (const char *type : {"Hard", "Soft"}) {
        auto s = std::make_shared<SubtitleObject>();
        s->Type = type;
        templ->EncodeSubtitleObjects << s;
    }
    templ->EncodeTrimming = true;
    templ->EncodePresetName = "FromTemplate";
    Properties::DefaultBatchSettings = templ;

    env.ui->subsRow = 1;
    env.ui->answers = {IntakeUi::Button::Cancel, IntakeUi::Button::Alternate};
    for (const char *name : {"one.mp4", "two.mp4", "three.mp4"})
        Properties::bestanden << makeFileRef(src.path(name));
    Functions::ProcesDroppedFiles();

    ASSERT_EQ(Properties::batchList.size(), 2); // "Cancel" at the second ends the walk
    EXPECT_EQ(env.ui->questions.size(), 2);
    EXPECT_EQ(env.ui->recent.size(), 1);
    const auto first = Properties::batchList.at(0);
    ASSERT_EQ(first->EncodeSubtitleObjects.size(), 1);
    const auto entry = first->EncodeSubtitleObjects.first();
    EXPECT_EQ(entry->Type, "Soft");
    EXPECT_EQ(entry->ExternalSoftSubtitleFile->name(), "one.srt");
    EXPECT_EQ(entry->ExternalSubtitleCharEncoding, "UTF-8");
    EXPECT_EQ(entry->StreamLangauge, "English [eng]");
    EXPECT_TRUE(entry->CharsetEncoding.isEmpty());
    EXPECT_FALSE(first->EncodeTrimming);
    EXPECT_EQ(first->EncodePresetName, "FromTemplate");
    EXPECT_EQ(Properties::batchList.at(1)->EncodeSubtitleObjects.size(), 2); // as the template gave them

    // Row 3 adds a hard entry without asking.
    env.ui->subsRow = 3;
    env.ui->questions.clear();
    Properties::bestanden = {makeFileRef(src.path("three.mp4"))};
    Functions::ProcesDroppedFiles();
    EXPECT_TRUE(env.ui->questions.isEmpty());
    const auto hard = Properties::batchList.last()->EncodeSubtitleObjects;
    ASSERT_EQ(hard.size(), 1);
    EXPECT_EQ(hard.first()->Type, "Hard");
    EXPECT_EQ(hard.first()->CharsetEncoding, "UTF-8");
    EXPECT_EQ(hard.first()->ExternalSubtitleCharEncoding, "Auto");
}

TEST(AddFiles, DropDuringARunNeitherSkipsNorDuplicates)
{
    Sources src;
    for (const char *name : {"a.mp4", "b.mp4", "c.mp4"})
        ASSERT_TRUE(TestMedia::makeClip(src.path(name)));

    // A drop arrives while the first file's progress text is shown.
    struct DroppingUi : RecordingUi
    {
        QString late;
        bool dropped = false;
        void processEvents(int) override
        {
            if (dropped)
                return;
            dropped = true;
            Properties::bestanden = {makeFileRef(late)};
            Functions::ProcesDroppedFiles();
        }
    };
    IntakeEnv env;
    auto ui = std::make_shared<DroppingUi>();
    ui->late = src.path("c.mp4");
    setIntakeUi(ui);
    Properties::bestanden = {makeFileRef(src.path("a.mp4")), makeFileRef(src.path("b.mp4"))};
    Functions::ProcesDroppedFiles();

    QStringList names;
    for (const auto &item : Properties::batchList)
        names << item->sourcePath->name();
    EXPECT_EQ(names, (QStringList{"a.mp4", "b.mp4", "c.mp4"}));
    EXPECT_FALSE(Intake::runActive());
}

TEST(AddFiles, FailureMidwayLeavesNoHalfItem)
{
    Sources src;
    for (const char *name : {"a.mp4", "b.mp4"})
        ASSERT_TRUE(TestMedia::makeClip(src.path(name)));
    ASSERT_TRUE(ffmpegRun({"-i", src.path("b.mp4"), "-c", "copy", "-metadata:s:v:0", "rotate=90", src.path("r.mp4")}));

    struct FailingUi : RecordingUi
    {
        void alert(const QString &text) override
        {
            RecordingUi::alert(text);
            if (text.contains("has Metadata to rotate"))
                throw std::runtime_error("window gone");
        }
    };
    IntakeEnv env;
    auto ui = std::make_shared<FailingUi>();
    setIntakeUi(ui);
    Properties::bestanden = {makeFileRef(src.path("a.mp4")), makeFileRef(src.path("r.mp4")),
                             makeFileRef(src.path("b.mp4"))};
    Functions::ProcesDroppedFiles();
    ASSERT_EQ(Properties::batchList.size(), 2);
    EXPECT_EQ(Properties::batchList.at(0)->sourcePath->name(), "a.mp4");
    EXPECT_EQ(Properties::batchList.at(1)->sourcePath->name(), "b.mp4");
    EXPECT_EQ(Properties::selectedBatch, 1);
    EXPECT_TRUE(ui->alerts.last().startsWith("r.mp4 could not be added."));
}

TEST(AddFiles, AutomaticStartQueuesIdleItems)
{
    IntakeEnv env;
    Sources src;
    ASSERT_TRUE(TestMedia::makeClip(src.path("a.mp4")));
    auto done = TestItems::item();
    done->IsConverted = true;
    auto queued = TestItems::inState(1);
    auto idle = TestItems::item();
    Properties::batchList = {done, queued, idle};
    env.ui->autoStart = true;
    Properties::bestanden = {makeFileRef(src.path("a.mp4"))};
    Functions::ProcesDroppedFiles();
    EXPECT_EQ(env.ui->started, (QList<qint64>{2, 3}));
    EXPECT_EQ(env.ui->statuses, QStringList{"Scanning File.."});
}

TEST(AddFiles, LastItemWithoutVideoTakesTheAudioOnlyDispatch)
{
    IntakeEnv env;
    Sources src;
    ASSERT_TRUE(TestMedia::makeClip(src.path("a.mp4"), 0.5));
    ASSERT_TRUE(TestMedia::makeClip(src.path("b.m4a"), 0.5, false, true));
    QStringList calls;
    Neighbours::setWindow = [&](const QString &c, qint64 mode) {
        calls << QStringLiteral("setWindow %1 %2 guard=%3").arg(c).arg(mode).arg(Properties::dontChange);
        return false;
    };
    Neighbours::setWindowAudioOnly = [&](const QString &c) {
        calls << QStringLiteral("audio only %1 guard=%2").arg(c).arg(Properties::dontChange);
        return false;
    };
    Properties::CurrentEncodeContainer = QStringLiteral("MP3");
    Properties::bestanden = {makeFileRef(src.path("a.mp4")), makeFileRef(src.path("b.m4a"))};
    Functions::ProcesDroppedFiles();
    Properties::bestanden = {makeFileRef(src.path("a.mp4"))};
    Functions::ProcesDroppedFiles();
    Neighbours::setWindow = {};
    Neighbours::setWindowAudioOnly = {};
    ASSERT_EQ(Properties::batchList.size(), 3);
    EXPECT_EQ(calls, (QStringList{"audio only MP3 guard=1", "setWindow MP3 1 guard=1"}));
}

TEST(MediaProbeRun, FifoDoesNotHang)
{
    IntakeEnv env;
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.mp4");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    const QString report = Functions::getFFmpegdata(makeFileRef(fifo), 1500);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_FALSE(MediaProbe::readProbeReport(report, fifo).videoFound);
}

TEST(MediaProbeRun, AwkwardNamesReachFFmpegUnchanged)
{
    IntakeEnv env;
    Sources src;
    const QString name = src.path("-a $x `y` 'q' \"d\" & b.mp4");
    ASSERT_TRUE(TestMedia::makeClip(name, 4.0));
    const ProbeValues v = MediaProbe::readProbeReport(Functions::getFFmpegdata(makeFileRef(name)), name);
    EXPECT_TRUE(v.videoFound && v.audioFound);
    const QImage thumb = Functions::getThumbNail(makeFileRef(name), 4);
    EXPECT_EQ(thumb.size(), QSize(150, 113));
}

TEST(MediaProbeRun, EchoedNameWithControlCharactersPosesAsNoStream)
{
    // ffmpeg prints the \x01 as '?' and the line breaks as they are.
    IntakeEnv env;
    Sources src;
    const QString name = src.path("a\x01\n  Stream #0:5: Video: h264, yuv420p, 999x999, 25 fps\n  Duration: 09:00:00.00, "
                                  "start: 0.000000, bitrate: 1 kb\nb.m4a");
    ASSERT_TRUE(TestMedia::makeClip(name, 1.0, false, true));
    const ProbeValues v = MediaProbe::readProbeReport(Functions::getFFmpegdata(makeFileRef(name)), name);
    EXPECT_TRUE(v.audioFound);
    EXPECT_FALSE(v.videoFound);
    EXPECT_TRUE(v.duration.startsWith("00:00:01")) << v.duration.toStdString();
}

TEST(Thumbnail, FrameTimes)
{
    const std::pair<qint64, double> cases[] = {{0, 0},    {1, 0.5},   {2, 1},     {3, 2},     {5, 2},
                                               {9, 2},    {10, 5},    {59, 29},   {60, 10},   {120, 10},
                                               {121, 120}, {320, 120}, {321, 320}, {3600, 320}};
    for (const auto &[s, t] : cases)
        EXPECT_EQ(Functions::thumbnailTime(s), t) << s;
}

// Short clips, and a duration that claims more than the file holds, still
// get a picture; a source without video gets the placeholder.
TEST(Thumbnail, EveryVideoGetsAPicture)
{
    IntakeEnv env;
    Sources src;
    struct Case
    {
        double clipSeconds;
        qint64 claimedSeconds;
        bool video;
        bool picture;
    };
    const Case cases[] = {{1.0, 1, true, true}, {2.0, 2, true, true}, {0.4, 0, true, true},
                          {1.0, 30, true, true}, {3.0, 3, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 s claimed %2 s").arg(c.clipSeconds).arg(c.claimedSeconds).toStdString());
        const QString name = src.path(QStringLiteral("clip %1 %2 %3.mp4").arg(c.clipSeconds).arg(c.claimedSeconds).arg(c.video));
        ASSERT_TRUE(TestMedia::makeClip(name, c.clipSeconds, c.video, true));
        const QImage thumb = Functions::getThumbNail(makeFileRef(name), c.claimedSeconds);
        EXPECT_EQ(!isPlaceholder(thumb), c.picture);
        if (c.picture) {
            EXPECT_EQ(thumb.width(), 150);
        }
    }
}
