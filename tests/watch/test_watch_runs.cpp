#include "TestMedia.h"
#include "app/AppHooks.h"
#include "app/StyledControls.h"
#include "engine/EngineHooks.h"
#include "intake/IntakeUi.h"
#include "mainwindow/Neighbours.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/SpecialFolders.h"
#include "prefs/WindowPreferences.h"
#include "watch/WatchWiring.h"
#include "watch/WindowExtractSubtitles.h"
#include "watch/WindowWatchFolder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

class QuietUi : public IntakeUi
{
public:
    QStringList alerts;
    void alert(const QString &text) override { alerts << text; }
    Button ask(const Question &) override { return Button::None; }
    void showStatus(const QString &) override {}
    void armStartProcesDroppedFiles() override {}
};

// A private data folder, Debian's ffmpeg, an empty batch and short scan times.
struct WatchEnv {
    QTemporaryDir data, watched;
    std::shared_ptr<QuietUi> ui = std::make_shared<QuietUi>();
    WatchEnv()
    {
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        SpecialFolders::ensureAppFolder();
        Properties::batchList.clear();
        Properties::bestanden.clear();
        Properties::selectedBatch = -1;
        Properties::FFmpegPath = makeFileRef(TestMedia::ffmpeg());
        Properties::OutputPath = makeFileRef(data.path());
        Properties::volumetoWatch = makeFileRef(watched.path());
        setIntakeUi(ui);
        WindowWatchFolder::scanIntervalMs = 300;
        WindowWatchFolder::settleMs = 600;
        Watch::installWatchHooks();
    }
    ~WatchEnv()
    {
        WindowWatchFolder::switchWatch(false);
        setIntakeUi(nullptr);
        Properties::batchList.clear();
        Properties::FFmpegPath = FileRef();
        Properties::volumetoWatch = FileRef();
        Properties::WatchFolderBuffer1.clear();
        Properties::WatchFolderBuffer2.clear();
        Properties::WatchFolderBuffer4.clear();
        Properties::WatchFolderBuffer5.clear();
        Properties::WatchFolderBuffer10.clear();
    }
    bool hasItem(const QString &path) const
    {
        for (const auto &item : Properties::batchList)
            if (item->sourcePath && item->sourcePath->nativePath() == path)
                return true;
        return false;
    }
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(WatchFolderRun, SettledFilesBecomeItemsOnceAndWritersAreWaitedFor)
{
    WatchEnv env;
    QTemporaryDir made;
    const QString clip = made.path() + QStringLiteral("/clip.mp4");
    ASSERT_TRUE(TestMedia::makeClip(clip));
    const QByteArray bytes = readAll(clip);

    WindowWatchFolder::switchWatch(true);
    WindowWatchFolder *w = WindowWatchFolder::instance();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->walking(); }, 5000));

    // A writer that holds the file open and appends in bursts.
    const QString growing = env.watched.path() + QStringLiteral("/growing clip $1.mp4");
    QFile writer(growing);
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    QDir().mkpath(env.watched.path() + QStringLiteral("/sub"));
    QFile::copy(clip, env.watched.path() + QStringLiteral("/sub/inner.mov"));
    QFile::link(clip, env.watched.path() + QStringLiteral("/link.mp4"));
    QFile::copy(clip, env.watched.path() + QStringLiteral("/notes.txt"));
    auto cut = [&](int i) { return bytes.size() * i / 5; };
    for (int part = 0; part < 4; ++part) {
        writer.write(bytes.mid(cut(part), cut(part + 1) - cut(part)));
        writer.flush();
        QTest::qWait(400);
    }
    // Held open: not handed over however long it is quiet.
    QTest::qWait(2500);
    EXPECT_FALSE(env.hasItem(growing));
    ASSERT_TRUE(QTest::qWaitFor([&] { return env.hasItem(env.watched.path() + QStringLiteral("/sub/inner.mov")); }, 15000));
    EXPECT_FALSE(env.hasItem(growing)) << "held open for writing";
    writer.write(bytes.mid(cut(4)));
    writer.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return env.hasItem(growing); }, 15000)) << env.ui->alerts.join('|').toStdString();
    QTest::qWait(2000);
    EXPECT_EQ(Properties::batchList.size(), 2) << "no link, no .txt, nothing twice";
    const QString log = w->TextAreaWatchFolder->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("/growing clip $1.mp4\nAdded to Batch..\n\n")));

    // The saved list marks both as sent; a restart with it hands nothing again.
    const QByteArray saved = readAll(WindowWatchFolder::listFile());
    EXPECT_EQ(saved.count("Sent to Morvane"), 2);
    WindowWatchFolder::switchWatch(false);
    Properties::batchList.clear();
    WindowWatchFolder::switchWatch(true);
    EXPECT_EQ(w->fileListbox.size(), 2);
    QFile::copy(clip, env.watched.path() + QStringLiteral("/later.mkv"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return env.hasItem(env.watched.path() + QStringLiteral("/later.mkv")); }, 15000));
    QTest::qWait(1500);
    EXPECT_EQ(Properties::batchList.size(), 1);

    // The job controller's three endings land in the log and the files.
    engineHooks().appendWatchFolderLog(QStringLiteral("header\n"));
    engineHooks().appendWatchFolderLog(QStringLiteral("Encoding cancelled by user.\n\n"));
    engineHooks().saveWatchFolder();
    EXPECT_TRUE(readAll(WindowWatchFolder::logFile()).endsWith("header\nEncoding cancelled by user.\n\n"));

    // Clear + Reset asks first; "no" keeps everything.
    WindowWatchFolder::confirmClear = [](const QString &) { return false; };
    w->PushButton1_Action();
    EXPECT_FALSE(w->fileListbox.isEmpty());
    WindowWatchFolder::confirmClear = [](const QString &q) { return q.contains(QLatin1String("again")); };
    w->PushButton1_Action();
    EXPECT_TRUE(w->fileListbox.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(WindowWatchFolder::listFile()));
    WindowWatchFolder::confirmClear = nullptr;
}

