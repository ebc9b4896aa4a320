// Tests of the store on the real registry of the current user, and of the history file beside it.
#include "config.h"
#include "storefailure.h"
#include "gameresults.h"
#include "registry.h"
#include "registryrules.h"
#include "scriptedgame.h"
#include "settings.h"
#include "storedvalues.h"

#include <sqlite3.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

#include <limits>

namespace {

// The tests' own tree, and the game's key itself for the settings, both removed before each test.
const QString TestKey = QStringLiteral("Software\\Tamberlyn\\Tests");
const QString MainKey = QString::fromLatin1(MainKeyPath);

// The pointer belongs to the string's own buffer, so it is good only while that string lives
// unchanged; a temporary passed in lasts until the end of the call it is used in. The cast holds
// because wchar_t has 16 bits on Windows.
const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

// What the registry itself holds, read past the store's code.
struct Raw
{
    DWORD type = REG_NONE;
    QByteArray data;
};

// Gives nothing when the key or the value is missing, so a test can check absence with a plain
// negation. RRF_NOEXPAND keeps a text such as %TEMP% as it was stored and lets REG_EXPAND_SZ come
// back as its own type.
std::optional<Raw> rawValue(const QString &key, const QString &name)
{
    // Room for 511 characters and their zero. A longer value makes the call fail and looks the
    // same as a missing one, so long texts must be checked through the store instead.
    BYTE data[1024];
    DWORD size = sizeof data;
    Raw raw;
    if (RegGetValueW(HKEY_CURRENT_USER, wide(key), wide(name), RRF_RT_ANY | RRF_NOEXPAND, &raw.type, data, &size)
        != ERROR_SUCCESS)
        return std::nullopt;
    // The call has replaced size with the number of bytes it delivered, so a REG_DWORD gives an
    // array of 4 bytes and not of 1024.
    raw.data = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    return raw;
}

// Another program's value, of any type and size.
bool setRaw(const QString &key, const QString &name, DWORD type, const QByteArray &data)
{
    // The key is made if it is not there; wrongTypedStatisticZeroesTheGroup needs this, since
    // init() has just removed the key it writes to. The size goes in as given, so data too short
    // for its type can be stored as well.
    return RegSetKeyValueW(HKEY_CURRENT_USER, wide(key), wide(name), type, data.constData(), DWORD(data.size()))
           == ERROR_SUCCESS;
}

// The four bytes in the machine's order, lowest first on Windows: dword(7) is 07 00 00 00.
QByteArray dword(quint32 value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), sizeof value);
}

// The size counts the terminating zero, which utf16() guarantees, at two bytes a character: "2"
// gives 4 bytes.
QByteArray wideText(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), (text.size() + 1) * 2);
}

// Takes the key with its values and all keys below it. The result is dropped because a key that is
// not there is an error to the call but already what the tests want.
void removeTree(const QString &key)
{
    RegDeleteTreeW(HKEY_CURRENT_USER, wide(key));
}

// One number a query on the file gives.
struct SqliteCount
{
    // The value stays -1 when the query does not compile or gives no row, so a failed query cannot
    // pass for a count of 0. The statement is finalized on either path; for a null one that does
    // nothing.
    SqliteCount(sqlite3 *db, const char *sql)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    int value = -1;
};

} // namespace

// Qt Test runs init() and cleanup() around each test function and each row of its data, so no test
// sees the keys or the file of another. Most checks cross between two routes: what TRegistry wrote
// is read with rawValue(), and what setRaw() wrote is read through TRegistry.
class TestWinRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openKeyCreatesParents();
    void readRules_data();
    void readRules();
    void otherProgramsValues_data();
    void otherProgramsValues();
    void valuesKeepTheRegistrysTypes();
    void integersRoundTrip_data();
    void integersRoundTrip();
    void stringsRoundTrip_data();
    void stringsRoundTrip();
    void namesIgnoreCase();
    void valuesNeedAnOpenKey();
    void deleteKeyRemovesItsSubtreeOnly();
    void keyThatCannotBeMadeIsNotOpened();
    void transactionsHoldBackTheirChanges();
    void fileThatCannotBeOpenedWritesNothing();
    void failedFileCommitPutsTheValuesBack();
    void finishedGameWaitsForItsRecord();

    void firstStartTakesDefaults();
    void wrongTypedStatisticZeroesTheGroup();
    void finishedGameIsStoredAsTheGameExpects();

