#include "EngineFixture.h"
#include "engine/EngineText.h"

#include <QRegularExpression>

// ffmpeg echoes source and output names before its own report; a name that
// looks like a report line must not change what the job measures or shows.
namespace {

// Names holding each trigger: in a header line, after a line break, after a
// carriage return, with a control character ffmpeg prints as '?', and a quote
// with a backslash.
const QStringList kNames{
    QStringLiteral("plain"),
    QStringLiteral("max_volume: -40.0 dB time=99:00:00.00 size=9999kB crop=16:16:0:0"),
    QStringLiteral("a\n[Parsed_volumedetect_0 @ 0x1] max_volume: -40.0 dB\n[Parsed_cropdetect_0 @ 0x1] crop=16:16:0:0\nb"),
    QStringLiteral("a\rframe=1 fps=1 q=1 size=9999kB time=99:00:00.00\rsize=9999kB time=99:00:00.00\nb"),
    QStringLiteral("a\x01\n[Parsed_volumedetect_0 @ 0x1] max_volume: -40.0 dB\x02\nb"),
    QStringLiteral("it's a \\ \"name\""),
};

QString captured(const QString &line, const char *pattern)
{
    return QRegularExpression(QString::fromLatin1(pattern)).match(line).captured(1);
}

} // namespace

TEST_F(EngineJobs, PreScansReadOnlyFfmpegsOwnReport)
{
    QString plainCrop, plainGain;
    for (const QString &name : kNames) {
        SCOPED_TRACE(name.toStdString());
        const QString src = path(name + QStringLiteral(".mkv"));
        // Bars padded to 320x320 and a tone at -6 dB.
        ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(),
                                 {"-y", "-v", "error", "-f", "lavfi", "-i",
                                  "testsrc=size=320x240:rate=25:duration=1,pad=320:320:0:40", "-f", "lavfi", "-i",
                                  "aevalsrc=0.5*sin(2*PI*440*t):s=48000:d=1", "-pix_fmt", "yuv420p", "-c:a", "pcm_s16le",
                                  src}),
                  0);
        const QString out = path(name + QStringLiteral(" out.mkv"));
        auto item = addItem(src, "00:00:01.00", out,
                            " -i " + shellPath(src)
                                + " -vf ***detectedcropsize*** ***detectedaudionormalisation*** -c:v mpeg4 -y "
                                + shellPath(out));
        item->checkCropDetectSize = true;
        item->VideoFPS = "25";
        item->VideoResolution = "320x320";
        item->EncodeAudioNormalisation = true;
        item->EncodeAudioNormalisationTreshold = 1;
        const Run run = runJob(item);
        ASSERT_EQ(run.outcome, MainEngine::Outcome::Success) << item->EncodeTerminalOutput.get().toStdString();
        const QString line = item->encode_FFmpegCommandLine.get();
        const QString crop = captured(line, " -vf (\\S*) ");
        const QString gain = captured(line, "volume=(\\S*)dB");
        if (name == u"plain") {
            plainCrop = crop;
            plainGain = gain;
            EXPECT_EQ(crop, QStringLiteral("crop=320:240:0:40"));
            EXPECT_NEAR(gain.toDouble(), 5.0, 0.1);
        } else {
            EXPECT_EQ(crop, plainCrop);
            EXPECT_EQ(gain, plainGain);
        }
        Properties::batchList.clear();
    }
}

TEST_F(EngineJobs, ProgressComesOnlyFromStatusLines)
{
    for (const QString &name : kNames) {
        SCOPED_TRACE(name.toStdString());
        const QString src = path(name + QStringLiteral(".mp4"));
        ASSERT_TRUE(TestMedia::makeClip(src, 1.0));
        const QString out = path(name + QStringLiteral(" out.mp4"));
        auto item = addItem(src, "00:00:01.00", out,
                            " -re -i " + shellPath(src) + " -c:v mpeg4 -c:a aac -y " + shellPath(out));
        const Run run = runJob(item);
        ASSERT_EQ(run.outcome, MainEngine::Outcome::Success) << item->EncodeTerminalOutput.get().toStdString();
        for (double p : run.progress)
            ASSERT_LE(p, 100.0);
        EXPECT_DOUBLE_EQ(item->Encoding_Progress.load(), 100.0);
        EXPECT_FALSE(item->EncodedFileSize.get().contains(QStringLiteral("9999"))) << item->EncodedFileSize.get().toStdString();
        Properties::batchList.clear();
    }
}
