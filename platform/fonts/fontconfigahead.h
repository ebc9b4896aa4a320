// Reads the system's font configuration on a thread of its own while the window is built.
#pragma once

#include <thread>

// Qt reads the font configuration (dozens of files) the first time it measures text, which
// would hold up the window's first frame; read ahead, the configuration is ready by then.
// Qt and fontconfig stay the only judges of which fonts are used. Made after the
// application object, which sets the locale the configuration is read under.
class FontConfigAhead
{
public:
    FontConfigAhead();
    ~FontConfigAhead();
    FontConfigAhead(const FontConfigAhead &) = delete;
    FontConfigAhead &operator=(const FontConfigAhead &) = delete;

private:
    std::thread m_reader;
};
