#include "preset_fixture.h"

#include "text/Translations.h"

namespace {

// A preset laid out as the format describes it, made by hand.
const char *kHandMade = R"(<key>EncodePreset My Preset</key><false/>
<key>EncodePresetName My Preset Name</key><false/>
<key>EncodePresetMenuCheckedNumber -1</key><false/>
<key>EncodePresetSubCheckedNumber1 -1</key><false/>
<key>EncodePresetSubCheckedNumber2 -1</key><false/>
<key>EncodePresetSubCheckedNumber3 0</key><false/>
<key>EncodeContainer MKV</key><false/>
<key>FileExtension .mkv</key><false/>
<key>XPassEncoding 2</key><false/>
<key>WriteMoovAtom 1</key><false/>
<key>WriteSeparateMoov 0</key><false/>
<key>Disablechpl 1</key><false/>
<key>AddRTP 1</key><false/>
<key>MetadataRotate 1</key><false/>
<key>ForceKeyFramesChapter 1</key><false/>
<key>AllwayAllStream 1</key><false/>
<key>CopyAllDataStreams 1</key><false/>
<key>FinishShortestStream 1</key><false/>
<key>GeneralVideoFOURCC xvid</key><false/>
<key>GeneralVideoBrand mp42</key><false/>
<key>GeneralVideoTargetFileSize 700</key><false/>
<key>GeneralVideoTargetType MB</key><false/>
<key>VideoUserDecodeOptions -hwaccel auto</key><false/>
<key>VideoUserEncodeOptions -tune film</key><false/>
<key>AudioSyncType 2</key><false/>
<key>VideoH264Bitstream 1</key><false/>
<key>AudioNormalisation 1</key><false/>
<key>AudioNormalisationTreshold 4</key><false/>
<key>AudioSplitChannels 1</key><false/>
<key>GeneralVideoProbeSize 50M</key><false/>
<key>MetadataCount 1</key><false/>
<key>AllwaySetEncodeandTagDate 1</key><false/>
<key>MetadataTitle A <b> & "title"</key><false/>
<key>MetadataAlbum Album</key><false/>
<key>MetadataAuthor Author</key><false/>
<key>MetadataComment Comment</key><false/>
<key>MetadataComposer Composer</key><false/>
<key>MetadataCopyright (c) me</key><false/>
<key>MetadataDate 2024</key><false/>
<key>MetadataDescription Description</key><false/>
<key>MetadataEpisodeID E1</key><false/>
<key>MetadataGenre Genre</key><false/>
<key>MetadataLanguage eng</key><false/>
<key>MetadataServiceName Service</key><false/>
<key>MetadataServiceProvider Provider</key><false/>
<key>MetadataShow Show</key><false/>
<key>MetadataTracknumber 3</key><false/>
<key>MetadataCopy 1</key><false/>
<key>MetadataRemove 0</key><false/>
<key>encodeTrimming 1</key>
 <false/>
<key>EncodeTrimmingStart 00:00:10</key><false/>
<key>EncodeTrimmingStop 00:01:00</key><false/>
<key>EncodeTrimmingLength 00:00:50</key><false/>
<key>EncodeTrimmingStartFrame 250</key><false/>
<key>EncodeTrimmingStopFrame 1500</key><false/>
<key>VideoStreamsCount 0</key><false/>
<key>VideoCodec0 H264</key><false/>
<key>Resolution0 1920x1080 (HD1080)</key><false/>
<key>ResolutionX0 1920</key><false/>
<key>ResolutionY0 1080</key><false/>
<key>AspectRatio0 3</key><false/>
<key>FPS0 oRiGiNaL</key><false/>
<key>PixelFormat0 YUV420p</key><false/>
<key>VideoBitratePreset0 5</key><false/>
<key>CRF0 23.9</key><false/>
<key>Vsync0 2</key><false/>
<key>CBRMode0 1</key><false/>
<key>ForceFrameRate0 0</key><false/>
<key>DonotscalResolution0 1</key><false/>
<key>BitrateManual0 2048</key><false/>
<key>VideoBufsize0 4000k</key><false/>
<key>VideoMaxrate0 6000k</key><false/>
<key>VideoRotation0 1</key><false/>
<key>FPSMode0 2</key><false/>
<key>AudioStreamsCount 1</key><false/>
<key>AudioCodec0 AAC</key><false/>
<key>SampleRate0 0</key><false/>
<key>AudioBitrate0 128kbit/s</key><false/>
<key>AudioChannels0 Stereo</key><false/>
<key>AudioLanguage0 </key><false/>
<key>AudioExternalFile0</key><false/>
<key>AudioExternalFileDisplay0 </key><false/>
<key>AudioItOffset0 </key><false/>
<key>streamID0 1</key><false/>
<key>EncodeAudioSaveSeperate0 0</key><false/>
<key>AudioCodec1 AC3</key><false/>
<key>SampleRate1 48000Hz</key><false/>
<key>AudioBitrate1 384kbit/s</key><false/>
<key>AudioChannels1 0</key><false/>
<key>AudioLanguage1 English [eng]</key><false/>
<key>AudioExternalFile1 /music/My\ Song\ \(live\).m4a</key><false/>
<key>AudioExternalFileDisplay1 My Song (live).m4a</key><false/>
<key>AudioItOffset1 -0.5</key><false/>
<key>streamID1 0</key><false/>
<key>EncodeAudioSaveSeperate1 1</key><false/>
<key>SubtitleCharsetEncoding0 UTF-8</key><false/>
<key>SubtitleStreamLangauge0 ger</key><false/>
<key>SubtitleHardburningScaler0 1</key><false/>
<key>HardburnForceStyle0 1</key><false/>
<key>HardburningForceBackground0 0</key><false/>
<key>HardburnForceFont0 DejaVu Sans</key><false/>
<key>HardburnForceSize0 24</key><false/>
<key>HardburnForceTransparency0 100</key><false/>
<key>FilterStreamsCount 0</key><false/>
<key>ChapterStreamsCount 1</key><false/><key>NotCopyChapters 1</key><false/>
<key>CreateChapterMarkers 0</key><false/>
)";

} // namespace

