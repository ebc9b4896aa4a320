// The store on Windows: the current user's registry hive, and a file of its own for the tables beside it.
#include "registry.h"

#include "sqlitestatement.h"
#include "storeconnection.h"
#include "storefile.h"

#include <sqlite3.h>

#include <QStringList>

#include <windows.h>

#include <vector>

namespace {

const QChar Separator = QLatin1Char('\\');

// Leading, trailing and doubled backslashes are forgiven, as the file store forgives them;
// an empty path would name the hive's root, which the game never opens or deletes.
QString cleanPath(const QString &path)
{
    return path.split(Separator, Qt::SkipEmptyParts).join(Separator);
}

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

QString valueText(const QString &name)
{
    return QStringLiteral("'%1'").arg(name);
}

[[noreturn]] void throwInvalidType(const QString &name)
{
    throw ERegistryException(QStringLiteral("Invalid data type for %1").arg(valueText(name)).toStdString());
}

struct RawValue
{
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

} // namespace

struct TRegistry::Private
{
    QString file;
    HKEY key = nullptr;
    QString keyPath;
    sqlite3 *db = nullptr;
    bool connectionTried = false;
    bool busyAtOpen = false;
    bool inTransaction = false;
    // Whether the file's part of the open transaction has begun.
    bool fileInTransaction = false;
    QDeadlineTimer patience{5000};

    HKEY openKey() const
    {
        if (!key)
            throw ERegistryException(QT_TRANSLATE_NOOP("Store", "No registry key is open"));
        return key;
    }

    void closeKey()
    {
        if (key)
            RegCloseKey(key);
        key = nullptr;
        keyPath.clear();
    }

    sqlite3 *connection()
    {
        if (!connectionTried) {
            connectionTried = true;
            db = openStoreConnection(file, &patience, &busyAtOpen);
        }
        return db;
    }

    // A value whose size changes between the two queries is asked for again.
    std::optional<RawValue> readValue(const QString &name) const
    {
        const HKEY open = openKey();
        for (;;) {
            RawValue value;
            DWORD size = 0;
            LONG rc = RegQueryValueExW(open, wide(name), nullptr, &value.type, nullptr, &size);
            if (rc != ERROR_SUCCESS)
                return std::nullopt;
            value.data.resize(size);
            rc = RegQueryValueExW(open, wide(name), nullptr, &value.type, value.data.data(), &size);
            if (rc == ERROR_MORE_DATA)
                continue;
            if (rc != ERROR_SUCCESS)
                return std::nullopt;
            value.data.resize(size);
            return value;
        }
    }

    void writeValue(const QString &name, DWORD type, const BYTE *data, DWORD size)
    {
        if (RegSetValueExW(openKey(), wide(name), 0, type, data, size) != ERROR_SUCCESS)
            throw ERegistryException(
                QStringLiteral("Failed to set data for %1").arg(valueText(name)).toStdString());
    }

