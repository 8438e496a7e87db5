#include "intake/FileFeed.h"

#include "intake/DropRouting.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

struct FileFeed::State {
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    QList<FileRef> files;
    QList<FileRef> folders;  // given to walk() and not yet walked
    bool walkRunning = false;
    bool closed = false;
    std::atomic<bool> stop{false};
    std::thread thread;

    bool finishedLocked() const { return (closed || stop) && !walkRunning; }

    void walkAll()
    {
        for (;;) {
            FileRef folder;
            {
                std::lock_guard lock(mutex);
                if (folders.isEmpty() || stop) {
                    folders.clear();
                    walkRunning = false;
                    changed.notify_all();
                    return;
                }
                folder = folders.takeFirst();
            }
            Intake::walkFolder(
                folder,
                [this](const FileRef &file) {
                    {
                        std::lock_guard lock(mutex);
                        files.append(file);
                    }
                    changed.notify_all();
                },
                stop);
        }
    }
};

FileFeed::FileFeed() : m(std::make_unique<State>()) {}

FileFeed::FileFeed(const QList<FileRef> &files) : FileFeed()
{
    m->files = files;
    m->closed = true;
}

FileFeed::~FileFeed()
{
    stop();
    if (m->thread.joinable())
        m->thread.join();
}

void FileFeed::append(const FileRef &file)
{
    {
        std::lock_guard lock(m->mutex);
        m->files.append(file);
    }
    m->changed.notify_all();
}

void FileFeed::walk(const FileRef &folder)
{
    {
        std::lock_guard lock(m->mutex);
        if (m->stop)
            return;
        m->folders.append(folder);
        if (m->walkRunning)
            return;
        m->walkRunning = true;
    }
    // A walker that found its list empty has ended or is about to.
    if (m->thread.joinable())
        m->thread.join();
    m->thread = std::thread([state = m.get()] { state->walkAll(); });
}

void FileFeed::close()
{
    {
        std::lock_guard lock(m->mutex);
        m->closed = true;
    }
    m->changed.notify_all();
}

void FileFeed::stop()
{
    {
        std::lock_guard lock(m->mutex);
        m->stop = true;
    }
    m->changed.notify_all();
}

qsizetype FileFeed::size() const
{
    std::lock_guard lock(m->mutex);
    return m->files.size();
}

FileRef FileFeed::at(qsizetype index) const
{
    std::lock_guard lock(m->mutex);
    return index >= 0 && index < m->files.size() ? m->files.at(index) : FileRef();
}

QList<FileRef> FileFeed::files() const
{
    std::lock_guard lock(m->mutex);
    return m->files;
}

bool FileFeed::walking() const
{
    std::lock_guard lock(m->mutex);
    return m->walkRunning;
}

bool FileFeed::finished() const
{
    std::lock_guard lock(m->mutex);
    return m->finishedLocked();
}

FileFeed::Wait FileFeed::waitFor(qsizetype index, int ms) const
{
    std::unique_lock lock(m->mutex);
    m->changed.wait_for(lock, std::chrono::milliseconds(ms),
                        [&] { return index < m->files.size() || m->finishedLocked(); });
    if (index < m->files.size())
        return Wait::Ready;
    return m->finishedLocked() ? Wait::Ended : Wait::TimedOut;
}

bool FileFeed::waitForWalks(int ms) const
{
    std::unique_lock lock(m->mutex);
    return m->changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return !m->walkRunning; });
}