TEST_F(PresetTest, HandMadePresetFillsEveryMainVideoAndAudioField)
{
    writeUserPreset("Hand Made", presetText(kHandMade).toUtf8());
    auto item = addItem();
    item->EncodeSubtitleObjects.append(std::make_shared<SubtitleObject>());
    ASSERT_TRUE(Functions::UserPresets_Load("Hand Made", 0));

    EXPECT_EQ(item->EncodePreset, "My Preset");
    EXPECT_EQ(item->EncodePresetName, "My Preset Name");
    EXPECT_EQ(item->EncodePresetMenuCheckedNumber, -1);
    EXPECT_EQ(item->EncodePresetSubCheckedNumber1, -1);
    EXPECT_EQ(item->EncodePresetSubCheckedNumber2, -1);
    EXPECT_EQ(item->EncodePresetSubCheckedNumber3, 0);
    EXPECT_EQ(item->EncodeContainer, "MKV");
    EXPECT_EQ(item->EncodeFileExtension, ".mkv");
    EXPECT_EQ(item->EncodeAudioSyncType, 2);
    EXPECT_TRUE(item->EncodeAudioNormalisation);
    EXPECT_EQ(item->EncodeAudioNormalisationTreshold, 4);
    EXPECT_TRUE(item->EncodeAudioSplitChannels);
    EXPECT_EQ(Properties::CurrentEncodepreset, "My Preset");
    EXPECT_EQ(Properties::CurrentEncodepresetName, "My Preset Name");
    EXPECT_EQ(Properties::CurrentEncodeContainer, "MKV");
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 0);

    const GeneralObject &g = *item->EncodeGeneralObject[0];
    EXPECT_EQ(g.EncodeOption_XPassEncoding, 2);
    EXPECT_TRUE(g.EncodeOption_WriteMoovAtom);
    EXPECT_FALSE(g.EncodeOption_WriteSeparateMoov);
    EXPECT_TRUE(g.EncodeOption_DisableChpl && g.EncodeOption_AddRTP && g.EncodeOption_MetadataRotate
                && g.EncodeOption_ForceKeyFramesChapter && g.EncodeOption_AllwayAllStream
                && g.EncodeOption_CopyAllDataStreams && g.EncodeOption_FinishShortestStream
                && g.EncodeOption_H264Bitstream);
    EXPECT_EQ(g.EncodeOption_FOURCC, "xvid");
    EXPECT_EQ(g.EncodeOption_Brand, "mp42");
    EXPECT_EQ(g.EncodeOption_TargetFileSize, "700");
    EXPECT_EQ(g.EncodeOption_TargetType, "MB");
    EXPECT_EQ(g.EncodeOption_Customdecodeoptions, "-hwaccel auto");
    EXPECT_EQ(g.EncodeOption_CustomEncodeoptions, "-tune film");
    EXPECT_EQ(g.EncodeOption_ProbeSize, "50M");
    EXPECT_EQ(g.EncodeOption_AlwaysSetEncodeandTagDate, 1);

    ASSERT_EQ(item->EncodeMetadataObjects.size(), 1);
    const MetadataObject &m = *item->EncodeMetadataObjects[0];
    EXPECT_EQ(m.Title, "A <b> & \"title\"");
    EXPECT_EQ(m.Copyright, "(c) me");
    EXPECT_EQ(m.Tracknumber, "3");
    EXPECT_EQ(m.ServiceProvider, "Provider");
    EXPECT_TRUE(m.Copy);
    EXPECT_FALSE(m.Remove);
    EXPECT_EQ(m.TitleKeyName, "Title");  // key names are not carried

    EXPECT_TRUE(item->EncodeTrimming);
    EXPECT_EQ(item->EncodeTrimmingStart, "00:00:10");
    EXPECT_EQ(item->EncodeTrimmingStop, "00:01:00");
    EXPECT_EQ(item->EncodeTrimmingLength, "00:00:50");
    EXPECT_EQ(item->EncodeTrimmingStartFrame, "250");
    EXPECT_EQ(item->EncodeTrimmingStopFrame, "1500");

    ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1);
    const VideoObject &v = *item->EncodeVideoStreamsObjects[0];
    EXPECT_EQ(v.codec, "H264");
    EXPECT_EQ(v.resolution, "1920x1080 (HD1080)");  // not the DonotscalResolution0 flag
    EXPECT_EQ(v.resolutionX, "1920");
    EXPECT_EQ(v.resolutionY, "1080");
    EXPECT_EQ(v.aspectratio, 3);
    EXPECT_EQ(v.fps, Translations::Resolution_Original());
    EXPECT_EQ(v.PixelFormat, "YUV420p");
    EXPECT_EQ(v.bitratePreset, 5);
    EXPECT_EQ(v.CRF, 23);
    EXPECT_EQ(v.VSync, 2);  // written "Vsync"
    EXPECT_TRUE(v.CBRMode);
    EXPECT_FALSE(v.ForceFrameRate);
    EXPECT_TRUE(v.DoNotScaleUpResolution);
    EXPECT_EQ(v.bitrateManual, "2048");
    EXPECT_EQ(v.bufsize, "4000k");
    EXPECT_EQ(v.Maxrate, "6000k");
    EXPECT_EQ(v.VideoRotation, 1);
    EXPECT_EQ(v.FPSMode, 2);

    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 2);
    const AudioObject &a0 = *item->EncodeAudioStreamsObjects[0];
    EXPECT_EQ(a0.codec, "AAC");
    EXPECT_EQ(a0.sampelrate, Translations::Resolution_Original());
    EXPECT_EQ(a0.bitrate, "128kbit/s");
    EXPECT_EQ(a0.channels, "Stereo");
    EXPECT_EQ(a0.language, Translations::Option_Default());
    EXPECT_EQ(a0.ExternalFile, nullptr);
    EXPECT_EQ(a0.streamID, 1);
    EXPECT_FALSE(a0.EncodeAudioSaveSeperate);
    const AudioObject &a1 = *item->EncodeAudioStreamsObjects[1];
    EXPECT_EQ(a1.codec, "AC3");
    EXPECT_EQ(a1.sampelrate, "48000Hz");
    EXPECT_EQ(a1.channels, Translations::Resolution_Original());
    EXPECT_EQ(a1.language, "English [eng]");
    ASSERT_NE(a1.ExternalFile, nullptr);
    EXPECT_EQ(a1.ExternalFile->nativePath(), "/music/My Song (live).m4a");
    EXPECT_EQ(a1.AudioExternalFileDisplay, "My Song (live).m4a");
    EXPECT_EQ(a1.AudioItOffset, "-0.5");
    EXPECT_EQ(a1.streamID, 0);
    EXPECT_TRUE(a1.EncodeAudioSaveSeperate);

    ASSERT_EQ(item->EncodeSubtitleObjects.size(), 1);
    const SubtitleObject &s = *item->EncodeSubtitleObjects[0];
    EXPECT_EQ(s.CharsetEncoding, "UTF-8");
    EXPECT_EQ(s.StreamLangauge, "ger");
    EXPECT_TRUE(s.HardburningScaler);
    EXPECT_TRUE(s.HardburnForceStyle);
    EXPECT_FALSE(s.HardburningForceBackground);
    EXPECT_EQ(s.HardburnForceFont, "DejaVu Sans");
    EXPECT_EQ(s.HardburnForceSize, "24");
    EXPECT_EQ(s.HardburnForceTransparency, 100);

    ASSERT_EQ(item->EncodeChaptersObjects.size(), 1);
    EXPECT_TRUE(item->EncodeChaptersObjects[0]->ChaptersNotCopyChapters);
    EXPECT_FALSE(item->EncodeChaptersObjects[0]->ChaptersCreateChapterMarkers);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PresetTest, KeysInOtherLetterCaseAreRead)
{
    writeUserPreset("Case", presetText("<key>encodecontainer MOV</key><false/>\n<key>ADDRTP 1</key><false/>\n"
                                       "<key>VIDEOCODEC0 H265</key><false/>\n").toUtf8());
    auto item = addItem();
    ASSERT_TRUE(Functions::UserPresets_Load("Case", 0));
    EXPECT_EQ(item->EncodeContainer, "MOV");
    EXPECT_TRUE(item->EncodeGeneralObject[0]->EncodeOption_AddRTP);
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->codec, "H265");
}

