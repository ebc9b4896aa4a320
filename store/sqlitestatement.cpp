// A prepared SQLite statement that binds its values and reports failures as store errors.
#include "sqlitestatement.h"

#include <sqlite3.h>

namespace {

StoreReason reasonOf(int code)
{
    // SQLite keeps the primary code in the low byte and finer detail above it, so the mask folds a
    // whole family into one case: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
    // Only the reason is folded; SqliteError keeps the full code.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StoreReason::Busy;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return StoreReason::ReadOnly;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return StoreReason::Damaged;
    case SQLITE_FULL:
        return StoreReason::Full;
    case SQLITE_CANTOPEN:
        return StoreReason::Missing;
    case SQLITE_CONSTRAINT:
        return StoreReason::Refused;
    default:
        return StoreReason::Failed;
    }
}

} // namespace

SqliteError::SqliteError(int code, const QString &message)
    : ERegistryException(reasonOf(code), message)
    , m_code(code)
{
}

bool SqliteError::isBusy() const
{
    return reason() == StoreReason::Busy;
}

bool SqliteError::isDamagedFile() const
{
    return reason() == StoreReason::Damaged;
}

void throwSqliteError(sqlite3 *db, int code)
{
    // sqlite3_errmsg describes the connection's most recent call, so this has to run before
    // anything else uses db.
    throw SqliteError(code, QStringLiteral("SQLite error %1: %2").arg(code).arg(QString::fromUtf8(sqlite3_errmsg(db))));
}

SqliteStatement::SqliteStatement(sqlite3 *db, const char *sql)
    : m_db(db)
{
    // Only the first statement in sql is compiled, as the tail is not asked for. A failed prepare
    // leaves m_statement null, so nothing leaks although a throwing constructor skips the
    // destructor.
    const int rc = sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr);
    if (rc != SQLITE_OK)
        throwSqliteError(db, rc);
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

void SqliteStatement::bind(int index, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // The explicit length binds text with a zero character in it whole. SQLITE_TRANSIENT makes
    // SQLite take its own copy, as utf8 is gone once this returns.
    const int rc = sqlite3_bind_text64(m_statement, index, utf8.constData(),
                                        static_cast<sqlite3_uint64>(utf8.size()),
                                        SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK)
        throwSqliteError(m_db, rc);
}

void SqliteStatement::bind(int index, qint64 value)
{
    const int rc = sqlite3_bind_int64(m_statement, index, value);
    if (rc != SQLITE_OK)
        throwSqliteError(m_db, rc);
}

void SqliteStatement::bindNull(int index)
{
    const int rc = sqlite3_bind_null(m_statement, index);
    if (rc != SQLITE_OK)
        throwSqliteError(m_db, rc);
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throwSqliteError(m_db, rc);
}

bool SqliteStatement::isInteger(int column) const
{
    // Ask this before text(): reading a number as text may convert it in place, after which its
    // type is undefined.
    return sqlite3_column_type(m_statement, column) == SQLITE_INTEGER;
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QString SqliteStatement::text(int column) const
{
    // The length is asked for after the text, so it counts the UTF-8 bytes; names and
    // file paths may hold any character, a zero included.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    return QString::fromUtf8(data, size);
}

void execSql(sqlite3 *db, const char *sql)
{
    SqliteStatement statement(db, sql);
    while (statement.step()) {
    }
}
