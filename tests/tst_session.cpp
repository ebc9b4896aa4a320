// The session without windows: whole games to their end, what the end decides and reports,
// and saves the store refuses, each on a real store in a temporary folder.
#include "endofgame.h"
#include "eventqueue.h"
#include "fixeddice.h"
#include "gamehistory.h"
#include "gameresults.h"
#include "gamesession.h"
#include "registry.h"
#include "scriptedgame.h"
#include "sessionhistory.h"
#include "sessionplayer.h"
#include "settings.h"
#include "storedgroups.h"
#include "storedvalues.h"
#include "storefixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <new>
#include <sys/stat.h>

namespace {

// Answers the name prompt with a name, or as Cancel does, noting what it was offered.
class ScriptedPrompt : public NamePrompt
{
public:
    std::optional<QString> askName(const QString &previous) override
    {
        offered << previous;
        if (fails)
            throw std::bad_alloc();
        return answer;
    }

    std::optional<QString> answer;
    bool fails = false;
    QStringList offered;
};

HighScoreList tableOf(qint32 lowest)
{
    HighScoreList rows;
    for (int i = 0; i < 5; ++i)
        rows.append({QStringLiteral("Row%1").arg(i + 1), lowest + (4 - i) * 10});
    return rows;
}

// The advisor's window as the store holds it.
AdvisorWindowState storedAdvisor()
{
    TRegistry store;
    Settings settings;
    LoadGroup(StoredGroup::AdvisorWindow, settings, QString(), store);
    return settings.advisor;
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wholeGameEntersTheTable();
    void gameBelowTheTableEndsWithTheSummary();
    void failedEndStillDealsTheNextGame_data();
    void failedEndStillDealsTheNextGame();
    void tableAsStoredWhenTheGameEnds_data();
    void tableAsStoredWhenTheGameEnds();
    void refusedSavesAreReportedAndTheGameGoesOn();
    void storeComesBackAfterAFailedSave();
    void soundSettingsSavedOrLeftWhole();
    void resetScores();
    void busyStoreKeepsTheResultUntilItIsFree();
    void busyStoreAtStartFallsBack();
    void resultWaitingAtCloseIsSavedAtTheNextStart();
    void keptResultSurvivesAKill_data();
    void keptResultSurvivesAKill();
    void secondSessionSavesAKeptResultOnce();
    void damagedJournalIsSetAside_data();
    void damagedJournalIsSetAside();
    void resultKeptInMemoryAloneIsReported();
    void busyStoreRefusesAChoiceWithItsReason();
    void finishedGameJoinsTheHistory();
    void newerVersionsHistoryIsToldOnce();
    void historyReadAheadReportsWhatItSetAside();
    void historyArrivesOnceWithWhatFinishedMeanwhile();
    void historyThatCannotBeReadSaysWhy();
    void busyStoreRefusesClearingTheHistoryWithItsReason();
    void refusedPlacesSayNothing_data();
    void refusedPlacesSayNothing();
    void advisorPlaceAfterAStoreThatComesBack();

private:
    // Plays the turns through the session's commands, holding as a 0 in a later roll says.
    void play(const QList<Turn> &turns);
    // The cues the session asked for, by their order.
    QList<SoundCue> cues() const;
    // The journal of results kept for a busy store.
    QString keptFile() const { return m_store.storeFile() + QStringLiteral(".kept"); }

    StoreFixture m_store;
    std::unique_ptr<GameSession> m_session;
    FixedDice *m_dice = nullptr;
    ScriptedPrompt m_prompt;
    std::unique_ptr<QSignalSpy> m_cues;
    std::unique_ptr<QSignalSpy> m_failures;
    QList<GameResult> m_results;
};

void TestSession::init()
{
    m_store.setUp();
    m_session = std::make_unique<GameSession>(QStringLiteral("/opt/quorbel/"));
    auto dice = std::make_unique<FixedDice>();
    m_dice = dice.get();
    m_session->setRandomSource(std::move(dice));
    m_prompt = {};
    m_session->setNamePrompt(&m_prompt);
    m_cues = std::make_unique<QSignalSpy>(m_session.get(), &GameSession::cueDue);
    m_failures = std::make_unique<QSignalSpy>(m_session.get(), &GameSession::saveFailed);
    m_results.clear();
    connect(m_session.get(), &GameSession::gameFinished, this, [this](const GameResult &result) {
        // The finished sheet is on show until the result has been seen.
        QVERIFY(m_session->sheet().IsOver());
        m_results.append(result);
    });
}

void TestSession::cleanup()
{
    m_failures.reset();
    m_cues.reset();
    m_session.reset();
    m_store.tearDown();
}

void TestSession::play(const QList<Turn> &turns)
{
    SessionPlayer player{*m_session, *m_dice};
    QVERIFY(playMoves(player, turns));
    QVERIFY(m_dice->allDrawn());
}

QList<SoundCue> TestSession::cues() const
{
    QList<SoundCue> played;
    for (const QList<QVariant> &signal : *m_cues)
        played << signal.at(0).value<SoundCue>();
    return played;
}

// Five of a kind, a bonus of 100 and straights: 280 enters the default table at row 2.
void TestSession::wholeGameEntersTheTable()
{
    m_session->loadSettings();
    m_prompt.answer = QStringLiteral("Ada");
    play(bonusTurns());

    QCOMPARE(m_results.size(), 1);
    QCOMPARE(m_results[0].sheet.GameTotal(), 280);
    QVERIFY(m_results[0].reachedTable);
    QCOMPARE(m_results[0].position, 2);
    QCOMPARE(m_prompt.offered, QStringList{QString()});
    QCOMPARE(m_failures->count(), 0);
    // Thirteen rolls, two five of a kinds, then the high score's cue before the name was asked.
    const QList<SoundCue> played = cues();
    QCOMPARE(played.count(SoundCue::Roll), 13);
    QCOMPARE(played.count(SoundCue::Quorbel), 2);
    QCOMPARE(played.back(), SoundCue::HighScore);
    QVERIFY(!played.contains(SoundCue::GameFinished));

    // The next game is on the sheet, and the store holds what the game added.
    QCOMPARE(m_session->sheet(), Sheet());
    QVERIFY(!m_session->canUndo());
    TConfigRec stored;
    LoadStatistics(stored);
    LoadHighScores(stored);
    QCOMPARE(stored.GamesPlayed, 1);
    QCOMPARE(stored.TotalScore, 280);
    QCOMPARE(stored.HighScores.at(1), (HighScoreRow{QStringLiteral("Ada"), 280}));
    QCOMPARE(m_session->config().HighScores, stored.HighScores);
    QCOMPARE(m_session->playerName(), QStringLiteral("Ada"));
}

void TestSession::gameBelowTheTableEndsWithTheSummary()
{
    m_session->loadSettings();
    play(plainTurns());

    QCOMPARE(m_results.size(), 1);
    QCOMPARE(m_results[0].sheet.GameTotal(), 130);
    QVERIFY(!m_results[0].reachedTable);
    QVERIFY(m_prompt.offered.isEmpty());
    QCOMPARE(cues().back(), SoundCue::GameFinished);
    QCOMPARE(m_session->config().GamesPlayed, 1);
}

void TestSession::failedEndStillDealsTheNextGame_data()
{
    QTest::addColumn<bool>("entersTable");
    QTest::newRow("name prompt") << true;
    QTest::newRow("result shown") << false;
}

// Whatever throws while the end is shown reaches the caller, with the next game dealt and the
// finished one counted.
void TestSession::failedEndStillDealsTheNextGame()
{
    QFETCH(bool, entersTable);
    m_session->loadSettings();
    m_prompt.fails = entersTable;
    if (!entersTable)
        connect(m_session.get(), &GameSession::gameFinished, this, [] { throw std::bad_alloc(); });
    bool threw = false;
    try {
        play(entersTable ? bonusTurns() : plainTurns());
    } catch (const std::bad_alloc &) {
        threw = true;
    }
    QVERIFY(threw);
    QCOMPARE(m_session->sheet(), Sheet());
    QVERIFY(!m_session->canUndo());
    QVERIFY(m_session->rollDice());
    TConfigRec stored;
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 1);
}

