// Where a window may go: a stored place is used only where the whole window fits.
#include "windowplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

bool FitsWithin(const QRect &area, QPoint topLeft, QSize size)
{
    const qint64 left = topLeft.x();
    const qint64 top = topLeft.y();
    return left >= area.left() && top >= area.top()
           && left + size.width() <= qint64(area.left()) + area.width()
           && top + size.height() <= qint64(area.top()) + area.height();
}

void MoveToStoredPlace(QWidget *window, const std::optional<QPoint> &stored)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (stored && screen
        && FitsWithin(QRect(QPoint(0, 0), screen->geometry().size()), *stored, window->frameGeometry().size()))
        window->move(*stored);
}
