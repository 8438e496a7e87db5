#include "test_scratch_items.h"
#include "platform/ShellPath.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace SectionItems;
using EncodeFunctions::compileAudioOptions;

namespace {

class AudioSection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        item = addItem();
    }
    void TearDown() override { EncodeFunctions::overwriteExistingAudioFiles = nullptr; }
    QString build() { return compileAudioOptions(indexOf(item)); }
    AudioObject &audio(const QString &codec, const QString &bitrate = QStringLiteral("128kbit/s"))
    {
        return addAudio(*item, codec, bitrate);
    }
    AdvancedObject &adv() { return *item->EncodeAdvancedObject[0]; }

    std::shared_ptr<batchObject> item;
};

TEST_F(AudioSection, NoAudioOrSplitChannelsGivesAn)
{
    EncodeFunctions::ExtraInputFiles = " -i keep";
    EXPECT_EQ(build(), " -an");
    EXPECT_TRUE(item->StatusAudioText.isEmpty());
    EXPECT_EQ(EncodeFunctions::ExtraInputFiles, " -i keep");

    audio("AC3");
    item->EncodeAudioSplitChannels = true;
    EXPECT_EQ(build(), " -an");
    item->EncodeContainer = "WAV";
    EXPECT_EQ(build(), " -c:a ac3 -ab 128k");
}

struct EncoderCase
{
    const char *codec;
    qint64 library;
    bool cutoff;
    qint64 method;
    qint64 vorbis;
    bool coreAudio;
    bool libvorbis;
    const char *encoder;
    bool strict;
    bool hardware;
};

TEST_F(AudioSection, EncoderChoice)
{
    const EncoderCase cases[] = {
        {"PassThru", 0, false, 0, 0, false, false, "copy", false, false},
        {"AAC", 0, false, 0, 0, true, false, "aac_at", true, true},
        {"AAC", 0, true, 0, 0, true, false, "aac -cutoff 15000", true, true},
        {"AAC", 0, false, 0, 0, false, false, "aac", true, false},
        {"aac", 0, true, 0, 0, false, false, "aac -cutoff 15000", true, false},
        {"Aac", 1, true, 0, 0, true, false, "aac -cutoff 15000", true, false},
        {"AAC", 2, true, 0, 0, false, false, "libfaac", true, false},
        {"AAC", 3, false, 0, 0, false, false, "libvo_aacenc", true, false},
        {"AAC", 4, false, 3, 0, false, false, "libfdk_aac -aac_coder fast", true, false},
        {"AAC", 4, false, 0, 0, false, false, "libfdk_aac", true, false},
        {"AAC", 1, false, 1, 0, false, false, "aac -aac_coder faac", true, false},
        {"AAC", 1, false, 2, 0, false, false, "aac -aac_coder anmr", true, false},
        {"AAC", 9, false, 0, 0, false, false, "aac", true, false},
        {"OGG", 0, false, 0, 0, false, true, "libvorbis", false, false},
        {"OGG", 0, false, 0, 0, false, false, "vorbis", true, false},
        {"OGG", 0, false, 0, 1, false, true, "vorbis", true, false},
        {"OGG", 0, false, 0, 2, false, false, "libvorbis", false, false},
        {"VORBIS", 0, false, 0, 0, false, false, "libvorbis", false, false},
        {"ALAC", 0, false, 0, 0, false, false, "alac", false, false},
        {"ALAC", 0, false, 0, 0, true, false, "alac_at", false, true},
        {"MP3", 0, false, 0, 0, false, false, "libmp3lame", false, false},
        {"DTS", 0, false, 0, 0, false, false, "dca", true, false},
        {"SMPTE 302M", 0, false, 0, 0, false, false, "s302m", true, false},
        {"WMA2", 0, false, 0, 0, false, false, "wmav2", false, false},
        {"WMAV2", 0, false, 0, 0, false, false, "wmav2", false, false},
        {"OPUS", 0, false, 0, 0, false, false, "opus", true, false},
        {"AC3", 0, false, 0, 0, false, false, "ac3", false, false},
        {"PCM_S16LE", 0, false, 0, 0, false, false, "pcm_s16le", false, false},
        {"ac3 -f null", 0, false, 0, 0, false, false, "ac3\\ -f\\ null", false, false},
    };
    for (const EncoderCase &c : cases) {
        SetUp();
        Properties::hasAACAudioCoreSuppport = c.coreAudio;
        Properties::LibVorbisAvailable = c.libvorbis;
        Properties::LibFAACAvailable = Properties::LibVOAACENC = Properties::LibFDKAAC = true;
        adv().EncodeOption_AudioAACEncoder = c.library;
        adv().EncodeOption_AudioAACCutoff = c.cutoff;
        adv().EncodeOption_AudioAACEncoderMethod = c.method;
        adv().EncodeOption_AudioVorbisEncoder = c.vorbis;
        item->EncodeContainer = "MXF"; // no bitrate: the section is the codec part alone
        audio(c.codec);
        const QString section = build();
        EXPECT_EQ(section, QStringLiteral(" -c:a ") + c.encoder + (c.strict ? " -strict -2" : ""))
            << c.codec << " lib " << c.library;
        EXPECT_EQ(item->StatusAudioText.contains(" (Hardware Accelerated)"), c.hardware) << c.codec;
        if (c.hardware) {
            EXPECT_TRUE(item->StatusAudioText.startsWith(QStringLiteral("Audio : %1 (Hardware Accelerated)").arg(c.codec)));
        }
    }
}


