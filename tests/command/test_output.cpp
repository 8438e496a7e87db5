#include "command/OutputNaming.h"
#include "test_builder_fixture.h"

using namespace EncodeFunctions;

class OutputFile : public BatchFixture
{
protected:
    QString out(const QString &name) const { return path(QStringLiteral("out/") + name); }
    QString outputFor(const std::shared_ptr<batchObject> &item, qint64 index = 0)
    {
        const FileRef f = createOutputFile(item->sourcePath, index);
        return f ? f->nativePath() : QStringLiteral("<none>");
    }
};

TEST_F(OutputFile, PlainThenNumberedNames)
{
    auto item = addItem(QStringLiteral("clip.mov"));
    EXPECT_EQ(outputFor(item), out(QStringLiteral("clip.mp4")));
    touch(QStringLiteral("out/clip.mp4"));
    touch(QStringLiteral("out/clip_0.mp4"));
    EXPECT_EQ(outputFor(item), out(QStringLiteral("clip_1.mp4")));
}

TEST_F(OutputFile, SegmentPatterns)
{
    auto item = addItem(QStringLiteral("clip.mov"));
    item->EncodeAdvancedObject.at(0)->EncodeOption_SegmentsUse = true;
    const char *patterns[] = {"clip%02d.mp4", "clip%03d.mp4", "clip%04d.mp4", "clip.mp4"};
    for (int row = 0; row < 4; ++row) {
        item->EncodeAdvancedObject.at(0)->EncodeOption_SegmentFileCountFormat = row;
        EXPECT_EQ(outputFor(item), out(QString::fromUtf8(patterns[row]))) << row;
    }
    // An earlier output that carries the pattern keeps a single one.
    item->EncodeAdvancedObject.at(0)->EncodeOption_SegmentFileCountFormat = 1;
    item->outputFile = makeFileRef(path(QStringLiteral("elsewhere/clip%03d.mp4")));
    EXPECT_EQ(outputFor(item), path(QStringLiteral("elsewhere/clip%03d.mp4")));
}

TEST_F(OutputFile, SameAsSourcePreferenceNeverPicksTheSource)
{
    auto item = addItem(QStringLiteral("clip.mp4"));
    touch(QStringLiteral("src/clip.mp4"));
    PrefOutputFolderSameAsSource = true;
    EXPECT_EQ(outputFor(item), path(QStringLiteral("src/clip_0.mp4")));
}

TEST_F(OutputFile, BaseNameRules)
{
    auto item = addItem(QStringLiteral("a.mov.mov"));
    EXPECT_EQ(outputFor(item), out(QStringLiteral("a.mov.mp4")));
    Properties::batchList.clear();
    item = addItem(QStringLiteral("Noext"));
    EXPECT_EQ(outputFor(item), out(QStringLiteral("Noext.mp4")));
    Properties::batchList.clear();
    item = addItem(QStringLiteral("CLIP.MOV"));
    EXPECT_EQ(outputFor(item), out(QStringLiteral("CLIP.mp4")));
}

TEST_F(OutputFile, EarlierOutputKeepsFolderAndBaseName)
{
    auto item = addItem(QStringLiteral("clip.mov"), QStringLiteral(".mkv"));
    QDir().mkpath(path(QStringLiteral("X")));
    item->outputFile = makeFileRef(path(QStringLiteral("X/movie.mov")));
    EXPECT_EQ(outputFor(item), path(QStringLiteral("X/movie.mkv")));
    touch(QStringLiteral("X/movie.mkv"));
    EXPECT_EQ(outputFor(item), path(QStringLiteral("X/movie_0.mkv")));
    // A second conversion suffixes the earlier suffixed name.
    item->outputFile = makeFileRef(path(QStringLiteral("X/movie_0.mkv")));
    touch(QStringLiteral("X/movie_0.mkv"));
    EXPECT_EQ(outputFor(item), path(QStringLiteral("X/movie_0_0.mkv")));
}

TEST_F(OutputFile, NamesOfOtherItemsAreReserved)
{
    auto first = addItem(QStringLiteral("clip.mov"), QStringLiteral(".mp4"), QStringLiteral("a"));
    auto second = addItem(QStringLiteral("clip.mov"), QStringLiteral(".mp4"), QStringLiteral("b"));
    first->outputFile = createOutputFile(first->sourcePath, 0);
    EXPECT_EQ(first->outputFile->nativePath(), out(QStringLiteral("clip.mp4")));
    EXPECT_EQ(outputFor(second, 1), out(QStringLiteral("clip_0.mp4")));
    // An item's own earlier name is not in its way.
    EXPECT_EQ(outputFor(first, 0), out(QStringLiteral("clip.mp4")));
    EXPECT_EQ(Functions::createOutputFileGlobal(second->sourcePath, 1)->nativePath(), out(QStringLiteral("clip_0.mp4")));
}

TEST_F(OutputFile, NoFreeNameGivesNone)
{
    auto item = addItem(QStringLiteral("clip.mov"));
    touch(QStringLiteral("out/clip.mp4"));
    for (int n = 0; n <= 99; ++n)
        touch(QStringLiteral("out/clip_%1.mp4").arg(n));
    EXPECT_EQ(outputFor(item), out(QStringLiteral("clip_100.mp4")));
    touch(QStringLiteral("out/clip_100.mp4"));
    EXPECT_EQ(outputFor(item), QStringLiteral("<none>"));
    EXPECT_EQ(Functions::createOutputFileGlobal(item->sourcePath, 0), nullptr);

    QString why;
    item->encode_FFmpegCommandLine = QStringLiteral("old");
    EXPECT_FALSE(createCommandLine(0, QString(), &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(QString(item->encode_FFmpegCommandLine), QString());
}

TEST_F(OutputFile, ProposalIgnoresSegmentsAndEarlierOutput)
{
    auto item = addItem(QStringLiteral("clip.avi"), QStringLiteral(".mov"));
    item->EncodeAdvancedObject.at(0)->EncodeOption_SegmentsUse = true;
    item->outputFile = makeFileRef(path(QStringLiteral("X/other.mov")));
    EXPECT_EQ(Functions::createOutputFileGlobal(item->sourcePath, 0)->nativePath(), out(QStringLiteral("clip.mov")));
    touch(QStringLiteral("out/clip.mov"));
    EXPECT_EQ(Functions::createOutputFileGlobal(item->sourcePath, 0)->nativePath(), out(QStringLiteral("clip_0.mov")));
    PrefOutputFolderSameAsSource = true;
    EXPECT_EQ(Functions::createOutputFileGlobal(item->sourcePath, 0)->nativePath(), path(QStringLiteral("src/clip.mov")));
}
