#include "command/CommandParts.h"
#include "test_builder_fixture.h"

using namespace EncodeFunctions;

TEST(StreamSpecifier, CutsTheSpecifierOutOfProbeLines)
{
    const struct { const char *line; const char *specifier; } cases[] = {
        {"Stream #0:0[0x1e0]: Video: mpeg2video", "0:0"},
        {"Stream #0:1(eng): Audio: aac", "0:1"},
        {"Stream #0:2[0x3](fre): Subtitle: mov_text", "0:2"},
        {"Stream #0:1: Audio: ac3", "0:1"},
        {"    Stream #0:4(ger): Audio: aac (LC) (mp4a / 0x6134), 48000 Hz [SAR 1:1]", "0:4"},
        {"no stream here", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(streamSpecifier(QString::fromUtf8(c.line)), QString::fromUtf8(c.specifier)) << c.line;
    EXPECT_EQ(streamNumber(QStringLiteral("Stream #0:2[0x1e0]: Video")), QStringLiteral("2"));
    EXPECT_EQ(streamNumber(QStringLiteral("Stream #0:0: Video")), QStringLiteral("0"));
    EXPECT_EQ(probeLine(QStringLiteral("a\r\nb\nc"), 2), QStringLiteral("b"));
    EXPECT_EQ(probeLine(QStringLiteral("a\nb"), 3), QString());
}

class Mapping : public BatchFixture
{
protected:
    std::shared_ptr<batchObject> item;
    void SetUp() override
    {
        BatchFixture::SetUp();
        item = addItem(QStringLiteral("clip.mkv"));
        item->VideoStreams = QStringLiteral("Stream #0:0(und): Video: h264");
        item->AudioStreams = QStringLiteral("Stream #0:1(eng): Audio: aac\nStream #0:2(ger): Audio: ac3");
        item->SubtitlesStreams = QStringLiteral("Stream #0:3(eng): Subtitle: subrip");
    }
    AudioRef addAudio(qint64 streamID, qint64 channel = 0)
    {
        auto a = std::make_shared<AudioObject>();
        a->streamID = streamID;
        a->ChannelMapping = channel;
        item->EncodeAudioStreamsObjects << a;
        return a;
    }
    SubtitleRef addSoft(qint64 copy, bool external, const QString &type = QStringLiteral("Soft"))
    {
        auto s = std::make_shared<SubtitleObject>();
        s->Type = type;
        s->StreamCopy = copy;
        s->SoftUseExternalFile = external;
        if (external)
            s->ExternalSoftSubtitleFile = makeFileRef(path(QStringLiteral("subtitle.srt")));
        item->EncodeSubtitleObjects << s;
        return s;
    }
    ChaptersRef addChapters(bool notCopy, bool markers)
    {
        auto c = std::make_shared<ChaptersObject>();
        c->ChaptersNotCopyChapters = notCopy;
        c->ChaptersCreateChapterMarkers = markers;
        item->EncodeChaptersObjects << c;
        return c;
    }
};

TEST_F(Mapping, WorkedExample)
{
    item->EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
    addAudio(0);
    auto external = addAudio(0);
    external->ExternalFile = makeFileRef(path(QStringLiteral("extra.mp3")));
    external->ExternalaudioStreams = QStringLiteral("Stream #0:0: Audio: mp3");
    addAudio(1, 2);
    addSoft(1, false);
    addSoft(0, true);
    addChapters(false, true);
    EXPECT_EQ(compileMapping(0), QStringLiteral(" -map 0:0 -map 0:1 -map 1:0 -map 0:2 -map_channel 0.2.1:0.1"
                                                " -map 0:3 -map 2:0 -map_chapters 3"));
}

TEST_F(Mapping, NothingChosenGivesNothing)
{
    addSoft(0, false);
    addSoft(1, false, QStringLiteral("Hard"));
    EXPECT_EQ(compileMapping(0), QString());
}

TEST_F(Mapping, ChannelPicksWriteTheVideoCountAsOutputStream)
{
    addAudio(0, 1);
    addAudio(1, 2);
    EXPECT_EQ(compileMapping(0), QStringLiteral(" -map 0:1 -map_channel 0.1.0:0.0 -map 0:2 -map_channel 0.2.1:0.0"));
}

TEST_F(Mapping, SeparateFileAudioGoesIntoItsRecord)
{
    item->EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
    auto separate = addAudio(1, 2);
    separate->EncodeAudioSaveSeperate = true;
    separate->EncodeAudioSaveSeperateMapping = QStringLiteral("stale");
    auto plain = addAudio(0);
    plain->EncodeAudioSaveSeperateMapping = QStringLiteral("stale");
    EXPECT_EQ(compileMapping(0), QStringLiteral(" -map 0:0 -map 0:1"));
    EXPECT_EQ(separate->EncodeAudioSaveSeperateMapping, QStringLiteral(" -map 0:2 -map_channel 0.2.1"));
    EXPECT_EQ(plain->EncodeAudioSaveSeperateMapping, QString());
}

TEST_F(Mapping, Chapters)
{
    addChapters(false, true);
    EXPECT_EQ(compileMapping(0), QStringLiteral(" -map_chapters 1"));
    item->EncodeChaptersObjects.clear();
    addChapters(true, true);
    addChapters(false, true);
    EXPECT_EQ(compileMapping(0), QStringLiteral(" -map_chapters -1"));
}

TEST_F(Mapping, SoftTypeIgnoresCaseAndExternalFileIsCountedFirst)
{
    addSoft(1, false, QStringLiteral("SOFT"));
    // Both set: the subtitle compiler adds the file as an input, so it is mapped
    // and counted, and the chapter file gets the next number.
    addSoft(1, true, QStringLiteral("soft"));
    addChapters(false, true);
    EXPECT_EQ(compileMapping(0), QStringLiteral(" -map 0:3 -map 1:0 -map_chapters 2"));
}

// `-map ''` would make ffmpeg take every stream: an entry whose source stream
// is missing refuses the build, naming the entry.
TEST_F(Mapping, EntryWithoutASourceStreamRefusesTheBuild)
{
    const struct { const char *what; std::function<void()> set; const char *named; } cases[] = {
        {"audio past the last line", [&] { addAudio(0); addAudio(5); }, "Audio stream 2"},
        {"audio on a source without audio", [&] { item->AudioStreams.clear(); addAudio(0); }, "Audio stream 1"},
        {"audio kept apart",
         [&] {
             item->AudioStreams.clear();
             addAudio(0)->EncodeAudioSaveSeperate = true;
         },
         "Audio stream 1"},
        {"copied subtitle past the last line", [&] { addSoft(4, false, QStringLiteral("soft")); }, "Subtitle 1"},
    };
    for (const auto &c : cases) {
        SetUp();
        c.set();
        compileMapping(0);
        EXPECT_TRUE(EncodeFunctions::buildRefusal.startsWith(QLatin1String(c.named)))
            << c.what << ": " << EncodeFunctions::buildRefusal.toStdString();
    }
    SetUp();
    addAudio(1);
    EXPECT_EQ(compileMapping(0), QStringLiteral(" -map 0:2"));
    EXPECT_EQ(EncodeFunctions::buildRefusal, QString());
    // An item never probed names the stream by kind and number.
    SetUp();
    item->VideoStreams.clear();
    item->AudioStreams.clear();
    addAudio(1);
    EXPECT_EQ(compileMapping(0), QStringLiteral(" -map 0:a:1"));
    EXPECT_EQ(EncodeFunctions::buildRefusal, QString());
}

TEST_F(Mapping, VideoRecordOnASourceWithoutVideoMapsNothing)
{
    item->VideoStreams.clear();
    item->EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
    addAudio(0, 1);
    EXPECT_EQ(compileMapping(0), QStringLiteral(" -map 0:1 -map_channel 0.1.0:0.0"));
}
