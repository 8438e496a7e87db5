#pragma once
// Watches the main thread's event loop: the longest gap between two turns, and
// for every gap over the threshold the main thread's stack, printed to stderr
// while the gap lasts (function names need the executable linked with
// ENABLE_EXPORTS; pipe through c++filt to read them). Made and destroyed on
// the main thread, with an event loop running in between.
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <thread>

#include <csignal>
#include <cstdio>
#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

class StallWatch
{
public:
    explicit StallWatch(qint64 thresholdMs = 50) : m_thresholdMs(thresholdMs), m_main(pthread_self())
    {
        void *warm[1];
        backtrace(warm, 1);  // loads the unwinder before a signal needs it
        struct sigaction sa {};
        sa.sa_handler = &StallWatch::printStack;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(SIGUSR2, &sa, nullptr);
        m_clock.start();
        m_last = 0;
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            const qint64 gap = now - m_last.load();
            if (gap > m_longest)
                m_longest = gap;
            if (gap > m_thresholdMs) {
                ++m_stalls;
                std::fprintf(stderr, "stall watch: the event loop stood still for %lld ms\n", static_cast<long long>(gap));
            }
            m_last = now;
            m_reported = false;
        });
        m_tick.start(1);
        m_watcher = std::thread([this] {
            while (!m_stop) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                if (!m_reported && m_clock.elapsed() - m_last.load() > m_thresholdMs) {
                    m_reported = true;
                    std::fprintf(stderr, "stall watch: over %lld ms; the main thread is in:\n",
                                 static_cast<long long>(m_thresholdMs));
                    pthread_kill(m_main, SIGUSR2);
                }
            }
        });
    }
    ~StallWatch()
    {
        m_stop = true;
        m_watcher.join();
        m_tick.stop();
    }
    StallWatch(const StallWatch &) = delete;
    StallWatch &operator=(const StallWatch &) = delete;

    qint64 longestGapMs() const { return m_longest; }
    int stalls() const { return m_stalls; }
    // Starts a new measurement (a phase of its own).
    void reset()
    {
        m_longest = 0;
        m_stalls = 0;
        m_last = m_clock.elapsed();
    }

private:
    static void printStack(int)
    {
        void *frames[64];
        const int n = backtrace(frames, 64);
        backtrace_symbols_fd(frames, n, STDERR_FILENO);
    }

    const qint64 m_thresholdMs;
    const pthread_t m_main;
    QElapsedTimer m_clock;
    std::atomic<qint64> m_last{0};
    std::atomic<bool> m_reported{false};
    std::atomic<bool> m_stop{false};
    qint64 m_longest = 0;
    int m_stalls = 0;
    QTimer m_tick;
    std::thread m_watcher;
};
