#include "TestItems.h"
#include "window_fixture.h"

#include "mainwindow/FadeModule.h"
#include "platform/Shadow.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class Window : public WindowTest
{
protected:
    void TearDown() override
    {
        w->resize(950, 500);
        spin(5);
        WindowTest::TearDown();
    }
    QRect at(QWidget *c) { return w->layout().rect(c); }
};

TEST_F(Window, DesignGeometryAndMinimumSize)
{
    EXPECT_EQ(at(w->PagePanel1), QRect(-2, 57, 952, 443));
    EXPECT_EQ(at(w->PagePanel2), QRect(691, 57, 259, 443));
    EXPECT_EQ(at(w->BatchListBox), QRect(-2, 57, 694, 443));
    EXPECT_EQ(at(w->SettingsListbox), QRect(689, 100, 260, 363));
    EXPECT_EQ(at(w->TopBar), QRect(0, -1, 950, 58));
    EXPECT_EQ(at(w->filecountLabel), QRect(730, 8, 206, 22));
    EXPECT_EQ(w->AddButtonSettings3->toolTip(), QStringLiteral("Add  Subtitles"));
    EXPECT_EQ(w->BatchListBox->RowHeight(), 150);
    EXPECT_EQ(w->SettingsListbox->RowHeight(), 50);
    EXPECT_EQ(w->centralWidget()->minimumSize(), QSize(950, 500));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Morvane"));
    EXPECT_EQ(w->BatchHandlerTimer->interval(), 1000);
    EXPECT_EQ(w->ProgressUpdateTimer->interval(), 750);
    EXPECT_EQ(w->QuitFFmpeg->interval(), 2000);
}

TEST_F(Window, ControlsFollowTheirLocks)
{
    w->resize(1050, 600);
    spin(250);
    EXPECT_EQ(at(w->PagePanelListboxMergingISO), QRect(-2, 57, 794, 543));
    EXPECT_EQ(at(w->BatchListBox).width(), 794);
    EXPECT_EQ(at(w->Canvas10).width(), 794);
    EXPECT_EQ(at(w->PagePanel2), QRect(791, 57, 259, 543));
    EXPECT_EQ(at(w->SettingsListbox), QRect(789, 100, 260, 463));
    EXPECT_EQ(at(w->Canvas2).topLeft(), QPoint(791, 563));
    EXPECT_EQ(at(w->AddButtonSettings1).topLeft(), QPoint(791, 57));
    EXPECT_EQ(at(w->filecountLabel).width(), 306);
    // The end of the resize centres the authoring panes on the batch page.
    EXPECT_EQ(at(w->ContainerControlMerging1).topLeft(), QPoint(int(0.5 * 794 - 350), int(0.5 * 543 - 180)));
    EXPECT_EQ(at(w->ContainerControlMakeBLURAY1).topLeft(), QPoint(47, 91));
}

TEST_F(Window, CloseIsRefusedWhileAnItemEncodes)
{
    addItems(2);
    Properties::batchList[1]->IsConverting = true;
    QString shown;
    onNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    EXPECT_TRUE(w->Event_CancelClose(false));
    EXPECT_EQ(shown, QStringLiteral("Encoding is in progress.\n\nYou cannot quit Morvane when encoding is in "
                                    "progress.\nPlease wait until encoding is finished or cancel converting first."));
    // Queued items do not hold the window.
    Properties::batchList[1]->IsConverting = false;
    Properties::batchList[1]->status = 1;
    EXPECT_FALSE(w->Event_CancelClose(true));
}

TEST_F(Window, PageChangesFadeThroughTheirTimers)
{
    w->ChangePanel(0);
    EXPECT_FALSE(w->TimerPagePanelListboxMergingISOFader->isActive()) << "same page: nothing";
    w->ChangePanel(1);
    EXPECT_TRUE(w->TimerPagePanelListboxMergingISOFader->isActive());
    EXPECT_EQ(w->PagePanelListboxMergingISO->Value(), 0);
    w->FadeAndChangePanel(0);  // within the half second: both timers show the last page asked for
    spin(FadeModule::DurationMs + 600);
    EXPECT_EQ(w->PagePanelListboxMergingISO->Value(), 0);
    EXPECT_EQ(w->PagePanel1->Value(), 0);
    EXPECT_DOUBLE_EQ(FadeModule::opacity(w->PagePanel1), 1.0);

    w->PagePanel2->setValue(1);
    w->TimerBugBypass_Action();
    EXPECT_EQ(w->PagePanel2->Value(), 0);
}

TEST_F(Window, DragOverTheWindowLightsTheDropZoneAndDropsGoToTheRouter)
{
    int routed = 0;
    Neighbours::ProccesDragItem = [&](const QMimeData *) { ++routed; };
    w->Event_DragEnter(nullptr);
    EXPECT_TRUE(w->overDropSquare);
    w->Event_DragExit(nullptr);
    EXPECT_FALSE(w->overDropSquare);
    QMimeData text;
    text.setText(QStringLiteral("x"));
    w->Event_DropObject(&text);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/clip.mov"))});
    w->Event_DropObject(&files);
    EXPECT_EQ(routed, 1);
}

