// The games played: kept in the store beside the statistics and in the same transaction, read
// back with damage set aside, exported as CSV; best play's figures read back as written.
#include "bestplay.h"
#include "gamehistory.h"
#include "gameresults.h"
#include "figuretext.h"
#include "historycsv.h"
#include "historycolumns.h"
#include "historyfigures.h"
#include "registry.h"
#include "scriptedgame.h"
#include "settings.h"
#include "storedgroups.h"
#include "storedvalues.h"
#include "storefixture.h"

#include <QMap>
#include <QTest>
#include <QTimeZone>

#include <sqlite3.h>

namespace {

// A fixed moment in UTC, so records built in different places compare equal and the CSV text is
// known beforehand.
const QDateTime Finished(QDate(2026, 12, 16), QTime(1, 2, 3), QTimeZone::utc());

GameRecord bonusRecord(std::optional<GameFigures> figures = GameFigures{255.365, 12.5, -3.25})
{
    // The scripted game is played afresh on each call, so two records with the same figures are
    // equal. Passing no figures gives a game saved without them.
    GameRecord record = RecordOf(bonusGame(), Finished);
    record.figures = figures;
    return record;
}

HistoryAppended saveGame(TRegistry &registry, const GameRecord &record)
{
    TConfigRec config;
    HistoryAppended appended;
    SaveFinishedGame(config, bonusGame(), registry,
                     [&](TRegistry &same) { appended = AppendGameHistory(same, record); });
    return appended;
}

// A record's row as SQL, written past the game's code in the declared columns, with the values
// named replaced as given.
QByteArray rawRow(const GameRecord &record, const QMap<QByteArray, QByteArray> &replaced = {})
{
    QByteArray values;
    for (const HistoryColumn &column : HistoryColumns()) {
        QByteArray value;
        if (replaced.contains(column.name))
            value = replaced.value(column.name);
        else if (column.kind == HistoryColumnKind::Finished)
            value = "'" + FinishedText(record.finished).toLatin1() + "'";
        else if (const std::optional<qint64> number = ColumnNumber(column, record))
            value = QByteArray::number(*number);
        else
            value = "NULL";
        values += (values.isEmpty() ? "" : ", ") + value;
    }
    return "INSERT INTO games_played (" + HistoryColumnList() + ") VALUES (" + values + ")";
}

QString fixture(const char *name)
{
    return QStringLiteral(QUORBEL_FIXTURES "/") + QLatin1String(name);
}

// The games the fixture stores were written with.
std::vector<GameRecord> fixtureGames()
{
    GameRecord third = RecordOf(leftBonusGame(), Finished.addDays(2));
    third.figures = GameFigures{255.36, 0.001, 7.5};
    return {bonusRecord(), RecordOf(plainGame(), Finished.addDays(1)), third};
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void gamesComeBackAsSaved();
    void savedWithTheStatisticsOrNotAtAll();
    void historyThatCannotTakeAGameIsSetAsideOnce_data();
    void historyThatCannotTakeAGameIsSetAsideOnce();
    void twoProcessesBothLand();
    void readingAgainSeesWhatOthersChanged();
    void damagedRecordsAreSetAsideOnce();
    void damagedDuplicateTakesNoGoodGameAlong();
    void tableOfAnotherShapeIsKeptAside_data();
    void tableOfAnotherShapeIsKeptAside();
    void storeOfTheFirstVersionOpensWhole();
    void columnOfALaterVersionIsKept();
    void newerVersionsHistoryIsOnlyRead();
    void tornReadSetsNothingAside();
    void unreadableStoreSaysWhy();
    void clearingLeavesTheStatistics();
    void storeBusyAtOpenKeepsTheHistory();
    void recordsTheRulesCannotMakeAreRejected_data();
    void recordsTheRulesCannotMakeAreRejected();
    void csvForASpreadsheet();
    void figuresRoundAsShown_data();
    void figuresRoundAsShown();
    void bestPlayReadsBackAsWritten();
    void bestPlayDamageIsRefused_data();
    void bestPlayDamageIsRefused();
    void figuresForTheCharts();

private:
    // Set up and torn down around each test and data row, so the counts below start from an empty
    // store.
    StoreFixture m_store;
};

void TestHistory::init()
{
    m_store.setUp();
}

void TestHistory::cleanup()
{
    m_store.tearDown();
}

void TestHistory::gamesComeBackAsSaved()
{
    TRegistry registry;
    QVERIFY(ReadGameHistory(registry).games.empty());
    QCOMPARE(saveGame(registry, bonusRecord()).outcome, HistoryAppend::Added);
    saveGame(registry, bonusRecord(std::nullopt));

    const HistoryRead read = ReadGameHistory(registry);
    QVERIFY(!read.failure);
    QCOMPARE(read.setAside, 0);
    QCOMPARE(read.games.size(), std::size_t(2));
    QCOMPARE(read.games[0], bonusRecord());
    QCOMPARE(read.games[1], bonusRecord(std::nullopt));
    QCOMPARE(read.games[0].total, 280);
    QCOMPARE(read.games[0].bonusRow, 100);
    QCOMPARE(read.games[0].quorbels, 2);
}

// Statistics the store refuses take the game's record with them.
void TestHistory::savedWithTheStatisticsOrNotAtAll()
{
    {
        TRegistry registry;
        saveGame(registry, bonusRecord());
    }
#ifdef Q_OS_WIN
    QVERIFY(m_store.makeKeyReadOnly(QString::fromLatin1(MainKeyPath)));
#else
    QCOMPARE(m_store.execRaw("CREATE TRIGGER refuse BEFORE UPDATE ON key_values "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
             QString());
#endif
    TRegistry registry;
    QVERIFY_THROWS_EXCEPTION(ERegistryException, saveGame(registry, bonusRecord()));
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM games_played"), 1);
#ifdef Q_OS_WIN
    // The store cannot open a key it may not write, so the statistics are read once it may.
    QCOMPARE(m_store.allowWrites(), QString());
#endif
    TConfigRec stored;
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 1);
}

// A history the game cannot write to never stops the statistics: it is kept aside whole (a
// view or an index in its place holds no games, and goes), the game starts a fresh one, and
// the next game goes in as ever.
void TestHistory::historyThatCannotTakeAGameIsSetAsideOnce_data()
{
    QTest::addColumn<QByteArray>("reshape");
    QTest::addColumn<QByteArray>("keptGames");
    const QByteArray rebuilt = "ALTER TABLE games_played RENAME TO old; " + HistoryTableSql();
    const QByteArray aside = "SELECT count(*) FROM sqlite_master WHERE name LIKE 'games_played_corrupt_%'";
    QTest::newRow("extra NOT NULL column")
        << rebuilt.chopped(1) + ", seed INTEGER NOT NULL); INSERT INTO games_played SELECT *, 7 FROM old; "
                                "DROP TABLE old"
        << aside;
    QTest::newRow("CHECK") << rebuilt.chopped(1) + ", CHECK (total < 200)); "
                                                   "INSERT INTO games_played SELECT * FROM old; DROP TABLE old"
                           << aside;
    QTest::newRow("aborting trigger") << QByteArray("CREATE TRIGGER refuse BEFORE INSERT ON games_played "
                                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                      << aside;
    QTest::newRow("columns of its own")
        << QByteArray("DROP TABLE games_played; CREATE TABLE games_played (something TEXT); "
                      "INSERT INTO games_played VALUES ('x')")
        << aside;
    QTest::newRow("view") << QByteArray("ALTER TABLE games_played RENAME TO kept; "
                                        "CREATE VIEW games_played AS SELECT * FROM kept")
                          << QByteArray("SELECT count(*) FROM kept");
    QTest::newRow("index") << QByteArray("ALTER TABLE games_played RENAME TO kept; "
                                         "CREATE INDEX games_played ON kept (total)")
                           << QByteArray("SELECT count(*) FROM kept");
}

void TestHistory::historyThatCannotTakeAGameIsSetAsideOnce()
{
    QFETCH(QByteArray, reshape);
    QFETCH(QByteArray, keptGames);
    const GameRecord plain = RecordOf(plainGame(), Finished);
    {
        TRegistry registry;
        saveGame(registry, plain);
    }
    QCOMPARE(m_store.execRaw(reshape.constData()), QString());

    TRegistry registry;
    QCOMPARE(saveGame(registry, bonusRecord()).outcome, HistoryAppend::AddedToFreshHistory);
    TConfigRec stored;
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 2);
    QCOMPARE(m_store.rawNumber(keptGames.constData()), 1);
    HistoryRead read = ReadGameHistory(registry);
    QCOMPARE(read.games, std::vector<GameRecord>{bonusRecord()});
    QVERIFY(!read.tableSetAside);

    QCOMPARE(saveGame(registry, plain).outcome, HistoryAppend::Added);
    read = ReadGameHistory(registry);
    QCOMPARE(read.games.size(), std::size_t(2));
    QCOMPARE(m_store.rawNumber(keptGames.constData()), 1);
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 3);
}

