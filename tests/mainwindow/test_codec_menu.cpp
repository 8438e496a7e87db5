#include "mainwindow/CodecMenu.h"
#include "codecs/AudioOnly.h"
#include "codecs/ContainerTable.h"
#include "codecs/Dispatch.h"
#include "engine/JobStarters.h"
#include "settings/WindowSettings.h"
#include "presets/Presets.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

// The menu driven as a user drives it, against a recording dispatch, reader
// and list setters.
class CodecMenuTest : public WindowTest
{
protected:
    QTemporaryDir dataHome;
    QByteArray oldDataHome;
    std::shared_ptr<batchObject> item;
    QStringList calls;
    bool settingsShown = false;
    QStringList root, containers, presets, user;

    void SetUp() override
    {
        WindowTest::SetUp();
        oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        item = TestItems::append(TestItems::listItem(QStringLiteral("/tmp/clip.mov")), true);
        item->EncodeContainer = QStringLiteral("MOV");
        auto note = [this](const QString &call) {
            calls << call + (Properties::dontChange ? QString() : QStringLiteral(" (unguarded)"));
        };
        Neighbours::setWindow = [note](const QString &c, qint64 mode) {
            note(QStringLiteral("setWindow %1 %2").arg(c).arg(mode));
            return false;
        };
        Neighbours::UserPresets_Load = [note](const QString &name, qint64 method) {
            note(QStringLiteral("load %1 %2").arg(name).arg(method));
            return true;
        };
        Neighbours::runVideoSetter = [note](const QString &c, const QString &codec, bool rebuild) {
            note(QStringLiteral("video %1 %2 %3").arg(c, codec).arg(rebuild));
            return true;
        };
        Neighbours::runAudioSetter = [note](const QString &c, const QString &codec) {
            note(QStringLiteral("audio %1 %2").arg(c, codec));
            return true;
        };
        Neighbours::runAudioOnly = [note](const QString &format) {
            note(QStringLiteral("audio-only %1").arg(format));
            return true;
        };
        Neighbours::populateSettingsListbox = [note] {
            note(QStringLiteral("list"));
            return true;
        };
        Neighbours::settingsWindowVisible = [this] { return settingsShown; };
        Neighbours::closeSettingsWindow = [this, note] {
            note(QStringLiteral("close"));
            settingsShown = false;
        };
        Properties::dontChange = false;
    }

    void TearDown() override
    {
        if (oldDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldDataHome);
        Properties::dontChange = false;
        WindowTest::TearDown();
    }

    QString userFolder() const { return dataHome.path() + QStringLiteral("/Morvane6"); }

