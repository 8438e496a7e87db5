#include "TestMedia.h"
#include "TestWait.h"
#include "tools/NoFFmpegWindow.h"
#include "tools/WindowMediaInfo.h"
#include "tools/WindowProtection.h"
#include "update/ZivozAviv.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Stands in for the browser: records the addresses the desktop would open.
class Browser : public QObject
{
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void open(const QUrl &url) { opened << url.toString(); }
};

} // namespace

TEST(NoFFmpegWindow, OneWindowWhoseLinksOpenTheirPages)
{
    Browser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    NoFFmpegWindow::showWindow();
    NoFFmpegWindow *w = NoFFmpegWindow::instance();
    NoFFmpegWindow::showWindow();
    EXPECT_EQ(NoFFmpegWindow::instance(), w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->Label8->text(), ZivozAviv::ffmpegExpertsSite());
    QTest::mouseClick(w->Label8, Qt::LeftButton);
    QTest::mouseClick(w->Label6, Qt::LeftButton);
    QTest::mouseClick(w->PushButton2, Qt::LeftButton);
    EXPECT_EQ(browser.opened, (QStringList{ZivozAviv::ffmpegExpertsPage(), ZivozAviv::ffmpegDownloadPage(), ZivozAviv::helpPage()}));
    EXPECT_TRUE(browser.opened.first().endsWith(QStringLiteral("/ffmpeg/ffmpegexperts.html")));
    // Only https pages are handed on.
    EXPECT_FALSE(NoFFmpegWindow::openPage(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(NoFFmpegWindow::openPage(QStringLiteral("http://example.org")));
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    EXPECT_TRUE(waitFor([] { return !NoFFmpegWindow::exists(); }, 2000));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

TEST(FFmpegInfoSheet, ShowsTheVersionTextAndClosesOnCtrlW)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    QString version;
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(), {QStringLiteral("-version")}, &version), 0);
    QWidget parent;
    parent.show();
    FFmpegInfoSheet::present(version, &parent);
    FFmpegInfoSheet *sheet = FFmpegInfoSheet::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    EXPECT_TRUE(sheet->FFmpegInfoScreen->toPlainText().startsWith(QStringLiteral("ffmpeg version")));
    EXPECT_TRUE(sheet->FFmpegInfoScreen->isReadOnly());
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    QTest::keyClick(sheet, Qt::Key_W);
    EXPECT_TRUE(FFmpegInfoSheet::exists());
    QTest::keyClick(sheet, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([] { return !FFmpegInfoSheet::exists(); }, 2000));

    FFmpegInfoSheet::present(QStringLiteral("No FFmpeg binary found."), &parent);
    EXPECT_EQ(FFmpegInfoSheet::instance()->FFmpegInfoScreen->toPlainText(), QStringLiteral("No FFmpeg binary found."));
    FFmpegInfoSheet::instance()->PushButton1->click();
    EXPECT_TRUE(waitFor([] { return !FFmpegInfoSheet::exists(); }, 2000));
}

TEST(WindowProtection, ReturnClosesOnlyItsOwnWindow)
{
    QPointer<WindowProtection> first = WindowProtection::showOutput(QStringLiteral("first"));
    QPointer<WindowProtection> second = WindowProtection::showOutput(QStringLiteral("Conversion failed!"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
    second->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(second));
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_FALSE(second.isNull());
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_TRUE(waitFor([&] { return second.isNull(); }, 2000));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->ffmpegErrorTxt->toPlainText(), QStringLiteral("first"));
    first->close();
}

TEST(WindowMediaInfo, StaggeredHiddenOnCloseAndNoQuitHold)
{
    WindowMediaInfo a;
    WindowMediaInfo b;
    EXPECT_NE(a.pos(), b.pos());
    EXPECT_EQ(WindowMediaInfo::staggered(QPoint(10, 10), 1), QPoint(32, 32));
    EXPECT_FALSE(a.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_FALSE(a.acceptDrops());
    a.show();
    a.close();
    EXPECT_FALSE(a.isVisible());
}

#include "test_aux_windows.moc"