TEST_F(PresetTest, MissingEntriesResetWhatTheFormatCarries)
{
    writeUserPreset("Sparse", presetText("<key>EncodeContainer MP4</key><false/>\n").toUtf8());
    auto item = addItem();
    item->EncodePresetName = "before";
    item->EncodeAudioSyncType = 3;
    item->EncodeGeneralObject[0]->EncodeOption_AddRTP = true;
    item->EncodeGeneralObject[0]->EncodeOption_FOURCC = "abcd";
    item->EncodeTrimmingStart = "00:00:05";
    item->EncodeTrimming = true;
    item->EncodeMetadataObjects.append(std::make_shared<MetadataObject>());
    item->EncodeChaptersObjects.append(std::make_shared<ChaptersObject>());
    auto video = std::make_shared<VideoObject>();
    video->resolution = "640x480";
    video->fps = "25";
    video->aspectratio = 2;
    video->PixelFormat = "YUV422p";
    video->codec = "MPEG4";
    video->streamID = "0:0";
    item->EncodeVideoStreamsObjects.append(video);

    ASSERT_TRUE(Functions::UserPresets_Load("Sparse", 0));
    EXPECT_EQ(item->EncodePresetName, "");
    EXPECT_EQ(Properties::CurrentEncodepresetName, "");
    EXPECT_EQ(item->EncodeAudioSyncType, 0);
    EXPECT_FALSE(item->EncodeGeneralObject[0]->EncodeOption_AddRTP);
    EXPECT_EQ(item->EncodeGeneralObject[0]->EncodeOption_FOURCC, "");
    EXPECT_FALSE(item->EncodeTrimming);
    EXPECT_EQ(item->EncodeTrimmingStart, "00:00:05");  // trimming off keeps the texts
    EXPECT_TRUE(item->EncodeMetadataObjects.isEmpty());  // no count reads as 0
    EXPECT_TRUE(item->EncodeChaptersObjects.isEmpty());
    // A missing count is 0: the stream stays; cut entries keep their values.
    ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1);
    EXPECT_EQ(video->codec, "");
    EXPECT_EQ(video->resolution, "640x480");
    EXPECT_EQ(video->fps, "25");
    EXPECT_EQ(video->aspectratio, 2);
    EXPECT_EQ(video->PixelFormat, "YUV422p");
    EXPECT_EQ(video->streamID, "0:0");
    // No audio count on a source with audio: one stream from the keys of stream 0.
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 1);
    EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->sampelrate, "");
    EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->language, "");
}

