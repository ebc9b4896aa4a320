// The advisor window: what the game stands to make under best play, and what each choice is worth.
#pragma once

#include "turnadvice.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class GameSession;

namespace Ui {
class TAdvisorForm;
}

// Follows the game through the session and shows the coach's view of it. It changes nothing
// itself: a choice taken from the list is handed to the main window, which plays it through
// the same handlers a click runs.
class TAdvisorForm : public QWidget
{
    Q_OBJECT

public:
    // rowCaptions holds the sheet's caption of each row 1 to 13 at index row - 1.
    TAdvisorForm(GameSession &session, QStringList rowCaptions, QWidget *parent);
    ~TAdvisorForm() override;

signals:
    void keepChosen(const Choice &keep);
    void rowChosen(int row);
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // How a choice reads: "Keep 3 3 6", "Keep none" or "Score Full House".
    QString describe(const Choice &choice) const;
    void refresh();
    void ListChoicesActivated(int index);

    std::unique_ptr<Ui::TAdvisorForm> ui;
    GameSession &m_session;
    QStringList m_rowCaptions;
};
