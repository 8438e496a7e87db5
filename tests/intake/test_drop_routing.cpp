#include "TestItems.h"
#include "IntakeTestSupport.h"

#include "intake/AddFiles.h"
#include "intake/DropRouting.h"
#include "intake/FFmpegCheck.h"
#include "intake/FileFeed.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Neighbours.h"
#include "platform/Executable.h"
#include "text/Translations.h"
#include "platform/ShellPath.h"
#include "platform/SpecialFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

bool writeFile(const QString &path, const QByteArray &data, bool executable = false)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        return false;
    f.close();
    return !executable || f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

QStringList queuedNames()
{
    QStringList names;
    for (const auto &f : Properties::bestanden)
        names << f->name();
    return names;
}

std::shared_ptr<batchObject> itemWithSource(const QString &path) { return TestItems::item(path); }

} // namespace

TEST(DropRouting, FolderWalkAndDirectFiles)
{
    IntakeEnv env;
    QTemporaryDir dir;
    const QString tree = dir.filePath("tree");
    ASSERT_TRUE(QDir().mkpath(tree + "/b"));
    for (const char *name : {"a.mp4", "b/s1.mp4", "b/s2.mp4", "c.mp4", "README", "x.ffp", "y.prf", "z.srt", "w.ass",
                             "clip.mp", ".hidden.mp4"})
        ASSERT_TRUE(writeFile(tree + "/" + name, "x"));
    Properties::bestanden = {makeFileRef("/stale")};

    Functions::ProccesDragItem({makeFileRef(tree)});
    // The walk goes on after the drop; the drop's feed holds its files.
    ASSERT_FALSE(Intake::droppedFeeds().isEmpty());
    const auto feed = Intake::droppedFeeds().last();
    ASSERT_TRUE(feed->waitForWalks(10000));
    EXPECT_TRUE(feed->finished());
    QStringList walked;
    for (const auto &f : feed->files())
        walked << f->name();
    EXPECT_EQ(walked, (QStringList{"a.mp4", "s1.mp4", "s2.mp4", "c.mp4", "w.ass", "y.prf"}));
    EXPECT_EQ(env.ui->armed, 1);
    EXPECT_TRUE(env.ui->alerts.isEmpty());
    EXPECT_TRUE(env.ui->statuses.isEmpty()); // a walk shows no progress

    // Dropped directly: a prefix of a listed extension passes, a file without
    // extension is reported.
    Functions::ProccesDragItem({makeFileRef(tree + "/c.mp4"), makeFileRef(tree + "/clip.mp"),
                                makeFileRef(tree + "/README"), makeFileRef(tree + "/x.ffp"),
                                makeFileRef(tree + "/y.prf")});
    EXPECT_EQ(queuedNames(), (QStringList{"c.mp4", "clip.mp", "y.prf"}));
    EXPECT_EQ(env.ui->alerts, QStringList{"README has no extention.\n\nFile is skipped."});
    EXPECT_EQ(env.ui->statuses, (QStringList{"Importing File..", "Importing File..", "Importing Files..  2"}));
    EXPECT_EQ(env.ui->armed, 2);

    // An application bundle first: nothing at all.
    Functions::ProccesDragItem({makeFileRef(tree + "/Tool.app"), makeFileRef(tree + "/a.mp4")});
    EXPECT_EQ(queuedNames(), (QStringList{"c.mp4", "clip.mp", "y.prf"}));
    EXPECT_EQ(env.ui->armed, 2);
}

TEST(DropRouting, ExtensionTests)
{
    EXPECT_TRUE(Intake::acceptsDroppedFile("clip.MP4"));
    EXPECT_TRUE(Intake::acceptsDroppedFile("clip.mp"));
    EXPECT_FALSE(Intake::acceptsFolderFile("clip.mp"));
    EXPECT_TRUE(Intake::acceptsFolderFile("show.prf"));
    EXPECT_FALSE(Intake::acceptsDroppedFile("old.ffp"));
    EXPECT_FALSE(Intake::acceptsDroppedFile("ffmpeg.zip"));
    EXPECT_FALSE(Intake::acceptsFolderFile("README"));
    EXPECT_EQ(Intake::joinedExtensionList().size(), 740);
}

