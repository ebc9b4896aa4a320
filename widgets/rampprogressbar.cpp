// A turn counter drawn as a sunken bar whose fill shows a colour ramp across the whole bar.
#include "rampprogressbar.h"

#include "readablecolor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Holds a position between 0 and a maximum of at least 1 and paints it as a filled width. Both
// setters keep that range, which fillWidth relies on when it divides. Painting goes from
// background to border to fill, the fill one pixel column at a time.
constexpr int Inset = 2;

int ramp(int begin, int end, int x, int width)
{
    // From 0 to 255, x 50 of 100 gives 127.5, rounded to 128. A falling channel works too, as the
    // difference is then negative.
    return static_cast<int>(std::lround(begin + double(end - begin) * x / width));
}
} // namespace

RampProgressBar::RampProgressBar(QWidget *parent)
    : QWidget(parent)
{
}

void RampProgressBar::setPosition(int position)
{
    // Clamping comes before the comparison, so an out-of-range value that lands on the current
    // position causes no repaint.
    position = std::clamp(position, 0, m_maximum);
    if (position == m_position)
        return;
    m_position = position;
    // Paints at once rather than from the event loop, so the step shows even while the caller
    // stays busy.
    repaint();
}

void RampProgressBar::setMaximum(int maximum)
{
    m_maximum = std::max(1, maximum);
    m_position = std::min(m_position, m_maximum);
    update();
}

QRect RampProgressBar::innerRect() const
{
    return rect().adjusted(Inset, Inset, -Inset, -Inset);
}

int RampProgressBar::fillWidth() const
{
    // Position 5 of 13 on an inner width of 100 gives 38.46, so 38 pixels.
    return static_cast<int>(std::lround(double(m_position) * innerRect().width() / m_maximum));
}

void RampProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(outer, palette().color(QPalette::Button));

    // Sunken border: shadow along the top and left, highlight along the bottom and right.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());

    // On a dark groove the ramp runs between lighter counterparts of its colours, so the fill
    // stands out from the groove everywhere along it.
    QPalette groove = palette();
    groove.setColor(QPalette::Window, palette().color(QPalette::Button));
    const QColor begin = ReadableColor(m_beginColor, groove);
    const QColor end = ReadableColor(m_endColor, groove);
    const QRect inner = innerRect();
    const int fill = fillWidth();
    for (int x = 0; x < fill; ++x) {
        const QColor column(ramp(begin.red(), end.red(), x, inner.width()),
                            ramp(begin.green(), end.green(), x, inner.width()),
                            ramp(begin.blue(), end.blue(), x, inner.width()));
        painter.fillRect(inner.left() + x, inner.top(), 1, inner.height(), column);
    }
}
