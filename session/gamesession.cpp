// The game as the windows and the advisor see it: the sheet, the settings, the store and the commands of a turn.
#include "gamesession.h"

#include "advicetable.h"
#include "coach.h"
#include "endofgame.h"
#include "gamehistory.h"
#include "gameresults.h"
#include "moves.h"
#include "randomsource.h"
#include "registry.h"
#include "settings.h"

#include <QDateTime>
#include <QThread>

GameSession::GameSession(const QString &appDir, QObject *parent)
    : QObject(parent)
    , m_appDir(appDir)
    , m_random(std::make_unique<ClockSeededRandom>())
    , m_pause([](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); })
{}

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
    m_coach->newGame(m_sheet);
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

void GameSession::setNamePrompt(NamePrompt *prompt)
{
    m_namePrompt = prompt;
}

TRegistry &GameSession::store()
{
    if (!m_store)
        m_store = std::make_unique<TRegistry>();
    return *m_store;
}

// A save that failed leaves the connection to be opened afresh, so a store that comes back
// (a lock let go, a disk with room again) takes the next save.
template<typename Save>
bool GameSession::trySave(Save save)
{
    try {
        save(store());
        return true;
    } catch (const ERegistryException &) {
        m_store.reset();
        throw;
    }
}

void GameSession::loadSettings()
{
    m_settings.Config.HighScores.clear();
    LoadSettings(m_settings, m_appDir, store());
}

void GameSession::newGame()
{
    m_sheet = Sheet();
    m_beforeScoring.reset();
    if (m_coach)
        m_coach->newGame(m_sheet);
    emit changed();
}

bool GameSession::roll()
{
    if (!m_sheet.CanRoll())
        return false;
    emit cueDue(SoundCue::Roll);
    // Every game starts with a roll, so the coach sees each game from its start.
    Coach *coach = followingCoach();
    const Sheet before = m_sheet;
    const std::optional<Rolled> rolled = Roll(m_sheet, DrawFaces(m_sheet, *m_random, m_pause));
    m_sheet = rolled->sheet;
    // A roll ends the chance to take back the last scoring.
    m_beforeScoring.reset();
    emit facesDrawn();
    if (coach)
        coach->rolled(before);
    emit changed();
    for (int i = 0; i < rolled->sightings; ++i)
        emit cueDue(SoundCue::Quorbel);
    return true;
}

bool GameSession::setHeld(int die, bool held)
{
    if (m_sheet.IsHeld(die) == held)
        return false;
    const std::optional<Sheet> next = Hold(m_sheet, die, held);
    if (!next)
        return false;
    m_sheet = *next;
    emit changed();
    return true;
}

bool GameSession::score(int row)
{
    const std::optional<Sheet> scored = Score(m_sheet, row);
    if (!scored)
        return false;
    m_beforeScoring = m_sheet;
    m_sheet = *scored;
    if (m_coach)
        m_coach->scored(*m_beforeScoring, row, m_sheet);
    emit changed();
    if (m_sheet.IsOver())
        finishGame();
    return true;
}

bool GameSession::undo()
{
    const std::optional<Rolled> back = m_beforeScoring ? TakeBack(*m_beforeScoring) : std::nullopt;
    if (!back)
        return false;
    m_sheet = back->sheet;
    m_beforeScoring.reset();
    if (m_coach)
        m_coach->undone();
    emit changed();
    for (int i = 0; i < back->sightings; ++i)
        emit cueDue(SoundCue::Quorbel);
    return true;
}

// Each save is merged with what other game processes saved meanwhile; one that fails is
// reported, the record in memory keeps what the store holds, and the rest goes on.
void GameSession::finishGame()
{
    const auto reported = [this](const auto &save) {
        try {
            trySave(save);
        } catch (const ERegistryException &e) {
            emit saveFailed(QString::fromLocal8Bit(e.what()));
        }
    };

    GameRecord record = RecordOf(m_sheet, QDateTime::currentDateTime());
    if (m_coach) {
        m_coach->gameFinished(m_sheet);
        const Review &review = *m_coach->review();
        if (!review.expectedAfterTurn.empty())
            record.figures = GameFigures{review.expectedAfterTurn.front(), review.choicesCost, review.luck};
    }
    reported([&](TRegistry &store) {
        SaveFinishedGame(m_settings.Config, m_sheet, store,
                         [&record](TRegistry &same) { AppendGameHistory(same, record); });
    });

    GameResult result{m_sheet};
    const qint32 total = m_sheet.GameTotal();
    // Another game may have changed the table since this one started: it is the stored one
    // the total must reach.
    const HighScoreList table = StoredHighScores(store()).value_or(m_settings.Config.HighScores);
    result.reachedTable = HighScorePosition(table, total) > 0;
    if (result.reachedTable) {
        emit cueDue(SoundCue::HighScore);
        if (m_namePrompt) {
            if (const std::optional<QString> typed = m_namePrompt->askName(m_playerName))
                m_playerName = *typed;
        }
        m_playerName = CleanPlayerName(m_playerName);
        reported([&](TRegistry &store) {
            result.position = SaveHighScoreRow(m_settings.Config, m_playerName, total, store);
        });
    } else {
        emit cueDue(SoundCue::GameFinished);
    }
    emit gameFinished(result);
    newGame();
}

void GameSession::saveSoundSettings(const TConfigRec &cues)
{
    trySave([&](TRegistry &store) {
        Settings saved = m_settings;
        for (const CueDeclaration &cue : SoundCues) {
            saved.Config.*cue.on = cues.*cue.on;
            saved.Config.*cue.file = cues.*cue.file;
        }
        SaveGroup(StoredGroup::Cues, saved, store);
        LoadGroup(StoredGroup::Cues, m_settings, m_appDir, store);
    });
}

void GameSession::resetScores()
{
    trySave([this](TRegistry &store) { SaveResetScores(m_settings.Config, store); });
}

HistoryRead GameSession::gameHistory()
{
    return ReadGameHistory(store());
}

void GameSession::clearGameHistory()
{
    trySave([](TRegistry &store) { ClearGameHistory(store); });
}

void GameSession::saveWindowPlace(QPoint topLeft)
{
    trySave([topLeft](TRegistry &store) { SaveWindowPosition(topLeft, store); });
}

void GameSession::saveAdvisorWindow(const AdvisorWindowState &state)
{
    m_settings.advisor = state;
    SaveAdvisorWindow(state, store());
}
