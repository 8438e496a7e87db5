// The whole program: real start-up in a private home, a dropped clip, the
// toolbar's convert control, Debian's ffmpeg, and what the user gets to see.
#include "TestMedia.h"
#include "TestWait.h"

#include "app/Morvane.h"
#include "app/NSToolbarMain.h"
#include "app/ProgramWiring.h"
#include "authoring/ContainerControlMakeISO.h"
#include "authoring/PaneTable.h"
#include "command/EncodeFunctions.h"
#include "engine/EngineHooks.h"
#include "engine/JobOptions.h"
#include "engine/JobStarters.h"
#include "engine/MainEngine.h"
#include "intake/DropRouting.h"
#include "intake/Thumbnail.h"
#include "mainwindow/MainWindow.h"
#include "settings/WindowSettings.h"
#include "mainwindow/Neighbours.h"
#include "presets/Presets.h"
#include "mainwindow/CodecMenu.h"
#include "model/Properties.h"
#include "model/QueueQueries.h"
#include "model/batchObject.h"
#include "platform/ChildProcesses.h"
#include "prefs/Preferences.h"
#include "tools/TerminalWindow.h"
#include "tools/WindowMTI.h"
#include "tools/WindowProtection.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <iostream>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QList<WindowProtection *> errorWindows()
{
    QList<WindowProtection *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<WindowProtection *>(w); p && p->isVisible())
            found << p;
    return found;
}

QString codecNames(const QString &path)
{
    QString out;
    TestMedia::run(TestMedia::ffprobe(),
                   {"-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", path}, &out);
    return out.simplified();
}

void saveScreenshot(const QString &name, bool settle = true)
{
    const QString dir = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    // Page fades take about a second.
    if (settle)
        waitFor([] { return false; }, 1500);
    MainWindow::instance()->grab().save(QDir(dir).filePath(name));
    // On a real display, the screen as the user sees it as well.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(dir).filePath("screen-" + name));
}

class EndToEnd : public ::testing::Test
{
public:
    static inline std::unique_ptr<QTemporaryDir> home;
    static inline std::unique_ptr<Morvane> app;
    static inline QStringList messages;   // message boxes the run put up (closed by the test)
    static inline QTimer *boxCloser = nullptr;
    static inline QStringList revealed;

    static QString dataFolder() { return home->filePath("data/Morvane6"); }
    static QString outputFolder() { return home->filePath("Videos"); }

    static void SetUpTestSuite()
    {
        home = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(home->isValid());
        qputenv("HOME", home->path().toUtf8());
        qputenv("XDG_DATA_HOME", home->filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", home->filePath("config").toUtf8());
        qputenv("XDG_CACHE_HOME", home->filePath("cache").toUtf8());
        ASSERT_TRUE(QDir().mkpath(dataFolder()));
        ASSERT_TRUE(QDir().mkpath(outputFolder()));
        // The user's ffmpeg as the program keeps it: "FFmpeg" in its data folder.
        ASSERT_TRUE(QFile::link(TestMedia::ffmpeg(), QDir(dataFolder()).filePath("FFmpeg")));

        // No update check over the network from a test.
        Neighbours::CheckUpdate = [](bool) {};
        // Any message box is recorded and closed, so nothing waits for a user.
        boxCloser = new QTimer(qApp);
        boxCloser->setInterval(50);
        QObject::connect(boxCloser, &QTimer::timeout, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                    messages << box->text();
                    box->done(QMessageBox::Ok);
                }
        });
        boxCloser->start();

