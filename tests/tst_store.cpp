// Tests of loading and saving the game's settings, statistics, position and high scores,
// on a real store file, with a second game process and with stores that refuse writes.
#include "registry.h"
#include "settings.h"
#include "storeconnection.h"
#include "storefixture.h"
#include "storeloop.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <sqlite3.h>

#include <unistd.h>

#include <limits>

namespace {

// Missing is no stored type: store() skips such an entry, so the name ends up absent. It lets a
// test punch a hole into an otherwise complete list.
enum class Kind { Missing, Dword, String, ExpandString };

// One value as a test puts it straight into the store through TRegistry, bypassing the Save
// functions. That way a test can store gaps and wrong types.
struct RawValue
{
    QString name;
    Kind kind = Kind::Missing;
    QVariant data;
};

using RawValues = QList<RawValue>;

// Ends with a slash because defaultSounds() appends "Sounds/..." to it directly.
const QString AppDir = QStringLiteral("/opt/quorbel/");

// Writes the values under a key, asking for the key to be made if it is not there, even when the
// list is empty. It adds to what the key already holds; highScoresSaveReplacesTheTable relies on
// that by calling it twice on one key. A failed QVERIFY in here records the failure and leaves
// this helper only, so the calling test still runs on.
void store(const QString &path, const RawValues &values)
{
    TRegistry registry;
    QVERIFY(registry.OpenKey(path, true));
    for (const RawValue &value : values) {
        switch (value.kind) {
        case Kind::Missing:
            break;
        case Kind::Dword:
            // The switches of TConfigRec arrive here as well: true is stored as 1 and false as 0.
            registry.WriteInteger(value.name, value.data.toInt());
            break;
        case Kind::String:
            registry.WriteString(value.name, value.data.toString());
            break;
        case Kind::ExpandString:
            registry.WriteExpandString(value.name, value.data.toString());
            break;
        }
    }
}

// Turns a table into one line, for example "Ann=290, Bo=260", so that a failed QCOMPARE shows both
// tables in readable form. Rows keep their order, so a sorted or shuffled table counts as
// different.
QString describeScores(const HighScoreList &rows)
{
    QStringList parts;
    for (const HighScoreRow &row : rows)
        parts << QStringLiteral("%1=%2").arg(row.name).arg(row.score);
    return parts.join(QStringLiteral(", "));
}

// Gives the four switch and file pairs as text; savedSounds() starts "1 /sounds/a.wav | 0
// /sounds/b.wav". Statistics are left out on purpose: tests compare the two groups separately to
// prove that loading one leaves the other alone.
QString describeSounds(const TConfigRec &config)
{
    return QStringLiteral("%1 %2 | %3 %4 | %5 %6 | %7 %8")
        .arg(config.RollSound)
        .arg(config.RollSoundFile)
        .arg(config.QuorbelSound)
        .arg(config.QuorbelSoundFile)
        .arg(config.HighScoreSound)
        .arg(config.HighScoreSoundFile)
        .arg(config.GameFinishedSound)
        .arg(config.GameFinishedSoundFile);
}

// The order is a contract: statisticsRoundTrip fills the fields from positions 0 to 6 of its data
// in this same order. A new statistic has to be added in both places, and the lists of seven zeros
// have to grow with it.
QList<qint32> statistics(const TConfigRec &config)
{
    return {config.GamesPlayed,      config.TotalScore,          config.TotalQuorbel,
            config.HighestLeftTotal, config.HighestRightTotal, config.HighestBonusQuorbel,
            config.OneRollQuorbels};
}

// Sound settings and statistics unlike both the defaults and the saved tables.
TConfigRec sentinelConfig()
{
    TConfigRec config;
    config.HighScores = {{QStringLiteral("Held"), 1}};
    config.RollSound = true;
    config.RollSoundFile = QStringLiteral("/held/roll.wav");
    config.QuorbelSoundFile = QStringLiteral("/held/five.wav");
    config.HighScoreSound = true;
    config.GameFinishedSoundFile = QStringLiteral("/held/end.wav");
    // Each number differs from the others, so two swapped fields show up as well as one that was
    // never loaded. None is 0, the value a failed load must leave.
    config.GamesPlayed = 11;
    config.TotalScore = 22;
    config.TotalQuorbel = 33;
    config.HighestLeftTotal = 44;
    config.HighestRightTotal = 55;
    config.HighestBonusQuorbel = 66;
    config.OneRollQuorbels = 77;
    return config;
}

// The switches alternate and each path is different, so a value read into a neighbouring field is
// noticed. Two switches are off, which sets this record apart from the defaults, where all four
// are on.
TConfigRec savedSounds()
{
    TConfigRec config;
    config.RollSound = true;
    config.RollSoundFile = QStringLiteral("/sounds/a.wav");
    config.QuorbelSound = false;
    config.QuorbelSoundFile = QStringLiteral("/sounds/b.wav");
    config.HighScoreSound = true;
    config.HighScoreSoundFile = QStringLiteral("/sounds/c.wav");
    config.GameFinishedSound = false;
    config.GameFinishedSoundFile = QStringLiteral("/sounds/d.wav");
    return config;
}

// What LoadSoundSettings must yield for AppDir whenever it falls back: all four switches on and
// all four files below the program's folder.
TConfigRec defaultSounds()
{
    TConfigRec config;
    config.RollSound = config.QuorbelSound = config.HighScoreSound = config.GameFinishedSound = true;
    config.RollSoundFile = AppDir + QStringLiteral("Sounds/roll.wav");
    config.QuorbelSoundFile = AppDir + QStringLiteral("Sounds/tada.wav");
    config.HighScoreSoundFile = AppDir + QStringLiteral("Sounds/final.wav");
    config.GameFinishedSoundFile = AppDir + QStringLiteral("Sounds/clap.wav");
    return config;
}

// Lists a record's sound settings as raw values under the names LoadSoundSettings looks for. Tests
// then spoil single entries by means of with().
RawValues storedSounds(const TConfigRec &config)
{
    return {{QStringLiteral("RollSound"), Kind::Dword, config.RollSound},
            {QStringLiteral("RollSoundFile"), Kind::String, config.RollSoundFile},
            {QStringLiteral("QuorbelSound"), Kind::Dword, config.QuorbelSound},
            {QStringLiteral("QuorbelSoundFile"), Kind::String, config.QuorbelSoundFile},
            {QStringLiteral("HighScoreSound"), Kind::Dword, config.HighScoreSound},
            {QStringLiteral("HighScoreSoundFile"), Kind::String, config.HighScoreSoundFile},
            {QStringLiteral("GameFinishedSound"), Kind::Dword, config.GameFinishedSound},
            {QStringLiteral("GameFinishedSoundFile"), Kind::String, config.GameFinishedSoundFile}};
}

// The same for the statistics: seven integers, keyed by the names LoadStatistics expects.
RawValues storedStatistics(const TConfigRec &config)
{
    return {{QStringLiteral("GamesPlayed"), Kind::Dword, config.GamesPlayed},
            {QStringLiteral("TotalScore"), Kind::Dword, config.TotalScore},
            {QStringLiteral("TotalQuorbel"), Kind::Dword, config.TotalQuorbel},
            {QStringLiteral("HighestLeftTotal"), Kind::Dword, config.HighestLeftTotal},
            {QStringLiteral("HighestRightTotal"), Kind::Dword, config.HighestRightTotal},
            {QStringLiteral("HighestBonusQuorbel"), Kind::Dword, config.HighestBonusQuorbel},
            {QStringLiteral("OneRollQuorbels"), Kind::Dword, config.OneRollQuorbels}};
}

// Replaces or removes one value of a list written by store().
RawValues with(RawValues values, const RawValue &change)
{
    // The list is the function's own copy, so the caller's stays whole for the next data row.
    // Names are compared exactly, case included, and a change whose name matches nothing is
    // silently lost: a misspelt name would leave the data row testing an unspoilt list.
    for (RawValue &value : values) {
        if (value.name == change.name)
            value = change;
    }
    return values;
}

// Stores two values for each row and counts rows from 1: the row at index 0 becomes HighScore1Name
// and HighScore1. Five rows therefore make ten values, and a sixth yields HighScore6Name and
// HighScore6.
RawValues storedTable(const HighScoreList &rows)
{
    RawValues values;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        values << RawValue{QStringLiteral("HighScore%1Name").arg(i + 1), Kind::String,
                              rows.at(i).name}
               << RawValue{QStringLiteral("HighScore%1").arg(i + 1), Kind::Dword,
                              rows.at(i).score};
    }
    return values;
}

