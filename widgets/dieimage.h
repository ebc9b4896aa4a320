// A die's picture: shows a face as drawn, enabled or not, and reports where a button was released.
#pragma once

#include <QWidget>

class DieImage : public QWidget
{
    Q_OBJECT

public:
    explicit DieImage(QWidget *parent = nullptr);

    void setFace(const QPixmap &face);

signals:
    // The released button and the pointer's position relative to the picture.
    void mouseUp(Qt::MouseButton button, QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_face;
};
