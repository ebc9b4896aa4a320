// Tests of the registry-like key tree on a real SQLite file in a private config folder.
#include "registry.h"
#include "registryrules.h"
#include "storefixture.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <filesystem>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

namespace {

const QString TestKey = QStringLiteral("Software\\Tamberlyn\\Tests");

// Gives the permission bits alone, without the file type, so results compare directly with octal
// literals such as 0700. A path that stat cannot reach gives -1, which no set of permission bits
// equals, so a missing file fails the comparison.
int modeOf(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 0777);
}

// A file that cannot be opened reads the same as an empty one. Callers that need the difference
// check the size or compare with known contents.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content, and a short write counts as failure. It makes no folders, so a test
// that starts from nothing calls mkpath on the store's folder first.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// Runs each case against a store of its own: init and cleanup wrap every test function, and every
// data row of it, so no key or file passes from one to the next. Many tests write through one
// TRegistry in an inner scope and read through a second one, so that what is checked came from the
// file and not from the first object's memory. Counts and spellings are checked by plain SQL
// through the fixture, past the class under test.
class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultLocation_data();
    void defaultLocation();
    void firstUseMakesPrivateFolderAndFile();
    void configFolderNotInUtf8_data();
    void configFolderNotInUtf8();
    void openKeyCreatesParents();
    void pathsAndNamesIgnoreCase_data();
    void pathsAndNamesIgnoreCase();
    void firstSpellingIsKept();
    void readRules_data();
    void readRules();
    void integersRoundTrip_data();
    void integersRoundTrip();
    void stringsRoundTrip_data();
    void stringsRoundTrip();
    void valuesNeedAnOpenKey();
    void deleteKeyRemovesItsSubtreeOnly();
    void transactionsAreAllOrNothing();
    void failuresCarryTheirReason_data();
    void failuresCarryTheirReason();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void secondDamagedFileGetsItsOwnName();
    void emptyFileIsAFreshStore();
    void pipeIsNeverOpened_data();
    void pipeIsNeverOpened();

private:
    // Supplies the folder and file paths the tests compare with, and raw SQL access to the same
    // file that a default-constructed TRegistry opens.
    StoreFixture m_store;
};

void TestRegistry::init()
{
    m_store.setUp();
}

void TestRegistry::cleanup()
{
    m_store.tearDown();
}

// An empty home or configHome stands for an unset variable. HOME and PASSWD in the expected folder
// are placeholders that the test replaces, since the password database's answer differs between
// machines.
void TestRegistry::defaultLocation_data()
{
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QString>("expectedFolder");

    const QByteArray player("/home/player");
    QTest::newRow("XDG_CONFIG_HOME set") << player << QByteArray("/srv/cfg") << QStringLiteral("/srv/cfg");
    QTest::newRow("XDG_CONFIG_HOME unset") << player << QByteArray() << QStringLiteral("HOME/.config");
    QTest::newRow("XDG_CONFIG_HOME relative")
        << player << QByteArray("relative/cfg") << QStringLiteral("HOME/.config");
    // Then the password database names the home folder, never the root.
    QTest::newRow("HOME unset too") << QByteArray() << QByteArray() << QStringLiteral("PASSWD/.config");
    QTest::newRow("HOME the root") << QByteArray("/") << QByteArray() << QStringLiteral("PASSWD/.config");
    QTest::newRow("HOME relative") << QByteArray("player") << QByteArray() << QStringLiteral("PASSWD/.config");
}

void TestRegistry::defaultLocation()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, configHome);
    QFETCH(QString, expectedFolder);

    // HOME is put back right after the one call under test and before the first check, because a
    // failing QVERIFY or QCOMPARE returns at once and would leave the changed value to later
    // tests.
    const QByteArray savedHome = qgetenv("HOME");
    if (home.isEmpty())
        qunsetenv("HOME");
    else
        qputenv("HOME", home);
    if (configHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome);
    const QString file = TRegistry::defaultDatabaseFile();
    qputenv("HOME", savedHome);

    const passwd *user = getpwuid(getuid());
    QVERIFY(user && QDir::isAbsolutePath(QFile::decodeName(user->pw_dir)));
    // HOME is replaced before PASSWD, so a home folder from the password database that happens to
    // contain the text HOME is not altered. The row "XDG_CONFIG_HOME unset" goes from HOME/.config
    // to /home/player/.config, and the file expected is
    // /home/player/.config/Tamberlyn/registry.db.
    expectedFolder.replace(QStringLiteral("HOME"), QStringLiteral("/home/player"));
    expectedFolder.replace(QStringLiteral("PASSWD"), QFile::decodeName(user->pw_dir));
    QCOMPARE(file, expectedFolder + QStringLiteral("/Tamberlyn/registry.db"));
}