        app = std::make_unique<Morvane>();
        app->start({"morvane"});
        // The after-finish reveal is recorded instead of opening a file manager.
        engineHooks().revealFile = [](const FileRef &file) { revealed << (file ? file->nativePath() : QString()); };
    }

    // Drops a file on the window and waits until its item is in the batch.
    static std::shared_ptr<batchObject> dropAndWait(const QString &path)
    {
        const qsizetype before = Properties::batchList.size();
        Functions::ProccesDragItem({makeFileRef(path)});
        if (!waitFor([&] { return Properties::batchList.size() > before; }, 15000))
            return nullptr;
        return Properties::batchList.last();
    }

    // Half-second clips made in `folder` and dropped, in order; fewer when one failed.
    static QList<std::shared_ptr<batchObject>> dropShortClips(const QTemporaryDir &folder, const QString &stem,
                                                              int count)
    {
        QList<std::shared_ptr<batchObject>> items;
        for (int i = 0; i < count; ++i) {
            const QString clip = folder.filePath(stem + QString::number(i) + QStringLiteral(".mkv"));
            const auto item = TestMedia::makeClip(clip, 0.5) ? dropAndWait(clip) : nullptr;
            if (!item)
                break;
            items << item;
        }
        return items;
    }

    static void removeAllItems()
    {
        for (int i = 0; i < 5 && !Properties::batchList.isEmpty(); ++i)
            MainToolbar()->BtRemove->click();
    }

    static bool waitForIdle(int ms)
    {
        return waitFor([] { return !Functions::checkIfEncoding() && !Functions::checkIfCeued(); }, ms);
    }
};

TEST_F(EndToEnd, StartUpFindsTheUsersFFmpegAndOpensTheWindow)
{
    ASSERT_TRUE(Properties::FFmpegPath.get());
    EXPECT_EQ(Properties::FFmpegPath.get()->nativePath(), QDir(dataFolder()).filePath("FFmpeg"));
    EXPECT_TRUE(MainWindow::instance()->isVisible());
    EXPECT_FALSE(MainWindow::instance()->windowIcon().isNull());
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(MORVANE_VERSION));
    EXPECT_EQ(Properties::CurrentEncodepresetName, "H264 Main Profile [.mp4]");
    EXPECT_EQ(Properties::OutputPath->nativePath(), outputFolder());
    saveScreenshot("start.png");
}

TEST_F(EndToEnd, StartUpFillsNoHookEntryFromTwoPlaces)
{
    const Hooks::Check check = Hooks::check(ProgramWiring::hookTables());
    EXPECT_TRUE(check.filledTwice.isEmpty()) << check.filledTwice.join(u'\n').toStdString();
    // What no part of the program fills yet: the windows still to come.
    std::cout << "Hook entries left empty after start-up (" << check.empty.size() << "):\n  "
              << check.empty.join(QStringLiteral("\n  ")).toStdString() << std::endl;
    // The main paths are all wired.
    for (const char *wired : {"Neighbours::AddFiles", "Neighbours::ProcesDroppedFiles", "Neighbours::startJob",
                              "StarterHooks::startEncoding", "EngineHooks::setTerminalText", "ModelHooks::repaintBatchListBand",
                              "EncodeFunctions::alertHook", "AppHooks::GetFFmpegInfo"})
        EXPECT_FALSE(check.empty.contains(QString::fromLatin1(wired))) << wired;
}

