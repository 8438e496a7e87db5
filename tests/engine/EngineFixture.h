#pragma once
#include "TestItems.h"
#include "TestMedia.h"
#include "engine/EngineHooks.h"
#include "engine/FFmpegEngine.h"
#include "engine/JobOptions.h"
#include "engine/MainEngine.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/ChildProcesses.h"
#include "platform/ShellPath.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Runs real jobs on real files in a private temporary folder.
class EngineJobs : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(TestMedia::haveFFmpeg());
        Properties::batchList.clear();
        Properties::FFmpegPath = makeFileRef(TestMedia::ffmpeg());
        Properties::BatchThreadCounter = 0;
        Properties::isAnimating = false;
        Properties::removeVOBFiles = true;
        jobOptions() = JobOptions{};
        engineHooks() = EngineHooks{};
    }

    void TearDown() override
    {
        Properties::batchList.clear();
        engineHooks() = EngineHooks{};
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // A batch item whose job writes `output` with the given final line.
    std::shared_ptr<batchObject> addItem(const QString &source, const QString &playTime, const QString &output,
                                         const QString &line)
    {
        auto item = TestItems::item(source);
        item->destinationPath = makeFileRef(dir.path());
        item->PlayTime = playTime;
        item->EncodeGeneralObject.append(std::make_shared<GeneralObject>());
        item->EncodeVideoStreamsObjects.append(std::make_shared<VideoObject>());
        item->outputFile = makeFileRef(output);
        item->encode_FFmpegCommandLine = line;
        item->status = 1;
        return TestItems::append(item);
    }

    struct Run
    {
        MainEngine::Outcome outcome = MainEngine::Outcome::Running;
        std::vector<double> progress; // samples taken while the job ran
        std::shared_ptr<MainEngine> engine;
    };

    // Starts the item's job and runs the event loop until it is completed.
    Run runJob(const std::shared_ptr<batchObject> &item, const std::function<void(MainEngine &)> &setup = {},
               const std::function<void(Run &)> &onSample = {}, int timeoutMs = 90000)
    {
        Run run;
        run.engine = std::make_shared<MainEngine>();
        item->Engine = run.engine;
        run.engine->batchNumber = Properties::batchList.indexOf(item);
        if (setup)
            setup(*run.engine);
        Properties::BatchThreadCounter += 1;
        QEventLoop loop;
        QObject::connect(run.engine.get(), &MainEngine::jobCompleted, &loop, &QEventLoop::quit);
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            run.progress.push_back(item->Encoding_Progress.load());
            if (onSample)
                onSample(run);
        });
        sampler.start(40);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        run.engine->Initialize();
        loop.exec();
        run.outcome = run.engine->outcome();
        return run;
    }

    // Processes whose command line names `needle` (our own children only ever do).
    static int processesNaming(const QString &needle)
    {
        int count = 0;
        const QByteArray want = needle.toUtf8();
        for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(want))
                ++count;
        }
        return count;
    }
};
