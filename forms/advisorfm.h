// The advisor window: what the game stands to make under best play, and what each choice costs.
#pragma once

#include "turnadvice.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class GameSession;
struct Decision;
struct Review;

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

    // Choices closer than this to the best are as good as the best to a player.
    static constexpr double EquallyGood = 0.05;
    // How many of the best choices the list shows unless it shows them all.
    static constexpr int ShortList = 5;

signals:
    void keepChosen(const Choice &keep);
    void rowChosen(int row);
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // How a choice reads: "Keep 3 3 6", "Keep none" or "Score Full House".
    QString describe(const Choice &choice) const;
    void refresh();
    void showChoices(const std::vector<Choice> &choices, int currentHolds);
    // How the turn is likely to end under best play, and the left bonus chance, after the
    // best move and after the choice selected in the list.
    void showReasons();
    QString likelyRows(const TurnChances &chances) const;
    void showReview(const Review &review);
    QString describeDecision(const Decision &decision) const;
    // Sizes the window to what it shows: only a list may take more room than it needs, and
    // the room the player gave a list, or the last list took, is kept for the lists that follow.
    void fitToContent();
    void TreeChoicesActivated(int index);
    void TreeChoicesCurrentChanged();
    void CheckBoxShowAllToggled(bool showAll);

    std::unique_ptr<Ui::TAdvisorForm> ui;
    GameSession &m_session;
    QStringList m_rowCaptions;
    std::vector<int> m_askedHeights;
    int m_contentHeight = 0;
    int m_extraRoom = 0;
    // The height of the window when it last showed a list.
    int m_listHeight = 0;
    bool m_listShown = false;
    // The choices on show, best first.
    std::vector<Choice> m_choices;
};
