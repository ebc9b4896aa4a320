// Opening the store file: its schema, its shared use by several game processes, and
// the check that it takes writes.
#include "storeconnection.h"

#include "sqlitestatement.h"
#include "storefile.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <array>

namespace {

// "QRBG": marks a database as this game's store, so another program's file is never
// mistaken for one.
constexpr qint64 StoreApplicationId = 0x51524247;
// Waits for another connection's lock in short naps until the store object's patience runs
// out, so that a wait spread over many statements is bounded as a whole.
int waitForLock(void *patience, int)
{
    if (static_cast<const QDeadlineTimer *>(patience)->hasExpired())
        return 0;
    QThread::msleep(2);
    return 1;
}

constexpr auto SchemaSql = R"(
CREATE TABLE keys (
    id INTEGER PRIMARY KEY,
    parent INTEGER REFERENCES keys(id) ON DELETE CASCADE,
    path TEXT NOT NULL,
    folded_path TEXT NOT NULL UNIQUE
);
CREATE INDEX keys_parent ON keys(parent);
CREATE TABLE key_values (
    key INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    folded_name TEXT NOT NULL,
    type INTEGER NOT NULL CHECK (type IN (1, 2, 4)),
    data NOT NULL,
    PRIMARY KEY (key, folded_name)
) WITHOUT ROWID;
)";

// The schema version by version, kept in PRAGMA user_version: step n makes version n + 1 of
// version n. The key tree keeps its shape in every version; a later one that changes the
// tables beside it adds a step here, and this version then keeps to the key tree of such a
// store and leaves the rest as it finds it.
constexpr std::array SchemaSteps{SchemaSql};
constexpr qint64 StoreSchemaVersion = qint64(SchemaSteps.size());

qint64 pragmaNumber(sqlite3 *db, const char *sql)
{
    SqliteStatement statement(db, sql);
    return statement.step() ? statement.integer(0) : 0;
}

[[noreturn]] void throwForeignFile(const char *why)
{
    throw SqliteError(SQLITE_NOTADB, QString::fromLatin1(why));
}

// True for this game's store, false for an empty database; throws for any other file.
bool isGameStore(sqlite3 *db)
{
    SqliteStatement check(db, "PRAGMA quick_check");
    if (!check.step() || check.text(0) != QLatin1String("ok"))
        throwForeignFile("The store file fails its integrity check");

    const qint64 applicationId = pragmaNumber(db, "PRAGMA application_id");
    const qint64 version = pragmaNumber(db, "PRAGMA user_version");
    const qint64 objects = pragmaNumber(db, "SELECT count(*) FROM sqlite_schema");
    if (applicationId == StoreApplicationId && version >= 1)
        return true;
    if (applicationId != 0 || version != 0 || objects != 0)
        throwForeignFile("The store file belongs to another program");
    return false;
}

// True when steps were run just now: the schema made on an empty file, or brought up to this
// version's, inside the caller's transaction.
bool checkOrUpgradeSchema(sqlite3 *db)
{
    const qint64 found = isGameStore(db) ? pragmaNumber(db, "PRAGMA user_version") : 0;
    if (found >= StoreSchemaVersion)
        return false;
    for (qint64 step = found; step < StoreSchemaVersion; ++step) {
        // exec runs the several statements of a step in one go.
        char *error = nullptr;
        const int rc = sqlite3_exec(db, SchemaSteps[std::size_t(step)], nullptr, nullptr, &error);
        sqlite3_free(error);
        if (rc != SQLITE_OK)
            throwSqliteError(db, rc);
    }
    // Pragmas take no bound values; these are our own constants.
    execSql(db, ("PRAGMA application_id = " + QByteArray::number(StoreApplicationId)).constData());
    execSql(db, ("PRAGMA user_version = " + QByteArray::number(StoreSchemaVersion)).constData());
    return true;
}