void TestRegistry::firstUseMakesPrivateFolderAndFile()
{
    // The config folder must not exist yet; otherwise the modes checked below could be those of
    // whoever made it rather than those the store gives.
    QVERIFY(!QFileInfo::exists(m_store.configHome()));
    QCOMPARE(TRegistry::defaultDatabaseFile(), m_store.storeFile());

    TRegistry registry;
    QVERIFY(registry.OpenKey(TestKey, true));

    QCOMPARE(modeOf(m_store.configHome()), 0700);
    QCOMPARE(modeOf(m_store.storeFolder()), 0700);
    QCOMPARE(modeOf(m_store.storeFile()), 0600);
}

void TestRegistry::configFolderNotInUtf8_data()
{
    QTest::addColumn<QByteArray>("variable");
    // Empty for XDG_CONFIG_HOME, which names the config folder itself. HOME names its parent, so
    // the store is expected one level further down, in .config.
    QTest::addColumn<QByteArray>("configBelow"); // the config folder, below the variable's folder
    QTest::addColumn<bool>("storeThere");

    QTest::newRow("XDG_CONFIG_HOME, first use") << QByteArray("XDG_CONFIG_HOME") << QByteArray() << false;
    QTest::newRow("XDG_CONFIG_HOME, store already there") << QByteArray("XDG_CONFIG_HOME") << QByteArray() << true;
    QTest::newRow("HOME, first use") << QByteArray("HOME") << QByteArray("/.config") << false;
}

// A folder named in an older locale's bytes (here Latin-1, and a byte UTF-8 never has) is
// the one the store goes in, never one whose name has U+FFFD in their place.
void TestRegistry::configFolderNotInUtf8()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, configBelow);
    QFETCH(bool, storeThere);

    // The path stays a QByteArray from here on, as a QString could not carry these two bytes and
    // give them back. The hyphen after each escape's neighbour matters too: a hex escape runs on
    // as long as hex digits follow, and the hyphen ends the first one.
    const QByteArray folder = QFile::encodeName(m_store.configHome()) + "-caf\xe9-\xff";
    const QByteArray configHome = folder + configBelow;
    const QByteArray savedHome = qgetenv("HOME");
    // Qt's own removal of the temporary folder cannot name what is in this one.
    const auto restore = qScopeGuard([&] {
        // The guard runs on every way out, a failed check included, so neither the changed HOME
        // nor the oddly named folder is left behind.
        qputenv("HOME", savedHome);
        std::filesystem::remove_all(folder.toStdString());
    });
    // The earlier store is made under the fixture's ordinary name and then renamed as a whole. The
    // inner scope closes the registry first, so that no open database is moved.
    if (storeThere) {
        {
            TRegistry made(m_store.storeFile());
            QVERIFY(made.OpenKey(TestKey, true));
            made.WriteString(QStringLiteral("Kept"), QStringLiteral("from before"));
        }
        QCOMPARE(::rename(QFile::encodeName(m_store.configHome()).constData(), configHome.constData()), 0);
    }
    if (variable == "HOME") {
        // XDG_CONFIG_HOME wins over HOME when both are set, as defaultLocation shows, so it has to
        // go for HOME to be used at all.
        qunsetenv("XDG_CONFIG_HOME");
        qputenv("HOME", folder);
    } else {
        qputenv("XDG_CONFIG_HOME", folder);
    }

    {
        TRegistry registry;
        QVERIFY(registry.OpenKey(TestKey, true));
        if (storeThere)
            QCOMPARE(registry.ReadString(QStringLiteral("Kept")), QStringLiteral("from before"));
        registry.WriteString(QStringLiteral("Text"), QStringLiteral("written"));
    }
    TRegistry registry;
    // Opened without leave to create, so success means the second registry found the file the
    // first one wrote, not that it made another.
    QVERIFY(registry.OpenKey(TestKey, false));
    QCOMPARE(registry.ReadString(QStringLiteral("Text")), QStringLiteral("written"));

    const QByteArray storeFolder = configHome + "/Tamberlyn";
    struct stat info = {};
    // stat takes the raw bytes, where QFileInfo would need a decoded name and so look for a
    // different folder.
    QCOMPARE(::stat(storeFolder.constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0700);
    QCOMPARE(::stat((storeFolder + "/registry.db").constData(), &info), 0);
    QVERIFY(S_ISREG(info.st_mode) && info.st_size > 0);
    // Decoding turns each unreadable byte into U+FFFD. A store that passed its path through
    // QString would have made a folder under exactly this name.
    QVERIFY2(!QFileInfo::exists(QFile::decodeName(folder)), "a folder with U+FFFD in its name was made");
}