TEST(DropRouting, NaturalNameOrder)
{
    const struct {
        const char *first, *second;
    } ordered[] = {
        {"clip2.mp4", "clip10.mp4"},  {"clip9", "clip300"},     {"Clip1.mp4", "clip2.mp4"},
        {"a.mp4", "B.mp4"},           {"clip 7", "clip 007b"},   {"track", "track1"},
        {"ep1 part2", "ep1 part10"},  {"x99y", "x100"},
    };
    for (const auto &c : ordered) {
        EXPECT_TRUE(Intake::naturalLess(c.first, c.second)) << c.first << " < " << c.second;
        EXPECT_FALSE(Intake::naturalLess(c.second, c.first)) << c.second << " < " << c.first;
    }
    // Names that differ only in letter case or leading zeros keep one order.
    EXPECT_NE(Intake::naturalLess("a1", "A1"), Intake::naturalLess("A1", "a1"));
    EXPECT_NE(Intake::naturalLess("a01", "a1"), Intake::naturalLess("a1", "a01"));
    EXPECT_FALSE(Intake::naturalLess("same", "same"));
}

TEST(DropRouting, SubtitleOnARow)
{
    IntakeEnv env;
    QTemporaryDir dir;
    for (const char *name : {"subs.SRT", "subs.sub", "more.srt"})
        ASSERT_TRUE(writeFile(dir.filePath(name), "1\n"));
    auto vob = itemWithSource("/m/movie.vob");
    vob->EncodeContainer = "VOB";
    auto busy = itemWithSource("/m/busy.mp4");
    busy->status = 1;
    Properties::batchList = {itemWithSource("/m/a.mp4"), vob, busy};

    // Hard on row 0, then a soft one there is refused as mixing.
    Properties::mouserowDrag = 0;
    env.ui->answers = {IntakeUi::Button::Action};
    Functions::ProccesDragItem({makeFileRef(dir.filePath("subs.SRT")), makeFileRef(dir.filePath("more.srt"))});
    ASSERT_EQ(env.ui->questions.size(), 1);
    EXPECT_EQ(env.ui->questions.first().message, "Subtitles dropped on a.mp4");
    ASSERT_EQ(Properties::batchList.at(0)->EncodeSubtitleObjects.size(), 1);
    const auto hard = Properties::batchList.at(0)->EncodeSubtitleObjects.first();
    EXPECT_EQ(hard->Type, "Hard");
    EXPECT_EQ(hard->CharsetEncoding, "UTF-8");
    EXPECT_TRUE(hard->HardburningUseExternalFile);
    EXPECT_TRUE(Properties::bestanden.isEmpty());
    EXPECT_EQ(env.ui->armed, 0);
    EXPECT_EQ(Properties::mouserowDrag, -1); // reset after the drop

    Properties::mouserowDrag = 0;
    env.ui->answers = {IntakeUi::Button::Cancel};
    Functions::ProccesDragItem({makeFileRef(dir.filePath("more.srt"))});
    EXPECT_EQ(env.ui->alerts.last(), "There is already a hardburning subtitle.\n\nMixing soft subtitles and "
                                     "hardburn subtitles is not adviced.");
    EXPECT_EQ(Properties::batchList.at(0)->EncodeSubtitleObjects.size(), 1);

    // VOB: a text subtitle as soft is refused, a .sub (soft-only question) is added.
    Properties::mouserowDrag = 1;
    env.ui->answers = {IntakeUi::Button::Cancel};
    Functions::ProccesDragItem({makeFileRef(dir.filePath("more.srt"))});
    EXPECT_TRUE(env.ui->alerts.last().startsWith("FFmpeg (and Morvane) does not support adding text based soft"));
    Properties::mouserowDrag = 1;
    env.ui->answers = {IntakeUi::Button::Cancel};
    Functions::ProccesDragItem({makeFileRef(dir.filePath("subs.sub"))});
    EXPECT_FALSE(env.ui->questions.last().actionVisible);
    ASSERT_EQ(vob->EncodeSubtitleObjects.size(), 1);
    EXPECT_EQ(vob->EncodeSubtitleObjects.first()->Type, "Soft");
    EXPECT_EQ(vob->EncodeSubtitleObjects.first()->StreamLangauge, "English [eng]");

    // A queued row refuses; a row past the list's end is no row.
    Properties::mouserowDrag = 2;
    const int asked = env.ui->questions.size();
    Functions::ProccesDragItem({makeFileRef(dir.filePath("more.srt"))});
    EXPECT_EQ(env.ui->questions.size(), asked);
    EXPECT_TRUE(busy->EncodeSubtitleObjects.isEmpty());
    EXPECT_TRUE(env.ui->alerts.last().contains("queued or converting"));
    Properties::mouserowDrag = 7;
    Functions::ProccesDragItem({makeFileRef(dir.filePath("more.srt"))});
    EXPECT_EQ(env.ui->questions.size(), asked);
    EXPECT_EQ(env.ui->armed, 1); // handled as an ordinary (unlisted) file
}

