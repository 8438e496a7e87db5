#include "preset_fixture.h"

#include "presets/PresetMain.h"
#include "presets/PresetTables.h"
#include "text/Translations.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace {

QStringList keyLines(const QString &text) { return text.split(u'\r', Qt::SkipEmptyParts); }

// The key names of a text, in order.
QStringList keyNames(const QString &text)
{
    QStringList names;
    qsizetype at = 0;
    while ((at = text.indexOf(QStringLiteral("<key>"), at)) >= 0) {
        at += 5;
        qsizetype end = at;
        while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == u'_'))
            ++end;
        names << text.mid(at, end - at);
    }
    return names;
}

} // namespace

TEST_F(PresetTest, SetKeyMakesFlagLines)
{
    const QString on = Functions::setKey(true, "AddRTP", "");
    EXPECT_EQ(on, QStringLiteral("<key>AddRTP 1</key><false/>\r"));
    EXPECT_EQ(on.size(), 28);
    EXPECT_EQ(Functions::setKey(false, "HardburnForceStyle", "2"),
              QStringLiteral("<key>HardburnForceStyle2 0</key><false/>\r"));
}

TEST_F(PresetTest, VideoAndAudioSections)
{
    auto item = addItem();
    EXPECT_EQ(Functions::UserPresets_Save_VideoOptions(0), QStringLiteral("<key>VideoStreamsCount -1</key><false/>\r"));
    EXPECT_EQ(Functions::UserPresets_Save_AudioOptions(0), QStringLiteral("<key>AudioStreamsCount -1</key><false/>\r"));

    auto v = std::make_shared<VideoObject>();
    v->codec = "H264";
    v->resolution = Translations::Resolution_Original().toUpper();
    v->fps = "25fps PAL";
    v->PixelFormat = Translations::Resolution_Original();
    v->CRF = -1;
    v->VSync = 2;
    v->CBRMode = true;
    v->bitrateManual = Translations::Resolution_Original();  // only three fields are compared
    item->EncodeVideoStreamsObjects.append(v);
    const QString video = Functions::UserPresets_Save_VideoOptions(0);
    EXPECT_EQ(video,
              "<key>VideoStreamsCount 0</key><false/>\r"
              "<key>VideoCodec0 H264</key><false/>\r"
              "<key>Resolution0 Original</key><false/>\r"
              "<key>ResolutionX0 </key><false/>\r"
              "<key>ResolutionY0 </key><false/>\r"
              "<key>AspectRatio0 0</key><false/>\r"
              "<key>FPS0 25fps PAL</key><false/>\r"
              "<key>PixelFormat0 Original</key><false/>\r"
              "<key>VideoBitratePreset0 0</key><false/>\r"
              "<key>CRF0 -1</key><false/>\r"
              "<key>Vsync0 2</key><false/>\r"
              "<key>CBRMode0 1</key><false/>\r"
              "<key>ForceFrameRate0 0</key><false/>\r"
              "<key>DonotscalResolution0 0</key><false/>\r"
              "<key>BitrateManual0 Original</key><false/>\r"
              "<key>VideoBufsize0 </key><false/>\r"
              "<key>VideoMaxrate0 </key><false/>\r"
              "<key>VideoRotation0 0</key><false/>\r"
              "<key>FPSMode0 0</key><false/>\r");

    // The worked example of one audio stream.
    auto a = std::make_shared<AudioObject>();
    a->codec = "AAC";
    a->sampelrate = Translations::Resolution_Original();
    a->bitrate = "128kbit/s";
    a->channels = "Stereo";
    a->language = "English [eng]";
    a->streamID = 1;
    item->EncodeAudioStreamsObjects.append(a);
    EXPECT_EQ(Functions::UserPresets_Save_AudioOptions(0),
              "<key>AudioStreamsCount 0</key><false/>\r"
              "<key>AudioCodec0 AAC</key><false/>\r"
              "<key>SampleRate0 0</key><false/>\r"
              "<key>AudioBitrate0 128kbit/s</key><false/>\r"
              "<key>AudioChannels0 Stereo</key><false/>\r"
              "<key>AudioLanguage0 English [eng]</key><false/>\r"
              "<key>AudioExternalFile0</key><false/>\r"
              "<key>AudioExternalFileDisplay0 </key><false/>\r"
              "<key>AudioItOffset0 </key><false/>\r"
              "<key>streamID0 1</key><false/>\r"
              "<key>EncodeAudioSaveSeperate0 0</key><false/>\r");

    // Eleven streams: indexes with all their digits; empty rates and channels as 0;
    // a bitrate reading "Original" stays a word; a file in shell form.
    for (int i = 1; i <= 10; ++i)
        item->EncodeAudioStreamsObjects.append(std::make_shared<AudioObject>());
    AudioObject &last = *item->EncodeAudioStreamsObjects[10];
    last.bitrate = Translations::Resolution_Original();
    last.ExternalFile = makeFileRef("/music/My Song.m4a");
    last.EncodeAudioSaveSeperate = true;
    const QString audio = Functions::UserPresets_Save_AudioOptions(0);
    EXPECT_EQ(keyLines(audio).size(), 1 + 11 * 10);
    EXPECT_TRUE(audio.startsWith("<key>AudioStreamsCount 10</key><false/>\r"));
    EXPECT_TRUE(audio.contains("<key>SampleRate10 0</key><false/>\r<key>AudioBitrate10 Original</key><false/>\r"
                               "<key>AudioChannels10 0</key>"));
    EXPECT_TRUE(audio.contains("<key>AudioExternalFile10 /music/My\\ Song.m4a</key><false/>\r"));
    EXPECT_TRUE(audio.endsWith("<key>EncodeAudioSaveSeperate10 1</key><false/>\r"));
}

