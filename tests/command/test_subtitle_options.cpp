#include "test_subtitle_fixture.h"

#include "command/FontConfig.h"
#include "command/SubtitleOptions.h"
#include "platform/ShellPath.h"

#include <QDir>
#include <QFileInfo>

using namespace EncodeFunctions;

namespace {
const QString kTextLine = QStringLiteral("  Stream #0:2(eng): Subtitle: subrip (default)");
const QString kPgsLine = QStringLiteral("  Stream #0:3(eng): Subtitle: hdmv_pgs_subtitle (pgssub), 1920x1080");
const QString kDvdLine = QStringLiteral("  Stream #0:4: Subtitle: dvd_subtitle (dvdsub), 720x576");
const QString kDvbLine = QStringLiteral("  Stream #0:5[0x1f](ger): Subtitle: dvb_subtitle ([6][0][0][0] / 0x0006)");
} // namespace

// ---- soft subtitles from external files ----

TEST_F(SubtitleTest, ExternalFilesWorkedExample)
{
    item->EncodeContainer = QStringLiteral("MP4");
    softFile(QStringLiteral("/media/a.srt"), QStringLiteral("English [eng]"));
    softFile(QStringLiteral("/media/b.srt"), QStringLiteral("Dutch [nld]"), QStringLiteral("UTF-8"));
    ExtraInputFiles = QStringLiteral(" -i /media/audio.m4a"); // left by the audio section

    EXPECT_EQ(compile(), QStringLiteral(" -c:s mov_text -metadata:s:s:0 language=eng"
                                        " -c:s:1 mov_text -metadata:s:s:1 language=nld"));
    EXPECT_EQ(ExtraInputFiles, QStringLiteral(" -i /media/audio.m4a -i /media/a.srt -sub_charenc UTF-8 -i /media/b.srt"));
    EXPECT_EQ(item->StatusSubtitlesText, QStringLiteral("Soft Subtitles a.srtSoft Subtitles b.srt"));
    EXPECT_FALSE(item->EncodeNeedsFONTCONFIGPATH);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(SubtitleTest, ExternalFileCodecByContainerAndKind)
{
    struct Case { const char *container, *file, *codec; };
    const Case cases[] = {
        {"MKV", "movie.SUB", "dvd_subtitle"}, {"MKV", "movie.srt", "srt"},       {"mkv", "film.subs.srt", "dvd_subtitle"},
        {"MOV", "movie.srt", "mov_text"},     {"MP4", "movie.ass", "mov_text"},  {"MP4", "FILM.MKS", "dvd_subtitle"},
        {"VOB", "movie.sub", "dvd_subtitle"}, {"WEBM", "movie.vtt", "webvtt"},   {"3GP", "movie.srt", "mov_text"},
        {"MPEG TS", "movie.sub", "dvb_subtitle"}, {"MPEG PS", "movie.sub", "dvd_subtitle"},
    };
    for (const Case &c : cases) {
        SetUp();
        item->EncodeContainer = QString::fromLatin1(c.container);
        softFile(QStringLiteral("/m/") + QString::fromLatin1(c.file));
        EXPECT_EQ(compile(), QStringLiteral(" -c:s ") + QString::fromLatin1(c.codec)) << c.container << ' ' << c.file;
        EXPECT_TRUE(alerts.isEmpty());
    }
}

TEST_F(SubtitleTest, ContainersThatCannotCarryTheFileAreRefusedNeverGivenAnEmptyCodec)
{
    struct Case { const char *container, *file; };
    const Case cases[] = {{"AVI", "movie.srt"}, {"MPEG TS", "movie.srt"}, {"VOB", "movie.srt"},
                          {"OGG", "movie.sub"}, {"FLV", "movie.ass"}};
    for (const Case &c : cases) {
        SetUp();
        item->EncodeContainer = QString::fromLatin1(c.container);
        softCopy(1); // a codec an earlier entry chose must not be reused
        softFile(QStringLiteral("/m/") + QString::fromLatin1(c.file));
        EXPECT_EQ(compile(), QString()) << c.container;
        EXPECT_EQ(ExtraInputFiles, QString());
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_TRUE(alerts[0].startsWith(QStringLiteral("The selected subtitle file cannot be used in %1 containers.")
                                             .arg(QString::fromLatin1(c.container))));
        EXPECT_TRUE(softSubtitlesRefused(*item));
    }
}

TEST_F(SubtitleTest, MovRefusalDropsEverySubtitleInputAndEndsTheCompile)
{
    item->EncodeContainer = QStringLiteral("MOV");
    ExtraInputFiles = QStringLiteral(" -i /media/audio.m4a");
    softFile(QStringLiteral("/m/a.srt"), QStringLiteral("eng"));
    hardFile(QStringLiteral("/m/burn.srt"));
    softFile(QStringLiteral("/m/pictures.mks"));
    softFile(QString()); // never reached: no second alert
    item->EncodeSubtitleObjects.last()->ExternalSoftSubtitleFile = nullptr;
    add(QStringLiteral("Hard")); // never reached either

    EXPECT_EQ(compile(), QString());
    EXPECT_EQ(alerts, QStringList{QStringLiteral("The selected subtitle file cannot be used in MOV containers.\n\n"
                                                 "Try using a MP4 container instead\nSubtitles are now ignored.")});
    EXPECT_EQ(ExtraInputFiles, QStringLiteral(" -i /media/audio.m4a"));
    EXPECT_TRUE(softSubtitlesRefused(*item));
    // What came before the refusal stays.
    EXPECT_EQ(item->StatusSubtitlesText, QStringLiteral("Soft Subtitles a.srtHardburn External Subtitles"));
    EXPECT_TRUE(SubtitleHardBurningFilterText.startsWith(QStringLiteral("subtitles=")));
    EXPECT_TRUE(item->EncodeNeedsFONTCONFIGPATH);
}

TEST_F(SubtitleTest, MissingFileLanguagesAndCharsets)
{
    softFile(QStringLiteral("/m/a.srt"), QStringLiteral("eng"), QStringLiteral("auto"));
    softFile(QString());
    item->EncodeSubtitleObjects.last()->ExternalSoftSubtitleFile = nullptr;
    softFile(QStringLiteral("/m/b.srt"), QStringLiteral("dEfAuLt"), QStringLiteral("ISO-8859-1"));
    softFile(QStringLiteral("/m/c d.srt"), QStringLiteral("Klingon [t"));

    EXPECT_EQ(compile(), QStringLiteral(" -c:s srt -metadata:s:s:0 language=eng -c:s:1 srt -c:s:2 srt"
                                        " -metadata:s:s:2 language=t"));
    EXPECT_EQ(ExtraInputFiles, QStringLiteral(" -i /m/a.srt -sub_charenc ISO-8859-1 -i /m/b.srt -i /m/c\\ d.srt"));
    EXPECT_EQ(alerts, QStringList{QStringLiteral("No Subtitle file selected.")});
    EXPECT_FALSE(softSubtitleAddsInput(*item->EncodeSubtitleObjects[1]));
    EXPECT_TRUE(softSubtitleAddsInput(*item->EncodeSubtitleObjects[2]));
    EXPECT_FALSE(softSubtitlesRefused(*item));
}

TEST_F(SubtitleTest, TypedValuesStaySingleCommandWords)
{
    softFile(QStringLiteral("/m/a.srt"), QStringLiteral("x [e;n"), QStringLiteral("UTF-8 -f null"));
    const QString section = compile();
    const QString full = QStringLiteral("ffmpeg -i in") + ExtraInputFiles + section;
    const CommandWords words = splitCommandWords(full);
    ASSERT_TRUE(words.ok) << words.error.toStdString();
    EXPECT_TRUE(words.words.contains(QStringLiteral("UTF-8 -f null")));
    EXPECT_TRUE(words.words.contains(QStringLiteral("language=e;n")));
}

// ---- copied subtitle streams ----

TEST_F(SubtitleTest, CopiedStreamsWorkedExample)
{
    item->SubtitlesStreams = kTextLine + u'\n' + kPgsLine + u'\n';
    softCopy(1);
    softCopy(2);
    EXPECT_EQ(compile(), QStringLiteral(" -map_metadata 0 -c:s srt -map_metadata 0 -c:s:1 copy"));
    EXPECT_EQ(item->StatusSubtitlesText, QStringLiteral("Copy SubtitlesCopy Subtitles"));
    EXPECT_EQ(ExtraInputFiles, QString());
}

TEST_F(SubtitleTest, CopiedStreamCodecByContainerAndStreamKind)
{
    const QString lines[] = {kTextLine, kDvdLine, kDvbLine, kPgsLine.toUpper()};
    const char *containers[] = {"MKV", "MOV", "MP4", "MPEG TS", "AVI"};
    // rows: text, dvd, dvb as first stream, pgs; columns as containers
    const char *expected[4][5] = {
        {"srt", "mov_text", "mov_text", "copy", "copy"},
        {"dvd_subtitle", "dvd_subtitle", "dvd_subtitle", "dvd_subtitle", "dvd_subtitle"},
        {"dvd_subtitle", "dvd_subtitle", "dvd_subtitle", "dvb_subtitle", "dvd_subtitle"},
        {"copy", "dvd_subtitle", "dvd_subtitle", "dvd_subtitle", "dvd_subtitle"},
    };
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 5; ++k) {
            SetUp();
            item->EncodeContainer = QString::fromLatin1(containers[k]).toLower();
            item->SubtitlesStreams = lines[r] + u'\n';
            softCopy(1);
            EXPECT_EQ(compile(), QStringLiteral(" -map_metadata 0 -c:s ") + QString::fromLatin1(expected[r][k]))
                << r << ' ' << containers[k];
        }
}

