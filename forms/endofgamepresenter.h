// The end of a game as the player meets it: the name prompt, a result that could not be saved, then the table or the summary.
#pragma once

#include "gamesession.h"

#include <QObject>

class QWidget;

// Chooses and shows the dialogs; what happens at the end of a game is the session's to decide.
class EndOfGamePresenter : public QObject, public NamePrompt
{
    Q_OBJECT

public:
    EndOfGamePresenter(QWidget *window, GameSession &session);

    std::optional<QString> askName(const QString &previous) override;

private:
    void saveFailed(ResultPart part, const StoreFailure &failure);
    void storeBusy(const std::optional<StoreFailure> &notKept);
    void resultLostAtClose();
    void keptResultsSetAside(const StoreFailure &failure);
    void gameFinished(const GameResult &result);

    QWidget *m_window;
    GameSession &m_session;
};
