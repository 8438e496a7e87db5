#include "codecs/CodecListsMP4.h"
#include "codecs/CodecListsMPEG.h"
#include "codecs/CodecListsTS.h"
#include "codecs/CodecListsWeb.h"
#include "../settings/PageFixture.h"
#include "ClipRun.h"

#include "TestItems.h"
#include "TestMedia.h"
#include "command/EncodeFunctions.h"
#include "model/AdvancedDefaults.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"

#include <QDir>
#include <QTemporaryDir>

#include <thread>

// Every MP4, 3GP, MPEG, MPEG PS, MPEG TS, AVCHD, WebM and OGG video row at its entry's defaults, with the audio setter's
// default where the file holds audio, built by the real builder and run by the real ffmpeg.
namespace {

using Setter = bool (*)(const QString &, bool, setCodecWindows::ControlTarget &);
using AudioSetter = bool (*)(const QString &, setCodecWindows::ControlTarget &);

struct Row {
    const char *container;
    Setter setter;
    AudioSetter audio;   // nullptr: the file holds video alone
    const char *codec, *extension;
    const char *probed;  // ffprobe's video codec_name
    const char *audioProbed;
    const char *format;  // ffprobe's format_name holds this
    const char *pick = nullptr;  // an audio codec picked over the setter's default
};

namespace cw = setCodecWindows;

const Row kRows[] = {
    {"MP4", cw::SetMP4SettingsVideo, cw::SetMP4SettingsAudio, "H264", ".mp4", "h264", "aac", "mp4"},
    {"MP4", cw::SetMP4SettingsVideo, cw::SetMP4SettingsAudio, "H265", ".mp4", "hevc", "aac", "mp4"},
    {"MP4", cw::SetMP4SettingsVideo, cw::SetMP4SettingsAudio, "MPEG2VIDEO", ".mp4", "mpeg2video", "aac", "mp4"},
    {"MP4", cw::SetMP4SettingsVideo, cw::SetMP4SettingsAudio, "MPEG4", ".mp4", "mpeg4", "aac", "mp4"},
    {"MP4", cw::SetMP4SettingsVideo, cw::SetMP4SettingsAudio, "MJPEG", ".mp4", "mjpeg", "aac", "mp4"},
    {"MP4", cw::SetMP4SettingsVideo, cw::SetMP4SettingsAudio, "H264", ".m4v", "h264", "aac", "mp4"},
    {"MP4", cw::SetMP4SettingsVideo, nullptr, "H264", ".h264", "h264", "", "h264"},
    {"3GP", cw::Set3GPSettingsVideo, cw::Set3GPSettingsAudio, "H264", ".3gp", "h264", "aac", "3gp"},
    {"3GP", cw::Set3GPSettingsVideo, cw::Set3GPSettingsAudio, "MPEG4", ".3gp", "mpeg4", "aac", "3gp"},
    {"3GP", cw::Set3GPSettingsVideo, cw::Set3GPSettingsAudio, "MPEG4", ".3g2", "mpeg4", "aac", "3g2"},
    {"MPEG", cw::SetMPEGSettingsVideo, cw::SetMPEGSettingsAudio, "MPEG2VIDEO", ".mpg", "mpeg2video", "mp3", "mpeg"},
    {"MPEG", cw::SetMPEGSettingsVideo, cw::SetMPEGSettingsAudio, "MPEG1VIDEO", ".mpeg", "mpeg1video", "mp3", "mpeg"},
    {"MPEG", cw::SetMPEGSettingsVideo, nullptr, "MPEG2VIDEO", ".m2v", "mpeg2video", "", "mpegvideo"},
    {"MPEG PS", cw::SetMPEGPSSettingsVideo, cw::SetMPEGPSSettingsAudio, "MPEG2VIDEO", ".ps", "mpeg2video", "ac3", "mpeg"},
    {"MPEG PS", cw::SetMPEGPSSettingsVideo, cw::SetMPEGPSSettingsAudio, "MPEG2VIDEO", ".m2p", "mpeg2video", "ac3", "mpeg"},
    {"MPEG PS", cw::SetMPEGPSSettingsVideo, cw::SetMPEGPSSettingsAudio, "MPEG1VIDEO", ".ps", "mpeg1video", "mp2", "mpeg",
     "MP2"},
    {"MPEG PS", cw::SetMPEGPSSettingsVideo, cw::SetMPEGPSSettingsAudio, "H264", ".ps", "h264", "ac3", "mpeg", "AC3"},
    {"MPEG PS", cw::SetMPEGPSSettingsVideo, cw::SetMPEGPSSettingsAudio, "MPEG4", ".ps", "mpeg4", "mp3", "mpeg", "MP3"},
    {"MPEG PS", cw::SetMPEGPSSettingsVideo, cw::SetMPEGPSSettingsAudio, "H265", ".ps", "hevc", "pcm_dvd", "mpeg",
     "PCM_S16LE"},
    {"MPEG TS", cw::SetMPEGTSSettingsVideo, cw::SetMPEGTSSettingsAudio, "MPEG2VIDEO", ".ts", "mpeg2video", "ac3", "mpegts"},
    {"MPEG TS", cw::SetMPEGTSSettingsVideo, cw::SetMPEGTSSettingsAudio, "MPEG1VIDEO", ".ts", "mpeg1video", "aac", "mpegts"},
    {"MPEG TS", cw::SetMPEGTSSettingsVideo, cw::SetMPEGTSSettingsAudio, "H264", ".ts", "h264", "aac", "mpegts"},
    {"MPEG TS", cw::SetMPEGTSSettingsVideo, cw::SetMPEGTSSettingsAudio, "MPEG4", ".ts", "mpeg4", "aac", "mpegts"},
    {"MPEG TS", cw::SetMPEGTSSettingsVideo, cw::SetMPEGTSSettingsAudio, "H265", ".ts", "hevc", "aac", "mpegts"},
    {"MPEG TS", cw::SetMPEGTSSettingsVideo, cw::SetMPEGTSSettingsAudio, "MPEG2VIDEO", ".ts", "mpeg2video", "mp2",
     "mpegts", "MP2"},
    {"MPEG TS", cw::SetMPEGTSSettingsVideo, cw::SetMPEGTSSettingsAudio, "H264", ".ts", "h264", "eac3", "mpegts", "EAC3"},
    {"AVCHD", cw::SetAVCHDSettingsVideo, cw::SetAVCHDSettingsAudio, "MPEG2VIDEO", ".m2ts", "mpeg2video", "ac3", "mpegts"},
    {"AVCHD", cw::SetAVCHDSettingsVideo, cw::SetAVCHDSettingsAudio, "H264", ".mts", "h264", "ac3", "mpegts"},
    {"AVCHD", cw::SetAVCHDSettingsVideo, cw::SetAVCHDSettingsAudio, "H264", ".m2ts", "h264", "pcm_bluray", "mpegts",
     "PCM_S16LE"},
    {"WEBM", cw::SetWEBMSettingsVideo, cw::SetWEBMSettingsAudio, "VP8", ".webm", "vp8", "vorbis", "webm"},
    {"WEBM", cw::SetWEBMSettingsVideo, cw::SetWEBMSettingsAudio, "VP9", ".webm", "vp9", "vorbis", "webm"},
    {"OGG", cw::SetOGGSettingsVideo, cw::SetOGGSettingsAudio, "THEORA", ".ogg", "theora", "vorbis", "ogg"},
    {"OGG", cw::SetOGGSettingsVideo, cw::SetOGGSettingsAudio, "THEORA", ".ogv", "theora", "flac", "ogg", "FLAC"},
    {"OGG", cw::SetOGGSettingsVideo, cw::SetOGGSettingsAudio, "THEORA", ".ogm", "theora", "speex", "ogg", "SPEEX"},
};

class Mp4Run : public PageTest::Fixture
{
protected:
    QTemporaryDir dir;
    QString source, audioLine;

    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        if (TestMedia::ffmpeg().isEmpty())
            GTEST_SKIP() << "ffmpeg is not installed";
        source = dir.filePath("mp4 'source' $x.mkv");
        const QString probe = prepareClipItem(*item, source, true);
        ASSERT_FALSE(probe.isEmpty());
        audioLine = streamLine(probe, ": Audio:");
    }

