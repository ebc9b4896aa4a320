// A small line chart of how the expected final total moved over the turns of a game.
#pragma once

#include <QWidget>

#include <vector>

class ExpectationChart : public QWidget
{
    Q_OBJECT

public:
    explicit ExpectationChart(QWidget *parent = nullptr);

    // The expected final total at the start of the game, then after each scoring.
    void setValues(std::vector<double> values);

    QSize sizeHint() const override { return {240, 110}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<double> m_values;
};
