#include "model/Properties.h"
#include "model/batchObject.h"
#include "settings/WindowEditMetadata.h"
#include "TestItems.h"
#include "TestMedia.h"
#include "TestWait.h"
#include "tools/NoFFmpegWindow.h"
#include "tools/PreviewHooks.h"
#include "tools/TerminalWindow.h"
#include "tools/TimeSlidePreview.h"
#include "tools/WindowFFMPGLineEdit.h"
#include "tools/WindowMediaInfo.h"
#include "tools/WindowMTI.h"
#include "tools/WindowPreview.h"
#include "tools/WindowProtection.h"
#include "tools/WindowTrimming.h"

#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// Pictures of every tool window, for a person to look at; written only when
// MORVANE_SCREENSHOT_DIR names a folder.
TEST(ToolWindowPictures, EveryWindow)
{
    const QString folder = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "MORVANE_SCREENSHOT_DIR is not set";
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    QDir().mkpath(folder);
    const auto save = [&](QWidget *w, const char *name) {
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << name;
        waitFor([] { return false; }, 300);
        EXPECT_TRUE(w->grab().save(QDir(folder).filePath(QLatin1String(name)))) << name;
    };

    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("holiday.mp4"));
    ASSERT_TRUE(TestMedia::makeClip(clip, 8.0, true, false));
    Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
    auto item = TestItems::append(TestItems::listItem(clip), true);
    item->PlayTime = QStringLiteral("00:00:08.00");
    QString version;
    TestMedia::run(TestMedia::ffmpeg(), {"-version"}, &version);

    WindowTrimming *trimming = WindowTrimming::instance();
    trimming->showRange(QStringLiteral("00:00:01"), QStringLiteral("00:00:06"));
    waitFor([&] { return trimming->runningThumbnails() == 0; }, 20000);
    save(trimming, "trimming.png");

    PreviewHooks::PreviewUpdate = [] { WindowPreview::instance()->PreviewUpdate(); };
    PreviewHooks::scrubMode = [] { return false; };
    WindowPreview *preview = WindowPreview::instance();
    preview->open(0, item->PlayTime);
    waitFor([&] { return preview->runningThumbnails() == 0; }, 20000);
    save(preview, "preview.png");
    QWidget host;
    host.setStyleSheet(QStringLiteral("background: #2b2b2b;"));
    host.resize(476, 160);
    auto *control = new TimeSlidePreview(&host);
    control->move(20, 10);
    control->Initialise(QStringLiteral("00:10:00.00"));
    save(&host, "preview-control.png");
    PreviewHooks::PreviewUpdate = nullptr;
    PreviewHooks::scrubMode = nullptr;

    TerminalWindow terminal;
    terminal.setWindowTitle(QStringLiteral("holiday.mp4"));
    terminal.setText(version);
    save(&terminal, "terminal.png");

    WindowFFMPGLineEdit editor;
    editor.FFmpegCommandLineText->setPlainText(QStringLiteral("-i holiday.mp4 -c:v libx264 -crf 23 out.mp4"));
    save(&editor, "command-line-editor.png");

    WindowProtection *error = WindowProtection::showOutput(QStringLiteral("holiday.mp4: No such file or directory"));
    save(error, "ffmpeg-error.png");

    WindowMTI *mti = WindowMTI::instance();
    mti->imageResolution->setCurrentIndex(7);
    save(mti, "export-to-images.png");
    mti->showRunning();
    mti->showProgress(8, 3);
    save(mti, "export-to-images-running.png");

    WindowMediaInfo info;
    info.setWindowTitle(clip);
    info.MediaTextArea->setPlainText(QStringLiteral("General\nComplete name : holiday.mp4\nFormat : MPEG-4\n"));
    save(&info, "media-info.png");

    FFmpegInfoSheet::present(version, nullptr);
    save(FFmpegInfoSheet::instance(), "ffmpeg-info.png");

    NoFFmpegWindow::showWindow();
    save(NoFFmpegWindow::instance(), "no-ffmpeg.png");

    WindowEditMetadata *chapters = WindowEditMetadata::instance();
    chapters->TextArea1()->setPlainText(
        QStringLiteral(";FFMETADATA1\r\n[CHAPTER]\r\nTIMEBASE=1/1000\r\nSTART=0\r\nEND=4000\r\ntitle=One\r\n"));
    save(chapters, "chapter-editor.png");

    for (QWidget *w : QList<QWidget *>{trimming, preview, error, mti, FFmpegInfoSheet::instance(),
                                       NoFFmpegWindow::instance(), chapters})
        delete w;
    Properties::batchList.clear();
    Properties::selectedBatch = -1;
    Properties::FFmpegPath.set(FileRef());
}