// Two game processes each hold a connection of their own; each game lands.
void TestHistory::twoProcessesBothLand()
{
    TRegistry first;
    TRegistry second;
    // Both connections look at the empty store before either writes. The second save must still
    // add to the first one's count and not write back what it saw earlier.
    QVERIFY(ReadGameHistory(first).games.empty());
    QVERIFY(ReadGameHistory(second).games.empty());
    saveGame(first, bonusRecord());
    saveGame(second, bonusRecord(std::nullopt));
    QCOMPARE(ReadGameHistory(first).games.size(), std::size_t(2));
    TConfigRec stored;
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 2);
}

// A reader keeps what it read and reads only the rows added since, yet a history changed
// behind it in any other way is read whole again.
void TestHistory::readingAgainSeesWhatOthersChanged()
{
    TRegistry registry;
    TRegistry other;
    GameHistoryReader reader;
    saveGame(registry, bonusRecord());
    QCOMPARE(reader.read(registry).games.size(), std::size_t(1));
    saveGame(other, bonusRecord(std::nullopt));
    HistoryRead read = reader.read(registry);
    QCOMPARE(read.games, (std::vector<GameRecord>{bonusRecord(), bonusRecord(std::nullopt)}));
    QCOMPARE(m_store.execRaw(rawRow(bonusRecord(), {{"total", "'many'"}}).constData()), QString());
    read = reader.read(registry);
    QCOMPARE(read.games.size(), std::size_t(2));
    QCOMPARE(read.setAside, 1);

    ClearGameHistory(other);
    QVERIFY(reader.read(registry).games.empty());
    saveGame(registry, bonusRecord());
    QCOMPARE(reader.read(registry).games.size(), std::size_t(1));
    // Cleared and played again elsewhere: as many rows, of another game.
    const GameRecord plain = RecordOf(plainGame(), Finished.addDays(5));
    QCOMPARE(m_store.execRaw(("DELETE FROM games_played; " + rawRow(plain)).constData()), QString());
    QCOMPARE(reader.read(registry).games, std::vector<GameRecord>{plain});
}

