#include "test_scratch_run.h"

#include <QFileInfo>

using namespace SectionItems;

namespace {

// Two audio streams in the main output, the second from an external file with
// its own rate, and the source's audio once more as a separate file.
TEST_F(SectionRun, ExternalStreamAndSeparateFile)
{
    const QString external = dir.filePath("voice over.wav");
    ASSERT_TRUE(TestMedia::makeClip(external, 1.0, false, true));

    VideoObject &v = addVideo(*item, "H264");
    v.CRF = 30;
    addAudio(*item, "AAC");
    AudioObject &ext = addAudio(*item, "MP3", "64kbit/s");
    ext.ExternalFile = makeFileRef(external);
    ext.AudioItOffset = "500";
    ext.sampelrate = "22050Hz";
    ext.language = "German [ger]";
    AudioObject &sep = addAudio(*item, "AC3", "96kbit/s");
    sep.EncodeAudioSaveSeperate = true;
    sep.EncodeAudioSaveSeperateMapping = " -map 0:a:0";
    item->EncodeAudioSyncType = 1;

    const QString out = dir.filePath("main out.mkv");
    const QString cmd = command(out);
    EXPECT_TRUE(cmd.contains(" -itsoffset 0.5 -i "));
    EXPECT_TRUE(cmd.contains(" -c:a:1 libmp3lame -ab:a:1 64k -ar:a:1 22050"));
    ASSERT_TRUE(run(cmd));

    EXPECT_EQ(probe(out, "stream=codec_name,sample_rate").split('\n'),
              QStringList({"h264", "aac|44100", "mp3|22050"}));
    QString language;
    TestMedia::run(TestMedia::ffprobe(), {"-v", "error", "-select_streams", "a:1", "-show_entries", "stream_tags=language",
                                          "-of", "csv=p=0", out}, &language);
    EXPECT_EQ(language.trimmed(), "ger");
    const QString separate = dir.filePath("main out2.ac3");
    ASSERT_TRUE(QFileInfo::exists(separate));
    EXPECT_EQ(TestMedia::streamTypes(separate), QStringList({"audio"}));
    EXPECT_EQ(probe(separate, "stream=codec_name,bit_rate"), "ac3|96000");
}

// A stream from an external file saved on its own is mapped from that input.
TEST_F(SectionRun, ExternalStreamSavedSeparately)
{
    const QString external = dir.filePath("music.wav");
    ASSERT_TRUE(TestMedia::makeClip(external, 1.0, false, true));
    addAudio(*item, "AAC");
    AudioObject &ext = addAudio(*item, "PassThru");
    ext.ExternalFile = makeFileRef(external);
    ext.ExternalaudioStreams = "Stream #0:0: Audio: pcm_s16le ([1][0][0][0] / 0x0001), 44100 Hz, mono, s16, 705 kb/s\n";
    ext.EncodeAudioSaveSeperate = true;
    item->VideoStreams.clear();

    const QString out = dir.filePath("song.m4a");
    ASSERT_TRUE(run(command(out)));
    // The builder maps the external input into the main output as well (only
    // a stream taken from the source leaves the main map when saved apart).
    EXPECT_EQ(probe(out, "stream=codec_name").split('\n'), QStringList({"aac", "aac"}));
    EXPECT_EQ(probe(dir.filePath("song1.wav"), "stream=codec_name"), "pcm_s16le");
}

// Copied AAC next to an encoded stream in MP4: the bitstream filter must reach
// the copied stream only, or ffmpeg refuses the run.
TEST_F(SectionRun, CopiedAacBesideEncodedStreamInMp4)
{
    source = dir.filePath("aac source.mp4");
    ASSERT_TRUE(TestMedia::makeClip(source, 1.0, false, true));
    item->VideoStreams.clear();
    item->AudioStreams = "Stream #0:0(und): Audio: aac (LC) (mp4a / 0x6134), 44100 Hz, mono, fltp, 69 kb/s\n";
    item->EncodeContainer = "MP4";
    addAudio(*item, "PassThru");
    addAudio(*item, "AC3");

    const QString out = dir.filePath("mixed.mp4");
    ASSERT_TRUE(run(command(out)));
    EXPECT_EQ(probe(out, "stream=codec_name").split('\n'), QStringList({"aac", "ac3"}));
}

// An audio-only output with two streams: each stream's options reach that stream.
TEST_F(SectionRun, AudioOnlyStreamsKeepTheirOwnOptions)
{
    AudioObject &first = addAudio(*item, "MP3", "128kbit/s");
    first.sampelrate = "32000Hz";
    AudioObject &second = addAudio(*item, "AC3", "96kbit/s");
    second.sampelrate = "48000Hz";
    item->VideoStreams.clear();

    const QString out = dir.filePath("audio only.mka");
    ASSERT_TRUE(run(command(out)));
    EXPECT_EQ(probe(out, "stream=codec_name,sample_rate").split('\n'), QStringList({"mp3|32000", "ac3|48000"}));
}

} // namespace
