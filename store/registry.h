// A typed key-value store that stands in for the current user's registry hive.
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
// spelling they were first written with. The tree lives in one SQLite file.
class TRegistry
{
public:
    // The user's store: $XDG_CONFIG_HOME (else ~/.config) /Tamberlyn/registry.db.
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
    // the store cannot be read. A store that can be read but not written opens its
    // existing keys for reading; its writes throw.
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
    void BeginTransaction();
    void CommitTransaction();
    void RollbackTransaction();

    // The connection beneath, for the store's own tables beside the key tree (the games
    // played); nullptr when the store cannot be read. It belongs to this object.
    sqlite3 *Connection();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
