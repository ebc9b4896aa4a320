// A typed key-value store that stands in for the current user's registry hive.
#include "registry.h"

#include "keytable.h"
#include "sqlitestatement.h"
#include "storeconnection.h"

#include <sqlite3.h>

#include <QStringList>

#include <limits>
#include <optional>

namespace {

const QChar Separator = QLatin1Char('\\');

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
        return readValueRow(db, openKey().id, name);
    }

    template<typename T>
    void writeValue(const QString &name, RegistryType type, const T &data)
    {
        writeValueRow(db, openKey().id, name, static_cast<qint64>(type), data);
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

// Every key is in the file here, the game's own as well.
bool TRegistry::OpenKey(const QString &path, bool create, KeyHome)
{
    CloseKey();
    const QStringList names = splitKeyPath(path);
    sqlite3 *db = d->connection();
    if (names.isEmpty() || !db)
        return false;
    d->currentKey = openKeyRow(db, names, create);
    return d->currentKey.has_value();
}

void TRegistry::CloseKey()
{
    d->currentKey.reset();
}

bool TRegistry::DeleteKey(const QString &path)
{
    const QStringList names = splitKeyPath(path);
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
