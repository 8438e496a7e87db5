#pragma once
#include "codecs/CodecSetter.h"
#include "../settings/PageFixture.h"
#include "RunCommands.h"

#include "TestItems.h"
#include "TestMedia.h"
#include "command/EncodeFunctions.h"
#include "model/AdvancedDefaults.h"
#include "platform/ShellPath.h"

#include <QDir>
#include <QTemporaryDir>

// The first line of ffmpeg's report that holds `marker` (": Video:"), trimmed.
inline QString streamLine(const QString &report, const char *marker)
{
    for (const QString &line : report.split(u'\n'))
        if (line.contains(QLatin1String(marker)))
            return line.trimmed();
    return {};
}

// Makes a 0.2 s clip at `path` and gives `item` that source, a default
// advanced record, the probed size and duration and the video stream line;
// returns ffmpeg's report on the clip (empty when the clip was not made).
inline QString prepareClipItem(batchObject &item, const QString &path, bool withAudio)
{
    if (!TestMedia::makeClip(path, 0.2, true, withAudio))
        return {};
    item.sourcePath = makeFileRef(path);
    auto advanced = std::make_shared<AdvancedObject>();
    AdvancedDefaults::apply(*advanced);
    item.EncodeAdvancedObject << advanced;
    TestItems::describeClip(item, 0.2);
    QString probe;
    TestMedia::run(TestMedia::ffmpeg(), {"-hide_banner", "-i", path}, &probe);
    item.VideoStreams = streamLine(probe, ": Video:");
    return probe;
}

// An item of a short video clip (no audio) whose codec a list setter chooses,
// built by the real builder; the runs' outputs are probed by ffprobe.
class ClipRun : public PageTest::Fixture
{
protected:
    QTemporaryDir dir;
    QString source;

    void SetUp() override
    {
        PageTest::Fixture::SetUp();
        if (TestMedia::ffmpeg().isEmpty())
            GTEST_SKIP() << "ffmpeg is not installed";
        source = dir.filePath("clip 'source' $x.mkv");
        ASSERT_FALSE(prepareClipItem(*item, source, false).isEmpty());
    }

    // The list's defaults for `codec` in a fresh video record; the extension
    // as the General page would store it.
    void choose(const setCodecWindows::ListSetter &list, const QString &codec, const QString &extension,
                const QString &folder)
    {
        // Fields left showing a size from the last codec would raise nothing for
        // the fresh record below.
        c<QLineEdit>("VideoResolutionX")->clear();
        c<QLineEdit>("VideoResolutionY")->clear();
        video() = VideoObject();
        video().codec = codec;
        EncodeFunctions::clearScratchState();
        ASSERT_TRUE(setCodecWindows::runListSetter(list, codec, true, *target()));
        item->EncodeFileExtension = extension;
        QDir().mkpath(folder);
        item->destinationPath = makeFileRef(folder);
        item->outputFile = nullptr;  // else the last build's folder is kept
    }

    setCodecWindows::WindowTarget *target()
    {
        if (!m_target)
            m_target = std::make_unique<setCodecWindows::WindowTarget>(*w);
        return m_target.get();
    }

    // The built item's command as the program's shell runs it, and its output file.
    RunJob built() const
    {
        return {shellPath(TestMedia::ffmpeg()) + u' ' + item->encode_FFmpegCommandLine, item->outputFile->nativePath()};
    }

    static QString probe(const QString &file, const QString &entries)
    {
        QString out;
        TestMedia::run(TestMedia::ffprobe(), {"-v", "error", "-select_streams", "v:0", "-show_entries", entries, "-of",
                                              "default=nw=1:nk=1", file},
                       &out);
        return out.trimmed().split(u'\n').join(u'x');
    }

private:
    std::unique_ptr<setCodecWindows::WindowTarget> m_target;
};