TEST_F(EndToEnd, DroppedClipConvertsThroughTheToolbarToH264AndAac)
{
    QTemporaryDir sources;
    const QString clip = sources.filePath("holiday clip.mkv");
    ASSERT_TRUE(TestMedia::makeClip(clip, 2.0));
    messages.clear();

    const auto item = dropAndWait(clip);
    ASSERT_TRUE(item) << messages.join(" | ").toStdString();
    EXPECT_EQ(item->EncodePresetName, "H264 Main Profile [.mp4]");
    EXPECT_EQ(item->EncodeContainer, "MP4");
    EXPECT_TRUE(item->newTerminalWindows.isNull()); // made when first opened
    EXPECT_EQ(MainWindow::instance()->BatchListBox->ListCount(), Properties::batchList.size());
    saveScreenshot("added.png");

    const qsizetype windowsBefore = errorWindows().size();
    QToolButton *convert = MainToolbar()->BtEditor->segmentButton(0);
    ASSERT_TRUE(convert);
    convert->click();
    ASSERT_TRUE(waitFor([&] { return item->IsConverting.load(); }, 5000));
    EXPECT_EQ(MainToolbar()->BtEditor->segmentPicture(0), "stop.png");
    ASSERT_TRUE(waitForIdle(25000));

    EXPECT_TRUE(item->IsConverted) << item->EncodeTerminalOutput.get().right(2000).toStdString();
    EXPECT_EQ(item->Encoding_Progress.load(), 100.0);
    EXPECT_EQ(errorWindows().size(), windowsBefore);
    EXPECT_EQ(MainToolbar()->BtEditor->segmentPicture(0), "Playdark.pdf");
    ASSERT_TRUE(item->outputFile);
    const QString out = item->outputFile->nativePath();
    EXPECT_EQ(QFileInfo(out).absolutePath(), outputFolder());
    EXPECT_TRUE(out.endsWith(".mp4")) << out.toStdString();
    ASSERT_TRUE(QFileInfo::exists(out)) << out.toStdString();
    EXPECT_EQ(codecNames(out), "h264 aac");
    EXPECT_NEAR(TestMedia::duration(out), 2.0, 0.2);
    // A new preferences file asks for the output to be shown when done.
    EXPECT_EQ(revealed, QStringList{out});
    // The item's terminal window, first opened after the job, shows its output and title.
    EXPECT_TRUE(item->newTerminalWindows.isNull());
    Neighbours::settingsButtonAction(QStringLiteral("Canvas4"));
    ASSERT_FALSE(item->newTerminalWindows.isNull());
    EXPECT_TRUE(item->newTerminalWindows->isVisible());
    EXPECT_EQ(item->newTerminalWindows->windowTitle(), item->outputFile->name());
    EXPECT_FALSE(item->newTerminalWindows->TerminalScreen->toPlainText().isEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    saveScreenshot("converted.png");
}

// A converted item lets go of its job, and the toolbar's remove frees it with
// its thumbnail and texts: nothing in the windows keeps it alive.
TEST_F(EndToEnd, RemovedItemsAreFreedAfterTheirJob)
{
    QTemporaryDir sources;
    const QString clip = sources.filePath("short clip.mkv");
    ASSERT_TRUE(TestMedia::makeClip(clip, 1.0));
    std::weak_ptr<batchObject> weak;
    {
        const auto item = dropAndWait(clip);
        ASSERT_TRUE(item);
        // A clip of one second gets a frame of its own, not the placeholder.
        EXPECT_NE(item->screenshot.convertToFormat(QImage::Format_ARGB32), Functions::noImagePicture());
        EncodeFunctions::startEncoding(Properties::batchList.indexOf(item));
        ASSERT_TRUE(waitFor([&] { return item->IsConverting.load(); }, 5000));
        ASSERT_TRUE(waitForIdle(25000));
        EXPECT_TRUE(item->IsConverted);
        EXPECT_TRUE(waitFor([&] { return !item->Engine; }, 5000));
        weak = item;
    }
    MainToolbar()->BtRemove->click();
    EXPECT_TRUE(Properties::batchList.isEmpty());
    EXPECT_TRUE(waitFor([&] { return weak.expired(); }, 2000));
}

TEST_F(EndToEnd, AudioOnlySourceGetsOnlyItsAudioStream)
{
    QTemporaryDir sources;
    const QString wav = sources.filePath("voice memo.wav");
    ASSERT_TRUE(TestMedia::makeClip(wav, 1.0, false, true));
    const auto item = dropAndWait(wav);
    ASSERT_TRUE(item);
    // The H264 preset's video record stays on the item; the source has no video.
    EXPECT_FALSE(item->EncodeVideoStreamsObjects.isEmpty());
    EncodeFunctions::startEncoding(Properties::batchList.indexOf(item));
    ASSERT_TRUE(waitFor([&] { return item->IsConverting.load() || item->IsConverted; }, 5000));
    ASSERT_TRUE(waitForIdle(20000));
    ASSERT_TRUE(item->IsConverted) << item->EncodeTerminalOutput.get().right(2000).toStdString();
    EXPECT_FALSE(item->encode_FFmpegCommandLine.get().contains("-map ''")) << item->encode_FFmpegCommandLine.get().toStdString();
    EXPECT_EQ(TestMedia::streamTypes(item->outputFile->nativePath()), QStringList{"audio"});
}

TEST_F(EndToEnd, MissingOutputFolderIsMadeOrTheJobIsRefused)
{
    QTemporaryDir sources;
    const QString clip = sources.filePath("first.mkv");
    ASSERT_TRUE(TestMedia::makeClip(clip, 1.0));
    ASSERT_TRUE(QDir(outputFolder()).removeRecursively());
    messages.clear();
    const qsizetype windowsBefore = errorWindows().size();

    // No ~/Videos: it is made, and the job converts.
    const auto item = dropAndWait(clip);
    ASSERT_TRUE(item);
    EncodeFunctions::startEncoding(Properties::batchList.indexOf(item));
    ASSERT_TRUE(waitFor([&] { return item->IsConverting.load() || item->IsConverted; }, 5000));
    ASSERT_TRUE(waitForIdle(20000));
    EXPECT_TRUE(item->IsConverted) << item->EncodeTerminalOutput.get().right(2000).toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(outputFolder()).filePath("first.mp4")));

    // A folder that cannot be made: one message naming it, and ffmpeg never starts.
    QFile blocker(sources.filePath("a file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString impossible = sources.filePath("a file/out");
    const auto refused = dropAndWait(clip);
    ASSERT_TRUE(refused);
    refused->destinationPath = makeFileRef(impossible);
    refused->outputFile = nullptr;
    messages.clear();
    EncodeFunctions::startEncoding(Properties::batchList.indexOf(refused));
    ASSERT_TRUE(waitFor([&] { return !messages.isEmpty(); }, 3000));
    waitFor([] { return false; }, 300);
    ASSERT_EQ(messages.size(), 1) << messages.join(" | ").toStdString();
    EXPECT_TRUE(messages.first().contains(impossible)) << messages.first().toStdString();
    EXPECT_FALSE(refused->IsConverting.load());
    EXPECT_EQ(refused->status.load(), 0);
    EXPECT_TRUE(refused->EncodeTerminalOutput.get().isEmpty());
    EXPECT_EQ(errorWindows().size(), windowsBefore);
    messages.clear();
}

TEST_F(EndToEnd, FailingRunShowsTheErrorWindowAndStaysUnconverted)
{
    QTemporaryDir sources;
    const QString clip = sources.filePath("gone.mkv");
    ASSERT_TRUE(TestMedia::makeClip(clip, 2.0));
    const auto item = dropAndWait(clip);
    ASSERT_TRUE(item);
    ASSERT_TRUE(QFile::remove(clip));

    const qsizetype windowsBefore = errorWindows().size();
    EncodeFunctions::startEncoding(Properties::batchList.indexOf(item));
    ASSERT_TRUE(waitFor([&] { return errorWindows().size() > windowsBefore; }, 20000))
        << messages.join(" | ").toStdString();
    ASSERT_TRUE(waitForIdle(10000));
    EXPECT_FALSE(item->IsConverted);
    EXPECT_FALSE(item->IsConverting.load());
    EXPECT_EQ(item->status.load(), 0);
    WindowProtection *shown = errorWindows().last();
    EXPECT_TRUE(shown->ffmpegErrorTxt->toPlainText().contains("gone.mkv"));
    shown->PushButton1->click();
    EXPECT_TRUE(waitFor([&] { return errorWindows().size() == windowsBefore; }, 2000));
}

TEST_F(EndToEnd, CancelFromTheToolbarLeavesTheItemUnconverted)
{
    QTemporaryDir sources;
    // Large enough that the conversion is still running when it is stopped.
    const QString clip = sources.filePath("long.mkv");
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(),
                             {"-v", "error", "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25:duration=20", "-f",
                              "lavfi", "-i", "sine=duration=20", "-c:v", "mpeg4", "-q:v", "8", "-c:a", "aac", clip}),
              0);
    const auto item = dropAndWait(clip);
    ASSERT_TRUE(item);
    const qint64 index = Properties::batchList.indexOf(item);
    const qsizetype windowsBefore = errorWindows().size();

    EncodeFunctions::startEncoding(index);
    ASSERT_TRUE(waitFor([&] { return item->IsConverting.load() && item->Encoding_Progress.load() > 0; }, 10000));
    MainToolbar()->BtEditor->segmentButton(0)->click();  // stop
    ASSERT_TRUE(waitForIdle(10000));
    EXPECT_FALSE(item->IsConverted);
    EXPECT_EQ(item->status.load(), 0);
    EXPECT_EQ(errorWindows().size(), windowsBefore);
    EXPECT_EQ(MainToolbar()->BtEditor->segmentPicture(0), "Playdark.pdf");
}