void TestRegistry::openKeyCreatesParents()
{
    TRegistry registry;
    QVERIFY(!registry.OpenKey(QStringLiteral("A\\B\\C"), false));
    // The refused open must leave nothing behind, not even the first parent.
    QVERIFY(!KeyExists(QStringLiteral("A")));

    QVERIFY(registry.OpenKey(QStringLiteral("A\\B\\C"), true));
    QVERIFY(KeyExists(QStringLiteral("A")));
    QVERIFY(KeyExists(QStringLiteral("A\\B")));
    QVERIFY(KeyExists(QStringLiteral("A\\B\\C")));
    QVERIFY(registry.OpenKey(QStringLiteral("A\\B"), false));

    // A path with no key name in it is refused even with leave to create. The count of 3 is A, A\B
    // and A\B\C, so neither attempt added a row.
    QVERIFY(!registry.OpenKey(QString(), true));
    QVERIFY(!registry.OpenKey(QStringLiteral("\\"), true));
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM keys"), 3);
}

void TestRegistry::pathsAndNamesIgnoreCase_data()
{
    QTest::addColumn<QString>("writePath");
    QTest::addColumn<QString>("writeName");
    QTest::addColumn<QString>("readPath");
    QTest::addColumn<QString>("readName");

    QTest::newRow("upper case") << QStringLiteral("Software\\Tamberlyn\\Quorbel Deluxe")
                                << QStringLiteral("GamesPlayed")
                                << QStringLiteral("SOFTWARE\\TAMBERLYN\\QUORBEL DELUXE")
                                << QStringLiteral("GAMESPLAYED");
    QTest::newRow("mixed case") << QStringLiteral("software\\tamberlyn\\quorbel deluxe\\scores")
                                << QStringLiteral("highscore1name")
                                << QStringLiteral("Software\\Tamberlyn\\Quorbel Deluxe\\Scores")
                                << QStringLiteral("HighScore1Name");
    // SQLite's own NOCASE folds ASCII letters only, so this row fails if the store relies on that.
    // The ß is the same on both sides: the row asks nothing about ß matching SS.
    QTest::newRow("letters beyond ASCII") << QStringLiteral("Software\\Ärger\\Œuvre")
                                          << QStringLiteral("Größe")
                                          << QStringLiteral("software\\ärger\\œUVRE")
                                          << QStringLiteral("GRÖßE");
    QTest::newRow("outer backslashes") << QStringLiteral("\\Software\\Tamberlyn\\")
                                       << QStringLiteral("XPos")
                                       << QStringLiteral("Software\\Tamberlyn")
                                       << QStringLiteral("xpos");
}

void TestRegistry::pathsAndNamesIgnoreCase()
{
    QFETCH(QString, writePath);
    QFETCH(QString, writeName);
    QFETCH(QString, readPath);
    QFETCH(QString, readName);

    {
        TRegistry registry;
        QVERIFY(registry.OpenKey(writePath, true));
        registry.WriteInteger(writeName, 42);
    }
    TRegistry registry;
    QVERIFY(KeyExists(readPath));
    QVERIFY(registry.OpenKey(readPath, false));
    QVERIFY(registry.ValueExists(readName));
    QCOMPARE(registry.ReadInteger(readName), 42);
    // Writing under the other spelling must change the existing value. A second row would let the
    // two spellings drift apart, which the count of 1 below rules out.
    registry.WriteInteger(readName, 43);
    QCOMPARE(registry.ReadInteger(writeName), 43);
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM key_values"), 1);
}

