// A typed key-value store that stands in for the current user's registry hive.
#include "registry.h"

#include "sqlitestatement.h"
#include "storeconnection.h"

#include <sqlite3.h>

#include <QStringList>

#include <limits>
#include <optional>

namespace {

struct KeyRow
{
    qint64 id = 0;
    QString path;
};

struct ValueRow
{
    int type = 0;
    bool isInteger = false;
    qint64 number = 0;
    QString text;
};

const QChar Separator = QLatin1Char('\\');

// Leading, trailing and doubled backslashes are forgiven; a path with no name in it
// names no key.
QStringList splitPath(const QString &path)
{
    return path.split(Separator, Qt::SkipEmptyParts);
}

std::optional<KeyRow> findKey(sqlite3 *db, const QString &foldedPath)
{
    SqliteStatement find(db, "SELECT id, path FROM keys WHERE folded_path = ?1");
    find.bind(1, foldedPath);
    if (!find.step())
        return std::nullopt;
    return KeyRow{find.integer(0), find.text(1)};
}

KeyRow createKey(sqlite3 *db, const std::optional<KeyRow> &parent, const QString &name,
                 const QString &foldedPath)
{
    // Another game process may make the same key at the same moment; its row serves.
    SqliteStatement insert(db, "INSERT INTO keys (parent, path, folded_path) VALUES (?1, ?2, ?3) "
                               "ON CONFLICT (folded_path) DO NOTHING");
    if (parent)
        insert.bind(1, parent->id);
    else
        insert.bindNull(1);
    insert.bind(2, parent ? parent->path + Separator + name : name);
    insert.bind(3, foldedPath);
    insert.step();
    const std::optional<KeyRow> made = findKey(db, foldedPath);
    if (!made)
        throw ERegistryException(StoreReason::Failed, QStringLiteral("The key %1 could not be made").arg(foldedPath));
    return *made;
}

// Makes the levels of a path that are missing, each under the one before it. Outside a
// transaction of the caller's they are made in one of their own: one write to the file
// instead of one a level, which a fresh store's first start would wait for.
KeyRow createPath(sqlite3 *db, const QStringList &names)
{
    const bool ownTransaction = sqlite3_get_autocommit(db) != 0;
    if (ownTransaction)
        execSql(db, "BEGIN IMMEDIATE");
    try {
        std::optional<KeyRow> key;
        QString foldedPath;
        for (const QString &name : names) {
            if (!foldedPath.isEmpty())
                foldedPath += Separator;
            foldedPath += name.toCaseFolded();
            std::optional<KeyRow> level = findKey(db, foldedPath);
            key = level ? *level : createKey(db, key, name, foldedPath);
        }
        if (ownTransaction)
            execSql(db, "COMMIT");
        return *key;
    } catch (const ERegistryException &) {
        if (ownTransaction)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

QString valueText(const QString &name)
{
    return QStringLiteral("'%1'").arg(name);
}

} // namespace

struct TRegistry::Private
{
    QString file;
    sqlite3 *db = nullptr;
    bool connectionTried = false;
    // Opened for reading alone because another program held the store: tried again before a write.
    bool busyAtOpen = false;
    bool inTransaction = false;
    QDeadlineTimer patience{5000};
    std::optional<KeyRow> currentKey;

    // nullptr when the store cannot be read; asked once per store object.
    sqlite3 *connection()
    {
        if (!connectionTried) {
            connectionTried = true;
            db = openStoreConnection(file, &patience, &busyAtOpen);
        }
        return db;
    }

    void reconnect()
    {
        closeStoreConnection(db);
        db = nullptr;
        currentKey.reset();
        connectionTried = false;
    }

    const KeyRow &openKey() const
    {
        if (!currentKey)
            throw ERegistryException(StoreReason::Failed, QStringLiteral("No key is open"));
        return *currentKey;
    }

    std::optional<ValueRow> readValue(const QString &name)
    {
        const qint64 key = openKey().id;
        SqliteStatement read(db, "SELECT type, data FROM key_values WHERE key = ?1 AND folded_name = ?2");
        read.bind(1, key);
        read.bind(2, name.toCaseFolded());
        if (!read.step())
            return std::nullopt;
        return ValueRow{static_cast<int>(read.integer(0)), read.isInteger(1), read.integer(1),
                           read.text(1)};
    }

    template<typename T>
    void writeValue(const QString &name, RegistryType type, const T &data)
    {
        // A value keeps the spelling of its name from when it was first written, as a
        // key does.
        const qint64 key = openKey().id;
        SqliteStatement write(db, "INSERT INTO key_values (key, name, folded_name, type, data) "
                                  "VALUES (?1, ?2, ?3, ?4, ?5) "
                                  "ON CONFLICT (key, folded_name) "
                                  "DO UPDATE SET type = excluded.type, data = excluded.data");
        write.bind(1, key);
        write.bind(2, name);
        write.bind(3, name.toCaseFolded());
        write.bind(4, static_cast<qint64>(type));
        write.bind(5, data);
        write.step();
    }
};

TRegistry::TRegistry(const QString &databaseFile)
    : d(std::make_unique<Private>())
{
    d->file = databaseFile;
}

TRegistry::~TRegistry()
{
    RollbackTransaction();
    closeStoreConnection(d->db);
}

void TRegistry::SetPatience(int milliseconds)
{
    d->patience.setRemainingTime(milliseconds);
}

bool TRegistry::OpenKey(const QString &path, bool create)
{
    CloseKey();
    const QStringList names = splitPath(path);
    sqlite3 *db = d->connection();
    if (names.isEmpty() || !db)
        return false;
    try {
        std::optional<KeyRow> key = findKey(db, names.join(Separator).toCaseFolded());
        if (!key && create)
            key = createPath(db, names);
        d->currentKey = key;
        return key.has_value();
    } catch (const ERegistryException &) {
        return false;
    }
}

void TRegistry::CloseKey()
{
    d->currentKey.reset();
}

bool TRegistry::DeleteKey(const QString &path)
{
    const QStringList names = splitPath(path);
    sqlite3 *db = d->connection();
    if (names.isEmpty() || !db)
        return false;
    const QString foldedPath = names.join(Separator).toCaseFolded();
    // The key goes with every key below it; their values follow through the cascade.
    SqliteStatement remove(db, "DELETE FROM keys WHERE folded_path = ?1 "
                               "OR substr(folded_path, 1, length(?1) + 1) = ?1 || '\\'");
    remove.bind(1, foldedPath);
    remove.step();
    if (sqlite3_changes(db) == 0)
        return false;
    if (d->currentKey) {
        const QString openPath = d->currentKey->path.toCaseFolded();
        if (openPath == foldedPath || openPath.startsWith(foldedPath + Separator))
            CloseKey();
    }
    return true;
}

bool TRegistry::ValueExists(const QString &name)
{
    return d->currentKey && d->readValue(name).has_value();
}

qint32 TRegistry::ReadInteger(const QString &name)
{
    const std::optional<ValueRow> value = d->readValue(name);
    if (!value || value->type != static_cast<int>(RegistryType::Dword) || !value->isInteger
        || value->number < std::numeric_limits<qint32>::min()
        || value->number > std::numeric_limits<qint32>::max())
        throw ERegistryException(StoreReason::Damaged, QStringLiteral("Invalid data type for %1").arg(valueText(name)));
    return static_cast<qint32>(value->number);
}

QString TRegistry::ReadString(const QString &name)
{
    const std::optional<ValueRow> value = d->readValue(name);
    if (!value)
        return QString();
    if (value->type != static_cast<int>(RegistryType::String)
        && value->type != static_cast<int>(RegistryType::ExpandString))
        throw ERegistryException(StoreReason::Damaged, QStringLiteral("Invalid data type for %1").arg(valueText(name)));
    return value->text;
}

void TRegistry::WriteInteger(const QString &name, qint32 value)
{
    d->writeValue(name, RegistryType::Dword, static_cast<qint64>(value));
}

void TRegistry::WriteString(const QString &name, const QString &value)
{
    d->writeValue(name, RegistryType::String, value);
}

void TRegistry::BeginTransaction()
{
    if (d->inTransaction)
        throw ERegistryException(StoreReason::Failed, QStringLiteral("A transaction is already open"));
    if (d->busyAtOpen)
        d->reconnect();
    sqlite3 *db = d->connection();
    if (d->busyAtOpen)
        throw SqliteError(SQLITE_BUSY, QStringLiteral("Another connection held %1 when it was opened").arg(d->file));
    if (!db)
        throw ERegistryException(StoreReason::Missing, QStringLiteral("%1 cannot be opened").arg(d->file));
    if (sqlite3_db_readonly(db, "main") != 0)
        throw ERegistryException(StoreReason::ReadOnly, QStringLiteral("%1 is open for reading only").arg(d->file));
    // The write lock is taken at once, so two game processes never both hold a
    // snapshot that one of them would then fail to write.
    execSql(db, "BEGIN IMMEDIATE");
    d->inTransaction = true;
}

void TRegistry::CommitTransaction()
{
    if (!d->inTransaction)
        throw ERegistryException(StoreReason::Failed, QStringLiteral("No transaction is open"));
    try {
        execSql(d->db, "COMMIT");
        d->inTransaction = false;
    } catch (const ERegistryException &) {
        RollbackTransaction();
        throw;
    }
}

void TRegistry::RollbackTransaction()
{
    if (!d->inTransaction)
        return;
    d->inTransaction = false;
    // SQLite may already have rolled back after a failed statement.
    if (!sqlite3_get_autocommit(d->db))
        sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3 *TRegistry::Connection()
{
    return d->connection();
}