TEST_F(PresetTest, UnreadablePresetsChangeNothing)
{
    auto item = addItem();
    item->EncodeContainer = "AVI";
    Properties::currentEncodeLoadMethode = 0;
    // A user preset that is missing, or whose name is no plain file name.
    writeUserPreset("Elsewhere", presetText("<key>EncodeContainer MKV</key><false/>\n").toUtf8());
    QDir().mkpath(userFolder() + "/sub");
    QFile::copy(userFolder() + "/Elsewhere.prf", userFolder() + "/sub/x.prf");
    QFile::copy(userFolder() + "/Elsewhere.prf", userFolder() + "/.hidden.prf");
    QDir().mkpath(userFolder() + "/Folder.prf");
    for (const char *name : {"Missing", "sub/x", "../Morvane6/Elsewhere", ".hidden", "", "Folder"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Functions::UserPresets_Load(QString::fromUtf8(name), 0));
        EXPECT_EQ(item->EncodeContainer, "AVI");
        EXPECT_EQ(Properties::CurrentEncodepreset, "old preset");
        EXPECT_EQ(Properties::currentEncodeLoadMethode, 0);
    }
    EXPECT_FALSE(Functions::UserPresets_Load("Elsewhere", 5));  // unknown load method
    EXPECT_EQ(item->EncodeContainer, "AVI");

    // A missing built-in preset falls back to the default current preset.
    EXPECT_FALSE(Functions::UserPresets_Load("No Such Built-in", 1));
    EXPECT_EQ(Properties::CurrentEncodeContainer, "MP4");
    EXPECT_EQ(Properties::CurrentEncodepreset, "H264 Main Profile [.mp4]");
    EXPECT_EQ(Properties::CurrentEncodepresetName, "H264 Main Profile [.mp4]");
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 0);
    EXPECT_EQ(item->EncodeContainer, "AVI");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PresetTest, NoSelectedItemLoadsNothing)
{
    writeUserPreset("P", presetText("<key>EncodeContainer MKV</key><false/>\n").toUtf8());
    EXPECT_FALSE(Functions::UserPresets_Load("P", 0));  // empty batch list
    auto item = addItem();
    item->EncodeAdvancedObject.clear();
    EXPECT_FALSE(Functions::UserPresets_Load("P", 0));  // no advanced record
    Properties::selectedBatch = 5;
    EXPECT_FALSE(Functions::UserPresets_Load("P", 0));
    EXPECT_FALSE(Functions::UserPresets_Load_VideoOptions(presetText("")));
    EXPECT_FALSE(Functions::UserPresets_Load_AudioOptions(presetText("")));
    EXPECT_EQ(Properties::CurrentEncodeContainer, "old container");
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 7);
}

