// Putting a damaged store file aside, with SQLite's side files, on every system.
#include "storefile.h"

#include "asidename.h"

#include <QFile>
#include <QFileInfo>

bool setStoreFileAside(const QString &file)
{
    // A journal or write-ahead log belongs to the damaged file; left in place it
    // would be played into the fresh store.
    const QStringList sideFiles{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};
    const QString aside = FreeAsideName(file, QStringLiteral("corrupt"), sideFiles);
    // QFile::rename never replaces an existing file.
    if (!QFile::rename(file, aside))
        return false;
    for (const QString &suffix : sideFiles) {
        if (QFileInfo::exists(file + suffix))
            QFile::rename(file + suffix, aside + suffix);
    }
    return true;
}
