#pragma once
#include "TestMedia.h"
#include "test_scratch_items.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace SectionItems {

// Real ffmpeg runs of the sections on a small lavfi clip. The command is the
// builder's own line, run through the platform's word splitter as the worker
// runs it.
class SectionRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestMedia::haveFFmpeg());
        ASSERT_TRUE(dir.isValid());
        source = dir.filePath("source clip.mkv");
        ASSERT_TRUE(TestMedia::makeClip(source, 2.0));
        reset();
        item = addItem();
        item->sourcePath = makeFileRef(source);
        item->VideoStreams = "Stream #0:0: Video: h264, yuv420p, 320x240, 25 fps\n";
        item->VideoResolution = "320x240";
        item->VideoFPS = "25";
        item->AudioStreams = "Stream #0:1: Audio: vorbis, 44100 Hz, mono, fltp\n";
        item->AudioCodec = "vorbis";
        item->AudioSampleRate = "44100 HZ";
        item->AudioChannels = "mono";
        item->PlayTime = "00:00:02.00";
    }

    // The item built by createCommandLine with out as its output: the final
    // line, with the program in front as the worker starts it. A refused
    // build fails the test and gives "".
    QString command(const QString &out)
    {
        item->sourcePath = makeFileRef(source);
        item->outputFile = makeFileRef(out); // the builder keeps the name when it is free
        item->EncodeFileExtension = u'.' + QFileInfo(out).suffix();
        QString refused;
        if (!EncodeFunctions::createCommandLine(indexOf(item), QString(), &refused)) {
            ADD_FAILURE() << refused.toStdString();
            return {};
        }
        EXPECT_EQ(item->outputFile->nativePath(), out);
        return withProgram(item->encode_FFmpegCommandLine);
    }

    // The first-pass line of the last build, with the program in front.
    QString firstPass() const { return withProgram(item->encode_FFmpegCommandLinePass1); }

    static QString withProgram(const QString &line) { return shellPath(TestMedia::ffmpeg()) + u' ' + line; }

    bool run(const QString &cmd)
    {
        Shell shell;
        const bool ok = shell.Execute(cmd, 120000);
        if (!ok)
            ADD_FAILURE() << cmd.toStdString() << "\n" << shell.Result().toStdString();
        return ok;
    }

    static QString probe(const QString &path, const QString &entries)
    {
        QString out;
        TestMedia::run(TestMedia::ffprobe(), {"-v", "error", "-show_entries", entries, "-of", "compact=p=0:nk=1", path},
                       &out);
        // Some streams add side-data fields; keep only the asked entries' values.
        QStringList lines = out.trimmed().split('\n');
        for (QString &line : lines)
            while (line.endsWith('|'))
                line.chop(1);
        return lines.join('\n');
    }

    QTemporaryDir dir;
    QString source;
    std::shared_ptr<batchObject> item;
};

} // namespace SectionItems
