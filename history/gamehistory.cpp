// The games played, kept in a table of their own in the store's file beside the key tree.
#include "gamehistory.h"

#include "historycolumns.h"
#include "registry.h"
#include "sqlitestatement.h"
#include "storeconnection.h"

#include <QStringList>

#include <sqlite3.h>

#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// What stands under the history's name: "table", "view", "index", or empty for nothing.
QByteArray historyObject(sqlite3 *db)
{
    SqliteStatement find(db, "SELECT type FROM sqlite_master WHERE name = 'games_played' COLLATE NOCASE "
                             "AND type IN ('table', 'view', 'index')");
    return find.step() ? find.text(0).toLatin1() : QByteArray();
}

bool tableExists(sqlite3 *db, const QByteArray &name)
{
    SqliteStatement find(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    find.bind(1, QString::fromLatin1(name));
    return find.step();
}

// The name of the rows' own identity: rowid, unless a column of the table has taken that name.
// Rows are told apart by it, since an id column of a table made by hand may repeat.
QByteArray rowIdentity(sqlite3 *db)
{
    QStringList columns;
    {
        SqliteStatement info(db, "SELECT lower(name) FROM pragma_table_info('games_played')");
        while (info.step())
            columns << info.text(0);
    }
    for (const char *name : {"rowid", "_rowid_", "oid"}) {
        if (!columns.contains(QLatin1String(name)))
            return name;
    }
    throw SqliteError(SQLITE_ERROR, QStringLiteral("The games played have no row identity"));
}

// The record in a row read as the row's identity and then the declared columns, or nothing for
// a value of the wrong kind or out of reach.
std::optional<GameRecord> recordOf(const SqliteStatement &row)
{
    GameRecord record;
    GameFigures figures;
    int figuresPresent = 0;
    int figuresDeclared = 0;
    int at = 1;
    for (const HistoryColumn &column : HistoryColumns()) {
        const int index = at++;
        if (column.kind == HistoryColumnKind::Finished) {
            record.finished = FinishedFromText(row.utf8(index));
            continue;
        }
        if (column.kind == HistoryColumnKind::Figure) {
            ++figuresDeclared;
            if (row.isNull(index))
                continue;
            ++figuresPresent;
        }
        if (!row.isInteger(index) || !AcceptsNumber(column, row.integer(index)))
            return std::nullopt;
        SetColumnNumber(column, record, figures, row.integer(index));
    }
    if (figuresPresent == figuresDeclared)
        record.figures = figures;
    else if (figuresPresent != 0)
        return std::nullopt;
    if (!IsPlausible(record))
        return std::nullopt;
    return record;
}

// What the history holds up to a row: how many rows, and the time the row itself keeps, which
// tells a row written afresh in its place (after the history was cleared) from the one read.
std::pair<qint64, QByteArray> rowsUpTo(sqlite3 *db, const QByteArray &identity, qint64 last)
{
    SqliteStatement count(db, ("SELECT count(*), (SELECT finished FROM games_played WHERE " + identity
                               + " = ?1) FROM games_played WHERE " + identity + " <= ?1")
                                  .constData());
    count.bind(1, last);
    if (!count.step())
        return {-1, QByteArray()};
    return {count.integer(0), count.utf8(1).toByteArray()};
}

QByteArray selectRows(const QByteArray &identity, const QByteArray &where = QByteArray())
{
    return "SELECT " + identity + ", " + HistoryColumnList() + " FROM games_played" + where + " ORDER BY " + identity;
}

QByteArray identityList(const std::vector<qint64> &identities)
{
    QByteArray list = "[";
    for (qint64 identity : identities) {
        if (list.size() > 1)
            list += ',';
        list += QByteArray::number(identity);
    }
    return list + ']';
}

// The rows named in a list bound as ?1, in one statement however many they are.
QByteArray whereListed(const QByteArray &identity)
{
    return " WHERE " + identity + " IN (SELECT value FROM json_each(?1))";
}

// Damaged rows go to the aside table in one transaction. Each is read again under the write
// lock first, and only a row that is damaged then is moved: the first reading may have been an
// older snapshot. A store that takes no writes keeps them where they are; they are left out
// again next time. The transaction may open the store afresh, so the connection is asked for
// within it. Returns how many were moved.
int setAside(TRegistry &registry, const std::vector<qint64> &candidates)
{
    try {
        registry.BeginTransaction();
    } catch (const ERegistryException &) {
        return 0;
    }
    try {
        sqlite3 *db = registry.Connection();
        std::vector<qint64> damaged;
        if (!IsNewerVersionStore(db) && tableExists(db, "games_played")) {
            const QByteArray identity = rowIdentity(db);
            SqliteStatement again(db, selectRows(identity, whereListed(identity)).constData());
            again.bind(1, QString::fromLatin1(identityList(candidates)));
            while (again.step()) {
                if (!recordOf(again))
                    damaged.push_back(again.integer(0));
            }
            if (!damaged.empty()) {
                const QString listed = QString::fromLatin1(identityList(damaged));
                execSql(db, "CREATE TABLE IF NOT EXISTS games_played_aside AS SELECT * FROM games_played WHERE 0");
                const QByteArray moveSql = "INSERT INTO games_played_aside SELECT * FROM games_played"
                                           + whereListed(identity);
                SqliteStatement move(db, moveSql.constData());
                move.bind(1, listed);
                move.step();
                SqliteStatement remove(db, ("DELETE FROM games_played" + whereListed(identity)).constData());
                remove.bind(1, listed);
                remove.step();
            }
        }
        registry.CommitTransaction();
        return int(damaged.size());
    } catch (const ERegistryException &) {
        registry.RollbackTransaction();
        return 0;
    }
}

QByteArray stamp()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz")).toLatin1();
}

