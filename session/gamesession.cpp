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
#include <QDeadlineTimer>
#include <QThread>

namespace {
// The longest the window waits on another program's lock, for any one of its calls on the store.
constexpr int Patience = 250;
// The end of a game waits less, in all before the name prompt and again after it: a result the
// store cannot take by then is kept in the journal and saved later.
constexpr int EndOfGamePatience = 50;
// Results waiting for a busy store are tried again this often, without waiting at all.
constexpr int RetryInterval = 1000;

ResultPart partOf(const KeptResult &result)
{
    return std::holds_alternative<GameRecord>(result.save) ? ResultPart::Statistics : ResultPart::HighScore;
}

// What the game adds to the statistics, from its record as kept.
GameTally tallyOf(const GameRecord &record)
{
    const auto sum = [&record](int first, int last) {
        qint32 total = 0;
        for (int row = first; row <= last; ++row)
            total += record.row(row);
        return total;
    };
    return GameTally{record.total,
                     record.quorbels,
                     record.oneRollQuorbels,
                     sum(Row::Ace, Row::Six) + record.leftBonus,
                     sum(Row::ThreeOfAKind, Row::Chance),
                     record.bonusRow};
}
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

int GameSession::saveKept(TRegistry &store, const KeptResult &result, const QString &keptId)
{
    if (const auto *record = std::get_if<GameRecord>(&result.save)) {
        // The game joins the history in the statistics' own transaction.
        SaveFinishedGame(
            m_settings.Config, tallyOf(*record), store, [record](TRegistry &same) { AppendGameHistory(same, *record); },
            keptId);
        return 0;
    }
    const auto &row = std::get<HighScoreRow>(result.save);
    return SaveHighScoreRow(m_settings.Config, row.name, row.score, store, keptId);
}

KeptResults &GameSession::kept()
{
    if (!m_kept)
        m_kept = std::make_unique<KeptResults>(TRegistry::defaultDatabaseFile());
    return *m_kept;
}

// A result that must wait is kept in the journal under an id of its own before the player
// hears that it is kept.
std::optional<int> GameSession::saveResult(KeptResult result, int patience)
{
    if (m_pendingSaves.empty()) {
        try {
            int position = 0;
            trySave([&](TRegistry &registry) { position = saveKept(registry, result, QString()); }, patience);
            return position;
        } catch (const ERegistryException &error) {
            if (!IsStoreBusy(error)) {
                emit saveFailed(partOf(result), error.failure());
                return 0;
            }
        }
    }
    result.id = KeptResults::newId();
    const std::optional<StoreFailure> notKept = kept().add(result);
    if (notKept)
        m_notKept = notKept;
    m_keptThisGame = true;
    m_pendingSaves.push_back({std::move(result), !notKept});
    return std::nullopt;
}

// In the order they were due; a store still busy keeps the rest for the next try. A result
// leaves the journal only once the store holds it.
void GameSession::savePending(int patience)
{
    while (!m_pendingSaves.empty()) {
        const PendingSave pending = m_pendingSaves.front();
        try {
            trySave([&](TRegistry &registry) { saveKept(registry, pending.result, pending.result.id); }, patience);
        } catch (const ERegistryException &error) {
            if (IsStoreBusy(error)) {
                m_retry.start();
                return;
            }
            emit saveFailed(partOf(pending.result), error.failure());
        }
        m_pendingSaves.pop_front();
        if (pending.onDisk)
            kept().remove(pending.result.id);
    }
    reportKeptSetAside();
}

void GameSession::reportKeptSetAside()
{
    if (!m_kept)
        return;
    if (const std::optional<StoreFailure> setAside = m_kept->takeSetAside())
        emit keptResultsSetAside(*setAside);
}

void GameSession::saveWhatIsPending()
{
    m_retry.stop();
    savePending(0);
    m_retry.stop();
    const bool lost = std::ranges::any_of(m_pendingSaves, [](const PendingSave &pending) { return !pending.onDisk; });
    m_pendingSaves.clear();
    if (lost)
        emit resultLostAtClose();
}

// Results kept by an earlier game that closed or was killed while the store was busy are saved
// once the window is up, without waiting on the store.
void GameSession::loadSettings()
{
    LoadSettings(m_settings, m_appDir, store(Patience));
    for (KeptResult &result : kept().read())
        m_pendingSaves.push_back({std::move(result), true});
    QTimer::singleShot(0, this, [this] {
        if (!m_retry.isActive())
            savePending(0);
    });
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
void GameSession::finishGame()
{
    GameRecord record = RecordOf(m_sheet, QDateTime::currentDateTime());
    if (m_coach) {
        m_coach->gameFinished(m_sheet);
        const Review &review = *m_coach->review();
        if (!review.expectedAfterTurn.empty())
            record.figures = GameFigures{review.expectedAfterTurn.front(), review.choicesCost, review.luck};
    }
    m_keptThisGame = false;
    m_notKept.reset();
    QDeadlineTimer patience(EndOfGamePatience);
    saveResult({QString(), record}, int(patience.remainingTime()));

    GameResult result{m_sheet};
    const qint32 total = m_sheet.GameTotal();
    // Another game may have changed the table since this one started: it is the stored one
    // the total must reach.
    const HighScoreList table =
        StoredHighScores(store(int(patience.remainingTime()))).value_or(m_settings.Config.HighScores);
    result.reachedTable = HighScorePosition(table, total) > 0;
    if (result.reachedTable) {
        emit cueDue(SoundCue::HighScore);
        if (m_namePrompt) {
            if (const std::optional<QString> typed = m_namePrompt->askName(m_playerName))
                m_playerName = *typed;
        }
        m_playerName = CleanPlayerName(m_playerName);
        result.position =
            saveResult({QString(), HighScoreRow{m_playerName, total}}, EndOfGamePatience).value_or(0);
    } else {
        emit cueDue(SoundCue::GameFinished);
    }
    if (m_keptThisGame) {
        emit storeBusy(m_notKept);
        m_retry.start();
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
    }, Patience);
}

void GameSession::resetScores()
{
    trySave([this](TRegistry &store) { SaveResetScores(m_settings.Config, store); }, Patience);
}

HistoryRead GameSession::gameHistory()
{
    return ReadGameHistory(store(Patience));
}

void GameSession::clearGameHistory()
{
    trySave([](TRegistry &store) { ClearGameHistory(store); }, Patience);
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
