// The end of a game as the player meets it: the name prompt, a result that could not be saved, then the table or the summary.
#include "endofgamepresenter.h"

#include "highscoresfm.h"
#include "scorefm.h"
#include "storewords.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

// Turns the session's end-of-game news into modal dialogs over the main window. The name is the
// one thing the session asks for and waits on, through the NamePrompt interface; the rest arrives
// as signals, each with a slot here. The connections are of the default kind, so a signal emitted
// on the window's thread returns only once its dialog is closed. The window is the presenter's
// QObject parent and deletes it, while the session is held by reference and must outlive its use
// here.
EndOfGamePresenter::EndOfGamePresenter(QWidget *window, GameSession &session)
    : QObject(window)
    , m_window(window)
    , m_session(session)
{
    session.setNamePrompt(this);
    connect(&session, &GameSession::saveFailed, this, &EndOfGamePresenter::saveFailed);
    connect(&session, &GameSession::storeBusy, this, &EndOfGamePresenter::storeBusy);
    connect(&session, &GameSession::resultLostAtClose, this, &EndOfGamePresenter::resultLostAtClose);
    connect(&session, &GameSession::keptResultsSetAside, this, &EndOfGamePresenter::keptResultsSetAside);
    connect(&session, &GameSession::historyNotice, this, &EndOfGamePresenter::historyNotice);
    connect(&session, &GameSession::gameFinished, this, &EndOfGamePresenter::gameFinished);
}

std::optional<QString> EndOfGamePresenter::askName(const QString &previous)
{
    bool ok = false;
    const QString typed = QInputDialog::getText(m_window, tr("High Score!"), tr("Please enter your name:"),
                                                QLineEdit::Normal, previous, &ok);
    // Cancel gives nullopt, whereas OK on an empty field gives an empty string, so the caller can
    // tell a refusal from a blank name.
    return ok ? std::optional<QString>(typed) : std::nullopt;
}

void EndOfGamePresenter::saveFailed(ResultPart part, const StoreFailure &failure)
{
    ShowStoreFailure(m_window,
                     part == ResultPart::Statistics ? tr("This game could not be added to the statistics.")
                                                    : tr("The new high score could not be saved."),
                     failure);
}

void EndOfGamePresenter::storeBusy(const std::optional<StoreFailure> &notKept)
{
    // An empty optional is the good case here: the result is kept and waits for the file. A
    // failure inside means that keeping it went wrong too, so the player must hear that closing
    // the game can lose the result.
    if (!notKept) {
        QMessageBox::information(m_window, QApplication::applicationDisplayName(),
                                 tr("Another program is using the scores file. This game's result is kept and "
                                    "will be saved as soon as the file is free."));
        return;
    }
    ShowStoreFailure(m_window,
                     tr("Another program is using the scores file. This game's result will be saved as soon as "
                        "the file is free, but only while the game is running: it could not be kept beside the "
                        "file."),
                     *notKept);
}

void EndOfGamePresenter::resultLostAtClose()
{
    QMessageBox::critical(m_window, QApplication::applicationDisplayName(),
                          tr("Another program still holds the scores file, so the last game's result could not "
                             "be saved."));
}

void EndOfGamePresenter::keptResultsSetAside(const StoreFailure &failure)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    tr("The results kept while the scores file was busy could not be read, so their file has been "
                       "set aside. Everything saved in the scores file is as it was."),
                    QMessageBox::Ok, m_window);
    // The technical detail stays folded behind the message box's details button, so the main text
    // remains readable.
    box.setDetailedText(failure.detail);
    box.exec();
}

// The statistics and the scores were saved in every case; only the game's place in the
// history is the news.
void EndOfGamePresenter::historyNotice(const HistoryAppended &appended)
{
    // This outcome returns early because the game was recorded after all, in a new history; the
    // wording below, that it was not added, would be untrue for it.
    if (appended.outcome == HistoryAppend::AddedToFreshHistory) {
        QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(),
                        tr("The history of games played could not take this game, so it has been kept aside in "
                           "the store and a new history starts with this game."),
                        QMessageBox::Ok, m_window);
        box.setDetailedText(appended.failure.detail);
        box.exec();
        return;
    }
    // Every other outcome leaves the game out of the history. KeptByNewerVersion is shown as
    // information, the rest as a warning.
    ShowStoreFailure(m_window,
                     tr("This game is not added to the history of games played. Its statistics and scores are "
                        "saved as always."),
                     appended.failure,
                     appended.outcome == HistoryAppend::KeptByNewerVersion ? QMessageBox::Information
                                                                           : QMessageBox::Warning);
}

// A game that enters the table shows the table, its new row in red; any other the summary.
void EndOfGamePresenter::gameFinished(const GameResult &result)
{
    if (result.reachedTable) {
        // The position becomes the marked row, so 2 colours the second line red. The dialog reads
        // the session's own configuration by reference, which lets it show the new figures after a
        // reset. If the reset throws, the dialog's guarded button handler receives it.
        THighScoresForm scores(m_session.config(), result.position, [this] { m_session.resetScores(); }, m_window);
        scores.exec();
    } else {
        TFormScore summary(result.sheet, m_window);
        summary.exec();
    }
}
