#include "test_item_fixture.h"

#include "model/ItemCopies.h"

#include <QTimer>

TEST(BatchItem, NewItemStartsEmptyIdleAndWithoutTimers)
{
    batchObject item;
    EXPECT_TRUE(item.EncodeAudioStreamsObjects.isEmpty());
    EXPECT_TRUE(item.EncodeFilterObjects.isEmpty());
    EXPECT_TRUE(item.EncodeSubtitleObjects.isEmpty());
    EXPECT_TRUE(item.EncodeMetadataObjects.isEmpty());
    EXPECT_TRUE(item.EncodeVideoStreamsObjects.isEmpty());
    EXPECT_TRUE(item.EncodeGeneralObject.isEmpty());
    EXPECT_TRUE(item.EncodeAdvancedObject.isEmpty());
    EXPECT_TRUE(item.EncodeChaptersObjects.isEmpty());

    EXPECT_EQ(item.status, 0);
    EXPECT_FALSE(item.IsConverting);
    EXPECT_FALSE(item.IsConverted);
    EXPECT_FALSE(item.EncodeTrimming);
    EXPECT_EQ(item.Encoding_Progress, 0.0);
    EXPECT_EQ(item.qValue, 0);
    EXPECT_EQ(item.AnimationProgressPos, 0);
    EXPECT_EQ(item.EncodePresetSubCheckedNumber2, 0);
    EXPECT_TRUE(item.StatusText.isEmpty());
    EXPECT_TRUE(item.EncodeTerminalOutput.isEmpty());
    EXPECT_TRUE(item.encode_FFmpegCommandLine.isEmpty());
    EXPECT_TRUE(item.EncodePresetName.isEmpty());
    EXPECT_FALSE(item.sourcePath);
    EXPECT_FALSE(item.outputFile);
    EXPECT_TRUE(item.screenshot.isNull());
    EXPECT_FALSE(item.Engine);
    EXPECT_FALSE(item.MTIEngine);
    EXPECT_TRUE(item.newTerminalWindows.isNull());
    EXPECT_FALSE(item.mTimerAnim);
    EXPECT_FALSE(item.mTimerAnim1);
    EXPECT_FALSE(item.mTimerProgressAnim);
    EXPECT_FALSE(item.mTimerProgressAnim1);
}

TEST(BatchItem, AnimInitialiseMakesTwoStoppedTwoMillisecondTimers)
{
    batchObject item;
    item.AnimInitialise();
    for (QTimer *t : {item.mTimerProgressAnim.get(), item.mTimerProgressAnim1.get()}) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->interval(), 2);
        EXPECT_FALSE(t->isActive());
        EXPECT_FALSE(t->isSingleShot());
    }
    EXPECT_NE(item.mTimerProgressAnim.get(), item.mTimerProgressAnim1.get());
}

TEST(BatchItem, SharedTextAppendsAndClearsAcrossThreads)
{
    batchObject item;
    std::thread worker([&] {
        for (int i = 0; i < 1000; ++i)
            item.EncodeTerminalOutput.append(QStringLiteral("x"));
    });
    for (int i = 0; i < 1000; ++i)
        item.EncodeTerminalOutput.append(QStringLiteral("y"));
    worker.join();
    EXPECT_EQ(item.EncodeTerminalOutput.get().size(), 2000);
    item.EncodeTerminalOutput.clear();
    EXPECT_TRUE(item.EncodeTerminalOutput.isEmpty());
}

TEST(BatchItem, SettingsFieldTableHoldsTheTwentyOneFieldsInCopyOrder)
{
    QStringList names;
    for (const auto &f : Functions::settingsFields())
        names << QString::fromLatin1(f.name);
    const QStringList expected{
        "EncodeFileExtension", "EncodeContainer", "EncodePreset", "EncodePresetName",
        "EncodePresetLoadMethode", "EncodePresetMenuCheckedNumber", "EncodePresetSubCheckedNumber1",
        "EncodePresetSubCheckedNumber2", "EncodePresetSubCheckedNumber3", "EncodeAudioSyncType",
        "EncodeAudioNormalisation", "EncodeAudioNormalisationTreshold", "EncodeAudioSplitChannels",
        "EncodeNeedsFONTCONFIGPATH", "checkCropDetectSize", "EncodeTrimming", "EncodeTrimmingStart",
        "EncodeTrimmingStop", "EncodeTrimmingLength", "EncodeTrimmingStartFrame", "EncodeTrimmingStopFrame"};
    EXPECT_EQ(names, expected);
}
