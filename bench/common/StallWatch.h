#pragma once
// The stall watch. The main thread beats from a timer; a watchdog thread that
// finds the beat more than the threshold late interrupts the main thread with
// a signal, whose handler records the stack (only async-signal-safe work
// there); the watchdog then prints it, demangled, once per stall. It also
// keeps the longest gap between two beats. Made and destroyed on the main
// thread, with its event loop running in between; link the bench with
// -rdynamic so the stack names its functions.
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <csignal>
#include <cxxabi.h>
#include <execinfo.h>
#include <pthread.h>

namespace StallWatchDetail {

inline void *frames[64];
inline std::atomic<int> frameCount{-1};

inline qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

extern "C" inline void recordStack(int)
{
    frameCount.store(backtrace(frames, 64));
}

inline QString frameName(void *address)
{
    char **symbols = backtrace_symbols(&address, 1);
    QString line = symbols ? QString::fromLocal8Bit(symbols[0]) : QStringLiteral("?");
    std::free(symbols);
    // "binary(mangled+0x12) [0x...]": demangle the part in brackets.
    const qsizetype open = line.indexOf(u'('), plus = line.indexOf(u'+', open);
    if (open >= 0 && plus > open + 1) {
        const QByteArray mangled = line.mid(open + 1, plus - open - 1).toLatin1();
        int status = 0;
        char *plain = abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status);
        if (status == 0 && plain) {
            line = QString::fromLocal8Bit(plain);
            std::free(plain);
        }
    }
    return line;
}

} // namespace StallWatchDetail

class StallWatch
{
public:
    explicit StallWatch(qint64 thresholdMs = 50) : m_thresholdMs(thresholdMs), m_main(pthread_self())
    {
        struct sigaction action {};
        action.sa_handler = StallWatchDetail::recordStack;
        sigemptyset(&action.sa_mask);
        sigaction(SIGUSR2, &action, nullptr);
        m_beatMs = StallWatchDetail::nowMs();
        m_beat.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_beat, &QTimer::timeout, [this] {
            const qint64 now = StallWatchDetail::nowMs();
            m_longestGapMs = std::max(m_longestGapMs.load(), now - m_beatMs.load());
            m_beatMs = now;
        });
        m_beat.start(5);
        m_thread = std::thread([this] { watch(); });
    }
    ~StallWatch()
    {
        m_stop = true;
        m_thread.join();
    }
    StallWatch(const StallWatch &) = delete;
    StallWatch &operator=(const StallWatch &) = delete;

    int stalls() const { return m_stalls; }
    qint64 longestGapMs() const { return m_longestGapMs; }
    // Starts a new measurement (a phase of its own).
    void reset()
    {
        m_beatMs = StallWatchDetail::nowMs();
        m_longestGapMs = 0;
        m_stalls = 0;
    }

private:
    void watch()
    {
        using namespace StallWatchDetail;
        qint64 reportedBeat = -1;
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const qint64 beat = m_beatMs;
            if (nowMs() - beat <= m_thresholdMs || beat == reportedBeat)
                continue;
            reportedBeat = beat;
            ++m_stalls;
            frameCount = -1;
            pthread_kill(m_main, SIGUSR2);
            for (int i = 0; i < 200 && frameCount.load() < 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const int n = frameCount.load();
            std::fprintf(stderr, "stall: main thread over %lld ms late; its stack:\n",
                         static_cast<long long>(m_thresholdMs));
            // Frame 0-1 are the handler and the signal trampoline.
            for (int i = 2; i < n && i < 40; ++i)
                std::fprintf(stderr, "  %s\n", qPrintable(frameName(frames[i])));
        }
    }

    const qint64 m_thresholdMs;
    pthread_t m_main;
    QTimer m_beat;
    std::thread m_thread;
    std::atomic<qint64> m_beatMs{0};
    std::atomic<qint64> m_longestGapMs{0};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_stalls{0};
};
