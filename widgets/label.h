// A transparent text label that reports clicks and can size itself to its text.
#pragma once

#include <QLabel>

#include <optional>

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
    // Shows text in `color` as it reads on the window's palette (see ReadableColor). A colour
    // the form sets through the label's palette is taken the same way.
    void setTextColor(const QColor &color);
    QColor textColor() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QColor readableColor() const;
    void showTextColor();

    bool m_autoSize = false;
    bool m_pressed = false;
    std::optional<QColor> m_specified;
    QColor m_shown;
    bool m_showing = false;
};
