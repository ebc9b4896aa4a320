// A turn counter drawn as a sunken bar whose fill shows a colour ramp across the whole bar.
#pragma once

#include <QColor>
#include <QWidget>

class RampProgressBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)

public:
    explicit RampProgressBar(QWidget *parent = nullptr);

    int position() const { return m_position; }
    void setPosition(int position);
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);

    // The fill's width in pixels for the current position.
    int fillWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect innerRect() const;

    int m_position = 0;
    int m_maximum = 13;
    QColor m_beginColor = Qt::blue;
    QColor m_endColor = Qt::red;
};