// Spelling is settled when a key or value is first made. Opening SOFTWARE\tamberlyn\New Key adds
// only the last part, so the stored path joins the old parent's spelling to the new name. Writing
// VALUE likewise changes the data to "second" while the row keeps the name Value.
void TestRegistry::firstSpellingIsKept()
{
    TRegistry registry;
    QVERIFY(registry.OpenKey(QStringLiteral("Software\\Tamberlyn"), true));
    QVERIFY(registry.OpenKey(QStringLiteral("SOFTWARE\\tamberlyn\\New Key"), true));
    registry.WriteString(QStringLiteral("Value"), QStringLiteral("first"));
    registry.WriteString(QStringLiteral("VALUE"), QStringLiteral("second"));

    QCOMPARE(m_store.rawNumber(
                 "SELECT count(*) FROM keys WHERE path = 'Software\\Tamberlyn\\New Key'"),
             1);
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM key_values WHERE name = 'Value'"), 1);
    QCOMPARE(registry.ReadString(QStringLiteral("value")), QStringLiteral("second"));
}

void TestRegistry::readRules_data()
{
    AddReadRules();
}

void TestRegistry::readRules()
{
    TRegistry registry;
    QVERIFY(registry.OpenKey(TestKey, true));
    CheckReadRule(registry, TestKey);
}

// The ends of the 32-bit range, -2147483648 and 2147483647, and their neighbours show a value that
// is narrowed, loses its sign or is clamped on the way to the file and back.
void TestRegistry::integersRoundTrip_data()
{
    QTest::addColumn<qint32>("value");

    QTest::newRow("lowest") << std::numeric_limits<qint32>::min();
    QTest::newRow("lowest + 1") << std::numeric_limits<qint32>::min() + 1;
    QTest::newRow("-1") << -1;
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("highest - 1") << std::numeric_limits<qint32>::max() - 1;
    QTest::newRow("highest") << std::numeric_limits<qint32>::max();
}

void TestRegistry::integersRoundTrip()
{
    QFETCH(qint32, value);

    {
        TRegistry registry;
        QVERIFY(registry.OpenKey(TestKey, true));
        registry.WriteInteger(QStringLiteral("Number"), value);
    }
    TRegistry registry;
    QVERIFY(registry.OpenKey(TestKey, false));
    QCOMPARE(registry.ReadInteger(QStringLiteral("Number")), value);
}

void TestRegistry::stringsRoundTrip_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("empty") << QString();
    // Text that looks like a number must stay text: stored as a number, 007 would come back as 7.
    QTest::newRow("digits") << QStringLiteral("007");
    QTest::newRow("a path") << QStringLiteral("/opt/Quorbel Deluxe/Sounds/roll.wav");
    // Pasted into a statement instead of bound to it, the quote would end the SQL literal and the
    // rest would run as SQL.
    QTest::newRow("backslashes and quotes") << QStringLiteral("C:\\x\\'y'; DROP TABLE keys; --");
    QTest::newRow("beyond ASCII") << QStringLiteral("Ünïcødé ✓ 🎲");
    // Three characters with a zero in the middle; any step that treats the text as a C string
    // would return only "a".
    QTest::newRow("a zero inside") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    // Longer than one 4096-byte database page, so the value cannot fit on a single page.
    QTest::newRow("long") << QString(5000, QLatin1Char('x'));
}

void TestRegistry::stringsRoundTrip()
{
    QFETCH(QString, value);

    {
        TRegistry registry;
        QVERIFY(registry.OpenKey(TestKey, true));
        registry.WriteString(QStringLiteral("Text"), value);
        // The expandable kind is written beside the plain one, and ReadString must return both as
        // they were written, with nothing expanded.
        QVERIFY(WriteExpandString(registry, TestKey, QStringLiteral("Expand"), value));
    }
    TRegistry registry;
    QVERIFY(registry.OpenKey(TestKey, false));
    QCOMPARE(registry.ReadString(QStringLiteral("Text")), value);
    QCOMPARE(registry.ReadString(QStringLiteral("Expand")), value);
    // The keys table must still answer after the row whose text contains DROP TABLE keys.
    QVERIFY(KeyExists(TestKey));
}

