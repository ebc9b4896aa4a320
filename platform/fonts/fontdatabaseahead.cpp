// Reads the system's fonts on a thread of its own while the window is built.
#include "fontdatabaseahead.h"

#include <QFontDatabase>
#include <QStringList>

FontDatabaseAhead::FontDatabaseAhead()
    // Qt's font database may be used from any thread; should the window measure text before
    // the list is read, it waits for this reading rather than doing it again.
    : m_reader([] { QFontDatabase::families(); })
{
}
