// The check a file the build made passes before the game lets a library near it.
#pragma once

#include <QByteArray>
#include <QString>

enum class BuiltFileState { Missing, Damaged, Intact };

// The libraries that read the game's own files (chmlib, Qt's translator, the system's library
// loader) crash or hang on a damaged one, so they only ever see the file the build made: a
// regular file of at most `largest` bytes whose SHA-256 is the one the build recorded beside it,
// under the same name with ".sha256" added. Anything else in its place is damaged. The check
// never blocks on a pipe or device and reads a bounded number of bytes.
BuiltFileState CheckBuiltFile(const QString &file, qint64 largest);

// The same check on the file read whole, for a reader that takes its bytes from memory: what
// was checked is what it reads. Empty unless the file is intact.
struct BuiltFileBytes
{
    BuiltFileState state = BuiltFileState::Missing;
    QByteArray bytes;
};
BuiltFileBytes ReadBuiltFile(const QString &file, qint64 largest);

QString DigestFileFor(const QString &file);