TEST(FFmpegCheck, AcceptsDebiansFFmpegAndRefusesImpostors)
{
    IntakeEnv env;
    QTemporaryDir dir;
    EXPECT_TRUE(Functions::checkFFmpeg(shellPath(TestMedia::ffmpeg())));
    EXPECT_TRUE(env.ui->alerts.isEmpty());

    const QString fake = dir.filePath("my ffmpeg");
    ASSERT_TRUE(writeFile(fake, "#!/bin/sh\necho ffmpeg\n", true));
    EXPECT_FALSE(Functions::checkFFmpeg(shellPath(fake)));
    EXPECT_EQ(env.ui->alerts.last(), "This is not a valid FFmpeg binary!");

    const QString silent = dir.filePath("ffmpeg-silent");
    ASSERT_TRUE(writeFile(silent, "#!/bin/sh\nsleep 60\n", true));
    Functions::checkFFmpeg(shellPath(silent)); // stopped by the time-out, not waited for
    EXPECT_EQ(env.ui->alerts.last(), "This is not a valid FFmpeg binary!");

    const QString locked = dir.filePath("ffmpeg-locked");
    ASSERT_TRUE(writeFile(locked, "x"));
    EXPECT_FALSE(Functions::checkFFmpeg(shellPath(locked)));
    EXPECT_TRUE(env.ui->alerts.last().startsWith("Permission denied to run the selected FFmpeg binary file."));
}

TEST(FFmpegCheck, BuildInformationOfDebiansFFmpeg)
{
    IntakeEnv env;
    Properties::LibAssAvailable = false;
    const QString text = Functions::GetFFmpegInfo(true);
    EXPECT_TRUE(text.contains("--enable-libfontconfig"));
    EXPECT_TRUE(env.ui->alerts.isEmpty()) << env.ui->alerts.join("|").toStdString();
    EXPECT_TRUE(Properties::LibAssAvailable);
    EXPECT_TRUE(Properties::LibXvidAvailable);
    EXPECT_TRUE(Properties::LibVidStabAvailable);
    EXPECT_FALSE(Properties::hasAACAudioCoreSuppport);
    EXPECT_TRUE(Functions::GetFFmpegInfo(false).startsWith("ffmpeg version "));

    Properties::FFmpegPath = FileRef();
    EXPECT_EQ(Functions::GetFFmpegInfo(true), "");
}

