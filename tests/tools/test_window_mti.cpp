#include "authoring/MTIJob.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "TestItems.h"
#include "TestMedia.h"
#include "TestWait.h"
#include "tools/WindowMTI.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MTIWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WindowMTI::installJobHooks();
        MTIHooks &h = MTIEncodeFunctions::hooks();
        h.showMessage = [this](const QString &t) { messages << t; };
        h.failed = [this](const QString &t) { failures << t; };
        QDir().mkpath(dir.filePath(QStringLiteral("out")));
    }
    void TearDown() override
    {
        if (WindowMTI::exists())
            delete WindowMTI::instance();
        MTIEncodeFunctions::hooks() = {};
        MTIEncodeFunctions::choices = {};
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::FFmpegPath.set(FileRef());
    }

    // A shown window with keyboard focus, as the toolbar leaves it.
    WindowMTI *shown()
    {
        WindowMTI::showOn(nullptr);
        WindowMTI *w = WindowMTI::instance();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }

    std::shared_ptr<batchObject> clip(const QString &name, double seconds)
    {
        const QString source = dir.filePath(name);
        EXPECT_TRUE(TestMedia::makeClip(source, seconds, true, false));
        Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
        auto item = TestItems::append(TestItems::listItem(source), true);
        item->destinationPath = makeFileRef(dir.filePath(QStringLiteral("out")));
        item->EncodeFileExtension = QStringLiteral(".mp4");
        item->PlayTime = QStringLiteral("00:00:%1.00").arg(int(seconds), 2, 10, QLatin1Char('0'));
        return item;
    }

    QStringList images(const QString &filter) const
    {
        return QDir(dir.filePath(QStringLiteral("out"))).entryList({filter}, QDir::Files, QDir::Name);
    }

    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    QTemporaryDir dir;
    QStringList messages, failures;
};

} // namespace

TEST_F(MTIWindow, FirstOpeningLookAndFocusOrder)
{
    WindowMTI *w = shown();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Export to images"));
    EXPECT_EQ(w->size(), QSize(582, 228));
    EXPECT_EQ(w->imageFormat->currentText(), QStringLiteral("PNG"));
    EXPECT_EQ(w->imageFormat->count(), 6);
    EXPECT_EQ(w->imageResolution->currentText(), QStringLiteral("Original"));
    EXPECT_EQ(w->imageFrames->currentText(), QStringLiteral("Every Frame"));
    EXPECT_EQ(w->imageFrames->itemText(2), QStringLiteral("Every x Seconds"));
    for (QLineEdit *field : {w->imagesWidth, w->imagesHeight, w->imagesFramesSecs})
        EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(w->imagesWidth->isEnabled());  // "Original" reads no size
    EXPECT_TRUE(w->imagesFramesSecs->isEnabled());
    EXPECT_TRUE(w->MTIProgressBar->isHidden());
    EXPECT_EQ(w->imageStartButton->text(), QStringLiteral("Extract"));
    EXPECT_EQ(w->imageStartButton1->text(), QStringLiteral("Close"));
    EXPECT_EQ(w->imagesHeight->geometry(), QRect(443, 108, 60, 22));
    EXPECT_EQ(w->StaticText21211->text(), QStringLiteral("Time Frame"));

    w->imageResolution->setCurrentIndex(1);  // fields take keyboard focus once enabled
    QStringList order;
    QWidget *at = w->imageFormat;
    do {
        if (at->focusPolicy() & Qt::TabFocus)
            order << at->objectName();
        at = at->nextInFocusChain();
    } while (at != w->imageFormat);
    EXPECT_EQ(order, (QStringList{"imageFormat", "imageResolution", "imageFrames", "imageStartButton",
                                  "imageStartButton1", "imagesWidth", "imagesHeight", "imagesFramesSecs"}));
}