void renameTable(sqlite3 *db, const QByteArray &prefix, const QByteArray &from = "games_played")
{
    QByteArray name = prefix + stamp();
    for (int n = 2; tableExists(db, name); ++n)
        name = prefix + stamp() + '_' + QByteArray::number(n);
    execSql(db, ("ALTER TABLE \"" + from + "\" RENAME TO \"" + name + '"').constData());
}

// Tables that an earlier version set aside while a game was saved are reported by the next
// read, once: it gives them the name of a table already reported.
bool reportTablesSetAside(sqlite3 *db)
{
    QList<QByteArray> unreported;
    {
        SqliteStatement find(db, "SELECT name FROM sqlite_master WHERE type = 'table' "
                                 "AND name LIKE 'games\\_played\\_unreported\\_%' ESCAPE '\\'");
        while (find.step())
            unreported << find.text(0).toLatin1();
    }
    for (const QByteArray &name : unreported) {
        try {
            renameTable(db, "games_played_corrupt_", name);
        } catch (const ERegistryException &) {
            // A store that takes no writes says so again next time.
        }
    }
    return !unreported.isEmpty();
}

// The history's place made free for a fresh table: a table is kept whole under another name;
// a view or an index holds no games of its own and goes.
void setHistoryAside(sqlite3 *db)
{
    const QByteArray found = historyObject(db);
    if (found == "table")
        renameTable(db, "games_played_corrupt_");
    else if (found == "view")
        execSql(db, "DROP VIEW games_played");
    else if (found == "index")
        execSql(db, "DROP INDEX games_played");
}

void insertRecord(sqlite3 *db, const GameRecord &record)
{
    execSql(db, HistoryTableSql().constData());
    QByteArray values;
    for (std::size_t i = 1; i <= HistoryColumns().size(); ++i)
        values += (i > 1 ? ", ?" : "?") + QByteArray::number(qulonglong(i));
    SqliteStatement insert(db, ("INSERT INTO games_played (" + HistoryColumnList() + ") VALUES (" + values + ')')
                                   .constData());
    int at = 1;
    for (const HistoryColumn &column : HistoryColumns()) {
        const int index = at++;
        if (column.kind == HistoryColumnKind::Finished)
            insert.bind(index, FinishedText(record.finished));
        else if (const std::optional<qint64> number = ColumnNumber(column, record))
            insert.bind(index, *number);
        else
            insert.bindNull(index);
    }
    insert.step();
}

StoreFailure newerVersion()
{
    return {StoreReason::NewerVersion, QStringLiteral("The store was made by a newer version of the game")};
}

// A refusal that comes from the table itself (its columns, constraints or triggers, or
// something else under its name), as against the store as a whole.
bool isRefusedByTable(const SqliteError &error)
{
    const int primary = error.code() & 0xff;
    return primary == SQLITE_ERROR || primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH;
}

} // namespace

