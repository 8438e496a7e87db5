#include "TestItems.h"
#include "Printers.h"
#include "TestMedia.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Tools.h"
#include "services/MediaInfoReport.h"
#include "tools/WindowMediaInfo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QList<WindowMediaInfo *> reportWindows()
{
    QList<WindowMediaInfo *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *report = qobject_cast<WindowMediaInfo *>(w))
            windows.append(report);
    return windows;
}

// Runs a report and returns the window it made.
WindowMediaInfo *report(const QString &path, bool full)
{
    const QList<WindowMediaInfo *> before = reportWindows();
    EXPECT_TRUE(Functions::ReadMediaFile(path, full));
    WindowMediaInfo *made = nullptr;
    for (WindowMediaInfo *w : reportWindows())
        if (!before.contains(w))
            made = w;
    return made;
}

void selectSource(const QString &path)
{
    Properties::batchList = {TestItems::item(path)};
    Properties::selectedBatch = 0;
}

} // namespace

TEST(MediaInfoReport, LinesAreSqueezedAtTheFirstBlankColon)
{
    const struct { const char *line; const char *shown; } cases[] = {
        {"Format                                   : MPEG-4", "Format : MPEG-4"},
        {"Encoded date                             : 2024-01-02 : more", "Encoded date : 2024-01-02 : more"},
        {"General", "General "},
        {"  Video  ", "Video "},
        {"", " "},
        {"Key:value", "Key:value "},       // no blank before the colon: not split
        {" : only value", ": only value "}, // empty key takes the value
    };
    for (const auto &c : cases)
        EXPECT_EQ(MediaInfoReport::displayLine(QString::fromLatin1(c.line)), c.shown) << c.line;
}

TEST(MediaInfoReport, TextKeepsEveryLineInPlace)
{
    EXPECT_EQ(MediaInfoReport::displayText("General\nFormat    : AVC\n\nVideo\nWidth  : 320"),
              "General \nFormat : AVC\n \nVideo \nWidth : 320\n"); // last line without a line end
    EXPECT_EQ(MediaInfoReport::displayText("A  : 1\r\n"), "A : 1\n");
    EXPECT_EQ(MediaInfoReport::displayText(""), "");
}

TEST(MediaInfoReport, ArgumentsNeverReadAsOptions)
{
    EXPECT_EQ(MediaInfoReport::arguments("/m/a.mp4", false), QStringList{"/m/a.mp4"});
    EXPECT_EQ(MediaInfoReport::arguments("/m/a.mp4", true), (QStringList{"-f", "/m/a.mp4"}));
    EXPECT_EQ(MediaInfoReport::arguments("-x.mp4", false), QStringList{"./-x.mp4"});
}

TEST(MediaInfoReport, RealReportOfAnAwkwardlyNamedFile)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    if (findTool("mediainfo").isEmpty())
        GTEST_SKIP() << "mediainfo missing";
    QTemporaryDir dir;
    const QString marker = dir.filePath("ran");
    const QString path = dir.filePath(QStringLiteral("clip 'q' \"d\" $(touch ran) `x` \\b.mp4"));
    ASSERT_TRUE(TestMedia::makeClip(path, 1.0));
    selectSource(path);

    WindowMediaInfo *window = report(path, false);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), path);
    const QString text = window->MediaTextArea->toPlainText();
    EXPECT_TRUE(text.startsWith("General \n")) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains("\nFormat : MPEG-4\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nWidth : 320 pixels\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nVideo \n"));
    EXPECT_TRUE(text.contains("\nAudio \n"));
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("ran")));

    // A second, full report opens a window of its own with more fields.
    WindowMediaInfo *full = report(path, true);
    ASSERT_NE(full, nullptr);
    EXPECT_NE(full, window);
    EXPECT_GT(full->MediaTextArea->toPlainText().size(), text.size());

    window->close(); // only hidden: the report stays with its window
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(reportWindows().contains(window));
    Properties::batchList.clear();
    Properties::selectedBatch = -1;
}

TEST(MediaInfoReport, MissingFileStillOpensTheWindow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("gone.mp4");
    selectSource(path);
    WindowMediaInfo *window = report(path, false);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), path);
    Properties::batchList.clear();
    Properties::selectedBatch = -1;
}