TEST_F(Window, SettingsWindowHeightPerAdvancedPage)
{
    qint64 row = -1;
    Neighbours::advancedPageRow = [&] { return row; };
    EXPECT_EQ(w->checkHoogte(), 0);
    const int heights[] = {485, 345, 560, 575, 485, 445, 560, 555, 560, 560,
                           550, 560, 420, 500, 200, 560, 310, 220, 400};
    for (row = 0; row < 19; ++row)
        EXPECT_EQ(w->checkHoogte(), heights[row]) << row;
    row = 19;
    EXPECT_EQ(w->checkHoogte(), 0);
    Neighbours::advancedPageRow = {};
    EXPECT_EQ(w->checkHoogte(), 0);
}

TEST_F(Window, UpgradeNoticeOpensOnlyForTheValueOne)
{
    int offers = 0;
    Neighbours::showUpgradeOffer = [&] { ++offers; };
    for (const char *body : {"1", "1.0", "1\n"}) {
        offers = 0;
        w->DataSocketPellion_PageReceived(QString(), 200, body);
        EXPECT_EQ(offers, 1) << body;
    }
    for (const char *body : {"0", "2", "10", "", "text"}) {
        offers = 0;
        w->DataSocketPellion_PageReceived(QString(), 200, body);
        EXPECT_EQ(offers, 0) << body;
    }
}

TEST_F(Window, ShadowsAndNotifications)
{
    EXPECT_EQ(shadowColour(0x00373737), QColor(55, 55, 55, 255));
    EXPECT_EQ(shadowColour(0xFF373737).alpha(), 0);
    const UserNotification n = w->Create(makeFileRef(QStringLiteral("/tmp/out/movie.mp4")), QStringLiteral("Ready"));
    EXPECT_EQ(n.Title, QStringLiteral("Ready"));
    EXPECT_EQ(n.informativeText, QStringLiteral("movie.mp4"));
    EXPECT_EQ(n.responsePlaceholder, QStringLiteral("/tmp/out/movie.mp4"));
    EXPECT_EQ(n.actionButtonTitle, QStringLiteral("Show"));
    EXPECT_TRUE(n.hasActionButton);
}

TEST_F(Window, OpeningWithoutAnExecutableShowsTheFirstRunPage)
{
    QTemporaryDir data;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    Properties::FFmpegPath = FileRef();
    Properties::OutputPath = FileRef();
    bool hiddenDuringGuide = false;
    Neighbours::showInstallGuide = [&] { hiddenDuringGuide = !w->isVisible(); };
    addItems(2);
    w->Event_Open();
    EXPECT_TRUE(Properties::batchList.isEmpty());
    EXPECT_EQ(w->PagePanel1->Value(), 2);
    EXPECT_TRUE(hiddenDuringGuide);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->ChooseFFmpegPushButton->isVisibleTo(w->frontscreenCanvas21));
    EXPECT_EQ(Properties::CurrentEncodeContainer, QStringLiteral("MP4"));
    EXPECT_EQ(Properties::CurrentEncodepresetName, QStringLiteral("H264 Main Profile [.mp4]"));
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 1);
    EXPECT_TRUE(Properties::OutputPath != nullptr);
    EXPECT_TRUE(QDir(data.path() + QStringLiteral("/Morvane6")).exists());

    // With an executable from the preferences the drop zone comes first.
    Neighbours::Preferences_Load = [] {
        Properties::FFmpegPath = makeFileRef(QStringLiteral("/usr/bin/ffmpeg"));
        return true;
    };
    w->Event_Open();
    EXPECT_EQ(w->PagePanel1->Value(), 1);
    if (oldData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData);
}

TEST_F(Window, StatusLineCountsFilesQueuedAndEncoding)
{
    w->updateStatusDisplay();
    EXPECT_EQ(w->filecountLabel->text(), QStringLiteral("No Files"));
    addItems(3);
    Properties::batchList[0]->status = 1;
    w->updateStatusDisplay();
    EXPECT_EQ(w->filecountLabel->text(), QStringLiteral("3 Files     1 Queued"));
    Properties::batchList[1]->IsConverting = true;
    w->updateStatusDisplay();
    EXPECT_EQ(w->filecountLabel->text(), QStringLiteral("3 Files     1 Queued     1 Encoding"));
}

TEST_F(Window, ThousandItemsFillTheListAsPaintedRows)
{
    for (int i = 0; i < 1000; ++i) {
        TestItems::append(TestItems::item(QStringLiteral("/tmp/s%1.mov").arg(i)));
    }
    w->populateBatchListbox();
    EXPECT_EQ(w->BatchListBox->ListCount(), 1000);
    EXPECT_TRUE(w->BatchListBox->findChildren<QWidget *>().size() < 20) << "rows are painted, not widgets";
    w->BatchListBox->setScrollPosition(990);
    const QImage shot = w->BatchListBox->grab().toImage();
    EXPECT_FALSE(shot.isNull());
}

} // namespace
