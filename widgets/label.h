// A transparent text label that reports clicks and can size itself to its text.
#pragma once

#include <QLabel>

class Label : public QLabel
{
    Q_OBJECT
    // A self-sizing label keeps its right edge where the form put it, so numbers of any
    // width stay right-aligned.
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

public:
    explicit Label(QWidget *parent = nullptr);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on) { m_autoSize = on; }

    // Sets the text and, for a self-sizing label, refits its width.
    void setCaption(const QString &text);
    void setTextColor(const QColor &color);
    QColor textColor() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_autoSize = false;
    bool m_pressed = false;
};