void TestHistory::damagedRecordsAreSetAsideOnce()
{
    TRegistry registry;
    saveGame(registry, bonusRecord());
    QCOMPARE(m_store.execRaw(rawRow(bonusRecord(), {{"total", "'many'"}}).constData()), QString());
    QCOMPARE(m_store.execRaw(rawRow(bonusRecord(), {{"row12", "7"}}).constData()), QString());
    QCOMPARE(m_store.execRaw(rawRow(bonusRecord(), {{"finished", "'not a date'"}}).constData()), QString());
    QCOMPARE(m_store.execRaw(rawRow(bonusRecord(), {{"luck_milli", "NULL"}}).constData()), QString());
    saveGame(registry, bonusRecord(std::nullopt));

    HistoryRead read = ReadGameHistory(registry);
    QCOMPARE(read.games.size(), std::size_t(2));
    QCOMPARE(read.games[1], bonusRecord(std::nullopt));
    QCOMPARE(read.setAside, 4);
    QVERIFY(!read.tableSetAside);
    // Nothing is lost, and nothing is reported twice.
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM games_played_aside"), 4);
    read = ReadGameHistory(registry);
    QCOMPARE(read.games.size(), std::size_t(2));
    QCOMPARE(read.setAside, 0);
}

// In a table made by hand an id may repeat; the rows are told apart by their own identity, so
// a damaged row moves alone and the good game with its id stays.
void TestHistory::damagedDuplicateTakesNoGoodGameAlong()
{
    {
        TRegistry registry;
        saveGame(registry, bonusRecord());
    }
    const QByteArray byHand = "ALTER TABLE games_played RENAME TO old; "
                              + HistoryTableSql().replace("id INTEGER PRIMARY KEY", "id INTEGER")
                              + "; INSERT INTO games_played SELECT * FROM old; DROP TABLE old; "
                              + rawRow(bonusRecord(), {{"total", "'many'"}}) + "; UPDATE games_played SET id = 1";
    QCOMPARE(m_store.execRaw(byHand.constData()), QString());
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM games_played WHERE id = 1"), 2);

    TRegistry registry;
    HistoryRead read = ReadGameHistory(registry);
    QCOMPARE(read.setAside, 1);
    QCOMPARE(read.games, std::vector<GameRecord>{bonusRecord()});
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM games_played_aside"), 1);
    read = ReadGameHistory(registry);
    QCOMPARE(read.games, std::vector<GameRecord>{bonusRecord()});
    QCOMPARE(read.setAside, 0);
}

