#include "window_fixture.h"

#include "TestMedia.h"
#include "codecs/ContainerTable.h"
#include "command/EncodeFunctions.h"
#include "mainwindow/SettingsPane.h"
#include "services/ListDisplay.h"
#include "settings/PageLoaderSlots.h"
#include "settings/WindowSettings.h"

#include <QDir>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

class SettingsPaneTest : public WindowTest
{
protected:
    std::shared_ptr<batchObject> item;
    QStringList alerts;

    void SetUp() override
    {
        WindowTest::SetUp();
        addItems(1);
        item = Properties::batchList.first();
        item->EncodeContainer = "MP4";
        item->EncodeGeneralObject << std::make_shared<GeneralObject>();
        item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
        Properties::selectedBatch = 0;
        w->ClickedRow = 0;
        Neighbours::populateSettingsListbox = [] { return Functions::populateSettingsListbox(); };
        EncodeFunctions::alertHook = [this](const QString &t) { alerts << t; };
    }
    void TearDown() override
    {
        EncodeFunctions::alertHook = nullptr;
        PageLoaderSlots::general = nullptr;
        PageLoaderSlots::audio = nullptr;
        WindowSettings::instance()->hide();
        WindowTest::TearDown();
    }
    void addAudio(const char *codec)
    {
        auto a = std::make_shared<AudioObject>();
        a->codec = codec;
        item->EncodeAudioStreamsObjects << a;
    }
    QStringList rows() const
    {
        Functions::populateSettingsListbox();
        QStringList out;
        for (int i = 0; i < w->SettingsListbox->topLevelItemCount(); ++i)
            out << w->SettingsListbox->topLevelItem(i)->text(1) + "|" + w->SettingsListbox->topLevelItem(i)->text(2);
        return out;
    }
    int rowOf(const QString &code)
    {
        rows();
        for (int i = 0; i < w->SettingsListbox->topLevelItemCount(); ++i)
            if (w->SettingsListbox->topLevelItem(i)->text(2) == code)
                return i;
        return -1;
    }
};

} // namespace

TEST(SettingsPaneRouting, RowsReachTheirPages)
{
    const struct { const char *title; const char *code; int page; int height; const char *windowTitle; } cases[] = {
        {" General", "G", 1, 600, "General"},
        {" Advanced", "D", 2, 0, "Advanced"},
        {" Metadata", "M0", 38, 550, "Metadata"},
        {" Chapters", "C0", 5, 505, "Chapters"},
        {" Video (H264)", "V0", 3, 600, "Video Stream"},
        {" Audio 2 (ac3)", "A1", 4, 540, nullptr},
        {" Trimming", "T", 0, 0, nullptr},
        {" Subtitle 1 (Soft)", "S0", 6, 310, nullptr},
        {" Subtitle 1 (Hard)", "S0", 7, 520, nullptr},
        {" Video Reverse", "F0", -1, 0, nullptr},
        {" Video Stabilization", "F1", -1, 0, nullptr},
        {" Audio Tempo", "F2", -1, 0, nullptr},
        {" Audio Fade-In Fade-Out", "F3", -1, 0, nullptr},
    };
    for (const auto &c : cases) {
        const SettingsPane::Route *r = SettingsPane::routeFor(c.title, c.code);
        ASSERT_NE(r, nullptr) << c.title;
        EXPECT_EQ(r->page, c.page) << c.title;
        EXPECT_EQ(r->height, c.height) << c.title;
        EXPECT_STREQ(r->title, c.windowTitle) << c.title;
    }
    EXPECT_EQ(SettingsPane::routeFor(" Nothing", "X"), nullptr);
}