TEST_F(EndToEnd, ToImagesFromTheToolbarExtractsThroughItsSheet)
{
    QTemporaryDir sources;
    const QString clip = sources.filePath("stills source.mkv");
    ASSERT_TRUE(TestMedia::makeClip(clip, 2.0));
    const auto item = dropAndWait(clip);
    ASSERT_TRUE(item);
    Properties::selectedBatch = Properties::batchList.indexOf(item);
    messages.clear();

    MainToolbar()->BtImageExtract->click();
    ASSERT_TRUE(WindowMTI::exists()) << messages.join(" | ").toStdString();
    WindowMTI *sheet = WindowMTI::instance();
    ASSERT_TRUE(waitFor([&] { return sheet->isVisible(); }, 2000));
    EXPECT_EQ(sheet->parentWidget(), MainWindow::instance());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    sheet->imageFrames->setCurrentIndex(1);
    sheet->imagesFramesSecs->setText("2");
    sheet->imageStartButton->click();
    ASSERT_TRUE(waitFor([&] { return sheet->isHidden() && !item->IsConverting.load(); }, 30000))
        << messages.join(" | ").toStdString();
    ASSERT_TRUE(item->outputFile);
    const QFileInfo out(item->outputFile->nativePath());
    const QStringList images =
        out.dir().entryList({out.completeBaseName() + "-*.png"}, QDir::Files, QDir::Name);
    ASSERT_EQ(images.size(), 2) << item->EncodeTerminalOutput.get().right(1500).toStdString();
    EXPECT_EQ(QImage(out.dir().filePath(images.first())).size(), QSize(320, 240));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    sheet->close();
}