private:
    // A new folder for each test, so no history file carries over.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Gives only the path. Nothing is created by naming it, and a store used for values alone may
    // leave the file unmade.
    QString historyFile() const { return m_folder->filePath(QStringLiteral("history.db")); }
};

// The trees are removed here as well as in cleanup(), because a run that was killed never got that
// far and would leave its values to the next one.
void TestWinRegistry::init()
{
    removeTree(TestKey);
    removeTree(MainKey);
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

// Runs after a failed test too. The stores are locals of the tests and are gone by now, which
// matters for the folder: Windows does not normally delete a file that is still open.
void TestWinRegistry::cleanup()
{
    removeTree(TestKey);
    removeTree(MainKey);
    m_folder.reset();
}

void TestWinRegistry::openKeyCreatesParents()
{
    TRegistry registry(historyFile());
    const QString deep = TestKey + QStringLiteral("\\A\\B");
    // Without leave to create, the open fails and must not leave even the first parent behind.
    QVERIFY(!registry.OpenKey(deep, false));
    QVERIFY(!KeyExists(TestKey));

    QVERIFY(registry.OpenKey(deep, true));
    QVERIFY(KeyExists(TestKey));
    QVERIFY(KeyExists(TestKey + QStringLiteral("\\A")));
    // One backslash before or after the path makes no difference, and the next check shows that a
    // doubled one inside it counts as one.
    QVERIFY(KeyExists(QStringLiteral("\\") + deep + QStringLiteral("\\")));
    QVERIFY(registry.OpenKey(TestKey + QStringLiteral("\\\\A"), false));

    // The hive's root is never the key the game opens.
    QVERIFY(!registry.OpenKey(QString(), true));
    QVERIFY(!registry.OpenKey(QStringLiteral("\\"), true));
    QVERIFY(!KeyExists(QStringLiteral("\\")));
}

void TestWinRegistry::readRules_data()
{
    // The rows come from the shared rules, and CheckReadRule() judges each of them, so the two
    // calls belong together: the test itself only supplies an open store and its key.
    AddReadRules();
}

void TestWinRegistry::readRules()
{
    TRegistry registry(historyFile());
    QVERIFY(registry.OpenKey(TestKey, true));
    CheckReadRule(registry, TestKey);
}

namespace {

// The value read as a number or as text, or nothing when the read threw.
std::optional<QVariant> readAs(TRegistry &registry, const QString &name, ReadAs as)
{
    // The optional keeps a read that threw apart from one that gave a value. The test turns the
    // first into an invalid QVariant, which is how the data table writes a read that must fail.
    try {
        if (as == ReadAs::Integer)
            return QVariant(registry.ReadInteger(name));
        return QVariant(registry.ReadString(name));
    } catch (const ERegistryException &) {
    }
    return std::nullopt;
}

} // namespace

// Values another program (or the player with regedit) left: only a REG_DWORD of four bytes is a
// number and only REG_SZ and REG_EXPAND_SZ are text; everything else fails to read, and exists.
void TestWinRegistry::otherProgramsValues_data()
{
    // In the last two columns QVariant() means that the read must throw. No row has a value in
    // both, as no type reads both as a number and as text.
    QTest::addColumn<uint>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QVariant>("asInteger");
    QTest::addColumn<QVariant>("asString");

    QTest::newRow("binary of four bytes") << uint(REG_BINARY) << dword(7) << QVariant() << QVariant();
    QTest::newRow("64-bit number") << uint(REG_QWORD) << QByteArray(8, '\0') << QVariant() << QVariant();
    QTest::newRow("short dword") << uint(REG_DWORD) << QByteArray(2, '\1') << QVariant() << QVariant();
    QTest::newRow("empty dword") << uint(REG_DWORD) << QByteArray() << QVariant() << QVariant();
    QTest::newRow("big-endian dword") << uint(REG_DWORD_BIG_ENDIAN) << dword(1) << QVariant() << QVariant();
    QTest::newRow("list of strings") << uint(REG_MULTI_SZ) << wideText(u"a"_qs) + QByteArray(2, '\0')
                                     << QVariant() << QVariant();
    // The text takes 8 bytes with its zero; chopping 2 leaves the three characters alone, and all
    // three must still be read.
    QTest::newRow("string without its zero")
        << uint(REG_SZ) << wideText(u"abc"_qs).chopped(2) << QVariant() << QVariant(u"abc"_qs);
    // Three bytes make one whole character, the a, and half of another, which is dropped.
    QTest::newRow("string of odd size") << uint(REG_SZ) << QByteArray("a\0b", 3) << QVariant() << QVariant(u"a"_qs);
    // QVariant(QString()) is a valid variant holding empty text, so this row expects a successful
    // read, unlike the empty dword above.
    QTest::newRow("empty string, no zero") << uint(REG_SZ) << QByteArray() << QVariant() << QVariant(QString());
    // The registry's number has no sign; the store reads the same 32 bits as signed, so all ones
    // become -1.
    QTest::newRow("negative dword") << uint(REG_DWORD) << dword(0xFFFFFFFFu) << QVariant(-1) << QVariant();
}

void TestWinRegistry::otherProgramsValues()
{
    QFETCH(uint, type);
    QFETCH(QByteArray, data);
    QFETCH(QVariant, asInteger);
    QFETCH(QVariant, asString);

    TRegistry registry(historyFile());
    QVERIFY(registry.OpenKey(TestKey, true));
    // The value is written while the store already has the key open, so the reads below must find
    // what the registry holds now and not what it held when the key was opened.
    QVERIFY(setRaw(TestKey, u"Value"_qs, type, data));
    QVERIFY(registry.ValueExists(u"Value"_qs));
    QCOMPARE(readAs(registry, u"Value"_qs, ReadAs::Integer).value_or(QVariant()), asInteger);
    QCOMPARE(readAs(registry, u"Value"_qs, ReadAs::String).value_or(QVariant()), asString);
}

void TestWinRegistry::valuesKeepTheRegistrysTypes()
{
    {
        // The store is gone before the registry is looked at, so the values are shown to outlast
        // it.
        TRegistry registry(historyFile());
        QVERIFY(registry.OpenKey(TestKey, true));
        registry.WriteBool(u"On"_qs, true);
        registry.WriteInteger(u"Number"_qs, -2);
        registry.WriteString(u"Text"_qs, u"Sounds\\roll.wav"_qs);
        QVERIFY(WriteExpandString(registry, TestKey, u"Expand"_qs, u"%TEMP%"_qs));
    }
    const std::optional<Raw> on = rawValue(TestKey, u"On"_qs);
    QVERIFY(on);
    QCOMPARE(on->type, DWORD(REG_DWORD));
    QCOMPARE(on->data, dword(1));
    // -2 is kept as its two's complement, 0xFFFFFFFE.
    QCOMPARE(rawValue(TestKey, u"Number"_qs)->data, dword(0xFFFFFFFEu));
    // Strings carry their terminating zero.
    const std::optional<Raw> text = rawValue(TestKey, u"Text"_qs);
    QCOMPARE(text->type, DWORD(REG_SZ));
    QCOMPARE(text->data, wideText(u"Sounds\\roll.wav"_qs));
    QCOMPARE(rawValue(TestKey, u"Expand"_qs)->type, DWORD(REG_EXPAND_SZ));
    // Nothing of the key tree went into the file.
    QVERIFY(!QFileInfo::exists(historyFile()) || QFileInfo(historyFile()).size() == 0);
}

void TestWinRegistry::integersRoundTrip_data()
{
    QTest::addColumn<qint32>("value");

    QTest::newRow("lowest") << std::numeric_limits<qint32>::min();
    QTest::newRow("-1") << -1;
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("highest") << std::numeric_limits<qint32>::max();
}

void TestWinRegistry::integersRoundTrip()
{
    QFETCH(qint32, value);
    {
        // One store writes and a second one reads, so the number has to come from the registry and
        // not from the memory of the first.
        TRegistry registry(historyFile());
        QVERIFY(registry.OpenKey(TestKey, true));
        registry.WriteInteger(u"Number"_qs, value);
    }
    TRegistry registry(historyFile());
    QVERIFY(registry.OpenKey(TestKey, false));
    QCOMPARE(registry.ReadInteger(u"Number"_qs), value);
}

void TestWinRegistry::stringsRoundTrip_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("empty") << QString();
    // Must stay text: taken as a number it would come back as 7.
    QTest::newRow("digits") << u"007"_qs;
    QTest::newRow("a path") << u"C:\\Program Files\\Quorbel Deluxe\\Sounds\\roll.wav"_qs;
    QTest::newRow("beyond ASCII") << u"Ünïcødé ✓ 🎲"_qs;
    // Three characters with a zero in the middle. The b survives only if the length is carried
    // along, and not found by looking for the first zero.
    QTest::newRow("a zero inside") << QString(u"a"_qs + QChar(0) + u"b"_qs);
    // With its zero this takes 10002 bytes, so a read with a small fixed buffer would fail here.
    QTest::newRow("long") << QString(5000, u'x');
}

