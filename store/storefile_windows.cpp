// Where the store's own file lives on Windows, and how it is first made.
#include "storefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString defaultStoreFile()
{
    // The user's local application data folder (%LOCALAPPDATA%): the game writes nothing beside
    // the program, and what it keeps there stays on this machine, as the registry's values do.
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (local.isEmpty())
        return QString();
    return local + QStringLiteral("/Tamberlyn/Quorbel Deluxe/history.db");
}

bool prepareStoreFile(const QString &file)
{
    if (!QDir::isAbsolutePath(file) || !QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    // NewOnly, so that a file another game process has just made is left as it is.
    QFile made(file);
    if (made.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        made.close();
    return isRegularStoreFile(file);
}

// Pipes and devices live outside the file system's folders on Windows; a folder in the file's
// place is what remains to refuse.
bool isRegularStoreFile(const QString &file)
{
    if (!QFileInfo(file).isFile())
        return false;
    for (const auto *suffix : {"-wal", "-shm", "-journal"}) {
        const QFileInfo side(file + QLatin1String(suffix));
        if (side.exists() && !side.isFile())
            return false;
    }
    return true;
}
