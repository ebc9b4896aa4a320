// Where the store file lives, how it is first made, and how a damaged one is put aside.
#pragma once

#include <QString>

// $XDG_CONFIG_HOME/Tamberlyn/registry.db, or ~/.config/Tamberlyn/registry.db when that
// variable is unset or not an absolute path.
QString defaultStoreFile();

// Makes the folder (0700) and an empty file (0600) when they are missing.
bool prepareStoreFile(const QString &file);

// Renames the file, with SQLite's side files, to a name that is not taken yet
// (registry.db.corrupt-<time>); nothing is overwritten and nothing deleted.
bool setStoreFileAside(const QString &file);