TEST(SubtitleExtraction, RowsGiveReadableFilesAndImagesAreRefused)
{
    WatchEnv env;
    QTemporaryDir dir;
    const QString srt = dir.path() + QStringLiteral("/s.srt");
    {
        QFile f(srt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1\n00:00:00,000 --> 00:00:00,800\nHello\n\n");
    }
    const QString source = dir.path() + QStringLiteral("/my \"film\" $x.mkv");
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(),
                             {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=1", "-i", srt,
                              "-map", "0", "-map", "1", "-c:v", "mpeg4", "-c:s", "srt", "-y", source}),
              0);
    auto item = std::make_shared<batchObject>();
    item->sourcePath = makeFileRef(source);
    item->SubtitlesStreams = QStringLiteral("Stream #0:1: Subtitle: subrip\n");
    Properties::batchList.append(item);
    Properties::selectedBatch = 0;
    QStringList messages;
    WindowExtractSubtitles::showMessage = [&](const QString &t) { messages << t; };
    const QString out = dir.path() + QStringLiteral("/out 'q' $y");
    for (int row = 0; row < 4; ++row) {
        WindowExtractSubtitles::chooseTarget = [&](const QString &suggested) {
            EXPECT_TRUE(suggested.endsWith(QStringLiteral("/my \"film\" $x.") + QLatin1String(WindowExtractSubtitles::kFormats[row].extension)));
            return out + QString::number(row);
        };
        WindowExtractSubtitles::toolbarClick();
        ASSERT_TRUE(WindowExtractSubtitles::exists());
        WindowExtractSubtitles *sheet = WindowExtractSubtitles::instance();
        EXPECT_EQ(sheet->ListSubtitlesStreams->count(), 1);
        sheet->ExtractToFormat->setCurrentIndex(row);
        EXPECT_EQ(Properties::subsExtractToFormat, row);
        sheet->PushButton1_Action();
        ASSERT_TRUE(QTest::qWaitFor([] { return !WindowExtractSubtitles::exists(); }, 20000));
        const QString written = out + QString::number(row) + QLatin1Char('.')
                                + QLatin1String(WindowExtractSubtitles::kFormats[row].extension);
        if (row < 3) {
            EXPECT_TRUE(TestMedia::streamTypes(written).contains(QStringLiteral("subtitle"))) << row;
        } else {
            EXPECT_FALSE(QFileInfo::exists(written)) << "text cannot become DVD pictures";
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0], WindowExtractSubtitles::failureText());
        }
    }
    // No subtitle stream: one alert, no sheet shown.
    item->SubtitlesStreams.clear();
    WindowExtractSubtitles::toolbarClick();
    EXPECT_EQ(messages.last(), QStringLiteral("No subtitles found."));
    WindowExtractSubtitles::showMessage = nullptr;
    WindowExtractSubtitles::chooseTarget = nullptr;
    Properties::subsExtractToFormat = 0;
}