// Passes one record through the three loads, each filling its own part. The window position is not
// part of the record, so tests load that separately.
TConfigRec loadAll()
{
    TConfigRec config;
    LoadHighScores(config);
    LoadSoundSettings(config, AppDir);
    LoadStatistics(config);
    return config;
}

} // namespace

// Qt Test runs each private slot as a test, apart from init() and cleanup(), which frame the
// tests, and the slots ending in _data, which supply the rows for the test of the same name.
class TestStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStart();
    void newStoreSyncsWhatIsStored();
    void highScoresLoad_data();
    void highScoresLoad();
    void highScoresSaveReplacesTheTable();
    void soundSettingsLoad_data();
    void soundSettingsLoad();
    void soundSettingsRoundTrip();
    void statisticsLoadFailure_data();
    void statisticsLoadFailure();
    void statisticsRoundTrip_data();
    void statisticsRoundTrip();
    void windowPosition_data();
    void windowPosition();
    void windowPositionRoundTrip();
    void refusedWriteChangesNothing_data();
    void refusedWriteChangesNothing();
    void unwritableStore_data();
    void unwritableStore();
    void storeReadOnlyForTheUser();
    void twoProcessesWriteTogether();
    void killedWhileSaving_data();
    void killedWhileSaving();

private:
    // Shared by all tests, but set up and torn down around each one, so no test may count on what
    // another stored.
    StoreFixture m_store;
};

// Runs before each test and again before each data row. Tests depend on starting without a store:
// newStoreSyncsWhatIsStored checks that the file does not exist yet, and firstStart that no value
// is stored.
void TestStore::init()
{
    m_store.setUp();
}

