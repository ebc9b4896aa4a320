// Where the store file lives on Windows, and how it is first made.
#include "storefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString defaultStoreFile()
{
    // The user's local application data folder, which Windows names in LOCALAPPDATA: nothing
    // of the player's is kept beside the program. The registry keeps the key tree; this file
    // holds the games played beside it.
    QString folder = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    if (!QDir::isAbsolutePath(folder))
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/Tamberlyn/Quorbel Deluxe/history.db");
}

bool prepareStoreFile(const QString &file)
{
    // An empty name would put the store in the working folder.
    if (!QDir::isAbsolutePath(file) || !QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    // NewOnly, so that a file another game process has just made is left as it is.
    QFile made(file);
    if (!made.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !QFileInfo::exists(file))
        return false;
    return isRegularStoreFile(file);
}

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
