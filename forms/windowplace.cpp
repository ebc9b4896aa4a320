// Where a window may go: a stored place is used only where the whole window fits, and a new
// window opens beside the one it belongs to, wholly on the screen.
#include "windowplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The room left between a window and the one it opens beside.
constexpr int GapBesideOwner = 8;

// The place nearest `topLeft` where a window of `size` lies wholly inside `area`, or at its top
// left edge where the window is the larger.
QPoint SlideWithin(const QRect &area, QPoint topLeft, QSize size)
{
    return {std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
            std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()))};
}

// Whether a window of `size` with its top left at `topLeft` lies wholly inside `area`. Worked
// out in 64 bits, so a stored place near the ends of the 32-bit range cannot overflow.
bool FitsWithin(const QRect &area, QPoint topLeft, QSize size)
{
    const qint64 left = topLeft.x();
    const qint64 top = topLeft.y();
    return left >= area.left() && top >= area.top()
           && left + size.width() <= qint64(area.left()) + area.width()
           && top + size.height() <= qint64(area.top()) + area.height();
}

// Keeps a new window's frame where it was placed. Before a window is first shown its frame is
// unknown, and a window manager may take the place asked for as the inside's rather than the
// frame's: the window would open a title bar lower, and climb by as much at every start from
// the place it saved. Once the frame is known the window is moved back, once. Where the window
// manager put the inside exactly where the frame was asked for, no move follows: the frame is
// first seen at the window's first paint.
class FramePlace : public QObject
{
public:
    FramePlace(QWidget *window, QPoint frameTopLeft)
        : QObject(window)
        , m_window(window)
        , m_place(frameTopLeft)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Show || event->type() == QEvent::Paint)
            && m_window->isVisible() && m_window->frameGeometry() != m_window->geometry()) {
            m_window->removeEventFilter(this);
            if (m_window->frameGeometry().topLeft() != m_place)
                m_window->move(m_place);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
    QPoint m_place;
};

} // namespace

void MoveToStoredPlace(QWidget *window, const std::optional<QPoint> &stored)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (stored && screen && !PlatformPlacesWindows()
        && FitsWithin(QRect(QPoint(0, 0), screen->geometry().size()), *stored, window->frameGeometry().size())) {
        window->move(*stored);
        if (!window->isVisible())
            new FramePlace(window, *stored);
    }
}

QSize SizeWithin(const QRect &area, QSize wanted)
{
    return wanted.boundedTo(area.size());
}

QPoint PlaceWindow(const QRect &area, const std::optional<QPoint> &stored, const QRect &owner, QSize size, int gap)
{
    if (stored && FitsWithin(area, *stored, size))
        return *stored;
    const QPoint right(owner.right() + 1 + gap, owner.top());
    if (FitsWithin(area, right, size))
        return right;
    const QPoint left(owner.left() - gap - size.width(), owner.top());
    if (FitsWithin(area, left, size))
        return left;
    // Neither side has room: slide it from the right side until it is wholly on the screen.
    return SlideWithin(area, right, size);
}

void PlaceBeside(QWidget *window, QWidget *owner, QSize wanted, const std::optional<QPoint> &stored,
                 int narrowest)
{
    QWidget *ownerWindow = owner ? owner->window() : nullptr;
    const QRect area = AvailableArea(ownerWindow);
    if (area.isEmpty())
        return;
    // The window manager's frame is not there yet; the owner's is the same kind.
    const QSize frame = ownerWindow ? ownerWindow->frameGeometry().size() - ownerWindow->size() : QSize();
    window->resize(SizeWithin(area, wanted + frame) - frame);
    if (PlatformPlacesWindows())
        return;
    const QRect ownerFrame = ownerWindow ? ownerWindow->frameGeometry() : QRect(area.topLeft(), QSize());
    if (ownerWindow && !stored) {
        const int room = std::max(area.right() - ownerFrame.right() - GapBesideOwner,
                                  ownerFrame.left() - GapBesideOwner - area.left());
        const int width = window->width() + frame.width();
        if (width > room && room >= narrowest + frame.width() && narrowest > 0)
            window->resize(room - frame.width(), window->height());
    }
    const QPoint place = PlaceWindow(area, stored, ownerFrame, window->size() + frame, GapBesideOwner);
    window->move(place);
    if (!window->isVisible())
        new FramePlace(window, place);
}

void KeepOnScreen(QWidget *window)
{
    const QRect area = AvailableArea(window);
    if (area.isEmpty() || !window->isVisible() || PlatformPlacesWindows())
        return;
    const QRect frame = window->frameGeometry();
    const QPoint inside = SlideWithin(area, frame.topLeft(), frame.size());
    if (inside != frame.topLeft())
        window->move(inside);
}

void BringForward(QWidget *window)
{
    window->show();
    window->raise();
    if (!PlatformPlacesWindows())
        window->activateWindow();
}

bool PlatformPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QRect AvailableArea(const QWidget *window)
{
    const QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