TEST_F(PresetTest, BuiltInPresetsLoad)
{
    auto item = addItem();
    ASSERT_TRUE(Functions::UserPresets_Load("H264 Main Profile [.mp4]", 1));
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 1);
    EXPECT_EQ(Properties::CurrentEncodeContainer, "MP4");
    EXPECT_EQ(Properties::CurrentEncodepresetName, "H264 Main Profile [.mp4]");
    EXPECT_EQ(item->EncodeFileExtension, ".mp4");
    ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1);
    const VideoObject &v = *item->EncodeVideoStreamsObjects[0];
    EXPECT_EQ(v.codec, "H264");
    EXPECT_EQ(v.resolution, Translations::Resolution_Original());
    EXPECT_EQ(v.fps, Translations::Resolution_Original());
    EXPECT_EQ(v.CRF, 20);
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 1);
    EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->codec, "AAC");
    EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->bitrate, "128kbit/s");

    ASSERT_TRUE(Functions::UserPresets_Load("H265 Main Profile [.mp4]", 1));
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->codec, "H265");
    ASSERT_TRUE(Functions::UserPresets_Load("MP3 [.mp3]", 1));
    EXPECT_EQ(item->EncodeContainer, "MP3");
    EXPECT_TRUE(item->EncodeVideoStreamsObjects.isEmpty());  // audio only
    EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->codec, "MP3");
}

// The video count decides whether the item keeps, gains or loses its stream.
TEST_F(PresetTest, VideoStreamCount)
{
    struct Case { const char *count; bool hadStream; int streamsAfter; bool entriesRead; };
    const Case cases[] = {
        {"-1", true, 0, false}, {"-1", false, 0, false}, {"0", false, 1, true},
        {nullptr, false, 1, true}, {"2", true, 1, true}, {"-3", false, 1, false},
        {"-3", true, 1, false}, {"abc", false, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.count ? c.count : "(none)") + (c.hadStream ? " with stream" : " without"));
        Properties::batchList.clear();
        auto item = addItem();
        if (c.hadStream) {
            auto v = std::make_shared<VideoObject>();
            v->codec = "old";
            item->EncodeVideoStreamsObjects.append(v);
        }
        QString body = "<key>VideoCodec0 H264</key><false/>\n<key>VideoCodec1 MPEG4</key><false/>\n";
        if (c.count)
            body.prepend(QStringLiteral("<key>VideoStreamsCount %1</key><false/>\n").arg(c.count));
        EXPECT_TRUE(Functions::UserPresets_Load_VideoOptions(presetText(body)));
        ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), c.streamsAfter);
        if (c.streamsAfter) {
            EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->codec,
                      c.entriesRead ? "H264" : (c.hadStream ? "old" : ""));
        }
    }
}

