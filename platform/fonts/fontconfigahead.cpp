// Reads the system's font configuration on a thread of its own while the window is built.
#include "fontconfigahead.h"

#include <fontconfig/fontconfig.h>

FontConfigAhead::FontConfigAhead()
    // fontconfig is safe to call from several threads: should Qt ask for the configuration
    // before it is read, both read it and one copy is kept.
    : m_reader([] { FcInit(); })
{
}

FontConfigAhead::~FontConfigAhead()
{
    m_reader.join();
}
