// A flat command button that opens its menu on a click and draws no arrow for it.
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