// Qt Test calls this even after a test that failed or was skipped part of the way through, so
// tests need no tidying of their own before an early return.
void TestStore::cleanup()
{
    m_store.tearDown();
}

void TestStore::firstStart()
{
    // Nothing has been saved, so each load has to fall back: default scores and sounds, seven
    // zeros, and no window position at all.
    TConfigRec config;
    LoadHighScores(config);
    LoadSoundSettings(config, AppDir);
    LoadStatistics(config);
    const std::optional<QPoint> position = LoadWindowPosition();

    QCOMPARE(describeScores(config.HighScores), describeScores(DefaultHighScores()));
    QCOMPARE(describeSounds(config), describeSounds(defaultSounds()));
    QCOMPARE(statistics(config), QList<qint32>(7, 0));
    QVERIFY(!position);

    // Both keys must exist by now although nothing was saved, yet the store must hold no value:
    // defaults are handed out without being written down.
    TRegistry registry;
    QVERIFY(registry.KeyExists(QString::fromLatin1(MainKeyPath)));
    QVERIFY(registry.KeyExists(QString::fromLatin1(ScoresKeyPath)));
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM key_values"), 0);
}

// A new store's schema is made without waiting for the disk; what is stored afterwards, on
// the connection that made it as on any other, is synced as SQLite does by default.
void TestStore::newStoreSyncsWhatIsStored()
{
    const auto synchronous = [](sqlite3 *db) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA synchronous", -1, &statement, nullptr);
        const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    };
    // A bare in-memory connection tells what the linked SQLite uses by default, so the expected
    // value need not be written here as a number that another build might not share.
    sqlite3 *plain = nullptr;
    QCOMPARE(sqlite3_open(":memory:", &plain), SQLITE_OK);
    const int byDefault = synchronous(plain);
    sqlite3_close(plain);

    // Without this check the next opening might find a ready store, and the case of the connection
    // that makes the schema would go untested.
    QVERIFY(!QFile::exists(m_store.storeFile()));
    // The five seconds start here and cover both openings below together; the deadline is not
    // renewed for the second.
    const QDeadlineTimer patience(5000);
    bool busy = false;
    sqlite3 *made = openStoreConnection(m_store.storeFile(), &patience, &busy);
    QVERIFY(made);
    QCOMPARE(synchronous(made), byDefault);
    closeStoreConnection(made);
    // Shows that the opening above did make the schema, and made the table just once.
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM sqlite_schema WHERE name = 'key_values'"), 1);

    // This opening finds the schema in place, which covers the ordinary case of every later start.
    sqlite3 *again = openStoreConnection(m_store.storeFile(), &patience, &busy);
    QVERIFY(again);
    QCOMPARE(synchronous(again), byDefault);
    closeStoreConnection(again);
}

void TestStore::highScoresLoad_data()
{
    QTest::addColumn<RawValues>("stored");
    QTest::addColumn<HighScoreList>("expected");

    const HighScoreList table = {{"Ann", 290}, {"Bo", 260}, {"Cy", 240}, {"Di", 201}, {"Ed", 3}};
    const HighScoreList unsorted = {{"Ann", 10}, {"Bo", 500}, {"Cy", 20}, {"Di", 300}, {"Ed", 40}};
    const HighScoreList twins = {{"Ann", 300}, {"Ann", 300}, {"Bo", 200}, {"Bo", 200}, {"Cy", 1}};
    // An empty name is still a name, and scores may use the whole range of a signed 32-bit
    // integer. None of these may be taken for a missing value.
    const HighScoreList limits = {{"", std::numeric_limits<qint32>::max()},
                                  {"Low", std::numeric_limits<qint32>::min()},
                                  {"Ünïcødé", 0}, {"Sp ace", -1}, {"x", 1}};
    const HighScoreList defaults = DefaultHighScores();

    // The rows that expect the defaults state the rule for tables: either all five rows are read,
    // or none is.
    QTest::newRow("no table") << RawValues() << defaults;
    QTest::newRow("complete table") << storedTable(table) << table;
    QTest::newRow("out of order, not sorted") << storedTable(unsorted) << unsorted;
    QTest::newRow("duplicate rows stay") << storedTable(twins) << twins;
    QTest::newRow("extreme names and scores") << storedTable(limits) << limits;
    // Value names match whatever their case. The mix also varies between the name and the score of
    // one row.
    QTest::newRow("value names in another case")
        << RawValues{{"HIGHSCORE1NAME", Kind::String, "Ann"}, {"highscore1", Kind::Dword, 290},
                        {"HighScore2Name", Kind::String, "Bo"}, {"HIGHSCORE2", Kind::Dword, 260},
                        {"highscore3name", Kind::String, "Cy"}, {"HighScore3", Kind::Dword, 240},
                        {"HighScore4NAME", Kind::String, "Di"}, {"HighScore4", Kind::Dword, 201},
                        {"HighScore5Name", Kind::String, "Ed"}, {"HighScore5", Kind::Dword, 3}}
        << table;
    QTest::newRow("name stored as an expandable string")
        << with(storedTable(table), {"HighScore2Name", Kind::ExpandString, "Bo"}) << table;
    // Fay's 999 would top the table if rows were read until they ran out, but reading ends after
    // the fifth.
    QTest::newRow("a sixth row is not read")
        << storedTable(table + HighScoreList{{"Fay", 999}}) << table;
    // Four good rows do not save the table: one missing value brings back the defaults for all
    // five, not just for the third.
    QTest::newRow("hole: third name missing")
        << with(storedTable(table), {"HighScore3Name", Kind::Missing, {}}) << defaults;
    QTest::newRow("hole: fifth score missing")
        << with(storedTable(table), {"HighScore5", Kind::Missing, {}}) << defaults;
    QTest::newRow("only four rows") << storedTable(table.first(4)) << defaults;
    // The text "201" is not converted to a number. A wrong type counts the same as a missing
    // value.
    QTest::newRow("score stored as a string")
        << with(storedTable(table), {"HighScore4", Kind::String, "201"}) << defaults;
    QTest::newRow("name stored as an integer")
        << with(storedTable(table), {"HighScore1Name", Kind::Dword, 7}) << defaults;
}

