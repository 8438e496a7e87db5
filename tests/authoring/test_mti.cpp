#include "authoring/MTIJob.h"
#include "command/BuildInputs.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "TestItems.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace MTIEncodeFunctions;

TEST(MTIOptions, FromTheWindowsChoices)
{
    const struct
    {
        int res;
        const char *w, *h;
        int frames;
        const char *x;
        const char *format;
        const char *options;  // empty: refused
    } rows[] = {
        {0, "640", "480", 0, "", "PNG", " -vsync 1 -f image2 -y "},  // "Original" adds no size
        {4, "640", "480", 2, "2", "JPG", " -s 640x480 -vsync 1 -r 0.5  -f image2 -y "},
        {0, "", "", 1, "10", "PNG", " -vsync 1 -r 0.1 -vframes 10  -f image2 -y "},
        {0, "", "", 2, "4", "PNG", " -vsync 1 -r 0.25  -f image2 -y "},
        {0, "", "", 2, "2.5", "PNG", " -vsync 1 -r 0.4  -f image2 -y "},
        {0, "", "", 0, "", "TIFF", " -vsync 1 -pix_fmt rgb24  -f image2 -y "},
        {0, "", "", 0, "", "DPX", " -vsync 1 -f image2 -y "},
        {0, "", "", 1, "2.5", "PNG", ""},  // ffmpeg takes no half image
        {0, "", "", 2, "0", "PNG", ""},
        {0, "", "", 2, "", "PNG", ""},
        {0, "", "", 1, "-3", "PNG", ""},
        {1, "240", "abc", 0, "", "PNG", ""},
        {1, "240.5", "160", 0, "", "PNG", ""},
    };
    for (const auto &r : rows) {
        MTIChoices c{r.res, QLatin1String(r.w), QLatin1String(r.h), r.frames, QLatin1String(r.x), QLatin1String(r.format)};
        QString error;
        const QString got = imageOptions(c, &error);
        EXPECT_EQ(got, QLatin1String(r.options)) << r.frames << ' ' << r.x << ' ' << r.w << 'x' << r.h;
        EXPECT_EQ(error.isEmpty(), !got.isEmpty());
    }
}

TEST(MTIOptions, OutputNames)
{
    QTemporaryDir dir;
    const FileRef folder = makeFileRef(dir.path());
    const auto name = [&](const QString &source) {
        const FileRef f = imageOutputFile(folder, source, QStringLiteral(".mp4"), QStringLiteral(".png"));
        return f ? f->name() : QString();
    };
    const auto touch = [&](const QString &n) {
        QFile f(dir.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    EXPECT_EQ(name(QStringLiteral("Holiday.mov")), QStringLiteral("Holiday.mp4"));
    EXPECT_EQ(name(QStringLiteral("clip.final.mov")), QStringLiteral("clip.final.mp4"));
    EXPECT_EQ(name(QStringLiteral("capture")), QStringLiteral("capture.mp4"));
    touch(QStringLiteral("Holiday.mp4"));
    EXPECT_EQ(name(QStringLiteral("Holiday.mov")), QStringLiteral("Holiday_0.mp4"));
    // Images of an earlier extraction take the name too: -y would overwrite them.
    touch(QStringLiteral("Holiday_0-00001.png"));
    EXPECT_EQ(name(QStringLiteral("Holiday.mov")), QStringLiteral("Holiday_1.mp4"));
    for (int n = 1; n <= 100; ++n)
        touch(QStringLiteral("Holiday_%1.mp4").arg(n));
    EXPECT_EQ(name(QStringLiteral("Holiday.mov")), QString());  // all 101 taken
}

namespace {

class MTIRuns : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestMedia::haveFFmpeg());
        Properties::FFmpegPath.set(makeFileRef(TestMedia::ffmpeg()));
        hooks().showMessage = [this](const QString &t) { messages << t; };
        hooks().failed = [this](const QString &t) { failures << t; };
        hooks().ended = [this](bool c) { ends << c; };
        QDir().mkpath(dir.filePath(QStringLiteral("out")));
    }
    void TearDown() override
    {
        hooks() = {};
        choices = {};
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::FFmpegPath.set(FileRef());
    }

    std::shared_ptr<batchObject> clip(const QString &name, double seconds = 1.0)
    {
        const QString source = dir.filePath(name);
        EXPECT_TRUE(TestMedia::makeClip(source, seconds, true, false));
        auto item = TestItems::append(TestItems::listItem(source), true);
        item->destinationPath = makeFileRef(dir.filePath(QStringLiteral("out")));
        item->EncodeFileExtension = QStringLiteral(".mp4");
        item->PlayTime = QStringLiteral("00:00:0%1.00").arg(int(seconds));
        return item;
    }

    bool runToEnd(const std::shared_ptr<batchObject> &item)
    {
        if (!startOn(item))
            return false;
        return waitFor([&] { return !item->IsConverting.load(); }, 60000);
    }
    bool startOn(const std::shared_ptr<batchObject> &item)
    {
        return MTIstartEncoding(Properties::batchList.indexOf(item));
    }

    QStringList images(const QString &filter) const
    {
        return QDir(dir.filePath(QStringLiteral("out"))).entryList({filter}, QDir::Files, QDir::Name);
    }

    QTemporaryDir dir;
    QStringList messages, failures;
    QList<bool> ends;
};

} // namespace

