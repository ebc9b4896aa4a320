// SQLite, loaded from the system while a store connection is open and unloaded after the last.
#include "sqlitelibrary.h"

#include <QtGlobal>

#include <dlfcn.h>

#include <mutex>

namespace {

// The game reads its store before its window shows and writes it when a game ends or a
// setting changes; in between, SQLite's code and memory have no reason to stay. Loaded
// this way, the window's first frame does not carry them.
constexpr const char *LibraryName = "libsqlite3.so.0";

std::mutex lock;
int users = 0;
void *handle = nullptr;
// A program that links SQLite itself keeps it: it is used here but never shut down.
bool ownLoad = false;
SqliteLibrary library;

template<typename Function>
bool resolve(Function &function, const char *name)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

bool resolveAll()
{
    return resolve(library.open_v2, "sqlite3_open_v2") && resolve(library.close_v2, "sqlite3_close_v2")
        && resolve(library.busy_handler, "sqlite3_busy_handler")
        && resolve(library.db_readonly, "sqlite3_db_readonly")
        && resolve(library.get_autocommit, "sqlite3_get_autocommit")
        && resolve(library.changes, "sqlite3_changes") && resolve(library.errmsg, "sqlite3_errmsg")
        && resolve(library.exec, "sqlite3_exec") && resolve(library.free, "sqlite3_free")
        && resolve(library.prepare_v2, "sqlite3_prepare_v2") && resolve(library.finalize, "sqlite3_finalize")
        && resolve(library.step, "sqlite3_step") && resolve(library.bind_text64, "sqlite3_bind_text64")
        && resolve(library.bind_int64, "sqlite3_bind_int64") && resolve(library.bind_null, "sqlite3_bind_null")
        && resolve(library.column_type, "sqlite3_column_type")
        && resolve(library.column_int64, "sqlite3_column_int64")
        && resolve(library.column_text, "sqlite3_column_text")
        && resolve(library.column_bytes, "sqlite3_column_bytes")
        && resolve(library.initialize, "sqlite3_initialize") && resolve(library.shutdown, "sqlite3_shutdown");
}

} // namespace

bool acquireSqlite()
{
    const std::lock_guard guard(lock);
    if (users == 0) {
        handle = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
        ownLoad = handle == nullptr;
        if (ownLoad)
            handle = dlopen(LibraryName, RTLD_LAZY | RTLD_LOCAL);
        if (!handle)
            return false;
        if (!resolveAll()) {
            dlclose(handle);
            handle = nullptr;
            return false;
        }
    }
    ++users;
    return true;
}

void releaseSqlite()
{
    const std::lock_guard guard(lock);
    Q_ASSERT(users > 0);
    if (--users > 0)
        return;
    // Every connection is closed by now, so SQLite can give back all it holds before its
    // code goes away.
    if (ownLoad)
        library.shutdown();
    dlclose(handle);
    handle = nullptr;
}

const SqliteLibrary &sqlite()
{
    return library;
}
