// Where a window may go: a stored place is used only where the whole window fits, and a new
// window opens beside the one it belongs to, wholly on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// Moves the window's frame to its stored place when the whole window fits the primary screen
// there (see PlaceBeside for a window not yet shown); otherwise, and wherever the platform
// places windows itself, the system places it.
void MoveToStoredPlace(QWidget *window, const std::optional<QPoint> &stored);

// The largest size up to `wanted` that fits `area`.
QSize SizeWithin(const QRect &area, QSize wanted);

// Where a window of `size` (its frame, no larger than `area`) opens: at `stored` when the
// whole of it fits there; else beside `owner` (a frame), `gap` to its right when it fits
// there, else as far to its left; else moved the least way into `area` from the right side.
QPoint PlaceWindow(const QRect &area, const std::optional<QPoint> &stored, const QRect &owner, QSize size, int gap);

// Sizes `window` to `wanted` or less, so that with a frame like its owner's it fits the screen
// the owner is on, and moves it by PlaceWindow to `stored` or beside the owner's window (or the
// screen's top left without an owner); the place is the frame's, and a window not yet shown is
// moved back there once its frame is known. Where the platform places windows itself, only
// sizes it. With `narrowest` wide, a window that fits beside the owner on neither side narrows
// to the wider side's room, down to that width, rather than opening over the owner.
void PlaceBeside(QWidget *window, QWidget *owner, QSize wanted, const std::optional<QPoint> &stored,
                 int narrowest = 0);

// Moves a shown window that grew past the edge of its screen's available area back inside it,
// the least way, except where the platform places windows itself.
void KeepOnScreen(QWidget *window);

// Shows the window in front of the others and gives it the focus, except where the platform
// places windows itself.
void BringForward(QWidget *window);

// Whether the platform puts windows where it likes, as a Wayland compositor does: a place
// asked for is ignored there, and asking to be brought to the front only draws a warning.
bool PlatformPlacesWindows();

// The available area of the screen `window` is on, or of the primary screen.
QRect AvailableArea(const QWidget *window);
