#include "test_appshell_fixture.h"

#include "app/Toolbar1.h"
#include "platform/ChildProcesses.h"
#include "platform/Shell.h"
#include "text/Translations.h"

#include <QFile>
#include <QHelpEvent>
#include <QToolTip>
#include <QThread>
#include <QToolButton>

namespace {

class ToolbarTest : public ShellTest
{};

// The state letter of /proc/<pid>/stat: 'T' while stopped.
char processState(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return '?';
    const QByteArray line = f.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() ? line.at(close + 2) : '?';
}

bool waitForState(qint64 pid, char wanted)
{
    for (int i = 0; i < 100; ++i) {
        if (processState(pid) == wanted)
            return true;
        QThread::msleep(20);
    }
    return false;
}

} // namespace

TEST_F(ToolbarTest, DefaultItemsInOrderWithSpaces)
{
    NSToolbarMain *bar = toolbar();
    const QStringList expected{"add", "RemoveAll", NSToolbarMain::NSToolbarSpaceItemIdentifier,
                               "Converting", NSToolbarMain::NSToolbarSpaceItemIdentifier,
                               "Merge", "MakeISO", "to Images", "Images to", "Extract Subtitles",
                               "WatchFolder", "FFmpeg", NSToolbarMain::NSToolbarFlexibleSpaceItemIdentifier};
    EXPECT_EQ(bar->toolbarDefaultItemIdentifiers(), expected);
    EXPECT_TRUE(bar->toolbarAllowedItemIdentifiers().isEmpty());
    EXPECT_FALSE(bar->isMovable());
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);

    // The widgets on the bar appear in the same order.
    QList<QWidget *> shown;
    for (QAction *a : bar->actions())
        shown.append(bar->widgetForAction(a));
    const QList<QWidget *> views{bar->BtAdmin, bar->BtRemove, bar->BtEditor, bar->BtMERGE, bar->BtMakeISO,
                                 bar->BtImageExtract, bar->BtImagetoMov, bar->BtExtractSubs, bar->BtWatch,
                                 bar->BtPlay};
    qsizetype last = -1;
    for (QWidget *v : views) {
        const qsizetype at = shown.indexOf(v);
        EXPECT_GT(at, last);
        last = at;
    }
    EXPECT_EQ(shown.size(), 13);
}

TEST_F(ToolbarTest, ItemsByIdentifierWithLabelsAndToolTips)
{
    NSToolbarMain *bar = toolbar();
    struct Row { const char *id; QString label; const char *tip; };
    const Row rows[] = {
        {"add", Translations::ToolButton_Add(), "Add File"},
        {"RemoveAll", Translations::ToolButton_RemoveAll(), "Remove all files from batch"},
        {"Converting", Translations::ToolButton_Convert(), "Convert / Pause"},
        {"Merge", Translations::ToolButton_Merge(), "Merge all batch files"},
        {"MakeISO", Translations::ToolButton_MakeISO(), "Create DVD .ISO File"},
        {"to Images", Translations::ToolButton_toImages(), "Export to Images"},
        {"Images to", Translations::ToolButton_imageTo(), "Export to Images to Movie"},
        {"Extract Subtitles", "Extract Subtitles", "Extract Subtitles"},
        {"WatchFolder", "Watch Folder", "Watch Folder"},
        {"FFmpeg", Translations::Toolbutton_FFmpegInfo(), "FFmpeg information"},
    };
    for (const Row &r : rows) {
        QAction *item = bar->itemForItemIdentifier(QString::fromLatin1(r.id), true);
        ASSERT_NE(item, nullptr) << r.id;
        EXPECT_EQ(item->text(), r.label) << r.id;
        EXPECT_EQ(item->iconText(), r.label) << r.id;
        EXPECT_EQ(item->toolTip(), QString::fromLatin1(r.tip)) << r.id;
        EXPECT_EQ(bar->widgetForAction(item)->toolTip(), QString::fromLatin1(r.tip)) << r.id;
    }
    EXPECT_EQ(bar->itemForItemIdentifier("FFmpeg"), bar->itemForItemIdentifier("FFmpeg", false));
    EXPECT_EQ(bar->itemForItemIdentifier("FFmpeg"), bar->BtPlayItem);
    EXPECT_EQ(bar->itemForItemIdentifier("Nothing"), nullptr);
    EXPECT_EQ(bar->itemForItemIdentifier(NSToolbarMain::NSToolbarSpaceItemIdentifier), nullptr);
}