// The AAC library rows name encoders only some builds have: without the
// check's flag the build is refused naming the row.
TEST_F(AudioSection, AacLibraryRowsNeedTheirEncoderInThisFfmpeg)
{
    const struct { qint64 row; std::atomic<bool> *flag; const char *named; } cases[] = {
        {2, &Properties::LibFAACAvailable, "\"LibFaac\""},
        {3, &Properties::LibVOAACENC, "\"LibVo-AACenc\""},
        {4, &Properties::LibFDKAAC, "\"Libfdk_AAC (AAC HE)\""},
    };
    for (const auto &c : cases) {
        for (const bool available : {false, true}) {
            SetUp();
            Properties::LibFAACAvailable = Properties::LibVOAACENC = Properties::LibFDKAAC = false;
            c.flag->store(available);
            adv().EncodeOption_AudioAACEncoder = c.row;
            audio("AAC");
            build();
            EXPECT_EQ(EncodeFunctions::buildRefusal.contains(QLatin1String(c.named)), !available)
                << c.named << " available " << available;
        }
    }
    SetUp();
    adv().EncodeOption_AudioAACEncoder = 1;
    audio("AAC");
    build();
    EXPECT_EQ(EncodeFunctions::buildRefusal, QString());
    Properties::LibFAACAvailable = Properties::LibVOAACENC = Properties::LibFDKAAC = false;
}
TEST_F(AudioSection, StreamsAreNumberedAndStrictComesOnce)
{
    audio("PassThru");
    audio("MP3");
    audio("DTS", "448");
    audio("AAC");
    item->EncodeContainer = "MKV";
    EXPECT_EQ(build(), " -c:a:0 copy -c:a:1 libmp3lame -ab:a:1 128k -c:a:2 dca -ab:a:2 448k"
                       " -c:a:3 aac -ab:a:3 128k -strict -2");
    EXPECT_EQ(item->StatusAudioText.count('\n'), 3);
    EXPECT_EQ(item->StatusAudioText.section('\n', 0, 0), "Audio : PassThru");
    EXPECT_EQ(item->StatusAudioText.section('\n', 1, 1), "Audio : MP3  128kbs  48000 HZ  stereo");
}

struct BitrateCase
{
    const char *name;
    const char *codec;
    const char *bitrate;
    std::function<void(batchObject &, AudioObject &)> setup;
    const char *option; // "" for none
    const char *status; // "" for none
};

