#include "model/Properties.h"
#include "model/batchObject.h"
#include "TestItems.h"
#include "TestMedia.h"
#include "TestWait.h"
#include "tools/TimeSelector.h"
#include "tools/TimeSlide.h"
#include "tools/WindowTrimming.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class Trimming : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (WindowTrimming::exists())
            delete WindowTrimming::instance();
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::FFmpegPath.set(FileRef());
    }

    std::shared_ptr<batchObject> selected(const QString &source, const QString &playTime)
    {
        auto item = TestItems::append(TestItems::item(source), true);
        item->PlayTime = playTime;
        return item;
    }

    QTemporaryDir dir;
};

QString shown(TimeSelector *s)
{
    return s->fieldText(0) + u':' + s->fieldText(1) + u':' + s->fieldText(2) + u'.' + s->fieldText(3);
}

} // namespace

TEST_F(Trimming, ArrowsStepTheClickedField)
{
    QWidget host;
    auto *first = new QLineEdit(&host);  // takes the window's first focus
    first->move(0, 50);
    auto *sel = new TimeSelector(&host);
    sel->setMaxDate(TimeValue::of(2, 30, 0));
    sel->setCurDate(TimeValue::of(1, 59, 30));
    sel->updateData();
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    QSignalSpy changed(sel, &TimeSelector::Changed);
    QTest::mouseClick(sel->UpDownArrows1->up, Qt::LeftButton);
    EXPECT_EQ(changed.count(), 0);  // no field chosen yet
    QTest::mouseClick(sel->Minutes, Qt::LeftButton);
    EXPECT_EQ(sel->SelectedBox(), 2);
    QTest::mouseClick(sel->UpDownArrows1->up, Qt::LeftButton);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(shown(sel), QStringLiteral("01:00:30.00"));
    EXPECT_EQ(sel->Minutes->text(), QStringLiteral("00"));
    EXPECT_TRUE(sel->Minutes->hasFocus());  // the arrows take no focus
}

TEST_F(Trimming, InitialiseAndDragWriteTheItem)
{
    auto item = selected(QString(), QStringLiteral("00:01:00.00"));
    WindowTrimming *w = WindowTrimming::instance();
    TimeSlide *slide = w->TimeSlide1;
    w->initialise(item->PlayTime);
    EXPECT_EQ(slide->slide.breedte, 595);
    EXPECT_EQ(item->EncodeTrimmingStart, QStringLiteral("00:00:00"));
    EXPECT_EQ(item->EncodeTrimmingStop, QStringLiteral("00:01:00"));
    EXPECT_EQ(item->EncodeTrimmingLength, QStringLiteral("00:01:00"));
    EXPECT_EQ(item->EncodeTrimmingStartFrame, QStringLiteral("00"));
    EXPECT_EQ(item->EncodeTrimmingStopFrame, QStringLiteral("00"));

    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QWidget *canvas = slide->SliderCanvas;
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(593, 30));
    QTest::mouseMove(canvas, QPoint(400, 30));
    QTest::mouseMove(canvas, QPoint(207, 30));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(207, 30));
    EXPECT_EQ(slide->slide.stopPunt, 207);
    EXPECT_EQ(item->EncodeTrimmingStop, QStringLiteral("00:00:20"));
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(2, 30));
    QTest::mouseMove(canvas, QPoint(102, 30));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(102, 30));
    EXPECT_EQ(item->EncodeTrimmingStart, QStringLiteral("00:00:10"));
    EXPECT_EQ(item->EncodeTrimmingLength, QStringLiteral("00:00:11"));
    EXPECT_EQ(shown(slide->TextFieldStartTime), QStringLiteral("00:00:10.00"));

    // A click that moves nothing keeps the times placed from the selectors.
    slide->TextFieldStartTime->setCurDate(TimeValue{17});
    slide->updateSlider();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(300, 30));
    EXPECT_EQ(item->EncodeTrimmingStart, QStringLiteral("00:00:17"));

    // Closing only hides.
    w->close();
    EXPECT_TRUE(WindowTrimming::exists());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Trimming, NoSelectedItemRunsNothing)
{
    WindowTrimming *w = WindowTrimming::instance();
    w->initialise(QStringLiteral("00:00:30.00"));
    w->previewTrim();
    EXPECT_EQ(w->runningThumbnails(), 0);
}

TEST_F(Trimming, ThumbnailsOfBothSidesAndAnEmptyOnePastTheEnd)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    const QString clip = dir.filePath(QStringLiteral("a clip; $(x).mp4"));
    ASSERT_TRUE(TestMedia::makeClip(clip, 2.0, true, false));
    Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
    auto item = selected(clip, QStringLiteral("00:00:02.00"));
    WindowTrimming *w = WindowTrimming::instance();
    w->initialise(item->PlayTime);
    QSignalSpy shownSides(w, &WindowTrimming::thumbnailShown);
    w->showRange(QStringLiteral("00:00:00"), QStringLiteral("00:00:01"));
    ASSERT_TRUE(waitFor([&] { return w->runningThumbnails() == 0 && shownSides.count() >= 2; }, 20000));
    EXPECT_EQ(w->PreviewBeeld->picture.width(), 280);
    EXPECT_EQ(w->PreviewBeeld1->picture.width(), 280);
    EXPECT_EQ(w->PreviewBeeld1->picture.height(), 210);

    // ffmpeg exits 0 without a file for a seek past the end: the canvas is empty.
    item->EncodeTrimmingLength = QStringLiteral("00:00:30");
    w->TimeSlide1->slide.LeftOrRight = 1;
    const int before = shownSides.count();
    w->previewTrim();
    ASSERT_TRUE(waitFor([&] { return shownSides.count() > before && w->runningThumbnails() == 0; }, 20000));
    EXPECT_TRUE(w->PreviewBeeld1->picture.isNull());
    EXPECT_EQ(w->PreviewBeeld->picture.width(), 280);  // the other side untouched
}

TEST_F(Trimming, ScrubDragKeepsOneRunPerSide)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    const QString clip = dir.filePath(QStringLiteral("scrub.mp4"));
    ASSERT_TRUE(TestMedia::makeClip(clip, 2.0, true, false));
    Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
    auto item = selected(clip, QStringLiteral("00:00:02.00"));
    WindowTrimming *w = WindowTrimming::instance();
    w->initialise(item->PlayTime);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(waitFor([&] { return w->runningThumbnails() == 0; }, 20000));
    w->TimeSlide1->CheckBoxLiveUpdate->setChecked(true);
    QWidget *canvas = w->TimeSlide1->SliderCanvas;
    int most = 0;
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(593, 30));
    for (int i = 0; i < 60; ++i) {
        QTest::mouseMove(canvas, QPoint(590 - i * 5, 30));
        most = qMax(most, w->runningThumbnails());
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(295, 30));
    EXPECT_LE(most, 2);
    ASSERT_TRUE(waitFor([&] { return w->runningThumbnails() == 0; }, 5000));
    EXPECT_EQ(w->PreviewBeeld1->picture.width(), 280);
    EXPECT_EQ(item->EncodeTrimmingStop, QStringLiteral("00:00:00"));
}