TEST_F(SubtitleTest, SharedStreamCounterAcrossSoftKinds)
{
    item->EncodeContainer = QStringLiteral("MPEG TS");
    item->SubtitlesStreams = kDvbLine + u'\n' + kTextLine + u'\n';
    softCopy(1);
    softCopy(1);   // a later DVB stream is never dvb_subtitle
    softCopy(2);   // text after DVB: copy, not the codec before
    softCopy(0);   // the "None" row still counts
    softCopy(9);   // past the last line: like None
    EXPECT_EQ(compile(), QStringLiteral(" -map_metadata 0 -c:s dvb_subtitle -map_metadata 0 -c:s:1 dvd_subtitle"
                                        " -map_metadata 0 -c:s:2 copy -map_metadata 0 -c:s:3 copy"
                                        " -map_metadata 0 -c:s:4 copy"));

    SetUp();
    softFile(QStringLiteral("/m/a.srt"));
    hardFile(QString());
    item->EncodeSubtitleObjects.last()->ExternalHardburningSubtitleFile = nullptr;
    softCopy(0);
    EXPECT_EQ(compile(), QStringLiteral(" -c:s srt -map_metadata 0 -c:s:1 srt"));
}

// ---- the frame ----

TEST_F(SubtitleTest, FrameResetsAndRoutesByType)
{
    item->StatusSubtitlesText = QStringLiteral("old");
    item->EncodeNeedsFONTCONFIGPATH = true;
    EXPECT_EQ(compile(), QString());
    EXPECT_EQ(item->StatusSubtitlesText, QString());
    EXPECT_FALSE(item->EncodeNeedsFONTCONFIGPATH);

    add(QStringLiteral("SOFT"));
    add(QString());
    add(QStringLiteral("Other"));
    add(QStringLiteral("soft"));
    EXPECT_EQ(compile(), QStringLiteral(" -map_metadata 0 -c:s srt -map_metadata 0 -c:s:1 srt"));
    EXPECT_FALSE(item->EncodeNeedsFONTCONFIGPATH);
    EXPECT_TRUE(alerts.isEmpty());

    EXPECT_THROW(compileSubtitleOptions(1), std::out_of_range);
    EXPECT_THROW(compileSubtitleOptions(-1), std::out_of_range);
}

