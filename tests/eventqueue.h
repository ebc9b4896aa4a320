// Waiting for the event queue to go idle, for a test that checks that nothing more follows an action.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>

// Returns once no posted event waits: a marker posted at low priority is delivered only after
// every event of normal priority, those posted while it waits included. False when that took
// longer than five seconds.
[[nodiscard]] inline bool eventQueueIdle()
{
    class Marker : public QObject
    {
    public:
        bool reached = false;
        bool event(QEvent *event) override
        {
            if (event->type() != QEvent::User)
                return QObject::event(event);
            reached = true;
            return true;
        }
    };
    Marker marker;
    QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), Qt::LowEventPriority);
    return QTest::qWaitFor([&marker] { return marker.reached; });
}
