// Registry calls the game itself never makes, for tests that look into a store or prepare one.
#pragma once

#include "registry.h"

#include <QString>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include "sqlitestatement.h"

#include <sqlite3.h>
#endif

#ifdef Q_OS_WIN
// Whether the key is in the current user's registry; any access at all will do to see it.
inline bool KeyExists(const QString &path)
{
    const QString clean = path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
    HKEY found = nullptr;
    const LONG rc = RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(clean.utf16()), 0,
                                  KEY_QUERY_VALUE, &found);
    if (rc == ERROR_SUCCESS)
        RegCloseKey(found);
    return !clean.isEmpty() && (rc == ERROR_SUCCESS || rc == ERROR_ACCESS_DENIED);
}

// A REG_EXPAND_SZ value, with its terminating zero, in the key at `keyPath`: another program may
// leave one, the game reads it and never writes one.
[[nodiscard]] inline bool WriteExpandString(TRegistry &, const QString &keyPath, const QString &name,
                                            const QString &value)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(keyPath.utf16()), 0, KEY_SET_VALUE, &key)
        != ERROR_SUCCESS)
        return false;
    const LONG rc = RegSetValueExW(key, reinterpret_cast<const wchar_t *>(name.utf16()), 0, REG_EXPAND_SZ,
                                   reinterpret_cast<const BYTE *>(value.utf16()), DWORD((value.size() + 1) * 2));
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}
#else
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
#endif