TEST_F(ToolbarTest, ViewsCarryTheirPicturesAndSizes)
{
    NSToolbarMain *bar = toolbar();
    const struct { NSToolbarPushButton *view; const char *picture; QSize size; } rows[] = {
        {bar->BtAdmin, "adddark.pdf", {18, 18}},
        {bar->BtRemove, "DeleteTemplatedark.pdf", {16, 16}},
        {bar->BtMERGE, "mergedark.png", {22, 18}},
        {bar->BtMakeISO, "cdicondark.pdf", {18, 18}},
        {bar->BtImageExtract, "Extracticon2dark.pdf", {24, 22}},
        {bar->BtImagetoMov, "Extracticondark.pdf", {24, 24}},
        {bar->BtExtractSubs, "ExtractSubtitlesButtondark.pdf", {20, 20}},
        {bar->BtWatch, "WatchFolderIcon.pdf", {24, 22}},
        {bar->BtPlay, "ffmpeglogo.pdf", {18, 18}},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(r.view->pictureName(), QString::fromLatin1(r.picture));
        EXPECT_EQ(r.view->iconSize(), r.size) << r.picture;
        EXPECT_FALSE(r.view->icon().isNull()) << r.picture;
        EXPECT_EQ(r.view->size(), QSize(44, 23));
        EXPECT_TRUE(r.view->text().isEmpty());
    }
    EXPECT_EQ(bar->BtEditor->size(), QSize(90, 24));
    EXPECT_EQ(bar->BtEditor->segmentPicture(0), "Playdark.pdf");
    EXPECT_EQ(bar->BtEditor->segmentPicture(1), "Pausedark.pdf");
    EXPECT_EQ(bar->BtEditor->segmentButton(0)->iconSize(), QSize(20, 20));
    EXPECT_EQ(bar->BtEditor->segmentButton(1)->iconSize(), QSize(18, 16));
    EXPECT_EQ(bar->BtEditor->segmentButton(0)->width(), 36);
}

TEST_F(ToolbarTest, SegmentIsReportedDuringTheClickOnly)
{
    setFFmpeg();
    NSToolbarConvertSegment *seg = toolbar()->BtEditor;
    QList<int> seen;
    EncodeFunctions::startEncoding = [&](qint64) { seen.append(seg->selectedSegment()); };
    makeBatch({0});
    seg->segmentButton(0)->click();
    EXPECT_EQ(seen, QList<int>{0});
    EXPECT_EQ(seg->selectedSegment(), -1);
}

TEST_F(ToolbarTest, WithoutFFmpegCommandsOpenTheMissingWindow)
{
    int missing = 0, encoded = 0, info = 0, merged = 0, dvd = 0, mti = 0, added = 0;
    Neighbours::showNoFFmpegWindow = [&] { ++missing; };
    EncodeFunctions::startEncoding = [&](qint64) { ++encoded; };
    AppHooks::GetFFmpegInfo = [&](bool) { ++info; return QString(); };
    AppHooks::createDVDISO = [&] { ++dvd; };
    AppHooks::showWindowMTI = [&] { ++mti; };
    AppHooks::readyMergePane = [&] { ++merged; };
    Neighbours::AddFiles = [&] { ++added; };
    makeBatch({0, 0});
    NSToolbarMain *bar = toolbar();
    bar->BtEditor->segmentButton(0)->click();
    bar->BtEditor->segmentButton(1)->click();
    bar->BtPlay->click();
    bar->BtMERGE->click();
    bar->BtMakeISO->click();
    bar->BtImageExtract->click();
    EXPECT_EQ(missing, 6);
    EXPECT_EQ(encoded + info + merged + dvd + mti, 0);

    // Add and remove all need no ffmpeg.
    bar->BtAdmin->click();
    EXPECT_EQ(added, 1);
    bar->BtRemove->click();
    EXPECT_TRUE(Properties::batchList.isEmpty());
    EXPECT_EQ(missing, 6);
}

TEST_F(ToolbarTest, ConvertQueuesIdleAndCancelledItemsWhenNothingEncodes)
{
    setFFmpeg();
    QList<qint64> started;
    EncodeFunctions::startEncoding = [&](qint64 i) {
        started.append(i);
        Properties::batchList.at(i)->status = 1;
    };
    makeBatch({0, 1, 3, 0});
    toolbar()->BtEditor->segmentButton(0)->click();
    EXPECT_EQ(started, (QList<qint64>{0, 2, 3}));
    EXPECT_EQ(statuses(), (QList<qint64>{1, 0, 1, 1}));
}

