#include "intake/ProbeLookAhead.h"

#include "intake/AddFiles.h"
#include "intake/FileFeed.h"
#include "intake/IntakeUi.h"
#include "intake/MediaProbe.h"
#include "intake/Thumbnail.h"
#include "platform/Shell.h"
#include "services/Conversions.h"

#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <unordered_map>
#include <vector>

struct ProbeLookAhead::State {
    QString ffmpeg;
    std::shared_ptr<const FileFeed> files;
    std::function<bool(const FileRef &)> probed;
    std::unordered_map<qsizetype, Result> results;  // made and not yet taken
    std::mutex mutex;
    std::condition_variable ready;
    std::atomic<qsizetype> next{0};
    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<QThread>> workers;

    // Runs to the end, the time-out or a stop, without touching the window.
    bool runToEnd(Shell &shell, int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!shell.WaitForFinished(20)) {
            if (stop || deadline.hasExpired()) {
                shell.Close();
                return false;
            }
        }
        return true;
    }

    // Waits while a walk may still bring entry i; false when the feed ended
    // before it or the pool stops.
    bool arrived(qsizetype i)
    {
        while (!stop) {
            switch (files->waitFor(i, 20)) {
            case FileFeed::Wait::Ready:
                return true;
            case FileFeed::Wait::Ended:
                return false;
            case FileFeed::Wait::TimedOut:
                break;
            }
        }
        return false;
    }

    Result make(const FileRef &file)
    {
        Result r;
        if (!file || !probed(file))
            return r;
        r.size = qMax<qint64>(0, file->length());
        r.subtitle = Intake::associatedSubtitle(file);
        Shell probe;
        if (probe.Start(ffmpeg, MediaProbe::probeArguments(file->nativePath()))) {
            runToEnd(probe, MediaProbe::kProbeTimeoutMs);  // a run cut short gives what it printed
            r.report = probe.Result();
        } else {
            r.report = probe.ErrorText();
        }
        const ProbeValues values = MediaProbe::readProbeReport(r.report, file->nativePath());
        // No run for a file without a picture stream; the placeholder is
        // drawn on the main thread (text drawing is not for workers).
        if (values.videoFound && !stop)
            r.thumbnail = Functions::makeThumbnail(ffmpeg, file, Functions::TimeToSeconds(values.duration),
                                                   [this](Shell &s) {
                                                       return runToEnd(s, MediaProbe::kThumbnailTimeoutMs);
                                                   });
        return r;
    }

    void work()
    {
        while (!stop) {
            const qsizetype i = next++;
            if (!arrived(i))
                return;
            Result r = make(files->at(i));
            {
                std::lock_guard lock(mutex);
                results[i] = std::move(r);
            }
            ready.notify_all();
        }
    }
};

int ProbeLookAhead::poolSize() { return qBound(1, QThread::idealThreadCount(), 8); }

ProbeLookAhead::ProbeLookAhead(const FileRef &ffmpeg, std::shared_ptr<const FileFeed> files,
                               std::function<bool(const FileRef &)> probed)
    : m(std::make_unique<State>())
{
    m->ffmpeg = ffmpeg ? ffmpeg->nativePath() : QString();
    m->files = std::move(files);
    m->probed = std::move(probed);
    if (m->ffmpeg.isEmpty() || !m->files)
        return;
    for (int w = 0; w < poolSize(); ++w)
        m->workers.emplace_back(QThread::create([state = m.get()] { state->work(); }));
    for (auto &t : m->workers)
        t->start();
}

ProbeLookAhead::~ProbeLookAhead()
{
    m->stop = true;
    for (auto &t : m->workers)
        t->wait();
}

ProbeLookAhead::Result ProbeLookAhead::take(qsizetype index)
{
    if (index < 0 || m->workers.empty())
        return {};
    for (;;) {
        {
            std::unique_lock lock(m->mutex);
            const auto found = [&] { return m->results.find(index); };
            if (m->ready.wait_for(lock, std::chrono::milliseconds(10), [&] { return found() != m->results.end(); })) {
                const auto at = found();
                Result r = std::move(at->second);
                m->results.erase(at);
                if (r.thumbnail.isNull())
                    r.thumbnail = Functions::noImagePicture();
                return r;
            }
        }
        intakeUi().processEvents(0);
    }
}
