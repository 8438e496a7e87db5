#include "BuiltInPresetTable.h"
#include "TestMedia.h"
#include "command/EncodeFunctions.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"
#include "preset_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Every built-in preset, loaded into an item of a made clip, converts with the
// real builder's command; ffprobe finds what the preset table says. One test
// per preset, so ctest runs them side by side.
namespace {

using BuiltInPresets::Row;
using BuiltInPresets::Source;

struct Made
{
    int width, height;
    const char *rate;      // ffprobe's r_frame_rate
    const char *fps;       // as the probe of the program keeps it
    int sampleRate, channels;
};

Made madeFor(Source s)
{
    switch (s) {
    case Source::Hd1080: return {1920, 1080, "25/1", "25", 48000, 2};
    case Source::Pal: return {720, 576, "25/1", "25", 48000, 2};
    case Source::Ntsc: return {720, 480, "30000/1001", "29.97", 48000, 2};
    case Source::Small: break;
    }
    return {320, 240, "25/1", "25", 44100, 1};
}

class BuiltInPresetRun : public PresetTest, public ::testing::WithParamInterface<int>
{
protected:
    const Row &row() const { return BuiltInPresets::rows()[GetParam()]; }

    // A half-second clip of the row's source kind, added and selected.
    std::shared_ptr<batchObject> madeItem(const Made &m)
    {
        const QString source = dataHome.filePath(QStringLiteral("source clip.mp4"));
        const QStringList args{"-y", "-v", "error", "-f", "lavfi", "-i",
                               QStringLiteral("testsrc=size=%1x%2:rate=%3:duration=0.5")
                                   .arg(m.width).arg(m.height).arg(QString::fromLatin1(m.rate)),
                               "-f", "lavfi", "-i",
                               QStringLiteral("sine=frequency=440:sample_rate=%1:duration=0.5").arg(m.sampleRate),
                               "-ac", QString::number(m.channels), "-pix_fmt", "yuv420p", "-c:v", "libx264",
                               "-preset", "ultrafast", "-c:a", "aac", source};
        if (TestMedia::run(TestMedia::ffmpeg(), args) != 0)
            return nullptr;
        QString probe;
        TestMedia::run(TestMedia::ffmpeg(), {"-hide_banner", "-i", source}, &probe);
        auto item = TestItems::listItem(source);
        for (const QString &line : probe.split(u'\n')) {
            if (line.contains(QLatin1String("Stream #")))
                (line.contains(QLatin1String(": Video:")) ? item->VideoStreams : item->AudioStreams) +=
                    line.trimmed() + u'\n';
        }
        item->VideoStreams.chop(1);
        item->AudioStreams.chop(1);
        item->VideoCodec = QStringLiteral("h264");
        item->VideoResolution = QStringLiteral("%1x%2").arg(m.width).arg(m.height);
        item->VideoFPS = QString::fromLatin1(m.fps);
        item->AudioCodec = QStringLiteral("aac");
        item->AudioSampleRate = QStringLiteral("%1 HZ").arg(m.sampleRate);
        item->AudioChannels = m.channels == 1 ? QStringLiteral("mono") : QStringLiteral("stereo");
        item->PlayTime = QStringLiteral("00:00:00.50");
        QDir().mkpath(dataHome.filePath(QStringLiteral("out")));
        item->destinationPath = makeFileRef(dataHome.filePath(QStringLiteral("out")));
        item->EncodeContainer = QStringLiteral("MP4");
        item->EncodeFileExtension = QStringLiteral(".mp4");
        TestItems::addH264Aac(*item);
        return TestItems::append(item, true);
    }

    static QJsonObject probe(const QString &file)
    {
        QString out;
        TestMedia::run(TestMedia::ffprobe(),
                       {"-v", "error", "-show_entries",
                        "format=format_name:stream=codec_type,codec_name,width,height,r_frame_rate,sample_rate,channels",
                        "-of", "json", file},
                       &out);
        return QJsonDocument::fromJson(out.toUtf8()).object();
    }
};

TEST_P(BuiltInPresetRun, ConvertsAsItsTableSays)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    const Row &r = row();
    SCOPED_TRACE(r.name);
    const Made m = madeFor(r.source);
    auto item = madeItem(m);
    ASSERT_TRUE(item);
    ASSERT_TRUE(Functions::UserPresets_Load(QString::fromUtf8(r.name), 1));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    QString refusal;
    const bool built = EncodeFunctions::createCommandLine(0, QString(), &refusal);
    if (r.refused) {
        EXPECT_FALSE(built);
        EXPECT_TRUE(refusal.contains(QLatin1String("cannot encode AVS video"))) << refusal.toStdString();
        EXPECT_TRUE(QDir(dataHome.filePath(QStringLiteral("out"))).isEmpty());
        return;
    }
    ASSERT_TRUE(built) << refusal.toStdString();
    SCOPED_TRACE(QString(item->encode_FFmpegCommandLine).toStdString());
    const QString output = item->outputFile->nativePath();
    EXPECT_TRUE(output.endsWith(QString::fromUtf8(r.extension)));
    Shell shell;
    ASSERT_TRUE(shell.Execute(shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine, 120000))
        << QString(item->encode_FFmpegCommandLine).toStdString() << "\n" << shell.Result().toStdString();

    const QJsonObject found = probe(output);
    EXPECT_TRUE(found.value("format").toObject().value("format_name").toString().contains(QLatin1String(r.format)))
        << QJsonDocument(found).toJson().toStdString();
    QJsonObject video, audio;
    for (const QJsonValue &s : found.value("streams").toArray()) {
        const QJsonObject stream = s.toObject();
        const QString type = stream.value("codec_type").toString();
        if (type == QLatin1String("video"))
            video = stream;
        else if (type == QLatin1String("audio"))
            audio = stream;  // not the timecode track GXF adds
    }
    if (!r.probeVideo) {
        EXPECT_TRUE(video.isEmpty());
    } else {
        EXPECT_EQ(video.value("codec_name").toString(), QLatin1String(r.probeVideo));
        EXPECT_EQ(video.value("width").toInt(), r.width ? r.width : m.width);
        EXPECT_EQ(video.value("height").toInt(), r.height ? r.height : m.height);
        EXPECT_EQ(video.value("r_frame_rate").toString(), QLatin1String(r.rate ? r.rate : m.rate));
    }
    if (!r.probeAudio) {
        EXPECT_TRUE(audio.isEmpty());
    } else {
        EXPECT_EQ(audio.value("codec_name").toString(), QLatin1String(r.probeAudio));
        EXPECT_EQ(audio.value("sample_rate").toString().toInt(), r.probeSampleRate ? r.probeSampleRate : m.sampleRate);
        EXPECT_EQ(audio.value("channels").toInt(), r.probeChannels ? r.probeChannels : m.channels);
    }
}

std::string rowName(const ::testing::TestParamInfo<int> &info)
{
    QString name = BuiltInPresets::fileName(BuiltInPresets::rows()[info.param].name);
    name.chop(4);
    return name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shipped, BuiltInPresetRun,
                         ::testing::Range(0, int(BuiltInPresets::rows().size())), rowName);

} // namespace
