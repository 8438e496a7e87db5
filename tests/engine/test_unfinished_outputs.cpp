#include "engine/UnfinishedOutputs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A running job's output: written, and named in the record.
QString runningOutput(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    if (writeFile(path, "partial"))
        UnfinishedOutputs::add(path);
    return path;
}

} // namespace

// What the next start removes from a record a killed run left: its recorded
// outputs written since their job started, and nothing else.
TEST(UnfinishedOutputs, NextStartRemovesOnlyRecordedOutputsWrittenSinceTheirStart)
{
    QTemporaryDir dir;
    const QString record = dir.filePath("unfinished-outputs");
    UnfinishedOutputs::setRecordFile(record);
    const QString half = runningOutput(dir, "half written.mp4");
    const QString done = dir.filePath("done.mp4");
    UnfinishedOutputs::add(done);
    ASSERT_TRUE(writeFile(done, "whole"));
    UnfinishedOutputs::remove(done);  // its job ended
    EXPECT_EQ(UnfinishedOutputs::all(), QStringList{half});
    UnfinishedOutputs::setRecordFile(QString());  // the run is killed here

    // Lines a killed run could not have written, or that name a file the user
    // has since put back (older than the job's start), are left alone.
    const QString older = dir.filePath("older.mp4");
    ASSERT_TRUE(writeFile(older, "user's"));
    const qint64 future = QDateTime::currentMSecsSinceEpoch() + 3600 * 1000;
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray::number(future) + '\t' + older.toUtf8() + '\n');
    f.write("junk\t" + dir.filePath("done.mp4").toUtf8() + '\n');
    f.write("12\trelative.mp4\n");
    f.close();

    EXPECT_EQ(UnfinishedOutputs::removeLeftovers(record, true), QStringList{half});
    EXPECT_FALSE(QFile::exists(half));
    EXPECT_TRUE(QFile::exists(older));
    EXPECT_TRUE(QFile::exists(done));
    EXPECT_FALSE(QFile::exists(record));
    UnfinishedOutputs::endAll(false);
}

// A quit deletes the running jobs' outputs only when the preference says so,
// and either way leaves no record behind.
TEST(UnfinishedOutputs, QuitDeletesRunningOutputsAsThePreferenceSays)
{
    for (const bool deleteThem : {true, false}) {
        QTemporaryDir dir;
        const QString record = dir.filePath("unfinished-outputs");
        UnfinishedOutputs::setRecordFile(record);
        const QString out = runningOutput(dir, "running.mkv");
        EXPECT_TRUE(QFile::exists(record));
        EXPECT_EQ(UnfinishedOutputs::endAll(deleteThem).size(), deleteThem ? 1 : 0);
        EXPECT_EQ(QFile::exists(out), !deleteThem);
        EXPECT_FALSE(QFile::exists(record));
        EXPECT_TRUE(UnfinishedOutputs::all().isEmpty());
        UnfinishedOutputs::setRecordFile(QString());
    }
}
