// Where the store file lives, how it is first made, and how a damaged one is put aside.
#include "storefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isFolder(const QByteArray &path)
{
    struct stat info;
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Folders are made one level at a time so that every new one, the config folder
// included, is private to the user. The absolute path is taken as the system's bytes,
// which need not be UTF-8.
bool makePrivateFolder(const QByteArray &path)
{
    if (isFolder(path))
        return true;
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0 || !makePrivateFolder(slash == 0 ? QByteArray("/") : path.left(slash)))
        return false;
    return ::mkdir(path.constData(), 0700) == 0 || isFolder(path);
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

bool isAbsolute(const QByteArray &path)
{
    return path.startsWith('/');
}

bool isUsableHome(const QByteArray &folder)
{
    return isAbsolute(folder) && QDir::cleanPath(QFile::decodeName(folder)) != QLatin1String("/");
}

// Qt's home path falls back to the root folder when HOME is unset; a store there would
// be shared by every user, or not be made at all.
QByteArray homeFolder()
{
    const QByteArray home = qgetenv("HOME");
    if (isUsableHome(home))
        return home;
    const passwd *user = ::getpwuid(::getuid());
    const QByteArray entry = user && user->pw_dir ? QByteArray(user->pw_dir) : QByteArray();
    return isUsableHome(entry) ? entry : QByteArray();
}

// Qt holds file names as text, decoded as UTF-8: a name holding other bytes comes back
// from it with U+FFFD in their place, naming another folder. Such a folder is made when
// missing and reached through a handle kept open for the program's life, by the
// handle's own name, which Qt holds exactly; SQLite follows that name to the folder's
// real one. Empty when the folder can be neither made nor opened.
QString nameForQt(const QByteArray &folder)
{
    const QString name = QFile::decodeName(folder);
    if (QFile::encodeName(name) == folder)
        return name;
    static std::mutex lock;
    static std::map<QByteArray, int> handles;
    const std::lock_guard guard(lock);
    auto known = handles.find(folder);
    if (known == handles.end()) {
        if (!makePrivateFolder(folder))
            return QString();
        const int handle = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (handle < 0)
            return QString();
        // Never closed: a store may hold the name, and a closed number is given out again.
        known = handles.emplace(folder, handle).first;
    }
    return QStringLiteral("/proc/self/fd/%1").arg(known->second);
}

} // namespace

QString defaultStoreFile()
{
    QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (!isAbsolute(configHome)) {
        const QByteArray home = homeFolder();
        if (home.isEmpty())
            return QString();
        configHome = home + "/.config";
    }
    const QString folder = nameForQt(configHome);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/Tamberlyn/registry.db");
}

bool prepareStoreFile(const QString &file)
{
    // An empty name would put the store in the working folder.
    if (!QDir::isAbsolutePath(file))
        return false;
    return makePrivateFolder(QFile::encodeName(QFileInfo(file).absolutePath())) && makePrivateFile(file)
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