// The toolbar's DVD item prepares the batch and shows the DVD pane; the pane's
// start makes the image, and its end brings the batch list and the toolbar back.
TEST_F(EndToEnd, DvdImageThroughTheToolbarGivesTheBatchListBack)
{
    if (!Properties::batchList.isEmpty())
        MainToolbar()->BtRemove->click();
    QTemporaryDir sources;
    const QString clip = sources.filePath("disc clip.mkv");
    ASSERT_TRUE(TestMedia::makeClip(clip, 1.0));
    const auto item = dropAndWait(clip);
    ASSERT_TRUE(item);
    MainWindow *w = MainWindow::instance();
    MainToolbar()->BtMakeISO->click();
    EXPECT_TRUE(Properties::isMakeISOorMerging);
    for (QWidget *b : MainToolbar()->authoringLockedItems())
        EXPECT_FALSE(b->isEnabled());
    ASSERT_TRUE(waitFor([&] { return w->PagePanelListboxMergingISO->Value() == 2; }, 5000))
        << w->PagePanelListboxMergingISO->Value() << messages.join(" | ").toStdString();
    auto *pane = qobject_cast<ContainerControlMakeISO *>(w->ContainerControlMakeISO1);
    ASSERT_TRUE(pane);
    const QString iso = sources.filePath("holiday disc.iso");
    PaneDialogs::saveFile = [&](const QString &, const QString &, const QString &, const QString &) { return iso; };
    revealed.clear();
    pane->HUDButtonStartMakeISO1_Action();
    PaneDialogs::saveFile = nullptr;
    ASSERT_TRUE(waitFor([&] { return item->IsConverting.load(); }, 5000));
    ASSERT_TRUE(waitForIdle(60000));
    EXPECT_GT(QFileInfo(iso).size(), 100000) << item->EncodeTerminalOutput.get().right(2000).toStdString();
    EXPECT_FALSE(item->IsConverted);
    EXPECT_EQ(item->status.load(), 0);
    EXPECT_EQ(w->PagePanelListboxMergingISO->Value(), 0);
    for (QWidget *b : MainToolbar()->authoringLockedItems())
        EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(Properties::isMakeISOorMerging);
    EXPECT_EQ(revealed, QStringList{iso});
    EXPECT_EQ(MainToolbar()->BtEditor->segmentPicture(0), "Playdark.pdf");
    MainToolbar()->BtRemove->click();
}