TEST_F(PresetTest, SavedFileLayout)
{
    auto item = addItem();
    item->EncodePreset = "Entry";
    item->EncodePresetName = "Typed";
    item->EncodePresetMenuCheckedNumber = 7;  // not written: fixed lines
    item->EncodeContainer = "MP4";
    item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = 2;
    item->EncodeGeneralObject[0]->EncodeOption_AddRTP = true;
    item->EncodeSubtitleObjects.append(std::make_shared<SubtitleObject>());
    item->EncodeSubtitleObjects.append(std::make_shared<SubtitleObject>());

    ASSERT_TRUE(Functions::UserPresets_Save("Layout", 0));
    const QString text = QString::fromUtf8(readUserPreset("Layout.prf"));
    EXPECT_TRUE(text.startsWith(KeyLineText::header(true)));
    EXPECT_TRUE(text.endsWith("<key>ChapterStreamsCount 0</key><false/></dict>\r</plist>\r\n"));
    EXPECT_EQ(text.count(u'\n'), 1);
    const QStringList expectedStart{
        "EncodePreset", "EncodePresetName", "EncodePresetMenuCheckedNumber", "EncodePresetSubCheckedNumber1",
        "EncodePresetSubCheckedNumber2", "EncodePresetSubCheckedNumber3", "EncodeContainer", "FileExtension",
        "XPassEncoding", "WriteMoovAtom", "WriteSeparateMoov", "Disablechpl", "AddRTP", "MetadataRotate",
        "ForceKeyFramesChapter", "AllwayAllStream", "CopyAllDataStreams", "FinishShortestStream",
        "GeneralVideoFOURCC", "GeneralVideoBrand", "GeneralVideoTargetFileSize", "GeneralVideoTargetType",
        "VideoUserDecodeOptions", "VideoUserEncodeOptions", "AudioSyncType", "VideoH264Bitstream",
        "AudioNormalisation", "AudioNormalisationTreshold", "AudioSplitChannels", "GeneralVideoProbeSize",
        "MetadataCount", "AllwaySetEncodeandTagDate", "encodeTrimming", "AdvancedCoderType"};
    const QStringList names = keyNames(text);
    EXPECT_EQ(names.mid(0, expectedStart.size()), expectedStart);
    // The advanced section's 230 lines, then the streams; filters and the group
    // of fields no section carries close the file before the chapters.
    const qsizetype advanced = expectedStart.size() - 1;
    EXPECT_EQ(names.mid(advanced + 229, 3), QStringList({"VideoTrackTimescale", "VideoStreamsCount", "AudioStreamsCount"}));
    const qsizetype filters = names.indexOf("FilterStreamsCount");
    ASSERT_GT(filters, advanced);
    EXPECT_EQ(names.mid(filters + 1), QStringList({"AdvancedDecodeSeekToAny", "Advanced265MinCUSize", "Advanced265fastintra",
                                                   "Advanced265bintra", "Advanced265culossless", "AdvancedSegmentTimes",
                                                   "ChapterStreamsCount"}));
    EXPECT_TRUE(text.contains("<key>EncodePresetMenuCheckedNumber -1</key><false/>\r"
                              "<key>EncodePresetSubCheckedNumber1 -1</key><false/>\r"
                              "<key>EncodePresetSubCheckedNumber2 -1</key><false/>\r"
                              "<key>EncodePresetSubCheckedNumber3 0</key><false/>\r"));
    EXPECT_TRUE(text.contains("<key>MetadataCount 0</key><false/>\r"));
    EXPECT_TRUE(text.contains("<key>encodeTrimming 0</key><false/>\r"));
    EXPECT_FALSE(text.contains("EncodeTrimmingStart"));
    EXPECT_EQ(names.filter(QRegularExpression("^(Subtitle|Hardburn)")).size(), 16);
    EXPECT_TRUE(names.contains("HardburnForceTransparency1"));

    // Metadata, trimming and chapters when the item has them.
    item->EncodeMetadataObjects.append(std::make_shared<MetadataObject>());
    item->EncodeTrimming = true;
    item->EncodeChaptersObjects.append(std::make_shared<ChaptersObject>());
    item->EncodeChaptersObjects[0]->ChaptersNotCopyChapters = true;
    ASSERT_TRUE(Functions::UserPresets_Save("Layout", 0));
    const QString full = QString::fromUtf8(readUserPreset("Layout.prf"));
    const QStringList fullNames = keyNames(full);
    EXPECT_EQ(fullNames.filter(QRegularExpression("^Metadata(?!Rotate)")).size(), 1 + 17);
    EXPECT_TRUE(full.contains("<key>encodeTrimming 1</key>\r <false/>\r<key>EncodeTrimmingStart </key><false/>\r"));
    EXPECT_TRUE(full.contains("<key>EncodeTrimmingStopFrame </key><false/>\r"));
    EXPECT_TRUE(full.endsWith("<key>ChapterStreamsCount 1</key><false/><key>NotCopyChapters 1</key><false/>\r"
                              "<key>CreateChapterMarkers 0</key><false/>\r</dict>\r</plist>\r\n"));
}

