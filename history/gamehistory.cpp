// The games played, kept in a table of their own in the store's file beside the key tree.
#include "gamehistory.h"

#include "registry.h"
#include "sqlitestatement.h"

#include <QStringList>

#include <sqlite3.h>

#include <cmath>
#include <optional>

namespace {

// The advisor's figures are kept as whole thousandths of a point, which the store's
// integers hold exactly; the charts and the export show at most two decimals.
constexpr double Milli = 1000.0;

const char *const CreateTable = "CREATE TABLE IF NOT EXISTS games_played ("
                                "id INTEGER PRIMARY KEY, finished TEXT NOT NULL, total INTEGER NOT NULL, "
                                "row1 INTEGER, row2 INTEGER, row3 INTEGER, row4 INTEGER, row5 INTEGER, "
                                "row6 INTEGER, row7 INTEGER, row8 INTEGER, row9 INTEGER, row10 INTEGER, "
                                "row11 INTEGER, row12 INTEGER, row13 INTEGER, left_bonus INTEGER, "
                                "bonus_row INTEGER, quorbels INTEGER, one_roll_quorbels INTEGER, "
                                "value_at_start_milli INTEGER, choices_cost_milli INTEGER, luck_milli INTEGER)";

const char *const Columns = "finished, total, row1, row2, row3, row4, row5, row6, row7, row8, row9, row10, "
                            "row11, row12, row13, left_bonus, bonus_row, quorbels, one_roll_quorbels, "
                            "value_at_start_milli, choices_cost_milli, luck_milli";
constexpr int ColumnCount = 22;
constexpr int FiguresColumn = 20;

bool tableExists(sqlite3 *db, const char *name)
{
    SqliteStatement find(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    find.bind(1, QString::fromLatin1(name));
    return find.step();
}

qint64 milli(double points)
{
    return std::llround(points * Milli);
}

// The record in a row read with the id and then Columns, or nothing for a value of the wrong
// kind or out of reach.
std::optional<GameRecord> recordOf(const SqliteStatement &row)
{
    GameRecord record;
    record.finished = QDateTime::fromString(row.text(1), Qt::ISODateWithMs);
    std::array<int32_t, 18> numbers{};
    for (int i = 0; i < 18; ++i) {
        if (!row.isInteger(2 + i))
            return std::nullopt;
        const qint64 value = row.integer(2 + i);
        if (value < -100000 || value > 100000)
            return std::nullopt;
        numbers[std::size_t(i)] = int32_t(value);
    }
    record.total = numbers[0];
    std::copy(numbers.begin() + 1, numbers.begin() + 14, record.rows.begin());
    record.leftBonus = numbers[14];
    record.bonusRow = numbers[15];
    record.quorbels = numbers[16];
    record.oneRollQuorbels = numbers[17];
    int present = 0;
    for (int i = 0; i < 3; ++i)
        present += row.isInteger(FiguresColumn + i) ? 1 : 0;
    if (present == 3) {
        record.figures = GameFigures{row.integer(FiguresColumn) / Milli, row.integer(FiguresColumn + 1) / Milli,
                                     row.integer(FiguresColumn + 2) / Milli};
    } else if (present != 0) {
        return std::nullopt;
    }
    if (!IsPlausible(record))
        return std::nullopt;
    return record;
}

// Damaged rows go to the aside table in one transaction; a store that takes no writes keeps
// them where they are, and they are left out again next time. The transaction may open the
// store afresh, so the connection is asked for within it.
void setAside(TRegistry &registry, const QList<qint64> &ids)
{
    registry.BeginTransaction();
    try {
        sqlite3 *db = registry.Connection();
        execSql(db, "CREATE TABLE IF NOT EXISTS games_played_aside AS SELECT * FROM games_played WHERE 0");
        for (qint64 id : ids) {
            SqliteStatement move(db, "INSERT INTO games_played_aside SELECT * FROM games_played WHERE id = ?1");
            move.bind(1, id);
            move.step();
            SqliteStatement remove(db, "DELETE FROM games_played WHERE id = ?1");
            remove.bind(1, id);
            remove.step();
        }
        registry.CommitTransaction();
    } catch (const ERegistryException &) {
        registry.RollbackTransaction();
        throw;
    }
}

QByteArray stamp()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz")).toLatin1();
}

void renameTable(sqlite3 *db, const QByteArray &prefix, const QByteArray &from = "games_played")
{
    QByteArray name = prefix + stamp();
    for (int n = 2; tableExists(db, name.constData()); ++n)
        name = prefix + stamp() + '_' + QByteArray::number(n);
    execSql(db, ("ALTER TABLE \"" + from + "\" RENAME TO \"" + name + '"').constData());
}

// Tables set aside while a game was saved are reported by the next read, once: it gives them
// the name of a table already reported.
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

void insertRecord(sqlite3 *db, const GameRecord &record)
{
    const QByteArray sql = QByteArray("INSERT INTO games_played (") + Columns
                           + ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, "
                             "?17, ?18, ?19, ?20, ?21, ?22)";
    SqliteStatement insert(db, sql.constData());
    insert.bind(1, record.finished.toUTC().toString(Qt::ISODateWithMs));
    insert.bind(2, qint64(record.total));
    for (int row = 1; row <= Row::Categories; ++row)
        insert.bind(2 + row, qint64(record.row(row)));
    insert.bind(16, qint64(record.leftBonus));
    insert.bind(17, qint64(record.bonusRow));
    insert.bind(18, qint64(record.quorbels));
    insert.bind(19, qint64(record.oneRollQuorbels));
    if (record.figures) {
        insert.bind(20, milli(record.figures->valueAtStart));
        insert.bind(21, milli(record.figures->choicesCost));
        insert.bind(22, milli(record.figures->luck));
    } else {
        for (int column = 20; column <= ColumnCount; ++column)
            insert.bindNull(column);
    }
    insert.step();
}

} // namespace