// With no key open, asking whether a value exists is simply answered no, while reading or writing
// throws. CloseKey brings the registry back to that state.
void TestRegistry::valuesNeedAnOpenKey()
{
    TRegistry registry;
    QVERIFY(!registry.ValueExists(QStringLiteral("Value")));
    QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.ReadString(QStringLiteral("Value")));
    QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.WriteInteger(QStringLiteral("Value"), 1));

    QVERIFY(registry.OpenKey(TestKey, true));
    registry.CloseKey();
    QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.ReadInteger(QStringLiteral("Value")));
}

void TestRegistry::deleteKeyRemovesItsSubtreeOnly()
{
    TRegistry registry;
    // A\BC begins with the same text as A\B but is its sibling, so a delete that matched by prefix
    // without the separating backslash would take it too. Each key gets one value, which makes
    // four.
    for (const auto *path : {"A", "A\\B", "A\\B\\C", "A\\BC"}) {
        QVERIFY(registry.OpenKey(QString::fromLatin1(path), true));
        registry.WriteInteger(QStringLiteral("Value"), 1);
    }
    QVERIFY(registry.OpenKey(QStringLiteral("A\\B\\C"), false));

    QVERIFY(registry.DeleteKey(QStringLiteral("a\\b")));
    // The key is already gone, so a second delete reports false instead of throwing.
    QVERIFY(!registry.DeleteKey(QStringLiteral("a\\b")));
    QVERIFY(KeyExists(QStringLiteral("A")));
    QVERIFY(KeyExists(QStringLiteral("A\\BC")));
    QVERIFY(!KeyExists(QStringLiteral("A\\B")));
    QVERIFY(!KeyExists(QStringLiteral("A\\B\\C")));
    // Of the four values, those of A and A\BC remain. Values left behind by deleted keys would
    // make this 3 or 4.
    QCOMPARE(m_store.rawNumber("SELECT count(*) FROM key_values"), 2);
    // The key that was open went with the others.
    QVERIFY(!registry.ValueExists(QStringLiteral("Value")));
}

// Each way the store fails says why, for the windows to word, with SQLite's own message or the
// file's name as the detail.
void TestRegistry::failuresCarryTheirReason_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<StoreReason>("reason");

    QTest::newRow("another program holds the store") << "busy" << StoreReason::Busy;
    QTest::newRow("the file takes no writes") << "immutable" << StoreReason::ReadOnly;
    QTest::newRow("a trigger turns the write down") << "trigger" << StoreReason::Refused;
    QTest::newRow("no room for the write") << "full" << StoreReason::Full;
    QTest::newRow("a value of the wrong type") << "wrong type" << StoreReason::Damaged;
}

