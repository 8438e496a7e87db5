#pragma once
#include "TestMedia.h"
#include "test_scratch_items.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace SectionItems {

// Real ffmpeg runs of the sections on a small lavfi clip. The command is the
// string form the builder joins, run through the platform's word splitter.
class SectionRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(TestMedia::ffmpeg().isEmpty());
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

    // " -i src" + extra inputs + extra + map + audio + video + metadata + " -y out" + extra outputs
    QString command(const QString &out, const QString &map, const QString &passOptions = {})
    {
        EncodeFunctions::clearScratchState();
        item->outputFile = makeFileRef(out);
        const qint64 i = indexOf(item);
        EncodeFunctions::videoSection = EncodeFunctions::compileVideoOptions(i);
        const QString audio = EncodeFunctions::compileAudioOptions(i);
        const QString metadata = EncodeFunctions::compileMetadataOptions(i);
        EncodeFunctions::ExtraInputFiles += EncodeFunctions::compileChapter(i);
        return shellPath(TestMedia::ffmpeg()) + " -v error -i " + shellPath(source) + EncodeFunctions::ExtraInputFiles + passOptions
            + map + audio + EncodeFunctions::videoSection + metadata + " -y " + shellPath(out) + EncodeFunctions::AudioSeperateFileText;
    }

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