TEST(SettingsPaneHover, ZonesByHundredthsOfTheRow)
{
    const struct { int x, y; bool edit, close; } cases[] = {
        {220, 30, true, false}, {220, 42, true, false}, {220, 29, false, false}, {220, 43, false, false},
        {240, 9, false, true},  {240, 19, false, true}, {240, 8, false, false},  {240, 20, false, false},
        {220, 80, true, false}, {220, 92, true, false}, {240, 60, false, true},  {240, 70, false, true},
        {204, 35, false, false}, {262, 12, false, false},
    };
    for (const auto &c : cases) {
        const SettingsPane::Hover h = SettingsPane::hoverAt(c.x, c.y);
        EXPECT_EQ(h.edit, c.edit) << c.x << "," << c.y;
        EXPECT_EQ(h.close, c.close) << c.x << "," << c.y;
    }
}

TEST_F(SettingsPaneTest, GeneralRowOpensPageOneAtItsSizeTurnedBeforeLoading)
{
    int pageWhileLoading = -1;
    PageLoaderSlots::general = [&](qint64 index, qint64) {
        EXPECT_EQ(index, 0);
        pageWhileLoading = WindowSettings::instance()->PagePanel1()->currentIndex();
        return true;
    };
    WindowSettings::instance()->hide();
    w->handleClicks(rowOf("G"));
    WindowSettings &s = *WindowSettings::instance();
    EXPECT_EQ(pageWhileLoading, 1);
    EXPECT_EQ(s.PagePanel1()->currentIndex(), 1);
    EXPECT_EQ(s.size(), QSize(450, 600));
    EXPECT_EQ(s.windowTitle(), "General");
    EXPECT_TRUE(s.isVisible());
}

TEST_F(SettingsPaneTest, AudioRowSelectsItsStreamAndTitlesTheWindow)
{
    addAudio("aac");
    addAudio("ac3");
    qint64 loaded = -1;
    PageLoaderSlots::audio = [&](qint64, qint64 stream) { loaded = stream; return true; };
    WindowSettings::instance()->hide();
    w->handleClicks(rowOf("A1"));
    EXPECT_EQ(Properties::selectedAudioStream, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(WindowSettings::instance()->PagePanel1()->currentIndex(), 4);
    EXPECT_EQ(WindowSettings::instance()->windowTitle(), " Audio 2 (ac3)");
}

TEST_F(SettingsPaneTest, RemovalRenumbersAndClampsTheSelectedStream)
{
    addAudio("aac");
    addAudio("ac3");
    Properties::selectedAudioStream = 1;
    w->mouseOverCloseButton = true;
    w->SettingsListbox_CellClick(rowOf("A0"), 0, 240, 12);
    EXPECT_EQ(rows().last(), " Audio 1 (ac3)|A0");
    EXPECT_EQ(item->EncodeAudioStreamsObjects.size(), 1);
    EXPECT_EQ(Properties::selectedAudioStream, 0);

    // Rows 0 and 1 have no remove mark; a converting item refuses silently.
    w->SettingsListbox_CellClick(0, 0, 240, 12);
    EXPECT_EQ(rows().size(), 3);
    item->IsConverting = true;
    w->removeSettingsRow(2);
    EXPECT_EQ(item->EncodeAudioStreamsObjects.size(), 1);
    item->IsConverting = false;
}

TEST_F(SettingsPaneTest, RemovingChaptersLeavesTrimmingAndRemovingTrimmingClearsIt)
{
    item->EncodeTrimming = true;
    item->EncodeTrimmingStart = "00:00:01";
    item->EncodeTrimmingStop = "00:00:02";
    item->EncodeTrimmingStartFrame = "25";
    item->EncodeChaptersObjects << std::make_shared<ChaptersObject>();
    w->removeSettingsRow(rowOf("C0"));
    EXPECT_TRUE(item->EncodeChaptersObjects.isEmpty());
    EXPECT_EQ(item->EncodeTrimmingStart, "00:00:01");
    EXPECT_EQ(item->EncodeTrimmingStop, "00:00:02");
    w->removeSettingsRow(rowOf("T"));
    EXPECT_FALSE(item->EncodeTrimming);
    EXPECT_EQ(item->EncodeTrimmingStart, "");
    EXPECT_EQ(item->EncodeTrimmingStop, "");
    EXPECT_EQ(item->EncodeTrimmingStartFrame, "25");
}

TEST_F(SettingsPaneTest, AddButtonsKeepTheGuardAndUseTheContainersOwnSetter)
{
    QStringList calls;
    setCodecWindows::ContainerRow *webm = setCodecWindows::containerRow("WEBM");
    const setCodecWindows::ContainerRow saved = *webm;
    webm->video = [&](const QString &codec, bool rebuild) {
        calls << codec + (rebuild ? " rebuild" : "") + (Properties::dontChange ? " guarded" : " open");
        return true;
    };
    item->EncodeContainer = "WEBM";
    auto reverse = std::make_shared<FilterObject>();
    reverse->filterType = "Video Reverse";
    item->EncodeFilterObjects << reverse;

    for (bool guard : {true, false}) {
        item->EncodeVideoStreamsObjects.clear();
        Properties::dontChange = guard;
        SettingsPane::buttonAction("AddButtonSettings1");
        EXPECT_EQ(Properties::dontChange, guard);
        ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1);
        EXPECT_EQ(item->EncodeVideoStreamsObjects.first()->codec, "VP8");
    }
    *webm = saved;
    EXPECT_EQ(calls, (QStringList{"VP8 open", "VP8 open"}));
    EXPECT_TRUE(alerts.isEmpty());

    SettingsPane::buttonAction("AddButtonSettings1");  // a second one is refused
    EXPECT_EQ(alerts, QStringList{"Video is already added."});
    EXPECT_EQ(item->EncodeVideoStreamsObjects.size(), 1);

    SettingsPane::buttonAction("AddButtonSettings7");  // WEBM takes no chapters
    EXPECT_EQ(alerts.last(), "Adding/Editing Chapters is only supported for MP4, MOV and Matroska (MKV)");
    item->EncodeContainer = "MKV";
    SettingsPane::buttonAction("AddButtonSettings7");
    SettingsPane::buttonAction("AddButtonSettings7");
    EXPECT_EQ(item->EncodeChaptersObjects.size(), 1);
    EXPECT_EQ(alerts.last(), "Chapters is already added.");
}

