// Where a window may go: a stored place is used only where the whole window fits.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// Whether a window of `size` with its top left at `topLeft` lies wholly inside `area`. Worked
// out in 64 bits, so a stored place near the ends of the 32-bit range cannot overflow.
bool FitsWithin(const QRect &area, QPoint topLeft, QSize size);

// Moves the window to its stored place when the whole window fits the primary screen there;
// otherwise the system places it.
void MoveToStoredPlace(QWidget *window, const std::optional<QPoint> &stored);