void rollbackQuietly(sqlite3 *db)
{
    if (!sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

// A change that is rolled back proves that the store takes writes: the journal has to be
// made and the write lock taken.
void prepareConnection(sqlite3 *db, bool emptyFile)
{
    execSql(db, "PRAGMA foreign_keys = ON");
    // An empty file holds nothing a crash could lose, and one torn while its schema is made
    // is set aside and made anew at the next start; so making the schema does not wait for
    // the disk, which a player's first start would. Whatever is stored afterwards is synced
    // as always. A store made in write-ahead-log mode from the start is also written once
    // rather than twice. Only an empty file is treated so: any other is checked to be a
    // store before anything is changed in it.
    const qint64 synchronous = pragmaNumber(db, "PRAGMA synchronous");
    if (emptyFile) {
        execSql(db, "PRAGMA synchronous = OFF");
        sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    }
    execSql(db, "BEGIN IMMEDIATE");
    try {
        if (checkOrUpgradeSchema(db)) {
            execSql(db, "COMMIT");
        } else {
            execSql(db, "CREATE TABLE write_probe (x)");
            execSql(db, "ROLLBACK");
        }
    } catch (const SqliteError &) {
        rollbackQuietly(db);
        throw;
    }
    // With a write-ahead log, readers and a writer in two game processes do not block
    // each other. Where the file system cannot share the log's memory, the ordinary
    // journal still serves, its locks waited for as long as the store's patience allows,
    // so a refusal here is not an error.
    sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    // Pragmas take no bound values; this is the connection's own setting read above.
    execSql(db, ("PRAGMA synchronous = " + QByteArray::number(synchronous)).constData());
}

sqlite3 *openForReading(const QString &file, const char *parameters, const QDeadlineTimer *patience)
{
    const QByteArray uri = QUrl::fromLocalFile(file).toEncoded() + parameters;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_handler(db, waitForLock, const_cast<QDeadlineTimer *>(patience));
    try {
        if (isGameStore(db))
            return db;
    } catch (const SqliteError &) {
        // A damaged or foreign file that cannot be set aside holds nothing to read.
    }
    sqlite3_close_v2(db);
    return nullptr;
}

// A store that can be read is read, even when it cannot be written (made immutable, on a
// full disk, or another user's): the saves then fail, and say so, while the player still
// sees the scores. Nothing is set aside here, since nothing could take its place.
sqlite3 *openReadingConnection(const QString &file, const QDeadlineTimer *patience)
{
    if (!isRegularStoreFile(file))
        return nullptr;
    if (sqlite3 *db = openForReading(file, "?mode=ro", patience))
        return db;
    // Reading a write-ahead-logged store needs its shared-memory file; where that cannot
    // be made (a folder that cannot be written), the file is read as it stands.
    return openForReading(file, "?immutable=1", patience);
}

// The store file opened, checked and prepared.
sqlite3 *openConnection(const QString &file, const QDeadlineTimer *patience, bool *busy)
{
    // One retry: after a damaged file has been set aside, the fresh store must work.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!prepareStoreFile(file))
            return openReadingConnection(file, patience);
        const bool emptyFile = QFileInfo(file).size() == 0;
        sqlite3 *db = nullptr;
        // SQLite takes names in UTF-8 on every system; Windows's own 8-bit code page would lose
        // letters of a user's folder that it lacks.
        const int rc = sqlite3_open_v2(file.toUtf8().constData(), &db,
                                        SQLITE_OPEN_READWRITE, nullptr);
        // SQLite falls back to reading alone when the file refuses writes.
        if (rc != SQLITE_OK || sqlite3_db_readonly(db, "main") != 0) {
            sqlite3_close_v2(db);
            return openReadingConnection(file, patience);
        }
        sqlite3_busy_handler(db, waitForLock, const_cast<QDeadlineTimer *>(patience));
        try {
            prepareConnection(db, emptyFile);
            return db;
        } catch (const SqliteError &error) {
            sqlite3_close_v2(db);
            // Held by another program: readable meanwhile, writable once it lets go.
            *busy = error.isBusy();
            if (!error.isDamagedFile())
                return openReadingConnection(file, patience);
            if (!setStoreFileAside(file))
                return nullptr;
        }
    }
    return nullptr;
}

} // namespace

sqlite3 *openStoreConnection(const QString &file, const QDeadlineTimer *patience, bool *busy)
{
    *busy = false;
    return openConnection(file, patience, busy);
}

void closeStoreConnection(sqlite3 *db)
{
    if (db)
        sqlite3_close_v2(db);
}

bool IsNewerVersionStore(sqlite3 *db)
{
    return pragmaNumber(db, "PRAGMA user_version") > StoreSchemaVersion;
}

bool ReadsIgnoringLocks(sqlite3 *db)
{
    return sqlite3_uri_boolean(sqlite3_db_filename(db, "main"), "immutable", 0) != 0;
}
