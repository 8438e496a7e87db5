#include "PageFixture.h"

#include "TestItems.h"
#include "TestMedia.h"
#include "app/ListBoxNSScroll.h"
#include "command/ChapterFile.h"
#include "command/EncodeFunctions.h"
#include "model/AdvancedDefaults.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"
#include "services/Conversions.h"
#include "settings/WindowEditMetadata.h"
#include "TestWait.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

using SettingsLayout::Kind;
using SettingsLayout::LayoutRow;

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(ChapterFile, WrittenTextAndItsWayBack)
{
    const QList<ChapterFile::ListRow> rows = {
        {"Intro", "00:00:00.000", "00:01:00.000", "1/10000"},
        {"a=b;c\\d#e\nf", "00:01:00.000", "00:02:30.450", "1/1"},
        {"Long", "100:00:00.250", "101:00:00.000", "1/1000"},
    };
    const QString text = ChapterFile::text(rows);
    EXPECT_TRUE(text.startsWith(";FFMETADATA1\r\n[CHAPTER]\r\nTIMEBASE=1/10000\r\nSTART=2\r\nEND=600002\r\ntitle=Intro\r\n"));
    EXPECT_TRUE(text.contains("END=150\r\n"));  // whole seconds at 1/1
    EXPECT_TRUE(text.contains("title=a\\=b\\;c\\\\d\\#e\\\nf\r\n"));
    EXPECT_EQ(ChapterFile::text({}), ";FFMETADATA1\r\n");

    QTemporaryDir dir;
    const QString path = dir.filePath("x_chaptermetadata.txt");
    ASSERT_TRUE(ChapterFile::write(path, rows));
    const QList<ChapterFile::Chapter> back = ChapterFile::read(path);
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back[0].title, "Intro");
    EXPECT_EQ(back[1].title, "a=b;c\\d#e\nf");
    EXPECT_EQ(Functions::SecondsToTimeChapters(back[2].start, back[2].startTimebase), "100:00:00.250");
    EXPECT_EQ(back[1].end, 150);

    // ffmpeg's own form: LF ends, global keys first, a timebase that later
    // chapters inherit; CR LF reads the same.
    const QByteArray lf = ";FFMETADATA1\ntitle=global\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=5000\ntitle=One\n"
                          "[CHAPTER]\nSTART=5000\nEND=9000\ntitle=Two \\= 2\n";
    for (const QByteArray &bytes : {lf, QByteArray(lf).replace("\n", "\r\n")}) {
        writeAll(path, bytes);
        const QList<ChapterFile::Chapter> c = ChapterFile::read(path);
        ASSERT_EQ(c.size(), 2);
        EXPECT_EQ(c[1].startTimebase, "1/1000");
        EXPECT_FALSE(c[1].hasTimebase);
        EXPECT_EQ(c[1].title, "Two = 2");
        EXPECT_EQ(Functions::SecondsToTimeChapters(c[1].end, c[1].endTimebase), "00:00:09.000");
    }
    // A failed write reports and leaves the old file whole.
    QDir().mkpath(dir.filePath("blocked"));
    QString why;
    EXPECT_FALSE(ChapterFile::write(dir.filePath("blocked"), rows, &why));
    EXPECT_FALSE(why.isEmpty());
}