void TestStore::highScoresLoad()
{
    QFETCH(RawValues, stored);
    QFETCH(HighScoreList, expected);

    store(QString::fromLatin1(ScoresKeyPath), stored);
    TConfigRec config;
    // A row that is in neither the stored nor the default tables, so a load that left the list
    // alone or added to it would be caught.
    config.HighScores = {{QStringLiteral("Before"), 1}};
    LoadHighScores(config);
    QCOMPARE(describeScores(config.HighScores), describeScores(expected));
}

void TestStore::highScoresSaveReplacesTheTable()
{
    // Left-overs: a sixth row, a value of a wrong type and a subkey.
    store(QString::fromLatin1(ScoresKeyPath),
          storedTable(DefaultHighScores() + HighScoreList{{"Sixth", 5}}));
    // Turns the score of row 2, written just above as an integer, into a string. If the save left
    // this value as it is, the load below would fall back to the defaults.
    store(QString::fromLatin1(ScoresKeyPath), {{"HighScore2", Kind::String, "junk"}});
    store(QString::fromLatin1(ScoresKeyPath) + QStringLiteral("\\Old"),
          {{"Value", Kind::Dword, 1}});

    TConfigRec config;
    // Neither sorted nor free of duplicates: saving must keep the rows just as they are, the
    // second Ann included.
    config.HighScores = {{"Ann", 10}, {"Bo", 500}, {"Ann", 10}, {"Di", 300}, {"Ed", 40}};
    SaveHighScores(config);

    TConfigRec loaded;
    LoadHighScores(loaded);
    QCOMPARE(describeScores(loaded.HighScores), describeScores(config.HighScores));
    TRegistry registry;
    // The whole key is replaced, not just the ten values of the new table, so the subkey and the
    // sixth row must both be gone.
    QVERIFY(!registry.KeyExists(QString::fromLatin1(ScoresKeyPath) + QStringLiteral("\\Old")));
    QVERIFY(registry.OpenKey(QString::fromLatin1(ScoresKeyPath), false));
    QVERIFY(!registry.ValueExists(QStringLiteral("HighScore6")));
    QVERIFY(!registry.ValueExists(QStringLiteral("HighScore6Name")));
    // Five rows of two values each. The count covers the entire store, so it would also reveal a
    // value left behind by the removed subkey.
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM key_values"), 10);
}

void TestStore::soundSettingsLoad_data()
{
    QTest::addColumn<RawValues>("stored");
    QTest::addColumn<TConfigRec>("expected");

    const RawValues saved = storedSounds(savedSounds());
    // A missing file name is expected to load as empty, not as the default file, while the other
    // seven settings keep their stored values.
    TConfigRec noHighScoreFile = savedSounds();
    noHighScoreFile.HighScoreSoundFile.clear();
    TConfigRec switchedOn = savedSounds();
    switchedOn.QuorbelSound = true;
    TConfigRec expandable = savedSounds();
    expandable.RollSoundFile = QStringLiteral("$HOME/roll.wav");

    QTest::newRow("first start: nothing stored") << RawValues() << defaultSounds();
    QTest::newRow("all stored") << saved << savedSounds();
    // A switch that cannot be read discards everything, including the files that were stored
    // properly. A missing file name does not; see the row about that below.
    QTest::newRow("RollSound missing, files stored")
        << with(saved, {"RollSound", Kind::Missing, {}}) << defaultSounds();
    QTest::newRow("QuorbelSound stored as a string")
        << with(saved, {"QuorbelSound", Kind::String, "1"}) << defaultSounds();
    // The bad value is the last in the list, after seven good ones. The result must still be the
    // defaults throughout, not seven stored settings and one default.
    QTest::newRow("last file stored as an integer")
        << with(saved, {"GameFinishedSoundFile", Kind::Dword, 1}) << defaultSounds();
    QTest::newRow("a missing file alone does not fail")
        << with(saved, {"HighScoreSoundFile", Kind::Missing, {}}) << noHighScoreFile;
    // The stored -7 loads as true, so a switch is tested against zero and not compared with 1.
    QTest::newRow("any non-zero switch is on")
        << with(saved, {"QuorbelSound", Kind::Dword, -7}) << switchedOn;
    // The text $HOME must come back literally; loading does not put the folder in its place.
    QTest::newRow("expandable file name read unexpanded")
        << with(saved, {"RollSoundFile", Kind::ExpandString, "$HOME/roll.wav"}) << expandable;
}

