// The key tree in the store file's tables, shared by the file store and the game's own keys beside the registry.
#include "keytable.h"

#include "sqlitestatement.h"
#include "storefailure.h"

#include <sqlite3.h>

namespace {

const QChar Separator = QLatin1Char('\\');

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

template<typename T>
void writeRow(sqlite3 *db, qint64 key, const QString &name, qint64 type, const T &data)
{
    // A value keeps the spelling of its name from when it was first written, as a key does.
    SqliteStatement write(db, "INSERT INTO key_values (key, name, folded_name, type, data) "
                              "VALUES (?1, ?2, ?3, ?4, ?5) "
                              "ON CONFLICT (key, folded_name) "
                              "DO UPDATE SET type = excluded.type, data = excluded.data");
    write.bind(1, key);
    write.bind(2, name);
    write.bind(3, name.toCaseFolded());
    write.bind(4, type);
    write.bind(5, data);
    write.step();
}

} // namespace

QStringList splitKeyPath(const QString &path)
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

// Outside a transaction of the caller's the levels are made in one of their own: one write to
// the file instead of one a level, which a fresh store's first start would wait for.
KeyRow createKeyPath(sqlite3 *db, const QStringList &names)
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

std::optional<KeyRow> openKeyRow(sqlite3 *db, const QStringList &names, bool create)
{
    try {
        std::optional<KeyRow> key = findKey(db, names.join(Separator).toCaseFolded());
        if (!key && create)
            key = createKeyPath(db, names);
        return key;
    } catch (const ERegistryException &) {
        return std::nullopt;
    }
}

std::optional<ValueRow> readValueRow(sqlite3 *db, qint64 key, const QString &name)
{
    SqliteStatement read(db, "SELECT type, data FROM key_values WHERE key = ?1 AND folded_name = ?2");
    read.bind(1, key);
    read.bind(2, name.toCaseFolded());
    if (!read.step())
        return std::nullopt;
    return ValueRow{static_cast<int>(read.integer(0)), read.isInteger(1), read.integer(1), read.text(1)};
}

void writeValueRow(sqlite3 *db, qint64 key, const QString &name, qint64 type, qint64 number)
{
    writeRow(db, key, name, type, number);
}

void writeValueRow(sqlite3 *db, qint64 key, const QString &name, qint64 type, const QString &text)
{
    writeRow(db, key, name, type, text);
}