namespace {

// The Chapters page's controls, added when the landed layout lacks them.
const std::vector<LayoutRow> &chapterRows()
{
    static const std::vector<LayoutRow> rows = [] {
        const LayoutRow wanted[] = {
            {.n = 3101, .name = "PushButton10", .kind = Kind::PushButton, .page = 5, .left = 101, .top = 466, .width = 248, .height = 20, .text = "Edit Chapters Metadata", .events = "Action"},
            {.n = 3102, .name = "Convert_NotCopyChapters", .kind = Kind::myChechbox, .page = 5, .left = 20, .top = 14, .width = 400, .height = 18, .events = "Action"},
            {.n = 3103, .name = "BevelButton2", .kind = Kind::BevelButton, .page = 5, .left = 45, .top = 401, .width = 23, .height = 22, .text = "-", .events = "Action"},
            {.n = 3104, .name = "BevelButton1", .kind = Kind::BevelButton, .page = 5, .left = 20, .top = 401, .width = 23, .height = 22, .text = "+", .events = "Action"},
            {.n = 3105, .name = "Convert_ChapterListbox", .kind = Kind::ListBox, .page = 5, .left = 20, .top = 157, .width = 410, .height = 237, .columns = "20,*,100,100,100", .rowHeight = 20},
            {.n = 3106, .name = "Convert_CreateChapterMarkers", .kind = Kind::myChechbox, .page = 5, .left = 20, .top = 125, .width = 400, .height = 18, .events = "Action"},
            {.n = 3107, .name = "Convert_ChapterSelector1", .kind = Kind::PopupMenuAdv, .page = 5, .left = 310, .top = 402, .width = 120, .height = 20,
             .text = "None\rEvery minute\rEvery 5 minutes\rEvery 10 minutes\rEvery 15 minutes\rEvery 30 minutes", .events = "Change"},
        };
        return PageTest::missingRows(wanted);
    }();
    return rows;
}

struct ChaptersPage : PageTest::Fixture {
    QTemporaryDir dir;
    QStringList alerts;

    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        w = PageTest::makeWindow(chapterRows());
        item->EncodeChaptersObjects << std::make_shared<ChaptersObject>();
        item->PlayTime = QStringLiteral("00:02:00.00");
        item->sourcePath = makeFileRef(dir.filePath("chapters 'page' $x.mkv"));
        QFile::remove(chapterFile());
        EncodeFunctions::alertHook = [this](const QString &t) { alerts << t; };
    }
    void TearDown() override
    {
        QFile::remove(chapterFile());
        EncodeFunctions::alertHook = nullptr;
        PageTest::Fixture::TearDown();
    }
    QString chapterFile() { return EncodeFunctions::chapterMetadataFile(*item)->nativePath(); }
    ChaptersObject &chapters() { return *item->EncodeChaptersObjects.first(); }
    ListBoxNSScroll *list() { return c<ListBoxNSScroll>("Convert_ChapterListbox"); }
    QAbstractButton *button(const char *name) { return c<QAbstractButton>(name); }
    QStringList row(int i)
    {
        QStringList out;
        for (int col = 0; col < 5; ++col)
            out << list()->topLevelItem(i)->text(col);
        return out;
    }
};

} // namespace

TEST_F(ChaptersPage, PlusSplitsAtTheMiddleAndChecksWithoutMarkers)
{
    button("BevelButton1")->click();
    ASSERT_EQ(list()->topLevelItemCount(), 1);
    EXPECT_EQ(row(0), QStringList({"1", "Chapter  1", "00:00:00.000", "00:02:00.000", "1/10000"}));
    EXPECT_TRUE(button("Convert_CreateChapterMarkers")->isChecked());
    EXPECT_TRUE(chapters().ChaptersCreateChapterMarkers);
    EXPECT_EQ(c("Convert_ChapterSelector1")->currentIndex(), 0);  // no markers replaced the row

    button("BevelButton1")->click();
    button("BevelButton1")->click();
    ASSERT_EQ(list()->topLevelItemCount(), 3);
    EXPECT_EQ(row(0).mid(2, 2), QStringList({"00:00:00.000", "00:01:00.000"}));
    EXPECT_EQ(row(1).mid(2, 2), QStringList({"00:01:00.000", "00:01:30.000"}));  // no zero-length chapter
    EXPECT_EQ(row(2).mid(1, 3), QStringList({"Chapter  3", "00:01:30.000", "00:02:00.000"}));

    // "-" removes the selected row only; the last removal unchecks and stores.
    list()->topLevelItem(1)->setSelected(true);
    button("BevelButton2")->click();
    EXPECT_EQ(list()->topLevelItemCount(), 2);
    EXPECT_EQ(row(1).at(0), "3");
    for (int i = 0; i < 2; ++i) {
        list()->topLevelItem(0)->setSelected(true);
        button("BevelButton2")->click();
    }
    EXPECT_FALSE(button("Convert_CreateChapterMarkers")->isChecked());
    EXPECT_FALSE(chapters().ChaptersCreateChapterMarkers);
}