    void writeUserFile(const QString &name, const QByteArray &bytes = "x")
    {
        QDir().mkpath(userFolder());
        QFile f(userFolder() + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static void press(QWidget *menu, Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &event);
    }

    static QStringList texts(const QMenu *menu)
    {
        QStringList out;
        for (const QAction *a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }

    // Opens the menu, notes its rows and chooses row in submenu; an empty
    // submenu dismisses the menu. Gives the menu's result.
    bool choose(const QString &submenu, const QString &row)
    {
        root.clear();
        onNextModal([this, submenu, row](QWidget *popup) {
            auto *menu = qobject_cast<QMenu *>(popup);
            ASSERT_NE(menu, nullptr);
            root = texts(menu);
            QAction *open = nullptr;
            for (QAction *a : menu->actions()) {
                if (!a->menu())
                    continue;
                const QStringList rows = texts(a->menu());
                if (a->text() == CodecMenu::kContainers)
                    containers = rows;
                else if (a->text() == CodecMenu::kPresets)
                    presets = rows;
                else
                    user = rows;
                if (a->text() == submenu)
                    open = a;
            }
            if (!open) {
                press(menu, Qt::Key_Escape);
                return;
            }
            menu->setActiveAction(open);
            press(menu, Qt::Key_Right);
            onNextModal([row, submenu](QWidget *sub) {
                auto *m = qobject_cast<QMenu *>(sub);
                ASSERT_NE(m, nullptr);
                // MORVANE_SCREENSHOTS=<folder> keeps a picture of each submenu opened.
                const QString shots = qEnvironmentVariable("MORVANE_SCREENSHOTS");
                if (!shots.isEmpty())
                    m->grab().save(shots + u'/' + QString(submenu).replace(u'/', u'-') + QStringLiteral(".png"));
                for (QAction *a : m->actions())
                    if (a->text() == row)
                        m->setActiveAction(a);
                ASSERT_NE(m->activeAction(), nullptr) << row.toStdString();
                press(m, Qt::Key_Return);
            });
        });
        return Functions::Show_Codec_Menu(1, 100, 100);
    }
};

} // namespace

TEST_F(CodecMenuTest, RootAndSubmenusHoldTheirRows)
{
    EXPECT_FALSE(choose(QString(), QString()));  // dismissed
    EXPECT_EQ(root, (QStringList{"Containers/Format", "-", "Presets", "-", "User Presets", "-"}));
    EXPECT_EQ(containers.size(), 17);
    EXPECT_EQ(containers.first(), "MP4 Container [.mp4]");
    EXPECT_EQ(containers.last(), "AVS Container [.cavs]");
    EXPECT_FALSE(containers.contains("ASF Container [.asf]"));
    ASSERT_EQ(presets.size(), 40);
    EXPECT_EQ(presets.at(0), "Apple TV [.mp4]");
    EXPECT_EQ(presets.at(19), "YouTube [.mp4]");
    EXPECT_EQ(presets.at(20), "-");
    EXPECT_EQ(presets.at(21), "H264 Main Profile [.mp4]");
    EXPECT_EQ(presets.at(30), "Animated GIF [.gif]");
    EXPECT_EQ(presets.at(31), "-");
    EXPECT_EQ(presets.at(32), "MP3 [.mp3]");
    EXPECT_EQ(presets.at(39), "CAF [.caf]");
    EXPECT_TRUE(user.isEmpty());  // no user preset folder

    // Dismissed: nothing happened.
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(item->EncodePreset.isEmpty());
    EXPECT_TRUE(item->EncodePresetName.isEmpty());
    EXPECT_FALSE(Properties::dontChange);

    // Every built-in entry has its preset in the bundle.
    EXPECT_EQ(CodecMenu::entries().size(), 62u);
    for (const CodecMenu::Entry &e : CodecMenu::entries())
        EXPECT_TRUE(QFile::exists(PresetFiles::location(CodecMenu::presetName(e), 1))) << e.text;
}

// Each built-in entry's calls, in order; the unlisted ones through a user
// preset of their name.
TEST_F(CodecMenuTest, EveryEntryMakesItsCallsInOrder)
{
    enum Order { Std, PresetFirst, DNxHD, DV, AudioOnly };
    const struct
    {
        const char *text;
        const char *code;  // container, or the audio-only format
        Order order;
        const char *preset = nullptr;
    } cases[] = {
        {"MP4 Container [.mp4]", "MP4", Std}, {"MOV Container [.mov]", "MOV", Std},
        {"MATROSKA Container [.mkv]", "MKV", Std, "Matroska Container [.mkv]"}, {"AVI Container [.avi]", "AVI", Std},
        {"MPEG Container [.mpg]", "MPEG", Std}, {"MPEG TS Container [.ts]", "MPEG TS", Std},
        {"MPEG PS Container [.ps]", "MPEG PS", Std}, {"AVCHD Container [.m2ts]", "AVCHD", Std},
        {"VOB Container [.vob]", "VOB", Std}, {"MXF Container [.mxf]", "MXF", Std},
        {"WEBM Container [.webm]", "WEBM", Std}, {"GXF Container [.gxf]", "GXF", Std},
        {"FLV Container [.flv]", "FLV", PresetFirst}, {"OGG Container [.ogg]", "OGG", Std},
        {"3GP Container [.3gp]", "3GP", Std}, {"RealMedia Container [.rm]", "RealMedia", Std},
        {"AVS Container [.cavs]", "AVS", Std}, {"Apple TV [.mp4]", "MP4", Std}, {"Apple TV2 [.mp4]", "MP4", Std},
        {"Apple TV3 [.mp4]", "MP4", Std}, {"iPhone3G iPod Touch [.m4v]", "MP4", PresetFirst},
        {"iPhone4 [.mp4]", "MP4", Std}, {"iPhone5 [.mp4]", "MP4", Std}, {"iPhone6 [.mp4]", "MP4", Std},
        {"iPhone6Plus [.mp4]", "MP4", Std}, {"iPad Pro [.mp4]", "MP4", Std}, {"iPad [.mp4]", "MP4", Std},
        {"iPad Retina [.mp4]", "MP4", Std}, {"iPad Mini [.mp4]", "MP4", Std}, {"SONY PS3 [.mp4]", "MP4", Std},
        {"SONY PS4 [.mp4]", "MP4", Std}, {"SONY VITA [.mp4]", "MP4", Std}, {"MS XBOX ONE [.mov]", "MOV", Std},
        {"Nintendo WiiU [.mp4]", "MP4", Std}, {"Facebook [.mp4]", "MP4", Std}, {"Vimeo [.mp4]", "MP4", Std},
        {"YouTube [.mp4]", "MP4", Std}, {"H264 Main Profile [.mp4]", "MP4", Std},
        {"H264 High Profile [.mp4]", "MP4", Std}, {"H265 Main Profile [.mp4]", "MP4", Std},
        {"PRORES Standard Profile [.mov]", "MOV", Std}, {"AVID DNxHD [.mov]", "MOV", DNxHD},
        {"DV PAL [.dv]", "MOV", DV}, {"DV NTSC [.dv]", "MOV", DV}, {"RealMedia [.rm]", "RealMedia", Std},
        {"AVS [.cavs]", "AVS", Std}, {"Animated GIF [.gif]", "GIF", Std}, {"MP3 [.mp3]", "MP3", AudioOnly},
        {"OGG [.ogg]", "OGG", AudioOnly}, {"AAC [.m4a]", "AAC", AudioOnly}, {"WAV [.wav]", "WAV", AudioOnly},
        {"FLAC [.flac]", "FLAC", AudioOnly}, {"ALAC [.m4a]", "ALAC", AudioOnly}, {"AC3 [.ac3]", "AC3", AudioOnly},
        {"CAF [.caf]", "CAF", AudioOnly},
        // Without a row: reached through user presets so named (letter case ignored).
        {"ASF Container [.asf]", "ASF", Std}, {"iPhone4s [.mp4]", "MP4", Std}, {"sony psp [.MP4]", "MP4", Std, "SONY PSP [.mp4]"},
        {"MS X360 [.mov]", "MOV", Std}, {"Nintendo Wii [.avi]", "AVI", Std}, {"WMV2 [.wmv]", "ASF", Std},
        {"WMA2 [.wma]", "WMA2", AudioOnly},
    };
    ASSERT_EQ(std::size(cases), 62u);
    int unlisted = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const QString code = QString::fromUtf8(c.code);
        const CodecMenu::Entry *entry = CodecMenu::entryFor(text);
        ASSERT_NE(entry, nullptr);
        calls.clear();
        item->EncodeVideoStreamsObjects.clear();
        settingsShown = true;
        bool result = true;
        if (entry->submenu) {
            result = choose(QString::fromUtf8(entry->submenu), text);
        } else {
            ++unlisted;
            writeUserFile(text + QStringLiteral(".prf"));
            result = choose(CodecMenu::kUserPresets, text);
        }
        EXPECT_FALSE(result);

        const QString preset = QString::fromUtf8(c.preset ? c.preset : c.text) + QStringLiteral(" 1");
        QStringList want{"close"};
        switch (c.order) {
        case Std: want << "setWindow " + code + " 0" << "load " + preset; break;
        case PresetFirst: want << "load " + preset << "setWindow " + code + " 0"; break;
        case DNxHD:
        case DV: {
            const QString codec = c.order == DNxHD ? QStringLiteral("DNxHD") : QStringLiteral("DVVideo");
            want << "setWindow " + code + " 0" << "video MOV " + codec + " 0" << "audio MOV " + codec
                 << "load " + preset;
            break;
        }
        case AudioOnly: want << "load " + preset << "audio-only " + code; break;
        }
        want << "list";
        EXPECT_EQ(calls, want);
        EXPECT_EQ(item->EncodePreset, text);
        EXPECT_EQ(item->EncodePresetName, text);
        EXPECT_FALSE(Properties::dontChange);
        EXPECT_FALSE(settingsShown);
        // A video record for the video entries; none added for an audio format.
        EXPECT_EQ(item->EncodeVideoStreamsObjects.size(), c.order == AudioOnly ? 0 : 1);
    }
    EXPECT_EQ(unlisted, 7);
    EXPECT_EQ(user.size(), 7);  // the files written before the last choice
}

