// The game as the windows and the advisor see it: the sheet, the settings, the store and the commands of a turn.
#pragma once

#include "game.h"
#include "gamehistory.h"
#include "keptresults.h"
#include "settings.h"
#include "soundcues.h"
#include "storefailure.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class AdviceTable;
struct Choice;
class Coach;
class RandomSource;
class TRegistry;

// A finished game as the player meets it: its sheet, whether its total reached the
// high-score table, and where its row stands there once saved (0 when it could not be saved).
struct GameResult
{
    Sheet sheet;
    bool reachedTable = false;
    int position = 0;
};

// The part of a finished game's result a failed save left unsaved.
enum class ResultPart { Statistics, HighScore };

// Asks the player for a name when a total enters the high-score table: the name typed, or
// nothing when the player cancelled.
class NamePrompt
{
public:
    virtual ~NamePrompt() = default;
    virtual std::optional<QString> askName(const QString &previous) = 0;
};

// Owns the game (the sheet and what its undo needs), the settings, one store connection and
// the random source, and is the one place that knows the order of things in a turn and at the
// end of a game. Windows forward input to its commands and draw what it reports; it shows
// nothing itself, so tests drive whole games without windows.
class GameSession : public QObject
{
    Q_OBJECT

public:
    // `appDir` is the program's folder with a trailing slash, where the default cue files lie.
    explicit GameSession(const QString &appDir, QObject *parent = nullptr);
    ~GameSession() override;

    const Sheet &sheet() const { return m_game.ScoreSheet(); }
    bool canUndo() const { return m_game.CanUndo(); }
    const Settings &settings() const { return m_settings; }
    const TConfigRec &config() const { return m_settings.Config; }
    // The name typed last, offered again at the next entry; empty at every start.
    const QString &playerName() const { return m_playerName; }

    // Where the table of advice is. It is read when the advice is first needed (the first
    // roll of a game, or the advisor's window), so start-up does not wait for it, and from
    // then on the coach follows the game.
    void setAdviceFile(const QString &tableFile);
    // Null, with the reason in adviceUnavailable(), when the table cannot be read.
    const Coach *coach();
    const QString &adviceUnavailable() const { return m_adviceUnavailable; }

    void setRandomSource(std::unique_ptr<RandomSource> random);
    // Asked when a total enters the table; without one the previous name is entered.
    void setNamePrompt(NamePrompt *prompt);

    // Opens the store and loads the high-score table, the sound cues, the statistics and the
    // windows' places, in that order.
    void loadSettings();

    // The commands of a game, named for what the player does; each returns whether it changed
    // the game. The windows' handlers forward to them, and so does everything else.
    void newGame();
    bool rollDice();
    bool holdDie(int die, bool held);
    bool flipHold(int die);
    // Holds exactly the keep's faces, dice already held keeping their hold where they can.
    bool holdKeep(const Choice &keep);
    // The thirteenth row ends the game: it is counted, a total that reaches the table as it
    // stands in the store now is entered under the name asked for, gameFinished reports the
    // result, and the next game starts.
    bool scoreRow(int row);
    bool undoScoring();

