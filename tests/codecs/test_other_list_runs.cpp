#include "codecs/OtherVideoLists.h"
#include "../settings/PageFixture.h"

#include "TestItems.h"
#include "TestMedia.h"
#include "command/EncodeFunctions.h"
#include "model/AdvancedDefaults.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"

#include <QDir>
#include <QTemporaryDir>

#include <thread>

// Every video codec row of FLV, GIF, MXF, GXF, ASF and RealMedia at its
// entry's defaults, built by the real builder and run by the real ffmpeg.
namespace {

using Setter = const setCodecWindows::ListSetter &(*)();

struct Row {
    const char *container;
    Setter setter;
    const char *codec, *extension;
    const char *probed; // ffprobe's codec_name
    const char *size;   // ffprobe's width x height
};

const Row kRows[] = {
    {"FLV", setCodecWindows::flvVideo, "H264", ".flv", "h264", "320x240"},
    {"FLV", setCodecWindows::flvVideo, "SORENSON", ".flv", "flv1", "320x240"},
    {"FLV", setCodecWindows::flvVideo, "SCREEN VIDEO", ".flv", "flashsv", "320x240"},
    {"FLV", setCodecWindows::flvVideo, "SCREEN VIDEO 2", ".flv", "flashsv2", "320x240"},
    {"GIF", setCodecWindows::gifVideo, "GIF", ".gif", "gif", "320x200"},
    {"MXF", setCodecWindows::mxfVideo, "MPEG2VIDEO", ".mxf", "mpeg2video", "320x240"},
    {"MXF", setCodecWindows::mxfVideo, "DNxHD", ".mxf", "dnxhd", "1920x1080"},
    {"GXF", setCodecWindows::gxfVideo, "MPEG2VIDEO", ".gxf", "mpeg2video", "720x576"},
    {"GXF", setCodecWindows::gxfVideo, "DVVIDEO", ".gxf", "dvvideo", "720x576"},
    {"ASF", setCodecWindows::asfVideo, "WMV2", ".wmv", "wmv2", "320x240"},
    {"ASF", setCodecWindows::asfVideo, "WMV1", ".asf", "wmv1", "320x240"},
    {"ASF", setCodecWindows::asfVideo, "MPEG2VIDEO", ".dvr-ms", "mpeg2video", "720x576"},
    {"RealMedia", setCodecWindows::rmVideo, "RV20", ".rm", "rv20", "720x576"},
    {"RealMedia", setCodecWindows::rmVideo, "RV10", ".rm", "rv10", "720x576"},
};

class SmallListRun : public PageTest::Fixture
{
protected:
    QTemporaryDir dir;
    QString source;

    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        if (TestMedia::ffmpeg().isEmpty())
            GTEST_SKIP() << "ffmpeg is not installed";
        source = dir.filePath("list 'source' $x.mkv");
        ASSERT_TRUE(TestMedia::makeClip(source, 0.2, true, false));
        item->sourcePath = makeFileRef(source);
        auto advanced = std::make_shared<AdvancedObject>();
        AdvancedDefaults::apply(*advanced);
        item->EncodeAdvancedObject << advanced;
        TestItems::describeClip(*item, 0.2);
        QString probe;
        TestMedia::run(TestMedia::ffmpeg(), {"-hide_banner", "-i", source}, &probe);
        for (const QString &line : probe.split(u'\n'))
            if (line.contains(": Video:"))
                item->VideoStreams = line.trimmed();
    }

