// A transparent text label that reports clicks and can size itself to its text.
#include "label.h"

#include "readablecolor.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

#include <utility>

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    // A label may show a player's name: read as rich text, a name could load a picture from
    // any path or change the look with its tags. No label of the game shows rich text.
    setTextFormat(Qt::PlainText);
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
    m_specified = color;
    showTextColor();
}

QColor Label::readableColor() const
{
    // The label is transparent: its text stands on the window around it.
    return ReadableColor(*m_specified, parentWidget() ? parentWidget()->palette() : palette());
}

void Label::showTextColor()
{
    m_shown = readableColor();
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, m_shown);
    const QScopedValueRollback showing(m_showing, true);
    setPalette(pal);
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() != QEvent::PaletteChange || m_showing)
        return;
    // A colour set from outside, as a form sets its design-time colours, is the one to show;
    // a palette that changed around it (a dark desktop style) gets it shown anew.
    const QPalette &pal = palette();
    const QColor text = pal.color(QPalette::WindowText);
    if (text != m_shown && pal.isBrushSet(QPalette::Active, QPalette::WindowText))
        m_specified = text;
    if (m_specified && readableColor() != text)
        showTextColor();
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