TEST_F(ToolbarTest, ConvertWhileEncodingStopsTheBatch)
{
    setFFmpeg();
    int started = 0;
    EncodeFunctions::startEncoding = [&](qint64) { ++started; };
    makeBatch({0, 2, 1, 3});
    toolbar()->BtEditor->segmentButton(0)->click();
    EXPECT_EQ(started, 0);
    EXPECT_EQ(statuses(), (QList<qint64>{0, 3, 0, 3}));
}

TEST_F(ToolbarTest, PauseSegmentWithNothingEncodingDoesNothing)
{
    setFFmpeg();
    makeBatch({0});
    toolbar()->BtEditor->segmentButton(1)->click();
    EXPECT_FALSE(Properties::isPaused);
    EXPECT_EQ(toolbar()->BtEditor->segmentPicture(1), "Pausedark.pdf");

    // A pause left over from a job that has ended is cleared, not resumed into.
    Properties::isPaused = true;
    toolbar()->BtEditor->segmentPicture(1);
    toolbar()->BtEditor->segmentButton(1)->click();
    EXPECT_FALSE(Properties::isPaused);
}

// Real ffmpeg processes of ours are stopped and continued by id; the flag and
// the picture follow; cancelling a paused batch continues the processes first.
TEST_F(ToolbarTest, PauseAndResumeSignalOurOwnFFmpegProcesses)
{
    setFFmpeg();
    Shell jobs[2];
    QList<qint64> pids;
    for (Shell &job : jobs) {
        ASSERT_TRUE(job.Start(QStringLiteral("ffmpeg"),
                              {"-nostdin", "-hide_banner", "-loglevel", "error", "-re", "-f", "lavfi",
                               "-i", "testsrc=size=64x48:rate=5", "-f", "null", "-"}));
        pids.append(job.Pid());
        ChildProcesses::add(job.Pid());
    }
    makeBatch({2, 2});
    NSToolbarConvertSegment *seg = toolbar()->BtEditor;

    seg->segmentButton(1)->click();
    EXPECT_TRUE(Properties::isPaused);
    EXPECT_EQ(seg->segmentPicture(1), "Playdark.pdf");
    for (qint64 pid : pids)
        EXPECT_TRUE(waitForState(pid, 'T')) << pid;

    const qint64 pausedBefore = ChildProcesses::pausedMilliseconds();
    QThread::msleep(120);
    EXPECT_GE(ChildProcesses::pausedMilliseconds() - pausedBefore, 100);

    seg->segmentButton(1)->click();
    EXPECT_FALSE(Properties::isPaused);
    EXPECT_EQ(seg->segmentPicture(1), "Pausedark.pdf");
    for (qint64 pid : pids)
        EXPECT_TRUE(waitForState(pid, 'R') || waitForState(pid, 'S')) << pid;
    const qint64 pausedAfter = ChildProcesses::pausedMilliseconds();
    QThread::msleep(50);
    EXPECT_EQ(ChildProcesses::pausedMilliseconds(), pausedAfter);  // the clock runs again

    // Pause, then stop the batch: the processes run again so they can quit.
    seg->segmentButton(1)->click();
    ASSERT_TRUE(waitForState(pids[0], 'T'));
    seg->segmentButton(0)->click();
    EXPECT_EQ(statuses(), (QList<qint64>{3, 3}));
    EXPECT_FALSE(Properties::isPaused);
    for (qint64 pid : pids)
        EXPECT_NE(processState(pid), 'T');

    for (Shell &job : jobs) {
        ChildProcesses::remove(job.Pid());
        job.Close();
    }
}

TEST_F(ToolbarTest, RemoveAllEmptiesAnIdleBatch)
{
    makeBatch({0, 1, 3});
    selectRows({1});
    Properties::selectedBatch = 1;
    window()->ClickedRow = 1;
    Properties::CopyPasteBuffer = 2;
    auto first = Properties::batchList.at(0);
    first->AnimInitialise();
    ASSERT_TRUE(first->mTimerProgressAnim);
    first->mTimerProgressAnim->start(1000);

    toolbar()->BtRemove->click();
    EXPECT_TRUE(Properties::batchList.isEmpty());
    EXPECT_EQ(window()->BatchListBox->ListCount(), 0);
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_EQ(window()->ClickedRow, -1);
    EXPECT_EQ(window()->BatchListBox->ScrollPosition(), 0);
    EXPECT_EQ(Properties::CopyPasteBuffer, 2);  // left as it was
    EXPECT_FALSE(first->mTimerProgressAnim->isActive());
}