// A table the game cannot read, met when the history is read: kept under another name and
// reported once (as is one that an earlier version set aside while saving a game), and the
// games go on into a fresh one.
void TestHistory::tableOfAnotherShapeIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::newRow("met by a read") << QByteArray("games_played");
    QTest::newRow("set aside by an earlier version") << QByteArray("games_played_unreported_20261216010203000");
}

void TestHistory::tableOfAnotherShapeIsKeptAside()
{
    QFETCH(QByteArray, table);
    {
        TRegistry registry;
        QVERIFY(ReadGameHistory(registry).games.empty());
    }
    QCOMPARE(m_store.execRaw(("CREATE TABLE " + table + " (something TEXT); INSERT INTO " + table + " VALUES ('x')")
                                 .constData()),
             QString());
    TRegistry registry;
    HistoryRead read = ReadGameHistory(registry);
    QVERIFY(read.tableSetAside);
    QVERIFY(read.games.empty());
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM sqlite_master WHERE name LIKE 'games_played_corrupt_%'"), 1);
    read = ReadGameHistory(registry);
    QVERIFY(!read.tableSetAside);
    saveGame(registry, bonusRecord());
    QCOMPARE(ReadGameHistory(registry).games.size(), std::size_t(1));
}

// The store as the first version of the history left it opens with every game and value.
void TestHistory::storeOfTheFirstVersionOpensWhole()
{
    QVERIFY(m_store.placeStore(fixture("history-v1.db")));
    TRegistry registry;
    HistoryRead read = ReadGameHistory(registry);
    QVERIFY2(!read.failure, qPrintable(read.failure ? read.failure->detail : QString()));
    QCOMPARE(read.games, fixtureGames());
    QCOMPARE(read.setAside, 0);
    TConfigRec stored;
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 3);
    QCOMPARE(saveGame(registry, bonusRecord()).outcome, HistoryAppend::Added);
    QCOMPARE(ReadGameHistory(registry).games.size(), std::size_t(4));
}

// A column this version does not know, as a later one may add, is kept as it is: the games
// are read, a new one is written beside them, and none is set aside.
void TestHistory::columnOfALaterVersionIsKept()
{
    QVERIFY(m_store.placeStore(fixture("history-extra-column.db")));
    TRegistry registry;
    QCOMPARE(ReadGameHistory(registry).games, fixtureGames());
    QCOMPARE(saveGame(registry, bonusRecord(std::nullopt)).outcome, HistoryAppend::Added);
    const HistoryRead read = ReadGameHistory(registry);
    QCOMPARE(read.games.size(), std::size_t(4));
    QCOMPARE(read.games[3], bonusRecord(std::nullopt));
    QCOMPARE(read.setAside, 0);
    QVERIFY(!read.tableSetAside);
    QCOMPARE(m_store.rawNumber("SELECT sum(dice_seed) FROM games_played"), 1001 + 1002 + 1003);
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM sqlite_master WHERE name LIKE 'games\\_played\\_%' ESCAPE '\\'"),
             0);
}

