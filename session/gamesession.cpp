// The game as the windows and the advisor see it: the sheet, the settings, the store and the commands of a turn.
#include "gamesession.h"

#include "advicetable.h"
#include "bestmoves.h"
#include "coach.h"
#include "endofgame.h"
#include "gamehistory.h"
#include "gameresults.h"
#include "randomsource.h"
#include "registry.h"
#include "settings.h"

#include <QDateTime>
#include <QThread>

namespace {
// The longest the window waits on another program's lock, for any one of its calls on the store.
constexpr int Patience = 250;
// Results waiting for a busy store are tried again this often, without waiting at all.
constexpr int RetryInterval = 1000;
// A closing game waits a little longer for the results it still holds.
constexpr int PatienceAtClose = 2000;
} // namespace

GameSession::GameSession(const QString &appDir, QObject *parent)
    : QObject(parent)
    , m_appDir(appDir)
    , m_random(std::make_unique<ClockSeededRandom>())
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(RetryInterval);
    connect(&m_retry, &QTimer::timeout, this, [this] { savePending(0); });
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
    m_coach->newGame(sheet());
    return m_coach.get();
}

void GameSession::setRandomSource(std::unique_ptr<RandomSource> random)
{
    m_random = std::move(random);
}

void GameSession::setNamePrompt(NamePrompt *prompt)
{
    m_namePrompt = prompt;
}

TRegistry &GameSession::store(int patience)
{
    if (!m_store)
        m_store = std::make_unique<TRegistry>();
    m_store->SetPatience(patience);
    return *m_store;
}

// A save that failed leaves the connection to be opened afresh, so a store that comes back
// (a disk with room again, a file made writable) takes the next save; a busy store's
// connection serves on.
template<typename Save>
void GameSession::trySave(Save save, int patience)
{
    try {
        save(store(patience));
    } catch (const ERegistryException &error) {
        if (!IsStoreBusy(error))
            m_store.reset();
        throw;
    }
}

std::optional<int> GameSession::saveResult(ResultSave save)
{
    if (m_pendingSaves.empty()) {
        try {
            int position = 0;
            trySave([&](TRegistry &registry) { position = save(registry); }, Patience);
            return position;
        } catch (const ERegistryException &error) {
            if (!IsStoreBusy(error)) {
                emit saveFailed(QString::fromLocal8Bit(error.what()));
                return 0;
            }
        }
    }
    m_pendingSaves.push_back(std::move(save));
    return std::nullopt;
}

// In the order they were due; a store still busy keeps the rest for the next try.
void GameSession::savePending(int patience)
{
    while (!m_pendingSaves.empty()) {
        try {
            trySave(m_pendingSaves.front(), patience);
        } catch (const ERegistryException &error) {
            if (IsStoreBusy(error)) {
                m_retry.start();
                return;
            }
            emit saveFailed(QString::fromLocal8Bit(error.what()));
        }
        m_pendingSaves.pop_front();
    }
}

void GameSession::saveWhatIsPending()
{
    m_retry.stop();
    savePending(PatienceAtClose);
    if (m_pendingSaves.empty())
        return;
    m_pendingSaves.clear();
    emit saveFailed(tr("Another program still holds the scores file, so the last game's result could not be saved."));
}

void GameSession::loadSettings()
{
    LoadSettings(m_settings, m_appDir, store(Patience));
}

void GameSession::newGame()
{
    m_game = Game();
    if (m_coach)
        m_coach->newGame(sheet());
    emit changed();
}

bool GameSession::rollDice()
{
    if (!sheet().CanRoll())
        return false;
    emit cueDue(SoundCue::Roll);
    // Every game starts with a roll, so the coach sees each game from its start.
    Coach *coach = followingCoach();
    const Sheet before = sheet();
    // The short moment before each re-rolled die; dice a test scripts ask for none.
    const auto pause = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
    const std::optional<Played> rolled = Roll(m_game, DrawFaces(before, *m_random, pause));
    m_game = rolled->game;
    emit facesDrawn();
    if (coach)
        coach->rolled(before);
    emit changed();
    for (int i = 0; i < rolled->sightings; ++i)
        emit cueDue(SoundCue::Quorbel);
    return true;
}

bool GameSession::holdDie(int die, bool held)
{
    const std::optional<Game> next = Hold(m_game, die, held);
    if (!next || *next == m_game)
        return false;
    m_game = *next;
    emit changed();
    return true;
}

bool GameSession::flipHold(int die)
{
    return die >= 1 && die <= DiceCount && holdDie(die, !sheet().IsHeld(die));
}

