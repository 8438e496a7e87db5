#include "TestItems.h"
#include "engine/JobStarters.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "tools/WindowFFMPGLineEdit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Editor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        item = TestItems::append(TestItems::item(), true);
        item->encode_FFmpegCommandLine.set(built);
        ASSERT_TRUE(editor.load(0));
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        editor.FFmpegCommandLineText->setFocus();
        Properties::abortFFmpegEdit = false;
    }
    void TearDown() override
    {
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::abortFFmpegEdit = false;
        JobStarters::hooks().enableToolbarItems = nullptr;
    }

    const QString built = QStringLiteral("-i /in.mov ***detectedcropsize*** -c:v libx264 /out.mp4");
    std::shared_ptr<batchObject> item;
    WindowFFMPGLineEdit editor;
};

} // namespace

TEST_F(Editor, RevertAppearsAtTheFirstKeyAndRestoresTheBuiltText)
{
    EXPECT_EQ(editor.FFmpegCommandLineText->toPlainText(), built);
    EXPECT_TRUE(editor.PushButton4->isHidden());
    QTest::keyClick(editor.FFmpegCommandLineText, Qt::Key_Left);
    EXPECT_FALSE(editor.PushButton4->isHidden());
    QTest::keyClicks(editor.FFmpegCommandLineText, QStringLiteral(" -an"));
    EXPECT_NE(editor.FFmpegCommandLineText->toPlainText(), built);
    QTest::mouseClick(editor.PushButton4, Qt::LeftButton);
    EXPECT_EQ(editor.FFmpegCommandLineText->toPlainText(), built);
}

TEST_F(Editor, RunStoresOnlyWhatCanRun)
{
    struct Case
    {
        const char *text;
        bool runs;
    };
    const Case cases[] = {{"-i /in.mov\n-c copy /out.mp4", false},
                          {"-i /in.mov ; rm -rf ~", false},
                          {"-i '/in.mov", false},
                          {"-i /in\\ clip.mov -c copy /out.mp4", true}};
    for (const Case &c : cases) {
        editor.show();
        editor.FFmpegCommandLineText->setPlainText(QString::fromUtf8(c.text));
        editor.refusal->clear();
        QTest::mouseClick(editor.PushButton5, Qt::LeftButton);
        EXPECT_EQ(editor.isVisible(), !c.runs) << c.text;
        EXPECT_EQ(editor.refusal->text().isEmpty(), c.runs) << c.text;
        EXPECT_EQ(item->encode_FFmpegCommandLine.get(), c.runs ? QString::fromUtf8(c.text) : built) << c.text;
    }
    EXPECT_FALSE(Properties::abortFFmpegEdit);
}

TEST_F(Editor, CancelAbandonsAndEnablesTheToolbar)
{
    int enabled = 0;
    JobStarters::hooks().enableToolbarItems = [&] { ++enabled; };
    QTest::keyClicks(editor.FFmpegCommandLineText, QStringLiteral("x"));
    QTest::mouseClick(editor.PushButton1, Qt::LeftButton);
    EXPECT_TRUE(Properties::abortFFmpegEdit);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(item->encode_FFmpegCommandLine.get(), built);
    EXPECT_FALSE(editor.isVisible());
}