TEST_F(PresetTest, PresetNames)
{
    auto item = addItem();
    item->EncodePresetName = "My: best/preset";
    ASSERT_TRUE(Functions::UserPresets_Save("My: best/preset", 0));
    EXPECT_TRUE(QFileInfo::exists(userFolder() + "/My bestpreset.prf"));
    EXPECT_TRUE(readUserPreset("My bestpreset.prf").contains("<key>EncodePresetName My: best/preset</key>"));
    EXPECT_TRUE(messages.isEmpty());

    for (const char *name : {"", "  ", ":/:", ".hidden", "/.x", "..", "../.."}) {
        SCOPED_TRACE(name);
        messages.clear();
        EXPECT_FALSE(Functions::UserPresets_Save(QString::fromUtf8(name), 0));
        EXPECT_EQ(messages.size(), 1);
        EXPECT_FALSE(Properties::isSaving);
    }
    EXPECT_EQ(QDir(userFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"My bestpreset.prf"});
    EXPECT_FALSE(QFileInfo::exists(dataHome.path() + "/.prf"));
}

TEST_F(PresetTest, SaveRefusedWhileSaving)
{
    addItem();
    writeUserPreset("Busy", "old");
    Properties::isSaving = true;
    EXPECT_FALSE(Functions::UserPresets_Save("Busy", 0));
    EXPECT_TRUE(Properties::isSaving);
    EXPECT_EQ(readUserPreset("Busy.prf"), "old");
    EXPECT_TRUE(messages.isEmpty());

    Properties::isSaving = false;
    ASSERT_TRUE(Functions::UserPresets_Save("Busy", 0));  // replaces the old file
    EXPECT_FALSE(Properties::isSaving);
    EXPECT_TRUE(readUserPreset("Busy.prf").startsWith("<?xml"));

    // A save of an item that does not exist fails, and leaves the flag cleared.
    EXPECT_FALSE(Functions::UserPresets_Save("Ghost", 4));
    EXPECT_FALSE(Properties::isSaving);
    EXPECT_FALSE(QFileInfo::exists(userFolder() + "/Ghost.prf"));
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(PresetTest, SaveFailuresAreReported)
{
    addItem();
    // The preset folder cannot be made: the data folder is a plain file.
    QTemporaryDir other;
    QFile blocker(other.path() + "/data");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", (other.path() + "/data").toUtf8());
    EXPECT_FALSE(Functions::UserPresets_Save("P", 0));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Could not write plist file!"));
    EXPECT_FALSE(Properties::isSaving);
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());

    // The write fails: a folder stands where the file goes; it is left as it was.
    messages.clear();
    ASSERT_TRUE(QDir().mkpath(userFolder() + "/Taken.prf/inside"));
    EXPECT_FALSE(Functions::UserPresets_Save("Taken", 0));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Could not write plist file!"));
    EXPECT_TRUE(QFileInfo(userFolder() + "/Taken.prf/inside").isDir());

    // An item without its advanced record writes no file.
    messages.clear();
    Properties::batchList[0]->EncodeAdvancedObject.clear();
    EXPECT_FALSE(Functions::UserPresets_Save("No advanced", 0));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(userFolder() + "/No advanced.prf"));
}