void TestWinRegistry::stringsRoundTrip()
{
    QFETCH(QString, value);
    {
        TRegistry registry(historyFile());
        QVERIFY(registry.OpenKey(TestKey, true));
        registry.WriteString(u"Text"_qs, value);
        QVERIFY(WriteExpandString(registry, TestKey, u"Expand"_qs, value));
    }
    TRegistry registry(historyFile());
    QVERIFY(registry.OpenKey(TestKey, false));
    QCOMPARE(registry.ReadString(u"Text"_qs), value);
    QCOMPARE(registry.ReadString(u"Expand"_qs), value);
}

void TestWinRegistry::namesIgnoreCase()
{
    TRegistry registry(historyFile());
    QVERIFY(registry.OpenKey(TestKey + u"\\Größe"_qs, true));
    registry.WriteInteger(u"GamesPlayed"_qs, 42);
    // Only the plain ASCII part goes through toUpper(), which would turn ß into SS and so name
    // another key. The last part is put together as GRÖßE, which differs from Größe in case alone.
    QVERIFY(registry.OpenKey(TestKey.toUpper() + u"\\GRÖSSE"_qs.replace(u"SS"_qs, u"ß"_qs), false));
    QCOMPARE(registry.ReadInteger(u"GAMESPLAYED"_qs), 42);
    // The other spelling must overwrite the 42, not add a second value beside it.
    registry.WriteInteger(u"gamesplayed"_qs, 43);
    QCOMPARE(registry.ReadInteger(u"GamesPlayed"_qs), 43);
    QVERIFY(rawValue(TestKey + u"\\Größe"_qs, u"GamesPlayed"_qs));
}