TEST_F(SettingsPaneTest, OnlyTheFirstAddedAudioStreamRunsTheAudioDispatch)
{
    QStringList calls;
    Neighbours::setAudio = [&](const QString &container, qint64 mode) {
        calls << QStringLiteral("%1 %2 guard=%3 stream=%4 streams=%5")
                     .arg(container)
                     .arg(mode)
                     .arg(Properties::dontChange)
                     .arg(Properties::selectedAudioStream)
                     .arg(item->EncodeAudioStreamsObjects.size());
        return false;
    };
    item->EncodeContainer = "FLV";
    Properties::dontChange = true;
    Properties::selectedAudioStream = 3;
    SettingsPane::buttonAction("AddButtonSettings2");
    SettingsPane::buttonAction("AddButtonSettings2");
    Neighbours::setAudio = {};
    EXPECT_EQ(calls, QStringList{"FLV 0 guard=0 stream=0 streams=1"});
    EXPECT_EQ(item->EncodeAudioStreamsObjects.size(), 2);
    EXPECT_TRUE(Properties::dontChange);  // the caller's guard comes back
}

TEST_F(SettingsPaneTest, AddedAudioCopiesTheLastStreamWithoutItsExternalFile)
{
    addAudio("aac");
    addAudio("ac3");
    item->EncodeAudioStreamsObjects.last()->streamID = 2;
    item->EncodeAudioStreamsObjects.last()->AudioExternalFileDisplay = "x.wav";
    Properties::selectedAudioStream = 1;
    SettingsPane::buttonAction("AddButtonSettings2");
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 3);
    EXPECT_EQ(item->EncodeAudioStreamsObjects.last()->codec, "ac3");
    EXPECT_EQ(item->EncodeAudioStreamsObjects.last()->streamID, 2);
    EXPECT_EQ(item->EncodeAudioStreamsObjects.last()->AudioExternalFileDisplay, "");
    EXPECT_EQ(Properties::selectedAudioStream, 1);

    item->EncodeTrimmingStart = "00:00:01";
    SettingsPane::buttonAction("AddButtonSettings6");
    EXPECT_TRUE(item->EncodeTrimming);
    EXPECT_EQ(item->EncodeTrimmingStart, "");
    EXPECT_FALSE(item->EncodeAdvancedObject.first()->EncodeOption_CopyTimestamp);
}

