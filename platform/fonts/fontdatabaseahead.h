// Reads the system's fonts on a thread of its own while the window is built.
#pragma once

#include <thread>

// Qt reads the font configuration (dozens of files) and lists the installed fonts the first
// time it measures text, which would hold up the window's first frame; read ahead, the font
// database is ready by then. Qt stays the only judge of which fonts are used. Made after the
// application object, whose platform the database belongs to; the thread is joined when this
// goes.
class FontDatabaseAhead
{
public:
    FontDatabaseAhead();

private:
    std::jthread m_reader;
};
