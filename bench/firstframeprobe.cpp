// Loaded into each program a benchmark starts: reports the first painted frame, the peak
// memory then and later, and can press a button (Roll, say, or F1's action) as soon as the
// window shows and report when the window that press opens has painted its first frame.
//
// It is told what to do through the environment:
//   QUORBEL_BENCH_STARTED_NS   the driver's clock, in ns, just before it started us: its steady
//                              clock on Linux; on Windows the time of day in ns since 1970, the
//                              one clock a shell outside Wine shares with a program inside it
//   QUORBEL_BENCH_SETTLE_MS    how long after the first frame to read the peak memory again
//   QUORBEL_BENCH_CLICK        the object name of a button to click, or an action to trigger,
//                              after the first frame; the time is reported as "click <ns>"
//   QUORBEL_BENCH_CLICK_AFTER_MS  how long after the first frame to click it (0); the time
//                              reported is when the click was due, not when it was handled
//   QUORBEL_BENCH_AWAIT        the object name of a window the click opens; the moment its
//                              first frame has been painted is reported as "opened <ns>"
//   QUORBEL_BENCH_EXIT_AT_FRAME  when set, ends the process right after "frame", so that a
//                              profile of the start holds nothing that comes after it
// and prints "frame <ms> <VmHWM KiB>", then "settled <VmHWM KiB>", then quits the program.
#include "firstframeprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#include <psapi.h>
#endif

namespace {

qint64 driverClockNanoseconds()
{
#ifdef Q_OS_WIN
    using Clock = std::chrono::system_clock;
#else
    using Clock = std::chrono::steady_clock;
#endif
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

#ifdef Q_OS_WIN
// The peak working set; Wine reads it from the process's VmHWM.
long peakResidentKib()
{
    PROCESS_MEMORY_COUNTERS counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return long(counters.PeakWorkingSetSize / 1024);
}
#else
// VmHWM starts afresh with each process image; getrusage's ru_maxrss is carried over from
// the parent through fork and exec on Linux, so it would show the driver's size.
long peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    }
    return -1;
}
#endif

bool isTopLevel(QObject *object)
{
    return object->isWindowType() || (object->isWidgetType() && object->parent() == nullptr);
}

// A widget window paints all its widgets and flushes them to the screen while it handles
// one event (an expose or an update request). The probe hands every event for a top-level
// on itself, so it can tell when the one that painted first has been handled completely,
// before anything queued behind it (a start-up's deferred work, say) can run.
class FirstFrameProbe : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_done)
            return watchFirstFrame(watched, event);
        if (m_clicked && !m_opened && !m_awaited.isEmpty())
            return watchAwaitedWindow(watched, event);
        return false;
    }

private:
    bool watchFirstFrame(QObject *watched, QEvent *event)
    {
        if (!isTopLevel(watched))
            return false;
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_window = watched;
            return false;
        }
        if (m_inside)
            return false;
        deliver(watched, event);
        if (m_window) {
            m_done = true;
            report();
        }
        return true;
    }

    // The same for the window the click opens, which has an owner and so is found by name.
    bool watchAwaitedWindow(QObject *watched, QEvent *event)
    {
        const bool awaited = watched->objectName() == m_awaited;
        if (event->type() == QEvent::Paint && awaited) {
            m_awaitedPainted = true;
            return false;
        }
        if (m_inside || !(awaited || watched->isWindowType()))
            return false;
        deliver(watched, event);
        if (m_awaitedPainted) {
            m_opened = true;
            std::printf("opened %lld\n", static_cast<long long>(driverClockNanoseconds()));
            std::fflush(stdout);
        }
        return true;
    }

    // Hands the event on at once; the filter lets the events sent while it is handled pass.
    void deliver(QObject *watched, QEvent *event)
    {
        m_inside = true;
        QCoreApplication::sendEvent(watched, event);
        m_inside = false;
    }

    void report()
    {
        const qint64 startedAt = qgetenv("QUORBEL_BENCH_STARTED_NS").toLongLong();
        const double ms = static_cast<double>(driverClockNanoseconds() - startedAt) / 1e6;
        std::printf("frame %.3f %ld\n", ms, peakResidentKib());
        std::fflush(stdout);
        if (qEnvironmentVariableIsSet("QUORBEL_BENCH_EXIT_AT_FRAME"))
            std::_Exit(0);

        const QString click = qEnvironmentVariable("QUORBEL_BENCH_CLICK");
        if (!click.isEmpty()) {
            const int afterMs = qEnvironmentVariableIntValue("QUORBEL_BENCH_CLICK_AFTER_MS");
            // A player's press counts from when it is made, even if the program is busy then
            // and handles it later.
            const qint64 pressedAt = driverClockNanoseconds() + qint64(afterMs) * 1000000;
            QTimer::singleShot(afterMs, this, [this, click, pressedAt] {
                QObject *button = m_window->findChild<QObject *>(click);
                std::printf("click %lld\n", static_cast<long long>(pressedAt));
                std::fflush(stdout);
                m_clicked = true;
                if (button && !QMetaObject::invokeMethod(button, "click"))
                    QMetaObject::invokeMethod(button, "trigger");
            });
        }
        QTimer::singleShot(qEnvironmentVariableIntValue("QUORBEL_BENCH_SETTLE_MS"), this, [] {
            std::printf("settled %ld\n", peakResidentKib());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }

    const QString m_awaited = qEnvironmentVariable("QUORBEL_BENCH_AWAIT");
    QObject *m_window = nullptr;
    bool m_inside = false;
    bool m_done = false;
    bool m_clicked = false;
    bool m_awaitedPainted = false;
    bool m_opened = false;
};

} // namespace

QObject *InstallFirstFrameProbe()
{
    if (qEnvironmentVariableIsEmpty("QUORBEL_BENCH_STARTED_NS"))
        return nullptr;
    auto *probe = new FirstFrameProbe;
    QCoreApplication::instance()->installEventFilter(probe);
    return probe;
}