TEST_F(ChaptersPage, MarkersComeFromTheUserNotFromALoad)
{
    c("Convert_ChapterSelector1")->setCurrentIndex(1);  // "Every minute"
    ASSERT_EQ(list()->topLevelItemCount(), 3);
    EXPECT_EQ(row(2).mid(2, 2), QStringList({"00:02:00.000", "00:02:00.000"}));
    EXPECT_TRUE(chapters().ChaptersCreateChapterMarkers);

    // A load with the guard on keeps the list it read.
    c("Convert_ChapterSelector1")->setCurrentIndex(0);
    button("Convert_CreateChapterMarkers")->setChecked(false);
    list()->clear();
    button("BevelButton1")->click();
    button("Convert_CreateChapterMarkers")->setChecked(false);
    Properties::dontChange = true;
    button("Convert_CreateChapterMarkers")->setChecked(true);
    Properties::dontChange = false;
    EXPECT_EQ(list()->topLevelItemCount(), 1);
    EXPECT_EQ(c("Convert_ChapterSelector1")->currentIndex(), 0);

    // The user's own check with "None" shown makes minute markers.
    button("Convert_CreateChapterMarkers")->setChecked(false);
    button("Convert_CreateChapterMarkers")->click();
    EXPECT_EQ(c("Convert_ChapterSelector1")->currentIndex(), 1);
    EXPECT_EQ(list()->topLevelItemCount(), 3);
}

TEST_F(ChaptersPage, SwitchesStoreUnlessGuarded)
{
    button("Convert_NotCopyChapters")->click();
    EXPECT_TRUE(chapters().ChaptersNotCopyChapters);
    Properties::dontChange = true;
    button("Convert_NotCopyChapters")->click();
    Properties::dontChange = false;
    EXPECT_TRUE(chapters().ChaptersNotCopyChapters);
}

TEST_F(ChaptersPage, CloseOnThePageWritesTheFileElseNothing)
{
    button("BevelButton1")->click();
    w->show();
    w->PagePanel1()->setCurrentIndex(3);
    w->close();
    EXPECT_FALSE(QFile::exists(chapterFile()));
    EXPECT_FALSE(w->isVisible());

    w->show();
    w->PagePanel1()->setCurrentIndex(5);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(readAll(chapterFile()),
              ";FFMETADATA1\r\n[CHAPTER]\r\nTIMEBASE=1/10000\r\nSTART=2\r\nEND=1200002\r\ntitle=Chapter  1\r\n");

    // Closed again with the list as written: nothing to write.
    QFile::remove(chapterFile());
    w->show();
    w->close();
    EXPECT_FALSE(QFile::exists(chapterFile()));

    // A file that cannot be written: a message, and the window stays on its list.
    QDir().mkpath(chapterFile());
    w->show();
    button("BevelButton1")->click();
    w->close();
    QDir().rmdir(chapterFile());
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().contains("_chaptermetadata.txt"));
    EXPECT_FALSE(w->Event_CancelClose(true));  // quitting writes nothing
    EXPECT_FALSE(QFile::exists(chapterFile()));
    w->hide();
}

TEST_F(ChaptersPage, MissingFileRefusesTheBuild)
{
    chapters().ChaptersCreateChapterMarkers = true;
    item->destinationPath = makeFileRef(dir.path());
    TestItems::describeClip(*item);
    TestItems::addH264Aac(*item);
    auto advanced = std::make_shared<AdvancedObject>();
    AdvancedDefaults::apply(*advanced);
    item->EncodeAdvancedObject << advanced;
    QString why;
    EXPECT_FALSE(EncodeFunctions::createCommandLine(0, QString(), &why));
    EXPECT_TRUE(why.contains("chapter file")) << why.toStdString();
}