TEST_F(AudioSection, Bitrate)
{
    const auto source = [](const char *line) {
        return [=](batchObject &i, AudioObject &) { i.AudioStreams = QStringLiteral("Stream #0:1: Audio: %1\n").arg(line); };
    };
    const BitrateCase cases[] = {
        {"original from the source", "MP3", "Original", source("mp3, 48000 Hz, stereo, fltp, 128 kb/s"), " -ab 128k", "  128kbs"},
        {"typed number", "DTS", "192kbit/s", {}, " -ab 192k", "  192kbs"},
        {"typed zero reads as original", "MP3", "0", source("mp3, 48000 Hz, stereo, fltp, 160 kb/s"), " -ab 160k", "  160kbs"},
        {"typed text cannot add an option", "MP3", "96 -f null", {}, " -ab 96k", "  96kbs"},
        {"dts floor", "DTS", "Original", source("dts, 48000 Hz, 5.1, 256 kb/s"), " -ab 320k", "  320kbs"},
        {"dts high source", "DTS", "Original", source("dts, 48000 Hz, 5.1, 1509 kb/s"), " -ab 1509k", "  1509kbs"},
        {"aac cap", "AAC", "Original", source("ac3, 48000 Hz, 5.1, 640 kb/s"), " -ab 320k", "  320kbs"},
        {"aac stereo 448", "AAC", "Original",
         [](batchObject &i, AudioObject &a) {
             i.AudioStreams = "Stream #0:1: Audio: ac3, 48000 Hz, 5.1, 448 kb/s\n";
             a.channels = "Stereo";
         },
         " -ab 448k", "  448kbs"},
        {"aac mono rule", "AAC", "Original",
         [](batchObject &i, AudioObject &a) {
             i.AudioStreams = "Stream #0:1: Audio: ac3, 48000 Hz, 5.1, 448 kb/s\n";
             a.channels = "Mono";
         },
         " -ab 128k", "  128kbs"},
        {"aac mono by channel pick", "AAC", "Original",
         [](batchObject &i, AudioObject &a) {
             i.AudioStreams = "Stream #0:1: Audio: ac3, 48000 Hz, 5.1, 500 kb/s\n";
             a.ChannelMapping = 2;
         },
         " -ab 128k", "  128kbs"},
        {"aac mono source", "AAC", "Original",
         [](batchObject &i, AudioObject &) {
             i.AudioStreams = "Stream #0:1: Audio: ac3, 48000 Hz, 1 channels, 448 kb/s\n";
             i.AudioChannels = "1 channels";
         },
         " -ab 128k", "  128kbs"},
        {"aac mono at 256 stays", "AAC", "Original",
         [](batchObject &i, AudioObject &a) {
             i.AudioStreams = "Stream #0:1: Audio: ac3, 48000 Hz, 5.1, 256 kb/s\n";
             a.channels = "Mono";
         },
         " -ab 256k", "  256kbs"},
        {"he-aac floor", "MP3", "Original",
         [](batchObject &i, AudioObject &) {
             i.AudioStreams = "Stream #0:1: Audio: aac (HE-AAC), 48000 Hz, stereo, 48 kb/s\n";
             i.AudioCodec = "aac (HE-AAC)";
         },
         " -ab 96k", "  96kbs"},
        {"he-aac then dts floor", "DTS", "Original",
         [](batchObject &i, AudioObject &) {
             i.AudioStreams = "Stream #0:1: Audio: aac (HE-AAC), 48000 Hz, stereo, 48 kb/s\n";
             i.AudioCodec = "aac (HE-AAC)";
         },
         " -ab 320k", "  320kbs"},
        {"no kb/s in the line", "MP3", "Original", source("flac, 44100 Hz, stereo, s16"), "", "  0kbs"},
        {"no such source stream", "MP3", "Original", [](batchObject &i, AudioObject &) { i.AudioStreams.clear(); },
         "", "  0kbs"},
        {"lossless flac", "FLAC", "320kbit/s", {}, "", ""},
        {"lossless alac", "ALAC", "320kbit/s", {}, "", ""},
        {"lossless pcm", "PCM_S24LE", "320kbit/s", {}, "", ""},
        {"mxf", "AC3", "320kbit/s", [](batchObject &i, AudioObject &) { i.EncodeContainer = "MXF"; }, "", ""},
    };
    for (const BitrateCase &c : cases) {
        SetUp();
        AudioObject &a = audio(c.codec, c.bitrate);
        if (c.setup)
            c.setup(*item, a);
        item->EncodeContainer = item->EncodeContainer == "MXF" ? "MXF" : "MKV";
        const QString section = build();
        const QString codecPart = section.left(section.indexOf(' ', 6));
        EXPECT_TRUE(section.mid(codecPart.size()).startsWith(QLatin1String(c.option))) << c.name << ": "
                                                                                        << section.toStdString();
        if (!*c.option) {
            EXPECT_FALSE(section.contains(" -ab")) << c.name;
        }
        const QString status = item->StatusAudioText;
        EXPECT_EQ(status.contains("kbs"), *c.status != 0) << c.name;
        if (*c.status) {
            EXPECT_TRUE(status.contains(QLatin1String(c.status))) << c.name << ": " << status.toStdString();
        }
    }
}

