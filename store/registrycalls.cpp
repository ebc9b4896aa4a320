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

bool TRegistry::ReadBool(const QString &name)
{
    return ReadInteger(name) != 0;
}

void TRegistry::WriteBool(const QString &name, bool value)
{
    WriteInteger(name, value ? 1 : 0);
}
