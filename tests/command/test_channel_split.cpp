#include "test_print.h"
#include "test_scratch_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace SectionItems;
using EncodeFunctions::getChannelConfiguration;
using EncodeFunctions::SplitAudioChannelsCommandline;

namespace {

class ChannelSplit : public ::testing::Test
{
protected:
    std::shared_ptr<batchObject> item;
    void SetUp() override
    {
        reset();
        item = addItem();
        item->EncodeAudioSplitChannels = true;
        item->outputFile = makeFileRef(QStringLiteral("/Volumes/Media/Out/movie.mp4"));
    }
    QString split() { return SplitAudioChannelsCommandline(indexOf(item), item->outputFile); }
};

TEST_F(ChannelSplit, StereoPcmFragmentsAreExact)
{
    addAudio(*item, "pcm_s16le");
    EXPECT_EQ(split(), " -map 0:1 -map_channel 0.1.0 -c:a pcm_s16le -ac 1 -vn -y /Volumes/Media/Out/_left.wav"
                       " -map 0:1 -map_channel 0.1.1 -c:a pcm_s16le -ac 1 -vn -y /Volumes/Media/Out/_right.wav");
}

TEST_F(ChannelSplit, LayoutWordsOfProbeLines)
{
    item->AudioChannels = "quad";
    const struct
    {
        const char *line;
        const char *word;
    } cases[] = {
        {"Stream #0:1(eng): Audio: ac3, 48000 Hz, 5.1(side), fltp, 448 kb/s", "5.1(side)"},
        {"Stream #0:1: Audio: pcm_s16le, 48000 Hz, Stereo, s16", "stereo"},
        {"Stream #0:1: Audio: flac, 48000 Hz, 7.1(wide-side), s16", "7.1(wide-side)"},
        {"Stream #0:1: Audio: flac, 48000 Hz, 7.1(wide), s16", "7.1(wide)"},
        {"Stream #0:1: Audio: flac, 48000 Hz, 7.1, s16", "7.1"},
        {"Stream #0:1: Audio: flac, 48000 Hz, 5.1, s16", "5.1"},
        {"Stream #0:1: Audio: pcm_s16le, 48000 Hz, 12 channels, s16", "2 channels"},
        {"Stream #0:1: Audio: flac, 48000 Hz, 5.0(side), s16", "quad"},
        {"", "quad"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(getChannelConfiguration(indexOf(item), c.line), c.word) << c.line;
}

TEST_F(ChannelSplit, IdentifierCodecAndStreamChoice)
{
    item->AudioStreams = "Stream #0:1[0x1100](eng): Audio: ac3, 48000 Hz, mono, fltp\n"
                         "Stream #0:2: Audio: ac3, 48000 Hz, 2.1, fltp\n"
                         "Stream #0:3(ger): Audio: ac3, 48000 Hz, stereo, fltp\n";
    AudioObject &first = addAudio(*item, "AC3");
    addAudio(*item, "FLAC").streamID = 0; // only the first output stream is split
    first.streamID = 0;
    EXPECT_EQ(split(), " -map 0:1 -map_channel 0.1.0 -c:a ac3 -ac 1 -vn -y /Volumes/Media/Out/_mono.ac3");
    first.streamID = 1;
    EXPECT_TRUE(split().endsWith("-map_channel 0.2.2 -c:a ac3 -ac 1 -vn -y /Volumes/Media/Out/_LFE.ac3"));
    first.streamID = 2;
    first.codec = "aac";
    EXPECT_TRUE(split().startsWith(" -map 0:3 -map_channel 0.3.0 -c:a aac -strict -2 -ac 1 -vn -y "
                                   "/Volumes/Media/Out/_left.m4a"));
    first.streamID = 3; // past the probe lines
    EXPECT_EQ(split(), "");
}

TEST_F(ChannelSplit, NothingWithoutSplitStreamOrKnownLayout)
{
    EXPECT_EQ(split(), ""); // no output audio stream
    addAudio(*item, "AC3");
    item->EncodeAudioSplitChannels = false;
    EXPECT_EQ(split(), "");
    item->EncodeAudioSplitChannels = true;
    item->AudioChannels = "quad";
    item->AudioStreams = "Stream #0:1: Audio: flac, 48000 Hz, quad, s16\n";
    EXPECT_EQ(split(), "");
    item->AudioStreams = "Stream #x: Audio: flac, 48000 Hz, stereo, s16\n";
    EXPECT_EQ(split(), "");
}

TEST_F(ChannelSplit, FolderInShellFormAndOtherItemsKeptApart)
{
    addAudio(*item, "PassThru");
    item->AudioCodec = "eac3";
    item->outputFile = makeFileRef("/Volumes/My Media/movie.mp4");
    EXPECT_TRUE(split().contains("-c:a eac3 -ac 1 -vn -y /Volumes/My\\ Media/_left.ac3 "));
    // An earlier item splitting into the same folder keeps the plain names.
    auto other = addItem();
    Properties::batchList.move(1, 0);
    other->EncodeAudioSplitChannels = true;
    other->outputFile = makeFileRef("/Volumes/My Media/other.mp4");
    EXPECT_TRUE(split().contains("/Volumes/My\\ Media/_left_0.ac3 "));
}

// Real runs: each channel file has one channel and the main output its own.
class ChannelSplitRun : public SectionRun
{
protected:
    QString makeSource(const QString &name, const char *layout, const char *codec)
    {
        const QString path = dir.filePath(name);
        QString out;
        const int rc = TestMedia::run(TestMedia::ffmpeg(),
                                      {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-f", "lavfi",
                                       "-i",
                                       QStringLiteral("anullsrc=channel_layout=%1:sample_rate=48000").arg(layout),
                                       "-t", "0.5", "-c:v", "mpeg4", "-c:a", codec, "-strict", "-2", "-y", path},
                                      &out);
        EXPECT_EQ(rc, 0) << out.toStdString();
        TestMedia::run(TestMedia::ffmpeg(), {"-hide_banner", "-i", path}, &out);
        item->AudioStreams.clear();
        for (const QString &line : out.split(u'\n'))
            if (line.contains(": Video:"))
                item->VideoStreams = line.trimmed() + u'\n';
            else if (line.contains(": Audio:")) {
                item->AudioStreams += line.trimmed() + u'\n';
                item->AudioCodec = line.section(": Audio: ", 1).section(u',', 0, 0);
            }
        source = path;
        if (item->EncodeVideoStreamsObjects.isEmpty())
            addVideo(*item, "Passthru");
        return path;
    }

    // Builds and runs; returns the channel files the command names.
    QStringList runSplit(const QString &out)
    {
        const QString cmd = command(out);
        EXPECT_TRUE(run(cmd));
        QStringList files;
        for (const QString &word : splitCommandWords(cmd).words)
            if (QFileInfo(word).fileName().startsWith(u'_'))
                files << word;
        return files;
    }

    void expectOneChannelEach(const QStringList &files, qsizetype count, const QString &codec)
    {
        ASSERT_EQ(files.size(), count);
        for (const QString &file : files)
            EXPECT_EQ(probe(file, "stream=codec_name,channels"), codec + "|1") << file.toStdString();
    }
};

TEST_F(ChannelSplitRun, EveryCodecRowOnStereo)
{
    makeSource("stereo.mkv", "stereo", "pcm_s16le");
    AudioObject &a = addAudio(*item, "PCM");
    item->EncodeAudioSplitChannels = true;
    const struct
    {
        const char *codec;
        const char *written;
    } rows[] = {{"AC3", "ac3"},           {"eac3", "eac3"},          {"dts", "dts"},        {"AAC", "aac"},
                {"FLAC", "flac"},         {"ALAC", "alac"},          {"pcm_s16le", "pcm_s16le"},
                {"pcm_s24le", "pcm_s24le"}, {"pcm_s32le", "pcm_s32le"}, {"libmp3lame", "mp3"}, {"MP3", "mp3"},
                {"MP2", "mp2"},           {"vorbis", "vorbis"},      {"OGG", "vorbis"},     {"Opus", "pcm_s16le"}};
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.codec);
        const QString folder = dir.filePath(QStringLiteral("out%1").arg(++n));
        QDir().mkpath(folder);
        a.codec = row.codec;
        expectOneChannelEach(runSplit(folder + "/main.mkv"), 2, row.written);
        EXPECT_EQ(TestMedia::streamTypes(folder + "/main.mkv"), QStringList{"video"});
    }
}

TEST_F(ChannelSplitRun, SurroundAndEightChannelSources)
{
    addAudio(*item, "FLAC");
    item->EncodeAudioSplitChannels = true;
    makeSource("surround.mkv", "5.1", "pcm_s16le");
    QStringList files = runSplit(dir.filePath("surround out.mkv"));
    expectOneChannelEach(files, 6, "flac");
    EXPECT_EQ(QFileInfo(files.last()).fileName(), "_BR.flac");
    QDir().mkpath(dir.filePath("eight"));
    makeSource("eight.mkv", "7.1", "pcm_s16le");
    files = runSplit(dir.filePath("eight/eight out.mkv"));
    expectOneChannelEach(files, 8, "flac");
    EXPECT_EQ(QFileInfo(files.last()).fileName(), "_SR.flac");
}

TEST_F(ChannelSplitRun, PassthroughEncodesTheSourceCodec)
{
    addAudio(*item, "PassThru");
    item->EncodeAudioSplitChannels = true;
    const struct
    {
        const char *file;
        const char *codec;
    } sources[] = {{"aac.mkv", "aac"}, {"ac3.mkv", "ac3"}, {"flac.mkv", "flac"}};
    for (const auto &s : sources) {
        SCOPED_TRACE(s.codec);
        const QString folder = dir.filePath(s.codec);
        QDir().mkpath(folder);
        makeSource(s.file, "stereo", s.codec);
        expectOneChannelEach(runSplit(folder + "/main.mkv"), 2, s.codec);
        EXPECT_EQ(TestMedia::streamTypes(folder + "/main.mkv"), QStringList{"video"});
    }
}

TEST_F(ChannelSplitRun, ExistingChannelFileIsKept)
{
    makeSource("stereo.mkv", "stereo", "pcm_s16le");
    addAudio(*item, "pcm_s16le");
    item->EncodeAudioSplitChannels = true;
    QFile existing(dir.filePath("_left.wav"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();
    const QStringList files = runSplit(dir.filePath("main.mkv"));
    expectOneChannelEach(files, 2, "pcm_s16le");
    EXPECT_EQ(QFileInfo(files.first()).fileName(), "_left_0.wav");
    EXPECT_EQ(QFileInfo(dir.filePath("_left.wav")).size(), 4);
}

} // namespace