TEST_F(PresetTest, SaveRespectsAWriteProtectedPreset)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for root";
    addItem();
    writeUserPreset("Locked", "old");
    QFile::setPermissions(userFolder() + "/Locked.prf", QFileDevice::ReadOwner);
    EXPECT_FALSE(Functions::UserPresets_Save("Locked", 0));
    EXPECT_EQ(messages, QStringList{"You do not have the permission to write the plist file"});
    QFile::setPermissions(userFolder() + "/Locked.prf", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readUserPreset("Locked.prf"), "old");
}

// Every field the format carries comes back, awkward texts included.
TEST_F(PresetTest, SaveAndLoadRoundTrip)
{
    auto source = addItem();
    const QString awkward[] = {"two  blanks ", "say \"hi\" & 'bye'", "a < b > c", "", "ünïcödé ✓", "-1"};
    int n = 0;
    auto next = [&] { return awkward[n++ % std::size(awkward)]; };
    auto fill = [&](auto &record, auto skip) {
        for (const auto &f : std::remove_reference_t<decltype(record)>::fields()) {
            if (!f.presetKey || skip(QLatin1String(f.name)))
                continue;
            switch (f.kind) {
            case FieldKind::Text: setFieldValue(record, f, next()); break;
            case FieldKind::Integer: setFieldValue(record, f, qint64(n++ * 7 - 20)); break;
            case FieldKind::Boolean: setFieldValue(record, f, n++ % 2 == 0); break;
            default: break;
            }
        }
    };
    auto none = [](QLatin1String) { return false; };
    source->EncodePreset = "Preset \"one\" <1>";
    source->EncodePresetName = "Preset & name";
    source->EncodeContainer = "MP4";
    source->EncodeFileExtension = ".m4v";
    source->EncodeAudioSyncType = 2;
    source->EncodeAudioNormalisation = true;
    source->EncodeAudioNormalisationTreshold = -3;
    source->EncodeAudioSplitChannels = true;
    source->EncodeTrimming = true;
    source->EncodeTrimmingStart = "00:00:01.5";
    source->EncodeTrimmingStop = "";
    source->EncodeTrimmingLength = "a < b";
    source->EncodeTrimmingStartFrame = "12";
    source->EncodeTrimmingStopFrame = "line\nbreak";
    fill(*source->EncodeGeneralObject[0], none);
    source->EncodeMetadataObjects.append(std::make_shared<MetadataObject>());
    fill(*source->EncodeMetadataObjects[0], none);
    source->EncodeMetadataObjects[0]->Title = "first line\r\nsecond <key>VideoCodec0 evil</key><false/>";
    // Cut values end at "<": keep those free of it.
    auto cutField = [](QLatin1String name) {
        return name == QLatin1String("resolution") || name == QLatin1String("fps") || name == QLatin1String("PixelFormat")
            || name == QLatin1String("aspectratio") || name == QLatin1String("sampelrate")
            || name == QLatin1String("bitrate") || name == QLatin1String("channels") || name == QLatin1String("language");
    };
    auto video = std::make_shared<VideoObject>();
    fill(*video, cutField);
    video->resolution = "1280x720 (HD720)";
    video->fps = Translations::Resolution_Original();
    video->PixelFormat = "YUV420p";
    video->aspectratio = 4;
    source->EncodeVideoStreamsObjects.append(video);
    for (int i = 0; i < 12; ++i) {
        auto audio = std::make_shared<AudioObject>();
        fill(*audio, cutField);
        audio->sampelrate = i % 2 ? "44100Hz" : Translations::Resolution_Original();
        audio->bitrate = "192kbit/s";
        audio->channels = "5.1 (side)";
        audio->language = "Deutsch [ger]";
        audio->ExternalFile = i == 11 ? makeFileRef("/music/it's a \"song\" (live) & more.m4a") : nullptr;
        source->EncodeAudioStreamsObjects.append(audio);
    }
    source->EncodeSubtitleObjects.append(std::make_shared<SubtitleObject>());
    fill(*source->EncodeSubtitleObjects[0], none);
    source->EncodeChaptersObjects.append(std::make_shared<ChaptersObject>());
    source->EncodeChaptersObjects[0]->ChaptersCreateChapterMarkers = true;

    ASSERT_TRUE(Functions::UserPresets_Save("Round trip", 0));
    auto target = addItem();
    target->EncodeSubtitleObjects.append(std::make_shared<SubtitleObject>());
    ASSERT_TRUE(Functions::UserPresets_Load("Round trip", 0));
    EXPECT_TRUE(messages.isEmpty());

    EXPECT_EQ(target->EncodePreset, source->EncodePreset);
    EXPECT_EQ(target->EncodePresetName, source->EncodePresetName);
    EXPECT_EQ(target->EncodeContainer, source->EncodeContainer);
    EXPECT_EQ(target->EncodeFileExtension, source->EncodeFileExtension);
    EXPECT_EQ(target->EncodeAudioSyncType, 2);
    EXPECT_TRUE(target->EncodeAudioNormalisation);
    EXPECT_EQ(target->EncodeAudioNormalisationTreshold, -3);
    EXPECT_TRUE(target->EncodeAudioSplitChannels);
    EXPECT_TRUE(target->EncodeTrimming);
    EXPECT_EQ(target->EncodeTrimmingStart, "00:00:01.5");
    EXPECT_EQ(target->EncodeTrimmingStop, "");
    EXPECT_EQ(target->EncodeTrimmingLength, "a < b");
    EXPECT_EQ(target->EncodeTrimmingStopFrame, "line break");  // line breaks flattened

    auto sameCarried = [](const auto &a, const auto &b, const char *what) {
        for (const auto &f : std::remove_cvref_t<decltype(a)>::fields()) {
            if (f.presetKey) {
                EXPECT_EQ(fieldValue(a, f), fieldValue(b, f)) << what << "." << f.name;
            }
        }
    };
    sameCarried(*source->EncodeGeneralObject[0], *target->EncodeGeneralObject[0], "general");
    ASSERT_EQ(target->EncodeMetadataObjects.size(), 1);
    MetadataObject expectedMeta = *source->EncodeMetadataObjects[0];
    expectedMeta.Title = "first line second <key>VideoCodec0 evil";  // flattened, ends at "</"
    sameCarried(expectedMeta, *target->EncodeMetadataObjects[0], "metadata");
    sameCarried(*source->EncodeSubtitleObjects[0], *target->EncodeSubtitleObjects[0], "subtitle");
    ASSERT_EQ(target->EncodeChaptersObjects.size(), 1);
    EXPECT_TRUE(target->EncodeChaptersObjects[0]->ChaptersCreateChapterMarkers);

    ASSERT_EQ(target->EncodeVideoStreamsObjects.size(), 1);
    sameCarried(*video, *target->EncodeVideoStreamsObjects[0], "video");
    ASSERT_EQ(target->EncodeAudioStreamsObjects.size(), 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        sameCarried(*source->EncodeAudioStreamsObjects[i], *target->EncodeAudioStreamsObjects[i], "audio");
    }
    ASSERT_NE(target->EncodeAudioStreamsObjects[11]->ExternalFile, nullptr);
    EXPECT_EQ(target->EncodeAudioStreamsObjects[11]->ExternalFile->nativePath(),
              "/music/it's a \"song\" (live) & more.m4a");
}

