// The dotted mark drawn just outside what the sheet's keyboard focus, or a hint, points at.
#include "focusmark.h"

#include <QPainter>
#include <QPalette>
#include <QPen>

QRect FocusMarkAround(const QRect &marked)
{
    return marked.adjusted(-2, -1, 2, 1);
}

void DrawFocusMark(QPainter &painter, const QPalette &palette, const QRect &mark)
{
    QPen dotted(palette.color(QPalette::WindowText));
    dotted.setDashPattern({1, 1});
    painter.setPen(dotted);
    painter.drawRect(mark.adjusted(0, 0, -1, -1));
}
