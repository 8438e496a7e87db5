#include "window_fixture.h"

#include "mainwindow/Graphics.h"
#include "mainwindow/SummaryPopover.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTest>

namespace {

const QString kBackspace = QString(QChar(8));
const QString kDown = QString(QChar(31));

using BatchList = WindowTest;

// ---- clicks on the row's spots

TEST_F(BatchList, StartStopButtonUnqueuesCancelsOrQueues)
{
    addItems(1);
    auto &item = Properties::batchList[0];
    auto click = [&] { w->BatchListBox_CellClick(0, 0, 620, 70); };  // InfoButtonPosX 589: x 608..650

    item->status = 1;
    click();
    EXPECT_EQ(item->status.load(), 0);

    item->status = 2;
    item->IsConverting = true;
    click();
    EXPECT_EQ(item->status.load(), 3) << "a running job gets a cancel request";
    click();
    EXPECT_EQ(item->status.load(), 3) << "a pending cancel starts nothing";
    EXPECT_FALSE(w->StartEncodingTimer->isActive());

    item->status = 0;  // the worker stopped but the job has not wound up
    click();
    EXPECT_FALSE(w->StartEncodingTimer->isActive());

    item->IsConverting = false;
    click();
    EXPECT_TRUE(w->StartEncodingTimer->isActive());
    EXPECT_TRUE(w->StartEncodingTimer->isSingleShot());
    EXPECT_EQ(w->StartEncodingTimer->interval(), 25);
}

TEST_F(BatchList, SpotBoundariesAndTheMissingExecutable)
{
    addItems(1);
    int menus = 0, missing = 0;
    Neighbours::Show_Codec_Menu = [&](qint64, qint64, qint64) { ++menus; return true; };
    Neighbours::showNoFFmpegWindow = [&] { ++missing; };
    struct Case { int x, y; int menus; };
    for (const Case c : {Case{246, 16, 1}, Case{469, 40, 1}, Case{470, 30, 0}, Case{300, 41, 0}}) {
        menus = 0;
        w->BatchListBox_CellClick(0, 0, c.x, c.y);
        EXPECT_EQ(menus, c.menus) << c.x << "," << c.y;
    }
    Properties::batchList[0]->IsConverting = true;
    menus = 0;
    w->BatchListBox_CellClick(0, 0, 300, 30);
    EXPECT_EQ(menus, 0) << "no preset menu while a job runs";

    Properties::FFmpegPath = FileRef();
    for (int x : {607, 651})
        w->BatchListBox_CellClick(0, 0, x, 70);
    EXPECT_EQ(missing, 0);
    w->BatchListBox_CellClick(0, 0, 608, 57);
    EXPECT_EQ(missing, 1);
}

TEST_F(BatchList, ClicksAreIgnoredDuringMergeAndWhilePreviewShows)
{
    addItems(1);
    Properties::batchList[0]->status = 1;
    Properties::isMakeISOorMerging = true;
    w->BatchListBox_CellClick(0, 0, 620, 70);
    EXPECT_EQ(Properties::batchList[0]->status.load(), 1);
    Properties::isMakeISOorMerging = false;
    Neighbours::previewVisible = [] { return true; };
    w->BatchListBox_CellClick(0, 0, 620, 70);
    EXPECT_EQ(Properties::batchList[0]->status.load(), 1);
    // The press says why: the window that holds the list comes to the front.
    int raised = 0;
    Neighbours::raisePreviewAndTrimming = [&] { ++raised; };
    w->BatchListBox_MouseDown(620, 70);
    EXPECT_EQ(raised, 1);
    Neighbours::previewVisible = [] { return false; };
    w->BatchListBox_MouseDown(620, 70);
    EXPECT_EQ(raised, 1);
}

TEST_F(BatchList, PressBelowTheRowsClearsTheSelectionAndADoubleOneAddsFiles)
{
    addItems(1);
    int adds = 0;
    Neighbours::AddFiles = [&] { ++adds; };
    Properties::selectedBatch = 0;
    w->mLastClickTicks = 0;
    w->BatchListBox_MouseDown(100, 300);
    EXPECT_EQ(w->ClickedRow, -1);
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_EQ(w->PagePanel2->Value(), 1);
    EXPECT_EQ(adds, 0);
    w->BatchListBox_MouseDown(100, 300);
    EXPECT_EQ(adds, 1);
    w->mLastClickTicks -= 40;  // the second press came long after
    w->BatchListBox_MouseDown(100, 300);
    EXPECT_EQ(adds, 1);
    w->BatchListBox_MouseDown(100, 20);
    EXPECT_EQ(w->ClickedRow, 0);
    EXPECT_EQ(w->PagePanel2->Value(), 0);
}

// ---- keys

TEST_F(BatchList, BackspaceRemovesOnlySelectedRowsAfterTheLastRunningJob)
{
    addItems(5);
    Properties::batchList[2]->IsConverting = true;
    select({1, 3, 4});
    w->BatchListBox_KeyDown(kBackspace);
    w->BatchListBox_KeyUp(kBackspace);
    EXPECT_EQ(order(), QStringLiteral("ABC"));
    EXPECT_EQ(Properties::selectedBatch, 2);
    EXPECT_TRUE(w->BatchListBox->Selected(2));
}

TEST_F(BatchList, RemovalIsRefusedForARunningFirstSelectionAndDuringMerges)
{
    addItems(3);
    Properties::batchList[0]->IsConverting = true;
    select({0, 2});
    w->BatchListBox_KeyUp(kBackspace);
    EXPECT_EQ(order(), QStringLiteral("ABC"));

    Properties::batchList[0]->IsConverting = false;
    Properties::isMakeISOorMerging = true;
    select({1, 2});
    w->BatchListBox_KeyUp(kBackspace);
    EXPECT_EQ(order(), QStringLiteral("ABC"));
}

TEST_F(BatchList, RemovingTheLastItemFadesToTheDropZone)
{
    addItems(1);
    qint64 page = -1;
    Neighbours::FadeAndChangePanel = [&](qint64 p) { page = p; };
    Properties::CopyPasteBuffer = 0;
    select({0});
    w->BatchListBox_KeyUp(QString(QChar(127)));
    EXPECT_TRUE(Properties::batchList.isEmpty());
    EXPECT_EQ(page, 1);
    EXPECT_EQ(w->ClickedRow, -1);
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_EQ(Properties::CopyPasteBuffer, -1) << "a copied index is forgotten when the list changes";
}

TEST_F(BatchList, ArrowKeysMoveTheSelectedItem)
{
    addItems(3);
    select({2});
    w->BatchListBox_KeyDown(kDown);
    EXPECT_TRUE(w->keyUporDownPressed);
    w->BatchListBox_KeyUp(kDown);
    EXPECT_EQ(Properties::selectedBatch, 2);
    EXPECT_EQ(w->ClickedRow, 2);
    EXPECT_EQ(order(), QStringLiteral("ABC"));
}

// ---- drag reordering

TEST_F(BatchList, DraggingARowMovesItsItem)
{
    addItems(3);
    select({0});
    Properties::CopyPasteBuffer = 1;
    EXPECT_FALSE(w->BatchListBox_DragRow(0));
    w->BatchListBox_DragReorderRows(2, -1);
    EXPECT_EQ(order(), QStringLiteral("BCA"));
    EXPECT_EQ(Properties::CopyPasteBuffer, -1);
}

TEST_F(BatchList, ReorderingIsRefusedWhileConvertingWithSeveralRowsOrOutOfBounds)
{
    addItems(3);
    select({0});
    w->BatchListBox_DragRow(0);
    Properties::batchList[1]->IsConverting = true;
    w->BatchListBox_DragReorderRows(2, -1);
    EXPECT_EQ(order(), QStringLiteral("ABC"));
    Properties::batchList[1]->IsConverting = false;

    select({0, 1});
    EXPECT_TRUE(w->BatchListBox_DragRow(0));
    EXPECT_TRUE(w->BatchListBox_DragReorderRows(2, -1));
    EXPECT_EQ(order(), QStringLiteral("ABC"));

    select({0});
    w->SourceDragRow = 7;  // a row that left the list since the drag began
    w->BatchListBox_DragReorderRows(1, -1);
    EXPECT_EQ(order(), QStringLiteral("ABC"));
}

TEST_F(BatchList, DropsReachTheRouterWithTheTargetRow)
{
    addItems(2);
    int routed = 0;
    qint64 target = -2;
    Neighbours::ProccesDragItem = [&](const QMimeData *) { ++routed; target = Properties::mouserowDrag; };
    w->BatchListBox_DragEnter(nullptr);
    EXPECT_TRUE(w->overDropSquare);
    w->BatchListBox_DragOver(10, 160, nullptr);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/sub.srt"))});
    w->BatchListBox_DropObject(&files);
    QMimeData text;
    text.setText(QStringLiteral("just text"));
    w->BatchListBox_DropObject(&text);
    EXPECT_EQ(routed, 1);
    EXPECT_EQ(target, 1);
    w->BatchListBox_DragExit(nullptr);
    EXPECT_FALSE(w->overDropSquare);
}

// ---- context menu

TEST_F(BatchList, ContextMenuRemoveActsOnTheSelectedRowsAfterTheLastConvertingOne)
{
    addItems(4);
    Properties::batchList[1]->IsConverting = true;
    select({0, 1, 2, 3});
    Properties::selectedBatch = 0;
    w->ClickedRow = 0;
    QStringList entries;
    onNextModal([&](QWidget *popup) {
        auto *menu = qobject_cast<QMenu *>(popup);
        ASSERT_NE(menu, nullptr);
        for (QAction *a : menu->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        for (QAction *a : menu->actions())
            if (a->text() == QLatin1String("Remove"))
                menu->setActiveAction(a);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &enter);
    });
    w->BatchListBox_ConstructContextualMenu(50, 50);
    EXPECT_EQ(entries, (QStringList{"Remove", "-", "Copy Settings", "Paste Settings"}));
    EXPECT_EQ(order(), QStringLiteral("AB"));
    EXPECT_EQ(Properties::selectedBatch, 1);
}

TEST_F(BatchList, NoContextMenuBelowTheRowsOrWithoutASelection)
{
    addItems(1);
    Properties::selectedBatch = 0;
    w->ClickedRow = -1;
    EXPECT_FALSE(w->BatchListBox_ConstructContextualMenu(10, 300));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(BatchList, CopyAndPasteSettingsBetweenItems)
{
    addItems(3);
    Properties::batchList[0]->EncodeContainer = QStringLiteral("MKV");
    Properties::selectedBatch = 2;
    select({2});
    w->contextMenuAction(QStringLiteral("Paste Settings"));
    EXPECT_NE(Properties::batchList[2]->EncodeContainer, QStringLiteral("MKV")) << "nothing copied yet";

    Properties::selectedBatch = 0;
    w->contextMenuAction(QStringLiteral("Copy Settings"));
    EXPECT_EQ(Properties::CopyPasteBuffer, 0);
    Properties::selectedBatch = 2;
    Properties::batchList[2]->IsConverting = true;
    w->contextMenuAction(QStringLiteral("Paste Settings"));
    EXPECT_NE(Properties::batchList[2]->EncodeContainer, QStringLiteral("MKV")) << "not onto a running item";
    Properties::batchList[2]->IsConverting = false;
    w->contextMenuAction(QStringLiteral("Paste Settings"));
    EXPECT_EQ(Properties::batchList[2]->EncodeContainer, QStringLiteral("MKV"));
}

// ---- painting and hover

QImage paintRow(MainWindow *w, int row, int width = 694)
{
    QImage img(width, 150, QImage::Format_ARGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    Graphics g(p, width, 443);
    w->BatchListBox_CellTextPaint(g, row, 0);
    return img;
}

TEST_F(BatchList, PaintingReadsJobFieldsWithoutWritingThem)
{
    addItems(2);
    auto &item = Properties::batchList[0];
    item->Encoding_Progress = std::numeric_limits<double>::infinity();
    item->AnimationProgressPos = 60;
    Properties::mouserow = 0;
    w->InfoButtonPosX = 0;
    const QImage img = paintRow(w, 0);
    EXPECT_TRUE(std::isinf(item->Encoding_Progress.load()));
    EXPECT_EQ(Properties::inspring, 247);
    EXPECT_EQ(w->InfoButtonPosX, 589);
    EXPECT_EQ(item->AnimationPos, 36);
    // The band (110, 110, 110) is drawn right of the ring at the band's left edge.
    EXPECT_EQ(img.pixelColor(247 + 80, 20), QColor(110, 110, 110));
    // Rows beyond the list draw nothing.
    QImage none(10, 10, QImage::Format_ARGB32);
    none.fill(Qt::black);
    QPainter p(&none);
    Graphics g(p, 10, 10);
    EXPECT_FALSE(w->BatchListBox_CellTextPaint(g, 5, 0));
    EXPECT_TRUE(w->BatchListBox_CellTextPaint(g, 0, 1));
}

// Select All: every selected row carries the selection mark, not only the one
// whose settings are shown.
TEST_F(BatchList, EverySelectedRowShowsTheSelectionMark)
{
    addItems(3); // the third row's mark (y 348 to 392) is still inside the list
    Properties::selectedBatch = 0;
    auto marks = [&] {
        const QImage shot = w->BatchListBox->viewport()->grab().toImage();
        const int x = shot.width() / int(shot.devicePixelRatio()) - 24;
        QList<QImage> out;
        for (int row = 0; row < 3; ++row)
            out << shot.copy(x, row * 150 + 48, 22, 44);
        return out;
    };
    w->BatchListBox->clearSelection();
    const QList<QImage> none = marks();
    EXPECT_NE(none.at(0), none.at(1)) << "the shown row has its mark";
    QMetaObject::invokeMethod(w->BatchListBox, "selectAll");
    spin(20);
    const QList<QImage> all = marks();
    EXPECT_EQ(all.at(1), all.at(0));
    EXPECT_EQ(all.at(2), all.at(0));
    EXPECT_NE(all.at(1), none.at(1));
}

// On a wide window the video line ("... 25 FPS") and the name lines end before
// the start button instead of running into it.
TEST_F(BatchList, RowTextsStopShortOfTheStartButton)
{
    addItems(1);
    const QSize before = w->size();
    w->resize(1200, before.height());
    spin(20);
    const int width = w->BatchListBox->viewport()->width();
    auto &item = Properties::batchList[0];
    auto button = [&] { return paintRow(w, 0, width).copy(width - 85 - 4, 40, 42 + 8, 60); };
    const QImage plain = button();
    item->VideoCodec = QStringLiteral("H264 (HIGH) (AVC1 / 0X31637661)");
    item->VideoPixelFormat = QStringLiteral("YUV420P(TV, BT709, PROGRESSIVE)");
    item->VideoResolution = QStringLiteral("1920X1080 [SAR 1:1 DAR 16:9]");
    item->VideoBitrate = QStringLiteral("12000 KB/S");
    item->VideoFPS = QStringLiteral("25 FPS");
    item->sourcePath = makeFileRef(QStringLiteral("/a/very/long/folder/name/") + QString(120, u'x') + ".mov");
    const QImage crowded = button();
    w->resize(before);
    spin(20);
    EXPECT_EQ(crowded, plain);
}

TEST_F(BatchList, StartButtonPictureFollowsTheJobState)
{
    addItems(1);
    auto &item = Properties::batchList[0];
    auto button = [&] { return paintRow(w, 0).copy(694 - 85, 52, 42, 42); };
    const QImage idle = button();
    item->status = 1;
    const QImage queued = button();
    item->status = 2;
    const QImage running = button();
    EXPECT_NE(idle, queued);
    EXPECT_NE(queued, running);
    Properties::isMakeISOorMerging = true;
    const QImage merging = button();
    EXPECT_NE(merging, running) << "no start/stop button during a merge";
}

// A row whose last run failed carries a red mark on its start button until it
// runs again; queued or running, the button shows the job state alone.
TEST_F(BatchList, FailedRowIsMarkedUntilItRunsAgain)
{
    addItems(1);
    auto &item = Properties::batchList[0];
    auto button = [&] { return paintRow(w, 0).copy(694 - 85, 46, 50, 48); };
    auto reds = [](const QImage &img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.red() > 180 && c.green() < 80 && c.blue() < 80;
            }
        return n;
    };
    const QImage idle = button();
    item->LastRunFailed = true;
    EXPECT_GT(reds(button()), 60);
    EXPECT_EQ(reds(idle), 0);
    item->status = 1;
    EXPECT_EQ(reds(button()), 0);
    item->status = 0;
    if (const QString dir = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR"); !dir.isEmpty()) {
        w->BatchListBox->viewport()->update();
        spin(50);
        w->grab().save(QDir(dir).filePath(QStringLiteral("failed-row.png")));
    }
}

TEST_F(BatchList, HoverZonesFollowThePointer)
{
    addItems(2);
    w->InfoButtonPosX = 589;
    const int half = w->BatchListBox->viewport()->width() / 2;
    struct Case { int x, y; bool band, preset, start, reveal; };
    const Case cases[] = {
        {half, 0, false, false, false, false},       // the top line of a row is in no zone
        {half, 5, true, false, false, false},
        {half, 20, true, true, false, false},        // the band's zone covers the preset label
        {248, 20, false, true, false, false},
        {620, 70, false, false, true, false},
        {680, 20, false, false, false, true},
        {680, 150 + 20, false, false, false, true},  // second row, same spot
    };
    for (const Case &c : cases) {
        w->BatchListBox_MouseMove(c.x, c.y);
        EXPECT_EQ(Properties::ProgressSheetHighlighted, c.band) << c.x << "," << c.y;
        EXPECT_EQ(Properties::PresetButtonHighlighted, c.preset) << c.x << "," << c.y;
        EXPECT_EQ(Properties::StartButtonHighlighted, c.start) << c.x << "," << c.y;
        EXPECT_EQ(Properties::ShowEncodedFileHighlighted, c.reveal) << c.x << "," << c.y;
    }
    EXPECT_EQ(Properties::mouserow, 1);
    EXPECT_FALSE(w->overDropSquare);
    w->BatchListBox_MouseMove(10, 400);
    EXPECT_EQ(Properties::mouserow, -1);
    EXPECT_TRUE(w->overDropSquare);
    w->BatchListBox_MouseExit();
    EXPECT_EQ(Properties::mouserow, -1);
}

// ---- summary popover

TEST_F(BatchList, PopoverSummarisesTheItemAndTogglesClosed)
{
    addItems(1);
    auto &item = Properties::batchList[0];
    item->EncodeContainer = QStringLiteral("MP4");
    item->StatusVideoText = QStringLiteral("h264 crf 23");
    item->qValue = 28;
    item->outputFile = makeFileRef(QStringLiteral("/tmp/out.mp4"));
    int chars = 0, lines = 0;
    const QString text = MainWindow::popoverText(0, &chars, &lines);
    EXPECT_EQ(text, QStringLiteral("Preset : A\nContainer/Format : MP4\nVideo : h264 crf 23 (q=28)  \n\n"
                                   "Output File : /tmp/out.mp4\n"));
    EXPECT_EQ(chars, int(QStringLiteral("h264 crf 23 (q=28)  ").size()));
    EXPECT_EQ(lines, 5);

    w->showPopups(0, 0, 0, 0);
    ASSERT_TRUE(w->popup);
    EXPECT_TRUE(w->popup->isVisible());
    EXPECT_EQ(w->PopupTextFieldMBS->text(), text);
    EXPECT_EQ(w->PopupTextFieldMBS->size(), QSize(9 * chars, 17 * lines));
    w->showPopups(0, 0, 0, 0);
    spin(20);
    EXPECT_TRUE(!w->popup || !w->popup->isVisible());
}

} // namespace

// Only the row whose settings are shown carries the mark (besides the rest of a
// selection made from it): a press the list ignores, or a right press, never
// leaves the mark on a second row. Real presses through the list widget.
TEST_F(BatchList, OneRowCarriesTheMarkWhateverThePress)
{
    addItems(3);
    QWidget *vp = w->BatchListBox->viewport();
    auto marks = [&] {
        vp->repaint();
        const QImage shot = vp->grab().toImage();
        const int x = shot.width() / int(shot.devicePixelRatio()) - 24;
        QString out;
        for (int row = 0; row < 3; ++row) {
            const QImage m = shot.copy(x, row * 150 + 48, 22, 44);
            bool plain = true;
            for (int yy = 0; yy < m.height() && plain; ++yy)
                for (int xx = 0; xx < m.width() && plain; ++xx)
                    plain = m.pixel(xx, yy) == m.pixel(0, 0);
            out += plain ? u'.' : u'M';
        }
        return out;
    };
    bool previewShown = false;
    Neighbours::previewVisible = [&] { return previewShown; };
    struct Case { const char *what; Qt::MouseButton button; int row; bool preview, merging; const char *marks; qint64 shown; };
    const Case cases[] = {
        {"left press on row 0", Qt::LeftButton, 0, false, false, "M..", 0},
        {"left press on row 1", Qt::LeftButton, 1, false, false, ".M.", 1},
        {"press while the preview shows", Qt::LeftButton, 2, true, false, ".M.", 1},
        {"press during a merge", Qt::LeftButton, 0, false, true, ".M.", 1},
        {"right press during a merge", Qt::RightButton, 2, false, true, ".M.", 1},
        {"right press on another row", Qt::RightButton, 2, false, false, "..M", 2},
        {"right press on the shown row", Qt::RightButton, 2, false, false, "..M", 2},
    };
    for (const Case &c : cases) {
        previewShown = c.preview;
        Properties::isMakeISOorMerging = c.merging;
        QTest::mouseClick(vp, c.button, {}, QPoint(100, c.row * 150 + 70));
        spin(10);
        EXPECT_EQ(marks(), QString::fromLatin1(c.marks)) << c.what;
        EXPECT_EQ(Properties::selectedBatch, c.shown) << c.what;
    }
    previewShown = false;
    Properties::isMakeISOorMerging = false;
    if (const QString dir = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR"); !dir.isEmpty()) {
        Properties::selectedBatch = 0;
        w->BatchListBox->SetListIndex(0);
        previewShown = true;
        QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(100, 220));
        previewShown = false;
        QTest::mouseClick(vp, Qt::RightButton, {}, QPoint(100, 370));
        spin(20);
        w->grab().save(QDir(dir).filePath(QStringLiteral("batch-marks.png")));
    }
}
