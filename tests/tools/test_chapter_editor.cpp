#include "TestItems.h"
#include "TestMedia.h"
#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "tools/WindowEditMetadata.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ChapterEditor : public ::testing::Test
{
protected:
    void SetUp() override { EncodeFunctions::alertHook = [this](const QString &text) { alerts << text; }; }
    void TearDown() override
    {
        if (WindowEditMetadata::exists())
            delete WindowEditMetadata::instance();
        EncodeFunctions::alertHook = nullptr;
        Properties::FFmpegPath.set(FileRef());
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
    }
    QStringList alerts;
    QTemporaryDir dir;
};

} // namespace

TEST_F(ChapterEditor, ResetFromSourceExtractsAgainAndSaveWritesOneLineEnd)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    const QString clip = dir.filePath(QStringLiteral("plain.mkv"));
    ASSERT_TRUE(TestMedia::makeClip(clip, 2.0));
    const QString meta = dir.filePath(QStringLiteral("meta.txt"));
    {
        QFile f(meta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1000\ntitle=Opening\n"
                "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1000\nEND=2000\ntitle=Closing\n");
    }
    const QString chaptered = dir.filePath(QStringLiteral("chaptered clip.mkv"));
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(), {"-v", "error", "-i", clip, "-i", meta, "-map", "0", "-map_chapters", "1",
                                                   "-c", "copy", "-y", chaptered}), 0);
    Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
    auto item = TestItems::append(TestItems::item(chaptered), true);
    WindowEditMetadata *w = WindowEditMetadata::openFor(item);
    ASSERT_TRUE(w->chapterFile());
    for (int run = 0; run < 2; ++run) {  // the second run meets the file the first one made
        ASSERT_TRUE(w->resetFromSource()) << run;
        EXPECT_TRUE(w->TextArea1->toPlainText().contains(QStringLiteral("title=Closing"))) << run;
    }
    EXPECT_TRUE(alerts.isEmpty());

    // Another selection later changes nothing: the editor keeps its item's file.
    TestItems::append(TestItems::item(clip), true);
    w->TextArea1->setPlainText(QStringLiteral(";FFMETADATA1\r\n"));
    ASSERT_TRUE(w->save());
    QFile saved(w->chapterFile()->nativePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray(";FFMETADATA1\n\n"));
}

TEST_F(ChapterEditor, FailuresAreReported)
{
    auto item = TestItems::append(TestItems::item(dir.filePath(QStringLiteral("missing.mkv"))), true);
    Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
    WindowEditMetadata *w = WindowEditMetadata::openFor(item);
    EXPECT_FALSE(w->resetFromSource());
    EXPECT_TRUE(w->TextArea1->toPlainText().isEmpty());
    ASSERT_EQ(alerts.size(), 1);
    WindowEditMetadata *unbound = WindowEditMetadata::openFor(nullptr);
    EXPECT_FALSE(unbound->save());
    EXPECT_EQ(alerts.size(), 2);
}