// ---- burn-in of external files ----

TEST_F(SubtitleTest, ExternalBurnInWorkedExample)
{
    auto entry = hardFile(QStringLiteral("/Volumes/Media/Holiday.srt"));
    entry->CharsetEncoding = QStringLiteral("UTF-8");
    entry->HardburnForceStyle = true;
    entry->HardburnForceFont.clear();
    entry->HardburnForceSize = QStringLiteral("24");
    entry->HardburnForceColor = 0xFF8000;
    entry->HardburningForceBackground = true;
    entry->HardburnForceTransparency = 150;
    entry->HardburnForceOutlineColor = 0x000040;

    EXPECT_EQ(compile(), QString());
    EXPECT_EQ(SubtitleHardBurningFilterText,
              QStringLiteral("subtitles=\"/Volumes/Media/Holiday.srt\":charenc=utf-8:force_style=\"'FontName=Arial,"
                             "Fontsize=24,PrimaryColour=&H000080FF,BorderStyle=4,BackColour=&H96400000'\""));
    EXPECT_EQ(entry->HardburnForceFont, QStringLiteral("Arial"));
    EXPECT_EQ(item->StatusSubtitlesText, QStringLiteral("Hardburn External Subtitles"));
    EXPECT_TRUE(item->EncodeNeedsFONTCONFIGPATH);

    entry->HardburnForceStyle = false;
    entry->CharsetEncoding = QStringLiteral("aUTO");
    compile();
    EXPECT_EQ(SubtitleHardBurningFilterText, QStringLiteral("subtitles=\"/Volumes/Media/Holiday.srt\""));
}