TEST_F(CodecMenuTest, ARecordThatExistsIsKept)
{
    auto video = std::make_shared<VideoObject>();
    video->codec = QStringLiteral("PRORES");
    item->EncodeVideoStreamsObjects = {video};
    choose(CodecMenu::kContainers, QStringLiteral("OGG Container [.ogg]"));
    ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1);
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0], video);
    EXPECT_EQ(calls, (QStringList{"setWindow OGG 0", "load OGG Container [.ogg] 1", "list"}));
}

TEST_F(CodecMenuTest, UserPresetsAreListedAndReadFromTheirOwnFile)
{
    // A lone preset file is listed too.
    QFile matroska(PresetFiles::location(QStringLiteral("Matroska Container [.mkv]"), 1));
    ASSERT_TRUE(matroska.open(QIODevice::ReadOnly));
    writeUserFile(QStringLiteral("Holiday.PRF"), matroska.readAll());
    Neighbours::UserPresets_Load = [this](const QString &name, qint64 method) {
        calls << QStringLiteral("load %1 %2").arg(name).arg(method);
        return Functions::UserPresets_Load(name, method);
    };
    EXPECT_FALSE(choose(CodecMenu::kUserPresets, QStringLiteral("Holiday")));
    EXPECT_EQ(user, QStringList{"Holiday"});
    // The reader found "Holiday.PRF" and gave the item its container, which
    // the dispatch then shows with the item's own codec.
    EXPECT_EQ(calls, (QStringList{"load Holiday 0", "setWindow MKV 1", "list"}));
    EXPECT_EQ(item->EncodeContainer, "MKV");
    EXPECT_EQ(item->EncodePreset, "Matroska Container [.mkv]");  // the preset's own value
    EXPECT_EQ(item->EncodePresetName, "Holiday");
    Neighbours::UserPresets_Load = [this](const QString &name, qint64 method) {
        calls << QStringLiteral("load %1 %2").arg(name).arg(method);
        return false;
    };

    for (const char *name : {"preset Travel.prf", "a.prf.prf", "My preset 1.prf", "notes.txt", "Presets.prf",
                             "MP4 Container [.mp4].prf"})
        writeUserFile(QString::fromUtf8(name));
    QDir().mkpath(userFolder() + QStringLiteral("/Folder.prf"));
    calls.clear();
    EXPECT_FALSE(choose(CodecMenu::kUserPresets, QStringLiteral("Travel")));
    EXPECT_EQ(user, (QStringList{"a.prf", "Folder", "Holiday", "MP4 Container [.mp4]", "My 1", "Travel", "Presets"}));
    // The row reads exactly the file it lists; it holds no preset, so the item
    // keeps its container.
    EXPECT_EQ(calls, (QStringList{"load preset Travel 0", "setWindow MKV 1", "list"}));
    EXPECT_EQ(item->EncodePresetName, "Travel");

    // A user file named like a built-in entry runs the entry; its file is not read.
    calls.clear();
    choose(CodecMenu::kUserPresets, QStringLiteral("MP4 Container [.mp4]"));
    EXPECT_EQ(calls.mid(0, 2), (QStringList{"setWindow MP4 0", "load MP4 Container [.mp4] 1"}));

    // A row whose text is a submenu title: True, and nothing happens.
    calls.clear();
    EXPECT_TRUE(choose(CodecMenu::kUserPresets, QStringLiteral("Presets")));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(item->EncodePresetName, "MP4 Container [.mp4]");
}

