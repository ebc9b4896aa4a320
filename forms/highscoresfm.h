// The scores dialog: the five best games, the running statistics, and a reset of both.
#pragma once

#include "config.h"

#include <QDialog>

#include <memory>

namespace Ui {
class THighScoresForm;
}

class THighScoresForm : public QDialog
{
    Q_OBJECT

public:
    // Shows the table and statistics of the configuration each time it opens; Reset
    // changes them there and in the store.
    THighScoresForm(TConfigRec &config, QWidget *parent);
    ~THighScoresForm() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Fills the table and the statistics; the colours of the labels stay as they are, so a
    // row marked red by the end of a game stays red.
    void FormShow();
    void btnResetClick();

    TConfigRec &m_config;
    std::unique_ptr<Ui::THighScoresForm> ui;
};
