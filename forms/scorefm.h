// The summary shown at the end of a game that does not enter the high-score table.
#pragma once

#include <QDialog>

#include <memory>

class Sheet;

namespace Ui {
class TFormScore;
}

class TFormScore : public QDialog
{
    Q_OBJECT

public:
    TFormScore(const Sheet &game, QWidget *parent);
    ~TFormScore() override;

private:
    void FormCreate(const Sheet &game);

    std::unique_ptr<Ui::TFormScore> ui;
};