void TestStore::soundSettingsLoad()
{
    QFETCH(RawValues, stored);
    QFETCH(TConfigRec, expected);

    store(QString::fromLatin1(MainKeyPath), stored);
    // Starts from a filled record, so that a field the load skips keeps a visible foreign value.
    // The last check uses the same record to show that the statistics were not touched.
    TConfigRec config = sentinelConfig();
    LoadSoundSettings(config, AppDir);
    QCOMPARE(describeSounds(config), describeSounds(expected));
    QCOMPARE(statistics(config), statistics(sentinelConfig()));
}

void TestStore::soundSettingsRoundTrip()
{
    TConfigRec saved = savedSounds();
    // The apostrophe would end a text literal in SQL, and the accented letters would suffer from a
    // wrong encoding, so the path tests both on the way in and out.
    saved.RollSoundFile = QStringLiteral("/with spaces/Ünïcødé's roll.wav");
    SaveSoundSettings(saved);
    TConfigRec loaded = sentinelConfig();
    LoadSoundSettings(loaded, AppDir);
    QCOMPARE(describeSounds(loaded), describeSounds(saved));

    // Reads the raw values too, because the round trip alone would pass with any non-zero number
    // for a switch that is on. What is stored must be exactly 1 or 0.
    TRegistry registry;
    QVERIFY(registry.OpenKey(QString::fromLatin1(MainKeyPath), false));
    QCOMPARE(registry.ReadInteger(QStringLiteral("RollSound")), 1);
    QCOMPARE(registry.ReadInteger(QStringLiteral("QuorbelSound")), 0);
}

void TestStore::statisticsLoadFailure_data()
{
    QTest::addColumn<RawValue>("change");

    // These names must match those in storedStatistics() exactly, or with() would change nothing
    // and the load would succeed.
    QTest::newRow("GamesPlayed stored as a string")
        << RawValue{"GamesPlayed", Kind::String, "12"};
    QTest::newRow("TotalScore stored as an expandable string")
        << RawValue{"TotalScore", Kind::ExpandString, "12"};
    QTest::newRow("OneRollQuorbels missing") << RawValue{"OneRollQuorbels", Kind::Missing, {}};
}

void TestStore::statisticsLoadFailure()
{
    QFETCH(RawValue, change);

    store(QString::fromLatin1(MainKeyPath), with(storedStatistics(storeLoopTable(1)), change));
    TConfigRec config = sentinelConfig();
    LoadStatistics(config);
    // One bad value resets all seven to zero: neither the six good stored values nor the numbers
    // the record held before may remain.
    QCOMPARE(statistics(config), QList<qint32>(7, 0));
    QCOMPARE(describeSounds(config), describeSounds(sentinelConfig()));
}

void TestStore::statisticsRoundTrip_data()
{
    QTest::addColumn<QList<qint32>>("values");

    const qint32 lowest = std::numeric_limits<qint32>::min();
    const qint32 highest = std::numeric_limits<qint32>::max();
    QTest::newRow("ordinary") << QList<qint32>{12, 2710, 9, 84, 254, 700, 1};
    // Neighbouring fields get opposite limits, so a swap shows up along with a value that was cut
    // short or lost its sign.
    QTest::newRow("at the limits")
        << QList<qint32>{highest, lowest, highest, lowest, highest, lowest, 0};
    QTest::newRow("next to the limits")
        << QList<qint32>{highest - 1, lowest + 1, -1, 1, highest - 1, lowest + 1, -1};
}

void TestStore::statisticsRoundTrip()
{
    QFETCH(QList<qint32>, values);

    // The positions follow the order of statistics(), which puts the loaded fields back into a
    // list for the comparison.
    TConfigRec saved;
    saved.GamesPlayed = values.at(0);
    saved.TotalScore = values.at(1);
    saved.TotalQuorbel = values.at(2);
    saved.HighestLeftTotal = values.at(3);
    saved.HighestRightTotal = values.at(4);
    saved.HighestBonusQuorbel = values.at(5);
    saved.OneRollQuorbels = values.at(6);
    SaveStatistics(saved);

    TConfigRec loaded = sentinelConfig();
    LoadStatistics(loaded);
    QCOMPARE(statistics(loaded), values);
}