TEST_F(SettingsPaneTest, ActionButtonGuards)
{
    int noFFmpeg = 0, previews = 0, presets = 0;
    Neighbours::showNoFFmpegWindow = [&] { ++noFFmpeg; };
    Neighbours::showPreview = [&](qint64, const QString &) { ++previews; };
    Neighbours::showSaveUserPreset = [&](qint64) { ++presets; };

    Properties::FFmpegPath = nullptr;
    Properties::selectedBatch = -1;
    for (const char *c : {"Canvas5", "Canvas2", "Canvas8", "Canvas4", "Canvas6", "Canvas7"})
        SettingsPane::buttonAction(c);
    EXPECT_EQ(noFFmpeg, 4);

    Properties::FFmpegPath = makeFileRef("/usr/bin/ffmpeg");
    Properties::selectedBatch = 0;
    w->ClickedRow = -1;  // only the preset button acts
    SettingsPane::buttonAction("Canvas5");
    SettingsPane::buttonAction("Canvas2");
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(presets, 1);
    w->ClickedRow = 0;
    item->IsConverting = true;
    SettingsPane::buttonAction("Canvas5");
    EXPECT_EQ(previews, 0);
    item->IsConverting = false;
    SettingsPane::buttonAction("Canvas5");
    EXPECT_EQ(previews, 1);
}

TEST_F(SettingsPaneTest, ChaptersAreExtractedOnceFromAHostileSourceName)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("my \"film\" $HOME 's.mkv");
    ASSERT_TRUE(TestMedia::makeClip(dir.filePath("plain.mkv"), 2.0));
    QFile meta(dir.filePath("chapters.txt"));
    ASSERT_TRUE(meta.open(QIODevice::WriteOnly));
    meta.write(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1000\ntitle=One\n"
               "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1000\nEND=2000\ntitle=Two\n");
    meta.close();
    ASSERT_EQ(TestMedia::run(TestMedia::ffmpeg(), {"-nostdin", "-y", "-i", dir.filePath("plain.mkv"), "-i",
                                                   meta.fileName(), "-map_metadata", "1", "-c", "copy", source}),
              0);
    item->sourcePath = makeFileRef(source);
    const FileRef chapters = EncodeFunctions::chapterMetadataFile(*item);
    QFile::remove(chapters->nativePath());

    EXPECT_TRUE(SettingsPane::extractChapters(0));
    QFile out(chapters->nativePath());
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(out.readAll());
    EXPECT_EQ(text.count("[CHAPTER]"), 2);
    EXPECT_TRUE(text.contains("title=Two"));
    EXPECT_FALSE(SettingsPane::extractChapters(0));  // the file is there: nothing runs
    QFile::remove(chapters->nativePath());
}

namespace {

// Red pixels of the remove mark in a grab of the list.
int redPixels(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += c.red() > 150 && c.green() < 120 && c.blue() < 120;
        }
    return n;
}

void keep(const QImage &img, const char *name)
{
    const QString folder = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        img.save(QDir(folder).filePath(name));
}

} // namespace