TEST_F(AudioSection, HardwareAacFloor)
{
    Properties::hasAACAudioCoreSuppport = true;
    audio("AAC", "Original");
    item->AudioStreams = "Stream #0:1: Audio: mp3, 44100 Hz, stereo, 64 kb/s\n";
    EXPECT_TRUE(build().startsWith(" -c:a aac_at -ab 96k"));
}

struct RateChannelCase
{
    int streams;
    const char *samplerate;
    const char *channels;
    const char *codec;
    qint64 aacLibrary;
    const char *sourceRate;
    const char *sourceChannels;
    const char *options; // after the codec and bitrate options of the last stream
    const char *status;  // the sample-rate and channel pieces
};

TEST_F(AudioSection, SampleRateAndChannels)
{
    const RateChannelCase cases[] = {
        {1, "44100Hz", "Original", "MP3", 0, "48000 HZ", "stereo", " -ar 44100", "  44100 HZ  stereo"},
        {2, "44100Hz", "Original", "MP3", 0, "48000 HZ", "stereo", " -ar:a:1 44100", "  44100 HZ  stereo"},
        {1, "Original", "Original", "MP3", 0, "96000 HZ", "stereo", " -ar 48000", "  -ar 48000 HZ  stereo"},
        {1, "Original", "Original", "MP3", 1, "96000 HZ", "stereo", "", "  96000 HZ  stereo"},
        {2, "Original", "Original", "MP3", 0, "96000 HZ", "stereo", "", "  96000 HZ  stereo"},
        {1, "Original", "Original", "MP3", 0, "48000 HZ", "stereo", "", "  48000 HZ  stereo"},
        {1, "Original", "Dolby Pro Logic II", "MP3", 0, "48000 HZ", "stereo", " -ac 2 -matrix_encoding dplii",
         "  48000 HZ  Dolby Pro Logic II"},
        {2, "Original", "Dolby Pro Logic II", "MP3", 0, "48000 HZ", "stereo", " -ac:a:1 2 -matrix_encoding dplii",
         "  48000 HZ  Dolby Pro Logic II"},
        {1, "Original", "Dolby Surround", "MP3", 0, "48000 HZ", "stereo", " -ac 2 -matrix_encoding dolby",
         "  48000 HZ  Dolby Surround"},
        {1, "Original", "5.1", "MP3", 0, "48000 HZ", "stereo", " -ac 6", "  48000 HZ  5.1"},
        {1, "Original", "7.1", "MP3", 0, "48000 HZ", "stereo", " -ac 8", "  48000 HZ  7.1"},
        {1, "Original", "7", "MP3", 0, "48000 HZ", "stereo", " -ac 7", "  48000 HZ  7"},
        {1, "Original", "4.0", "MP3", 0, "48000 HZ", "stereo", " -ac 4", "  48000 HZ  4.0"},
        {1, "Original", "5.0", "MP3", 0, "48000 HZ", "stereo", " -ac 5", "  48000 HZ  5.0"},
        {1, "Original", "Mono", "MP3", 0, "48000 HZ", "stereo", " -ac 1", "  48000 HZ  Mono"},
        {1, "Original", "Stereo", "MP3", 0, "48000 HZ", "5.1", " -ac 2", "  48000 HZ  Stereo"},
        {1, "Original", "Original", "AAC", 1, "48000 HZ", "7.1", " -ac 6", "  48000 HZ   5.1"},
        {1, "Original", "Original", "AAC", 1, "48000 HZ", "7.1(wide)", "", "  48000 HZ  7.1(wide)"},
        {2, "Original", "Original", "AAC", 1, "48000 HZ", "7.1", "", "  48000 HZ  7.1"},
        {1, "Original", "Original", "AC3", 0, "48000 HZ", "5.1(side)", "", "  48000 HZ  5.1(side)"},
        // A channels text no row knows writes nothing.
        {1, "Original", "9.2", "AC3", 0, "48000 HZ", "5.1(side)", "", "  48000 HZ"},
    };
    for (const RateChannelCase &c : cases) {
        SetUp();
        adv().EncodeOption_AudioAACEncoder = c.aacLibrary;
        item->AudioSampleRate = c.sourceRate;
        item->AudioChannels = c.sourceChannels;
        item->EncodeContainer = "MXF"; // no bitrate pieces
        for (int i = 0; i < c.streams; ++i) {
            AudioObject &a = audio(c.codec);
            a.sampelrate = c.samplerate;
            a.channels = c.channels;
        }
        const QString section = build();
        QString last = section.mid(section.lastIndexOf(" -c:a"));
        last.remove(" -strict -2");
        const QString codecPart = last.left(last.indexOf(' ', c.streams == 1 ? 6 : 8));
        EXPECT_EQ(last.mid(codecPart.size()), c.options) << c.samplerate << "/" << c.channels << "/" << c.streams;
        const QString lastStatus = item->StatusAudioText.section('\n', -1);
        EXPECT_EQ(lastStatus.mid(lastStatus.indexOf("  ")), c.status) << c.samplerate << "/" << c.channels;
    }
}