TEST(FFmpegInstall, DroppedExecutables)
{
    IntakeEnv env;
    QTemporaryDir dir;
    const QString target = QDir(SpecialFolders::appFolder()).filePath("ffmpeg");
    const FileRef debian = Properties::FFmpegPath.get();

    // A script named ffmpeg is refused; nothing changes, nothing is queued.
    const QString fake = dir.filePath("ffmpeg");
    ASSERT_TRUE(writeFile(fake, "#!/bin/sh\necho ffmpeg\n", true));
    Properties::batchList = {itemWithSource("/m/a.mp4")};
    Functions::ProccesDragItem({makeFileRef(fake), makeFileRef("/m/b.mp4")});
    EXPECT_EQ(Properties::FFmpegPath.get(), debian);
    EXPECT_EQ(Properties::batchList.size(), 1);
    EXPECT_TRUE(Properties::bestanden.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target));

    // While an item is queued the install is refused and the list kept.
    const QString real = dir.filePath("real/ffmpeg");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("real")));
    ASSERT_TRUE(QFile::copy(TestMedia::ffmpeg(), real));
    Properties::batchList.first()->status = 1;
    Functions::ProccesDragItem({makeFileRef(real)});
    EXPECT_EQ(Properties::batchList.size(), 1);
    EXPECT_TRUE(env.ui->questions.isEmpty());
    EXPECT_TRUE(env.ui->alerts.last().contains("queued or converting"));

    // A real copy is installed into the data folder and becomes active.
    Properties::batchList.first()->status = 0;
    env.ui->answers = {IntakeUi::Button::Action};
    Functions::ProccesDragItem({makeFileRef(real)});
    ASSERT_TRUE(QFileInfo(target).isExecutable()) << env.ui->alerts.join("|").toStdString();
    EXPECT_EQ(Properties::FFmpegPath.get()->nativePath(), target);
    EXPECT_EQ(env.ui->binaries, QStringList{"ffmpeg|" + target});
    EXPECT_TRUE(Properties::batchList.isEmpty());
    EXPECT_EQ(Properties::selectedBatch, -1);
    ASSERT_EQ(env.ui->infoShown.size(), 1);
    EXPECT_TRUE(env.ui->infoShown.first().contains("--enable-libass"));
    EXPECT_TRUE(QDir(SpecialFolders::appFolder()).entryList({".install-*"}, QDir::Files | QDir::Hidden).isEmpty());

    // Dropping the installed file onto itself copies nothing and asks no overwrite.
    const QDateTime written = QFileInfo(target).lastModified();
    env.ui->questions.clear();
    env.ui->answers = {IntakeUi::Button::Action};
    Functions::ProccesDragItem({makeFileRef(target)});
    EXPECT_EQ(env.ui->questions.size(), 1);
    EXPECT_EQ(QFileInfo(target).lastModified(), written);
    EXPECT_TRUE(QFileInfo(target).isExecutable());

    // A copy that does not answer as ffmpeg never replaces the installed one.
    const QString broken = dir.filePath("other/ffmpeg");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("other")));
    ASSERT_TRUE(writeFile(broken, "#!/bin/sh\nexit 1\n", true));
    EXPECT_FALSE(Intake::installCopy(makeFileRef(broken), SpecialFolders::appFolder()).isEmpty());
    EXPECT_EQ(QFileInfo(target).size(), QFileInfo(TestMedia::ffmpeg()).size());
}

TEST(FFmpegInstall, DynamicLinkingIsReadFromTheProgramHeaders)
{
    QTemporaryDir dir;
    EXPECT_TRUE(Executable::isDynamicallyLinked(TestMedia::ffmpeg()));
    if (QFileInfo::exists("/sbin/ldconfig")) {
        EXPECT_FALSE(Executable::isDynamicallyLinked("/sbin/ldconfig")); // Debian's is static-pie
    }
    const QString script = dir.filePath("ffmpeg");
    ASSERT_TRUE(writeFile(script, "#!/bin/sh\n", true));
    EXPECT_FALSE(Executable::isDynamicallyLinked(script));
    const QString cut = dir.filePath("cut");
    QFile whole(TestMedia::ffmpeg());
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    ASSERT_TRUE(writeFile(cut, whole.read(40)));
    EXPECT_FALSE(Executable::isDynamicallyLinked(cut));
    EXPECT_FALSE(Executable::isDynamicallyLinked(dir.filePath("missing")));
}

// The first-start page on a system with an ffmpeg: it says where it is, its
// button opens the chooser, and the chosen file takes the install route with
// "Use" as the default for a dynamically linked build.
TEST(FFmpegInstall, FirstStartPageChoosesTheSystemsFFmpeg)
{
    IntakeEnv env;
    Properties::FFmpegPath = FileRef();
    Neighbours::reset();
    Neighbours::installProgramRoutines();
    MainWindow *w = MainWindow::instance();

    const QString lines = MainWindow::firstRunLines().join("\n");
    EXPECT_TRUE(lines.contains(TestMedia::ffmpeg())) << lines.toStdString();
    EXPECT_FALSE(lines.contains("Mac OS")) << lines.toStdString();

    env.ui->chosenFFmpeg.clear(); // cancelled: nothing happens
    w->ChooseFFmpegPushButton->click();
    EXPECT_TRUE(env.ui->questions.isEmpty());
    EXPECT_FALSE(Properties::FFmpegPath.get());

    env.ui->chosenFFmpeg = TestMedia::ffmpeg();
    env.ui->answers = {IntakeUi::Button::Alternate};
    w->ChooseFFmpegPushButton->click();
    ASSERT_EQ(env.ui->questions.size(), 1);
    const IntakeUi::Question &q = env.ui->questions.first();
    EXPECT_EQ(q.alternateCaption, "Use");
    EXPECT_EQ(q.defaultButton, IntakeUi::Button::Alternate);
    for (const QString &text : {q.message, q.explanation, q.actionCaption})
        EXPECT_FALSE(text.contains("Application Support") || text.contains("Mac OS")) << text.toStdString();
    ASSERT_TRUE(Properties::FFmpegPath.get());
    EXPECT_EQ(Properties::FFmpegPath.get()->nativePath(), TestMedia::ffmpeg());
    EXPECT_EQ(w->PagePanel1->currentIndex(), 1);
    Neighbours::reset();
}