TEST_F(ToolbarTest, RemoveAllRefusesWhileEncoding)
{
    makeBatch({0, 2, 0});
    MessageCatcher messages;
    toolbar()->BtRemove->click();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts.first(),
              "Encoding is in progress.\n\nYou cannot remove batchfiles when encoding is in progress.\n"
              "Please wait until encoding is finished or cancel converting first.");
    EXPECT_EQ(Properties::batchList.size(), 3);

    Properties::batchList.clear();
    refillRows();
    toolbar()->BtRemove->click();  // empty: nothing, no message
    EXPECT_EQ(messages.texts.size(), 1);
}

TEST_F(ToolbarTest, MergeNeedsTwoItems)
{
    setFFmpeg();
    makeBatch({0});
    MessageCatcher messages;
    toolbar()->BtMERGE->click();
    EXPECT_EQ(messages.texts, QStringList{"Merging needs at least 2 batch files.\n\nAdd more files and try again."});
    EXPECT_FALSE(Properties::isMakeISOorMerging);
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_TRUE(toolbar()->BtMERGE->isEnabled());
}

// A build without the authoring panes: their buttons say so and leave the batch
// exactly as usable as before.
TEST_F(ToolbarTest, PanesThisBuildLacksLeaveTheBatchUsable)
{
    setFFmpeg();
    makeBatch({0, 0});
    int encoded = 0;
    EncodeFunctions::startEncoding = [&](qint64) { ++encoded; };
    MessageCatcher messages;
    NSToolbarMain *bar = toolbar();
    const int page = window()->PagePanelListboxMergingISO->currentIndex();
    for (QWidget *button : {static_cast<QWidget *>(bar->BtMERGE), static_cast<QWidget *>(bar->BtMakeISO),
                            static_cast<QWidget *>(bar->BtImageExtract), static_cast<QWidget *>(bar->BtExtractSubs),
                            static_cast<QWidget *>(bar->BtWatch)})
        QMetaObject::invokeMethod(button, "click");
    EXPECT_EQ(messages.texts.size(), 5) << messages.texts.join(" | ").toStdString();
    EXPECT_EQ(messages.texts.first(), "Merging is not available in this version of Morvane.");
    EXPECT_FALSE(Properties::isMakeISOorMerging);
    EXPECT_EQ(window()->PagePanelListboxMergingISO->currentIndex(), page);
    for (QWidget *v : bar->authoringLockedItems())
        EXPECT_TRUE(v->isEnabled());
    bar->BtEditor->segmentButton(0)->click();
    EXPECT_EQ(encoded, 2);
}

TEST_F(ToolbarTest, MergePreparesThePaneAndLocksEightItems)
{
    setFFmpeg();
    makeBatch({0, 0, 0});
    Properties::batchList.at(0)->EncodeContainer = QStringLiteral("MKV");
    QStringList calls;
    AppHooks::showSettingsListPage = [&] { calls << "settings page 0"; };
    Neighbours::setWindow = [&](const QString &c, qint64 mode) {
        calls << QStringLiteral("setWindow %1 %2 guard=%3").arg(c).arg(mode).arg(Properties::dontChange);
        return true;
    };
    AppHooks::checkContainerSettings = [&] { calls << "checkContainerSettings"; return true; };
    AppHooks::ScannenBatchfiles = [&] { calls << "ScannenBatchfiles"; return true; };
    AppHooks::readyMergePane = [&] { calls << "ready pane"; };
    AppHooks::ChangePanel = [&](qint64 p) { calls << QStringLiteral("ChangePanel %1").arg(p); };

    toolbar()->BtMERGE->click();
    EXPECT_EQ(calls, (QStringList{"settings page 0", "setWindow MKV 0 guard=1", "checkContainerSettings",
                                  "ScannenBatchfiles", "ready pane", "ChangePanel 1"}));
    EXPECT_FALSE(Properties::dontChange);
    EXPECT_TRUE(Properties::isMakeISOorMerging);
    EXPECT_EQ(Properties::selectedBatch, 0);
    EXPECT_EQ(window()->ClickedRow, 0);
    EXPECT_TRUE(window()->BatchListBox->topLevelItem(0)->isSelected());
    EXPECT_EQ(window()->BatchListBox->selectedItems().size(), 1);
    NSToolbarMain *bar = toolbar();
    for (QWidget *v : bar->authoringLockedItems())
        EXPECT_FALSE(v->isEnabled());
    EXPECT_EQ(bar->authoringLockedItems().size(), 8);
    EXPECT_TRUE(bar->BtPlay->isEnabled());
    EXPECT_TRUE(bar->BtWatch->isEnabled());
}