TEST_F(AudioSection, LanguageAndCopyFilter)
{
    struct Case
    {
        int streams;
        const char *codec;
        const char *language;
        const char *container;
        const char *sourceCodec;
        const char *tail; // what follows the codec part of the last stream
    };
    const Case cases[] = {
        {1, "AC3", "English [eng]", "MXF", "aac", " -metadata:s:a:0 language=eng"},
        {3, "AC3", "English [eng]", "MXF", "aac", " -metadata:s:a:2 language=eng"},
        {1, "AC3", "Default", "MXF", "aac", ""},
        {3, "AC3", "Default", "MXF", "aac", ""},
        {1, "AC3", "", "MXF", "aac", ""},
        {2, "AC3", "", "MXF", "aac", " -metadata:s:a:1 language="},
        {1, "AC3", "Klingon [tlh] -f null", "MXF", "aac", " -metadata:s:a:0 language=tlh"},
        {1, "AC3", "Odd [a b]", "MXF", "aac", " -metadata:s:a:0 language=a\\ b"},
        {1, "PassThru", "English [eng]", "MP4", "aac (LC)", " -bsf:a aac_adtstoasc"},
        {2, "PassThru", "English [eng]", "mp4", "AAC", " -bsf:a:1 aac_adtstoasc"},
        {1, "PassThru", "", "MKV", "aac (LC)", ""},
        {1, "PassThru", "", "MP4", "ac3", ""},
    };
    for (const Case &c : cases) {
        SetUp();
        item->EncodeContainer = c.container;
        item->AudioStreams = QStringLiteral("Stream #0:1: Audio: %1, 48000 Hz, stereo\n").arg(c.sourceCodec);
        for (int i = 0; i < c.streams; ++i)
            audio(c.codec).language = c.language;
        const QString section = build();
        const QString last = section.mid(section.lastIndexOf(" -c:a"));
        const QString codecPart = last.left(last.indexOf(' ', c.streams == 1 ? 6 : 8));
        EXPECT_EQ(last.mid(codecPart.size()), c.tail) << c.language << "/" << c.streams << "/" << c.codec;
    }
}

TEST_F(AudioSection, AacFilterOnlyOnCopiedAacStreams)
{
    item->EncodeContainer = "MP4";
    item->AudioStreams = "Stream #0:1: Audio: aac (LC), 48000 Hz\nStream #0:2: Audio: ac3, 48000 Hz, 5.1\n";
    audio("PassThru").streamID = 1; // the AC3 stream
    audio("PassThru");              // the AAC stream
    audio("AC3");
    EXPECT_EQ(build(), " -c:a:0 copy -c:a:1 copy -bsf:a:1 aac_adtstoasc -c:a:2 ac3 -ab:a:2 128k");
}

