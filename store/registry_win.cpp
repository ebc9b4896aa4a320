// The store on Windows: the current user's registry hive, and a file of its own for the tables beside it.
#include "registry.h"

#include "keytable.h"
#include "sqlitestatement.h"
#include "storeconnection.h"

#include <sqlite3.h>

#include <QStringList>

#include <windows.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

const QChar Separator = QLatin1Char('\\');

// Leading, trailing and doubled backslashes are forgiven, as the file store forgives them;
// an empty path would name the hive's root, which the game never opens or deletes.
QString cleanPath(const QString &path)
{
    return splitKeyPath(path).join(Separator);
}

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

// Whether a key of that clean path is there: any access at all will do to see it.
bool keyExists(const QString &clean)
{
    HKEY found = nullptr;
    const LONG rc = RegOpenKeyExW(HKEY_CURRENT_USER, wide(clean), 0, KEY_QUERY_VALUE, &found);
    if (rc == ERROR_SUCCESS)
        RegCloseKey(found);
    return rc == ERROR_SUCCESS || rc == ERROR_ACCESS_DENIED;
}

QString valueText(const QString &name)
{
    return QStringLiteral("'%1'").arg(name);
}

[[noreturn]] void throwInvalidType(const QString &name)
{
    throw ERegistryException(StoreReason::Damaged, QStringLiteral("Invalid data type for %1").arg(valueText(name)));
}

StoreReason reasonOf(LONG error)
{
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return StoreReason::ReadOnly;
    case ERROR_DISK_FULL:
    case ERROR_NO_SYSTEM_RESOURCES:
        return StoreReason::Full;
    default:
        return StoreReason::Failed;
    }
}

[[noreturn]] void throwRefused(LONG error, const QString &what)
{
    throw ERegistryException(reasonOf(error), what + QStringLiteral(": ") + qt_error_string(int(error)));
}

struct RawValue
{
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

// A change held back until its transaction commits: a tree deleted, or a value written in a key.
struct HeldChange
{
    QString path;
    std::optional<QString> name;
    DWORD type = REG_NONE;
    QByteArray data;
};

void setValue(HKEY key, const QString &name, DWORD type, const QByteArray &data)
{
    const LONG rc = RegSetValueExW(key, wide(name), 0, type, reinterpret_cast<const BYTE *>(data.constData()),
                                   DWORD(data.size()));
    if (rc != ERROR_SUCCESS)
        throwRefused(rc, QStringLiteral("Failed to set data for %1").arg(valueText(name)));
}

struct NamedValue
{
    QString name;
    RawValue value;
};

// Every value of a key, or nothing when the key is not there.
std::optional<std::vector<NamedValue>> valuesOf(const QString &path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(path), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::vector<NamedValue> values;
    // Names are at most 16,383 characters; the data is asked for again at its size.
    std::vector<wchar_t> name(16384);
    for (DWORD index = 0;; ++index) {
        auto length = DWORD(name.size());
        NamedValue named;
        DWORD size = 0;
        if (RegEnumValueW(key, index, name.data(), &length, nullptr, &named.value.type, nullptr, &size)
            != ERROR_SUCCESS)
            break;
        named.name = QString::fromWCharArray(name.data(), length);
        named.value.data.resize(size);
        if (RegQueryValueExW(key, name.data(), nullptr, &named.value.type, named.value.data.data(), &size)
            == ERROR_SUCCESS) {
            named.value.data.resize(size);
            values.push_back(std::move(named));
        }
    }
    RegCloseKey(key);
    return values;
}

// A key as it stood before a commit changed it, to be put back when the commit fails after all.
struct KeyBefore
{
    QString path;
    std::optional<std::vector<NamedValue>> values;
};

// Best effort, since it runs when the store has already failed: the values the key held come
// back and those it did not are removed; a key that was not there goes again. Keys below a
// deleted one are not made again; the game's keys that are deleted have none.
void putBack(const KeyBefore &before)
{
    if (!before.values) {
        RegDeleteTreeW(HKEY_CURRENT_USER, wide(before.path));
        return;
    }
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(before.path), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return;
    if (const std::optional<std::vector<NamedValue>> now = valuesOf(before.path)) {
        for (const NamedValue &value : *now) {
            const bool held = std::any_of(before.values->begin(), before.values->end(),
                                          [&](const NamedValue &old) { return old.name == value.name; });
            if (!held)
                RegDeleteValueW(key, wide(value.name));
        }
    }
    for (const NamedValue &old : *before.values)
        RegSetValueExW(key, wide(old.name), 0, old.value.type, old.value.data.data(), DWORD(old.value.data.size()));
    RegCloseKey(key);
}

// The keys the changes touch, each once, as they stand now.
std::vector<KeyBefore> keysBefore(const std::vector<HeldChange> &changes)
{
    std::vector<KeyBefore> keys;
    for (const HeldChange &change : changes) {
        const QString folded = change.path.toCaseFolded();
        const bool known = std::any_of(keys.begin(), keys.end(),
                                       [&](const KeyBefore &key) { return key.path.toCaseFolded() == folded; });
        if (!known)
            keys.push_back({change.path, valuesOf(change.path)});
    }
    return keys;
}

void apply(const HeldChange &change)
{
    if (!change.name) {
        const LONG rc = RegDeleteTreeW(HKEY_CURRENT_USER, wide(change.path));
        if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND)
            throwRefused(rc, QStringLiteral("Failed to delete the key %1").arg(change.path));
        return;
    }
    HKEY key = nullptr;
    const LONG rc = RegCreateKeyExW(HKEY_CURRENT_USER, wide(change.path), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                    KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (rc != ERROR_SUCCESS)
        throwRefused(rc, QStringLiteral("Failed to open the key %1").arg(change.path));
    try {
        setValue(key, *change.name, change.type, change.data);
    } catch (const ERegistryException &) {
        RegCloseKey(key);
        throw;
    }
    RegCloseKey(key);
}

} // namespace

