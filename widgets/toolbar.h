// The strip of flat caption buttons that serves the main window as its menu bar.
#pragma once

#include <QWidget>

class ToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit ToolBar(QWidget *parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