    // The setters' defaults for the row's codec, with one audio stream at the
    // audio setter's defaults where the row has audio; `audioCodec` then picked over it.
    void choose(const Row &row, const QString &folder, const char *audioCodec = nullptr)
    {
        c<QLineEdit>("VideoResolutionX")->clear();
        c<QLineEdit>("VideoResolutionY")->clear();
        item->EncodeContainer = QString::fromLatin1(row.container);
        video() = VideoObject();
        video().codec = QString::fromLatin1(row.codec);
        *item->EncodeGeneralObject.first() = GeneralObject();
        item->EncodeAudioStreamsObjects.clear();
        item->AudioStreams.clear();
        if (row.audio) {
            item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
            item->AudioStreams = audioLine;
            Properties::selectedAudioStream = 0;
        }
        EncodeFunctions::clearScratchState();
        setCodecWindows::WindowTarget target(*w);
        // AVCHD's setters answer False on every path.
        const bool answers = row.container != std::string_view("AVCHD");
        ASSERT_EQ(row.setter(video().codec, true, target), answers);
        if (row.audio) {
            ASSERT_EQ(row.audio(video().codec, target), answers);
            ASSERT_FALSE(item->EncodeAudioStreamsObjects.first()->codec.isEmpty());
        }
        if (audioCodec && item->EncodeAudioStreamsObjects.isEmpty()) {
            item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
            item->AudioStreams = audioLine;
        }
        if (audioCodec)
            item->EncodeAudioStreamsObjects.first()->codec = QString::fromLatin1(audioCodec);
        item->EncodeFileExtension = QString::fromLatin1(row.extension);
        QDir().mkpath(folder);
        item->destinationPath = makeFileRef(folder);
        item->outputFile = nullptr;
    }