// The sheet's format follows the first stream: DVD and Blu-ray (PGS) pictures
// can only be written as DVD subtitles; text streams take the user's last
// choice. A pre-selection is never stored as that choice.
TEST(SubtitleExtraction, FormatIsPreselectedForPictureStreams)
{
    WatchEnv env;
    auto item = std::make_shared<batchObject>();
    item->sourcePath = makeFileRef(env.watched.filePath(QStringLiteral("film.mkv")));
    Properties::batchList.append(item);
    Properties::selectedBatch = 0;
    const struct
    {
        const char *streams;
        qint64 lastChoice;
        int row;
    } cases[] = {
        {"Stream #0:2(eng): Subtitle: dvd_subtitle (mp4s / 0x7334706D), 720x576\n", 1, 3},
        {"Stream #0:3: Subtitle: hdmv_pgs_subtitle (pgssub), 1920x1080\n", 0, 3},
        {"Stream #0:2: Subtitle: DVD_SUBTITLE\n", 2, 3},
        {"Stream #0:2(eng): Subtitle: subrip\nStream #0:3: Subtitle: hdmv_pgs_subtitle\n", 1, 1},
        {"Stream #0:2: Subtitle: ass\n", 2, 2},
        {"Stream #0:2: Subtitle: mov_text (tx3g / 0x67337874)\n", 9, 3},  // a stored row out of range
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.streams);
        item->SubtitlesStreams = QLatin1String(c.streams);
        Properties::subsExtractToFormat = c.lastChoice;
        WindowExtractSubtitles::toolbarClick();
        ASSERT_TRUE(WindowExtractSubtitles::exists());
        WindowExtractSubtitles *sheet = WindowExtractSubtitles::instance();
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(sheet->ListSubtitlesStreams->currentIndex(), 0);
        EXPECT_EQ(sheet->ExtractToFormat->currentIndex(), c.row);
        EXPECT_EQ(Properties::subsExtractToFormat, c.lastChoice);
        sheet->PushButton2_Action();
        ASSERT_TRUE(QTest::qWaitFor([] { return !WindowExtractSubtitles::exists(); }, 5000));
    }
    Properties::subsExtractToFormat = 0;
}

// The toolbar's watch-folder button: without ffmpeg the ffmpeg window, with
// watching on the watch-folder window, else the preferences' watch page.
TEST(WatchFolderButton, ChoosesBetweenFFmpegWindowWatchWindowAndPreferences)
{
    WatchEnv env;
    int noFFmpeg = 0;
    Neighbours::showNoFFmpegWindow = [&] { ++noFFmpeg; };
    WindowPreferences *prefs = WindowPreferences::instance();
    WindowWatchFolder *watch = WindowWatchFolder::instance();
    const struct
    {
        bool ffmpeg, watching;
        int noFFmpeg;
        bool prefsShown, watchShown;
    } cases[] = {{false, true, 1, false, false},
                 {true, false, 0, true, false},
                 {true, true, 0, false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("ffmpeg %1 watching %2").arg(c.ffmpeg).arg(c.watching).toStdString());
        prefs->PrefEnableWatchFolder->setChecked(c.watching);
        ASSERT_EQ(prefs->PrefEnableWatchFolder->isChecked(), c.watching);
        Properties::FFmpegPath = c.ffmpeg ? makeFileRef(TestMedia::ffmpeg()) : FileRef();
        prefs->hide();
        watch->hide();
        prefs->PagePanel1->setCurrentIndex(0);
        noFFmpeg = 0;
        AppHooks::call(AppHooks::watchFolder);
        EXPECT_EQ(noFFmpeg, c.noFFmpeg);
        EXPECT_EQ(prefs->isVisible(), c.prefsShown);
        if (c.prefsShown) {
            EXPECT_EQ(prefs->PagePanel1->currentIndex(), 5);
        }
        EXPECT_EQ(watch->isVisible(), c.watchShown);
    }
    prefs->PrefEnableWatchFolder->setChecked(false);
    prefs->hide();
    Neighbours::showNoFFmpegWindow = nullptr;
}
