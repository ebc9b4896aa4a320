// The player's languages as the environment names them, the way the system's programs read it.
#include "language.h"

QStringList WantedLanguages()
{
    return WantedLanguages([](const char *name) { return qgetenv(name); });
}