    // The cues as the options dialog leaves them, read back from the store as saved. Throws
    // ERegistryException when the store refuses them; then nothing of them is saved or changed.
    void saveSoundSettings(const TConfigRec &cues);
    // The default table and all statistics 0; throws when the store refuses, changing nothing.
    void resetScores();
    // Asks for the games played, oldest first; they arrive with gameHistoryRead. They are read
    // on a thread of their own and a store connection of its own (first at the first roll, so
    // a long history is mostly read before anyone asks), so the window never waits for them;
    // the reading keeps what it read and reads again only the games added since. A request made
    // while a reading runs is answered by one more reading after it, so nothing finished or
    // cleared in between is missed. Damaged records are set aside and counted once.
    void requestGameHistory();
    // Forgets every game played, leaving the statistics and the table; throws when the store
    // refuses, changing nothing.
    void clearGameHistory();
    // The windows' places are a convenience: a store that refuses them says nothing.
    void saveWindowPlace(QPoint topLeft);
    void saveAdvisorWindow(const AdvisorWindowState &state);
    void saveAdvisorShowAll(bool showAll);
    // As the game closes: a result still waiting for a busy store gets a last try, without
    // waiting. One kept on disk stays there for the next start; one that could only be kept in
    // memory is reported lost.
    void saveWhatIsPending();

signals:
    // The new faces are on the dice; the sheet's offers follow with changed().
    void facesDrawn();
    // After every command that changed the game.
    void changed();
    // A cue is due; it sounds when its switch is on and its file is there.
    void cueDue(SoundCue cue);
    // A finished game's result could not be saved; the game goes on.
    void saveFailed(ResultPart part, const StoreFailure &failure);
    // Another program holds the store: the result is kept and saved once the store is free;
    // `notKept` says why it could be kept in memory alone, when it could not be kept on disk.
    void storeBusy(const std::optional<StoreFailure> &notKept);
    // The game closed while a result that could be kept in memory alone still waited.
    void resultLostAtClose();
    // The journal of kept results was damaged and has been set aside; nothing stored is changed.
    void keptResultsSetAside(const StoreFailure &failure);
    // What became of a saved game's place in the history when it is not the usual: the history
    // set aside for a fresh one, the game left out of it, or a newer version keeping it (said
    // once). The statistics and the scores were saved.
    void historyNotice(const HistoryAppended &appended);
    // Before the next game starts, so the result can be shown on the finished sheet.
    void gameFinished(const GameResult &result);
    // The games asked for, with what the readings since the last answer set aside.
    void gameHistoryRead(const HistoryRead &read);

private:
    // A result waiting for the store, and whether the journal holds it too.
    struct PendingSave
    {
        KeptResult result;
        bool onDisk = false;
    };

    // The store connection, opened again after one that failed, waiting at most `patience`
    // milliseconds in all for another program's lock, so the window never waits longer.
    TRegistry &store(int patience);
    template<typename Save>
    void trySave(Save save, int patience);
    template<typename Save>
    void savePlace(Save save);
    // The result's save now, or after those still waiting for the store; nullopt while it waits.
    std::optional<int> saveResult(KeptResult result, int patience);
    // The row the total took in the table, or 0; a kept result's id goes into the store with it.
    int saveKept(TRegistry &store, const KeptResult &result, const QString &keptId);
    void savePending(int patience);
    KeptResults &kept();
    void reportKeptSetAside();
    void finishGame();
    void settleFinishedGame();
    void reportHistoryAppend(const HistoryAppended &appended);
    void readHistoryAhead();
    void startHistoryReading();
    void historyReadingDone();
    Coach *followingCoach();

    const QString m_appDir;
    Game m_game;
    Settings m_settings;
    QString m_playerName;
    std::unique_ptr<TRegistry> m_store;
    std::unique_ptr<GameHistoryReader> m_history;
    std::unique_ptr<RandomSource> m_random;
    NamePrompt *m_namePrompt = nullptr;
    std::deque<PendingSave> m_pendingSaves;
    std::unique_ptr<KeptResults> m_kept;
    // Why this game's result could not be kept on disk, once it had to wait.
    std::optional<StoreFailure> m_notKept;
    bool m_keptThisGame = false;
    QTimer m_retry;
    bool m_toldNewerHistory = false;

    QString m_adviceFile;
    std::unique_ptr<AdviceTable> m_adviceTable;
    std::unique_ptr<Coach> m_coach;
    QString m_adviceUnavailable;

    // Declared after the reader it fills, so that it is waited for before the reader goes.
    std::future<HistoryRead> m_historyReading;
    bool m_historyReadAhead = false;
    // Someone asked for the games, and asked again while a reading ran.
    bool m_historyWanted = false;
    bool m_historyAgain = false;
    // What readings set aside that no answer has reported yet.
    int m_historySetAside = 0;
    bool m_historyTableSetAside = false;
};
