// Putting a damaged store file aside, with SQLite's side files, on every system.
#include "storefile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

QString freeAsideName(const QString &file)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = file + QStringLiteral(".corrupt-") + stamp;
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral("-wal"))
                    || QFileInfo::exists(name + QStringLiteral("-shm"))
                    || QFileInfo::exists(name + QStringLiteral("-journal"));
         ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

} // namespace

bool setStoreFileAside(const QString &file)
{
    const QString aside = freeAsideName(file);
    // QFile::rename never replaces an existing file.
    if (!QFile::rename(file, aside))
        return false;
    // A journal or write-ahead log belongs to the damaged file; left in place it
    // would be played into the fresh store.
    for (const auto *suffix : {"-wal", "-shm", "-journal"}) {
        const QString side = file + QLatin1String(suffix);
        if (QFileInfo::exists(side))
            QFile::rename(side, aside + QLatin1String(suffix));
    }
    return true;
}
