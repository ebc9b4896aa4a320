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
    , m_pause([](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); })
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
    const std::optional<Sheet> next = Hold(m_sheet, die, held);
    if (!next || *next == m_sheet)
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
// reported, the record in memory keeps what the store holds, and the rest goes on. One that
// finds the store busy is kept and saved once the store is free, and is never shown as saved
// before then.
void GameSession::settleFinishedGame()
{
    GameRecord record = RecordOf(m_sheet, QDateTime::currentDateTime());
    if (m_coach) {
        m_coach->gameFinished(m_sheet);
        const Review &review = *m_coach->review();
        if (!review.expectedAfterTurn.empty())
            record.figures = GameFigures{review.expectedAfterTurn.front(), review.choicesCost, review.luck};
    }
    const std::size_t waitingBefore = m_pendingSaves.size();
    // The game joins the history in the statistics' own transaction.
    saveResult([this, sheet = m_sheet, record](TRegistry &store) {
        SaveFinishedGame(m_settings.Config, sheet, store,
                         [&record](TRegistry &same) { AppendGameHistory(same, record); });
        return 0;
    });

    GameResult result{m_sheet};
    const qint32 total = m_sheet.GameTotal();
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
}

// The finished sheet never stays on show: should its end fail (a dialog out of memory, say),
// the next game is dealt before the error reaches the window's guard.
void GameSession::finishGame()
{
    try {
        settleFinishedGame();
    } catch (...) {
        newGame();
        throw;
    }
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
