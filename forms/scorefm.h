// The summary shown at the end of a game that does not enter the high-score table.
#pragma once

#include <QDialog>

#include <memory>

class Game;

namespace Ui {
class TFormScore;
}

class TFormScore : public QDialog
{
    Q_OBJECT

public:
    TFormScore(const Game &game, QWidget *parent);
    ~TFormScore() override;

private:
    void FormCreate(const Game &game);

    std::unique_ptr<Ui::TFormScore> ui;
};