HistoryAppended AppendGameHistory(TRegistry &registry, const GameRecord &record)
{
    sqlite3 *db = nullptr;
    try {
        db = registry.Connection();
    } catch (const ERegistryException &refused) {
        // Where the history has a file of its own beside the key tree, a file that takes no
        // writes leaves the statistics to be saved as always; a busy one keeps the whole result
        // waiting until it is free.
        if (IsStoreBusy(refused))
            throw;
        return {HistoryAppend::NotAdded, refused.failure()};
    }
    if (!db)
        throw ERegistryException(StoreReason::Missing, QStringLiteral("The store cannot be opened"));
    if (IsNewerVersionStore(db))
        return {HistoryAppend::KeptByNewerVersion, newerVersion()};
    execSql(db, "SAVEPOINT game_history");
    HistoryAppended appended;
    try {
        insertRecord(db, record);
    } catch (const SqliteError &refused) {
        execSql(db, "ROLLBACK TO game_history");
        appended = {HistoryAppend::NotAdded, refused.failure()};
        if (isRefusedByTable(refused)) {
            try {
                setHistoryAside(db);
                insertRecord(db, record);
                appended = {HistoryAppend::AddedToFreshHistory, refused.failure()};
            } catch (const SqliteError &again) {
                execSql(db, "ROLLBACK TO game_history");
                appended = {HistoryAppend::NotAdded, again.failure()};
            }
        }
    }
    execSql(db, "RELEASE game_history");
    return appended;
}

HistoryRead ReadGameHistory(TRegistry &registry)
{
    GameHistoryReader reader;
    return reader.read(registry);
}

HistoryRead GameHistoryReader::read(TRegistry &registry)
{
    HistoryRead read;
    const bool kept = std::exchange(m_kept, false);
    sqlite3 *db = registry.Connection();
    if (!db) {
        read.failure = StoreFailure{StoreReason::Missing, QStringLiteral("The store cannot be opened")};
        return read;
    }
    try {
        read.keptByNewerVersion = IsNewerVersionStore(db);
        // What a reading that ignores locks sees may be half of another program's write, and a
        // newer version's history is that version's: neither marks anything damaged, and
        // such a reading is not kept.
        const bool ignoresLocks = ReadsIgnoringLocks(db);
        const bool mayChange = !read.keptByNewerVersion && !ignoresLocks;
        if (mayChange)
            read.tableSetAside = reportTablesSetAside(db);
        if (!tableExists(db, "games_played"))
            return read;
        std::vector<qint64> damaged;
        std::pair<qint64, QByteArray> lastWhole;
        try {
            const QByteArray identity = rowIdentity(db);
            const bool unchanged = kept && identity == m_identity
                                   && rowsUpTo(db, identity, m_last) == std::pair(m_rows, m_lastFinished);
            if (!unchanged) {
                m_games.clear();
                m_identity = identity;
                m_last = std::numeric_limits<qint64>::min();
                m_rows = 0;
            }
            SqliteStatement select(db, selectRows(identity, " WHERE " + identity + " > ?1").constData());
            select.bind(1, m_last);
            lastWhole = {m_last, m_lastFinished};
            while (select.step()) {
                m_last = select.integer(0);
                m_lastFinished = select.utf8(1).toByteArray();
                ++m_rows;
                if (std::optional<GameRecord> record = recordOf(select)) {
                    m_games.push_back(*record);
                    lastWhole = {m_last, m_lastFinished};
                } else {
                    damaged.push_back(m_last);
                }
            }
        } catch (const SqliteError &error) {
            m_games.clear();
            if (!mayChange || (error.code() & 0xff) != SQLITE_ERROR)
                throw;
            // A table of another shape: kept whole under another name.
            try {
                renameTable(db, "games_played_corrupt_");
            } catch (const ERegistryException &) {
                throw error;
            }
            read.tableSetAside = true;
            return read;
        }
        // A row that proves whole when read again under the write lock has changed since it
        // was read, and the history is read whole next time. Once the damaged rows have gone,
        // the last row left is the last whole one.
        bool whole = true;
        if (mayChange && !damaged.empty()) {
            read.setAside = setAside(registry, damaged);
            m_rows -= read.setAside;
            whole = read.setAside == int(damaged.size());
            std::tie(m_last, m_lastFinished) = lastWhole;
        }
        read.games = m_games;
        m_kept = whole && !ignoresLocks && !read.tableSetAside;
    } catch (const ERegistryException &error) {
        read.games.clear();
        read.failure = error.failure();
    }
    return read;
}

void ClearGameHistory(TRegistry &registry)
{
    registry.BeginTransaction();
    try {
        sqlite3 *db = registry.Connection();
        if (IsNewerVersionStore(db))
            throw ERegistryException(newerVersion().reason, newerVersion().detail);
        if (tableExists(db, "games_played"))
            execSql(db, "DELETE FROM games_played");
        registry.CommitTransaction();
    } catch (const ERegistryException &) {
        registry.RollbackTransaction();
        throw;
    }
}
