// The end of a game as the player meets it: the name prompt, a result that could not be saved, then the table or the summary.
#include "endofgamepresenter.h"

#include "highscoresfm.h"
#include "plainmessage.h"
#include "scorefm.h"

#include <QApplication>
#include <QInputDialog>

EndOfGamePresenter::EndOfGamePresenter(QWidget *window, GameSession &session)
    : QObject(window)
    , m_window(window)
    , m_session(session)
{
    session.setNamePrompt(this);
    connect(&session, &GameSession::saveFailed, this, &EndOfGamePresenter::saveFailed);
    connect(&session, &GameSession::storeBusy, this, &EndOfGamePresenter::storeBusy);
    connect(&session, &GameSession::gameFinished, this, &EndOfGamePresenter::gameFinished);
}

std::optional<QString> EndOfGamePresenter::askName(const QString &previous)
{
    bool ok = false;
    const QString typed = QInputDialog::getText(m_window, tr("High Score!"), tr("Please enter your name:"),
                                                QLineEdit::Normal, previous, &ok);
    return ok ? std::optional<QString>(typed) : std::nullopt;
}

void EndOfGamePresenter::saveFailed(const QString &message)
{
    ShowPlainMessage(m_window, QMessageBox::Critical, QApplication::applicationDisplayName(), message);
}

void EndOfGamePresenter::storeBusy(const QString &message)
{
    ShowPlainMessage(m_window, QMessageBox::Information, QApplication::applicationDisplayName(), message);
}

// A game that enters the table shows the table, its new row in red; any other the summary.
void EndOfGamePresenter::gameFinished(const GameResult &result)
{
    if (result.reachedTable) {
        THighScoresForm scores(m_session.config(), result.position, [this] { m_session.resetScores(); }, m_window);
        scores.exec();
    } else {
        TFormScore summary(result.sheet, m_window);
        summary.exec();
    }
}
