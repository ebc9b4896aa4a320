// A group frame drawn as flat 1-pixel gray lines, with an optional gray bold caption.
#pragma once

#include <QGroupBox>

class FlatGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit FlatGroupBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