TEST_F(PresetTest, VideoValueForms)
{
    auto item = addItem();
    auto read = [&](const QString &body) {
        EXPECT_TRUE(Functions::UserPresets_Load_VideoOptions(presetText(body)));
        return item->EncodeVideoStreamsObjects.at(0);
    };
    struct NumberCase { const char *text; qint64 crf; };
    for (const NumberCase &c : {NumberCase{"-1", -1}, {"23.9", 23}, {"", 0}, {"x5", 0}, {"1e999", INT64_MAX},
                                {"-99999999999999999999", INT64_MIN}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read(QStringLiteral("<key>CRF0 %1</key><false/>\n").arg(c.text))->CRF, c.crf);
    }
    EXPECT_EQ(read("<key>Resolution0 ORIGINAL</key><false/>\n")->resolution, Translations::Resolution_Original());
    EXPECT_EQ(read("<key>Resolution0 </key><false/>\n")->resolution, "");  // present but empty: emptied
    item->EncodeVideoStreamsObjects[0]->fps = "25";
    EXPECT_EQ(read("<key>FPS0 29.97</key><false/>\n")->fps, "29.97");
    EXPECT_EQ(read("<key>FPSMode0 1</key><false/>\n")->fps, "29.97");  // FPS0 not found inside FPSMode0
    // A cut value ends at the first "<"; an entry value only at "</".
    auto v = read("<key>PixelFormat0 yuv<420</key><false/>\n<key>VideoCodec0 a<b</key><false/>\n");
    EXPECT_EQ(v->PixelFormat, "yuv");
    EXPECT_EQ(v->codec, "a<b");
}

TEST_F(PresetTest, AudioStreams)
{
    const QString body =
        "<key>AudioStreamsCount %1</key><false/>\n"
        "<key>AudioCodec1 AAC</key><false/>\n<key>AudioCodec10 AC3</key><false/>\n"
        "<key>SampleRate10 48000</key><false/>\n<key>AudioLanguage10 </key><false/>\n"
        "<key>AudioExternalFile10/music/x.m4a</key><false/>\n<key>AudioExternalFileDisplay10 x.m4a</key><false/>\n"
        "<key>streamID10 99</key><false/>\n<key>EncodeAudioSaveSeperate10 1</key><false/>\n";
    auto item = addItem();
    ASSERT_TRUE(Functions::UserPresets_Load_AudioOptions(presetText(body.arg(10))));
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 11);
    EXPECT_EQ(item->EncodeAudioStreamsObjects[1]->codec, "AAC");
    const AudioObject &a = *item->EncodeAudioStreamsObjects[10];
    EXPECT_EQ(a.codec, "AC3");
    EXPECT_EQ(a.sampelrate, "48000");
    EXPECT_EQ(a.language, Translations::Option_Default());
    EXPECT_EQ(a.ExternalFile, nullptr);  // no blank after the index: no file
    EXPECT_EQ(a.AudioExternalFileDisplay, "x.m4a");
    EXPECT_EQ(a.streamID, 99);
    EXPECT_TRUE(a.EncodeAudioSaveSeperate);
    EXPECT_FALSE(item->EncodeAudioStreamsObjects[1]->EncodeAudioSaveSeperate);

    ASSERT_TRUE(Functions::UserPresets_Load_AudioOptions(presetText(body.arg("1.9"))));
    EXPECT_EQ(item->EncodeAudioStreamsObjects.size(), 2);
    ASSERT_TRUE(Functions::UserPresets_Load_AudioOptions(presetText(body.arg(-1))));
    EXPECT_TRUE(item->EncodeAudioStreamsObjects.isEmpty());
    ASSERT_TRUE(Functions::UserPresets_Load_AudioOptions(presetText(body.arg("-99999999999999999999"))));
    EXPECT_TRUE(item->EncodeAudioStreamsObjects.isEmpty());

    // A source without audio keeps its records, whatever the preset lists.
    auto silent = addItem(false);
    silent->EncodeAudioStreamsObjects.append(std::make_shared<AudioObject>());
    silent->EncodeAudioStreamsObjects[0]->codec = "kept";
    ASSERT_TRUE(Functions::UserPresets_Load_AudioOptions(presetText(body.arg(3))));
    ASSERT_EQ(silent->EncodeAudioStreamsObjects.size(), 1);
    EXPECT_EQ(silent->EncodeAudioStreamsObjects[0]->codec, "kept");
}

