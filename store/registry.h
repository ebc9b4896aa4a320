// A typed key-value store: the current user's registry hive, or a file that stands in for it.
#pragma once

#include "storefailure.h"

#include <QString>

#include <memory>

struct sqlite3;

// Whether the error came from another program holding the store longer than the store object
// would wait: the same call may well succeed a moment later.
inline bool IsStoreBusy(const ERegistryException &error)
{
    return error.reason() == StoreReason::Busy;
}

// Value types, numbered as the registry numbers them.
enum class RegistryType { String = 1, ExpandString = 2, Dword = 4 };

// One store object per operation sequence: open a key, read or write its values, close it.
// Key paths use backslashes ("Software\\Tamberlyn\\Quorbel Deluxe") and always start at the
// root of the hive; paths and value names compare without regard to case, and keep the
// spelling they were first written with. On Windows the tree is the registry under
// HKEY_CURRENT_USER, and the SQLite file holds only the store's own tables beside it (the
// games played); elsewhere the tree lives in the same SQLite file.
class TRegistry
{
public:
    // The user's store: $XDG_CONFIG_HOME (else ~/.config) /Tamberlyn/registry.db; on Windows
    // history.db under the user's local application data folder (storefile.h).
    TRegistry();
    explicit TRegistry(const QString &databaseFile);
    ~TRegistry();
    TRegistry(const TRegistry &) = delete;
    TRegistry &operator=(const TRegistry &) = delete;

    static QString defaultDatabaseFile();

    // How long, from now and in all, the calls that follow wait for another program's lock on
    // the store before a read fails or a write throws (IsStoreBusy). A new store object waits
    // up to five seconds.
    void SetPatience(int milliseconds);

    // False when the key is missing (and create is off or the store cannot be written) or
    // the store cannot be read. A store file that can be read but not written opens its
    // existing keys for reading; its writes throw. The registry is asked for full access
    // also to read, so there a key that cannot be written cannot be opened.
    bool OpenKey(const QString &path, bool create);
    void CloseKey();
    // Removes the key with its values and every key below it; false when it is missing.
    bool DeleteKey(const QString &path);

    bool ValueExists(const QString &name);
    // Throws ERegistryException when the value is missing or not a REG_DWORD.
    qint32 ReadInteger(const QString &name);
    // "" for a missing value; throws when it is present but neither REG_SZ nor REG_EXPAND_SZ.
    QString ReadString(const QString &name);

    // Throw ERegistryException when the store refuses the write.
    void WriteBool(const QString &name, bool value);
    void WriteInteger(const QString &name, qint32 value);
    void WriteString(const QString &name, const QString &value);

    // Groups writes so that either all of them or none reach the file. An open transaction
    // is rolled back when the store object goes away; BeginTransaction throws when the
    // store cannot be opened or written, or another game process holds it too long.
    // The registry has no transactions: there the values written and the keys deleted inside
    // one are held back (reads see the registry as it stands) and the commit writes them, in
    // order, before it commits the work on the file's tables (through Connection()), which
    // begins when the connection is first asked for inside the transaction; asking then throws
    // when the file cannot be opened or written. Keys opened with creation are made at once,
    // empty, as at a first start. So a transaction that fails before its commit
    // leaves everything as it was; when the file's commit fails after the values were
    // written, their keys are put back as they stood, and only a process killed in between
    // parts the two.
    void BeginTransaction();
    void CommitTransaction();
    void RollbackTransaction();

    // The connection beneath, for the store's own tables beside the key tree (the games
    // played); nullptr when the store file cannot be read. It belongs to this object.
    sqlite3 *Connection();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