TEST_F(AudioSection, AacProfileAndStereoOptions)
{
    struct Case
    {
        qint64 profile;
        bool improved;
        qint64 stereo;
        const char *options;
    };
    const Case cases[] = {
        {0, false, 0, ""},
        {5, true, 3, " -profile:a aac_he -afterburner 1 -stereo_mode ms_force"},
        {5, false, 0, " -profile:a aac_he"},
        {2, true, 0, " -profile:a aac_low"},
        {1, false, 0, " -profile:a aac_main"},
        {3, false, 0, " -profile:a aac_ssr"},
        {4, false, 0, " -profile:a aac_ltp"},
        {6, false, 0, " -profile:a aac_he_v2"},
        {7, false, 0, " -profile:a aac_ld"},
        {8, false, 2, " -profile:a aac_eld -stereo_mode ms_off"},
        {9, true, 4, ""},
        {0, false, 1, " -stereo_mode auto"},
    };
    for (const Case &c : cases) {
        SetUp();
        adv().EncodeOption_AudioAACProfile = c.profile;
        adv().EncodeOption_AudioAACImprovedEH = c.improved;
        adv().EncodeOption_AudioAACStereoEncoding = c.stereo;
        audio("PassThru");
        item->EncodeContainer = "MKV";
        EXPECT_EQ(build(), QStringLiteral(" -c:a copy") + c.options) << c.profile;
    }

    // Item-wide: every stream gets them, whatever its codec.
    SetUp();
    adv().EncodeOption_AudioAACProfile = 1;
    item->EncodeContainer = "MXF";
    audio("AC3");
    audio("MP3");
    EXPECT_EQ(build(), " -c:a:0 ac3 -profile:a aac_main -c:a:1 libmp3lame -profile:a aac_main");
}

TEST_F(AudioSection, ExternalInputs)
{
    struct Case
    {
        const char *offset;
        const char *inputs;
    };
    const Case cases[] = {
        {"", " -i /music/My\\ Song.m4a"},
        {"0", " -i /music/My\\ Song.m4a"},
        {"00", " -itsoffset 0 -i /music/My\\ Song.m4a"},
        {"500", " -itsoffset 0.5 -i /music/My\\ Song.m4a"},
        {"1500", " -itsoffset 1.5 -i /music/My\\ Song.m4a"},
        {"40", " -itsoffset 0.04 -i /music/My\\ Song.m4a"},
        {"-1000", " -itsoffset -1 -i /music/My\\ Song.m4a"},
        {"250 ms", " -itsoffset 0.25 -i /music/My\\ Song.m4a"},
        {"abc", " -itsoffset 0 -i /music/My\\ Song.m4a"},
        {"2000", " -itsoffset 2 -i /music/My\\ Song.m4a"},
    };
    for (const Case &c : cases) {
        SetUp();
        AudioObject &a = audio("AC3");
        a.ExternalFile = makeFileRef("/music/My Song.m4a");
        a.AudioItOffset = c.offset;
        build();
        EXPECT_EQ(EncodeFunctions::ExtraInputFiles, c.inputs) << c.offset;
        EXPECT_TRUE(item->StatusAudioText.endsWith(" (External source file)"));
    }

    // Streams 0 and 2 external, 1 from the source: two inputs in stream order.
    SetUp();
    audio("AC3").ExternalFile = makeFileRef("/a/first.ac3");
    audio("AC3").AudioItOffset = "1500";
    AudioObject &third = audio("MP3");
    third.ExternalFile = makeFileRef("/a/third's.mp3");
    third.AudioItOffset = "0";
    build();
    EXPECT_EQ(EncodeFunctions::ExtraInputFiles, " -i /a/first.ac3 -i /a/third\\'s.mp3");
    EXPECT_FALSE(item->StatusAudioText.section('\n', 1, 1).contains("External"));
}

class SeparateFiles : public AudioSection
{
protected:
    void SetUp() override
    {
        AudioSection::SetUp();
        ASSERT_TRUE(dir.isValid());
        item->outputFile = makeFileRef(dir.filePath("clip.mp4"));
        item->EncodeContainer = "MKV";
    }
    QString path(const QString &name) { return shellPath(dir.filePath(name)); }
    QTemporaryDir dir;
};