TEST_F(PresetTest, ExternalAudioFilePaths)
{
    struct Case { const char *value; const char *path; };
    const Case cases[] = {
        {"/a/b\\ c.wav", "/a/b c.wav"},
        {"'/a/new\nline.wav'", "/a/new\nline.wav"},
        {"relative.wav", nullptr},
        {"/a/b c.wav", nullptr},       // two words
        {"/a/x;rm", nullptr},          // an operator: refused by the splitter
        {"", nullptr},
    };
    auto item = addItem();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        QString text = presetText("<key>AudioExternalFile0 @</key><false/>\n");
        text.replace(u'@', QString::fromUtf8(c.value));
        ASSERT_TRUE(Functions::UserPresets_Load_AudioOptions(text));
        const FileRef f = item->EncodeAudioStreamsObjects[0]->ExternalFile;
        if (c.path) {
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->nativePath(), QString::fromUtf8(c.path));
        } else {
            EXPECT_EQ(f, nullptr);
        }
    }
}

TEST_F(PresetTest, MetadataAndChapterCounts)
{
    auto load = [&](const QString &body) {
        writeUserPreset("P", presetText(body).toUtf8());
        return Functions::UserPresets_Load("P", 0);
    };
    auto item = addItem();
    item->EncodeMetadataObjects.append(std::make_shared<MetadataObject>());
    item->EncodeMetadataObjects[0]->Title = "old";
    ASSERT_TRUE(load("<key>MetadataCount 2</key><false/>\n<key>MetadataTitle new</key><false/>\n"));
    EXPECT_EQ(item->EncodeMetadataObjects[0]->Title, "new");  // exactly one record: read
    item->EncodeMetadataObjects.append(std::make_shared<MetadataObject>());
    ASSERT_TRUE(load("<key>MetadataCount 0</key><false/>\n<key>MetadataTitle newer</key><false/>\n"));
    EXPECT_EQ(item->EncodeMetadataObjects.size(), 2);  // two: untouched
    EXPECT_EQ(item->EncodeMetadataObjects[0]->Title, "new");
    item->EncodeMetadataObjects.removeLast();
    ASSERT_TRUE(load("<key>MetadataCount 0</key><false/>\n"));
    EXPECT_TRUE(item->EncodeMetadataObjects.isEmpty());
    ASSERT_TRUE(load("<key>MetadataCount 1<x</key><false/>\n<key>MetadataComment hi</key><false/>\n"));
    ASSERT_EQ(item->EncodeMetadataObjects.size(), 1);
    EXPECT_EQ(item->EncodeMetadataObjects[0]->Comment, "hi");
    EXPECT_EQ(item->EncodeMetadataObjects[0]->AuthorKeyName, "Author");

    // Chapter flags count only after the count entry; an existing record keeps its flags.
    ASSERT_TRUE(load("<key>CreateChapterMarkers 1</key><false/>\n"
                     "<key>ChapterStreamsCount 1</key><false/><key>NotCopyChapters 1</key><false/>\n"));
    ASSERT_EQ(item->EncodeChaptersObjects.size(), 1);
    EXPECT_TRUE(item->EncodeChaptersObjects[0]->ChaptersNotCopyChapters);
    EXPECT_FALSE(item->EncodeChaptersObjects[0]->ChaptersCreateChapterMarkers);
    ASSERT_TRUE(load("<key>ChapterStreamsCount 1</key><false/><key>NotCopyChapters 0</key><false/>\n"));
    EXPECT_TRUE(item->EncodeChaptersObjects[0]->ChaptersNotCopyChapters);
    ASSERT_TRUE(load("<key>ChapterStreamsCount 0</key><false/></dict>\n"));
    EXPECT_TRUE(item->EncodeChaptersObjects.isEmpty());
}

