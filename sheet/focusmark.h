// The dotted mark drawn just outside what the sheet's keyboard focus, or a hint, points at.
#pragma once

#include <QRect>

class QPainter;
class QPalette;

// The mark's rectangle around `marked`, in the same coordinates.
QRect FocusMarkAround(const QRect &marked);
void DrawFocusMark(QPainter &painter, const QPalette &palette, const QRect &mark);