void AppendGameHistory(TRegistry &registry, const GameRecord &record)
{
    sqlite3 *db = registry.Connection();
    execSql(db, CreateTable);
    try {
        insertRecord(db, record);
    } catch (const SqliteError &error) {
        // A table of another shape must not stop the game being saved: it is kept aside,
        // to be reported when the history is next read, and a fresh one takes the game.
        if (error.code() != SQLITE_ERROR)
            throw;
        renameTable(db, "games_played_unreported_");
        execSql(db, CreateTable);
        insertRecord(db, record);
    }
}

HistoryRead ReadGameHistory(TRegistry &registry)
{
    HistoryRead read;
    sqlite3 *db = registry.Connection();
    if (!db) {
        read.failure = StoreFailure{StoreReason::Missing, QStringLiteral("The store cannot be opened")};
        return read;
    }
    try {
        read.tableSetAside = reportTablesSetAside(db);
        if (!tableExists(db, "games_played"))
            return read;
        QList<qint64> damaged;
        try {
            const QByteArray sql = QByteArray("SELECT id, ") + Columns + " FROM games_played ORDER BY id";
            SqliteStatement select(db, sql.constData());
            while (select.step()) {
                if (std::optional<GameRecord> record = recordOf(select))
                    read.games.push_back(*record);
                else
                    damaged << select.integer(0);
            }
        } catch (const SqliteError &error) {
            if (error.isDamagedFile())
                throw;
            // A table of another shape: kept whole under another name.
            read.games.clear();
            renameTable(db, "games_played_corrupt_");
            read.tableSetAside = true;
            return read;
        }
        read.setAside = int(damaged.size());
        if (!damaged.isEmpty()) {
            try {
                setAside(registry, damaged);
            } catch (const ERegistryException &) {
                // Read-only: left where they are, and out of the charts.
            }
        }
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
        if (tableExists(db, "games_played"))
            execSql(db, "DELETE FROM games_played");
        registry.CommitTransaction();
    } catch (const ERegistryException &) {
        registry.RollbackTransaction();
        throw;
    }
}