TEST_F(ToolbarTest, MergeAndImageCommandsRefuseSilentlyWhileEncoding)
{
    setFFmpeg();
    makeBatch({2, 0});
    int opened = 0;
    AppHooks::readyMergePane = [&] { ++opened; };
    AppHooks::showWindowMTI = [&] { ++opened; };
    AppHooks::initialiseIMT = [&] { ++opened; };
    MessageCatcher messages;
    toolbar()->BtMERGE->click();
    toolbar()->BtImageExtract->click();
    toolbar()->BtImagetoMov->click();
    Properties::FFmpegPath = FileRef();
    int missing = 0;
    Neighbours::showNoFFmpegWindow = [&] { ++missing; };
    toolbar()->BtImagetoMov->click();  // the encoding test comes first
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(missing, 0);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_FALSE(Properties::isMakeISOorMerging);
}

TEST_F(ToolbarTest, ImagesToMovieNeedsExactlyTwoItems)
{
    setFFmpeg();
    QStringList calls;
    AppHooks::initialiseIMT = [&] { calls << "initialise"; };
    AppHooks::ChangePanel = [&](qint64 p) { calls << QStringLiteral("ChangePanel %1").arg(p); };
    makeBatch({0, 0, 0});
    MessageCatcher messages;
    toolbar()->BtImagetoMov->click();
    EXPECT_EQ(messages.texts, QStringList{"Initialising error.\n\nPlease add the first and last image file."});
    EXPECT_TRUE(calls.isEmpty());

    Properties::batchList.removeLast();
    toolbar()->BtImagetoMov->click();
    EXPECT_EQ(calls, (QStringList{"initialise", "ChangePanel 3"}));
    EXPECT_FALSE(Properties::isMakeISOorMerging);
}

TEST_F(ToolbarTest, ToImagesAndDiscImageAndInfoOpenTheirWindows)
{
    setFFmpeg();
    int mti = 0, dvd = 0;
    QString shown;
    AppHooks::showWindowMTI = [&] { ++mti; };
    AppHooks::createDVDISO = [&] { ++dvd; };
    AppHooks::GetFFmpegInfo = [](bool check) { return check ? QString("codecs") : QString("ffmpeg version"); };
    AppHooks::showFFmpegInfoSheet = [&](const QString &text) { shown = text; };

    toolbar()->BtImageExtract->click();  // empty list
    EXPECT_EQ(mti, 0);
    makeBatch({0});
    toolbar()->BtImageExtract->click();  // no selection needed
    EXPECT_EQ(mti, 1);
    toolbar()->BtMakeISO->click();
    EXPECT_EQ(dvd, 1);
    toolbar()->BtPlay->click();
    EXPECT_EQ(shown, "ffmpeg version");
}

TEST_F(ToolbarTest, WatchAndSubtitleItemsRunTheirCommands)
{
    int subs = 0, watch = 0;
    AppHooks::extractSubtitles = [&] { ++subs; };
    AppHooks::watchFolder = [&] { ++watch; };
    toolbar()->BtExtractSubs->click();
    toolbar()->BtWatch->click();
    EXPECT_EQ(subs, 1);
    EXPECT_EQ(watch, 1);
}

TEST(PreferencesToolbar, SixNamedButtonsWithoutToolTips)
{
    QWidget holder;
    auto *bar = new Toolbar1(&holder);
    const QStringList names{"ToolItemGeneral", "ToolItemConvert", "ToolItemFFmpegManager",
                            "ToolItemPresetManager", "ToolItemWatchFolder", "ToolItemCheckUpdate"};
    const QStringList captions{"General", "Convert", "FFmpeg Manager", "Preset Manager", "Watch Folder",
                               "Check Update"};
    ASSERT_EQ(bar->actions().size(), 6);
    for (int i = 0; i < 6; ++i) {
        QAction *a = bar->actions().at(i);
        EXPECT_EQ(a->objectName(), names.at(i));
        EXPECT_EQ(a->text(), captions.at(i));
        EXPECT_TRUE(a->isEnabled());
        EXPECT_FALSE(a->isCheckable());
        EXPECT_FALSE(a->icon().isNull());
    }
    EXPECT_EQ(bar->ToolItemWatchFolder, bar->actions().at(4));

    // A tool-tip request is swallowed; a click reports the button by its name.
    QWidget *watch = bar->widgetForAction(bar->ToolItemWatchFolder);
    holder.show();
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), watch->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(watch, &tip);
    EXPECT_FALSE(QToolTip::isVisible());
    QStringList clicks;
    QObject::connect(bar, &QToolBar::actionTriggered, [&](QAction *a) { clicks << a->objectName(); });
    static_cast<QToolButton *>(watch)->click();
    EXPECT_EQ(clicks, QStringList{"ToolItemWatchFolder"});
    EXPECT_FALSE(static_cast<QToolButton *>(watch)->isDown());
}
