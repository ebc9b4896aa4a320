// A die's picture: shows a face as drawn, enabled or not, and reports where a button was released.
#include "dieimage.h"

#include <QMouseEvent>
#include <QPainter>

DieImage::DieImage(QWidget *parent)
    : QWidget(parent)
{
}

void DieImage::setFace(const QPixmap &face)
{
    m_face = face;
    update();
}

void DieImage::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(rect(), m_face);
}

void DieImage::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void DieImage::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseUp(event->button(), event->position().toPoint());
}