TEST_F(SubtitleTest, StyleOverrideDefaultsColoursAndBox)
{
    struct Case { Color24 colour; bool box; qint64 alpha; Color24 boxColour; const char *tail; };
    const Case cases[] = {
        {0, false, 150, 0, ",PrimaryColour=&H00FFFFFF"},
        {0x010101, false, 150, 0, ",PrimaryColour=&H00010101"},
        {0xFF0000, false, 150, 0, ",PrimaryColour=&H000000FF"},
        {0x00FF00, false, 150, 0, ",PrimaryColour=&H0000FF00"},
        {0x0000FF, true, 5, 0, ",PrimaryColour=&H00FF0000,BorderStyle=4,BackColour=&H5000000"},
        {0x0000FF, true, 0, 0, ",PrimaryColour=&H00FF0000,BorderStyle=4,BackColour=&H0000000"},
        {0x0000FF, true, 255, 0xFFFFFF, ",PrimaryColour=&H00FF0000,BorderStyle=4,BackColour=&HFFFFFFFF"},
    };
    for (const Case &c : cases) {
        SetUp();
        auto entry = hardFile(QStringLiteral("/m/s.srt"));
        entry->HardburnForceStyle = true;
        entry->HardburnForceFont = QStringLiteral("Sans");
        entry->HardburnForceSize.clear();
        entry->HardburnForceColor = c.colour;
        entry->HardburningForceBackground = c.box;
        entry->HardburnForceTransparency = c.alpha;
        entry->HardburnForceOutlineColor = c.boxColour;
        compile();
        EXPECT_EQ(SubtitleHardBurningFilterText, QStringLiteral("subtitles=\"/m/s.srt\":force_style=\"'FontName=Sans,"
                                                                "Fontsize=20") + QString::fromLatin1(c.tail) + QStringLiteral("'\""));
        EXPECT_EQ(entry->HardburnForceSize, QStringLiteral("20"));
        EXPECT_EQ(entry->HardburnForceColor, c.colour == 0 ? kColorWhite : c.colour);
    }

    // Style off: the entry keeps its unset values and nothing of a box is written.
    SetUp();
    auto entry = hardFile(QStringLiteral("/m/s.srt"));
    entry->HardburnForceSize.clear();
    entry->HardburnForceColor = 0;
    entry->HardburningForceBackground = true;
    compile();
    EXPECT_EQ(SubtitleHardBurningFilterText, QStringLiteral("subtitles=\"/m/s.srt\""));
    EXPECT_EQ(entry->HardburnForceFont, QString());
    EXPECT_EQ(entry->HardburnForceSize, QString());
    EXPECT_EQ(entry->HardburnForceColor, 0);
}

TEST_F(SubtitleTest, ExternalBurnInWithoutFileStillPreparesFonts)
{
    QDir(fontConfigFolder()).removeRecursively();
    hardFile(QStringLiteral("/m/first.srt"));
    hardFile(QString());
    item->EncodeSubtitleObjects.last()->ExternalHardburningSubtitleFile = nullptr;
    EXPECT_EQ(compile(), QString());
    EXPECT_EQ(alerts, QStringList{QStringLiteral("No external subtitle file selected.\n\nHardburning subitles will be skipped.")});
    EXPECT_EQ(SubtitleHardBurningFilterText, QStringLiteral("subtitles=\"/m/first.srt\""));
    EXPECT_EQ(item->StatusSubtitlesText, QStringLiteral("Hardburn External Subtitles"));
    EXPECT_TRUE(item->EncodeNeedsFONTCONFIGPATH);
    EXPECT_TRUE(QFileInfo::exists(fontConfigFolder() + QStringLiteral("/fonts.conf")));
}

