// The store's calls that are the same on every system, made of the others.
#include "registry.h"

#include "storefile.h"

TRegistry::TRegistry()
    : TRegistry(defaultDatabaseFile())
{
}

QString TRegistry::defaultDatabaseFile()
{
    return defaultStoreFile();
}

void TRegistry::WriteBool(const QString &name, bool value)
{
    WriteInteger(name, value ? 1 : 0);
}
