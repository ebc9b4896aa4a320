// The longest time the calling thread's event loop went without turning: what a player feels as a freeze.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <functional>

// A timer due every millisecond notes each gap between its turns; whatever the thread does in
// between (a handler, a drawing, a wait) shows as one gap.
class StallWatch
{
public:
    StallWatch()
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(1);
        QObject::connect(&m_tick, &QTimer::timeout, [this] { turned(); });
    }

    // Runs `start` from the event loop, then turns the loop until `done` holds or `patience`
    // milliseconds have passed; returns whether it held, and the longest gap in `longest`.
    bool watch(const std::function<void()> &start, const std::function<bool()> &done, int patience, double *longest)
    {
        m_longest = 0;
        m_clock.start();
        m_tick.start();
        QTimer::singleShot(0, start);
        const QDeadlineTimer deadline(patience);
        bool held = false;
        while (!(held = done()) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        // The turns after the end, so the last handler's gap is counted too.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m_tick.stop();
        turned();
        *longest = m_longest;
        return held;
    }

private:
    void turned()
    {
        m_longest = std::max(m_longest, double(m_clock.nsecsElapsed()) / 1e6);
        m_clock.restart();
    }

    QTimer m_tick;
    QElapsedTimer m_clock;
    double m_longest = 0;
};