TEST_F(CodecMenuTest, AThrowingStepStillEndsTheChoice)
{
    Neighbours::setWindow = [](const QString &, qint64) -> bool { throw std::runtime_error("lists failed"); };
    item->EncodePresetName = QStringLiteral("before");
    EXPECT_THROW(choose(CodecMenu::kContainers, QStringLiteral("WEBM Container [.webm]")), std::runtime_error);
    EXPECT_FALSE(Properties::dontChange);
    EXPECT_EQ(item->EncodePresetName, "WEBM Container [.webm]");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(CodecMenuTest, WithoutASelectedItemNothingOpens)
{
    for (qint64 selected : {qint64(-1), qint64(3)}) {
        Properties::selectedBatch = selected;
        EXPECT_FALSE(Functions::Show_Codec_Menu(1, 10, 10));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        Functions::applyCodecChoice(QStringLiteral("MP4 Container [.mp4]"), QString());
    }
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(item->EncodePreset.isEmpty());
}

TEST_F(CodecMenuTest, AnUnreadableBuiltInPresetIsNamed)
{
    QStringList messages;
    JobStarters::hooks().showMessage = [&](const QString &text) { messages << text; };
    Neighbours::UserPresets_Load = [](const QString &, qint64) { return false; };
    choose(CodecMenu::kPresets, QStringLiteral("Vimeo [.mp4]"));
    JobStarters::hooks().showMessage = nullptr;
    EXPECT_EQ(messages, QStringList{"The built-in preset \"Vimeo [.mp4]\" could not be read."});
    EXPECT_EQ(item->EncodePresetName, "Vimeo [.mp4]");
    EXPECT_FALSE(Properties::dontChange);
}

// With the program's own dispatch, reader and settings window behind it.
TEST_F(CodecMenuTest, RealRoutinesApplyTheChoice)
{
    Neighbours::setWindow = setCodecWindows::setWindow;
    Neighbours::UserPresets_Load = Functions::UserPresets_Load;
    Neighbours::runVideoSetter = setCodecWindows::runVideoSetter;
    Neighbours::runAudioSetter = setCodecWindows::runAudioSetter;
    Neighbours::runAudioOnly = [](const QString &f) { return setCodecWindows::runAudioOnly(f); };
    Neighbours::populateSettingsListbox = nullptr;
    Neighbours::settingsWindowVisible = [] { return WindowSettings::instance()->isVisible(); };
    Neighbours::closeSettingsWindow = [] { WindowSettings::instance()->hide(); };
    item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac, 48000 Hz, stereo");
    item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264, yuv420p, 1920x1080, 25 fps");
    item->VideoResolution = QStringLiteral("1920x1080");
    item->VideoFPS = QStringLiteral("25");

    choose(CodecMenu::kPresets, QStringLiteral("AVID DNxHD [.mov]"));
    EXPECT_EQ(item->EncodeContainer, "MOV");
    EXPECT_EQ(item->EncodeFileExtension, ".mov");
    ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1);
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->codec, "DNxHD");
    EXPECT_EQ(item->EncodePresetName, "AVID DNxHD [.mov]");
    EXPECT_FALSE(Properties::dontChange);

    choose(CodecMenu::kPresets, QStringLiteral("MP3 [.mp3]"));
    EXPECT_EQ(item->EncodeContainer, "MP3");
    EXPECT_TRUE(item->EncodeVideoStreamsObjects.isEmpty());  // the preset removed the video record
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 1);
    EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->codec, "MP3");

    choose(CodecMenu::kPresets, QStringLiteral("iPhone3G iPod Touch [.m4v]"));
    EXPECT_EQ(item->EncodeFileExtension, ".m4v");
    ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1);
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->resolutionX, "480");
    EXPECT_EQ(item->EncodePresetName, "iPhone3G iPod Touch [.m4v]");
}
