// Loads SQLite on a thread of its own while the program starts, for the first store reads.
#include "sqliteahead.h"

#include "sqlitelibrary.h"

SqliteAhead::SqliteAhead()
    : m_loader([this] {
        m_loaded = acquireSqlite();
        if (m_loaded)
            sqlite().initialize();
    })
{
}

SqliteAhead::~SqliteAhead()
{
    m_loader.join();
    if (m_loaded)
        releaseSqlite();
}
