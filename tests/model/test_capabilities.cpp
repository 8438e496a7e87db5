#include "model/Capabilities.h"
#include "model/Properties.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A stand-in ffmpeg whose build configuration is `configuration`; each run
// leaves a line in `runs`.
void writeFake(const QString &path, const QString &runs, const char *configuration, const QDateTime &stamp)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\necho run >> '%1'\necho 'ffmpeg version 5  configuration: %2'\n")
                .arg(runs, QLatin1String(configuration))
                .toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
}

int lines(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
}

// The flags follow the active executable: asked once per path and
// modification time, asked again when it is replaced, and the same for every
// reader whether or not a file was ever dropped.
TEST(Capabilities, FlagsFollowTheActiveExecutable)
{
    QTemporaryDir dir;
    const QString fake = dir.filePath(QStringLiteral("ffmpeg"));
    const QString runs = dir.filePath(QStringLiteral("runs"));
    const QDateTime first = QDateTime::currentDateTime().addSecs(-100);
    writeFake(fake, runs, "--enable-libvidstab --enable-libvorbis", first);
    Properties::LibVidStabAvailable = false;
    Properties::LibXvidAvailable = true;
    Properties::FFmpegPath = makeFileRef(fake);

    Capabilities::refresh();
    EXPECT_TRUE(Properties::LibVidStabAvailable);
    EXPECT_TRUE(Properties::LibVorbisAvailable);
    EXPECT_FALSE(Properties::LibXvidAvailable);
    Capabilities::refresh();
    EXPECT_EQ(lines(runs), 1);

    // Replaced in place: a new modification time is a new executable.
    writeFake(fake, runs, "--enable-libxvid", first.addSecs(10));
    Capabilities::refresh();
    EXPECT_EQ(lines(runs), 2);
    EXPECT_FALSE(Properties::LibVidStabAvailable);
    EXPECT_TRUE(Properties::LibXvidAvailable);

    // Without an executable the flags stay as the last one left them.
    Properties::FFmpegPath = FileRef();
    Capabilities::refresh();
    EXPECT_TRUE(Properties::LibXvidAvailable);
    Properties::LibXvidAvailable = Properties::LibVorbisAvailable = false;
}

} // namespace
