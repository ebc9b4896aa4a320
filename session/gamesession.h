// The game as the windows and the advisor see it: one game, its configuration and its commands.
#pragma once

#include "config.h"
#include "game.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AdviceTable;
class Coach;
class RandomSource;
class TRegistry;

// What a command saw: whether it changed the game and how many five of a kinds it counted,
// so that the caller plays the cue for each.
struct CommandOutcome
{
    bool changed = false;
    int sightings = 0;
};

// The end of a game as the player meets it: whether its total reached the high-score table,
// and where its row stands there once saved (0 when it could not be saved).
struct GameEnd
{
    qint32 total = 0;
    bool reachedTable = false;
    int position = 0;
};

// What the end of a game asks of the player, in the order it asks it.
class EndOfGamePrompts
{
public:
    virtual ~EndOfGamePrompts() = default;
    // A result could not be saved; the game goes on.
    virtual void saveFailed(const QString &message) = 0;
    // The total entered the table: the name typed, or nothing when the player cancelled.
    virtual std::optional<QString> askName(const QString &previous) = 0;
};

// Owns the game, the configuration record and the random source, and is the one place that
// knows the order of things in a turn and at the end of a game. Windows forward input to its
// commands and draw what it reports; it asks nothing of the player itself, so tests drive it
// without windows. Every command announces what happened through the signals below.
class GameSession : public QObject
{
    Q_OBJECT

public:
    explicit GameSession(QObject *parent = nullptr);
    ~GameSession() override;

    const Game &game() const { return m_game; }
    TConfigRec Config;
    QString PlayerName;

    // Where the table of advice is. It is read when the advice is first needed (the first
    // command of a game, or the advisor's window), so start-up does not wait for it, and
    // from then on the coach follows the game.
    void setAdviceFile(const QString &tableFile);
    // Null, with the reason in adviceUnavailable(), when the table cannot be read.
    const Coach *coach();
    const QString &adviceUnavailable() const { return m_adviceUnavailable; }

    void setRandomSource(std::unique_ptr<RandomSource> random);
    // Waits the short moment before each re-rolled die; tests make it free.
    void setPause(std::function<void(int)> pause);

    // The start-up loads, in their order, on the connection the window's place is read on too.
    void loadSettings(const QString &appDir, TRegistry &store);
    void reloadSoundSettings(const QString &appDir);

    void newGame();
    CommandOutcome roll();
    void setHeld(int die, bool held);
    // Scores the row; after the thirteenth row the game is over and finishGame() follows.
    CommandOutcome score(int row);
    CommandOutcome undo();

    // Counts the finished game in the statistics and saves them, then enters a total that
    // reaches the high-score table with the player's name and saves the table. Each save is
    // merged with what other game processes saved meanwhile; one that fails is reported,
    // the record in memory keeps what the store holds, and the rest goes on. The next game
    // is the caller's to start, once the player has seen the result.
    GameEnd finishGame(EndOfGamePrompts &prompts);

signals:
    // The new faces are on the dice; the offers are not worked out yet.
    void facesDrawn();
    // After every command that changed the game.
    void changed();

private:
    Game m_game;
    Coach *followingCoach();

    QString m_adviceFile;
    std::unique_ptr<AdviceTable> m_adviceTable;
    std::unique_ptr<Coach> m_coach;
    QString m_adviceUnavailable;
    std::unique_ptr<RandomSource> m_random;
    std::function<void(int)> m_pause;
    int m_sightings = 0;
};
