#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

// Lets events run until done() holds or ms milliseconds have passed.
inline bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}