    void writeText(const QString &name, DWORD type, const QString &text)
    {
        // The terminating zero is part of the stored data, as the registry keeps strings.
        const auto size = DWORD((text.size() + 1) * sizeof(char16_t));
        writeValue(name, type, reinterpret_cast<const BYTE *>(text.utf16()), size);
    }
};

TRegistry::TRegistry()
    : TRegistry(defaultDatabaseFile())
{
}

TRegistry::TRegistry(const QString &databaseFile)
    : d(std::make_unique<Private>())
{
    d->file = databaseFile;
}

TRegistry::~TRegistry()
{
    RollbackTransaction();
    d->closeKey();
    closeStoreConnection(d->db);
}

void TRegistry::SetPatience(int milliseconds)
{
    d->patience.setRemainingTime(milliseconds);
}

bool IsStoreBusy(const ERegistryException &error)
{
    const auto *sqliteError = dynamic_cast<const SqliteError *>(&error);
    return sqliteError && sqliteError->isBusy();
}

QString TRegistry::defaultDatabaseFile()
{
    return defaultStoreFile();
}

// Full access is asked for also where the game only reads, so a key that can be read but not
// written counts as one that cannot be opened.
bool TRegistry::OpenKey(const QString &path, bool create)
{
    CloseKey();
    const QString clean = cleanPath(path);
    if (clean.isEmpty())
        return false;
    HKEY opened = nullptr;
    const LONG rc = create ? RegCreateKeyExW(HKEY_CURRENT_USER, wide(clean), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                             KEY_ALL_ACCESS, nullptr, &opened, nullptr)
                           : RegOpenKeyExW(HKEY_CURRENT_USER, wide(clean), 0, KEY_ALL_ACCESS, &opened);
    if (rc != ERROR_SUCCESS)
        return false;
    d->key = opened;
    d->keyPath = clean;
    return true;
}

void TRegistry::CloseKey()
{
    d->closeKey();
}

bool TRegistry::KeyExists(const QString &path)
{
    const QString clean = cleanPath(path);
    if (clean.isEmpty())
        return false;
    HKEY found = nullptr;
    // Any access at all will do to see that it is there.
    const LONG rc = RegOpenKeyExW(HKEY_CURRENT_USER, wide(clean), 0, KEY_QUERY_VALUE, &found);
    if (rc == ERROR_SUCCESS)
        RegCloseKey(found);
    return rc == ERROR_SUCCESS || rc == ERROR_ACCESS_DENIED;
}

bool TRegistry::DeleteKey(const QString &path)
{
    const QString clean = cleanPath(path);
    if (clean.isEmpty())
        return false;
    // The open key goes when it lies in the deleted tree, as the file store's does.
    const QString openPath = d->keyPath.toCaseFolded();
    const QString deleted = clean.toCaseFolded();
    if (openPath == deleted || openPath.startsWith(deleted + Separator))
        CloseKey();
    return RegDeleteTreeW(HKEY_CURRENT_USER, wide(clean)) == ERROR_SUCCESS;
}

bool TRegistry::ValueExists(const QString &name)
{
    return d->key && d->readValue(name).has_value();
}

bool TRegistry::ReadBool(const QString &name)
{
    return ReadInteger(name) != 0;
}

qint32 TRegistry::ReadInteger(const QString &name)
{
    const std::optional<RawValue> value = d->readValue(name);
    if (!value || value->type != REG_DWORD || value->data.size() != sizeof(DWORD))
        throwInvalidType(name);
    DWORD number = 0;
    memcpy(&number, value->data.data(), sizeof number);
    return static_cast<qint32>(number);
}

QString TRegistry::ReadString(const QString &name)
{
    const std::optional<RawValue> value = d->readValue(name);
    if (!value)
        return QString();
    if (value->type != REG_SZ && value->type != REG_EXPAND_SZ)
        throwInvalidType(name);
    // Written by another program, a string may lack its terminating zero, or have an odd size.
    QString text(reinterpret_cast<const QChar *>(value->data.data()), qsizetype(value->data.size() / 2));
    if (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

void TRegistry::WriteBool(const QString &name, bool value)
{
    WriteInteger(name, value ? 1 : 0);
}

void TRegistry::WriteInteger(const QString &name, qint32 value)
{
    const auto number = static_cast<DWORD>(value);
    d->writeValue(name, REG_DWORD, reinterpret_cast<const BYTE *>(&number), sizeof number);
}

void TRegistry::WriteString(const QString &name, const QString &value)
{
    d->writeText(name, REG_SZ, value);
}

void TRegistry::WriteExpandString(const QString &name, const QString &value)
{
    d->writeText(name, REG_EXPAND_SZ, value);
}

// The registry has no transactions: each value stands once it is written, in the order the game
// writes them. Only the work on the file's tables is held back until the commit, as a whole.
void TRegistry::BeginTransaction()
{
    if (d->inTransaction)
        throw ERegistryException(QT_TRANSLATE_NOOP("Store", "A registry transaction is already open"));
    d->inTransaction = true;
}

void TRegistry::CommitTransaction()
{
    if (!d->inTransaction)
        throw ERegistryException(QT_TRANSLATE_NOOP("Store", "No registry transaction is open"));
    if (d->fileInTransaction) {
        try {
            execSql(d->db, "COMMIT");
        } catch (const ERegistryException &) {
            RollbackTransaction();
            throw;
        }
    }
    d->fileInTransaction = false;
    d->inTransaction = false;
}

void TRegistry::RollbackTransaction()
{
    if (!d->inTransaction)
        return;
    d->inTransaction = false;
    if (d->fileInTransaction && !sqlite3_get_autocommit(d->db))
        sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
    d->fileInTransaction = false;
}

// Inside a transaction the file's part of it begins when the file is first asked for, so a
// transaction on registry values alone never waits for the file or fails with it.
sqlite3 *TRegistry::Connection()
{
    if (d->inTransaction && !d->fileInTransaction) {
        if (d->busyAtOpen) {
            closeStoreConnection(d->db);
            d->db = nullptr;
            d->connectionTried = false;
        }
        sqlite3 *db = d->connection();
        if (d->busyAtOpen)
            throw SqliteError(SQLITE_BUSY, QStringLiteral("The history file is busy"));
        if (!db)
            throw ERegistryException(QT_TRANSLATE_NOOP("Store", "The history file cannot be opened"));
        if (sqlite3_db_readonly(db, "main") != 0)
            throw ERegistryException(QT_TRANSLATE_NOOP("Store", "The history file cannot be written"));
        execSql(db, "BEGIN IMMEDIATE");
        d->fileInTransaction = true;
    }
    return d->connection();
}