// What ffmpeg receives once the command is cut into words: the filter parser
// unescapes it back to the very path and style values.
TEST_F(SubtitleTest, BurnInValuesAreEscapedForTheFilterParser)
{
    auto entry = hardFile(QStringLiteral("/m/it's a [test], 1:2; \\x $HOME \"q\".srt"));
    entry->CharsetEncoding = QStringLiteral("UTF-8:x=y,z");
    entry->HardburnForceStyle = true;
    entry->HardburnForceFont = QStringLiteral("O'Brien: Sans");
    compile();
    const CommandWords words = splitCommandWords(QStringLiteral("ffmpeg -vf ") + SubtitleHardBurningFilterText);
    ASSERT_TRUE(words.ok) << words.error.toStdString();
    ASSERT_EQ(words.words.size(), 3);
    EXPECT_EQ(words.words[2],
              QStringLiteral("subtitles=/m/it\\\\\\'s a \\[test\\]\\, 1\\\\:2\\; \\\\\\\\x $HOME \"q\".srt"
                             ":charenc=utf-8\\\\:x\\\\=y\\,z"
                             ":force_style='FontName=O\\'\\''Brien\\: Sans,Fontsize=20,PrimaryColour=&H00FFFFFF'"));
}

// ---- burn-in of image streams ----

TEST_F(SubtitleTest, ImageStreamOverlayForms)
{
    item->SubtitlesStreams = kTextLine + u'\n' + kTextLine + u'\n' + kPgsLine + u'\n';
    for (qint64 id : {0, 1}) {
        auto audio = std::make_shared<AudioObject>();
        audio->streamID = id;
        item->EncodeAudioStreamsObjects.append(audio);
    }
    hardStream(2);
    EXPECT_EQ(compile(), QString());
    EXPECT_EQ(OverlayHardburningSubtitles,
              QStringLiteral(" -filter_complex \"[0:v][0:s:2]overlay[out]\" -map [out]  -map 0:a:0 -map 0:a:1"));
    EXPECT_EQ(item->StatusSubtitlesText, QStringLiteral("Hardburn Embedded Subtitles"));
    EXPECT_TRUE(item->EncodeNeedsFONTCONFIGPATH);
    EXPECT_TRUE(alerts.isEmpty());

    item->EncodeSubtitleObjects[0]->HardburningScaler = true;
    ScreenSizeBuffer = QStringLiteral(" -s 1920x1080");
    compile();
    EXPECT_EQ(OverlayHardburningSubtitles,
              QStringLiteral(" -filter_complex \"[0:v]scale=1920:1080[video];[0:s:2]scale=1920:1080[sub];"
                             "[video][sub]overlay[out]\" -map [out]  -map 0:a:0 -map 0:a:1"));

    // No output size in this build: the subtitle pictures take the video's size.
    ScreenSizeBuffer.clear();
    item->EncodeAudioStreamsObjects.clear();
    compile();
    EXPECT_EQ(OverlayHardburningSubtitles,
              QStringLiteral(" -filter_complex \"[0:s:2][0:v]scale2ref[sub][video];[video][sub]overlay[out]\" -map [out] "));
}

TEST_F(SubtitleTest, ImageStreamKindsAndExternalAudioMaps)
{
    item->SubtitlesStreams = QStringLiteral("Stream #0:2: Subtitle: DVD_SUBTITLE\nStream #0:3: Subtitle: x_dvb_subtitle_y\n");
    const qint64 ids[] = {1, 3, 0};
    for (int i = 0; i < 3; ++i) {
        auto audio = std::make_shared<AudioObject>();
        audio->streamID = ids[i];
        if (i > 0)
            audio->ExternalFile = makeFileRef(QStringLiteral("/m/extra%1.m4a").arg(i));
        item->EncodeAudioStreamsObjects.append(audio);
    }
    hardStream(0);
    hardStream(1);
    compile();
    EXPECT_EQ(OverlayHardburningSubtitles,
              QStringLiteral(" -filter_complex \"[0:v][0:s:1]overlay[out]\" -map [out]  -map 0:a:1 -map 1:a:3 -map 2:a:0"));
    EXPECT_EQ(item->StatusSubtitlesText, QStringLiteral("Hardburn Embedded SubtitlesHardburn Embedded Subtitles"));
    EXPECT_TRUE(isImageSubtitleStream(kPgsLine));
    EXPECT_FALSE(isImageSubtitleStream(kTextLine));
}
