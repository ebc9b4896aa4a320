// A tool button that draws no arrow for its menu.
#pragma once

#include <QToolButton>

class MenuButton : public QToolButton
{
    Q_OBJECT

public:
    explicit MenuButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