TEST_F(MTIRuns, SixFormatsTwoFramesEachAtTheChosenSize)
{
    auto item = clip(QStringLiteral("Holiday CLIP.MOV"), 2.0);
    for (const char *format : {"PNG", "JPG", "BMP", "TIFF", "DPX", "SGI"}) {
        choices = {1, QStringLiteral("160"), QStringLiteral("120"), 1, QStringLiteral("2"), QLatin1String(format)};
        ASSERT_TRUE(runToEnd(item)) << format << messages.join(u'|').toStdString();
        const QString ext = QString::fromLatin1(format).toLower();
        const QStringList got = images(QStringLiteral("*.") + ext);
        ASSERT_EQ(got.size(), 2) << format << item->EncodeTerminalOutput.get().toStdString();
        EXPECT_TRUE(got.at(0).startsWith(QStringLiteral("Holiday CLIP-00001."))) << got.at(0).toStdString();
        if (ext == u"png" || ext == u"jpg" || ext == u"bmp") {
            const QImage picture(dir.filePath(QStringLiteral("out/") + got.at(0)));
            EXPECT_EQ(picture.size(), QSize(160, 120)) << format;
        }
    }
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_EQ(ends, QList<bool>(6, false));
    EXPECT_EQ(item->status.load(), 0);
}

TEST_F(MTIRuns, FrameRowsAndATsSource)
{
    auto item = clip(QStringLiteral("a%b.ts"), 2.0);
    choices = {};  // every frame at 25 fps
    ASSERT_TRUE(runToEnd(item));
    EXPECT_NEAR(images(QStringLiteral("a%b-*.png")).size(), 50, 2);
    EXPECT_EQ(item->outputFile->name(), QStringLiteral("a%b.mp4"));
    choices = {0, {}, {}, 2, QStringLiteral("0.5"), QStringLiteral("JPG")};  // every half second
    ASSERT_TRUE(runToEnd(item));
    const qsizetype halves = images(QStringLiteral("*.jpg")).size();
    EXPECT_GE(halves, 4);
    EXPECT_LE(halves, 6);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'|').toStdString();
}

TEST_F(MTIRuns, RefusalsAndAFailingRun)
{
    EXPECT_FALSE(MTIstartEncoding(-1));
    auto item = clip(QStringLiteral("c.mp4"));
    choices = {0, {}, {}, 1, QStringLiteral("2.5"), QStringLiteral("PNG")};
    EXPECT_FALSE(startOn(item));
    item->IsConverting = true;
    choices = {};
    EXPECT_FALSE(startOn(item));
    item->IsConverting = false;
    EXPECT_EQ(messages.size(), 3);
    EXPECT_FALSE(item->MTIEngine);

    // A source ffmpeg cannot read fails, and says so.
    item->sourcePath = makeFileRef(dir.filePath(QStringLiteral("missing.mp4")));
    ASSERT_TRUE(runToEnd(item));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.at(0).contains(QStringLiteral("missing.mp4")));
}

TEST(MTIProgress, Maximum)
{
    EXPECT_EQ(MTZORerarEngine::progressMaximum(QStringLiteral("00:10:00.00"), {}, {}), 600);
    EXPECT_EQ(MTZORerarEngine::progressMaximum(QStringLiteral("00:10:00.00"), QStringLiteral("00:01:00"), {}), 540);
    EXPECT_EQ(MTZORerarEngine::progressMaximum(QStringLiteral("00:10:00.00"), QStringLiteral("00:01:00"),
                                               QStringLiteral("00:00:30")), 30);
    EXPECT_EQ(MTZORerarEngine::progressMaximum({}, {}, {}), 0);
}