struct TRegistry::Private
{
    QString file;
    HKEY key = nullptr;
    QString keyPath;
    // The open key when it is one of the game's own, in the file's tree.
    std::optional<KeyRow> fileKey;
    sqlite3 *db = nullptr;
    bool connectionTried = false;
    bool busyAtOpen = false;
    bool inTransaction = false;
    // Whether the file's part of the open transaction has begun.
    bool fileInTransaction = false;
    std::vector<HeldChange> held;
    QDeadlineTimer patience{5000};

    HKEY openKey() const
    {
        if (!key)
            throw ERegistryException(StoreReason::Failed, QStringLiteral("No key is open"));
        return key;
    }

    void closeKey()
    {
        if (key)
            RegCloseKey(key);
        key = nullptr;
        keyPath.clear();
        fileKey.reset();
    }

    // The file's value in the registry's form, so it reads exactly as a registry value would.
    std::optional<RawValue> readFileValue(const QString &name)
    {
        const std::optional<ValueRow> row = readValueRow(db, fileKey->id, name);
        if (!row)
            return std::nullopt;
        RawValue value;
        value.type = DWORD(row->type);
        QByteArray data;
        if (row->isInteger) {
            if (row->number < std::numeric_limits<qint32>::min() || row->number > std::numeric_limits<qint32>::max())
                value.type = REG_NONE;
            const auto number = static_cast<DWORD>(row->number);
            data = QByteArray(reinterpret_cast<const char *>(&number), sizeof number);
        } else {
            // A number stored as text is of the wrong type, as in the file store.
            if (value.type == REG_DWORD)
                value.type = REG_NONE;
            data = QByteArray(reinterpret_cast<const char *>(row->text.utf16()),
                              (row->text.size() + 1) * qsizetype(sizeof(char16_t)));
        }
        value.data.assign(data.begin(), data.end());
        return value;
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
    std::optional<RawValue> readValue(const QString &name)
    {
        if (fileKey)
            return readFileValue(name);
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

    // Inside a transaction the value waits for the commit; the key must be open all the same.
    void writeValue(const QString &name, DWORD type, const QByteArray &data)
    {
        if (fileKey) {
            writeFileValue(name, type, data);
            return;
        }
        const HKEY open = openKey();
        if (inTransaction)
            held.push_back({keyPath, name, type, data});
        else
            setValue(open, name, type, data);
    }

    // Inside a transaction the file's part of it begins when the file is first asked for, so a
    // transaction on registry values alone never waits for the file or fails with it.
    sqlite3 *connectionForWork()
    {
        if (inTransaction && !fileInTransaction) {
            if (busyAtOpen) {
                closeStoreConnection(db);
                db = nullptr;
                connectionTried = false;
            }
            sqlite3 *opened = connection();
            if (busyAtOpen)
                throw SqliteError(SQLITE_BUSY, QStringLiteral("Another connection held %1 when it was opened").arg(file));
            if (!opened)
                throw ERegistryException(StoreReason::Missing, QStringLiteral("%1 cannot be opened").arg(file));
            if (sqlite3_db_readonly(opened, "main") != 0)
                throw ERegistryException(StoreReason::ReadOnly, QStringLiteral("%1 is open for reading only").arg(file));
            execSql(opened, "BEGIN IMMEDIATE");
            fileInTransaction = true;
        }
        return connection();
    }

    // Stored as the file store stores it: a number, or the text without its terminating zero.
    void writeFileValue(const QString &name, DWORD type, const QByteArray &data)
    {
        if (!connectionForWork())
            throw ERegistryException(StoreReason::Missing, QStringLiteral("%1 cannot be opened").arg(file));
        if (type == REG_DWORD) {
            DWORD number = 0;
            memcpy(&number, data.constData(), sizeof number);
            writeValueRow(db, fileKey->id, name, qint64(type), qint64(static_cast<qint32>(number)));
        } else {
            const QString text = QString(reinterpret_cast<const QChar *>(data.constData()), data.size() / 2).chopped(1);
            writeValueRow(db, fileKey->id, name, qint64(type), text);
        }
    }

    void writeText(const QString &name, DWORD type, const QString &text)
    {
        // The terminating zero is part of the stored data, as the registry keeps strings.
        writeValue(name, type,
                   QByteArray(reinterpret_cast<const char *>(text.utf16()), (text.size() + 1) * qsizetype(sizeof(char16_t))));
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
    d->closeKey();
    closeStoreConnection(d->db);
}

void TRegistry::SetPatience(int milliseconds)
{
    d->patience.setRemainingTime(milliseconds);
}

// Full access is asked for also where the game only reads, so a key that can be read but not
// written counts as one that cannot be opened.
bool TRegistry::OpenKey(const QString &path, bool create, KeyHome home)
{
    CloseKey();
    const QString clean = cleanPath(path);
    if (clean.isEmpty())
        return false;
    if (home == KeyHome::Game) {
        sqlite3 *db = d->connection();
        if (!db)
            return false;
        d->fileKey = openKeyRow(db, splitKeyPath(clean), create);
        return d->fileKey.has_value();
    }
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
    if (d->inTransaction) {
        const bool exists = keyExists(clean);
        d->held.push_back({clean, std::nullopt, REG_NONE, QByteArray()});
        return exists;
    }
    return RegDeleteTreeW(HKEY_CURRENT_USER, wide(clean)) == ERROR_SUCCESS;
}

bool TRegistry::ValueExists(const QString &name)
{
    return (d->key || d->fileKey) && d->readValue(name).has_value();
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

void TRegistry::WriteInteger(const QString &name, qint32 value)
{
    const auto number = static_cast<DWORD>(value);
    d->writeValue(name, REG_DWORD, QByteArray(reinterpret_cast<const char *>(&number), sizeof number));
}

void TRegistry::WriteString(const QString &name, const QString &value)
{
    d->writeText(name, REG_SZ, value);
}

// The registry has no transactions. Inside one, the values written and the keys deleted are held
// back, and the commit writes them first, in the order they came, then commits the work on the
// file's tables: a transaction that fails before its commit (a busy or unwritable file
// included) leaves the registry as it was. Reads inside it see the registry as it stands.
void TRegistry::BeginTransaction()
{
    if (d->inTransaction)
        throw ERegistryException(StoreReason::Failed, QStringLiteral("A transaction is already open"));
    d->inTransaction = true;
}

// Values the registry refuses at the commit leave those before them written; the file's work is
// then not committed. When the file's own commit fails after every value was written, the keys
// the values went to are put back as they were.
void TRegistry::CommitTransaction()
{
    if (!d->inTransaction)
        throw ERegistryException(StoreReason::Failed, QStringLiteral("No transaction is open"));
    // The values go first; should the file's commit fail after them, they are put back, so the
    // two are saved together or not at all but for a game killed in between.
    const std::vector<KeyBefore> before = d->fileInTransaction ? keysBefore(d->held) : std::vector<KeyBefore>();
    try {
        for (const HeldChange &change : d->held)
            apply(change);
    } catch (const ERegistryException &) {
        RollbackTransaction();
        throw;
    }
    try {
        if (d->fileInTransaction)
            execSql(d->db, "COMMIT");
    } catch (const ERegistryException &) {
        std::for_each(before.rbegin(), before.rend(), putBack);
        RollbackTransaction();
        throw;
    }
    d->held.clear();
    d->fileInTransaction = false;
    d->inTransaction = false;
}

void TRegistry::RollbackTransaction()
{
    if (!d->inTransaction)
        return;
    d->inTransaction = false;
    d->held.clear();
    if (d->fileInTransaction && !sqlite3_get_autocommit(d->db))
        sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
    d->fileInTransaction = false;
}

sqlite3 *TRegistry::Connection()
{
    return d->connectionForWork();
}