    // The setter's defaults for `codec` in a fresh video record; the extension
    // as the General page would store it.
    void choose(const Row &row, const QString &folder)
    {
        // Fields left showing a size from the last codec would raise nothing for
        // the fresh record below.
        c<QLineEdit>("VideoResolutionX")->clear();
        c<QLineEdit>("VideoResolutionY")->clear();
        video() = VideoObject();
        video().codec = QString::fromLatin1(row.codec);
        item->EncodeContainer = QString::fromLatin1(row.container);
        EncodeFunctions::clearScratchState();
        ASSERT_TRUE(setCodecWindows::runListSetter(row.setter(), video().codec, true, *target()));
        item->EncodeFileExtension = QString::fromLatin1(row.extension);
        QDir().mkpath(folder);
        item->destinationPath = makeFileRef(folder);
        item->outputFile = nullptr;  // else the last build's folder is kept
    }

    setCodecWindows::WindowTarget *target()
    {
        if (!m_target)
            m_target = std::make_unique<setCodecWindows::WindowTarget>(*w);
        return m_target.get();
    }

    static QString probe(const QString &file, const QString &entries)
    {
        QString out;
        TestMedia::run(TestMedia::ffprobe(), {"-v", "error", "-select_streams", "v:0", "-show_entries", entries, "-of",
                                              "default=nw=1:nk=1", file},
                       &out);
        return out.trimmed().split(u'\n').join(u'x');
    }

private:
    std::unique_ptr<setCodecWindows::WindowTarget> m_target;
};

} // namespace

TEST_F(SmallListRun, EveryCodecRowEncodesAtItsDefaults)
{
    struct Job {
        Row row;
        QString command, output;
        QString log = {};
        bool ok = false;
    };
    std::vector<Job> jobs;
    for (const Row &row : kRows) {
        choose(row, dir.filePath(QString::number(jobs.size())));
        QString why;
        ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString(), &why)) << row.codec << ": " << why.toStdString();
        jobs.push_back({row, shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine,
                        item->outputFile->nativePath()});
    }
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
        SCOPED_TRACE(std::string(job.row.container) + " " + job.row.codec + ": " + job.command.toStdString());
        EXPECT_TRUE(job.ok) << job.log.right(1500).toStdString();
        EXPECT_TRUE(job.output.endsWith(QLatin1String(job.row.extension)));
        EXPECT_EQ(probe(job.output, "stream=codec_name").toStdString(), job.row.probed);
        EXPECT_EQ(probe(job.output, "stream=width,height").toStdString(), job.row.size);
    }
}

TEST_F(SmallListRun, WhatThisFfmpegCannotWriteIsRefused)
{
    struct Case {
        const Row &row;
        const char *audioCodec;  // nullptr: no audio stream
        const char *says;        // nullptr: built
    };
    const Row avs = {"AVS", setCodecWindows::avsVideo, "AVS", ".cavs", "", ""};
    const Case cases[] = {
        {avs, nullptr, "AVS"},
        {kRows[1], "AC3", "FLV"},
        {kRows[1], "PCM_S24LE", "FLV"},
        {kRows[1], "AAC", nullptr},
        {kRows[5], "AC3", "MXF"},
        {kRows[5], "PCM_S16LE", nullptr},
        {kRows[8], "PCM_S24LE", "GXF"},
        {kRows[8], "PCM_S16LE", nullptr},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.row.container) + " " + (k.audioCodec ? k.audioCodec : "-"));
        choose(k.row, dir.filePath("refused"));
        item->EncodeAudioStreamsObjects.clear();
        if (k.audioCodec) {
            auto audio = std::make_shared<AudioObject>();
            audio->codec = QString::fromLatin1(k.audioCodec);
            item->EncodeAudioStreamsObjects << audio;
            item->AudioStreams = QStringLiteral("Stream #0:1: Audio: pcm_s16le, 48000 Hz, mono, s16, 768 kb/s");
        }
        QString why;
        const bool built = EncodeFunctions::createCommandLine(0, QString(), &why);
        EXPECT_EQ(built, k.says == nullptr) << why.toStdString();
        if (k.says) {
            EXPECT_TRUE(why.contains(QLatin1String(k.says))) << why.toStdString();
            EXPECT_TRUE(item->encode_FFmpegCommandLine.get().isEmpty());
        }
    }
}