TEST_F(ChaptersPage, EditedChaptersReachAnMkvEncode)
{
    if (TestMedia::ffmpeg().isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    ASSERT_TRUE(TestMedia::makeClip(item->sourcePath->nativePath(), 2.0, true, false));
    item->PlayTime = QStringLiteral("00:00:02.00");
    button("BevelButton1")->click();
    button("BevelButton1")->click();
    list()->topLevelItem(0)->setText(1, QStringLiteral("Opening = \"one\"; #1"));
    w->show();
    w->PagePanel1()->setCurrentIndex(5);
    w->close();

    TestItems::describeClip(*item, 2.0);
    QString probe;
    TestMedia::run(TestMedia::ffmpeg(), {"-hide_banner", "-i", item->sourcePath->nativePath()}, &probe);
    for (const QString &line : probe.split(u'\n'))
        if (line.contains(": Video:"))
            item->VideoStreams = line.trimmed();
    auto v = std::make_shared<VideoObject>();
    v->codec = QStringLiteral("H264");
    v->CRF = 30;
    item->EncodeVideoStreamsObjects = {v};
    auto advanced = std::make_shared<AdvancedObject>();
    AdvancedDefaults::apply(*advanced);
    item->EncodeAdvancedObject << advanced;
    item->EncodeContainer = QStringLiteral("MKV");
    item->EncodeFileExtension = QStringLiteral(".mkv");
    item->destinationPath = makeFileRef(dir.filePath("out"));
    QDir().mkpath(dir.filePath("out"));
    QString why;
    ASSERT_TRUE(EncodeFunctions::createCommandLine(0, QString(), &why)) << why.toStdString();
    Shell shell;
    ASSERT_TRUE(shell.Execute(shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine, 60000))
        << shell.Result().toStdString();

    QString json;
    TestMedia::run(TestMedia::ffprobe(), {"-v", "error", "-show_chapters", "-of", "json", item->outputFile->nativePath()}, &json);
    const QJsonArray chaptersOut = QJsonDocument::fromJson(json.toUtf8()).object().value("chapters").toArray();
    ASSERT_EQ(chaptersOut.size(), 2) << json.toStdString();
    EXPECT_EQ(chaptersOut[0].toObject().value("tags").toObject().value("title").toString(), "Opening = \"one\"; #1");
    // The two units the time conversion adds at 1/10000 stay.
    EXPECT_NEAR(chaptersOut[1].toObject().value("start_time").toString().toDouble(), 1.0, 0.001);
    EXPECT_EQ(chaptersOut[1].toObject().value("tags").toObject().value("title").toString(), "Chapter  2");
}

namespace {

// A source with two chapters, "One" and "Two", made by ffmpeg.
bool makeChapteredClip(const QTemporaryDir &dir, const QString &source)
{
    const QString plain = dir.filePath("plain.mkv");
    if (!QFile::exists(plain) && !TestMedia::makeClip(plain, 2.0, true, false))
        return false;
    const QString meta = dir.filePath("chapters.txt");
    writeAll(meta, ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1000\ntitle=One\n"
                   "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1000\nEND=2000\ntitle=Two\n");
    return TestMedia::run(TestMedia::ffmpeg(), {"-nostdin", "-y", "-i", plain, "-i", meta, "-map_metadata", "1",
                                                "-c", "copy", source}) == 0;
}

} // namespace

TEST_F(ChaptersPage, EditorLookAndItsOpenerExtractsTheFile)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    ASSERT_TRUE(makeChapteredClip(dir, item->sourcePath->nativePath()));
    Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
    button("PushButton10")->click();
    ASSERT_TRUE(WindowEditMetadata::exists());
    QPointer<WindowEditMetadata> e = WindowEditMetadata::instance();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->windowTitle(), "Metadata File Editor");
    EXPECT_EQ(e->size(), QSize(798, 576));
    EXPECT_EQ(e->PushButton1->text(), "Save");
    EXPECT_EQ(e->PushButton2->geometry(), QRect(497, 549, 158, 20));
    EXPECT_EQ(e->TextArea1()->geometry(), QRect(0, 0, 798, 537));
    EXPECT_EQ(e->file()->nativePath(), chapterFile());
    const QString text = e->TextArea1()->toPlainText();
    EXPECT_TRUE(text.startsWith(";FFMETADATA1")) << text.toStdString();
    EXPECT_TRUE(text.contains("title=Two"));
    e->close();  // closing ends the window and its text, asking nothing
    EXPECT_TRUE(waitFor([&] { return e.isNull(); }, 2000));
    EXPECT_TRUE(alerts.isEmpty());
    Properties::FFmpegPath.set(FileRef());
}

