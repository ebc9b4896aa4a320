// Opening the store file: its schema, its shared use by several game processes, and
// the check that it takes writes.
#pragma once

#include <QDeadlineTimer>
#include <QString>

struct sqlite3;

// A connection ready for use, or nullptr when the store cannot be read. When the store
// can be read but not written, the connection reads alone (sqlite3_db_readonly). A file
// that is not a store (damaged, or another program's database) is set aside and a fresh
// store takes its place.
// Waiting for another connection's lock ends once `patience` has expired. `busy` tells whether
// the store could only be opened for reading because another connection held it meanwhile.
sqlite3 *openStoreConnection(const QString &file, const QDeadlineTimer *patience, bool *busy);
void closeStoreConnection(sqlite3 *db);

// A store made by a newer version of the game, whose key tree this one reads and writes as
// ever but whose other tables it leaves as they are.
bool IsNewerVersionStore(sqlite3 *db);
// A connection that reads the file as it stands, ignoring other programs' locks (the store is
// locked and its side files cannot be shared): what it reads may be half of another's write.
bool ReadsIgnoringLocks(sqlite3 *db);
