// A prepared SQLite statement that binds its values and reports failures as store errors.
#pragma once

#include "registry.h"

#include <QByteArrayView>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// A store failure that keeps SQLite's result code, so callers can tell a damaged
// file from a refused write.
class SqliteError : public ERegistryException
{
public:
    SqliteError(int code, const QString &message);
    int code() const { return m_code; }
    // True for a file that is not a database or whose pages are damaged.
    bool isDamagedFile() const;
    // True when another connection held the store longer than this one would wait.
    bool isBusy() const;

private:
    int m_code;
};

class SqliteStatement
{
public:
    SqliteStatement(sqlite3 *db, const char *sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // Parameters are numbered from 1, as SQLite numbers them.
    void bind(int index, const QString &value);
    void bind(int index, qint64 value);
    void bindNull(int index);

    // True while a row is available; false once the statement has run to its end.
    bool step();

    bool isNull(int column) const;
    bool isInteger(int column) const;
    qint64 integer(int column) const;
    QString text(int column) const;
    // The text's UTF-8 bytes as SQLite holds them, valid until the next step.
    QByteArrayView utf8(int column) const;

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

// Runs a statement that takes no values and returns no rows.
void execSql(sqlite3 *db, const char *sql);
// Throws the connection's last error.
[[noreturn]] void throwSqliteError(sqlite3 *db, int code);
