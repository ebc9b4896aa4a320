// SQLite, loaded from the system while a store connection is open and unloaded after the last.
#pragma once

#include <sqlite3.h>

// The SQLite functions the store calls.
struct SqliteLibrary
{
    decltype(&sqlite3_open_v2) open_v2;
    decltype(&sqlite3_close_v2) close_v2;
    decltype(&sqlite3_busy_handler) busy_handler;
    decltype(&sqlite3_db_readonly) db_readonly;
    decltype(&sqlite3_get_autocommit) get_autocommit;
    decltype(&sqlite3_changes) changes;
    decltype(&sqlite3_errmsg) errmsg;
    decltype(&sqlite3_exec) exec;
    decltype(&sqlite3_free) free;
    decltype(&sqlite3_prepare_v2) prepare_v2;
    decltype(&sqlite3_finalize) finalize;
    decltype(&sqlite3_step) step;
    decltype(&sqlite3_bind_text64) bind_text64;
    decltype(&sqlite3_bind_int64) bind_int64;
    decltype(&sqlite3_bind_null) bind_null;
    decltype(&sqlite3_column_type) column_type;
    decltype(&sqlite3_column_int64) column_int64;
    decltype(&sqlite3_column_text) column_text;
    decltype(&sqlite3_column_bytes) column_bytes;
    decltype(&sqlite3_initialize) initialize;
    decltype(&sqlite3_shutdown) shutdown;
};

// False when SQLite cannot be loaded; each true answer is matched by one releaseSqlite().
bool acquireSqlite();
void releaseSqlite();
// The functions, between acquireSqlite() and the matching releaseSqlite().
const SqliteLibrary &sqlite();
