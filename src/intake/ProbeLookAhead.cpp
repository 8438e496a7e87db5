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

    // The probe report of a file alone, as a run for it gives it.
    QString probeAlone(const FileRef &file)
    {
        Shell probe;
        if (!probe.Start(ffmpeg, MediaProbe::probeArguments(file->nativePath())))
            return probe.ErrorText();
        runToEnd(probe, MediaProbe::kProbeTimeoutMs);  // a run cut short gives what it printed
        return probe.Result();
    }

    // Reports for several files from one run: starting ffmpeg costs more than
    // describing a file. A file the run did not describe gets a run of its own.
    QStringList probeTogether(const QList<FileRef> &batch)
    {
        QStringList reports(batch.size());
        if (batch.size() > 1) {
            QStringList paths;
            for (const FileRef &f : batch)
                paths << f->nativePath();
            Shell probe;
            if (probe.Start(ffmpeg, MediaProbe::batchProbeArguments(paths))
                && runToEnd(probe, MediaProbe::kProbeTimeoutMs))
                reports = MediaProbe::splitBatchReport(probe.Result(), batch.size());
        }
        for (qsizetype i = 0; i < batch.size() && !stop; ++i)
            if (reports.at(i).isEmpty())
                reports[i] = probeAlone(batch.at(i));
        return reports;
    }

    Result make(const FileRef &file, const QString &report)
    {
        Result r;
        r.report = report;
        r.size = qMax<qint64>(0, file->length());
        r.subtitle = Intake::associatedSubtitle(file);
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

    void publish(qsizetype i, Result r)
    {
        {
            std::lock_guard lock(mutex);
            results[i] = std::move(r);
        }
        ready.notify_all();
    }

    // The next entries for one worker, in feed order: as many of those found
    // so far as share out evenly over the pool, at most kBatch. Empty once the
    // feed has ended or the pool stops.
    static constexpr qsizetype kBatch = 4;
    std::mutex claiming;
    QList<qsizetype> claim(int pool)
    {
        std::lock_guard lock(claiming);
        const qsizetype first = next;
        if (!arrived(first))
            return {};
        const qsizetype waiting = files->size() - first;
        const qsizetype count = qBound<qsizetype>(1, waiting / pool, kBatch);
        QList<qsizetype> indexes;
        for (qsizetype i = first; i < first + count; ++i)
            indexes << i;
        next = first + count;
        return indexes;
    }

    void work(int pool)
    {
        while (!stop) {
            const QList<qsizetype> claimed = claim(pool);
            if (claimed.isEmpty())
                return;
            QList<qsizetype> described;
            QList<FileRef> batch;
            for (const qsizetype i : claimed) {
                const FileRef file = files->at(i);
                if (file && probed(file)) {
                    described << i;
                    batch << file;
                } else {
                    publish(i, {});
                }
            }
            const QStringList reports = probeTogether(batch);
            for (qsizetype k = 0; k < batch.size(); ++k)
                publish(described.at(k), stop ? Result{} : make(batch.at(k), reports.at(k)));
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
    const int pool = poolSize();
    for (int w = 0; w < pool; ++w)
        m->workers.emplace_back(QThread::create([state = m.get(), pool] { state->work(pool); }));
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
