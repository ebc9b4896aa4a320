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
#include <QDeadlineTimer>
#include <QThread>

#include <exception>
#include <utility>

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

} // namespace

GameSession::GameSession(const QString &appDir, QObject *parent)
    : QObject(parent)
    , m_appDir(appDir)
    , m_history(std::make_unique<GameHistoryReader>())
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

int GameSession::saveKept(TRegistry &store, const KeptResult &result, const QString &keptId)
{
    if (const auto *record = std::get_if<GameRecord>(&result.save)) {
        // The game joins the history in the statistics' own transaction.
        HistoryAppended appended;
        SaveFinishedGame(
            m_settings.Config, TallyOf(*record), store,
            [&](TRegistry &same) { appended = AppendGameHistory(same, *record); }, keptId);
        reportHistoryAppend(appended);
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
    readHistoryAhead();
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
void GameSession::settleFinishedGame()
{
    GameRecord record = RecordOf(sheet(), QDateTime::currentDateTime());
    if (m_coach) {
        m_coach->gameFinished(sheet());
        const Review &review = *m_coach->review();
        if (!review.expectedAfterTurn.empty())
            record.figures = GameFigures{review.expectedAfterTurn.front(), review.choicesCost, review.luck};
    }
    m_keptThisGame = false;
    m_notKept.reset();
    QDeadlineTimer patience(EndOfGamePatience);
    saveResult({QString(), record}, int(patience.remainingTime()));

    GameResult result{sheet()};
    const qint32 total = sheet().GameTotal();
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

// Said once the save holding it was committed, so nothing is reported that did not happen.
void GameSession::reportHistoryAppend(const HistoryAppended &appended)
{
    if (appended.outcome == HistoryAppend::Added)
        return;
    if (appended.outcome == HistoryAppend::KeptByNewerVersion && std::exchange(m_toldNewerHistory, true))
        return;
    emit historyNotice(appended);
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

void GameSession::readHistoryAhead()
{
    if (std::exchange(m_historyReadAhead, true) || m_historyReading.valid())
        return;
    startHistoryReading();
}

void GameSession::requestGameHistory()
{
    m_historyReadAhead = true;
    m_historyWanted = true;
    if (m_historyReading.valid())
        m_historyAgain = true;
    else
        startHistoryReading();
}

// One reading at a time, on a store connection of its own; its end is taken up on the
// session's thread.
void GameSession::startHistoryReading()
{
    // The session's own connection opens the file first (and makes it, the first time), so
    // the reader's connection never races it to make the file the game's end then saves to.
    store(Patience).Connection();
    m_historyReading = std::async(std::launch::async, [this, reader = m_history.get()] {
        TRegistry own;
        own.SetPatience(Patience);
        HistoryRead read = reader->read(own);
        QMetaObject::invokeMethod(this, &GameSession::historyReadingDone, Qt::QueuedConnection);
        return read;
    });
}

// Taken up from the event loop, so whatever the reading threw (it reports the store's own
// failures in what it returns; this is memory running out) ends here, as a reading that failed.
void GameSession::historyReadingDone()
{
    HistoryRead read;
    try {
        read = m_historyReading.get();
    } catch (const std::exception &error) {
        read.failure = StoreFailure{StoreReason::Failed, QString::fromLocal8Bit(error.what())};
    }
    m_historySetAside += read.setAside;
    m_historyTableSetAside = m_historyTableSetAside || read.tableSetAside;
    if (std::exchange(m_historyAgain, false)) {
        startHistoryReading();
        return;
    }
    if (!std::exchange(m_historyWanted, false))
        return;
    read.setAside = std::exchange(m_historySetAside, 0);
    read.tableSetAside = std::exchange(m_historyTableSetAside, false);
    emit gameHistoryRead(read);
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
