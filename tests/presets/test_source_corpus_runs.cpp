#include "../intake/IntakeTestSupport.h"
#include "BuiltInPresetTable.h"
#include "TestMedia.h"
#include "command/EncodeFunctions.h"
#include "intake/AddFiles.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"
#include "TestItems.h"
#include "model/AdvancedDefaults.h"
#include "presets/Presets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Awkward sources, each added through the real intake while another item with
// two AAC audio entries is the template, then sent through one row of the
// container and preset menu. The build either makes a file whose streams,
// codecs and duration match the preset and the source, or refuses with a
// message and leaves no file. One test per source and row, side by side.
namespace {

using BuiltInPresets::Row;

struct Source
{
    const char *name;
    const char *file;     // a hostile name, as users' files have
    QStringList args;     // ffmpeg's arguments before the output
    bool video;
    int audioTracks;
};

const Source kSources[] = {
    {"VideoOnly", "no audio 'x' $y.mp4",
     {"-f", "lavfi", "-i", "testsrc=size=64x64:rate=25:duration=0.5", "-c:v", "libx264", "-preset", "ultrafast",
      "-pix_fmt", "yuv420p"},
     true, 0},
    {"AudioOnlyMp3", "song \"a\" & b.mp3",
     {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=0.5", "-c:a", "libmp3lame"}, false, 1},
    {"TwoAudioTracksWebm", "two tracks;(1).webm",
     {"-f", "lavfi", "-i", "testsrc=size=64x64:rate=25:duration=0.5", "-f", "lavfi", "-i",
      "sine=frequency=440:sample_rate=48000:duration=0.5", "-f", "lavfi", "-i",
      "sine=frequency=660:sample_rate=48000:duration=0.5", "-map", "0", "-map", "1", "-map", "2", "-c:v", "libvpx",
      "-deadline", "realtime", "-c:a", "libvorbis"},
     true, 2},
    // The video starts 40 ms after the audio.
    {"AudioBeforeVideo", "early audio.mkv",
     {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=0.6", "-itsoffset", "0.04", "-f", "lavfi",
      "-i", "testsrc=size=64x64:rate=25:duration=0.5", "-map", "1:v", "-map", "0:a", "-c:v", "libx264", "-preset",
      "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac"},
     true, 1},
};

struct Cell
{
    int source;
    int row;
};

std::vector<Cell> cells()
{
    std::vector<Cell> out;
    for (int s = 0; s < int(std::size(kSources)); ++s)
        for (int r = 0; r < int(BuiltInPresets::rows().size()); ++r)
            out.push_back({s, r});
    return out;
}

// Adds the file through the intake into an output folder beside it and chooses
// the preset's menu row for it; the item, or null with a test failure.
std::shared_ptr<batchObject> addAndChoose(const QString &path, const char *preset, const QString &outFolder)
{
    QDir().mkpath(outFolder);
    Properties::OutputPath = makeFileRef(outFolder);
    Properties::bestanden = {makeFileRef(path)};
    Functions::ProcesDroppedFiles();
    EXPECT_EQ(Properties::batchList.size(), 1);
    if (Properties::batchList.size() != 1)
        return nullptr;
    Properties::selectedBatch = 0;
    EXPECT_TRUE(Functions::UserPresets_Load(QString::fromUtf8(preset), 1));
    const auto item = Properties::batchList.at(0);
    item->destinationPath = makeFileRef(outFolder);
    return item;
}

class SourceCorpusRun : public ::testing::TestWithParam<Cell>
{
protected:
    const Source &source() const { return kSources[GetParam().source]; }
    const Row &row() const { return BuiltInPresets::rows()[GetParam().row]; }

    static QJsonObject probe(const QString &file)
    {
        QString out;
        TestMedia::run(TestMedia::ffprobe(),
                       {"-v", "error", "-show_entries", "format=duration:stream=codec_type,codec_name", "-of", "json",
                        file},
                       &out);
        return QJsonDocument::fromJson(out.toUtf8()).object();
    }
};

TEST_P(SourceCorpusRun, MakesWhatThePresetSaysOrRefuses)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    const Source &s = source();
    const Row &r = row();
    SCOPED_TRACE(std::string(s.name) + " / " + r.name);

    IntakeEnv env;
    QTemporaryDir sources;
    const QString path = sources.filePath(QString::fromUtf8(s.file));
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(), QStringList{"-y", "-v", "error"} + s.args + QStringList{path}), 0);
    const QString outFolder = sources.filePath(QStringLiteral("out"));