// A newer version's history is shown, and nothing in it is changed: not its damaged-looking
// row, not by a finished game, not by clearing. The values beside it are saved as ever.
void TestHistory::newerVersionsHistoryIsOnlyRead()
{
    QVERIFY(m_store.placeStore(fixture("history-newer.db")));
    const char *const unchanged = "SELECT count(*) * 10000 + sum(dice_seed) FROM games_played";
    const qint64 before = m_store.rawNumber(unchanged);
    TRegistry registry;
    HistoryRead read = ReadGameHistory(registry);
    QVERIFY(read.keptByNewerVersion);
    QCOMPARE(read.games, fixtureGames());
    QCOMPARE(read.setAside, 0);

    TConfigRec config;
    HistoryAppended appended;
    SaveFinishedGame(config, bonusGame(), registry,
                     [&](TRegistry &same) { appended = AppendGameHistory(same, bonusRecord()); });
    QCOMPARE(appended.outcome, HistoryAppend::KeptByNewerVersion);
    QCOMPARE(SaveHighScoreRow(config, QStringLiteral("Newer"), 290, registry), 2);
    QVERIFY_THROWS_EXCEPTION(ERegistryException, ClearGameHistory(registry));

    QCOMPARE(m_store.rawNumber(unchanged), before);
    QCOMPARE(m_store.rawNumber("PRAGMA user_version"), 2);
    QVERIFY(m_store.asideFiles().isEmpty());
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM sqlite_master WHERE name LIKE 'games\\_played\\_%' ESCAPE '\\'"),
             0);
    TConfigRec stored;
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 4);
    LoadHighScores(stored);
    QCOMPARE(stored.HighScores.at(1).name, QStringLiteral("Newer"));
}

// Locked with readers shut out and its log unreadable, the store is read as the file stands:
// here an older state in which a game looks damaged, mended since in the log. Such a reading
// neither counts nor moves anything, not even once the store is free again behind it.
void TestHistory::tornReadSetsNothingAside()
{
    {
        TRegistry registry;
        saveGame(registry, bonusRecord());
    }
    QCOMPARE(m_store.execRaw("UPDATE games_played SET total = 0"), QString());
    sqlite3 *holder = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_store.storeFile()).constData(), &holder, SQLITE_OPEN_READWRITE,
                             nullptr),
             SQLITE_OK);
    QCOMPARE(sqlite3_exec(holder,
                          "PRAGMA locking_mode = EXCLUSIVE; UPDATE games_played SET total = 280; BEGIN EXCLUSIVE; "
                          "INSERT INTO keys (path, folded_path) VALUES ('x', 'x')",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);

    TRegistry registry;
    registry.SetPatience(100);
    HistoryRead read = ReadGameHistory(registry);
    QVERIFY(read.games.empty());
    QCOMPARE(read.setAside, 0);

    // The store is free, and the same connection reads what it saw before.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(holder);
    registry.SetPatience(5000);
    read = ReadGameHistory(registry);
    QCOMPARE(read.setAside, 0);

    TRegistry afterwards;
    read = ReadGameHistory(afterwards);
    QCOMPARE(read.games, std::vector<GameRecord>{bonusRecord()});
    QCOMPARE(read.setAside, 0);
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM sqlite_master WHERE name = 'games_played_aside'"), 0);
}

void TestHistory::unreadableStoreSaysWhy()
{
    TRegistry registry(QStringLiteral("relative/registry.db"));
    const HistoryRead read = ReadGameHistory(registry);
    QVERIFY(read.games.empty());
    QVERIFY(read.failure);
    QVERIFY_THROWS_EXCEPTION(ERegistryException, ClearGameHistory(registry));
}

void TestHistory::clearingLeavesTheStatistics()
{
    TRegistry registry;
    saveGame(registry, bonusRecord());
    ClearGameHistory(registry);
    QVERIFY(ReadGameHistory(registry).games.empty());
    TConfigRec stored;
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 1);
}

// A store object opened while another program held the store reads the games; clearing them
// then is refused as busy, and damaged rows wait, uncounted; once the store is free both go
// through.
void TestHistory::storeBusyAtOpenKeepsTheHistory()
{
    {
        TRegistry registry;
        saveGame(registry, bonusRecord());
    }
    QCOMPARE(m_store.execRaw(rawRow(bonusRecord(), {{"finished", "'not a date'"}}).constData()), QString());
    StoreLock lock(m_store.storeFile(), false);
    QVERIFY(lock.held());
    TRegistry registry;
    registry.SetPatience(100);
    HistoryRead read = ReadGameHistory(registry);
    QCOMPARE(read.games.size(), std::size_t(1));
    QCOMPARE(read.setAside, 0);
    try {
        ClearGameHistory(registry);
        QFAIL("the history was cleared on a busy store");
    } catch (const ERegistryException &error) {
        QVERIFY2(IsStoreBusy(error), error.what());
    }
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM games_played"), 2);

    lock.release();
    registry.SetPatience(5000);
    read = ReadGameHistory(registry);
    QCOMPARE(read.games.size(), std::size_t(1));
    QCOMPARE(read.setAside, 1);
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM games_played_aside"), 1);
    ClearGameHistory(registry);
    QVERIFY(ReadGameHistory(registry).games.empty());
    QCOMPARE(ReadGameHistory(registry).setAside, 0);
}

