// The scores dialog: the five best games, the running statistics, and a reset of both.
#pragma once

#include "config.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class THighScoresForm;
}

class THighScoresForm : public QDialog
{
    Q_OBJECT

public:
    // Resets the table and the statistics in the store and in the configuration; throws when
    // the store refuses.
    using ResetScores = std::function<void()>;

    // Shows the table and statistics of the configuration each time it opens, row
    // `markedRow` (1 to 5, or 0 for none) in red; Reset asks, then calls `reset`.
    THighScoresForm(const TConfigRec &config, int markedRow, ResetScores reset, QWidget *parent);
    ~THighScoresForm() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Fills the table and the statistics; the colours of the labels stay as they are, so a
    // row marked red by the end of a game stays red.
    void FormShow();
    void btnResetClick();

    const TConfigRec &m_config;
    ResetScores m_reset;
    std::unique_ptr<Ui::THighScoresForm> ui;
};
