// Where the store file lives, how it is first made, and how a damaged one is put aside.
#pragma once

#include <QString>

// $XDG_CONFIG_HOME/Tamberlyn/registry.db, or ~/.config/Tamberlyn/registry.db when that
// variable is unset or not an absolute path. Home is $HOME, else the user's entry in the
// password database; empty when neither names a folder other than the root. A config
// folder whose name is not UTF-8 is made at once if missing and named through a handle
// on it (/proc/self/fd/<n>), since Qt cannot hold its name; empty when that fails.
// On Windows the registry holds the key tree, and the file (history.db in "Tamberlyn\Quorbel
// Deluxe" under the user's local application data folder) only the tables beside it.
QString defaultStoreFile();

// Makes the folder (0700) and an empty file (0600) when they are missing; false for a
// name that is not absolute, or when the file is not a regular one.
bool prepareStoreFile(const QString &file);

// SQLite would block for good on a pipe put in the place of the store or of one of its
// side files; the store is used only when each of them is a regular file or missing.
bool isRegularStoreFile(const QString &file);

// Renames the file, with SQLite's side files, to a name that is not taken yet
// (registry.db.corrupt-<time>); nothing is overwritten and nothing deleted.
bool setStoreFileAside(const QString &file);