TEST_F(PresetTest, SubtitlesApplyToTheItemsOwnRecords)
{
    auto item = addItem();
    for (int i = 0; i < 3; ++i) {
        item->EncodeSubtitleObjects.append(std::make_shared<SubtitleObject>());
        item->EncodeSubtitleObjects[i]->HardburnForceFont = "old";
        item->EncodeSubtitleObjects[i]->Type = "Soft";
    }
    writeUserPreset("P", presetText("<key>HardburnForceFont0 Sans</key><false/>\n"
                                    "<key>HardburnForceStyle0 1</key><false/>\n"
                                    "<key>HardburnForceFont5 never</key><false/>\n").toUtf8());
    ASSERT_TRUE(Functions::UserPresets_Load("P", 0));
    ASSERT_EQ(item->EncodeSubtitleObjects.size(), 3);
    EXPECT_EQ(item->EncodeSubtitleObjects[0]->HardburnForceFont, "Sans");
    EXPECT_TRUE(item->EncodeSubtitleObjects[0]->HardburnForceStyle);
    EXPECT_EQ(item->EncodeSubtitleObjects[2]->HardburnForceFont, "");
    EXPECT_EQ(item->EncodeSubtitleObjects[2]->HardburnForceTransparency, 0);
    EXPECT_EQ(item->EncodeSubtitleObjects[2]->Type, "Soft");  // not carried
}

// Presets from elsewhere: broken, oversized or crafted files.
TEST_F(PresetTest, HostilePresetsLoadSafelyOrAreRefused)
{
    auto item = addItem();
    item->EncodeContainer = "AVI";

    // Absurd stream counts refuse the whole preset with a message.
    const char *counts[] = {
        "<key>AudioStreamsCount 64</key><false/>\n",
        "<key>AudioStreamsCount 100000000000</key><false/>\n",
        "<key>AudioStreamsCount 1e300</key><false/>\n",
        "<key>VideoStreamsCount 99999999999999999999</key><false/>\n",
        "<key>FilterStreamsCount 65</key><false/>\n",
    };
    for (const char *c : counts) {
        SCOPED_TRACE(c);
        messages.clear();
        writeUserPreset("Huge", presetText(QString::fromUtf8(c) + "<key>EncodeContainer MKV</key><false/>\n").toUtf8());
        EXPECT_FALSE(Functions::UserPresets_Load("Huge", 0));
        EXPECT_EQ(item->EncodeContainer, "AVI");
        EXPECT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.value(0).contains("64"));
    }
    // The section readers refuse on their own, too.
    EXPECT_FALSE(Functions::UserPresets_Load_AudioOptions(presetText("<key>AudioStreamsCount 5000000</key><false/>\n")));
    EXPECT_TRUE(item->EncodeAudioStreamsObjects.isEmpty());
    // 64 audio streams is the most a preset may list.
    messages.clear();
    writeUserPreset("Max", presetText("<key>AudioStreamsCount 63</key><false/>\n").toUtf8());
    EXPECT_TRUE(Functions::UserPresets_Load("Max", 0));
    EXPECT_EQ(item->EncodeAudioStreamsObjects.size(), 64);
    EXPECT_TRUE(messages.isEmpty());

    // Keys inside values set nothing.
    writeUserPreset("Crafted", presetText(
        "<key>MetadataCount 1</key><false/>\n"
        "<key>MetadataTitle VideoCodec0 evil <key>AudioCodec0 evil</key><false/><key>AddRTP 1</key><false/>\n"
        "<key>MetadataComment x VideoStreamsCount -1 encodeTrimming 1</key><false/>\n"
        "<key>VideoCodec0 H264</key><false/>\n").toUtf8());
    ASSERT_TRUE(Functions::UserPresets_Load("Crafted", 0));
    EXPECT_EQ(item->EncodeVideoStreamsObjects.size(), 1);
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->codec, "H264");
    EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->codec, "");
    EXPECT_FALSE(item->EncodeGeneralObject[0]->EncodeOption_AddRTP);
    EXPECT_FALSE(item->EncodeTrimming);

    // A file cut off anywhere loads without failing; a key with no end gives "".
    const QByteArray full = presetText(kHandMade).toUtf8();
    for (qsizetype len : {qsizetype(0), qsizetype(10), full.indexOf("CRF0 23") + 6, full.indexOf("SampleRate1 48") + 14,
                          full.indexOf("ChapterStreamsCount 1") + 21, full.size() - 3}) {
        SCOPED_TRACE(len);
        writeUserPreset("Cut", full.left(len));
        EXPECT_TRUE(Functions::UserPresets_Load("Cut", 0));
    }
    writeUserPreset("Cut", full.left(full.indexOf("CRF0 23") + 6));
    ASSERT_TRUE(Functions::UserPresets_Load("Cut", 0));
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->CRF, 0);
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->codec, "H264");

    // Not UTF-8, NULs and line feeds instead of CRs.
    writeUserPreset("Binary", QByteArray("\xff\xfe<key>EncodeContainer M\0KV</key><false/>\n\x80", 44));
    EXPECT_TRUE(Functions::UserPresets_Load("Binary", 0));
}