    static QString probe(const QString &file, const char *streams, const QString &entries)
    {
        QString out;
        QStringList args = {"-v", "error"};
        if (*streams)
            args << "-select_streams" << streams;
        TestMedia::run(TestMedia::ffprobe(),
                       args + QStringList{"-show_entries", entries, "-of", "default=nw=1:nk=1", file}, &out);
        // A transport stream lists its streams once more under its program.
        QStringList lines = out.trimmed().split(u'\n');
        lines.removeDuplicates();
        return lines.join(u'\n');
    }
};

} // namespace

TEST_F(Mp4Run, EveryVideoRowEncodesAtItsDefaults)
{
    // As the start-up check finds it in Debian's ffmpeg: the built-in Vorbis encoder takes stereo only.
    const bool hadLibVorbis = Properties::LibVorbisAvailable.exchange(true);
    struct Job {
        Row row;
        QString command, output;
        QString log = {};
        bool ok = false;
    };
    std::vector<Job> jobs;
    for (const Row &row : kRows) {
        choose(row, dir.filePath(QString::number(jobs.size())), row.pick);
        QString why;
        ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString(), &why)) << row.codec << ": " << why.toStdString();
        jobs.push_back({row, shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine,
                        item->outputFile->nativePath()});
    }
    // 16-bit PCM in MPEG: written as big-endian LPCM.
    Row lpcm = kRows[10];
    lpcm.audioProbed = "pcm_dvd";
    choose(lpcm, dir.filePath("lpcm"), "PCM_S16LE");
    ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString()));
    jobs.push_back({lpcm, shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine,
                    item->outputFile->nativePath()});
    EXPECT_TRUE(jobs.back().command.contains("pcm_s16be"));
    std::vector<std::thread> threads;
    for (Job &job : jobs)
        threads.emplace_back([&job] {
            Shell shell;
            job.ok = shell.Execute(job.command, 180000);
            job.log = shell.Result();
        });
    for (std::thread &t : threads)
        t.join();
    for (const Job &job : jobs) {
        SCOPED_TRACE(std::string(job.row.codec) + job.row.extension + ": " + job.command.toStdString());
        EXPECT_TRUE(job.ok) << job.log.right(1500).toStdString();
        EXPECT_TRUE(job.output.endsWith(QLatin1String(job.row.extension)));
        EXPECT_TRUE(probe(job.output, "", "format=format_name").contains(QLatin1String(job.row.format)));
        EXPECT_EQ(probe(job.output, "v:0", "stream=codec_name").toStdString(), job.row.probed);
        EXPECT_EQ(probe(job.output, "a:0", "stream=codec_name").toStdString(), job.row.audioProbed);
        if (job.row.audioProbed == std::string_view("pcm_bluray")) {
            EXPECT_TRUE(job.command.contains(QLatin1String("-mpegts_m2ts_mode 1")));
        }
        EXPECT_EQ(probe(job.output, "", "stream=index").split(u'\n').size(), job.row.audio ? 2 : 1);
    }
    Properties::LibVorbisAvailable = hadLibVorbis;
}

TEST_F(Mp4Run, RefusedChoicesSayWhatFitsAndStartNothing)
{
    struct Case {
        Row row;
        const char *audio, *says;
    };
    const Case cases[] = {
        {kRows[0], "PCM_S16LE", "AAC"},
        {kRows[6], "AAC", ".mp4"},
        {kRows[12], "MP2", ".mpg"},
        {kRows[16], "AAC", "AC3"},
        {kRows[13], "SMPTE 302M", "AC3"},
        {kRows[19], "PCM_S16LE", "AAC"},
        {kRows[19], "PCM_S24LE", "AAC"},
        {{"OGG", cw::SetOGGSettingsVideo, cw::SetOGGSettingsAudio, "DIRAC", ".ogg", "", "", "ogg"}, "OGG", "THEORA"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.row.extension) + k.audio);
        choose(k.row, dir.filePath("refused"), k.audio);
        QString why;
        EXPECT_FALSE(EncodeFunctions::createCommandLine(0, QString(), &why));
        EXPECT_TRUE(why.contains(QLatin1String(k.says))) << why.toStdString();
        EXPECT_TRUE(item->encode_FFmpegCommandLine.get().isEmpty());
    }
}