// The key is missing in three ways: never opened, closed again, and not found when opened. Asking
// whether a value exists then answers no, while reading and writing throw.
void TestWinRegistry::valuesNeedAnOpenKey()
{
    TRegistry registry(historyFile());
    QVERIFY(!registry.ValueExists(u"Value"_qs));
    QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.ReadString(u"Value"_qs));
    QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.WriteInteger(u"Value"_qs, 1));
    QVERIFY(registry.OpenKey(TestKey, true));
    registry.CloseKey();
    QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.ReadInteger(u"Value"_qs));
    QVERIFY(!registry.OpenKey(TestKey + u"\\Missing"_qs, false));
    QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.WriteString(u"Value"_qs, u"x"_qs));
}

void TestWinRegistry::deleteKeyRemovesItsSubtreeOnly()
{
    TRegistry registry(historyFile());
    // A\BC begins with the text A\B but lies beside it, not below it. It would be lost if the
    // subtree were picked by comparing the start of the path without its separator.
    for (const QString &path : {u"A"_qs, u"A\\B"_qs, u"A\\B\\C"_qs, u"A\\BC"_qs}) {
        QVERIFY(registry.OpenKey(TestKey + u'\\' + path, true));
        registry.WriteInteger(u"Value"_qs, 1);
    }
    // Makes the current key one that the deletion below takes away.
    QVERIFY(registry.OpenKey(TestKey + u"\\A\\B\\C"_qs, false));

    // The lower-case path must find the same key. The second call returns false because nothing is
    // left to delete.
    QVERIFY(registry.DeleteKey(TestKey + u"\\a\\b"_qs));
    QVERIFY(!registry.DeleteKey(TestKey + u"\\a\\b"_qs));
    QVERIFY(KeyExists(TestKey + u"\\A"_qs));
    QVERIFY(KeyExists(TestKey + u"\\A\\BC"_qs));
    QVERIFY(!KeyExists(TestKey + u"\\A\\B"_qs));
    QVERIFY(rawValue(TestKey + u"\\A"_qs, u"Value"_qs));
    // The key that was open went with the others.
    QVERIFY(!registry.ValueExists(u"Value"_qs));
    // An empty path never names the hive's root.
    QVERIFY(!registry.DeleteKey(QString()));
    QVERIFY(!registry.DeleteKey(u"\\\\"_qs));
    QVERIFY(KeyExists(u"Software"_qs));
}