void TestStore::windowPosition_data()
{
    QTest::addColumn<RawValues>("stored");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("nothing stored") << RawValues() << false << QPoint();
    QTest::newRow("both stored")
        << RawValues{{"XPos", Kind::Dword, 120}, {"YPos", Kind::Dword, 80}} << true
        << QPoint(120, 80);
    // The stored numbers come back unclamped, even though they may lie outside any screen; loading
    // reports only what was stored.
    QTest::newRow("off the screen: the window judges that")
        << RawValues{{"XPos", Kind::Dword, -300}, {"YPos", Kind::Dword, 90000}} << true
        << QPoint(-300, 90000);
    // Half a position is no position: the coordinate that is there must not be paired with a zero.
    QTest::newRow("XPos without YPos") << RawValues{{"XPos", Kind::Dword, 120}} << false
                                       << QPoint();
    QTest::newRow("YPos without XPos") << RawValues{{"YPos", Kind::Dword, 80}} << false
                                       << QPoint();
    QTest::newRow("XPos stored as a string")
        << RawValues{{"XPos", Kind::String, "120"}, {"YPos", Kind::Dword, 80}} << false
        << QPoint();
}

void TestStore::windowPosition()
{
    QFETCH(RawValues, stored);
    QFETCH(bool, found);
    QFETCH(QPoint, expected);

    store(QString::fromLatin1(MainKeyPath), stored);
    const std::optional<QPoint> position = LoadWindowPosition();
    QCOMPARE(position.has_value(), found);
    // The check above has returned already if the two disagree, so the position holds a value
    // whenever this reads it.
    if (found)
        QCOMPARE(*position, expected);
}

void TestStore::windowPositionRoundTrip()
{
    SaveWindowPosition(QPoint(321, 45));
    QCOMPARE(LoadWindowPosition(), std::optional<QPoint>(QPoint(321, 45)));
    // The origin is a real position and must not be mistaken for nothing stored. This second save
    // also has to replace the first.
    SaveWindowPosition(QPoint(0, 0));
    QCOMPARE(LoadWindowPosition(), std::optional<QPoint>(QPoint(0, 0)));
}

void TestStore::refusedWriteChangesNothing_data()
{
    QTest::addColumn<QString>("operation");

    QTest::newRow("sound settings") << QStringLiteral("sounds");
    QTest::newRow("statistics") << QStringLiteral("statistics");
    QTest::newRow("high scores") << QStringLiteral("high scores");
    QTest::newRow("window position") << QStringLiteral("position");
}

void TestStore::refusedWriteChangesNothing()
{
    QFETCH(QString, operation);

    TConfigRec before = storeLoopTable(1);
    TConfigRec sounds = savedSounds();
    before.RollSound = sounds.RollSound;
    before.RollSoundFile = sounds.RollSoundFile;
    before.GameFinishedSoundFile = sounds.GameFinishedSoundFile;
    SaveHighScores(before);
    SaveSoundSettings(before);
    SaveStatistics(before);
    // These saves have to come before the triggers are made, since those would refuse them too.
    // The triggers cover inserts as well as updates, so it does not matter which of the two a save
    // uses to write a value that already exists.
    SaveWindowPosition(QPoint(5, 6));

    // The store refuses the last value each operation writes, after the others went in.
    QCOMPARE(m_store.execRaw(
                 "CREATE TRIGGER refuse_insert BEFORE INSERT ON key_values "
                 "WHEN NEW.folded_name IN ('gamefinishedsoundfile', 'onerollquorbels', "
                 "'highscore5', 'ypos') BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                 "CREATE TRIGGER refuse_update BEFORE UPDATE ON key_values "
                 "WHEN NEW.folded_name IN ('gamefinishedsoundfile', 'onerollquorbels', "
                 "'highscore5', 'ypos') BEGIN SELECT RAISE(ABORT, 'refused'); END;"),
             QString());

    // Each save below must fail as a whole. For the high scores, the values before HighScore5 have
    // been accepted when the refusal comes, and they have to be taken back with it.
    const TConfigRec after = storeLoopTable(2);
    if (operation == QLatin1String("sounds"))
        QVERIFY_THROWS_EXCEPTION(ERegistryException, SaveSoundSettings(after));
    else if (operation == QLatin1String("statistics"))
        QVERIFY_THROWS_EXCEPTION(ERegistryException, SaveStatistics(after));
    else if (operation == QLatin1String("high scores"))
        QVERIFY_THROWS_EXCEPTION(ERegistryException, SaveHighScores(after));
    else
        QVERIFY_THROWS_EXCEPTION(ERegistryException, SaveWindowPosition(QPoint(7, 8)));

    // Loads all the groups and not just the one under test, so a failed save that damaged another
    // group is noticed as well.
    const TConfigRec loaded = loadAll();
    QCOMPARE(describeScores(loaded.HighScores), describeScores(before.HighScores));
    QCOMPARE(describeSounds(loaded), describeSounds(before));
    QCOMPARE(statistics(loaded), statistics(before));
    // For the position, XPos 7 goes in before YPos 8 is refused. A save that kept its first half
    // would give (7, 6) here.
    QCOMPARE(LoadWindowPosition(), std::optional<QPoint>(QPoint(5, 6)));
}

void TestStore::unwritableStore_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("writeAheadLog");

    QTest::newRow("immutable file") << false << true;
    QTest::newRow("immutable folder") << true << true;
    // Without the log, reading needs no new file; only a write would find the folder shut.
    QTest::newRow("immutable folder, rollback journal") << true << false;
}

