// A transparent text label that reports clicks and can size itself to its text.
#include "label.h"

#include <QMouseEvent>

#include <utility>

Label::Label(QWidget *parent)
    : QLabel(parent)
{
}

void Label::setCaption(const QString &text)
{
    setText(text);
    if (!m_autoSize)
        return;
    const int right = x() + width();
    const int newWidth = sizeHint().width();
    setGeometry(right - newWidth, y(), newWidth, height());
}

void Label::setTextColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

QColor Label::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = std::exchange(m_pressed, false);
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click counts as a click, as a label's click always has.
    mousePressEvent(event);
}
