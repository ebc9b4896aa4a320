// A group frame drawn as flat 1-pixel gray lines, with an optional gray bold caption.
#include "flatgroupbox.h"

#include "readablecolor.h"

#include <QPainter>

namespace {
// Paints the group box itself instead of leaving it to the style: one closed rectangle without a
// title, or separate lines that leave a gap in the top edge for the caption. Frame and caption
// share one gray, adapted to the palette on each paint.
constexpr int CaptionIndent = 8;
constexpr int CaptionPadding = 2;
} // namespace

FlatGroupBox::FlatGroupBox(QWidget *parent)
    : QGroupBox(parent)
{
}

void FlatGroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor gray = ReadableColor(DimmedGray, palette());
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so without this
    // the right and bottom lines would be cut off.
    QRect frame = rect().adjusted(0, 0, -1, -1);
    if (title().isEmpty()) {
        painter.setPen(gray);
        painter.drawRect(frame);
        return;
    }

    QFont captionFont = font();
    captionFont.setBold(true);
    const QFontMetrics metrics(captionFont);
    const QString caption = metrics.elidedText(title(), Qt::ElideRight, width() - 2 * CaptionIndent);
    const int captionWidth = metrics.horizontalAdvance(caption) + 2 * CaptionPadding;
    // The top line runs through the caption's middle: a text height of 16 puts it at y 8.
    frame.setTop(metrics.height() / 2);

    painter.setPen(gray);
    painter.drawLine(frame.topLeft(), QPoint(CaptionIndent, frame.top()));
    painter.drawLine(QPoint(CaptionIndent + captionWidth, frame.top()), frame.topRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
    painter.drawLine(frame.bottomRight(), frame.bottomLeft());
    painter.drawLine(frame.bottomLeft(), frame.topLeft());

    painter.setFont(captionFont);
    painter.drawText(QRect(CaptionIndent + CaptionPadding, 0, captionWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, caption);
}