// Opening the merge or DVD image pane prepares item 0 for its job; leaving
// the pane with Cancel gives item 0 back its own settings and records.
TEST_F(EndToEnd, CancelledMergeAndDvdPanesGiveItemOneItsSettingsBack)
{
    removeAllItems();
    QTemporaryDir sources;
    const QList<std::shared_ptr<batchObject>> items = dropShortClips(sources, QStringLiteral("part"), 2);
    ASSERT_EQ(items.size(), 2);
    Properties::selectedBatch = 0;
    Functions::applyCodecChoice(QStringLiteral("WEBM Container [.webm]"), QString());
    const auto records = [&] {
        const batchObject &first = *Properties::batchList.at(0);
        return QStringList{first.EncodeContainer, first.EncodeFileExtension, first.EncodePreset,
                           Functions::UserPresets_Save_VideoOptions(0), Functions::UserPresets_Save_AudioOptions(0),
                           Functions::UserPresets_Save_AdvancedOptions(0), Functions::UserPresets_Save_FilterOptions(0)};
    };
    const QStringList before = records();
    ASSERT_EQ(before.at(1), QStringLiteral(".webm"));

    MainWindow *w = MainWindow::instance();
    const struct
    {
        std::function<void()> open;
        int page;
        QWidget *pane;
        const char *cancel;
    } cases[] = {{[] { MainToolbar()->BtMERGE->click(); }, 1, w->ContainerControlMerging1, "HUDButtonCancelMakeISO"},
                 {[] { MainToolbar()->BtMakeISO->click(); }, 2, w->ContainerControlMakeISO1, "HUDButtonCancelMakeISO1"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        c.open();
        ASSERT_TRUE(waitFor([&] { return w->PagePanelListboxMergingISO->Value() == c.page; }, 5000))
            << messages.join(" | ").toStdString();
        EXPECT_NE(records(), before);  // prepared for the pane's job
        auto *cancel = c.pane->findChild<QPushButton *>(QLatin1String(c.cancel));
        ASSERT_TRUE(cancel);
        cancel->click();
        ASSERT_TRUE(waitFor([&] { return w->PagePanelListboxMergingISO->Value() == 0; }, 5000));
        EXPECT_EQ(records(), before);
    }
    removeAllItems();
}

// The merge pane's "Choose Format" drops the real format menu down from the
// button itself.
TEST_F(EndToEnd, MergeFormatMenuOpensAtItsButton)
{
    removeAllItems();
    QTemporaryDir sources;
    ASSERT_EQ(dropShortClips(sources, QStringLiteral("take"), 2).size(), 2);
    MainWindow *w = MainWindow::instance();
    w->show();
    MainToolbar()->BtMERGE->click();
    ASSERT_TRUE(waitFor([&] { return w->PagePanelListboxMergingISO->Value() == 1; }, 5000));
    waitFor([] { return false; }, 1000);  // the page fade
    auto *same = w->ContainerControlMerging1->findChild<QCheckBox *>(QStringLiteral("MergingSameFormatAsSource"));
    auto *button = w->ContainerControlMerging1->findChild<QPushButton *>(QStringLiteral("HUDButtonStartMakeISO1111"));
    ASSERT_TRUE(same && button);
    same->click();
    ASSERT_TRUE(button->isEnabled());

    QPoint menuAt(-1, -1);
    QTimer::singleShot(300, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            menuAt = menu->pos();
            saveScreenshot("merge-format-menu.png", false);
            menu->close();
        }
    });
    button->click();
    EXPECT_EQ(menuAt, button->mapToGlobal(QPoint(0, button->height())));

    same->click();
    w->ContainerControlMerging1->findChild<QPushButton *>(QStringLiteral("HUDButtonCancelMakeISO"))->click();
    ASSERT_TRUE(waitFor([&] { return w->PagePanelListboxMergingISO->Value() == 0; }, 5000));
    removeAllItems();
}