// The shipped presets are what this writer would write for them.
TEST_F(PresetTest, BuiltInPresetsAreInTheWriterFormat)
{
    for (const char *name : {"H264 Main Profile [.mp4]", "H265 Main Profile [.mp4]", "MP3 [.mp3]"}) {
        SCOPED_TRACE(name);
        Properties::batchList.clear();
        auto item = addItem();
        item->EncodeVideoStreamsObjects.append(std::make_shared<VideoObject>());
        ASSERT_TRUE(Functions::UserPresets_Load(name, 1));
        ASSERT_TRUE(Functions::UserPresets_Save(name, 0));
        QFile shipped(QStringLiteral(":/Presets/") + name + ".prf");
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        // An empty language reads back as the default language's text.
        auto lines = [](QString text) {
            text.replace("<key>AudioLanguage0 " + Translations::Option_Default() + "<", "<key>AudioLanguage0 <");
            return keyLines(text);
        };
        const QStringList shippedLines = lines(QString::fromUtf8(shipped.readAll()));
        const QStringList savedLines = lines(QString::fromUtf8(readUserPreset(QString::fromUtf8(name) + ".prf")));
        EXPECT_EQ(savedLines.size(), shippedLines.size());
        // Every shipped line stands in the saved text, in the same order (later
        // sections may add lines of their own).
        qsizetype at = 0;
        for (const QString &line : shippedLines) {
            const qsizetype found = savedLines.indexOf(line, at);
            EXPECT_GE(found, 0) << line.toStdString();
            if (found >= 0)
                at = found + 1;
        }
    }
}