TEST_F(SettingsPaneTest, RowsPaintTheirRemoveMarkOnlyUnderThePointerAndTheStatusLookWhileConverting)
{
    addAudio("aac");
    addAudio("ac3");
    rows();
    Neighbours::paintSettingsButton = [](const QString &c, QPainter &p) { SettingsPane::paintButton(c, p); };
    QWidget *pane = w->PagePanel2;
    w->mouserow2 = -1;
    w->SettingsListbox->Invalidate();
    spin(20);
    const QImage idle = pane->grab().toImage();
    EXPECT_EQ(redPixels(idle), 0);

    w->mouserow2 = 2;
    w->mouseOverCloseButton = false;
    w->SettingsListbox->Invalidate();
    spin(20);
    const QImage faint = pane->grab().toImage();
    w->mouseOverCloseButton = true;
    w->mouseOverEditButton = false;
    w->SettingsListbox->Invalidate();
    spin(20);
    const QImage hovered = pane->grab().toImage();
    keep(hovered, "pane-rows-hover.png");
    EXPECT_GT(redPixels(hovered), redPixels(faint));
    EXPECT_GT(redPixels(hovered), 20);

    item->IsConverting = true;
    w->SettingsListbox->Invalidate();
    spin(20);
    const QImage status = pane->grab().toImage();
    keep(status, "pane-status.png");
    EXPECT_EQ(redPixels(status), 0);
    item->IsConverting = false;

    Properties::selectedBatch = -1;  // no item: the pane's second page with its header
    w->PagePanel2->setValue(1);
    spin(20);
    keep(pane->grab().toImage(), "pane-empty.png");
    w->PagePanel2->setValue(0);
}

TEST_F(SettingsPaneTest, TrimmingRowOpensTheTrimmingWindowOnTheWholeSourceWhenNoStopIsSet)
{
    item->PlayTime = "00:01:05.20";
    item->EncodeTrimming = true;
    QStringList shown;
    Neighbours::showTrimming = [&](qint64 index, const QString &start, const QString &stop) {
        shown << QString::number(index) + " " + start + " " + stop;
    };
    WindowSettings::instance()->hide();
    w->handleClicks(rowOf("T"));
    EXPECT_EQ(shown, QStringList{"0 00:00:00 00:01:05"});
    EXPECT_EQ(WindowSettings::instance()->PagePanel1()->currentIndex(), 0);
    EXPECT_FALSE(WindowSettings::instance()->isVisible());  // not brought forward
}

TEST_F(SettingsPaneTest, EditMarkNeedsFFmpegTheDoubleClickDoesNot)
{
    int noFFmpeg = 0, loads = 0;
    Neighbours::showNoFFmpegWindow = [&] { ++noFFmpeg; };
    PageLoaderSlots::general = [&](qint64, qint64) { return ++loads > 0; };
    Properties::FFmpegPath = nullptr;
    const int general = rowOf("G");
    w->mouseOverCloseButton = false;
    w->SettingsListbox_CellClick(general, 0, 210, 35);
    EXPECT_EQ(noFFmpeg, 1);
    EXPECT_EQ(loads, 0);
    w->mouserow2 = general;
    w->SettingsListbox_DoubleClick();
    EXPECT_EQ(loads, 1);
    item->IsConverting = true;
    w->SettingsListbox_DoubleClick();
    EXPECT_EQ(loads, 1);
    item->IsConverting = false;
}

TEST_F(SettingsPaneTest, DrawnButtonsActOnlyWhenReleasedInside)
{
    QStringList actions;
    Neighbours::settingsButtonAction = [&](const QString &c) { actions << c; };
    w->AddButtonSettings1->MouseDown(5, 5);
    EXPECT_TRUE(w->AddVideoPressed);
    w->AddButtonSettings1->MouseUp(-3, 5);  // released outside
    EXPECT_FALSE(w->AddVideoPressed);
    EXPECT_TRUE(actions.isEmpty());
    w->ClickedRow = -1;  // the button's own guards decide, not the window
    w->Canvas2->MouseUp(5, 5);
    EXPECT_EQ(actions, QStringList{"Canvas2"});
}
