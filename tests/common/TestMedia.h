#pragma once
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Small real media for tests, made with ffmpeg's lavfi sources.
namespace TestMedia {

QString ffmpeg();   // Debian's ffmpeg on PATH
QString ffprobe();
// Both are there; a test that runs them asserts it, so a missing ffmpeg fails
// every such test alike (the test command installs it).
::testing::AssertionResult haveFFmpeg();

// Runs a program with arguments; returns its exit code (-1 when it did not start
// or timed out) and, when asked, its merged output.
int run(const QString &program, const QStringList &args, QString *output = nullptr,
        int timeoutMs = 60000);

// A short test clip: 320x240 testsrc video and/or a sine tone, any container
// ffmpeg can write by the file's extension. Returns false on failure.
bool makeClip(const QString &path, double seconds = 1.0, bool video = true, bool audio = true);

// "codec_type" of every stream ffprobe finds, in order ("video", "audio", ...).
QStringList streamTypes(const QString &path);

// Duration in seconds as ffprobe reports it, or -1.
double duration(const QString &path);

} // namespace TestMedia