// Another game changed the stored table while this one ran: the total must reach the table
// as it stands when the game ends.
void TestSession::tableAsStoredWhenTheGameEnds_data()
{
    QTest::addColumn<qint32>("atStart");
    QTest::addColumn<qint32>("atEnd");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("position");

    QTest::newRow("lowered by a reset elsewhere") << 400 << 0 << true << 2;
    QTest::newRow("raised by a game elsewhere") << 0 << 400 << false << 0;
}

void TestSession::tableAsStoredWhenTheGameEnds()
{
    QFETCH(qint32, atStart);
    QFETCH(qint32, atEnd);
    QFETCH(bool, asked);
    QFETCH(int, position);

    TConfigRec start;
    start.HighScores = atStart == 0 ? DefaultHighScores() : tableOf(atStart);
    SaveHighScores(start);
    m_session->loadSettings();
    TConfigRec other;
    other.HighScores = atEnd == 0 ? DefaultHighScores() : tableOf(atEnd);
    SaveHighScores(other);

    m_prompt.answer = QStringLiteral("Bo");
    play(bonusTurns());
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(m_results[0].reachedTable, asked);
    QCOMPARE(m_results[0].position, position);
    QCOMPARE(m_prompt.offered.size(), asked ? 1 : 0);
    TConfigRec stored;
    LoadHighScores(stored);
    QCOMPARE(stored.HighScores.contains(HighScoreRow{QStringLiteral("Bo"), 280}), asked);
}

