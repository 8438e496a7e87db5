#pragma once
#include "TestItems.h"
#include "TestMedia.h"
#include "intake/AddFiles.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"
#include "test_builder_fixture.h"

#include <functional>

using namespace EncodeFunctions;

// Real ffmpeg runs of lines the builder makes for items whose advanced record
// starts where a new item's does; each run sets one row of every table of the
// section under test.
class BuiltRun : public BatchFixture
{
protected:
    QString clip;
    QString videoLine;
    QString audioLine;

    void SetUp() override
    {
        BatchFixture::SetUp();
        PrefCoreSelecting = 0;
        ASSERT_FALSE(TestMedia::ffmpeg().isEmpty());
        clip = path(QStringLiteral("clip.mkv"));
        ASSERT_TRUE(TestMedia::makeClip(clip, 1.0));
        QString probe;
        TestMedia::run(TestMedia::ffmpeg(), {"-hide_banner", "-i", clip}, &probe);
        for (const QString &line : probe.split(u'\n')) {
            if (line.contains(QLatin1String(": Video:")))
                videoLine = line.trimmed();
            else if (line.contains(QLatin1String(": Audio:")))
                audioLine = line.trimmed();
        }
    }
    void TearDown() override
    {
        PrefCoreSelecting = 0;
        BatchFixture::TearDown();
    }

    // A new item of this clip for container, extension and video codec (no
    // audio when audioCodec is empty).
    std::shared_ptr<batchObject> newItem(const QString &container, const QString &extension, const QString &codec,
                                         const QString &audioCodec = QStringLiteral("AAC"))
    {
        Properties::batchList.clear();
        static int n = 0;
        auto item = addItem(QStringLiteral("clip %1.mkv").arg(++n), extension);
        QFile::copy(clip, item->sourcePath->nativePath());
        item->EncodeContainer = container;
        item->VideoStreams = videoLine;
        item->AudioStreams = audioLine;
        TestItems::describeClip(*item, 1.0);
        // The advanced record a newly added file gets.
        batchObject added;
        Intake::startNewItemSettings(added);
        item->EncodeAdvancedObject = added.EncodeAdvancedObject;
        TestItems::addH264Aac(*item, -1);
        item->EncodeVideoStreamsObjects[0]->codec = codec;
        item->EncodeVideoStreamsObjects[0]->bitrateManual = QStringLiteral("300");
        if (audioCodec.isEmpty())
            item->EncodeAudioStreamsObjects.clear();
        else
            item->EncodeAudioStreamsObjects[0]->codec = audioCodec;
        return item;
    }

    // Builds and runs item 0; the ffmpeg log, empty with a test failure when
    // the build or the run failed.
    QString encode(const std::shared_ptr<batchObject> &item, const QString &what)
    {
        QString why;
        if (!createCommandLine(0, QString(), &why)) {
            ADD_FAILURE() << what.toStdString() << ": refused: " << why.toStdString();
            return {};
        }
        Shell shell;
        const QString line = shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine;
        const bool ok = shell.Execute(line, 120000);
        const QString log = shell.Result();
        EXPECT_TRUE(ok) << what.toStdString() << "\n" << line.toStdString() << "\n" << log.right(1500).toStdString();
        EXPECT_FALSE(log.contains(QLatin1String("Unrecognized option"))) << line.toStdString();
        return ok ? log : QString();
    }

    // The asked entries of the first video (or the given) stream, "," between them; the
    // decoder's complaints about odd streams left out.
    static QString probe(const QString &file, const QString &entries, const QString &stream = QStringLiteral("v:0"))
    {
        QString out;
        TestMedia::run(TestMedia::ffprobe(),
                       {"-v", "quiet", "-select_streams", stream, "-show_entries", entries, "-of", "csv=p=0", file}, &out);
        for (QString line : out.split(u'\n')) {
            line = line.trimmed();
            while (line.endsWith(u','))
                line.chop(1);
            if (!line.isEmpty() && !line.startsWith(u'['))
                return line;
        }
        return {};
    }
    static QString output(const std::shared_ptr<batchObject> &item) { return item->outputFile->nativePath(); }

    // Runs one record per row: row r of every table the set-up names.
    void eachRow(int rows, const std::function<void(AdvancedObject &, int row)> &set,
                 const std::function<std::shared_ptr<batchObject>()> &make,
                 const std::function<void(const std::shared_ptr<batchObject> &, int row)> &check = {})
    {
        for (int row = 1; row <= rows; ++row) {
            const auto item = make();
            set(*item->EncodeAdvancedObject[0], row);
            if (encode(item, QStringLiteral("row %1").arg(row)).isNull())
                continue;
            if (check)
                check(item, row);
        }
    }
};