namespace {

template <class R>
void expectListedExactlyOnce(const char *record)
{
    QStringList listed;
    for (const PresetTables::Key &k : PresetTables::keysOf<R>()) {
        EXPECT_NE(PresetTables::fieldByKey<R>(k.name), nullptr) << record << ": no field for " << k.name;
        listed << QLatin1String(k.name);
    }
    for (const auto &f : R::fields()) {
        if (f.presetKey) {
            EXPECT_EQ(listed.count(QLatin1String(f.presetKey)), 1) << record << "." << f.name;
        }
    }
}

} // namespace

// A field that gains a preset key but no place in the file order, or a key
// that names no field, would silently drop out of presets.
TEST(PresetTables, EveryCarriedFieldHasItsPlace)
{
    expectListedExactlyOnce<VideoObject>("video");
    expectListedExactlyOnce<AudioObject>("audio");
    expectListedExactlyOnce<SubtitleObject>("subtitle");
    expectListedExactlyOnce<MetadataObject>("metadata");
    expectListedExactlyOnce<ChaptersObject>("chapters");
    QStringList general;
    for (const PresetTables::MainRow &row : PresetTables::mainRows()) {
        if (row.source == PresetTables::MainRow::Source::General) {
            EXPECT_NE(PresetTables::fieldByKey<GeneralObject>(row.name), nullptr) << row.name;
            general << QLatin1String(row.name);
        }
    }
    for (const auto &f : GeneralObject::fields())
        EXPECT_EQ(general.count(QLatin1String(f.presetKey)), 1) << f.name;
}