// "When finished: Quit": a job queued while the quit waits runs first; the
// window closes two seconds after the last job.
TEST_F(EndToEnd, QuitAfterTheLastJobWaitsTwoSecondsAndNotForAQueuedOne)
{
    QTemporaryDir sources;
    const QList<std::shared_ptr<batchObject>> items = dropShortClips(sources, QStringLiteral("short"), 2);
    ASSERT_EQ(items.size(), 2);
    MainWindow *w = MainWindow::instance();
    w->show();
    const qint64 before = jobOptions().PrefAfterFinished;
    jobOptions().PrefAfterFinished = 2;
    EncodeFunctions::startEncoding(Properties::batchList.indexOf(items[0]));
    ASSERT_TRUE(waitFor([&] { return items[0]->IsConverting.load(); }, 5000));
    ASSERT_TRUE(items[0]->Engine);
    // Another job starts while the quit waits: at the first job's end, not
    // after a wait that a slow run could stretch past the two seconds.
    bool armedAtEnd = false;
    bool secondStarted = false;
    QObject::connect(items[0]->Engine.get(), &MainEngine::jobCompleted, w, [&] {
        armedAtEnd = w->QuitFFmpeg->isActive();
        EncodeFunctions::startEncoding(Properties::batchList.indexOf(items[1]));
        secondStarted = true;
    });
    ASSERT_TRUE(waitFor([&] { return secondStarted; }, 25000));
    EXPECT_TRUE(items[0]->IsConverted);
    EXPECT_TRUE(armedAtEnd);

    bool closedEarly = false;
    ASSERT_TRUE(waitFor([&] {
        closedEarly = closedEarly || !w->isVisible();
        return items[1]->IsConverted && !Functions::checkIfEncoding();
    }, 25000)) << items[1]->status.load() << " " << items[1]->IsConverting.load() << " " << closedEarly << " "
                << items[1]->EncodeTerminalOutput.get().right(500).toStdString() << messages.join("|").toStdString();
    EXPECT_FALSE(closedEarly);
    QElapsedTimer sinceEnd;
    sinceEnd.start();
    EXPECT_TRUE(w->isVisible());
    ASSERT_TRUE(waitFor([&] { return !w->isVisible(); }, 10000));
    EXPECT_GE(sinceEnd.elapsed(), 1500);

    jobOptions().PrefAfterFinished = before;
    w->show();
    removeAllItems();
}

// Runs last: quitting writes the preferences file once.
TEST_F(EndToEnd, ZQuittingSavesThePreferencesOnce)
{
    // A conversion still runs: quitting ends its ffmpeg.
    QTemporaryDir sources;
    const QString clip = sources.filePath("long.mkv");
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(),
                             {"-v", "error", "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25:duration=20", "-c:v",
                              "mpeg4", "-q:v", "8", clip}),
              0);
    const auto item = dropAndWait(clip);
    ASSERT_TRUE(item);
    EncodeFunctions::startEncoding(Properties::batchList.indexOf(item));
    ASSERT_TRUE(waitFor([&] { return item->Encoding_Progress.load() > 0 && !ChildProcesses::all().isEmpty(); }, 10000));
    const QList<qint64> children = ChildProcesses::all();

    const QString file = Preferences::filePath();
    ASSERT_TRUE(file.startsWith(home->path()));
    QFile::remove(file);
    ProgramWiring::applicationQuitting();
    for (qint64 pid : children) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        const bool exists = stat.open(QIODevice::ReadOnly);
        const QByteArray line = exists ? stat.readAll() : QByteArray();
        EXPECT_TRUE(!exists || line.mid(line.lastIndexOf(')') + 2, 1) == "Z") << "ffmpeg " << pid << " still runs";
    }
    ASSERT_TRUE(QFileInfo::exists(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QDir(dataFolder()).filePath("FFmpeg")));
    f.close();
    QFile::remove(file);
    ProgramWiring::applicationQuitting();
    EXPECT_FALSE(QFileInfo::exists(file));
}

} // namespace

// The main window's height for the Advanced page follows the page selector.
TEST_F(EndToEnd, AdvancedPageHeightFollowsTheSelector)
{
    auto *selector = WindowSettings::instance()->control<QComboBox>(QStringLiteral("AdvancedPageSelector"));
    selector->setCurrentIndex(5);
    EXPECT_EQ(MainWindow::instance()->checkHoogte(), 445);
    selector->setCurrentIndex(18);
    EXPECT_EQ(MainWindow::instance()->checkHoogte(), 400);
    selector->setCurrentIndex(0);
    EXPECT_EQ(MainWindow::instance()->checkHoogte(), 485);
}
