#include "platform/ShellPath.h"
#include "platform/SpecialFolders.h"
#include "test_builder_fixture.h"

using namespace EncodeFunctions;

class Merge : public BatchFixture
{
protected:
    std::shared_ptr<batchObject> addSource(const QString &name, const QString &video, const QString &audio)
    {
        auto item = addItem(name);
        item->VideoStreams = video;
        item->AudioStreams = audio;
        return item;
    }
    void chooseFirstAudio(const std::shared_ptr<batchObject> &item)
    {
        item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    }
    QString build(const QString &mode)
    {
        QString why;
        EXPECT_TRUE(createCommandLine(0, mode, &why)) << why.toStdString();
        return Properties::batchList.at(0)->encode_FFmpegCommandLine;
    }
    static QString graphTail(qsizetype items, bool audio)
    {
        return QStringLiteral(" concat=n=%1:v=1:a=%2:unsafe=1 ").arg(items).arg(audio ? 1 : 0)
            + (audio ? QStringLiteral("[v] [a]' -map '[v]' -map '[a]'") : QStringLiteral("[v]' -map '[v]'"));
    }
};

const QString kVideo = QStringLiteral("Stream #0:0(und): Video: h264");
const QString kAudio = QStringLiteral("Stream #0:1(eng): Audio: aac");

TEST_F(Merge, ComplexFilterGraphOverAllItems)
{
    auto first = addSource(QStringLiteral("a.mov"), kVideo, kAudio);
    chooseFirstAudio(first);
    addSource(QStringLiteral("b.mov"), QStringLiteral("Stream #0:2[0x1e0]: Video: mpeg2video"),
              QStringLiteral("Stream #0:3[0x80]: Audio: ac3"));
    addSource(QStringLiteral("c.mov"), kVideo, kAudio);
    const QString line = build(QStringLiteral("ComplexFilterMerge"));
    const QString inputs = QStringLiteral(" -i ") + first->sourcePath->shellPath();
    EXPECT_TRUE(line.contains(QStringLiteral(" -i ") + Properties::batchList.at(1)->sourcePath->shellPath() + QStringLiteral(" -i ")
                              + Properties::batchList.at(2)->sourcePath->shellPath()));
    EXPECT_TRUE(line.contains(QStringLiteral(" -filter_complex '[0:0] [0:1] [1:2] [1:3] [2:0] [2:1] ") + graphTail(3, true)
                              + QStringLiteral(" -sn")))
        << line.toStdString();
    EXPECT_FALSE(line.contains(QLatin1String("-map 0:1"))); // the stream mapping is left out
    EXPECT_TRUE(line.startsWith(inputs));
}

TEST_F(Merge, ComplexFilterAudioForms)
{
    // One item.
    auto first = addSource(QStringLiteral("a.mov"), kVideo, kAudio);
    chooseFirstAudio(first);
    EXPECT_TRUE(build(QStringLiteral("ComplexFilterMerge")).contains(QStringLiteral("'[0:0] [0:1] ") + graphTail(1, true)));

    // The last item has no audio line: a=0 tail, earlier labels stay.
    addSource(QStringLiteral("b.mov"), kVideo, QString());
    EXPECT_TRUE(build(QStringLiteral("ComplexFilterMerge")).contains(QStringLiteral("'[0:0] [0:1] [1:0] ") + graphTail(2, false)));

    // Item 0 without output audio: one label per item whatever the others hold.
    first->EncodeAudioStreamsObjects.clear();
    Properties::batchList.at(1)->AudioStreams = kAudio;
    EXPECT_TRUE(build(QStringLiteral("ComplexFilterMerge")).contains(QStringLiteral("'[0:0] [1:0] ") + graphTail(2, false)));
}

TEST_F(Merge, ComplexFilterGenptsForDvdSourcesToMp4)
{
    auto first = addSource(QStringLiteral("VTS_01_1.VOB"), kVideo, kAudio);
    first->EncodeGeneralObject.at(0)->EncodeOption_Customdecodeoptions = QStringLiteral("-threads 2");
    EXPECT_TRUE(build(QStringLiteral("ComplexFilterMerge")).startsWith(QStringLiteral(" -fflags +genpts -i ")));
    first->EncodeContainer = QStringLiteral("MKV");
    EXPECT_TRUE(build(QStringLiteral("ComplexFilterMerge")).startsWith(QStringLiteral(" -threads 2 -i ")));
}