void TestSession::refusedSavesAreReportedAndTheGameGoesOn()
{
    m_session->loadSettings();
    QCOMPARE(m_store.refuseWrites(), QString());
    m_prompt.answer = QStringLiteral("Cy");
    play(bonusTurns());

    QCOMPARE(m_failures->count(), 2);
    QCOMPARE(m_failures->at(0).at(0).value<ResultPart>(), ResultPart::Statistics);
    QCOMPARE(m_failures->at(1).at(0).value<ResultPart>(), ResultPart::HighScore);
    // The reason for the windows to word, the store's own message as its detail.
    for (const QList<QVariant> &failure : *m_failures) {
        const auto reported = failure.at(1).value<StoreFailure>();
#ifdef Q_OS_WIN
        // The store asks the registry for full access to a key, so one that takes no writes
        // cannot be opened at all.
        QCOMPARE(reported.reason, StoreReason::Failed);
        QVERIFY2(reported.detail.contains(QStringLiteral("cannot be opened")), qPrintable(reported.detail));
#else
        QCOMPARE(reported.reason, StoreReason::Refused);
        QVERIFY2(reported.detail.contains(QStringLiteral("refused")), qPrintable(reported.detail));
#endif
    }
    // Nothing is reported as saved: no row is marked, memory keeps what the store holds.
    QCOMPARE(m_results.size(), 1);
    QVERIFY(m_results[0].reachedTable);
    QCOMPARE(m_results[0].position, 0);
    QCOMPARE(m_session->config().GamesPlayed, 0);
    QCOMPARE(m_session->config().HighScores, DefaultHighScores());
    QCOMPARE(m_session->sheet(), Sheet());
}

