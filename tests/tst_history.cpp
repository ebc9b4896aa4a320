// The games played: kept in the store beside the statistics and in the same transaction, read
// back with damage set aside, exported as CSV; best play's figures read back as written.
#include "bestplay.h"
#include "gamehistory.h"
#include "gameresults.h"
#include "historycsv.h"
#include "historyfigures.h"
#include "registry.h"
#include "scriptedgame.h"
#include "settings.h"
#include "storefixture.h"

#include <QTest>
#include <QTimeZone>

namespace {

const QDateTime Finished(QDate(2026, 12, 16), QTime(1, 2, 3), QTimeZone::utc());

GameRecord bonusRecord(std::optional<GameFigures> figures = GameFigures{255.365, 12.5, -3.25})
{
    GameRecord record = RecordOf(bonusGame(), Finished);
    record.figures = figures;
    return record;
}

void saveGame(TRegistry &registry, const GameRecord &record)
{
    TConfigRec config;
    SaveFinishedGame(config, bonusGame(), registry,
                     [&record](TRegistry &same) { AppendGameHistory(same, record); });
}

// A row written past the game's code, with its values as given.
QByteArray rawRow(const QByteArray &finished, const QByteArray &total, const QByteArray &row12)
{
    return "INSERT INTO games_played (finished, total, row1, row2, row3, row4, row5, row6, row7, row8, row9, "
           "row10, row11, row12, row13, left_bonus, bonus_row, quorbels, one_roll_quorbels) VALUES ("
           + finished + ", " + total + ", 1, 2, 3, 4, 5, 6, 15, 15, 0, 30, 40, " + row12
           + ", 15, 0, 0, 0, 0)";
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void gamesComeBackAsSaved();
    void savedWithTheStatisticsOrNotAtAll_data();
    void savedWithTheStatisticsOrNotAtAll();
    void twoProcessesBothLand();
    void damagedRecordsAreSetAsideOnce();
    void tableOfAnotherShapeIsKeptAside_data();
    void tableOfAnotherShapeIsKeptAside();
    void unreadableStoreSaysWhy();
    void clearingLeavesTheStatistics();
    void storeBusyAtOpenKeepsTheHistory();
    void recordsTheRulesCannotMakeAreRejected_data();
    void recordsTheRulesCannotMakeAreRejected();
    void csvForASpreadsheet();
    void bestPlayReadsBackAsWritten();
    void bestPlayDamageIsRefused_data();
    void bestPlayDamageIsRefused();
    void figuresForTheCharts();

private:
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
    saveGame(registry, bonusRecord());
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

// Either both the statistics and the game's record reach the store, or neither does.
void TestHistory::savedWithTheStatisticsOrNotAtAll_data()
{
    QTest::addColumn<QByteArray>("refuse");
    QTest::newRow("statistics refused") << QByteArray("CREATE TRIGGER refuse BEFORE UPDATE ON key_values "
                                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QTest::newRow("history refused") << QByteArray("CREATE TRIGGER refuse BEFORE INSERT ON games_played "
                                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END");
}

void TestHistory::savedWithTheStatisticsOrNotAtAll()
{
    QFETCH(QByteArray, refuse);
    {
        TRegistry registry;
        saveGame(registry, bonusRecord());
    }
    QCOMPARE(m_store.execRaw(refuse.constData()), QString());
    TRegistry registry;
    QVERIFY_THROWS_EXCEPTION(ERegistryException, saveGame(registry, bonusRecord()));
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM games_played"), 1);
    TConfigRec stored;
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 1);
}

// Two game processes each hold a connection of their own; each game lands.
void TestHistory::twoProcessesBothLand()
{
    TRegistry first;
    TRegistry second;
    QVERIFY(ReadGameHistory(first).games.empty());
    QVERIFY(ReadGameHistory(second).games.empty());
    saveGame(first, bonusRecord());
    saveGame(second, bonusRecord(std::nullopt));
    QCOMPARE(ReadGameHistory(first).games.size(), std::size_t(2));
    TConfigRec stored;
    LoadStatistics(stored);
    QCOMPARE(stored.GamesPlayed, 2);
}

void TestHistory::damagedRecordsAreSetAsideOnce()
{
    TRegistry registry;
    saveGame(registry, bonusRecord());
    QCOMPARE(m_store.execRaw(rawRow("'2026-12-16T01:00:00Z'", "'many'", "0").constData()), QString());
    QCOMPARE(m_store.execRaw(rawRow("'2026-12-16T01:00:00Z'", "136", "7").constData()), QString());
    QCOMPARE(m_store.execRaw(rawRow("'not a date'", "136", "0").constData()), QString());
    saveGame(registry, bonusRecord(std::nullopt));

    HistoryRead read = ReadGameHistory(registry);
    QCOMPARE(read.games.size(), std::size_t(2));
    QCOMPARE(read.games[1], bonusRecord(std::nullopt));
    QCOMPARE(read.setAside, 3);
    QVERIFY(!read.tableSetAside);
    // Nothing is lost, and nothing is reported twice.
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM games_played_aside"), 3);
    read = ReadGameHistory(registry);
    QCOMPARE(read.games.size(), std::size_t(2));
    QCOMPARE(read.setAside, 0);
}

// A table the game does not know, met by a read or by a game's save: kept under another name,
// reported once, and the games go on into a fresh one.
void TestHistory::tableOfAnotherShapeIsKeptAside_data()
{
    QTest::addColumn<bool>("savedFirst");
    QTest::newRow("met by a read") << false;
    QTest::newRow("met by a save") << true;
}

void TestHistory::tableOfAnotherShapeIsKeptAside()
{
    QFETCH(bool, savedFirst);
    {
        TRegistry registry;
        QVERIFY(ReadGameHistory(registry).games.empty());
    }
    QCOMPARE(m_store.execRaw("CREATE TABLE games_played (something TEXT); INSERT INTO games_played VALUES ('x')"),
             QString());
    TRegistry registry;
    if (savedFirst)
        saveGame(registry, bonusRecord());
    HistoryRead read = ReadGameHistory(registry);
    QVERIFY(read.tableSetAside);
    QCOMPARE(read.games.size(), std::size_t(savedFirst ? 1 : 0));
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM sqlite_master WHERE name LIKE 'games_played_corrupt_%'"), 1);
    read = ReadGameHistory(registry);
    QVERIFY(!read.tableSetAside);
    saveGame(registry, bonusRecord());
    QCOMPARE(ReadGameHistory(registry).games.size(), std::size_t(savedFirst ? 2 : 1));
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
// then is refused as busy, and damaged rows wait; once the store is free both go through.
void TestHistory::storeBusyAtOpenKeepsTheHistory()
{
    {
        TRegistry registry;
        saveGame(registry, bonusRecord());
    }
    QCOMPARE(m_store.execRaw(rawRow("'not a date'", "136", "0").constData()), QString());
    StoreLock lock(m_store.storeFile(), false);
    QVERIFY(lock.held());
    TRegistry registry;
    registry.SetPatience(100);
    HistoryRead read = ReadGameHistory(registry);
    QCOMPARE(read.games.size(), std::size_t(1));
    QCOMPARE(read.setAside, 1);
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
    QTest::newRow("left bonus without 63") << 14 << 35;
    QTest::newRow("bonus row of 150") << 15 << 150;
    QTest::newRow("total off by one") << 16 << 281;
    QTest::newRow("negative Chance") << 13 << -1;
}

void TestHistory::recordsTheRulesCannotMakeAreRejected()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QVERIFY(IsPlausible(bonusRecord()));
    GameRecord record = bonusRecord();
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
    QCOMPARE(lines[0], QByteArray("date,time,total,row1,row2,row3,row4,row5,row6,row7,row8,row9,row10,row11,row12,"
                                  "row13,left_bonus,bonus_row,five_of_a_kinds,one_roll_five_of_a_kinds,"
                                  "value_at_start,choices_cost,luck\r"));
    QCOMPARE(lines[1], QByteArray("2026-12-16,01:02:03,280,1,2,3,4,5,30,0,0,0,30,40,50,15,0,100,2,2,"
                                  "255.37,12.50,-3.25\r"));
    QVERIFY(lines[2].endsWith(",0,100,2,2,,,\r"));
    QCOMPARE(lines[3], QByteArray());
}

void TestHistory::bestPlayReadsBackAsWritten()
{
    BestPlay written;
    written.games = 3;
    written.total = {255.25, 0.125};
    for (int row = 1; row <= Row::Categories; ++row)
        written.rows[std::size_t(row - 1)] = {row * 1.5, 0.01 * row};
    written.leftBonus = {24.0, 0.5};
    written.bonusRow = {9.75, 0.25};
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
    QTest::newRow("counts do not add up") << QByteArray("games 3") << QByteArray("games 4");
    QTest::newRow("not a number") << QByteArray("total 255.25") << QByteArray("total nan");
    QTest::newRow("total out of reach") << QByteArray("ended 3 1") << QByteArray("ended 99999 1");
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
    QCOMPARE(MovingAverage({10, 20, 30, 40}, 2), (std::vector<double>{10, 15, 25, 35}));
    BestPlay best;
    best.games = 4;
    best.totals = {1, 0, 0, 3};
    best.rows[0] = {2.5, 0};
    best.bonusRow = {50, 0};
    TotalBands bands = BandsOfTotals({bonusRecord()}, best, 100, 1000);
    QCOMPARE(bands.player, (std::vector<double>{0, 0, 100}));
    QCOMPARE(bands.bestPlay, (std::vector<double>{100, 0, 0}));
    // Totals from the top on share the last band.
    bands = BandsOfTotals({bonusRecord()}, best, 1, 2);
    QCOMPARE(bands.player, (std::vector<double>{0, 0, 100}));
    QCOMPARE(bands.bestPlay, (std::vector<double>{25, 0, 75}));
    const std::vector<RowAverage> lines = RowAverages({bonusRecord(), bonusRecord()}, best);
    QCOMPARE(int(lines.size()), AveragedLines);
    QCOMPARE(lines[0].player, 1.0);
    QCOMPARE(lines[0].bestPlay, 2.5);
    QCOMPARE(lines[Row::Categories + 1].player, 100.0);
    QCOMPARE(lines[Row::Categories + 1].bestPlay, 50.0);
}

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