// The registry refuses a key name of more than 255 characters: such a key cannot be opened, and
// the settings that live in it keep what they hold.
void TestWinRegistry::keyThatCannotBeMadeIsNotOpened()
{
    TRegistry registry(historyFile());
    // The limit is on one name between backslashes, and here the last one has 300 characters.
    const QString tooLong = TestKey + u'\\' + QString(300, u'k');
    QVERIFY(!registry.OpenKey(tooLong, true));
    QVERIFY(!KeyExists(tooLong));
    QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.WriteInteger(u"Value"_qs, 1));
}

void TestWinRegistry::transactionsHoldBackTheirChanges()
{
    TRegistry registry(historyFile());
    QVERIFY(registry.OpenKey(TestKey + u"\\Old"_qs, true));
    registry.WriteInteger(u"Kept"_qs, 1);
    QVERIFY(registry.OpenKey(TestKey, true));
    registry.BeginTransaction();
    // Transactions do not nest. The refused second call leaves the first one running, as the write
    // after it is still held back.
    QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.BeginTransaction());
    registry.WriteInteger(u"RolledBack"_qs, 1);
    QVERIFY(registry.DeleteKey(TestKey + u"\\Old"_qs));
    QVERIFY(!rawValue(TestKey, u"RolledBack"_qs));
    QVERIFY(registry.Connection());
    registry.RollbackTransaction();
    QVERIFY(!rawValue(TestKey, u"RolledBack"_qs));
    // The deletion was held back like the write, so the old key still has its value after the
    // rollback.
    QVERIFY(rawValue(TestKey + u"\\Old"_qs, u"Kept"_qs));
    QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.CommitTransaction());

    // The commit writes them in order: the key deleted and made again holds the new values alone.
    registry.BeginTransaction();
    // The order shows in the result: with the deletion applied last, New would be gone, and with
    // no deletion at all, Kept would still be there.
    QVERIFY(registry.DeleteKey(TestKey + u"\\Old"_qs));
    QVERIFY(registry.OpenKey(TestKey + u"\\Old"_qs, true));
    registry.WriteString(u"New"_qs, u"2"_qs);
    registry.CommitTransaction();
    QCOMPARE(rawValue(TestKey + u"\\Old"_qs, u"New"_qs)->data, wideText(u"2"_qs));
    QVERIFY(!rawValue(TestKey + u"\\Old"_qs, u"Kept"_qs));

    // Abandoned with the store object: nothing of it is written.
    {
        TRegistry abandoned(historyFile());
        QVERIFY(abandoned.OpenKey(TestKey, true));
        abandoned.BeginTransaction();
        abandoned.WriteInteger(u"Abandoned"_qs, 3);
    }
    QVERIFY(!rawValue(TestKey, u"Abandoned"_qs));
}

