// The game as the windows and the advisor see it: one game, its configuration and its commands.
#include "gamesession.h"

#include "advicetable.h"
#include "coach.h"
#include "endofgame.h"
#include "gameresults.h"
#include "randomsource.h"
#include "settings.h"

#include <QThread>

#include <exception>

GameSession::GameSession(QObject *parent)
    : QObject(parent)
    , m_random(std::make_unique<ClockSeededRandom>())
    , m_pause([](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); })
{
    m_game.onQuorbelSighted = [this] { ++m_sightings; };
}

GameSession::~GameSession() = default;

void GameSession::setAdviceFile(const QString &tableFile)
{
    m_coach.reset();
    m_adviceTable.reset();
    m_adviceUnavailable.clear();
    m_adviceFile = tableFile;
}

const Coach *GameSession::coach()
{
    return followingCoach();
}

// A table that cannot be read is tried once; the reason stays for the window to show.
Coach *GameSession::followingCoach()
{
    if (m_coach || m_adviceFile.isEmpty() || !m_adviceUnavailable.isEmpty())
        return m_coach.get();
    m_adviceTable = AdviceTable::load(m_adviceFile, AdviceRules::WithBonusRow, &m_adviceUnavailable);
    if (!m_adviceTable)
        return nullptr;
    m_coach = std::make_unique<Coach>(*m_adviceTable);
    m_coach->newGame(m_game);
    return m_coach.get();
}

void GameSession::setRandomSource(std::unique_ptr<RandomSource> random)
{
    m_random = std::move(random);
}

void GameSession::setPause(std::function<void(int)> pause)
{
    m_pause = std::move(pause);
}

void GameSession::loadSettings(const QString &appDir, TRegistry &store)
{
    Config.HighScores.clear();
    LoadHighScores(Config, store);
    LoadSoundSettings(Config, appDir, store);
    LoadStatistics(Config, store);
}

void GameSession::reloadSoundSettings(const QString &appDir)
{
    LoadSoundSettings(Config, appDir);
}

void GameSession::newGame()
{
    m_game.StartNewGame();
    if (m_coach)
        m_coach->newGame(m_game);
    emit changed();
}

CommandOutcome GameSession::roll()
{
    if (!m_game.CanRoll())
        return {};
    // Every game starts with a roll, so the coach sees each game from its start.
    Coach *coach = followingCoach();
    const Game before = m_game;
    m_game.RollDice(*m_random, m_pause);
    emit facesDrawn();
    m_sightings = 0;
    m_game.EvaluateRoll();
    if (coach)
        coach->rolled(before);
    emit changed();
    return {true, m_sightings};
}

void GameSession::setHeld(int die, bool held)
{
    if (m_game.IsHeld(die) == held || !m_game.DiceEnabled())
        return;
    m_game.SetHeld(die, held);
    emit changed();
}

CommandOutcome GameSession::score(int row)
{
    const Game before = m_game;
    if (!m_game.ScoreRow(row))
        return {};
    if (m_coach)
        m_coach->scored(before, row, m_game);
    emit changed();
    return {true, 0};
}

CommandOutcome GameSession::undo()
{
    m_sightings = 0;
    if (!m_game.Undo())
        return {};
    if (m_coach)
        m_coach->undone();
    emit changed();
    return {true, m_sightings};
}

GameEnd GameSession::finishGame(EndOfGamePrompts &prompts)
{
    const auto save = [&prompts](const std::function<void()> &saving) {
        try {
            saving();
        } catch (const std::exception &e) {
            prompts.saveFailed(QString::fromLocal8Bit(e.what()));
        }
    };

    if (m_coach)
        m_coach->gameFinished(m_game);
    save([this] { SaveFinishedGame(Config, m_game); });

    GameEnd end;
    end.total = m_game.GameTotal();
    end.reachedTable = HighScorePosition(Config.HighScores, end.total) > 0;
    if (end.reachedTable) {
        if (const std::optional<QString> typed = prompts.askName(PlayerName))
            PlayerName = *typed;
        PlayerName = CleanPlayerName(PlayerName);
        // The row goes where its total stands in the table as stored now.
        save([&] { end.position = SaveHighScoreRow(Config, PlayerName, end.total); });
    }
    return end;
}
