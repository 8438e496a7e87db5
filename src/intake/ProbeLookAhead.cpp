#include "intake/ProbeLookAhead.h"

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
#include <vector>

struct ProbeLookAhead::State {
    QString ffmpeg;
    QList<FileRef> files;  // read only, through at(), once the workers run
    std::vector<Result> results;
    std::vector<char> done;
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

    void work()
    {
        for (qsizetype i; !stop && (i = next++) < files.size();) {
            Result r;
            const FileRef &file = files.at(i);  // at(): a shared QList must not detach on several threads
            if (file) {
                Shell probe;
                if (!probe.Start(ffmpeg, MediaProbe::probeArguments(file->nativePath())))
                    r.report = probe.ErrorText();
                else if (runToEnd(probe, MediaProbe::kProbeTimeoutMs))
                    r.report = probe.Result();
                else
                    r.report = probe.Result();
                const ProbeValues values = MediaProbe::readProbeReport(r.report, file->nativePath());
                // No run for a file without a picture stream; the placeholder is
                // drawn on the main thread (text drawing is not for workers).
                if (values.videoFound && !stop)
                    r.thumbnail = Functions::makeThumbnail(ffmpeg, file, Functions::TimeToSeconds(values.duration),
                                                           [this](Shell &s) {
                                                               return runToEnd(s, MediaProbe::kThumbnailTimeoutMs);
                                                           });
            }
            {
                std::lock_guard lock(mutex);
                results[size_t(i)] = std::move(r);
                done[size_t(i)] = 1;
            }
            ready.notify_all();
        }
    }
};

int ProbeLookAhead::poolSize() { return qBound(1, QThread::idealThreadCount(), 8); }

ProbeLookAhead::ProbeLookAhead(const FileRef &ffmpeg, const QList<FileRef> &files) : m(std::make_unique<State>())
{
    m->ffmpeg = ffmpeg ? ffmpeg->nativePath() : QString();
    m->files = files;
    m->results.resize(size_t(files.size()));
    m->done.assign(size_t(files.size()), 0);
    if (m->ffmpeg.isEmpty())
        return;
    const int workers = int(qMin<qsizetype>(poolSize(), files.size()));
    for (int w = 0; w < workers; ++w)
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
    if (index < 0 || index >= m->files.size() || m->workers.empty())
        return {};
    for (;;) {
        {
            std::unique_lock lock(m->mutex);
            if (m->ready.wait_for(lock, std::chrono::milliseconds(10), [&] { return m->done[size_t(index)] != 0; })) {
                Result r = std::move(m->results[size_t(index)]);
                if (r.thumbnail.isNull())
                    r.thumbnail = Functions::noImagePicture();
                return r;
            }
        }
        intakeUi().processEvents(0);
    }
}