TEST_F(MTIWindow, SizeRowsFillTheFieldsAndOriginalEmptiesThem)
{
    WindowMTI *w = shown();
    const char *sizes[][2] = {{"240", "160"}, {"320", "240"}, {"480", "272"}, {"640", "480"},
                              {"720", "480"}, {"852", "480"}, {"1280", "720"}, {"1920", "1080"}};
    for (int row = 1; row <= 8; ++row) {
        w->imageResolution->setCurrentIndex(row);
        EXPECT_EQ(w->imagesWidth->text(), QLatin1String(sizes[row - 1][0])) << row;
        EXPECT_EQ(w->imagesHeight->text(), QLatin1String(sizes[row - 1][1])) << row;
        EXPECT_TRUE(w->imagesWidth->isEnabled() && w->imagesHeight->isEnabled()) << row;
    }
    w->imageResolution->setCurrentIndex(0);
    EXPECT_TRUE(w->imagesWidth->text().isEmpty() && w->imagesHeight->text().isEmpty());
    EXPECT_FALSE(w->imagesWidth->isEnabled() || w->imagesHeight->isEnabled());
}

TEST_F(MTIWindow, FrameValueIsCorrectedWhenTheFieldLosesFocus)
{
    WindowMTI *w = shown();
    const char *cases[][2] = {{"", "1"},  {"0", "1"},     {"0.5", "1"}, {"abc", "1"}, {"-3", "1"},
                              {"1", "1"}, {"2.5", "2.5"}, {"10", "10"}, {"3x", "3x"}};
    for (const auto &c : cases) {
        type(w->imagesFramesSecs, QLatin1String(c[0]));
        EXPECT_EQ(w->imagesFramesSecs->text(), QLatin1String(c[0]));
        QTest::keyClick(w->imagesFramesSecs, Qt::Key_Tab);
        EXPECT_FALSE(w->imagesFramesSecs->hasFocus());
        EXPECT_EQ(w->imagesFramesSecs->text(), QLatin1String(c[1])) << c[0];
        EXPECT_EQ(WindowMTI::normalisedFrames(QLatin1String(c[0])), QLatin1String(c[1])) << c[0];
    }
}

TEST_F(MTIWindow, StartRulesBeforeAnyJob)
{
    WindowMTI *w = shown();
    w->imageStartButton->click();  // empty batch: nothing at all
    EXPECT_TRUE(messages.isEmpty());

    auto item = TestItems::append(TestItems::listItem(dir.filePath(QStringLiteral("a.mp4"))), false);
    Properties::selectedBatch = -1;
    w->imagesFramesSecs->setText(QStringLiteral("0"));
    w->imageStartButton->click();  // no selected item: nothing
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(w->imagesFramesSecs->text(), QStringLiteral("0"));

    Properties::selectedBatch = 0;
    item->status = 2;  // encoding: a press asks the job to stop and starts nothing
    w->imageStartButton->click();
    EXPECT_EQ(item->status.load(), 3);
    EXPECT_FALSE(w->imageStartButton->isEnabled());
    EXPECT_TRUE(MTIEncodeFunctions::choices.imagesFramesSecs.isEmpty());
    w->showEnded(true);
    item->status = 0;

    // Sizes on a size row are whole numbers from 16 to 16384; nothing starts otherwise.
    w->imageResolution->setCurrentIndex(2);
    const std::pair<const char *, bool> sizes[] = {{"16", true},     {"16384", true}, {"15", false}, {"16385", false},
                                                   {"1000.5", false}, {"abc", false},  {"", false},   {" 200", false}};
    for (const auto &[text, accepted] : sizes) {
        EXPECT_EQ(WindowMTI::sizeAccepted(QLatin1String(text)), accepted) << text;
        messages.clear();
        w->imagesWidth->setText(QLatin1String(text));
        w->imageStartButton->click();
        // Refused by the window, or by the job (no ffmpeg here) once the size passed.
        ASSERT_EQ(messages.size(), 1) << text;
        EXPECT_EQ(messages.at(0).contains(QStringLiteral("16 to 16384")), !accepted) << text;
        EXPECT_TRUE(w->imageStartButton->isEnabled());
    }
    // The frame value was corrected by the press, without the field losing focus.
    EXPECT_EQ(w->imagesFramesSecs->text(), QStringLiteral("1"));
    EXPECT_EQ(MTIEncodeFunctions::choices.imagesFramesSecs, QStringLiteral("1"));
    EXPECT_EQ(MTIEncodeFunctions::choices.imagesWidth, QStringLiteral("16384"));
    EXPECT_EQ(MTIEncodeFunctions::choices.imageResolution, 2);
}