    // The selected item is the template: H.264 with two AAC audio entries.
    auto templ = TestItems::listItem();
    AdvancedDefaults::apply(*templ->EncodeAdvancedObject.at(0));
    TestItems::addH264Aac(*templ);
    auto second = std::make_shared<AudioObject>(*templ->EncodeAudioStreamsObjects.at(0));
    second->streamID = 1;
    templ->EncodeAudioStreamsObjects << second;
    Properties::DefaultBatchSettings = templ;

    const auto item = addAndChoose(path, r.name, outFolder);
    ASSERT_TRUE(item) << env.ui->alerts.join(u'\n').toStdString();

    QString refusal;
    if (!EncodeFunctions::createCommandLine(0, QString(), &refusal)) {
        EXPECT_FALSE(refusal.isEmpty());
        EXPECT_TRUE(QDir(outFolder).isEmpty());
        return;
    }
    const QString line = item->encode_FFmpegCommandLine;
    SCOPED_TRACE(line.toStdString());
    Shell shell;
    ASSERT_TRUE(shell.Execute(shellPath(TestMedia::ffmpeg()) + u' ' + line, 120000)) << shell.Result().toStdString();

    const QJsonObject found = probe(item->outputFile->nativePath());
    int videos = 0, audios = 0;
    for (const QJsonValue &v : found.value("streams").toArray()) {
        const QJsonObject stream = v.toObject();
        const QString type = stream.value("codec_type").toString();
        if (type == QLatin1String("video")) {
            ++videos;
            if (r.probeVideo) {
                EXPECT_EQ(stream.value("codec_name").toString(), QLatin1String(r.probeVideo));
            }
        } else if (type == QLatin1String("audio")) {
            ++audios;
            if (r.probeAudio) {
                EXPECT_EQ(stream.value("codec_name").toString(), QLatin1String(r.probeAudio));
            }
        }
    }
    // What the preset writes of what the source has, each source stream once.
    EXPECT_EQ(videos, r.videoCodec && s.video ? 1 : 0) << QJsonDocument(found).toJson().toStdString();
    if (r.audioCodec && s.audioTracks > 0)
        EXPECT_TRUE(audios >= 1 && audios <= s.audioTracks) << audios;
    else
        EXPECT_EQ(audios, 0);
    const double duration = found.value("format").toObject().value("duration").toString().toDouble();
    // A program stream's duration is ffprobe's estimate: short on a clip this small.
    EXPECT_GT(duration, 0.1);
    EXPECT_LT(duration, 1.5);
}

std::string cellName(const ::testing::TestParamInfo<Cell> &info)
{
    QString name = BuiltInPresets::fileName(BuiltInPresets::rows()[info.param.row].name);
    name.chop(4);
    return std::string(kSources[info.param.source].name) + "_" + name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Corpus, SourceCorpusRun, ::testing::ValuesIn(cells()), cellName);

// DV frames are 720 wide whatever the source: a 16:9 source's file is flagged
// 16:9, not shown squeezed as 4:3 (the frame's own 720:576).
TEST(DvAspect, SixteenByNineSourceStaysSixteenByNine)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    for (const char *preset : {"DV PAL [.dv]", "DV NTSC [.dv]"}) {
        IntakeEnv env;
        QTemporaryDir sources;
        const QString path = sources.filePath(QStringLiteral("wide.mp4"));
        ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(),
                                 {"-y", "-v", "error", "-f", "lavfi", "-i", "testsrc=size=256x144:rate=25:duration=0.4",
                                  "-f", "lavfi", "-i", "sine=sample_rate=48000:duration=0.4", "-ac", "2", "-c:v",
                                  "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", path}),
                  0);
        const auto item = addAndChoose(path, preset, sources.filePath(QStringLiteral("out")));
        ASSERT_TRUE(item);
        QString why;
        ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString(), &why)) << why.toStdString();
        Shell shell;
        ASSERT_TRUE(shell.Execute(shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine, 120000))
            << shell.Result().toStdString();
        QString dar;
        TestMedia::run(TestMedia::ffprobe(), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                              "stream=display_aspect_ratio", "-of", "csv=p=0",
                                              item->outputFile->nativePath()},
                       &dar);
        EXPECT_EQ(dar.trimmed(), QStringLiteral("16:9")) << preset;
    }
}

} // namespace