// A file that cannot be had stops a transaction that needs it before any value is written; one
// on values alone never needs it.
void TestWinRegistry::fileThatCannotBeOpenedWritesNothing()
{
    // Windows allows none of < > | in a name, so the file cannot be had even if the store makes
    // missing folders.
    TRegistry withoutFile(m_folder->filePath(u"missing folder\\<>|\\history.db"_qs));
    QVERIFY(withoutFile.OpenKey(TestKey, true));
    withoutFile.BeginTransaction();
    withoutFile.WriteInteger(u"Alone"_qs, 2);
    withoutFile.CommitTransaction();
    QCOMPARE(rawValue(TestKey, u"Alone"_qs)->data, dword(2));

    withoutFile.BeginTransaction();
    withoutFile.WriteInteger(u"WithTheFile"_qs, 3);
    try {
        // Inside a transaction a file that cannot be opened is an exception, so the caller cannot
        // go on and commit the values alone. Outside one, as at the end of this test, the same
        // call just gives null.
        withoutFile.Connection();
        QFAIL("the file was opened");
    } catch (const ERegistryException &error) {
        QCOMPARE(error.reason(), StoreReason::Missing);
    }
    withoutFile.RollbackTransaction();
    QVERIFY(!rawValue(TestKey, u"WithTheFile"_qs));
    QVERIFY(!withoutFile.Connection());
}