void TestStore::unwritableStore()
{
    QFETCH(bool, folder);
    QFETCH(bool, writeAheadLog);

    TConfigRec saved = storeLoopTable(1);
    SaveHighScores(saved);
    SaveStatistics(saved);
    SaveSoundSettings(savedSounds());
    SaveWindowPosition(QPoint(5, 6));
    // Has to happen while the store can still be written, as changing the journal mode changes the
    // file itself.
    if (!writeAheadLog)
        QCOMPARE(m_store.execRaw("PRAGMA journal_mode = DELETE"), QString());
    if (!m_store.makeImmutable(folder ? m_store.storeFolder() : m_store.storeFile()))
        QSKIP("chattr +i does not work here (it needs root and a file system that keeps the "
              "flag); storeReadOnlyForTheUser covers the unwritable store instead");

    // A store that can be read is read: its keys open, but none can be made.
    TRegistry registry;
    QVERIFY(registry.OpenKey(QString::fromLatin1(MainKeyPath), false));
    QVERIFY(!registry.OpenKey(QStringLiteral("Software\\Other"), true));
    QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.BeginTransaction());

    // Filled with foreign values, so the checks below pass only if the loads really read the store
    // and did not quietly leave the record alone.
    TConfigRec config = sentinelConfig();
    LoadHighScores(config);
    LoadSoundSettings(config, AppDir);
    LoadStatistics(config);
    QCOMPARE(describeScores(config.HighScores), describeScores(saved.HighScores));
    QCOMPARE(describeSounds(config), describeSounds(savedSounds()));
    QCOMPARE(statistics(config), statistics(saved));
    QCOMPARE(LoadWindowPosition(), std::optional<QPoint>(QPoint(5, 6)));

    // Saves of results say they cannot happen; the window's place is kept without a word.
    const TConfigRec other = storeLoopTable(2);
    QVERIFY_THROWS_EXCEPTION(ERegistryException, SaveHighScores(other));
    QVERIFY_THROWS_EXCEPTION(ERegistryException, SaveStatistics(other));
    QVERIFY_THROWS_EXCEPTION(ERegistryException, SaveSoundSettings(defaultSounds()));
    // Must return without an exception here, whereas refusedWriteChangesNothing expects the same
    // call to throw when a writable store rejects the value. An exception escaping from this line
    // would fail the test.
    SaveWindowPosition(QPoint(7, 8));

    // The store is loaded again once it can be written, to show that nothing was held back for
    // later: the position is still (5, 6), not the (7, 8) of the dropped save.
    m_store.liftImmutable();
    const TConfigRec loaded = loadAll();
    QCOMPARE(describeScores(loaded.HighScores), describeScores(saved.HighScores));
    QCOMPARE(statistics(loaded), statistics(saved));
    QCOMPARE(describeSounds(loaded), describeSounds(savedSounds()));
    QCOMPARE(LoadWindowPosition(), std::optional<QPoint>(QPoint(5, 6)));
    QVERIFY(m_store.asideFiles().isEmpty());
}

void TestStore::storeReadOnlyForTheUser()
{
    // Only root can switch to another user. The helper runs as a separate process, so this one
    // keeps its rights and can look at the store afterwards.
    if (::geteuid() != 0)
        QSKIP("Needs root to run the helper as the user nobody");
    TConfigRec saved = storeLoopTable(1);
    SaveHighScores(saved);
    SaveStatistics(saved);

    // nobody may read the store and the folders on the way to it, and write none of them.
    QVERIFY(m_store.letOthersRead());

    QProcess helper;
    // The extra groups are cleared along with the user and group, since a group inherited from
    // root could still grant access to the store.
    helper.start(QStringLiteral("setpriv"),
                 {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                  QStringLiteral("--clear-groups"), QStringLiteral(STORE_HELPER),
                  QStringLiteral("try-write")});
    if (!helper.waitForStarted())
        QSKIP("setpriv is not available to run the helper as nobody");
    QVERIFY(helper.waitForFinished(60000));
    const QByteArray errors = helper.readAllStandardError();
    // Tells a failure of setpriv itself, which only means that the test cannot run here, from a
    // failure of the helper, which the next check must report.
    if (helper.exitCode() != 0 && errors.contains("setpriv"))
        QSKIP(qPrintable(QStringLiteral("setpriv cannot switch users here: %1")
                             .arg(QString::fromLocal8Bit(errors))));
    QCOMPARE(helper.exitCode(), 0);
    // nobody reads the stored values, and each save of a result is refused aloud.
    QCOMPARE(helper.readAllStandardOutput().trimmed(),
             QByteArray("opened=1 games=%1 refused=111").replace("%1", QByteArray::number(saved.GamesPlayed)));

    const TConfigRec loaded = loadAll();
    QCOMPARE(describeScores(loaded.HighScores), describeScores(saved.HighScores));
    QCOMPARE(statistics(loaded), statistics(saved));
    // The test never saved a position, so finding one would mean that the helper had managed to
    // write.
    QVERIFY(!LoadWindowPosition());
}