TEST_F(Merge, ConcatListIsTheOnlyInput)
{
    auto item = addSource(QStringLiteral("a.mov"), kVideo, kAudio);
    item->AudioCodec = QStringLiteral("aac (LC)");
    chooseFirstAudio(item);
    item->EncodeGeneralObject.at(0)->EncodeOption_CustomEncodeoptions = QStringLiteral("-dropped");
    item->EncodeGeneralObject.at(0)->EncodeOption_Customdecodeoptions = QStringLiteral("-kept");
    const struct { bool subtitles, all; const char *video; } cases[] = {
        {true, false, " -c copy -c:s copy  -bsf:a aac_adtstoasc"},
        {true, true, " -c copy -c:s copy -ignore_unknown -map 0  -bsf:a aac_adtstoasc"},
        {false, false, " -c copy -bsf:a aac_adtstoasc"},
        {false, true, " -c copy -ignore_unknown -map 0  -bsf:a aac_adtstoasc"},
    };
    for (const auto &c : cases) {
        mergeParameters = {c.subtitles, c.all};
        const QString line = build(QStringLiteral("ConcatMerge"));
        ASSERT_TRUE(concatListFile);
        EXPECT_EQ(concatListFile->name(), QStringLiteral("concatfile.txt"));
        EXPECT_TRUE(concatListFile->parent()->isDirectory());
        EXPECT_TRUE(concatListFile->nativePath().startsWith(SpecialFolders::privateTemporary() + u'/'));
        EXPECT_EQ(line, QStringLiteral(" -kept -auto_convert 1 -safe 0 -f concat -i ") + concatListFile->shellPath()
                            + QString::fromUtf8(c.video) + QStringLiteral(" -y ") + item->outputFile->shellPath());
    }
    item->AudioCodec = QStringLiteral("mp3");
    mergeParameters = {false, false};
    EXPECT_TRUE(build(QStringLiteral("ConcatMerge")).contains(QStringLiteral(" -c copy -y ")));
}

class ImagesToMovie : public Merge
{
protected:
    std::shared_ptr<batchObject> item;
    void SetUp() override
    {
        Merge::SetUp();
        item = addItem(QStringLiteral("img0001.png"));
        auto video = std::make_shared<VideoObject>();
        video->fps = QStringLiteral("25");
        item->EncodeVideoStreamsObjects << video;
        item->VideoFPS = QStringLiteral("29.97");
        imagesToMovieParameters.imageSequencePath = path(QStringLiteral("my images/img%04d.png"));
        imagesToMovieParameters.ImageSourceStart = QStringLiteral("1");
        imagesToMovieParameters.ImageSourceEnd = QStringLiteral("120");
    }
    QString input() const { return QStringLiteral(" -i ") + shellPath(path(QStringLiteral("my images/img%04d.png"))); }
};

TEST_F(ImagesToMovie, FrameDurationLoopAndLength)
{
    auto &p = imagesToMovieParameters;
    p.ImageSourceFrameDuration = QStringLiteral("2");
    p.ImageSourceLoop = true;
    p.ImageSourceLength = QStringLiteral("10");
    item->EncodeGeneralObject.at(0)->EncodeOption_XPassEncoding = 1; // not read in this mode
    const QString line = build(QStringLiteral("ITM"));
    EXPECT_TRUE(line.startsWith(QStringLiteral(" -framerate 1/2 -start_number 1 -start_number_range 119 -loop 1 ") + input()))
        << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral(" -vf fps=25 -pix_fmt yuv420p -flags +loop -t 10 -y ")
                              + item->outputFile->shellPath()));
    EXPECT_EQ(QString(item->encode_FFmpegCommandLinePass1), QString());

    p.ImageSourceLoop = false;
    EXPECT_FALSE(build(QStringLiteral("ITM")).contains(QLatin1String(" -t ")));
}

TEST_F(ImagesToMovie, RatesAndTransparency)
{
    auto &p = imagesToMovieParameters;
    p.ImageSourceFrameDuration = QStringLiteral("Disabled");
    p.ImageSourceFPS = QStringLiteral("30");
    p.ImageSourceTransparancy = true;
    item->EncodeGeneralObject.at(0)->EncodeOption_Customdecodeoptions = QStringLiteral("-dropped");
    QString line = build(QStringLiteral("ITM"));
    EXPECT_TRUE(line.startsWith(QStringLiteral(" -framerate 30 -start_number 1 ")));
    EXPECT_TRUE(line.contains(QStringLiteral(" -vf fps=30 -pix_fmt yuva420p -flags +loop -metadata:s:v:0 alpha_mode='1' -y ")));

    // An image lasts the chosen time whatever the item's rate.
    for (const char *rate : {"Original", "25", "30"}) {
        item->EncodeVideoStreamsObjects.at(0)->fps = QLatin1String(rate);
        for (const auto &[shown, written] : {std::pair{"2 seconds", " -framerate 1/2 "},
                                             std::pair{"0.5 seconds", " -framerate 1/0.5 "}}) {
            p.ImageSourceFrameDuration = QLatin1String(shown);
            EXPECT_TRUE(build(QStringLiteral("ITM")).startsWith(QLatin1String(written))) << rate << shown;
        }
    }

    // A typed rate cannot add a filter or a word.
    p.ImageSourceFPS = QStringLiteral("25,drawtext=x -y");
    line = build(QStringLiteral("ITM"));
    EXPECT_TRUE(line.contains(QStringLiteral(" -vf fps=25 -pix_fmt")));
}