TEST_F(ChaptersPage, EditorResetFromSourceExtractsAgainEachTime)
{
    ASSERT_TRUE(TestMedia::haveFFmpeg());
    ASSERT_TRUE(makeChapteredClip(dir, item->sourcePath->nativePath()));
    Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
    WindowEditMetadata *e = WindowEditMetadata::instance();
    e->open(item);
    EXPECT_TRUE(e->TextArea1()->toPlainText().isEmpty());  // no file yet
    for (int round = 0; round < 2; ++round) {
        // Edited and saved, then thrown away: the source's chapters come back
        // over the existing file, without ffmpeg waiting on a question.
        e->TextArea1()->setPlainText(";FFMETADATA1\n[CHAPTER]\ntitle=Edited\n");
        e->PushButton1->click();
        ASSERT_TRUE(readAll(chapterFile()).contains("title=Edited"));
        QElapsedTimer clock;
        clock.start();
        e->PushButton2->click();
        EXPECT_LT(clock.elapsed(), 20000);
        const QString text = e->TextArea1()->toPlainText();
        EXPECT_FALSE(text.contains("Edited")) << round;
        EXPECT_EQ(text.count("[CHAPTER]"), 2) << round;
        EXPECT_TRUE(text.contains("title=One")) << round;
        EXPECT_EQ(ChapterFile::read(chapterFile()).size(), 2) << round;
    }
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'|').toStdString();

    // A source ffmpeg cannot read: the old file is gone, the text empty, and the user told.
    item->sourcePath = makeFileRef(dir.filePath("gone.mkv"));
    e->open(item);
    writeAll(chapterFile(), ";FFMETADATA1\n[CHAPTER]\ntitle=Stale\n");
    e->PushButton2->click();
    EXPECT_FALSE(QFile::exists(chapterFile()));
    EXPECT_TRUE(e->TextArea1()->toPlainText().isEmpty());
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.at(0).contains("gone.mkv"));
    delete e;
    Properties::FFmpegPath.set(FileRef());
}

TEST_F(ChaptersPage, EditorSavesTextAndOneLineEndToItsOwnItemsFile)
{
    WindowEditMetadata *e = WindowEditMetadata::instance();
    writeAll(chapterFile(), ";FFMETADATA1\r\n[CHAPTER]\r\ntitle=Long title here\r\n");
    e->open(item);
    e->PushButton1->click();  // a loaded text already ends with a line end: one more
    EXPECT_EQ(readAll(chapterFile()), ";FFMETADATA1\n[CHAPTER]\ntitle=Long title here\n\n");
    e->TextArea1()->setPlainText("x");
    e->PushButton1->click();  // the whole file is replaced
    EXPECT_EQ(readAll(chapterFile()), "x\n");
    e->TextArea1()->clear();
    e->PushButton1->click();
    EXPECT_EQ(readAll(chapterFile()), "\n");

    // A second item on a source of the same name has its own file; the window
    // stays with the item it was opened on whatever is selected later.
    auto twin = TestItems::append(TestItems::item(dir.filePath("sub/chapters 'page' $x.mkv")));
    const QString twinFile = EncodeFunctions::chapterMetadataFile(*twin)->nativePath();
    EXPECT_NE(twinFile, chapterFile());
    EXPECT_EQ(QFileInfo(twinFile).fileName(), QFileInfo(chapterFile()).fileName());
    Properties::selectedBatch = 1;
    e->TextArea1()->setPlainText("first item");
    e->PushButton1->click();
    EXPECT_EQ(readAll(chapterFile()), "first item\n");
    EXPECT_FALSE(QFile::exists(twinFile));

    // A file that cannot be written is reported and the text kept.
    QFile::remove(chapterFile());
    QDir().mkpath(chapterFile());
    e->PushButton1->click();
    QDir().rmdir(chapterFile());
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.at(0).contains("could not be written"));
    EXPECT_EQ(e->TextArea1()->toPlainText(), "first item");

    // Once its item has left the batch list, the window writes nothing.
    Properties::batchList.removeFirst();
    e->PushButton1->click();
    EXPECT_EQ(alerts.size(), 2);
    EXPECT_FALSE(QFile::exists(chapterFile()));
    Properties::batchList.prepend(item);
    delete e;
}
