// A small line chart of how the expected final total moved over the turns of a game.
#include "expectationchart.h"

#include "readablecolor.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {
// Keeps a list of values and draws it as a line with dots over a fixed span of turns. setValues
// stores the list, mirrors it as accessible text and asks for a repaint; paintEvent then works out
// the scale and the points anew from that list and the current size, so no derived geometry can go
// stale.
constexpr int Turns = 13;
}

ExpectationChart::ExpectationChart(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(tr("Expected final total after each turn"));
}

void ExpectationChart::setValues(std::vector<double> values)
{
    m_values = std::move(values);
    // A screen reader hears the figures the line is drawn from.
    QStringList figures;
    for (double value : m_values)
        figures << QString::number(value, 'f', 2);
    setAccessibleDescription(figures.join(QStringLiteral(", ")));
    update();
}

void ExpectationChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("0000")) + 4;
    // The left margin holds the scale figures and the bottom one the turn captions; half a text
    // height above lets the top figure sit centred on the frame's edge.
    const QRectF plot = QRectF(rect()).adjusted(labelWidth, metrics.height() / 2.0, -6,
                                                -metrics.height() - 2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(plot);
    // The bare frame stands for no values; going on would dereference end iterators and call
    // front() on an empty vector.
    if (m_values.empty())
        return;

    const auto [low, high] = std::minmax_element(m_values.begin(), m_values.end());
    // Whole tens around the figures, so a flat game still shows a readable scale.
    const double bottom = std::floor(*low / 10.0) * 10.0;
    // Values from 203.4 to 218.9 give a scale of 200 to 220. A flat 200 gives 200 to 210, and that
    // minimum span of ten keeps pointAt from dividing by zero.
    const double top = std::max(bottom + 10.0, std::ceil(*high / 10.0) * 10.0);
    const auto pointAt = [&](std::size_t turn, double value) {
        // Index 0 is the start of the game, so the line reaches the right edge only with 14
        // values; a shorter list ends partway.
        return QPointF(plot.left() + plot.width() * double(turn) / Turns,
                       plot.bottom() - plot.height() * (value - bottom) / (top - bottom));
    };

    painter.setPen(palette().color(QPalette::WindowText));
    const QRectF labels(0, 0, labelWidth - 4, metrics.height());
    painter.drawText(labels.translated(0, plot.top() - metrics.height() / 2.0), Qt::AlignRight,
                     QString::number(top, 'f', 0));
    painter.drawText(labels.translated(0, plot.bottom() - metrics.height() / 2.0), Qt::AlignRight,
                     QString::number(bottom, 'f', 0));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), metrics.height()),
                     Qt::AlignLeft, tr("start"));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), metrics.height()),
                     Qt::AlignRight, tr("turn %1").arg(Turns));

    QPainterPath line(pointAt(0, m_values.front()));
    // A single value adds no segment here, and its dot below is all that shows.
    for (std::size_t turn = 1; turn < m_values.size(); ++turn)
        line.lineTo(pointAt(turn, m_values[turn]));
    const QColor blue = ReadableColor(QColor(0, 0, 255), palette());
    painter.setPen(QPen(blue, 1.5));
    painter.drawPath(line);
    painter.setBrush(blue);
    for (std::size_t turn = 0; turn < m_values.size(); ++turn)
        painter.drawEllipse(pointAt(turn, m_values[turn]), 2, 2);
}