void TestHistory::recordsTheRulesCannotMakeAreRejected_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    // Fields: 1 to 13 a row, 14 the left bonus, 15 the bonus row, 16 the total.
    QTest::newRow("Twos of 3") << 2 << 3;
    QTest::newRow("Full House of 20") << 9 << 20;
    // The first six rows of this game make 45, so a left bonus cannot have been earned.
    QTest::newRow("left bonus without 63") << 14 << 35;
    QTest::newRow("bonus row of 150") << 15 << 150;
    // The parts still add up to 280, so one point more is enough for a refusal.
    QTest::newRow("total off by one") << 16 << 281;
    QTest::newRow("negative Chance") << 13 << -1;
}

void TestHistory::recordsTheRulesCannotMakeAreRejected()
{
    QFETCH(int, field);
    QFETCH(int, value);
    // The untouched record has to pass first; after that a refusal can come only from the one
    // changed field.
    QVERIFY(IsPlausible(bonusRecord()));
    GameRecord record = bonusRecord();
    // Rows are numbered from 1 and stored from 0, so field 9, the Full House, is index 8.
    if (field <= Row::Categories)
        record.rows[std::size_t(field - 1)] = value;
    else if (field == 14)
        record.leftBonus = value;
    else if (field == 15)
        record.bonusRow = value;
    else
        record.total = value;
    QVERIFY(!IsPlausible(record));
}

void TestHistory::csvForASpreadsheet()
{
    qputenv("TZ", "UTC");
    const QByteArray csv = HistoryCsv({bonusRecord(), bonusRecord(std::nullopt)});
    const QList<QByteArray> lines = csv.split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QByteArray("date,time,total,Ace,Two,Three,Four,Five,Six,3 of a Kind,4 of a Kind,Full House,"
                                  "Small Straight,Large Straight,Quorbel,Chance,left_bonus,bonus_row,five_of_a_kinds,"
                                  "one_roll_five_of_a_kinds,value_at_start,choices_cost,luck\r"));
    // A new game's worth, 255.3647, is kept as 255.365 and written as the advisor shows it.
    QCOMPARE(lines[1], QByteArray("2026-12-16,01:02:03,280,1,2,3,4,5,30,0,0,0,30,40,50,15,0,100,2,2,"
                                  "255.36,12.50,-3.25\r"));
    QVERIFY(lines[2].endsWith(",0,100,2,2,,,\r"));
    QCOMPARE(lines[3], QByteArray());
}

// Kept in thousandths: a figure halfway between hundredths goes to the even one.
void TestHistory::figuresRoundAsShown_data()
{
    QTest::addColumn<double>("kept");
    QTest::addColumn<QString>("shown");
    QTest::newRow("half to even, down") << 255.365 << QStringLiteral("255.36");
    QTest::newRow("half to even, up") << 12.355 << QStringLiteral("12.36");
    QTest::newRow("above half") << 12.346 << QStringLiteral("12.35");
    QTest::newRow("below half") << 12.344 << QStringLiteral("12.34");
    QTest::newRow("negative half") << -3.245 << QStringLiteral("-3.24");
    QTest::newRow("negative above half") << -3.246 << QStringLiteral("-3.25");
    QTest::newRow("small loss shows no sign") << -0.004 << QStringLiteral("0.00");
    QTest::newRow("whole") << 7.0 << QStringLiteral("7.00");
}

void TestHistory::figuresRoundAsShown()
{
    QFETCH(double, kept);
    QFETCH(QString, shown);
    QCOMPARE(FigureText(kept), shown);
}

