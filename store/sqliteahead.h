// Loads SQLite on a thread of its own while the program starts, for the first store reads.
#pragma once

#include <thread>

// SQLite stays loaded while this lives: made before the application object, it loads while
// Qt starts up, and the main window's reads of the store find it loaded and ready. What is
// read, and when, stays the window's own.
class SqliteAhead
{
public:
    SqliteAhead();
    ~SqliteAhead();
    SqliteAhead(const SqliteAhead &) = delete;
    SqliteAhead &operator=(const SqliteAhead &) = delete;

private:
    bool m_loaded = false;
    std::thread m_loader;
};
