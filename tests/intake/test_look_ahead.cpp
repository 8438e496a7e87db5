#include "IntakeTestSupport.h"
#include "intake/AddFiles.h"
#include "platform/SpecialFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <unistd.h>

namespace {

// What a run made: the items in order and what the user was shown.
struct Outcome {
    QStringList sources, streams;
    QList<QImage> pictures;
    QStringList alerts;
    int questions = 0;
};

Outcome runOf(IntakeEnv &env, const QList<FileRef> &files)
{
    Properties::batchList.clear();
    env.ui->alerts.clear();
    env.ui->questions.clear();
    Properties::bestanden = files;
    Functions::ProcesDroppedFiles();
    Outcome o;
    for (const auto &item : Properties::batchList) {
        o.sources << item->sourcePath->nativePath();
        o.streams << item->VideoStreams + item->AudioStreams + item->SubtitlesStreams;
        o.pictures << item->screenshot.convertToFormat(QImage::Format_ARGB32);
    }
    o.alerts = env.ui->alerts;
    o.questions = int(env.ui->questions.size());
    return o;
}

// ffmpeg processes this test process started and that still run.
int childFFmpegs()
{
    int count = 0;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        const QList<QByteArray> rest = text.mid(close + 2).split(' ');
        if (text.contains("(ffmpeg)") && rest.size() > 1 && rest[1].toLongLong() == getpid())
            ++count;
    }
    return count;
}

int thumbnailFiles()
{
    return int(QDir(SpecialFolders::privateTemporary()).entryList({QStringLiteral("thumbnail-*")}).size());
}

} // namespace

TEST(LookAhead, AMixedDropGivesTheItemsOfOneAtATimeRuns)
{
    IntakeEnv env;
    QTemporaryDir dir;
    auto path = [&](const char *name) { return dir.filePath(QLatin1String(name)); };
    ASSERT_TRUE(TestMedia::makeClip(path("a first.mp4")));
    {
        QFile broken(path("b broken.mp4"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(4000, 'x'));
    }
    ASSERT_TRUE(TestMedia::makeClip(path("c voice.wav"), 1.0, false, true));
    ASSERT_TRUE(TestMedia::makeClip(path("d film.mkv"), 2.0));
    {
        QFile srt(path("d film.srt"));
        ASSERT_TRUE(srt.open(QIODevice::WriteOnly));
        srt.write("1\n00:00:00,000 --> 00:00:01,000\nHi\n\n");
    }
    ASSERT_TRUE(TestMedia::makeClip(path("e last.mp4"), 3.0));
    const QList<FileRef> files{makeFileRef(path("a first.mp4")), makeFileRef(path("b broken.mp4")),
                               makeFileRef(path("c voice.wav")), makeFileRef(path("d film.mkv")),
                               makeFileRef(path("e last.mp4"))};
    env.ui->subsRow = 1;  // ask about the associated subtitle file

    env.ui->answers = {IntakeUi::Button::Cancel};
    const Outcome together = runOf(env, files);
    Outcome alone;
    for (const FileRef &f : files) {
        env.ui->answers = {IntakeUi::Button::Cancel};
        const Outcome one = runOf(env, {f});
        alone.sources += one.sources;
        alone.streams += one.streams;
        alone.pictures += one.pictures;
        alone.alerts += one.alerts;
        alone.questions += one.questions;
    }
    EXPECT_EQ(together.sources.size(), 4);
    EXPECT_EQ(together.sources, alone.sources);
    EXPECT_EQ(together.streams, alone.streams);
    EXPECT_EQ(together.pictures, alone.pictures);
    EXPECT_EQ(together.alerts, alone.alerts);
    EXPECT_EQ(together.questions, 1);
    EXPECT_EQ(alone.questions, 1);
    EXPECT_EQ(thumbnailFiles(), 0);
}

TEST(LookAhead, CancellingMidRunLeavesNoProcessAndNoPicture)
{
    IntakeEnv env;
    QTemporaryDir dir;
    const QString seed = dir.filePath(QStringLiteral("seed.mp4"));
    ASSERT_TRUE(TestMedia::makeClip(seed, 2.0));
    QList<FileRef> files;
    for (int i = 0; i < 24; ++i) {
        const QString p = dir.filePath(QStringLiteral("clip %1.mp4").arg(i, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(QFile::copy(seed, p));
        files << makeFileRef(p);
    }
    // The second file has a subtitle beside it; Cancel there ends the run.
    QFile srt(dir.filePath(QStringLiteral("clip 01.srt")));
    ASSERT_TRUE(srt.open(QIODevice::WriteOnly));
    srt.write("1\n00:00:00,000 --> 00:00:01,000\nHi\n\n");
    srt.close();
    env.ui->subsRow = 1;
    env.ui->answers = {IntakeUi::Button::Alternate};
    Properties::bestanden = files;
    Functions::ProcesDroppedFiles();
    EXPECT_EQ(Properties::batchList.size(), 2);
    EXPECT_EQ(childFFmpegs(), 0);
    EXPECT_EQ(thumbnailFiles(), 0);
}
