#include "PageFixture.h"

#include "TestMedia.h"
#include "settings/PageDialogs.h"

#include <QPushButton>
#include <QTemporaryDir>

namespace {

using SettingsLayout::Kind;
using SettingsLayout::LayoutRow;

struct AudioPage : PageTest::Fixture {
    std::vector<LayoutRow> missing;
    QString chosen;
    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        // Rows the landed layout may lack yet.
        const LayoutRow wanted[] = {
            {.n = 3301, .name = "PushButton4", .kind = Kind::PushButton, .page = 4, .left = 20, .top = 22,
             .width = 123, .height = 19, .text = "Add External File", .events = "Action"},
            {.n = 3302, .name = "Convert_AudioBitrate", .kind = Kind::ComboBox, .page = 4, .left = 163, .top = 262,
             .width = 161, .height = 22, .events = "Change"},
        };
        missing = PageTest::missingRows(wanted);
        w = PageTest::makeWindow(missing);
        item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
        Properties::selectedAudioStream = 0;
        item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac (LC), 48000 Hz, stereo, fltp\n"
                                            "Stream #0:2: Audio: ac3, 48000 Hz, 5.1(side), fltp, 384 kb/s\n");
        SettingsHandlers::openFileQuestion = [this](const QString &, const QString &) { return chosen; };
    }
    void TearDown() override
    {
        SettingsHandlers::openFileQuestion = nullptr;
        Properties::FFmpegPath = nullptr;
        PageTest::Fixture::TearDown();
    }
    AudioObject &audio() { return *item->EncodeAudioStreamsObjects.first(); }
};

} // namespace

TEST_F(AudioPage, PassThruDisablesAndMp2TakesItsBitrateRow)
{
    PageTest::setRows(c("Convert_AudioCodec"), {"PassThru", "AAC", "Mp2"});
    PageTest::setRows(c("Convert_AudioBitrate"), {"Original", "64kbit/s", "96kbit/s", "128kbit/s", "160kbit/s"});
    c("Convert_AudioCodec")->setCurrentIndex(0);
    EXPECT_EQ(audio().codec, "PassThru");
    EXPECT_EQ(listRebuilds, 1);
    for (const char *name : {"Convert_AudioSampleRate", "Convert_AudioBitrate", "Convert_AudioSync", "Convert_AudioNormalisation"})
        EXPECT_FALSE(w->find(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(w->find("Convert_AudioSplitChannels")->isEnabled());

    c("Convert_AudioBitrate")->setEditText(QStringLiteral("300kbit/s"));
    c("Convert_AudioCodec")->setCurrentIndex(2);
    EXPECT_EQ(audio().bitrate, "128kbit/s");
    EXPECT_EQ(audio().codec, "Mp2");
    EXPECT_TRUE(w->find("Convert_AudioBitrate")->isEnabled());
    // Styled onto its backdrop: 6 wider, 20 high, the top kept.
    EXPECT_EQ(w->find("Convert_AudioBitrate")->geometry(), QRect(163, 262, 167, 20));

    // A load stores nothing but still applies the rules.
    Properties::dontChange = true;
    c("Convert_AudioCodec")->setCurrentIndex(0);
    Properties::dontChange = false;
    EXPECT_EQ(audio().codec, "Mp2");
    EXPECT_FALSE(w->find("Convert_AudioSampleRate")->isEnabled());
}

TEST_F(AudioPage, StreamIndexRepairAndChannelRows)
{
    auto *streams = c("Convert_AudioStream");
    audio().streamID = 3;
    audio().ChannelMapping = 2;
    PageTest::setRows(streams, item->AudioStreams.trimmed().split(u'\n'));
    Properties::dontChange = true;
    streams->setCurrentIndex(1);
    Properties::dontChange = false;
    EXPECT_EQ(streams->currentIndex(), 0);
    EXPECT_EQ(audio().streamID, 0);

    streams->setCurrentIndex(1);
    EXPECT_EQ(audio().streamID, 1);
    EXPECT_EQ(audio().ChannelMapping, 0);
    EXPECT_EQ(c("Convert_AudioMapChannelMapping")->count(), 7);  // "Default" and six channels of 5.1
    EXPECT_EQ(c("Convert_AudioMapChannelMapping")->currentIndex(), 0);
}

TEST_F(AudioPage, ExternalFileProbedAndRemoved)
{
    if (TestMedia::ffmpeg().isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    chosen = dir.filePath("two streams.mka");
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(),
                             {"-v", "error", "-f", "lavfi", "-i", "sine=d=0.3", "-f", "lavfi", "-i",
                              "sine=d=0.3:f=880", "-filter_complex", "[1:a]pan=stereo|c0=c0|c1=c0[s]", "-map", "0:a",
                              "-map", "[s]", "-c:a", "pcm_s16le", chosen}),
              0);
    // No ffmpeg set: the button does nothing.
    w->control<QPushButton>(QStringLiteral("PushButton4"))->click();
    EXPECT_FALSE(audio().ExternalFile);

    Properties::FFmpegPath = makeFileRef(TestMedia::ffmpeg());
    w->control<QPushButton>(QStringLiteral("PushButton4"))->click();
    ASSERT_TRUE(audio().ExternalFile);
    EXPECT_EQ(audio().AudioExternalFileDisplay, "two streams.mka");
    EXPECT_EQ(field("Convert_AudioExternalFileDisplay")->text(), "two streams.mka");
    const QStringList lines = audio().ExternalaudioStreams.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Stream #0:0"));
    EXPECT_TRUE(lines[1].contains("stereo"));
    EXPECT_EQ(c("Convert_AudioStream")->count(), 2);
    EXPECT_EQ(c("Convert_AudioStream")->currentIndex(), 0);
    EXPECT_EQ(audio().streamID, 0);
    EXPECT_EQ(c("Convert_AudioMapChannelMapping")->currentIndex(), 0);

    w->control<QPushButton>(QStringLiteral("PushButton7"))->click();
    EXPECT_FALSE(audio().ExternalFile);
    EXPECT_TRUE(audio().ExternalaudioStreams.isEmpty());
    EXPECT_TRUE(field("Convert_AudioExternalFileDisplay")->text().isEmpty());
    EXPECT_EQ(c("Convert_AudioStream")->count(), 2);
    EXPECT_TRUE(c("Convert_AudioStream")->itemText(1).startsWith("Stream #0:2"));
}