// The file refuses its commit after the values were written (here a deferred check fails, as a
// full disk would): the keys the values went to are as they were before.
void TestWinRegistry::failedFileCommitPutsTheValuesBack()
{
    TRegistry registry(historyFile());
    QVERIFY(registry.OpenKey(TestKey + u"\\Scores"_qs, true));
    registry.WriteString(u"Row1"_qs, u"Pirrik"_qs);
    QVERIFY(registry.OpenKey(TestKey, true));
    registry.WriteInteger(u"Changed"_qs, 1);

    registry.BeginTransaction();
    sqlite3 *db = registry.Connection();
    QVERIFY(db);
    // The child row points to parent 7, which does not exist. Being deferred, the check lets the
    // insert through and fails only at the commit. This needs foreign keys switched on for the
    // store's connection, which SQLite does not do by default.
    QCOMPARE(sqlite3_exec(db,
                          "CREATE TABLE parent (id INTEGER PRIMARY KEY);"
                          "CREATE TABLE child (p INTEGER REFERENCES parent (id) DEFERRABLE INITIALLY DEFERRED);"
                          "INSERT INTO child VALUES (7);",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    // One change of each kind has to be undone: a value overwritten, a value added, and a key
    // deleted and made again with other contents.
    registry.WriteInteger(u"Changed"_qs, 2);
    registry.WriteInteger(u"Added"_qs, 3);
    QVERIFY(registry.DeleteKey(TestKey + u"\\Scores"_qs));
    QVERIFY(registry.OpenKey(TestKey + u"\\Scores"_qs, true));
    registry.WriteString(u"Row2"_qs, u"Wenrith"_qs);
    QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.CommitTransaction());

    QCOMPARE(rawValue(TestKey, u"Changed"_qs)->data, dword(1));
    QVERIFY(!rawValue(TestKey, u"Added"_qs));
    QCOMPARE(rawValue(TestKey + u"\\Scores"_qs, u"Row1"_qs)->data, wideText(u"Pirrik"_qs));
    QVERIFY(!rawValue(TestKey + u"\\Scores"_qs, u"Row2"_qs));
    // Nothing of the file's part was kept either.
    QVERIFY(registry.Connection());
    // Creating a table is part of the transaction in SQLite, so the table itself must be gone, not
    // just its row.
    SqliteCount count(registry.Connection(), "SELECT count(*) FROM sqlite_master WHERE name = 'child'");
    QCOMPARE(count.value, 0);
}

// The statistics and the record of a game go together: a history file that cannot take the
// record leaves the statistics as they were, so the game is never counted without it.
void TestWinRegistry::finishedGameWaitsForItsRecord()
{
    TConfigRec config;
    TRegistry registry(m_folder->filePath(u"missing folder\\<>|\\history.db"_qs));
    // The callback is given the store with the transaction already begun, so its call for the
    // connection throws, and that exception passes out through SaveFinishedGame().
    QVERIFY_THROWS_EXCEPTION(ERegistryException, SaveFinishedGame(config, plainGame(), registry, [](TRegistry &same) {
                                 if (!same.Connection())
                                     QFAIL("no connection and no error");
                             }));
    QCOMPARE(config.GamesPlayed, 0);
    QVERIFY(!rawValue(MainKey, u"GamesPlayed"_qs));

    TRegistry working(historyFile());
    // A check that fails in here leaves only the lambda, not the test; Qt Test still records the
    // failure. The second check shows that the statistics are not yet in the registry while the
    // record is being written.
    SaveFinishedGame(config, plainGame(), working, [](TRegistry &same) {
        QVERIFY(same.Connection());
        QVERIFY(!rawValue(MainKey, u"GamesPlayed"_qs));
    });
    // 1 and not 2: the save that failed above did not count the game in memory either.
    QCOMPARE(config.GamesPlayed, 1);
    QCOMPARE(rawValue(MainKey, u"GamesPlayed"_qs)->data, dword(1));
}

void TestWinRegistry::firstStartTakesDefaults()
{
    Settings settings;
    TRegistry registry(historyFile());
    // The program's folder as Qt names it.
    LoadSettings(settings, u"C:/Games/Quorbel/"_qs, registry);
    QVERIFY(settings.Config.RollSound);
    QCOMPARE(settings.Config.RollSoundFile, u"C:/Games/Quorbel/Sounds/roll.wav"_qs);
    QCOMPARE(settings.Config.GamesPlayed, 0);
    QCOMPARE(settings.Config.HighScores, DefaultHighScores());
    QVERIFY(KeyExists(MainKey));
    QVERIFY(KeyExists(QString::fromLatin1(ScoresKeyPath)));
    // The first start makes the keys but stores no defaults in them, so a missing value goes on
    // meaning the default.
    QVERIFY(!rawValue(MainKey, u"RollSound"_qs));
}

void TestWinRegistry::wrongTypedStatisticZeroesTheGroup()
{
    // The text "12" is not taken as a number, and the 3000 beside it, though of the right type, is
    // dropped too: the statistics are read all together or not at all.
    QVERIFY(setRaw(MainKey, u"GamesPlayed"_qs, REG_SZ, wideText(u"12"_qs)));
    QVERIFY(setRaw(MainKey, u"TotalScore"_qs, REG_DWORD, dword(3000)));
    Settings settings;
    TRegistry registry(historyFile());
    LoadSettings(settings, QString(), registry);
    QCOMPARE(settings.Config.GamesPlayed, 0);
    QCOMPARE(settings.Config.TotalScore, 0);
}

void TestWinRegistry::finishedGameIsStoredAsTheGameExpects()
{
    const Sheet game = plainGame();
    TConfigRec config;
    // The table has to be filled first, as the new score is ranked against its rows and they are
    // saved along with it.
    config.HighScores = DefaultHighScores();
    {
        TRegistry registry(historyFile());
        SaveFinishedGame(config, game, registry);
        // The result is the place reached, counted from 1 like the names of the values: 400 beats
        // every default score.
        QCOMPARE(SaveHighScoreRow(config, u"Ünïcødé"_qs, 400, registry), 1);
    }
    QCOMPARE(config.GamesPlayed, 1);
    const std::optional<Raw> played = rawValue(MainKey, u"GamesPlayed"_qs);
    QVERIFY(played);
    QCOMPARE(played->type, DWORD(REG_DWORD));
    QCOMPARE(played->data, dword(1));
    QCOMPARE(rawValue(MainKey, u"TotalScore"_qs)->data, dword(quint32(game.GameTotal())));
    const QString scores = QString::fromLatin1(ScoresKeyPath);
    const std::optional<Raw> name = rawValue(scores, u"HighScore1Name"_qs);
    QCOMPARE(name->type, DWORD(REG_SZ));
    QCOMPARE(name->data, wideText(u"Ünïcødé"_qs));
    QCOMPARE(rawValue(scores, u"HighScore1"_qs)->data, dword(400));
    // Only the first place was entered by this test, and init() had removed the key, so a name in
    // the fifth shows that the whole table was written.
    QCOMPARE(rawValue(scores, u"HighScore5Name"_qs)->data, wideText(u"Ombrin"_qs));
}

// No test here opens a window, so an application object without a user interface is enough.
QTEST_GUILESS_MAIN(TestWinRegistry)
#include "tst_winregistry.moc"
