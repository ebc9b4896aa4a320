// Where the store file lives, how it is first made, and how a damaged one is put aside.
#include "storefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr auto PrivateFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                               | QFileDevice::ExeOwner;

// Folders are made one level at a time so that every new one, the config folder
// included, is private to the user.
bool makePrivateFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    if (info.exists() || !makePrivateFolder(info.absolutePath()))
        return false;
    return QDir().mkdir(path, PrivateFolder) || QFileInfo(path).isDir();
}

// O_EXCL, so that a file another game process has just made is left as it is.
bool makePrivateFile(const QString &file)
{
    const int fd = ::open(QFile::encodeName(file).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno == EEXIST;
}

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

bool isUsableHome(const QString &folder)
{
    return !folder.isEmpty() && QDir::isAbsolutePath(folder) && QDir::cleanPath(folder) != QLatin1String("/");
}

// Qt's home path falls back to the root folder when HOME is unset; a store there would
// be shared by every user, or not be made at all.
QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (isUsableHome(home))
        return home;
    const passwd *user = ::getpwuid(::getuid());
    const QString entry = user && user->pw_dir ? QFile::decodeName(user->pw_dir) : QString();
    return isUsableHome(entry) ? entry : QString();
}

} // namespace

QString defaultStoreFile()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty() || QDir::isRelativePath(configHome)) {
        const QString home = homeFolder();
        if (home.isEmpty())
            return QString();
        configHome = home + QStringLiteral("/.config");
    }
    return configHome + QStringLiteral("/Tamberlyn/registry.db");
}

bool prepareStoreFile(const QString &file)
{
    // An empty name would put the store in the working folder.
    if (!QDir::isAbsolutePath(file))
        return false;
    return makePrivateFolder(QFileInfo(file).absolutePath()) && makePrivateFile(file)
           && isRegularStoreFile(file);
}

bool isRegularStoreFile(const QString &file)
{
    struct stat info;
    if (::stat(QFile::encodeName(file).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    for (const auto *suffix : {"-wal", "-shm", "-journal"}) {
        const QByteArray side = QFile::encodeName(file + QLatin1String(suffix));
        if (::stat(side.constData(), &info) == 0 && !S_ISREG(info.st_mode))
            return false;
    }
    return true;
}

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