TEST_F(SeparateFiles, ExtensionByCodec)
{
    struct Case
    {
        const char *codec;
        const char *sourceLine; // probe line of source stream 0
        const char *extension;
    };
    const Case cases[] = {
        {"AC3", "", ".ac3"},           {"EAC3", "", ".ac3"},          {"DTS", "", ".wav"},
        {"AAC", "", ".m4a"},           {"FLAC", "", ".flac"},         {"ALAC", "", ".m4a"},
        {"PCM_S16LE", "", ".wav"},     {"PCM_S24LE", "", ".wav"},     {"PCM_S32LE", "", ".wav"},
        {"MP3", "", ".mp3"},           {"OGG", "", ".ogg"},           {"VORBIS", "", ".ogg"},
        {"MP2", "", ".mp2"},           {"WMA2", "", ".wma"},          {"SPEEX", "", ".ogg"},
        {"SMPTE 302M", "", ".ts"},     {"OPUS", "", ".opus"},         {"PCM_U8", "", ".mka"},
        {"PassThru", "Stream #0:1: Audio: eac3, 48000 Hz", ".ac3"},
        {"PassThru", "Stream #0:1: Audio: dts (DTS), 48000 Hz", ".wav"},
        {"PassThru", "Stream #0:1: Audio: alac, 44100 Hz", ".m4a"},
        {"PassThru", "Stream #0:1: Audio: aac (LC), 48000 Hz", ".m4a"},
        {"PassThru", "Stream #0:1: Audio: pcm_s16be, 48000 Hz", ".mka"},
    };
    for (const Case &c : cases) {
        SetUp();
        item->AudioStreams = QString(c.sourceLine) + "\n";
        AudioObject &a = audio(c.codec);
        a.EncodeAudioSaveSeperate = true;
        a.EncodeAudioSaveSeperateMapping = " -map 0:1";
        const QString section = build();
        EXPECT_TRUE(section.startsWith(" -an")) << c.codec;
        EXPECT_TRUE(EncodeFunctions::AudioSeperateFileText.startsWith(" -map 0:1 -c:a "));
        EXPECT_TRUE(EncodeFunctions::AudioSeperateFileText.endsWith(" -vn -y " + path(QStringLiteral("clip0") + c.extension)))
            << c.codec << ": " << EncodeFunctions::AudioSeperateFileText.toStdString();
    }
}

TEST_F(SeparateFiles, CopiedStreamTakesTheExtensionOfTheStreamItCopies)
{
    item->AudioStreams = "Stream #0:1: Audio: aac (LC), 48000 Hz\nStream #0:2: Audio: ac3, 48000 Hz, 5.1\n";
    AudioObject &a = audio("PassThru");
    a.streamID = 1;
    a.EncodeAudioSaveSeperate = true;
    build();
    EXPECT_TRUE(EncodeFunctions::AudioSeperateFileText.endsWith(path("clip0.ac3")));
}

TEST_F(SeparateFiles, NumberedPerFileWithStrictMapAndName)
{
    audio("AAC");                       // main output, strict
    AudioObject &ac3 = audio("AC3");    // separate
    ac3.EncodeAudioSaveSeperate = true;
    ac3.EncodeAudioSaveSeperateMapping = " -map 0:2";
    audio("MP3", "192");                // main output
    AudioObject &ext = audio("PCM_S24LE"); // separate, from an external file
    ext.EncodeAudioSaveSeperate = true;
    ext.ExternalFile = makeFileRef("/ext/voice over.wav");
    ext.streamID = 1;
    item->EncodeAudioSyncType = 2;
    item->EncodeAudioNormalisation = true;

    EXPECT_EQ(build(), " -c:a:0 aac -ab:a:0 128k -c:a:1 libmp3lame -ab:a:1 192k -strict -2 -async 0"
                       " ***detectedaudionormalisation***");
    EXPECT_EQ(EncodeFunctions::AudioSeperateFileText,
              " -map 0:2 -c:a:0 ac3 -ab:a:0 128k -strict -2 -vn -y " + path("clip1.ac3")
                  + " -map 1:a:1 -c:a:0 pcm_s24le -strict -2 -vn -y " + path("clip3.wav"));
    EXPECT_EQ(EncodeFunctions::ExtraInputFiles, " -i /ext/voice\\ over.wav");
    EXPECT_EQ(item->StatusAudioText.count('\n'), 3);
}

TEST_F(SeparateFiles, AllSeparateGivesAnWithClosingOptions)
{
    AudioObject &a = audio("DTS");
    a.EncodeAudioSaveSeperate = true;
    item->EncodeAudioSyncType = 2;
    item->EncodeAudioNormalisation = true;
    EXPECT_EQ(build(), " -an -strict -2 -async 0 ***detectedaudionormalisation***");
    EXPECT_FALSE(item->StatusAudioText.isEmpty());
}