bool GameSession::holdKeep(const Choice &keep)
{
    const std::array<bool, DiceCount> holds = HoldsForKeep(sheet(), keep);
    Game next = m_game;
    for (int die = 1; die <= DiceCount; ++die) {
        if (const std::optional<Game> held = Hold(next, die, holds[die - 1]))
            next = *held;
    }
    if (next == m_game)
        return false;
    m_game = next;
    emit changed();
    return true;
}

bool GameSession::scoreRow(int row)
{
    const std::optional<Game> scored = Score(m_game, row);
    if (!scored)
        return false;
    const Sheet before = sheet();
    m_game = *scored;
    if (m_coach)
        m_coach->scored(before, row, sheet());
    emit changed();
    if (sheet().IsOver())
        finishGame();
    return true;
}

bool GameSession::undoScoring()
{
    const std::optional<Played> back = Undo(m_game);
    if (!back)
        return false;
    m_game = back->game;
    if (m_coach)
        m_coach->undone();
    emit changed();
    for (int i = 0; i < back->sightings; ++i)
        emit cueDue(SoundCue::Quorbel);
    return true;
}

// Each save is merged with what other game processes saved meanwhile; one that fails is
// reported, the record in memory keeps what the store holds, and the rest goes on. One that
// finds the store busy is kept and saved once the store is free, and is never shown as saved
// before then.
void GameSession::finishGame()
{
    GameRecord record = RecordOf(sheet(), QDateTime::currentDateTime());
    if (m_coach) {
        m_coach->gameFinished(sheet());
        const Review &review = *m_coach->review();
        if (!review.expectedAfterTurn.empty())
            record.figures = GameFigures{review.expectedAfterTurn.front(), review.choicesCost, review.luck};
    }
    const std::size_t waitingBefore = m_pendingSaves.size();
    // The game joins the history in the statistics' own transaction.
    saveResult([this, finished = sheet(), record](TRegistry &store) {
        SaveFinishedGame(m_settings.Config, finished, store,
                         [&record](TRegistry &same) { AppendGameHistory(same, record); });
        return 0;
    });

    GameResult result{sheet()};
    const qint32 total = sheet().GameTotal();
    // Another game may have changed the table since this one started: it is the stored one
    // the total must reach.
    const HighScoreList table = StoredHighScores(store(Patience)).value_or(m_settings.Config.HighScores);
    result.reachedTable = HighScorePosition(table, total) > 0;
    if (result.reachedTable) {
        emit cueDue(SoundCue::HighScore);
        if (m_namePrompt) {
            if (const std::optional<QString> typed = m_namePrompt->askName(m_playerName))
                m_playerName = *typed;
        }
        m_playerName = CleanPlayerName(m_playerName);
        result.position = saveResult([this, name = m_playerName, total](TRegistry &store) {
                              return SaveHighScoreRow(m_settings.Config, name, total, store);
                          }).value_or(0);
    } else {
        emit cueDue(SoundCue::GameFinished);
    }
    if (m_pendingSaves.size() > waitingBefore) {
        emit storeBusy(tr("Another program is using the scores file. This game's result is kept and will be "
                          "saved as soon as the file is free."));
        m_retry.start();
    }
    emit gameFinished(result);
    newGame();
}

// What the player chose in a dialog: a busy store says so in words the player can act on.
template<typename Save>
void GameSession::saveChoice(Save save)
{
    try {
        trySave(save, Patience);
    } catch (const ERegistryException &error) {
        if (!IsStoreBusy(error))
            throw;
        throw ERegistryException(
            tr("Another program is using the scores file. Please try again in a moment.").toLocal8Bit().toStdString());
    }
}

void GameSession::saveSoundSettings(const TConfigRec &cues)
{
    saveChoice([&](TRegistry &store) {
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
    saveChoice([this](TRegistry &store) { SaveResetScores(m_settings.Config, store); });
}

HistoryRead GameSession::gameHistory()
{
    return ReadGameHistory(store(Patience));
}

void GameSession::clearGameHistory()
{
    saveChoice([](TRegistry &store) { ClearGameHistory(store); });
}

// A refused place is dropped without a word, so the game closes as ever; a failed connection is
// still opened afresh for the saves that follow.
template<typename Save>
void GameSession::savePlace(Save save)
{
    try {
        trySave(save, Patience);
    } catch (const ERegistryException &) {
    }
}

void GameSession::saveWindowPlace(QPoint topLeft)
{
    savePlace([topLeft](TRegistry &store) { SaveWindowPosition(topLeft, store); });
}

void GameSession::saveAdvisorWindow(const AdvisorWindowState &state)
{
    m_settings.advisor = state;
    savePlace([&state](TRegistry &store) { SaveAdvisorWindow(state, store); });
}

void GameSession::saveAdvisorShowAll(bool showAll)
{
    AdvisorWindowState state = m_settings.advisor;
    state.showAll = showAll;
    saveAdvisorWindow(state);
}