void TestRegistry::failuresCarryTheirReason()
{
    QFETCH(QString, situation);
    QFETCH(StoreReason, reason);

    {
        TRegistry registry;
        QVERIFY(registry.OpenKey(TestKey, true));
        // The value has to exist beforehand: the trigger below fires on UPDATE only, and the wrong
        // type case needs text to read as a number.
        registry.WriteString(QStringLiteral("Value"), QStringLiteral("text"));
    }
    // Declared outside the branch so that the lock is still held while the registry below tries to
    // write.
    std::unique_ptr<StoreLock> lock;
    if (situation == QLatin1String("busy")) {
        // This kind of lock keeps out writers but not readers, so OpenKey still succeeds below and
        // the failure comes from the transaction.
        lock = std::make_unique<StoreLock>(m_store.storeFile(), false);
        QVERIFY(lock->held());
    } else if (situation == QLatin1String("immutable") && !m_store.makeImmutable(m_store.storeFile())) {
        // Reached only when the flag could not be set. When it could, the condition is false, the
        // last branch does not match either, and the test goes on with an immutable file.
        QSKIP("chattr +i does not work here (it needs root and a file system that keeps the flag)");
    } else if (situation == QLatin1String("trigger")) {
        QCOMPARE(m_store.execRaw("CREATE TRIGGER refuse BEFORE UPDATE ON key_values "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
                 QString());
    }
    TRegistry registry;
    registry.SetPatience(0);
    try {
        if (situation == QLatin1String("full")) {
            // The file may grow by no page more than it has.
            const qint64 pages = m_store.rawNumber("PRAGMA page_count");
            // SQLite keeps this limit for one connection and not in the file, so it is set on the
            // registry's own connection; set through any other it would have no effect here.
            QCOMPARE(sqlite3_exec(registry.Connection(), QByteArray("PRAGMA max_page_count = " + QByteArray::number(pages)).constData(),
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
        }
        QVERIFY(registry.OpenKey(TestKey, true));
        if (situation == QLatin1String("wrong type")) {
            registry.ReadInteger(QStringLiteral("Value"));
        } else {
            // The failure may come from the begin, the write or the commit, depending on the
            // situation; the test accepts it from any of them. The 100000 characters need some 25
            // pages of 4096 bytes, more than a full store can supply.
            registry.BeginTransaction();
            registry.WriteString(QStringLiteral("Value"), QString(100000, QLatin1Char('x')));
            registry.CommitTransaction();
        }
        QFAIL("the store took it");
    } catch (const ERegistryException &error) {
        QCOMPARE(error.reason(), reason);
        QVERIFY(!error.detail().isEmpty());
        QCOMPARE(QString::fromUtf8(error.what()), error.detail());
    }
}

void TestRegistry::transactionsAreAllOrNothing()
{
    {
        TRegistry registry;
        QVERIFY(registry.OpenKey(TestKey, true));
        registry.BeginTransaction();
        // The refused second begin must leave the first transaction open, as the write and
        // rollback after it need one.
        QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.BeginTransaction());
        registry.WriteInteger(QStringLiteral("RolledBack"), 1);
        QVERIFY(registry.ValueExists(QStringLiteral("RolledBack")));
        registry.RollbackTransaction();
        QVERIFY(!registry.ValueExists(QStringLiteral("RolledBack")));

        registry.BeginTransaction();
        registry.WriteInteger(QStringLiteral("Committed"), 2);
        registry.CommitTransaction();
        QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.CommitTransaction());

        // The registry is destroyed with this transaction still open. The second registry must
        // then find no trace of it, while the committed value stays.
        registry.BeginTransaction();
        registry.WriteInteger(QStringLiteral("Abandoned"), 3);
    }
    TRegistry registry;
    QVERIFY(registry.OpenKey(TestKey, false));
    QVERIFY(!registry.ValueExists(QStringLiteral("RolledBack")));
    QVERIFY(!registry.ValueExists(QStringLiteral("Abandoned")));
    QCOMPARE(registry.ReadInteger(QStringLiteral("Committed")), 2);
}

void TestRegistry::damagedFileIsKeptAside_data()
{
    // Either the bytes to write as the whole file, or one of two words, "foreign" and "pages",
    // that pick a way of building the damaged file.
    QTest::addColumn<QByteArray>("damage");

    QTest::newRow("not a database") << QByteArray("this is not a database\n");
    QTest::newRow("another program's database") << QByteArray("foreign");
    QTest::newRow("damaged pages") << QByteArray("pages");
}

void TestRegistry::damagedFileIsKeptAside()
{
    QFETCH(QByteArray, damage);

    if (damage == "foreign") {
        QVERIFY(QDir().mkpath(m_store.storeFolder()));
        QVERIFY(writeAll(m_store.storeFile(), QByteArray()));
        // This is a sound SQLite file, so it opens without error; only its contents show that it
        // is not the game's store.
        QCOMPARE(m_store.execRaw("CREATE TABLE notes (text TEXT);"
                                 "INSERT INTO notes VALUES ('not the game''s');"),
                 QString());
    } else if (damage == "pages") {
        {
            TRegistry registry;
            QVERIFY(registry.OpenKey(TestKey, true));
            // The 500 values of 40 characters come to 20000 bytes of text alone, which takes the
            // file past the four pages (16384 bytes) required below. The scope then closes the
            // registry, as pages still in a write-ahead log would be missing from the bytes read
            // next.
            registry.BeginTransaction();
            for (int i = 0; i < 500; ++i)
                registry.WriteString(QStringLiteral("Value%1").arg(i), QString(40, QLatin1Char('v')));
            registry.CommitTransaction();
        }
        QByteArray bytes = readAll(m_store.storeFile());
        // The damage covers bytes 4096 to 12287. Page 1 with the SQLite header stays whole, so the
        // file still passes for a database at first sight.
        QVERIFY(bytes.size() > 4 * 4096);
        // Pages 2 and 3 hold the tables' roots and rows.
        bytes.replace(4096, 2 * 4096, QByteArray(2 * 4096, '\xa5'));
        QVERIFY(writeAll(m_store.storeFile(), bytes));
    } else {
        QVERIFY(QDir().mkpath(m_store.storeFolder()));
        QVERIFY(writeAll(m_store.storeFile(), damage));
    }
    // Taken before the registry opens the file, since opening is what moves it aside and puts a
    // fresh one in its place.
    const QByteArray original = readAll(m_store.storeFile());

    TRegistry registry;
    QVERIFY(registry.OpenKey(TestKey, true));
    registry.WriteInteger(QStringLiteral("Fresh"), 7);
    QCOMPARE(registry.ReadInteger(QStringLiteral("Fresh")), 7);
    // Value1 was in the damaged store of the "pages" row; the fresh store must start empty, not
    // with rows carried over.
    QVERIFY(!registry.ValueExists(QStringLiteral("Value1")));

    const QStringList aside = m_store.asideFiles();
    QCOMPARE(aside.size(), 1);
    // The file set aside must be the damaged one byte for byte, so that whatever it still holds
    // can be recovered.
    QCOMPARE(readAll(m_store.storeFolder() + QLatin1Char('/') + aside.first()), original);
}

void TestRegistry::secondDamagedFileGetsItsOwnName()
{
    QVERIFY(QDir().mkpath(m_store.storeFolder()));
    for (const auto *garbage : {"first damaged file", "second damaged file"}) {
        // In the second round this overwrites the fresh store made in the first, which was closed
        // at the end of the loop body. The file set aside earlier must survive the second move.
        QVERIFY(writeAll(m_store.storeFile(), QByteArray(garbage)));
        TRegistry registry;
        QVERIFY(registry.OpenKey(TestKey, true));
    }
    const QStringList aside = m_store.asideFiles();
    QCOMPARE(aside.size(), 2);
    QStringList contents;
    for (const QString &name : aside)
        contents << QString::fromLatin1(readAll(m_store.storeFolder() + QLatin1Char('/') + name));
    // The order of the names need not be the order in which the files were set aside, so the
    // contents are sorted before they are compared.
    contents.sort();
    QCOMPARE(contents, QStringList({"first damaged file", "second damaged file"}));
}

// SQLite takes a file of zero bytes for a new, empty database. It must be used as it is, not set
// aside as damaged.
void TestRegistry::emptyFileIsAFreshStore()
{
    QVERIFY(QDir().mkpath(m_store.storeFolder()));
    QVERIFY(writeAll(m_store.storeFile(), QByteArray()));
    TRegistry registry;
    QVERIFY(registry.OpenKey(TestKey, true));
    QVERIFY(m_store.asideFiles().isEmpty());
}

void TestRegistry::pipeIsNeverOpened_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("the store") << QString();
    QTest::newRow("its write-ahead log") << QStringLiteral("-wal");
}

// SQLite would block for good reading a pipe: the store counts as one that cannot be
// opened, and the pipe is left where it is.
void TestRegistry::pipeIsNeverOpened()
{
    QFETCH(QString, suffix);
    // For the log, a real store has to exist first. The temporary TRegistry is gone at the end of
    // its statement, so the database is closed and no real log is in the way, where mkfifo would
    // fail on an existing name.
    if (suffix.isEmpty())
        QVERIFY(QDir().mkpath(m_store.storeFolder()));
    else
        QVERIFY(TRegistry().OpenKey(QStringLiteral("Software"), true));
    const QString pipe = m_store.storeFile() + suffix;
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    TRegistry registry;
    // Opening reports false even with leave to create, while starting a transaction throws. Were
    // the pipe opened for reading, the test would hang here rather than fail.
    QVERIFY(!registry.OpenKey(QStringLiteral("Software"), true));
    QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.BeginTransaction());
    // Still there and still not a regular file: the pipe was neither removed nor replaced by a new
    // store.
    QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    QVERIFY(m_store.asideFiles().isEmpty());
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
