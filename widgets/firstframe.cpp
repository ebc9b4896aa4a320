// Work that may wait until a window has shown its first frame.
#include "firstframe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// The frame is on the screen once the event that painted it has been handled, so the work
// is queued behind that event.
class FirstFrameWatcher : public QObject
{
public:
    FirstFrameWatcher(QWidget *window, std::function<void()> work)
        : QObject(window)
        , m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_work();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

void AfterFirstFrame(QWidget *window, std::function<void()> work)
{
    new FirstFrameWatcher(window, std::move(work));
}
