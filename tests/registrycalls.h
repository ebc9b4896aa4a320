// Registry calls the game itself never makes, for tests that look into a store or prepare one.
#pragma once

#include "registry.h"
#include "sqlitestatement.h"

#include <QString>

#include <sqlite3.h>

// Whether the key is in the store, asked on a store object of its own.
inline bool KeyExists(const QString &path)
{
    TRegistry probe;
    return probe.OpenKey(path, false);
}

// A REG_EXPAND_SZ value in the open key at `keyPath` (as the store spells paths, with single
// backslashes): another program may leave one, the game reads it and never writes one. False
// when the value was not found to retype.
[[nodiscard]] inline bool WriteExpandString(TRegistry &registry, const QString &keyPath, const QString &name,
                                            const QString &value)
{
    registry.WriteString(name, value);
    SqliteStatement retype(registry.Connection(),
                           "UPDATE key_values SET type = ?1 "
                           "WHERE folded_name = ?2 AND key = (SELECT id FROM keys WHERE folded_path = ?3)");
    retype.bind(1, static_cast<qint64>(RegistryType::ExpandString));
    retype.bind(2, name.toCaseFolded());
    retype.bind(3, keyPath.toCaseFolded());
    retype.step();
    return sqlite3_changes(registry.Connection()) == 1;
}