// Files named on the command line before an ffmpeg is known wait for one; an
// ffmpeg among them (or chosen with Add File) is installed, not probed as media.
TEST(FFmpegInstall, CommandLineFilesWaitForAnFFmpegAndExecutablesAreInstalled)
{
    IntakeEnv env;
    QTemporaryDir dir;
    const QString clip = dir.filePath("clip.mp4");
    ASSERT_TRUE(TestMedia::makeClip(clip));
    Properties::FFmpegPath = FileRef();
    Neighbours::reset();
    // The opened files' own run (drops other tests left queued stay out of it).
    Neighbours::ProcesDroppedFiles = [] { Functions::ProcesDroppedFiles(); };
    Neighbours::installProgramRoutines();
    int noFFmpegShown = 0;
    Neighbours::showNoFFmpegWindow = [&] { ++noFFmpegShown; };
    MainWindow *w = MainWindow::instance();

    Properties::globalFolderItem = {makeFileRef(clip)};
    w->OpenDocumentTimer_Action();
    EXPECT_EQ(noFFmpegShown, 1);
    EXPECT_EQ(Properties::globalFolderItem.size(), 1); // kept
    EXPECT_TRUE(Properties::batchList.isEmpty());

    env.ui->chosenFFmpeg = TestMedia::ffmpeg();
    env.ui->answers = {IntakeUi::Button::Alternate};
    Intake::chooseAndInstallFFmpeg();
    ASSERT_TRUE(Properties::FFmpegPath.get());
    EXPECT_EQ(env.ui->documentsArmed, 1);
    w->OpenDocumentTimer_Action();
    ASSERT_EQ(Properties::batchList.size(), 1) << env.ui->alerts.join("|").toStdString();
    EXPECT_EQ(Properties::batchList.first()->sourcePath->nativePath(), clip);

    // The command line (or Add File, whose dialog offers "ffmpeg") names an
    // ffmpeg and a clip: one install question, one media item.
    EXPECT_TRUE(Intake::openDialogFilter().contains(" ffmpeg"));
    const QString executable = dir.filePath("ffmpeg");
    ASSERT_TRUE(QFile::copy(TestMedia::ffmpeg(), executable));
    Properties::FFmpegPath = FileRef();
    env.ui->questions.clear();
    env.ui->answers = {IntakeUi::Button::Alternate};
    Properties::globalFolderItem = {makeFileRef(executable), makeFileRef(clip)};
    w->OpenDocumentTimer_Action();
    EXPECT_EQ(noFFmpegShown, 1);
    ASSERT_EQ(env.ui->questions.size(), 1);
    EXPECT_EQ(env.ui->questions.first().message, Translations::Warning_FFmpegDropped());
    ASSERT_TRUE(Properties::FFmpegPath.get());
    EXPECT_EQ(Properties::FFmpegPath.get()->nativePath(), executable);
    ASSERT_EQ(Properties::batchList.size(), 1);
    EXPECT_EQ(Properties::batchList.first()->sourcePath->nativePath(), clip);
    Neighbours::reset();
}

// The real question box puts Return on the button the question names.
TEST(FFmpegInstall, QuestionBoxDefaultsToTheNamedButton)
{
    setIntakeUi(nullptr);
    IntakeUi::Question q;
    q.message = QStringLiteral("This is a FFmpeg binary.");
    q.actionCaption = QStringLiteral("Copy");
    q.alternateCaption = QStringLiteral("Use");
    q.alternateVisible = q.cancelVisible = true;
    q.defaultButton = IntakeUi::Button::Alternate;
    QString defaultText;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            box->defaultButton()->click();
        }
    });
    poll.start(10);
    EXPECT_EQ(intakeUi().ask(q), IntakeUi::Button::Alternate);
    EXPECT_EQ(defaultText, "Use");
}