void TestStore::twoProcessesWriteTogether()
{
    constexpr int Count = 60;
    QProcess helper;
    helper.start(QStringLiteral(STORE_HELPER),
                 {QStringLiteral("write-values"), QStringLiteral("Helper"), QString::number(Count)});
    QVERIFY(helper.waitForStarted());
    // Sent only once the helper is known to run, directly before the loop here, so that the two
    // work on the store at the same time.
    helper.write("go\n");
    QVERIFY(helper.waitForBytesWritten());

    // Keeps the first failure instead of checking inside the loop: a failed check would leave the
    // test at once, with the helper still writing. The text is reported after the helper has
    // ended.
    QString failure;
    for (int i = 0; i < Count && failure.isEmpty(); ++i) {
        try {
            TConfigRec config;
            config.HighScores = DefaultHighScores();
            config.HighScores[0].name = QStringLiteral("Main");
            config.GamesPlayed = i;
            // Each round adds a value of its own to a shared key, where no write may be lost, and
            // then replaces the shared table and statistics, where the last writer wins. The loads
            // that follow must succeed whatever the other process is doing.
            store(QStringLiteral("Software\\Tamberlyn\\Quorbel Deluxe\\Concurrency"),
                  {{QStringLiteral("Main%1").arg(i), Kind::Dword, i}});
            SaveHighScores(config);
            SaveStatistics(config);
            LoadHighScores(config);
            LoadStatistics(config);
        } catch (const ERegistryException &error) {
            failure = error.detail();
        }
    }
    QVERIFY(helper.waitForFinished(120000));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(helper.readAllStandardError(), QByteArray());
    QCOMPARE(helper.exitCode(), 0);

    TRegistry registry;
    QVERIFY(registry.OpenKey(QStringLiteral("Software\\Tamberlyn\\Quorbel Deluxe\\Concurrency"),
                             false));
    // All 120 values must be there, 60 from each process; a missing one means that one process
    // overwrote the other's work.
    for (int i = 0; i < Count; ++i) {
        QCOMPARE(registry.ReadInteger(QStringLiteral("Main%1").arg(i)), i);
        QCOMPARE(registry.ReadInteger(QStringLiteral("Helper%1").arg(i)), i);
    }
    TConfigRec config;
    LoadHighScores(config);
    // Either process may have saved last, so both names are right. The other four rows must still
    // be the defaults, which rules out a table mixed or cut short by two saves.
    QVERIFY(config.HighScores.first().name == QLatin1String("Main")
            || config.HighScores.first().name == QLatin1String("Helper"));
    QCOMPARE(config.HighScores.mid(1), DefaultHighScores().mid(1));
    LoadStatistics(config);
    // The loop here ends by saving 59, and 59 is expected whoever saved last, so the helper has to
    // count its rounds the same way.
    QCOMPARE(config.GamesPlayed, Count - 1);
}

void TestStore::killedWhileSaving_data()
{
    QTest::addColumn<int>("waitMs");

    QTest::newRow("killed within a few ms") << 0;
    QTest::newRow("killed after about 40 ms") << 40;
    QTest::newRow("killed after about 250 ms") << 250;
}

void TestStore::killedWhileSaving()
{
    QFETCH(int, waitMs);

    // The only two states the store may be in after a kill, so the helper's loop must save these
    // same tables.
    const TConfigRec first = storeLoopTable(1);
    const TConfigRec second = storeLoopTable(2);
    // A few kills at slightly different moments, each followed by a clean start.
    for (int round = 0; round < 4; ++round) {
        // Each round goes on with the store the previous kill left behind, since init() runs once
        // per data row and not per round.
        QProcess helper;
        helper.start(QStringLiteral(STORE_HELPER), {QStringLiteral("save-loop")});
        QVERIFY(helper.waitForStarted());
        // Output may arrive in pieces, so this waits until a whole line is there. The helper may
        // print it only after one complete save: with a wait of 0 the kill can follow at once, and
        // the load must still find one of the two tables.
        while (!helper.canReadLine())
            QVERIFY2(helper.waitForReadyRead(60000), helper.readAllStandardError().constData());
        QCOMPARE(helper.readLine().trimmed(), QByteArray("looping"));
        // Moves the kill by 7 ms each round: a wait of 40 gives 40, 47, 54 and 61 ms, so the kills
        // hit different steps of a save.
        QTest::qWait(waitMs + round * 7);
        helper.kill();
        QVERIFY(helper.waitForFinished());
        // Proves that the helper was still looping when it was killed. Had it ended by itself, the
        // round would have tested nothing.
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);

        const TConfigRec loaded = loadAll();
        const QString scores = describeScores(loaded.HighScores);
        // A table must be wholly the first or wholly the second. A mixture, or the defaults, would
        // mean that half a save was kept or that the store was lost.
        QVERIFY2(scores == describeScores(first.HighScores)
                     || scores == describeScores(second.HighScores),
                 qPrintable(scores));
        // Checked apart from the scores because the two are saved by separate calls: a kill
        // between them may rightly leave the scores of one table beside the statistics of the
        // other.
        QVERIFY(statistics(loaded) == statistics(first)
                || statistics(loaded) == statistics(second));
        QVERIFY(m_store.asideFiles().isEmpty());
    }
}

// Runs the tests with a QCoreApplication and no GUI, so they need no display but still have the
// event handling that qWait() uses.
QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