TEST_F(SeparateFiles, ExistingFileIsKeptUnlessOverwriteIsAllowed)
{
    QFile taken(dir.filePath("clip0.ac3"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    QFile(dir.filePath("clip0_0.ac3")).open(QIODevice::WriteOnly);

    AudioObject &a = audio("AC3");
    a.EncodeAudioSaveSeperate = true;
    build();
    EXPECT_TRUE(EncodeFunctions::AudioSeperateFileText.endsWith(path("clip0_1.ac3")));

    EncodeFunctions::clearScratchState();
    EncodeFunctions::overwriteExistingAudioFiles = [] { return true; };
    build();
    EXPECT_TRUE(EncodeFunctions::AudioSeperateFileText.endsWith(path("clip0.ac3")));
}

TEST_F(SeparateFiles, OutputNameWithBlanksIsEscaped)
{
    item->outputFile = makeFileRef(dir.filePath("my clip.mov"));
    AudioObject &a = audio("MP3");
    a.EncodeAudioSaveSeperate = true;
    build();
    EXPECT_TRUE(EncodeFunctions::AudioSeperateFileText.endsWith(shellPath(dir.filePath("my clip0.mp3"))));
    EXPECT_TRUE(EncodeFunctions::AudioSeperateFileText.contains("my\\ clip0.mp3"));
}

TEST_F(AudioSection, SyncAndNormalisation)
{
    struct Case
    {
        qint64 sync;
        bool normalise;
        const char *first;
        const char *second;
        const char *sourceRate;
        const char *tail;
    };
    const Case cases[] = {
        {0, false, "Original", "", "48000 HZ", ""},
        {1, false, "Original", "", "48000 HZ", " -async 1"},
        {2, false, "Original", "", "48000 HZ", " -async 0"},
        {3, false, "44100Hz", "", "48000 HZ", " -async 44100"},
        {3, false, "Original", "", "48000 HZ", " -async 48000"},
        {3, false, "Original", "32000Hz", "44100 HZ", " -async 44100"},
        {3, false, "Original", "", "", ""},
        {4, false, "Original", "", "48000 HZ", ""},
        {0, true, "Original", "", "48000 HZ", " ***detectedaudionormalisation***"},
        {1, true, "Original", "", "48000 HZ", " -async 1 ***detectedaudionormalisation***"},
    };
    for (const Case &c : cases) {
        SetUp();
        item->EncodeAudioSyncType = c.sync;
        item->EncodeAudioNormalisation = c.normalise;
        item->AudioSampleRate = c.sourceRate;
        item->EncodeContainer = "MXF";
        audio("AC3").sampelrate = c.first;
        if (*c.second)
            audio("AC3").sampelrate = c.second;
        const QString section = build();
        QString codecs = " -c:a ac3";
        if (*c.first != 'O')
            codecs += QStringLiteral(" -ar ") + QString(c.first).remove("Hz");
        if (*c.second)
            codecs = QStringLiteral(" -c:a:0 ac3 -c:a:1 ac3 -ar:a:1 32000");
        EXPECT_EQ(section, codecs + c.tail) << c.sync << c.first;
    }
}

TEST_F(AudioSection, SourceBitrateLookup)
{
    item->AudioStreams = "Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s (default)\n"
                         "Stream #0:2(ger): Audio: ac3, 48000 Hz, 5.1(side), fltp, 448 kb/s\n"
                         "Stream #0:3: Audio: flac, 44100 Hz, stereo, s16\n"
                         "Stream #0:4: Audio: pcm_s16le, 48000 Hz, stereo, s16, 1536 kb/s\n";
    const qint64 i = indexOf(item);
    using EncodeFunctions::getAudiobitrateFromSelectedStream;
    EXPECT_EQ(getAudiobitrateFromSelectedStream(i, 0), "128");
    EXPECT_EQ(getAudiobitrateFromSelectedStream(i, 1), "448");
    EXPECT_EQ(getAudiobitrateFromSelectedStream(i, 2), "0");
    EXPECT_EQ(getAudiobitrateFromSelectedStream(i, 3), "1536");
    EXPECT_EQ(getAudiobitrateFromSelectedStream(i, 4), "");
    EXPECT_EQ(getAudiobitrateFromSelectedStream(i, -1), "");
    item->AudioStreams.clear();
    EXPECT_EQ(getAudiobitrateFromSelectedStream(i, 0), "");
}

} // namespace