// A save that failed leaves the store to be opened afresh; once the store takes writes again
// the next game's results are saved.
void TestSession::storeComesBackAfterAFailedSave()
{
    m_session->loadSettings();
    QCOMPARE(m_store.refuseWrites(), QString());
    play(straightTurns({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    QCOMPARE(m_failures->count(), 1);
    QCOMPARE(m_store.allowWrites(), QString());

    play(straightTurns({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    QCOMPARE(m_failures->count(), 1);
    TConfigRec stored;
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 1);
    QCOMPARE(m_session->config().GamesPlayed, 1);
}

void TestSession::soundSettingsSavedOrLeftWhole()
{
    m_session->loadSettings();
    // A first start: every cue on with its file beside the program.
    QVERIFY(m_session->config().RollSound);
    QCOMPARE(m_session->config().RollSoundFile, QStringLiteral("/opt/quorbel/Sounds/roll.wav"));

    TConfigRec cues = m_session->config();
    cues.RollSound = false;
    cues.GameFinishedSoundFile = QStringLiteral("/tmp/end.wav");
    m_session->saveSoundSettings(cues);
    QVERIFY(!m_session->config().RollSound);
    TConfigRec stored;
    LoadSoundSettings(stored, QString());
    QVERIFY(!stored.RollSound);
    QCOMPARE(stored.GameFinishedSoundFile, QStringLiteral("/tmp/end.wav"));

    QCOMPARE(m_store.refuseWrites(), QString());
    cues.RollSound = true;
    QVERIFY_THROWS_EXCEPTION(ERegistryException, m_session->saveSoundSettings(cues));
    QVERIFY(!m_session->config().RollSound);
}

void TestSession::resetScores()
{
    TConfigRec played;
    played.HighScores = tableOf(500);
    played.GamesPlayed = 7;
    SaveHighScores(played);
    SaveStatistics(played);
    m_session->loadSettings();
    QCOMPARE(m_session->config().GamesPlayed, 7);

    QCOMPARE(m_store.refuseWrites(), QString());
    QVERIFY_THROWS_EXCEPTION(ERegistryException, m_session->resetScores());
    QCOMPARE(m_session->config().HighScores, tableOf(500));
    QCOMPARE(m_store.allowWrites(), QString());

    m_session->resetScores();
    QCOMPARE(m_session->config().HighScores, DefaultHighScores());
    QCOMPARE(m_session->config().GamesPlayed, 0);
    TConfigRec stored;
    LoadHighScores(stored);
    LoadStatistics(stored);
    QCOMPARE(stored.HighScores, DefaultHighScores());
    QCOMPARE(stored.GamesPlayed, 0);
}

// The end of a game does not wait for the store: the result is kept, said to be waiting, and
// saved once the store is free, never shown as saved before then.
void TestSession::busyStoreKeepsTheResultUntilItIsFree()
{
    m_session->loadSettings();
    QSignalSpy busy(m_session.get(), &GameSession::storeBusy);
    StoreLock lock(m_store.storeFile(), false);
    QVERIFY(lock.held());
    m_prompt.answer = QStringLiteral("Dee");
    play(bonusTurns());

    QCOMPARE(busy.count(), 1);
    QCOMPARE(m_failures->count(), 0);
    QCOMPARE(m_results.size(), 1);
    QVERIFY(m_results[0].reachedTable);
    QCOMPARE(m_results[0].position, 0);
    QCOMPARE(m_session->config().GamesPlayed, 0);

    lock.release();
    QTRY_COMPARE_WITH_TIMEOUT(m_session->config().GamesPlayed, 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->config().HighScores.at(1), (HighScoreRow{QStringLiteral("Dee"), 280}), 10000);
    TConfigRec stored;
    LoadStatistics(stored);
    LoadHighScores(stored);
    QCOMPARE(stored.GamesPlayed, 1);
    QCOMPARE(stored.HighScores.at(1), (HighScoreRow{QStringLiteral("Dee"), 280}));
    QCOMPARE(m_failures->count(), 0);
}

// Readers shut out too: the loads fall back as failed reads do, and the game plays.
void TestSession::busyStoreAtStartFallsBack()
{
    TConfigRec played;
    played.GamesPlayed = 4;
    SaveStatistics(played);
    // Where the statistics are in the registry, the file beside it is made as the game starts.
    QVERIFY(TRegistry().Connection());
    StoreLock lock(m_store.storeFile(), true);
    QVERIFY(lock.held());
    m_session->loadSettings();
    QCOMPARE(m_session->config().HighScores, DefaultHighScores());
    play(straightTurns({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    QCOMPARE(m_results.size(), 1);

    lock.release();
    QTRY_COMPARE_WITH_TIMEOUT(m_session->config().GamesPlayed, 5, 10000);
}

// Closing while the store is still busy tries once without waiting and leaves the result in
// the journal beside the store, saying nothing more: the next start saves it.
void TestSession::resultWaitingAtCloseIsSavedAtTheNextStart()
{
    m_session->loadSettings();
    QSignalSpy lost(m_session.get(), &GameSession::resultLostAtClose);
    StoreLock lock(m_store.storeFile(), false);
    QVERIFY(lock.held());
    play(straightTurns({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    m_session->saveWhatIsPending();
    QCOMPARE(m_failures->count(), 0);
    QCOMPARE(lost.count(), 0);
    QVERIFY(QFileInfo::exists(keptFile()));
    m_session.reset();
    lock.release();
    TConfigRec stored;
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 0);

    GameSession next(QStringLiteral("/opt/quorbel/"));
    QSignalSpy failures(&next, &GameSession::saveFailed);
    next.loadSettings();
    QTRY_COMPARE_WITH_TIMEOUT(next.config().GamesPlayed, 1, 10000);
    QTRY_VERIFY(!QFileInfo::exists(keptFile()));
    QCOMPARE(failures.count(), 0);
    QCOMPARE(HistoryOf(next).games.size(), std::size_t(1));
}

// Killed while the store was busy (the session goes without a word; another one starts on the
// same files): the kept game is saved whole, its high score included, and counted once, also
// when the journal outlived the save that took it, as a kill between the two leaves it.
void TestSession::keptResultSurvivesAKill_data()
{
    QTest::addColumn<bool>("killedAfterTheSave");
    QTest::newRow("killed while the store was busy") << false;
    QTest::newRow("killed between the save and the journal's update") << true;
}

void TestSession::keptResultSurvivesAKill()
{
    QFETCH(bool, killedAfterTheSave);

    m_session->loadSettings();
    StoreLock lock(m_store.storeFile(), false);
    QVERIFY(lock.held());
    m_prompt.answer = QStringLiteral("Eve");
    play(bonusTurns());
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(m_results[0].position, 0);
    QFile journal(keptFile());
    QVERIFY(journal.open(QIODevice::ReadOnly));
    const QByteArray kept = journal.readAll();
    journal.close();
    lock.release();
    if (killedAfterTheSave) {
        QTRY_COMPARE_WITH_TIMEOUT(m_session->config().HighScores.at(1), (HighScoreRow{QStringLiteral("Eve"), 280}), 10000);
        QTRY_VERIFY(!QFileInfo::exists(keptFile()));
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write(kept);
        journal.close();
    }
    m_session.reset();

    GameSession next(QStringLiteral("/opt/quorbel/"));
    QSignalSpy failures(&next, &GameSession::saveFailed);
    next.loadSettings();
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(keptFile()), 10000);
    QCOMPARE(failures.count(), 0);
    // The statistics as the finished sheet itself gives them, once.
    TConfigRec expected;
    RecordGame(expected, bonusGame());
    TConfigRec stored;
    LoadStatistics(stored);
    LoadHighScores(stored);
    QCOMPARE(stored.GamesPlayed, 1);
    QCOMPARE(stored.TotalScore, expected.TotalScore);
    QCOMPARE(stored.TotalQuorbel, expected.TotalQuorbel);
    QCOMPARE(stored.HighestLeftTotal, expected.HighestLeftTotal);
    QCOMPARE(stored.HighestRightTotal, expected.HighestRightTotal);
    QCOMPARE(stored.HighestBonusQuorbel, expected.HighestBonusQuorbel);
    QCOMPARE(stored.OneRollQuorbels, expected.OneRollQuorbels);
    QCOMPARE(stored.HighScores.count(HighScoreRow{QStringLiteral("Eve"), 280}), 1);
    QCOMPARE(next.config().GamesPlayed, 1);
    const HistoryRead history = HistoryOf(next);
    QCOMPARE(history.games.size(), std::size_t(1));
    QCOMPARE(history.games[0], RecordOf(bonusGame(), history.games[0].finished));
}

// Two sessions on the same files: the second saves the first one's kept result at its start,
// and the first, trying again, finds it saved and takes the stored values instead.
void TestSession::secondSessionSavesAKeptResultOnce()
{
    m_session->loadSettings();
    StoreLock lock(m_store.storeFile(), false);
    QVERIFY(lock.held());
    play(straightTurns({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    lock.release();

    GameSession other(QStringLiteral("/opt/quorbel/"));
    other.loadSettings();
    QTRY_COMPARE_WITH_TIMEOUT(other.config().GamesPlayed, 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->config().GamesPlayed, 1, 10000);
    QTRY_VERIFY(!QFileInfo::exists(keptFile()));
    TConfigRec stored;
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 1);
    QCOMPARE(HistoryOf(*m_session).games.size(), std::size_t(1));
    QCOMPARE(m_failures->count(), 0);
}

// A journal that cannot be read is set aside, said once, and changes nothing stored; the
// game plays on and saves as ever.
void TestSession::damagedJournalIsSetAside_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<bool>("pipe");

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not a journal") << QByteArray("PK\x03\x04 not text") << false;
    QTest::newRow("cut short") << QByteArray(R"({"format": 1, "results": [{"id": "a", "game": {"fin)") << false;
    QTest::newRow("a game no rules make")
        << QByteArray(R"({"format": 1, "results": [{"id": "a", "game": {"finished": "2026-01-01T10:00:00.000Z", )"
                      R"("total": 999, "rows": [1,2,3,4,5,6,7,8,9,10,11,12,13], "leftBonus": 0, "bonusRow": 0, )"
                      R"("quorbels": 0, "oneRollQuorbels": 0}}]})")
        << false;
    QTest::newRow("a high score without a name")
        << QByteArray(R"({"format": 1, "results": [{"id": "a", "highScore": {"total": 300}}]})") << false;
    QTest::newRow("a later format") << QByteArray(R"({"format": 2, "results": []})") << false;
#ifdef Q_OS_UNIX
    // Windows keeps its pipes out of the file system's folders.
    QTest::newRow("a pipe") << QByteArray() << true;
#endif
}

void TestSession::damagedJournalIsSetAside()
{
    QFETCH(QByteArray, journal);
    QFETCH(bool, pipe);

    TConfigRec played;
    played.GamesPlayed = 4;
    SaveStatistics(played);
    // The journal's folder, made with the store file.
    QVERIFY(TRegistry().Connection());
    if (pipe) {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps no pipes among the files of a folder");
#else
        QCOMPARE(::mkfifo(QFile::encodeName(keptFile()).constData(), 0600), 0);
#endif
    } else {
        QFile file(keptFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(journal);
    }
    QSignalSpy setAside(m_session.get(), &GameSession::keptResultsSetAside);
    m_session->loadSettings();
    QTRY_COMPARE(setAside.count(), 1);
    QCOMPARE(setAside.at(0).at(0).value<StoreFailure>().reason, StoreReason::Damaged);
    QVERIFY(!QFileInfo::exists(keptFile()));
    const QString aside = QFileInfo(keptFile()).fileName() + QStringLiteral(".damaged-*");
    QCOMPARE(QDir(m_store.storeFolder()).entryList({aside}, QDir::AllEntries | QDir::System).size(), 1);
    QCOMPARE(m_session->config().GamesPlayed, 4);

    play(plainTurns());
    TConfigRec stored;
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 5);
    QCOMPARE(setAside.count(), 1);
    QCOMPARE(m_failures->count(), 0);
}

// A journal that cannot be written (its folder made immutable) keeps the result in memory
// alone, says so when the game ends, and says it is lost when the game closes first.
void TestSession::resultKeptInMemoryAloneIsReported()
{
    m_session->loadSettings();
    QSignalSpy busy(m_session.get(), &GameSession::storeBusy);
    QSignalSpy lost(m_session.get(), &GameSession::resultLostAtClose);
    StoreLock lock(m_store.storeFile(), false);
    QVERIFY(lock.held());
    if (!m_store.makeImmutable(m_store.storeFolder()))
        QSKIP("chattr +i does not work here (it needs root and a file system that keeps the flag)");
    play(straightTurns({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    QCOMPARE(busy.count(), 1);
    const auto notKept = busy.at(0).at(0).value<std::optional<StoreFailure>>();
    QVERIFY(notKept);
    QVERIFY(!notKept->detail.isEmpty());
    m_session->saveWhatIsPending();
    QCOMPARE(lost.count(), 1);
    QCOMPARE(m_failures->count(), 0);
}

void TestSession::busyStoreRefusesAChoiceWithItsReason()
{
    m_session->loadSettings();
    StoreLock lock(m_store.storeFile(), false);
    QVERIFY(lock.held());
#ifdef Q_OS_WIN
    // The Scores are in the registry, which no program holds; the reset leaves the busy history
    // file alone, as it leaves the history everywhere.
    m_session->resetScores();
    QCOMPARE(m_session->config().HighScores, DefaultHighScores());
#else
    try {
        m_session->resetScores();
        QFAIL("the reset was taken by a busy store");
    } catch (const ERegistryException &error) {
        QCOMPARE(error.reason(), StoreReason::Busy);
    }
#endif
}

// The game joins the history with its statistics; a history that cannot take a game is set
// aside with one notice while the statistics are saved, and the Scores reset leaves it alone.
void TestSession::finishedGameJoinsTheHistory()
{
    QSignalSpy notices(m_session.get(), &GameSession::historyNotice);
    m_session->loadSettings();
    const QList<Turn> game = plainTurns();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    play(game);
    HistoryRead read = HistoryOf(*m_session);
    QCOMPARE(read.games.size(), std::size_t(1));
    QCOMPARE(read.games[0].total, 130);
    QCOMPARE(read.games[0].row(Row::Six), 30);
    QVERIFY(read.games[0].finished >= before && read.games[0].finished <= QDateTime::currentDateTime());
    // Without the advice table the advisor's figures are absent, not 0.
    QVERIFY(!read.games[0].figures);

    QCOMPARE(m_store.execRaw("CREATE TRIGGER refuse BEFORE INSERT ON games_played "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
             QString());
    play(game);
    play(game);
    QCOMPARE(m_failures->count(), 0);
    QCOMPARE(notices.count(), 1);
    QCOMPARE(m_session->config().GamesPlayed, 3);
    QCOMPARE(HistoryOf(*m_session).games.size(), std::size_t(2));

    m_session->resetScores();
    QCOMPARE(m_session->config().GamesPlayed, 0);
    QCOMPARE(HistoryOf(*m_session).games.size(), std::size_t(2));
    m_session->clearGameHistory();
    QVERIFY(HistoryOf(*m_session).games.empty());
}

// A newer version's history is shown and left as it is; the player hears so once, and every
// game still counts in the statistics.
void TestSession::newerVersionsHistoryIsToldOnce()
{
    QVERIFY(m_store.placeStore(QStringLiteral(QUORBEL_FIXTURES "/history-newer.db")));
    QSignalSpy notices(m_session.get(), &GameSession::historyNotice);
    m_session->loadSettings();
    QCOMPARE(m_session->config().GamesPlayed, 3);
    play(plainTurns());
    play(plainTurns());
    QCOMPARE(m_failures->count(), 0);
    QCOMPARE(notices.count(), 1);
    const auto told = notices.at(0).at(0).value<HistoryAppended>();
    QCOMPARE(told.outcome, HistoryAppend::KeptByNewerVersion);
    QCOMPARE(told.failure.reason, StoreReason::NewerVersion);
    QCOMPARE(m_session->config().GamesPlayed, 5);
    QCOMPARE(HistoryOf(*m_session).games.size(), std::size_t(3));
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM games_played"), 4);
    QVERIFY_THROWS_EXCEPTION(ERegistryException, m_session->clearGameHistory());
}

// The history is read ahead from the first roll; what that reading set aside is reported with
// the games when they are asked for, once.
void TestSession::historyReadAheadReportsWhatItSetAside()
{
    m_session->loadSettings();
    play(plainTurns());
    // This session's own reading ahead is over before the history is damaged.
    QCOMPARE(HistoryOf(*m_session).games.size(), std::size_t(1));
    QCOMPARE(m_store.execRaw("INSERT INTO games_played (finished, total) VALUES ('not a date', 0)"), QString());
    auto later = std::make_unique<GameSession>(QStringLiteral("/opt/quorbel/"));
    auto dice = std::make_unique<FixedDice>();
    dice->script(std::array{1, 2, 3, 4, 5});
    later->setRandomSource(std::move(dice));
    later->loadSettings();
    QVERIFY(later->rollDice());
    HistoryRead read = HistoryOf(*later);
    QCOMPARE(read.games.size(), std::size_t(1));
    QCOMPARE(read.setAside, 1);
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM games_played_aside"), 1);
    read = HistoryOf(*later);
    QCOMPARE(read.games.size(), std::size_t(1));
    QCOMPARE(read.setAside, 0);
}

// The games arrive through the event loop, never inside the request; a request made while a
// reading runs is answered once, with the game finished in between.
void TestSession::historyArrivesOnceWithWhatFinishedMeanwhile()
{
    m_session->loadSettings();
    play(plainTurns());
    int answers = 0;
    std::size_t games = 0;
    connect(m_session.get(), &GameSession::gameHistoryRead, this, [&](const HistoryRead &read) {
        QCOMPARE(QThread::currentThread(), thread());
        ++answers;
        games = read.games.size();
    });
    m_session->requestGameHistory();
    QCOMPARE(answers, 0);
    play(plainTurns());
    m_session->requestGameHistory();
    QTRY_COMPARE(answers, 1);
    QCOMPARE(games, std::size_t(2));
    QVERIFY(eventQueueIdle());
    QCOMPARE(answers, 1);
}

// A store that cannot be opened gives no games and says why, through the same answer.
void TestSession::historyThatCannotBeReadSaysWhy()
{
    QVERIFY(QDir().mkpath(m_store.storeFile()));
    const HistoryRead read = HistoryOf(*m_session);
    QVERIFY(read.failure);
    QCOMPARE(read.failure->reason, StoreReason::Missing);
    QVERIFY(read.games.empty());
}

// The session's store opened while another program held it: clearing the history is refused
// with the reason every busy choice gets, and no game is lost.
void TestSession::busyStoreRefusesClearingTheHistoryWithItsReason()
{
    {
        TRegistry other;
        other.BeginTransaction();
        AppendGameHistory(other, RecordOf(bonusGame(), QDateTime::currentDateTime()));
        other.CommitTransaction();
    }
    StoreLock lock(m_store.storeFile(), false);
    QVERIFY(lock.held());
    m_session->loadSettings();
    try {
        m_session->clearGameHistory();
        QFAIL("the history was cleared on a busy store");
    } catch (const ERegistryException &error) {
        QCOMPARE(error.reason(), StoreReason::Busy);
    }
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM games_played"), 1);

    lock.release();
    QCOMPARE(HistoryOf(*m_session).games.size(), std::size_t(1));
    m_session->clearGameHistory();
    QVERIFY(HistoryOf(*m_session).games.empty());
}

// As the game closes, the main window's place is saved and then the advisor's; a store that
// refuses either says nothing, and what it takes is saved all the same.
void TestSession::refusedPlacesSayNothing_data()
{
    QTest::addColumn<bool>("everyWrite");
    QTest::newRow("main window's place refused") << false;
    QTest::newRow("every write refused") << true;
}

void TestSession::refusedPlacesSayNothing()
{
    QFETCH(bool, everyWrite);

    m_session->loadSettings();
    if (everyWrite) {
        QCOMPARE(m_store.refuseWrites(), QString());
    } else {
#ifdef Q_OS_WIN
        // The registry refuses a key whole: the place's, which holds the statistics as well.
        QVERIFY(m_store.makeKeyReadOnly(QString::fromLatin1(MainKeyPath)));
#else
        QCOMPARE(m_store.execRaw("CREATE TRIGGER refuse_place BEFORE INSERT ON key_values "
                                 "WHEN NEW.folded_name = 'ypos' BEGIN SELECT RAISE(ABORT, 'refused'); END;"),
                 QString());
#endif
    }
    const AdvisorWindowState advisor{true, QPoint(40, 50), true};
    m_session->saveWindowPlace(QPoint(7, 8));
    m_session->saveAdvisorWindow(advisor);
    QCOMPARE(m_failures->count(), 0);
    QCOMPARE(m_session->settings().advisor, advisor);
    QCOMPARE(LoadWindowPosition(), std::optional<QPoint>());
    QCOMPARE(storedAdvisor(), everyWrite ? AdvisorWindowState() : advisor);

#ifdef Q_OS_WIN
    const bool statisticsRefused = true;
#else
    const bool statisticsRefused = everyWrite;
#endif
    if (statisticsRefused)
        QCOMPARE(m_store.allowWrites(), QString());
    // Nor was the place written where the store could not be read.
    QCOMPARE(LoadWindowPosition(), std::optional<QPoint>());
    play(straightTurns({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    QCOMPARE(m_failures->count(), 0);
    TConfigRec stored;
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 1);
}

// The advisor's place, refused by a store that takes no writes, is saved once the store takes
// them again: the refusal leaves the connection to be opened afresh.
void TestSession::advisorPlaceAfterAStoreThatComesBack()
{
    SaveStatistics(TConfigRec());
    if (!m_store.makeImmutable(m_store.storeFile()))
        QSKIP("chattr +i does not work here (it needs root and a file system that keeps the flag)");
    m_session->loadSettings();
    m_session->saveAdvisorWindow({true, QPoint(40, 50), false});
    QCOMPARE(storedAdvisor(), AdvisorWindowState());

    m_store.liftImmutable();
    m_session->saveAdvisorWindow({true, QPoint(60, 70), false});
    QCOMPARE(storedAdvisor(), (AdvisorWindowState{true, QPoint(60, 70), false}));
    QCOMPARE(m_failures->count(), 0);
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
