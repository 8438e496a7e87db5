#pragma once
#include "TestItems.h"
#include "TestMedia.h"
#include "command/BuildInputs.h"
#include "command/EncodeFunctions.h"
#include "engine/JobStarters.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Shell.h"
#include "platform/ShellPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Real sources in a temporary folder, and hooks that record what the starters
// ask of the windows and of the job controller.
class StarterFixture : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    struct Started
    {
        std::shared_ptr<batchObject> item;
        JobStarters::JobRequest request;
    };
    QList<Started> started;
    QStringList messages;
    QList<qint64> invalidatedRows;
    int wakes = 0, closes = 0, toolbarEnables = 0, batchPages = 0, imagePaneStarts = 0;
    QList<bool> discResets;
    JobStarters::DiscPanelChoices pane;
    // What the command-line editor does: nothing (Run unchanged) by default.
    std::function<void(qint64)> editor;
    int editorShown = 0;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(TestMedia::haveFFmpeg());
        Properties::batchList.clear();
        Properties::BatchThreadCounter = 0;
        Properties::isMakeISOorMerging = true;
        Properties::abortFFmpegEdit = false;
        Properties::removeVOBFiles = false;
        EncodeFunctions::PrefOutputFolderSameAsSource = false;
        EncodeFunctions::previewParameters = {};
        EncodeFunctions::mergeParameters = {};
        EncodeFunctions::imagesToMovieParameters = {};
        EncodeFunctions::dvdisoFileName = nullptr;
        JobStarters::options() = {};
        JobStarters::StarterHooks &h = JobStarters::hooks();
        h = {};
        h.closeSettingsAndTrimming = [this] { ++closes; };
        h.showCommandLineEditor = [this](qint64 index) {
            ++editorShown;
            if (editor)
                editor(index);
        };
        h.startJob = [this](const std::shared_ptr<batchObject> &item, const JobStarters::JobRequest &request) {
            started << Started{item, request};
        };
        h.wakeBatchHandler = [this] { ++wakes; };
        h.invalidateRow = [this](qint64 row) { invalidatedRows << row; };
        h.enableToolbarItems = [this] { ++toolbarEnables; };
        h.showBatchPage = [this] { ++batchPages; };
        h.discPanelChoices = [this](bool) { return pane; };
        h.resetDiscProgress = [this](bool bluRay) { discResets << bluRay; };
        h.imagesPanelStarted = [this] { ++imagePaneStarts; };
        h.showMessage = [this](const QString &text) { messages << text; };
    }

    void TearDown() override
    {
        JobStarters::hooks() = {};
        Properties::batchList.clear();
        Properties::BatchThreadCounter = 0;
        Properties::isMakeISOorMerging = false;
    }

    QString path(const QString &relative) const { return dir.path() + u'/' + relative; }

    // A real clip in "in" with the probe's values, H.264/AAC settings, output to "out".
    std::shared_ptr<batchObject> addClip(const QString &name, double seconds = 1.0)
    {
        QDir().mkpath(path(QStringLiteral("in")));
        QDir().mkpath(path(QStringLiteral("out")));
        const QString source = path(QStringLiteral("in/") + name);
        EXPECT_TRUE(TestMedia::makeClip(source, seconds));
        auto item = TestItems::listItem(source);
        item->destinationPath = makeFileRef(path(QStringLiteral("out")));
        item->EncodeFileExtension = QStringLiteral(".mp4");
        item->EncodeContainer = QStringLiteral("MP4");
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264, yuv420p, 320x240, 25 fps");
        item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac, 44100 Hz, mono, fltp");
        TestItems::describeClip(*item, seconds);
        TestItems::addH264Aac(*item, 28, QStringLiteral("64kbit/s"));
        Properties::batchList << item;
        return item;
    }

    // Runs an argument string as the worker does: ffmpeg's path, a blank, the line.
    static bool runLine(const QString &line)
    {
        Shell shell;
        const bool ok = shell.Execute(shellPath(TestMedia::ffmpeg()) + u' ' + line, 120000);
        EXPECT_TRUE(ok) << line.toStdString() << "\n" << shell.Result().toStdString();
        return ok;
    }

    static QByteArray readAll(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