void TestHistory::bestPlayReadsBackAsWritten()
{
    BestPlay written;
    written.games = 3;
    written.total = {255.25, 0.125};
    // Each row gets values of its own, so two rows swapped in writing or reading would show: row
    // 13 has to come back as 19.5.
    for (int row = 1; row <= Row::Categories; ++row)
        written.rows[std::size_t(row - 1)] = {row * 1.5, 0.01 * row};
    written.leftBonus = {24.0, 0.5};
    written.bonusRow = {9.75, 0.25};
    // The index is the final total and the value the number of games that ended on it: two on 2
    // and one on 3, which has to add up to the 3 games above.
    written.totals = {0, 0, 2, 1};
    QString whyNot;
    const std::optional<BestPlay> read = ReadBestPlay(BestPlayText(written), &whyNot);
    QVERIFY2(read, qPrintable(whyNot));
    QCOMPARE(read->games, 3);
    QCOMPARE(read->total.mean, 255.25);
    QCOMPARE(read->rows[12].mean, 19.5);
    QCOMPARE(read->bonusRow.error, 0.25);
    QCOMPARE(read->totals, written.totals);
}

void TestHistory::bestPlayDamageIsRefused_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("other file") << QByteArray("quorbel-best-play 1") << QByteArray("GIF89a");
    QTest::newRow("row missing") << QByteArray("row 5 ") << QByteArray("row 5x ");
    // The list of totals still accounts for 3 games, so the two no longer agree.
    QTest::newRow("counts do not add up") << QByteArray("games 3") << QByteArray("games 4");
    // Many number parsers accept this word, so reading it without an error is not enough; the
    // value has to be refused.
    QTest::newRow("not a number") << QByteArray("total 255.25") << QByteArray("total nan");
    QTest::newRow("total out of reach") << QByteArray("ended 3 1") << QByteArray("ended 99999 1");
    // An empty replacement tells the test to cut the text off at this word instead of replacing
    // it.
    QTest::newRow("cut short") << QByteArray("left_bonus") << QByteArray("");
}

void TestHistory::bestPlayDamageIsRefused()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    BestPlay written;
    written.games = 3;
    written.total = {255.25, 0.125};
    written.totals = {0, 0, 2, 1};
    QByteArray text = BestPlayText(written);
    // The text must be readable before it is spoilt, otherwise the refusal below would prove
    // nothing.
    QVERIFY(ReadBestPlay(text));
    if (to.isEmpty())
        text.truncate(text.indexOf(from));
    else
        text.replace(from, to);
    QString whyNot;
    QVERIFY(!ReadBestPlay(text, &whyNot));
    QVERIFY(!whyNot.isEmpty());
}

void TestHistory::figuresForTheCharts()
{
    // Each value averages up to two entries ending at its own place. The first has just itself,
    // 10; then come 15, 25 and 35.
    QCOMPARE(MovingAverage({10, 20, 30, 40}, 2), (std::vector<double>{10, 15, 25, 35}));
    BestPlay best;
    best.games = 4;
    best.totals = {1, 0, 0, 3};
    best.rows[0] = {2.5, 0};
    best.bonusRow = {50, 0};
    // Bands are 100 wide and hold percentages. The total of 280 falls in the third, best play's
    // totals of 0 and 3 both in the first, and no empty bands follow up to 1000.
    TotalBands bands = BandsOfTotals({bonusRecord()}, best, 100, 1000);
    QCOMPARE(bands.player, (std::vector<double>{0, 0, 100}));
    QCOMPARE(bands.bestPlay, (std::vector<double>{100, 0, 0}));
    // Totals from the top on share the last band.
    bands = BandsOfTotals({bonusRecord()}, best, 1, 2);
    QCOMPARE(bands.player, (std::vector<double>{0, 0, 100}));
    // With bands 1 wide and the top at 2, one game of four ended on 0, giving 25, and the three on
    // 3 fall in the last band, giving 75.
    QCOMPARE(bands.bestPlay, (std::vector<double>{25, 0, 75}));
    const std::vector<RowAverage> lines = RowAverages({bonusRecord(), bonusRecord()}, best);
    QCOMPARE(int(lines.size()), AveragedLines);
    QCOMPARE(lines[0].player, 1.0);
    QCOMPARE(lines[0].bestPlay, 2.5);
    // The thirteen rows fill indexes 0 to 12, and the bonus row's line is at 14. Two equal games
    // average to the value of one.
    QCOMPARE(lines[Row::Categories + 1].player, 100.0);
    QCOMPARE(lines[Row::Categories + 1].bestPlay, 50.0);
}

// These tests open no window, so an application object without a display connection is enough.
QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