TEST_F(MTIWindow, HeadingIsCentredByTruncation)
{
    const int cases[][3] = {{384, 300, 42}, {384, 301, 41}, {100, 300, -100}, {101, 300, -99}, {0, 0, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(WindowMTI::headingLeft(c[0], c[1]), c[2]) << c[0] << ' ' << c[1];
    EXPECT_EQ(WindowMTI::headingLeft(384, 300.6), 41);
}

TEST_F(MTIWindow, ExtractThroughTheWindowMakesTheImagesThenHides)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    auto item = clip(QStringLiteral("Our Holiday.mov"), 2.0);
    WindowMTI *w = shown();
    w->imageFormat->setCurrentIndex(1);      // JPG
    w->imageResolution->setCurrentIndex(2);  // 320x240, then the width typed over
    type(w->imagesWidth, QStringLiteral("200"));
    w->imageFrames->setCurrentIndex(1);      // x Frames
    type(w->imagesFramesSecs, QStringLiteral("2"));
    QTest::keyClick(w->imagesFramesSecs, Qt::Key_Return);  // Return presses Extract
    EXPECT_FALSE(w->imageStartButton->isEnabled());  // until the job reports
    EXPECT_EQ(w->imageStartButton->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(w->imageStartButton1->isHidden());
    EXPECT_FALSE(w->MTIProgressBar->isHidden());
    ASSERT_TRUE(waitFor([&] { return !item->IsConverting.load(); }, 60000)) << messages.join(u'|').toStdString();
    ASSERT_TRUE(waitFor([&] { return w->isHidden(); }, 5000));

    const QStringList got = images(QStringLiteral("*.jpg"));
    ASSERT_EQ(got.size(), 2) << item->EncodeTerminalOutput.get().toStdString();
    for (const QString &name : got)
        EXPECT_EQ(QImage(dir.filePath(QStringLiteral("out/") + name)).size(), QSize(200, 240)) << name.toStdString();
    EXPECT_TRUE(failures.isEmpty() && messages.isEmpty());
    EXPECT_EQ(w->imageStartButton->text(), QStringLiteral("Extract"));
    EXPECT_TRUE(w->imageStartButton->isEnabled());
    EXPECT_FALSE(w->imageStartButton1->isHidden());
    EXPECT_TRUE(w->MTIProgressBar->isHidden());

    // The hidden window keeps the choices; Escape presses Close, which ends the instance.
    QPointer<WindowMTI> kept = shown();
    EXPECT_EQ(kept.data(), w);
    EXPECT_EQ(w->imagesWidth->text(), QStringLiteral("200"));
    EXPECT_EQ(w->imageFrames->currentIndex(), 1);
    QTest::keyClick(w, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return kept.isNull(); }, 2000));
    WindowMTI *fresh = shown();
    EXPECT_EQ(fresh->imageFormat->currentIndex(), 0);
    EXPECT_TRUE(fresh->imagesWidth->text().isEmpty());
}

TEST_F(MTIWindow, CancelOnceTheJobRunsStopsItAndHides)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    auto item = clip(QStringLiteral("long.mp4"), 20.0);
    WindowMTI *w = shown();
    w->imageResolution->setCurrentIndex(8);  // every frame at 1920x1080: seconds of work
    w->imageStartButton->click();
    ASSERT_TRUE(waitFor([&] { return w->imageStartButton->isEnabled(); }, 10000));
    EXPECT_EQ(item->status.load(), 2);
    EXPECT_GT(w->MTIProgressBar->maximum(), 0);
    w->imageStartButton->click();
    ASSERT_TRUE(waitFor([&] { return w->isHidden(); }, 20000));
    EXPECT_LT(images(QStringLiteral("*.png")).size(), 500);
    EXPECT_EQ(w->MTIProgressBar->value(), 0);
    EXPECT_TRUE(failures.isEmpty());
}
