#include "test_builder_fixture.h"

using namespace EncodeFunctions;

class GeneralOptions : public BatchFixture
{
protected:
    std::shared_ptr<batchObject> item;
    GeneralRef general;
    void SetUp() override
    {
        BatchFixture::SetUp();
        item = addItem(QStringLiteral("clip.mov"));
        general = item->EncodeGeneralObject.at(0);
        general->EncodeOption_ProbeSize = QStringLiteral("Auto");
        item->VideoCodec = QStringLiteral("h264 (High)");
    }
};

TEST_F(GeneralOptions, NothingSetGivesNothing)
{
    preOptionSection = QStringLiteral(" -before");
    EXPECT_EQ(compileGeneralOptions(0), QString());
    EXPECT_EQ(preOptionSection, QStringLiteral(" -before"));
    EXPECT_FALSE(isOverlayHardburningSubtitles);
    general->EncodeOption_ProbeSize = QStringLiteral("auto");
    general->EncodeOption_H264Bitstream = true;
    item->VideoCodec = QStringLiteral("hevc (Main)");
    EXPECT_EQ(compileGeneralOptions(0), QString());
    general->EncodeOption_ProbeSize.clear();
    item->VideoCodec = QStringLiteral("mpeg2video");
    EXPECT_EQ(compileGeneralOptions(0), QString());
    EXPECT_EQ(preOptionSection, QStringLiteral(" -before"));
}

TEST_F(GeneralOptions, MuxerFlags)
{
    general->EncodeOption_WriteSeparateMoov = true;
    EXPECT_EQ(compileGeneralOptions(0), QStringLiteral(" -movflags separate_moof"));
    general->EncodeOption_WriteMoovAtom = true;
    general->EncodeOption_WriteSeparateMoov = false;
    general->EncodeOption_AddRTP = true;
    EXPECT_EQ(compileGeneralOptions(0), QStringLiteral(" -movflags faststart+rtphint"));
    general->EncodeOption_WriteSeparateMoov = true;
    general->EncodeOption_DisableChpl = true;
    EXPECT_EQ(compileGeneralOptions(0), QStringLiteral(" -movflags faststart+separate_moof+disable_chpl+rtphint"));
}

TEST_F(GeneralOptions, AllSwitchesInStepOrder)
{
    general->EncodeOption_H264Bitstream = true;
    general->EncodeOption_WriteMoovAtom = true;
    general->EncodeOption_ForceKeyFramesChapter = true;
    general->EncodeOption_AllwayAllStream = true;
    general->EncodeOption_CopyAllDataStreams = true;
    general->EncodeOption_FinishShortestStream = true;
    EXPECT_EQ(compileGeneralOptions(0),
              QStringLiteral(" -bsf:v h264_mp4toannexb -movflags faststart -force_key_frames chapters-0.1"
                             " -map 0 -c:s copy -c:d copy -shortest"));
    EXPECT_TRUE(isOverlayHardburningSubtitles);
    EXPECT_EQ(preOptionSection, QString());
}

TEST_F(GeneralOptions, AnnexBFilterOnlyForH264Output)
{
    general->EncodeOption_H264Bitstream = true;
    auto video = std::make_shared<VideoObject>();
    item->EncodeVideoStreamsObjects << video;
    for (const char *codec : {"H264", "PassThru", "MPEG2VIDEO", "MPEG1VIDEO"}) {
        video->codec = QString::fromLatin1(codec);
        EXPECT_EQ(compileGeneralOptions(0).contains("h264_mp4toannexb"), codec[0] != 'M') << codec;
    }
}

TEST_F(GeneralOptions, PreInputOptions)
{
    general->EncodeOption_MetadataRotate = true;
    general->EncodeOption_ProbeSize = QStringLiteral("100");
    EXPECT_EQ(compileGeneralOptions(0), QString());
    EXPECT_EQ(preOptionSection, QStringLiteral(" -noautorotate -probesize 100M -analyzeduration 100M"));

    clearScratchState();
    general->EncodeOption_MetadataRotate = false;
    general->EncodeOption_ProbeSize = QStringLiteral("5 -i /etc/passwd");
    compileGeneralOptions(0);
    EXPECT_EQ(preOptionSection,
              QStringLiteral(" -probesize 5\\ -i\\ /etc/passwdM -analyzeduration 5\\ -i\\ /etc/passwdM"));
}
